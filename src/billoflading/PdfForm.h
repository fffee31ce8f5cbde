#pragma once
// A PDF form template filled field by field and written out as its first
// page alone. The filled fields carry appearances that show their values (so
// every viewer and printer shows them) and are read-only, so the printed
// form is what was stored. A file is written under a temporary name in its
// folder and then renamed, so nobody ever opens half a file.

#include <memory>
#include <stdexcept>
#include <string>

namespace tw {

// A template that cannot be read, a field it lacks, or an output file that
// cannot be written; the message names the file or the field.
class PdfFormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PdfForm {
public:
    // Reads the template. Throws PdfFormError when it is missing or is no PDF.
    explicit PdfForm(const std::string& templatePath);
    ~PdfForm();
    PdfForm(const PdfForm&) = delete;
    PdfForm& operator=(const PdfForm&) = delete;

    // Sets a text field by its full name to a UTF-8 value; line breaks in
    // the value start new lines. Throws PdfFormError when the template has
    // no such field.
    void setField(const std::string& name, const std::string& value);
    // Writes page 1 with the fields set so far to the output file.
    void writeFirstPage(const std::string& outputPath);
    // Writes the copies one after the other into the output file: page 1
    // with the fields set so far, then page 1 of the back template when a
    // path is given; the first copy keeps the fields (read-only), the others
    // show the same values drawn into their pages.
    void writeCopies(const std::string& outputPath, int copies,
                     const std::string& backTemplatePath);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Writes page 1 of a PDF, unfilled, to the output file.
void CopyFirstPage(const std::string& templatePath, const std::string& outputPath);

}  // namespace tw

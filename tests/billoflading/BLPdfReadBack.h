#pragma once
// Reading a written bill PDF back: its pages, its fields' values and flags
// (through the PDF library) and the text a viewer shows (pdftotext, which
// only sees what the fields' appearances draw).

#include <spawn.h>
#include <sys/wait.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

extern char** environ;

namespace tw::test {

struct ReadBackField {
    std::string value;
    int flags = 0;
};

struct ReadBackPdf {
    std::string header;  // the first line, "%PDF-1.3"
    std::size_t pages = 0;
    std::map<std::string, ReadBackField> fields;
};

inline ReadBackPdf ReadBack(const std::filesystem::path& file) {
    ReadBackPdf result;
    std::ifstream in(file, std::ios::binary);
    std::getline(in, result.header);
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(file.c_str());
    result.pages = QPDFPageDocumentHelper(pdf).getAllPages().size();
    for (QPDFFormFieldObjectHelper& field : QPDFAcroFormDocumentHelper(pdf).getFormFields())
        result.fields[field.getFullyQualifiedName()] = {field.getValueAsString(), field.getFlags()};
    return result;
}

// Runs of blanks as one: the page text does not keep the width of a gap.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The text pdftotext finds on the pages, in reading order.
inline std::string PdfText(const std::filesystem::path& file) {
    const std::filesystem::path text = file.string() + ".txt";
    std::string source = file.string();
    std::string target = text.string();
    char program[] = "pdftotext";
    char* argv[] = {program, source.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "pdftotext", nullptr, nullptr, argv, environ) != 0) return "";
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(text, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::filesystem::remove(text);
    return all.str();
}

}  // namespace tw::test

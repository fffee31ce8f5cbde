/*
 * Loads a PDF with qpdf and copies out its page count and form fields, so no qpdf object outlives
 * the call.
 */
#include "PdfFieldsReadBack.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace tw::fuzz {

PdfReadBack ReadPdfFields(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    PdfReadBack read;
    read.pages = QPDFPageDocumentHelper(pdf).getAllPages().size();
    // Should two fields share a full name, the later one's value and flags stay.
    for (QPDFFormFieldObjectHelper& field : QPDFAcroFormDocumentHelper(pdf).getFormFields())
        read.fields[field.getFullyQualifiedName()] = {field.getValueAsString(), field.getFlags()};
    return read;
}

}  // namespace tw::fuzz

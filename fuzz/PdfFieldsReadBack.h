#pragma once
// Reading a written PDF back through the PDF library: its pages and its
// form fields' values and flags. Kept behind this header so that the fuzz
// targets need not include the library's own headers.

#include <map>
#include <string>

namespace tw::fuzz {

struct PdfField {
    std::string value;  // UTF-8
    int flags = 0;
};

struct PdfReadBack {
    std::size_t pages = 0;
    std::map<std::string, PdfField> fields;  // by full name
};

// Throws std::exception when the file is no readable PDF.
PdfReadBack ReadPdfFields(const std::string& path);

}  // namespace tw::fuzz

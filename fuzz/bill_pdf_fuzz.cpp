// The bill's PDF form filled with any texts: the input is a list of fields
// to set, each a byte choosing one of the form's fields, a two-byte length
// and that many bytes of text (long texts, UTF-8 or not, control
// characters, parentheses, backslashes, line breaks). The written file
// reopens with one page, every field set is read-only, and a field set to a
// UTF-8 text reads back as that text (the last one set, when set twice).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FuzzTariff.h"
#include "PdfFieldsReadBack.h"
#include "billoflading/BLPrint.h"
#include "billoflading/PdfForm.h"

namespace fs = std::filesystem;

namespace {

constexpr int kReadOnly = 1;

// Whether the bytes are UTF-8 as the form takes it: well-formed sequences
// of scalar values (no surrogates, nothing past U+10FFFF, no overlong form).
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

struct Scratch {
    fs::path folder;
    std::string form;
    std::vector<std::string> fields;
};

Scratch& scratch() {
    static Scratch s = [] {
        Scratch made;
        made.folder = tw::fuzz::ScratchFolder("billpdf");
        made.form = tw::fuzz::SampleAppDir() + "/" + tw::kFrontTemplate;
        for (const auto& [name, field] : tw::fuzz::ReadPdfFields(made.form).fields)
            made.fields.push_back(name);
        if (made.fields.empty()) tw::fuzz::Finding("the bill form has no fields");
        return made;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scratch& s = scratch();
    tw::fuzz::Input input(data, size);
    std::map<std::string, std::string> set;
    tw::PdfForm form(s.form);
    for (int i = 0; i < 16 && input.left() >= 3; ++i) {
        const std::string& name = s.fields[input.byte() % s.fields.size()];
        const std::size_t length = std::min<std::size_t>(input.number(2), input.left());
        std::string text;
        for (std::size_t k = 0; k < length; ++k) text += static_cast<char>(input.byte());
        form.setField(name, text);
        set[name] = text;
    }
    const fs::path output = s.folder / "BL.pdf";
    form.writeFirstPage(output.string());
    tw::fuzz::PdfReadBack back;
    try {
        back = tw::fuzz::ReadPdfFields(output.string());
    } catch (const std::exception& e) {
        tw::fuzz::Finding(std::string("the written form does not reopen: ") + e.what());
    }
    if (back.pages != 1) tw::fuzz::Finding(std::to_string(back.pages) + " pages");
    for (const auto& [name, text] : set) {
        const auto found = back.fields.find(name);
        if (found == back.fields.end()) tw::fuzz::Finding("the field " + name + " is gone");
        if (!(found->second.flags & kReadOnly)) tw::fuzz::Finding(name + " is not read-only");
        if (isUtf8(text) && found->second.value != text)
            tw::fuzz::Finding(name + " reads back '" + found->second.value + "' for '" + text +
                              "'");
    }
    return 0;
}

#include "billoflading/SameName.h"

#include <string>

#include "platform/numtext/TextParts.h"

namespace tw {

namespace {

// The UTF-8 text with its capitals folded to small letters. Capital and
// small Latin-1 letters differ by 0x20 in their second byte after the lead
// byte 0xC3 (U+00C0 to U+00DE, but for the sign U+00D7); the four capitals
// of Windows-1252 beyond Latin-1 are mapped one by one. A lead byte is never
// a continuation byte, so the bytes are read one by one.
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        out += text[i];
        if (i + 1 >= text.size() || (c != 0xC3 && c != 0xC5)) continue;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        unsigned char small = next;
        if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) small = next + 0x20;
        if (c == 0xC5 && (next == 0x92 || next == 0xA0 || next == 0xBD)) small = next + 1;
        if (c == 0xC5 && next == 0xB8) {  // Y with diaeresis: its small letter is U+00FF
            out.back() = static_cast<char>(0xC3);
            small = 0xBF;
        }
        out += static_cast<char>(small);
        ++i;
    }
    return out;
}

}  // namespace

bool IsSameName(std::string_view a, std::string_view b) {
    return folded(trimBlanks(a)) == folded(trimBlanks(b));
}

}  // namespace tw

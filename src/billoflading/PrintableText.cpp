/*
 * Walks UTF-8 text one character at a time and stops at the first that Windows-1252 lacks or that
 * does not decode. The decoder moves a position held by the caller, which uses the distance moved
 * to cut out the character's own bytes for the message. Empty text yields no refusal.
 */
#include "billoflading/PrintableText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tw {

namespace {

// The characters Windows-1252 places at 0x80 to 0x9F.
constexpr std::array<char32_t, 27> kWindows1252Extras = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

// Code points 0x80 to 0x9F are control characters in Unicode, so they fall through to the table
// and fail there; the euro sign passes as 0x20AC, not as 0x80.
bool prints(char32_t c) {
    if (c == '\r' || c == '\n' || c == '\t') return true;
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    return std::find(kWindows1252Extras.begin(), kWindows1252Extras.end(), c) !=
           kWindows1252Extras.end();
}

// Reads the character at `at`, moving past it; none for bytes that are no
// UTF-8 (a stray continuation byte, a short or overlong sequence).
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at) {
    // The caller must make sure that at is inside the text, as this read is unchecked.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Each further byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    for (int i = 0; i < more; ++i) {
        if (at >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
        ++at;
    }
    // Indexed by the number of further bytes: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach, so it is refused as overlong.
    static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kShortest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

std::optional<std::string> UnprintableCharacter(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t start = at;
        const auto c = nextCharacter(utf8, at);
        // These three bytes are U+FFFD in UTF-8, so the message stays valid text even when the
        // input is not.
        if (!c) return std::string("\xEF\xBF\xBD");
        if (!prints(*c)) return std::string(utf8.substr(start, at - start));
    }
    return std::nullopt;
}

std::optional<BillRefusal> UnprintableRefusal(std::string_view utf8, const std::string& title,
                                              const std::string& focus) {
    const auto character = UnprintableCharacter(utf8);
    if (!character) return std::nullopt;
    return BillRefusal{"The character \"" + *character +
                           "\" cannot be printed on a bill of lading.  Please type another in "
                           "its place.",
                       title, focus, false};
}

}  // namespace tw

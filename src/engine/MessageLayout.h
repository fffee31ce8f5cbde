#pragma once
// How the program's message window lays itself out for a text and a style,
// and which answer a typed key gives. Sizes are in twips (1/1440 inch).

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct MessageState;

inline constexpr int kMessageHeight = 1530;
inline constexpr int kWrappedWidth = 10000;
inline constexpr int kWrappedLabelWidth = 7800;
inline constexpr int kWrappedLabelHeight = 450;
inline constexpr int kButtonDesignLeftOk = 7920;
inline constexpr int kButtonDesignLeftNo = 8880;

// Style codes the window records for its key handling.
inline constexpr std::uint8_t kLayoutOneButton = 100;
inline constexpr std::uint8_t kLayoutTwoButtons = 101;

struct MessageLayout {
    int windowWidth = 0;
    bool wraps = false;  // the message wraps in a 7800 x 450 label
    std::string okCaption = "Yes";
    int okLeft = kButtonDesignLeftOk;
    bool noVisible = true;
    int noLeft = kButtonDesignLeftNo;
};

// The layout for the text and style. Leading and trailing blanks do not
// count towards the length: under 65 characters the window is
// length x 120 + 2200 wide on one line, from 65 on it is 10000 wide and the
// text wraps. Style 48 shows OK alone, 36 Yes and No; any other style keeps
// the design places of "Yes" and "No". Records the style in the state
// (100 one button, 101 two; another style leaves the previous value).
MessageLayout LayOutMessage(MessageState& message, const std::string& text, int style);

// The answer a typed character gives, or nothing for a key that does not
// answer: N or n is No, Y, y, O or o is OK, Enter (13) is OK on a one-button
// message and No otherwise.
std::optional<int> MessageKeyAnswer(const MessageState& message, char typed);

}  // namespace tw

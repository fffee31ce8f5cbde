/*
 * Sizes a message window, places its buttons and maps typed keys to answers. LayOutMessage must
 * come before MessageKeyAnswer for the same message, since the style it records decides what Enter
 * means.
 */
#include "engine/MessageLayout.h"

#include "engine/Prompter.h"
#include "engine/SessionState.h"

namespace tw {

namespace {

std::size_t trimmedLength(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    return text.find_last_not_of(' ') - first + 1;
}

}  // namespace

MessageLayout LayOutMessage(MessageState& message, const std::string& text, int style) {
    MessageLayout layout;
    const std::size_t n = trimmedLength(text);
    if (n < 65) {
        // A text of 64 characters gives 64 x 120 + 2200 = 9880, just short of the fixed wrapped
        // width.
        layout.windowWidth = static_cast<int>(n) * 120 + 2200;
    } else {
        layout.wraps = true;
        layout.windowWidth = kWrappedWidth;
    }
    if (style == kStyleOk) {
        layout.noVisible = false;
        layout.okCaption = "OK";
        layout.okLeft = layout.windowWidth - 1000;
        message.Style = kLayoutOneButton;
    } else if (style == kStyleYesNo) {
        layout.okCaption = "Yes";
        layout.okLeft = layout.windowWidth - 2000;
        layout.noLeft = layout.windowWidth - 1000;
        message.Style = kLayoutTwoButtons;
    }
    return layout;
}

std::optional<int> MessageKeyAnswer(const MessageState& message, char typed) {
    switch (typed) {
        case 'N':
        case 'n':
            return kAnswerNo;
        case 'Y':
        case 'y':
        case 'O':
        case 'o':
            return kAnswerYes;
        case '\r':
            // Style may still be that of an earlier message, since a layout with another style
            // code does not change it; anything but one button answers No.
            return message.Style == kLayoutOneButton ? kAnswerYes : kAnswerNo;
        default:
            return std::nullopt;
    }
}

}  // namespace tw

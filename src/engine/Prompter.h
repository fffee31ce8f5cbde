#pragma once
// The questions and messages the engine puts to the user. The windows
// implement it with the program's message window and the small prompt
// windows; tests answer with a scripted fake.

#include <string>

namespace tw {

// Message styles and answers of the program's message window.
inline constexpr int kStyleOk = 48;     // one button, OK
inline constexpr int kStyleYesNo = 36;  // two buttons, Yes and No
inline constexpr int kAnswerYes = 6;    // also OK
inline constexpr int kAnswerNo = 7;

class Prompter {
public:
    virtual ~Prompter() = default;
    // The program's modal message window; returns kAnswerYes or kAnswerNo.
    virtual int ShowMessage(const std::string& text, int style, const std::string& title) = 0;
    // The system's standard message box (exclamation, OK), as the city
    // search and the quote window's refusals use it.
    virtual void SystemMessage(const std::string& text, const std::string& title) = 0;
};

}  // namespace tw

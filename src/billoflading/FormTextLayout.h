#pragma once
// How a value is laid out in a box of the printed bill: in the form's
// Helvetica, word-wrapped to the box's width, at the largest size (from the
// field's own size down to a smallest readable one) at which every line fits
// the box's height, so the instructions show all their 255 characters and a
// long name is not cut at the box's edge.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr double kSmallestFormText = 5;  // points
inline constexpr double kFormTextMargin = 2;    // points, on every side
inline constexpr double kFormLeading = 1.15;    // line spacing, in font sizes

// The width of the UTF-8 text in Helvetica at the size, in points.
double HelveticaWidth(std::string_view utf8, double size);

struct FittedText {
    double size = 0;
    std::vector<std::string> lines;
    bool whole = true;  // false when even the smallest size leaves lines off
};

// The lines of the text in a box of the width and height (points): its line
// breaks kept, each line wrapped at blanks (a word wider than the box at a
// character; a character wider than the box alone on its line), at the
// largest size from `size` down to kSmallestFormText (or `size` when that is
// smaller) in half points that fits; at the smallest size the lines past
// the box's height are left off. Each size measures the text once, whatever
// its length.
FittedText FitFormText(const std::string& utf8, double width, double height, double size);

// Whether the text, on one line at the size, fits the width.
bool FitsOneLine(const std::string& utf8, double width, double size);

// The width of the widest character at the size, in points.
double WidestCharacterWidth(double size);

}  // namespace tw

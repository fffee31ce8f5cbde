// Laying a value out in a box of the printed bill: Helvetica widths, lines
// wrapped at blanks (or within a word wider than the box), and the largest
// size in half points from the field's own down to 5 at which the lines fit
// the box's height: 2 pt margins all round, 1.25 sizes for the first line
// with its descent, 1.15 sizes for each further line.

#include <gtest/gtest.h>

#include "billoflading/FormTextLayout.h"

namespace tw {
namespace {

TEST(FormTextLayout, LargestSizeAtWhichTheLinesFit) {
    struct Row {
        std::string text;
        double width, height;  // the box
        double size;           // as fitted
        std::vector<std::size_t> lineLengths;
        bool whole;
        const char* why;
    };
    const Row rows[] = {
        {"Dock 4", 532, 46, 9, {6}, true, "fits as it is"},
        {"Call before delivery\r\nDock 4 only",
         532,
         46,
         9,
         {20, 11},
         true,
         "two lines: 4 + 11.25 + 10.35 = 25.6 <= 46"},
        {std::string(255, 'W'),
         532,
         46,
         8.5,
         {65, 65, 65, 60},
         true,
         "W is 0.944 em: at 9, 528 / 8.496 = 62 a line, 5 lines need 4 + 11.25 + 41.4 = 56.65; "
         "at 8.5, 528 / 8.024 = 65 a line, 4 lines need 4 + 10.625 + 29.325 = 43.95"},
        {std::string(40, 'W'),
         202,
         15,
         5,
         {40},
         true,
         "one line needs 4 + 1.25 s <= 15; 40 x 0.944 s <= 198 first at s = 5 (188.8)"},
        {std::string(100, 'W'),
         202,
         15,
         5,
         {41},
         false,
         "at 5, 198 / 4.72 = 41 a line; two lines need 4 + 6.25 + 5.75 = 16 > 15: one kept"},
        {"ab " + std::string(30, 'W'),
         202,
         15,
         6.5,
         {33},
         true,
         "a and b 0.556 em, the blank 0.278, 30 W 28.32: 29.71 em; at 7 that is 207.97 > 198 "
         "and wrapped it needs three lines; at 6.5 it is 193.1 on one line, 4 + 8.125 <= 15"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const FittedText fitted = FitFormText(r.text, r.width, r.height, 9);
        EXPECT_DOUBLE_EQ(fitted.size, r.size);
        std::vector<std::size_t> lengths;
        for (const std::string& line : fitted.lines) lengths.push_back(line.size());
        EXPECT_EQ(lengths, r.lineLengths);
        EXPECT_EQ(fitted.whole, r.whole);
    }
}

}  // namespace
}  // namespace tw

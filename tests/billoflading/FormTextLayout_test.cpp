// Laying a value out in a box of the printed bill: Helvetica widths, lines
// wrapped at blanks (or within a word wider than the box), and the largest
// size in half points from the field's own down to 5 at which the lines fit
// the box's height: 2 pt margins all round, 1.25 sizes for the first line
// with its descent, 1.15 sizes for each further line. So at 9 a box holds
// 4 + 11.25 = 15.25 pt for one line and 10.35 pt more for each further one;
// at 5, 4 + 6.25 = 10.25 pt and 5.75 pt more.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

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
        {"ab " + std::string(30, 'W') + " cd",
         202,
         46,
         9,
         {2, 23, 10},
         true,
         "the word of 30 W (28.32 em, 254.9 pt at 9) goes past the 198 pt inside the box: it "
         "starts its own line and breaks at the edge, 198 / 8.496 = 23 W; its last 7 W (59.5 pt) "
         "take \" cd\" (1.334 em, 12 pt) after them; three lines need 35.95 <= 46"},
        {std::string(32767, 'W'),
         202,
         15,
         5,
         {41},
         false,
         "a word as long as a text box takes: at 5 one line of 41 W, as above, fits, the rest is "
         "left "
         "off"},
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

// In the child process of a death test: a minute and 1 GB at most.
void layOutThenExit(const std::string& text, double width, double height, double size) {
    alarm(60);
    const rlimit memory{1u << 30, 1u << 30};
    setrlimit(RLIMIT_AS, &memory);
    FitFormText(text, width, height, size);
    std::exit(0);
}

// A box narrower than a character (a carrier's own form may have one, and
// under 4 pt of box the inside is less than nothing): each character stands
// alone on its line. A layout that never came back from such a box would
// fill the memory, so each box is first laid out in a child process that is
// stopped after a minute and may not take more than 1 GB.
TEST(FormTextLayoutDeathTest, ACharacterWiderThanTheBoxStandsAlone) {
    struct Row {
        std::string text;
        double width, height, size;
        double fittedSize;
        std::vector<std::string> lines;
        bool whole;
        const char* why;
    };
    const Row rows[] = {
        {"ab c",
         3,
         46,
         9,
         9,
         {"a", "b", "c"},
         true,
         "3 pt of box less 4 pt of margins leaves -1 pt: three lines need 4 + 11.25 + 2 x 10.35 "
         "= 35.95 <= 46"},
        {"ab",
         4,
         46,
         9,
         9,
         {"a", "b"},
         true,
         "nothing inside the margins: each letter on its line, and no empty line after them"},
        {"Call before delivery",
         0,
         46,
         9,
         5,
         {"C", "a", "l", "l", "b", "e", "f"},
         false,
         "18 letters, a line each; at 9 only 3 lines fit, at 5 4 + 6.25 + 6 x 5.75 = 44.75 "
         "<= 46 for 7"},
        {"ab",
         3,
         12,
         4,
         4,
         {"a"},
         false,
         "a field's own size under 5 is tried as it is: 4 + 5 = 9 <= 12 for one line, 9 + 4.6 = "
         "13.6 > 12 for two, so one line is kept"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EXIT(layOutThenExit(r.text, r.width, r.height, r.size), testing::ExitedWithCode(0),
                    "");
        if (HasFailure()) return;
        const FittedText fitted = FitFormText(r.text, r.width, r.height, r.size);
        EXPECT_DOUBLE_EQ(fitted.size, r.fittedSize);
        EXPECT_EQ(fitted.lines, r.lines);
        EXPECT_EQ(fitted.whole, r.whole);
    }
}

}  // namespace
}  // namespace tw

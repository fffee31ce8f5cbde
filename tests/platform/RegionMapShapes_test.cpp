// The region map's polygon file and its hit test, without a window.
//
// Lines read "name,x,y,width,height,x1 y1 x2 y2 ...;..." in absolute pixels
// of the map. The hit test checks pixel centres against each polygon
// (even-odd rule); where buttons overlap, the one added last wins.

#include <gtest/gtest.h>

#include "platform/RegionMapShapes.h"
#include "support/TempDir.h"

namespace tw {
namespace {

TEST(RegionMapFile, LinesEndInCrLfOrLfAndEmptyLinesAreSkipped) {
    // Both line endings are mixed in one text, and the last line has none but still counts.
    // "Utah,x" is no valid map line, yet it is kept: splitting does not look at the contents.
    const auto lines = NonEmptyLines("Ohio,1,2,3,4,0 0 1 1\r\n\r\nIowa,1,2,3,4,0 0 1 1\n\nUtah,x");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Ohio,1,2,3,4,0 0 1 1");
    EXPECT_EQ(lines[1], "Iowa,1,2,3,4,0 0 1 1");
    EXPECT_EQ(lines[2], "Utah,x");
}

// The caller's list is replaced, never appended to, so reading twice cannot double the buttons.
TEST(RegionMapFile, ReadLinesIntoCollectionEmptiesTheListFirstAndReportsAMissingFile) {
    test::TempDir dir;
    const std::string path =
        dir.write("usa_poly.txt", "Maine,0,0,10,10,0 0 10 0 10 10\r\n\r\n").string();
    std::vector<std::string> lines{"left over"};
    ASSERT_TRUE(ReadLinesIntoCollection(path, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Maine,0,0,10,10,0 0 10 0 10 10"});
    EXPECT_FALSE(ReadLinesIntoCollection((dir.path() / "none.txt").string(), lines));
    // The list is emptied on failure too, so a caller who ignores the result finds no lines of an
    // earlier file.
    EXPECT_TRUE(lines.empty());
}

// Blanks belong to the name and are kept, so " Ohio " and "Ohio" are different names. A line
// without a comma is returned whole.
TEST(RegionMapFile, TextBeforeCommaIsTheNameUntrimmed) {
    EXPECT_EQ(TextBeforeComma("New York,1,2"), "New York");
    EXPECT_EQ(TextBeforeComma(" Ohio ,1"), " Ohio ");
    EXPECT_EQ(TextBeforeComma("no comma"), "no comma");
}

// Semicolons separate polygons and blanks separate numbers, taken in pairs: eight numbers give
// four vertices, six give three. The double blank after "360 62" shows that a run of blanks counts
// as one separator.
TEST(RegionMapFile, ALineGivesItsNameBoxAndEveryPolygon) {
    std::string error;
    // Michigan: two peninsulas, the upper one a triangle.
    const auto shape = ParseMapLine(
        "Michigan,352,60,60,70,360 62  400 62 405 90 370 95;385 100 410 100 395 128", error);
    // ASSERT stops the test here, before the empty optional would be dereferenced below.
    ASSERT_TRUE(shape) << error;
    EXPECT_EQ(shape->name, "Michigan");
    EXPECT_EQ(shape->box.x, 352);
    EXPECT_EQ(shape->box.y, 60);
    EXPECT_EQ(shape->box.width, 60);
    EXPECT_EQ(shape->box.height, 70);
    ASSERT_EQ(shape->polygons.size(), 2u);
    EXPECT_EQ(shape->polygons[0].size(), 4u);
    EXPECT_EQ(shape->polygons[1].size(), 3u);
    EXPECT_EQ(shape->polygons[1][2].x, 395);
    EXPECT_EQ(shape->polygons[1][2].y, 128);
}

TEST(RegionMapFile, ATwoVertexPolygonIsKeptButHasNoInside) {
    std::string error;
    const auto shape = ParseMapLine("District of Columbia,480,120,4,4,480 120 484 124", error);
    ASSERT_TRUE(shape) << error;
    ASSERT_EQ(shape->polygons.size(), 1u);
    EXPECT_EQ(shape->polygons[0].size(), 2u);
    // The point lies exactly on the line between the two vertices, the likeliest place for a false
    // hit. Going there and back along the same line encloses no area.
    EXPECT_FALSE(ShapeContains(*shape, {482, 122}));
    EXPECT_FALSE(HitTest({*shape}, {482, 122}));
}

// Each row has a single fault, and the message has to name it. A trailing semicolon, as in "0 0 5
// 5;", opens a second, empty polygon and is refused for having too few vertices. Coordinates are
// whole numbers, so "0.5" is refused too.
TEST(RegionMapFile, MalformedLinesAreRefusedWithWhatIsWrong) {
    const struct {
        const char* line;
        const char* messagePart;
    } cases[] = {
        {"Ohio", "no comma"},
        {"Ohio,1,2,3", "box of Ohio"},
        {"Ohio,1,2,three,4,0 0 1 1", "box of Ohio"},
        {"Ohio,1,2,3,4,0 0 1", "x without its y"},
        {"Ohio,1,2,3,4,0 0", "fewer than two vertices"},
        {"Ohio,1,2,3,4,0 0 5 5;", "fewer than two vertices"},
        {"Ohio,1,2,3,4,0 0 5 x5", "'x5' is not a coordinate"},
        {"Ohio,1,2,3,4,0.5 0 5 5", "'0.5' is not a coordinate"},
    };
    for (const auto& c : cases) {
        // Declared anew for each row, so a message left by an earlier line cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(ParseMapLine(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << c.line << ": " << error;
    }
}

// The line is a map line with a type number in front. Only 12 is accepted here; another number, or
// a line that starts directly with the name, is refused.
TEST(RegionMapFile, ADefinitionStartsWithThePolygonButtonType) {
    std::string error;
    EXPECT_TRUE(ParseButtonDefinition("12,Ohio,0,0,9,9,0 0 9 0 9 9", error)) << error;
    EXPECT_FALSE(ParseButtonDefinition("11,Ohio,0,0,9,9,0 0 9 0 9 9", error));
    EXPECT_FALSE(ParseButtonDefinition("Ohio,0,0,9,9,0 0 9 0 9 9", error));
}

// Three buttons: a 100 x 100 square, a smaller square added later over its
// lower right quarter, and an L-shaped state whose notch is in its box but
// outside its polygon.
std::vector<MapButtonShape> overlapping() {
    std::string error;
    // The position in this list is the number HitTest returns: Big 0, Small 1, Ell 2, Isles 3. The
    // tests below depend on that order.
    std::vector<MapButtonShape> shapes;
    for (const char* line : {"Big,0,0,100,100,0 0 100 0 100 100 0 100",
                             "Small,50,50,50,50,50 50 100 50 100 100 50 100",
                             "Ell,200,0,60,60,200 0 260 0 260 20 220 20 220 60 200 60",
                             "Isles,300,0,60,60,300 0 320 0 320 20 300 20;340 40 360 60"}) {
        // The result is dereferenced unchecked, so the lines above have to stay well formed.
        shapes.push_back(*ParseMapLine(line, error));
    }
    return shapes;
}

// The points end in .5 because they are pixel centres, which keeps them off the whole-number
// edges: 49.5 is just left of Small's edge at 50. At (240.5, 40.5) the point is inside Ell's box,
// but below y = 20 the polygon reaches only to x = 220, so the box alone must not count as a hit.
TEST(RegionMapHitTest, TheLastAddedButtonContainingThePointTakesIt) {
    const auto shapes = overlapping();
    const struct {
        MapPoint point;
        std::optional<std::size_t> expected;
        const char* why;
    } cases[] = {
        {{10.5, 10.5}, 0, "inside Big only"},
        {{75.5, 75.5}, 1, "Small lies over Big and was added later"},
        {{49.5, 75.5}, 0, "left of Small's edge"},
        {{150.5, 50.5}, std::nullopt, "between the buttons"},
        {{210.5, 40.5}, 2, "in the L's upright"},
        {{240.5, 40.5}, std::nullopt, "in the L's box, in its notch"},
        {{310.5, 10.5}, 3, "the first isle"},
        {{350.5, 50.5}, std::nullopt, "the second isle has two vertices: no inside"},
        {{-1, -1}, std::nullopt, "off the map"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTest(shapes, c.point), c.expected) << c.why;
    }
}

// The point must survive the overlap rule, not just lie inside the polygon: for Big, a point
// within Small's square would be answered with 1 instead of 0.
TEST(RegionMapHitTest, AnInteriorPointIsWhereAClickReachesTheButton) {
    const auto shapes = overlapping();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto point = InteriorPoint(shapes, i);
        ASSERT_TRUE(point) << shapes[i].name;
        EXPECT_EQ(HitTest(shapes, *point), i) << shapes[i].name;
    }
    // A button wholly under a later one has no such point.
    std::string error;
    auto hidden = shapes;
    // Cover spans 0 to 400 by 0 to 100 and is added last, so it takes each pixel of Small, which
    // is button 1. The empty result tells the caller that no click can reach that button.
    hidden.push_back(*ParseMapLine("Cover,0,0,400,100,0 0 400 0 400 100 0 100", error));
    EXPECT_FALSE(InteriorPoint(hidden, 1));
}

}  // namespace
}  // namespace tw

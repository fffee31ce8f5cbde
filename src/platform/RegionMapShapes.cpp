/*
 * Turns lines of text into named polygon shapes and answers where a point falls among them. Lines
 * go through ParseMapLine, which stops at the first error and gives no partial shape. HitTest asks
 * ShapeContains, and through it PolygonContains, from the last shape to the first, so the order of
 * the vector decides who wins an overlap. InteriorPoint works the other way round: it proposes
 * points and lets HitTest confirm them. The functions share no state.
 */
#include "platform/RegionMapShapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tw {

namespace {

bool isBlankChar(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlankChar(text.back())) text.remove_suffix(1);
    return text;
}

// A whole number, blanks around it allowed.
std::optional<int> wholeNumber(std::string_view text) {
    // from_chars does not skip leading blanks, so they are removed first.
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: the error covers text without a number and values too large for an
    // int, while stop != end catches leftovers, as in "12a" or "1.5".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The blank-separated whole numbers of a polygon, read as vertex pairs.
std::optional<MapPolygon> parsePolygon(std::string_view text, std::string& error) {
    std::vector<int> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlankChar(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !isBlankChar(text[j])) ++j;
        // Trailing blanks leave j equal to i, and no number is added for them.
        if (j > i) {
            const auto number = wholeNumber(text.substr(i, j - i));
            if (!number) {
                error = "'" + std::string(text.substr(i, j - i)) + "' is not a coordinate";
                return std::nullopt;
            }
            numbers.push_back(*number);
        }
        i = j;
    }
    if (numbers.size() % 2 != 0) {
        error = "a polygon has an x without its y";
        return std::nullopt;
    }
    // Empty text passes the even-count test with zero numbers and is refused here.
    if (numbers.size() < 4) {
        error = "a polygon has fewer than two vertices";
        return std::nullopt;
    }
    MapPolygon polygon;
    // "10 20 30 40" becomes the vertices (10, 20) and (30, 40).
    for (std::size_t k = 0; k < numbers.size(); k += 2) {
        polygon.push_back({double(numbers[k]), double(numbers[k + 1])});
    }
    return polygon;
}

struct Bounds {
    double left, top, right, bottom;
};

// Needs at least one vertex, since the first one seeds all four sides; both callers have ruled out
// fewer than three.
Bounds boundsOf(const MapPolygon& polygon) {
    Bounds b{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const MapPoint& p : polygon) {
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Where a horizontal line at height y crosses the polygon's edges, sorted.
std::vector<double> crossings(const MapPolygon& polygon, double y) {
    std::vector<double> xs;
    const std::size_t n = polygon.size();
    // j trails i by one and starts at the last vertex, so the edge that closes the polygon is
    // included.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint& a = polygon[i];
        const MapPoint& b = polygon[j];
        // An edge counts when exactly one of its ends lies beyond y. That skips horizontal edges,
        // so the division is never by zero, and counts a vertex shared by two edges consistently.
        // The edge from (0, 0) to (10, 10) crosses y = 4 at x = 4.
        if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

std::string TextBeforeComma(std::string_view line) {
    return std::string(line.substr(0, line.find(',')));
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a last line without a line end be taken; start then moves past the size and the
    // loop ends. For "a\n\nb" start runs 0, 2, 3, 5 and the lines are "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line of blanks alone is not empty and is kept.
        if (!line.empty()) lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool ReadLinesIntoCollection(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file makes the insertion fail on text, not on in, so it still counts as read and
    // gives an empty list.
    if (in.bad()) return false;
    lines = NonEmptyLines(text.str());
    return true;
}

std::optional<MapButtonShape> ParseMapLine(std::string_view line, std::string& error) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        error = "the line has no comma after the name";
        return std::nullopt;
    }
    MapButtonShape shape;
    // The name is taken as written, blanks included.
    shape.name = std::string(line.substr(0, comma));
    std::string_view rest = line.substr(comma + 1);
    int box[4];
    // Each of the four numbers must be followed by a comma, the height too, because the polygons
    // come after it. "Ohio,10,20,30,40,0 0 5 0 5 5" gives the box 10, 20, 30, 40 and one triangle.
    for (int& field : box) {
        const std::size_t next = rest.find(',');
        const auto number = wholeNumber(rest.substr(0, next));
        if (next == std::string_view::npos || !number) {
            error = "the box of " + shape.name + " is not four numbers";
            return std::nullopt;
        }
        field = *number;
        rest = rest.substr(next + 1);
    }
    shape.box = {box[0], box[1], box[2], box[3]};
    // Each pass takes the text up to the next semicolon. A semicolon at the very end leaves an
    // empty polygon, which fails the whole line.
    while (true) {
        const std::size_t semicolon = rest.find(';');
        std::string polygonError;
        auto polygon = parsePolygon(rest.substr(0, semicolon), polygonError);
        if (!polygon) {
            error = shape.name + ": " + polygonError;
            return std::nullopt;
        }
        shape.polygons.push_back(std::move(*polygon));
        if (semicolon == std::string_view::npos) break;
        rest = rest.substr(semicolon + 1);
    }
    return shape;
}

std::optional<MapButtonShape> ParseButtonDefinition(std::string_view definition,
                                                    std::string& error) {
    const std::size_t comma = definition.find(',');
    // Blanks around the type are allowed, but what follows the comma is handed to ParseMapLine
    // unchanged.
    if (comma == std::string_view::npos ||
        trimmed(definition.substr(0, comma)) != kPolygonButtonType) {
        error = "the definition is not of a polygon button";
        return std::nullopt;
    }
    return ParseMapLine(definition.substr(comma + 1), error);
}

bool PolygonContains(const MapPolygon& polygon, MapPoint point) {
    if (polygon.size() < 3) return false;
    const Bounds b = boundsOf(polygon);
    // A cheap way out for points far from the polygon; points on the box's border go on to the
    // full test.
    if (point.x < b.left || point.x > b.right || point.y < b.top || point.y > b.bottom)
        return false;
    bool inside = false;
    const std::size_t n = polygon.size();
    // Counts the edges crossed by a ray going right from the point, where an odd count means
    // inside. In the square from (0, 0) to (10, 10), the point (5, 5) meets just the edge at x =
    // 10. The strict comparisons put that square's left and top edges inside and its right and
    // bottom edges outside.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint& a = polygon[i];
        const MapPoint& c = polygon[j];
        if ((a.y > point.y) != (c.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (c.x - a.x) / (c.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool ShapeContains(const MapButtonShape& shape, MapPoint point) {
    return std::any_of(shape.polygons.begin(), shape.polygons.end(),
                       [point](const MapPolygon& p) { return PolygonContains(p, point); });
}

std::optional<std::size_t> HitTest(const std::vector<MapButtonShape>& shapes, MapPoint point) {
    // The index is tested before it is lowered, so the unsigned counter reaches 0 without
    // wrapping, and an empty list skips the loop.
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (ShapeContains(shapes[i], point)) return i;
    }
    return std::nullopt;
}

// The index must be valid, as it is used unchecked.
std::optional<MapPoint> InteriorPoint(const std::vector<MapButtonShape>& shapes,
                                      std::size_t index) {
    // Scan whole-pixel rows through each polygon and try the middles of the
    // spans inside it, widest first, at pixel centres.
    for (const MapPolygon& polygon : shapes[index].polygons) {
        if (polygon.size() < 3) continue;
        const Bounds b = boundsOf(polygon);
        std::vector<std::pair<double, MapPoint>> candidates;
        // Parsed vertices are whole numbers, so rows at half pixels never run through one.
        for (double y = b.top + 0.5; y < b.bottom; y += 1.0) {
            const auto xs = crossings(polygon, y);
            // Sorted crossings pair up as entry and exit, so stepping by two skips the gaps
            // between spans.
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // A span from 10 to 15 has its middle at 12.5, floored to 12 and set to the pixel
                // centre 12.5; one from 10 to 14 gives 12.5 as well.
                const double mid = std::floor((xs[k] + xs[k + 1]) / 2) + 0.5;
                candidates.push_back({xs[k + 1] - xs[k], {mid, y}});
            }
        }
        // The stable sort keeps the upper row first among spans of equal width, so the result does
        // not vary.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [width, point] : candidates) {
            // This refuses points a later shape covers, and also those that rounding pushed out of
            // a narrow span.
            if (HitTest(shapes, point) == index) return point;
        }
    }
    return std::nullopt;
}

}  // namespace tw

#pragma once
// The region map's shapes: one button per line of graphics/usa_poly.txt,
// "name,x,y,width,height,x1 y1 x2 y2 ...;x1 y1 ..." with the box and every
// vertex in absolute pixels of the 593 x 329 map, several polygons of one
// state or province separated by semicolons. A polygon of fewer than three
// vertices has no inside: it is drawn as a line but never hit. Where
// buttons overlap, the one added last (drawn on top) takes the click.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int kMapWidth = 593;
inline constexpr int kMapHeight = 329;
// The button type the map's definitions start with: a polygon button.
inline constexpr std::string_view kPolygonButtonType = "12";

struct MapPoint {
    double x = 0;
    double y = 0;
};

struct MapBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using MapPolygon = std::vector<MapPoint>;

struct MapButtonShape {
    std::string name;
    MapBox box;
    std::vector<MapPolygon> polygons;
};

// The characters before the first comma; the whole line when it has none.
std::string TextBeforeComma(std::string_view line);

// The non-empty lines of a file's text, a line end of CR LF or LF alike.
std::vector<std::string> NonEmptyLines(std::string_view text);

// Reads the non-empty lines of a text file into the list (emptied first).
// False, with the list empty, when the file cannot be read.
bool ReadLinesIntoCollection(const std::string& path, std::vector<std::string>& lines);

// One line of the polygon file. Without a shape, error says what is wrong
// with the line.
std::optional<MapButtonShape> ParseMapLine(std::string_view line, std::string& error);

// A button definition as the map is handed it: the polygon button type,
// a comma, then a line of the polygon file.
std::optional<MapButtonShape> ParseButtonDefinition(std::string_view definition,
                                                    std::string& error);

// Whether the point lies inside the polygon (even-odd rule); always false
// for fewer than three vertices.
bool PolygonContains(const MapPolygon& polygon, MapPoint point);
// Whether the point lies inside any polygon of the button.
bool ShapeContains(const MapButtonShape& shape, MapPoint point);
// The button that takes a click at the point: the last added of those that
// contain it.
std::optional<std::size_t> HitTest(const std::vector<MapButtonShape>& shapes, MapPoint point);
// A point inside the button that no later button covers (where a click
// reaches this button), or none when it has no such point.
std::optional<MapPoint> InteriorPoint(const std::vector<MapButtonShape>& shapes, std::size_t index);

}  // namespace tw

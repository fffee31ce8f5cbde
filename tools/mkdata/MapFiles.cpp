/*
 * Writes the state list, the effective date and the state map under the application folder. For
 * the map, each outline is drawn into the bitmap while the same rounded points go to the text
 * file, so the picture and its polygons agree to the pixel. Outlines are matched to the tariff's
 * states by name. A missing date or a failed bitmap save throws.
 */
#include "MapFiles.h"

#include "BinaryFiles.h"
#include "Csv.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mkdata {

namespace fs = std::filesystem;

namespace {

// Outline points are used unscaled, so they must already be pixels of a picture this size.
constexpr int kMapWidth = 593;
constexpr int kMapHeight = 329;

using Ring = std::vector<std::pair<int, int>>;

// Semicolons part the rings. Reading a ring stops at the first text that is no number, and an odd
// last number is dropped: "1.5 2 3.4 4 9" gives (2,2) and (3,4).
std::vector<Ring> parseRings(const std::string& text) {
    std::vector<Ring> rings;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        std::istringstream numbers(part);
        Ring ring;
        for (double x, y; numbers >> x >> y;) {
            ring.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        }
        if (ring.size() >= 2) rings.push_back(ring);
    }
    return rings;
}

// A plain tile map: ten tiles a row, in state-list order.
std::vector<Ring> tileFor(std::size_t index) {
    // Index 59, the last one used, is column 9 of row 5: x 530 to 584, y 273 to 322, just inside
    // the picture.
    const int x = 8 + static_cast<int>(index % 10) * 58;
    const int y = 8 + static_cast<int>(index / 10) * 53;
    return {{{x, y}, {x + 54, y}, {x + 54, y + 49}, {x, y + 49}}};
}

}  // namespace

void writeStateList(const Tariff& tariff, const fs::path& appDir) {
    std::string text;
    for (const StateRow& s : tariff.states) text += s.name + "," + s.code + "." + s.region + "\r\n";
    writeBytes(appDir / "data" / "states.dat", text);
}

void writeEffectiveDate(const fs::path& dataDir, const fs::path& appDir) {
    std::ifstream in(dataDir / "tariff" / "effdate.txt");
    std::string line;
    // A file that cannot be opened fails here too, like an empty one or a blank first line.
    if (!std::getline(in, line) || trim(line).empty())
        throw std::runtime_error("data/tariff/effdate.txt has no date");
    writeBytes(appDir / "data" / "effdate.dat", trim(line) + "\r\n");
}

void writeStateMap(const Tariff& tariff, const fs::path& dataDir, const fs::path& appDir) {
    // One outline ring a line, "name,code,x1 y1 x2 y2 ..."; no header.
    std::map<std::string, std::vector<Ring>> shapes;
    // If the file is missing the loop does not run and shapes stays empty, which selects the tile
    // map below.
    std::ifstream in(dataDir / "geo" / "state_shapes.csv");
    for (std::string line; std::getline(in, line);) {
        const auto fields = splitCsvLine(line);
        if (fields.size() < 3) continue;
        auto rings = parseRings(fields[2]);
        auto& all = shapes[trim(fields[0])];
        // A state may have several lines, such as a mainland and islands; their rings add up.
        all.insert(all.end(), rings.begin(), rings.end());
    }
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB888);
    image.fill(QColor(214, 228, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(80, 80, 80));
    painter.setBrush(QColor(246, 242, 228));

    std::string text;
    const std::size_t usable = std::min<std::size_t>(60, tariff.states.size());
    for (std::size_t i = 0; i < usable; ++i) {
        const StateRow& state = tariff.states[i];
        // Once the file gave any entry, tiles are not mixed in: a state whose name is not found
        // gets an empty list and is skipped.
        std::vector<Ring> rings = shapes.empty() ? tileFor(i) : shapes[state.name];
        if (rings.empty()) continue;  // a state without a shape has no button
        // The box starts inside out, so the first points pull every side into place.
        int left = kMapWidth, top = kMapHeight, right = 0, bottom = 0;
        std::string polygons;
        for (const Ring& ring : rings) {
            QPolygonF polygon;
            if (!polygons.empty()) polygons += ";";
            for (std::size_t v = 0; v < ring.size(); ++v) {
                const auto [x, y] = ring[v];
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x), bottom = std::max(bottom, y);
                polygons += (v ? " " : "") + std::to_string(x) + " " + std::to_string(y);
                polygon << QPointF(x, y);
            }
            painter.drawPolygon(polygon);
        }
        // Name, left, top, width, height, then the rings. The first tile gives 8,8,54,49,8 8 62 8
        // 62 57 8 57.
        text += state.name + "," + std::to_string(left) + "," + std::to_string(top) + "," +
                std::to_string(right - left) + "," + std::to_string(bottom - top) + "," + polygons +
                "\r\n";
    }
    // Painting must end before the image is saved.
    painter.end();
    writeBytes(appDir / "graphics" / "usa_poly.txt", text);
    fs::create_directories(appDir / "graphics");
    if (!image.save(QString::fromStdString((appDir / "graphics" / "usa.bmp").string()), "BMP"))
        throw std::runtime_error("cannot write graphics/usa.bmp");
}

}  // namespace mkdata

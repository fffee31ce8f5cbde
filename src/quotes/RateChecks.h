#pragma once
// The checks the Rate command runs on the main window's entries before a
// shipment is rated, in the command's order. Each gives the refusal to show
// (text and title, empty text for a refusal that only moves the cursor) and
// where the cursor goes, or nothing when the entries pass.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct FixedLists;

inline constexpr int kEntryLines = 5;

// Where the cursor goes after a refusal.
enum class EntryFocus { Unchanged, Origin, Dest, Weight, Density, OceanVolume };

struct RateRefusal {
    std::string text;  // empty: no message, the cursor only moves
    std::string title;
    EntryFocus focus = EntryFocus::Unchanged;
    int line = 0;  // the line (0-4) of a weight or density box
    bool operator==(const RateRefusal&) const = default;
};

using EntryTexts = std::array<std::string, kEntryLines>;

inline constexpr const char* kDataEntryError = "Data Entry Error";

// Both points must be verified (country 0 or 1); no message.
std::optional<RateRefusal> CheckPointsChosen(std::uint8_t originCountry, std::uint8_t destCountry);

// Guaranteed service needs two direct points: refused when it is picked and
// a postal code is five blanks or a point is listed as indirect.
std::optional<RateRefusal> CheckGuaranteedService(bool guaranteedPicked,
                                                  const std::string& originPostal,
                                                  const std::string& destPostal, bool bothDirect);

// A lane whose rate base is 099099 is not served.
std::optional<RateRefusal> CheckLaneServed(std::int32_t rateBase, const std::string& effectiveDate);

// The commodity lines: a first weight, no empty line before a filled one,
// every filled weight a positive whole number of pounds, a total under
// 100,000 lb, and on a Canadian domestic lane a positive density for every
// line with a weight.
std::optional<RateRefusal> CheckCommodityLines(const EntryTexts& weights,
                                               const EntryTexts& densities, bool canadaDomestic);

// A Hawaii or Puerto Rico destination needs the shipment's volume.
std::optional<RateRefusal> CheckOceanVolume(bool offshoreDest, const std::string& stateCode,
                                            const std::string& oceanVolume);

// Whether a class box's text is one of the freight classes, exactly.
bool IsFreightClass(const FixedLists& lists, const std::string& text);

// A class box left holding no freight class is refused (the cursor stays
// in it).
std::optional<RateRefusal> CheckClassBox(const FixedLists& lists, const std::string& text);

}  // namespace tw

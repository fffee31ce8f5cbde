#pragma once
// A lane's rate base, grid row and transit days. The rate base of a pair of
// rating codes is six digits spread over three byte matrices (two digits
// each); its first three digits name the grid file, its last three the row
// of that file; the transit days come from a byte matrix between service
// centres. Broken data is an error (DbError naming the value), never zero
// rates and never another lane's row.

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct AppState;

inline constexpr std::int16_t kMatrixSide = 1053;        // subscripts 1-1053
inline constexpr std::int32_t kServiceCentreSide = 575;  // svcctrs subscripts 1-575
inline constexpr int kGridRowBytes = 44;                 // eleven 32-bit values
// The service-centre code that stands for a point no centre serves.
inline constexpr const char* kNoServiceCentre = "BZC";

// The ziplist subscript of a rating code (ZIP prefix or base zone); empty
// when ziplist does not list the code. Throws DbError for a stored value
// that does not fit a subscript at all.
std::optional<std::int16_t> GetZip3Subscript(AppState& state, const std::string& code);

// The 1-based matrix position of the lane: (origin - 1) x 1053 + dest.
// Throws DbError when either subscript is outside 1-1053.
std::int32_t LaneRecordNumber(std::int16_t originSubscript, std::int16_t destSubscript);

// The six-digit rate base at a 1-based matrix position ("123045"), and
// LaneInfo.GridNumber set to its first three digits. Throws DbError for a
// position outside the matrices or a matrix byte above 99.
std::string ReadRateBase(AppState& state, std::int32_t position);

// Reads the lane's grid row into LaneInfo.GridRates 0-10 and sets the
// origin, destination and market-lane factors from the two points. Throws
// DbError for a rate base outside 1-999999, row 000, a missing grid file or
// a file too short for the row; LaneInfo is then left as it was.
void LoadRateGrid(AppState& state, std::int32_t rateBase);
// Sets LaneInfo's origin, destination and market-lane factors from the two
// points, as LoadRateGrid does after reading the row.
void SetLaneFactors(AppState& state);

// The code of the service centre serving a ZIP or postal code: a ZIP is
// sought whole in Fullzip, a postal code by its first five then its first
// four characters; "BZC" when none is listed.
std::string GetServiceCenter(AppState& state, const std::string& code);

// Transit days between the centres serving the two codes; 0 when no
// standard applies: the origin's centre is "BVC", either centre is "BZC" or
// has no svcctrs row. Throws DbError when a centre's subscript is outside
// 1-575 or data/svc.dat is missing or too short.
std::uint8_t GetServiceDays(AppState& state, const std::string& originCode,
                            const std::string& destCode);

}  // namespace tw

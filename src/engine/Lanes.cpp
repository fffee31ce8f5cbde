/*
 * Turns a pair of rating codes into the rates of their lane, and a pair of ZIP or postal codes
 * into transit days. The rating path runs in steps the caller chains: two subscripts, a matrix
 * position, a rate base, then a grid row. ReadRateBase and LoadRateGrid both write
 * state.rating.Lane, so GridNumber and GridRates describe the same lane only when both were called
 * for it. The transit path leaves that record alone and goes from code to service centre to
 * subscript to one byte of a matrix file.
 */
#include "engine/Lanes.h"

#include <vector>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "engine/LaneFactors.h"
#include "engine/PostalCode.h"
#include "platform/binfile/BinaryFile.h"
#include "platform/db/DbError.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

// The origin of a lane whose centre makes the tariff give no standard.
constexpr const char* kNoStandardOrigin = "BVC";

// Positions count from 1 while byteAt counts from 0, hence the subtraction. A byte of 7 comes back
// as "07", because losing the zero would shift the digits that follow in the rate base.
std::string twoDigits(const MatrixFile& matrix, std::int32_t position) {
    const std::uint8_t byte = matrix.byteAt(position - 1);
    if (byte > 99) {
        throw DbError(kErrBadFile, "Byte " + std::to_string(byte) + " at position " +
                                       std::to_string(position) + " of '" + matrix.path() +
                                       "' is not a two-digit number.");
    }
    return (byte < 10 ? "0" : "") + std::to_string(byte);
}

std::optional<std::int32_t> centreSubscript(AppState& state, const std::string& sic) {
    const std::optional<std::int64_t> found = state.db().rows().centreSubscript(sic);
    if (!found) return std::nullopt;
    const std::int64_t subscript = *found;
    if (subscript < 1 || subscript > kServiceCentreSide) {
        throw DbError(kErrSubscript, "Service centre '" + sic + "' has subscript " +
                                         std::to_string(subscript) + ", outside 1-575.");
    }
    return static_cast<std::int32_t>(subscript);
}

}  // namespace

std::optional<std::int16_t> GetZip3Subscript(AppState& state, const std::string& code) {
    const std::optional<std::int64_t> found = state.db().rows().zipSubscript(code);
    if (!found) return std::nullopt;
    const std::int64_t subscript = *found;
    // This guards the narrowing to 16 bits; whether the subscript lies within the matrix is left
    // to LaneRecordNumber.
    if (subscript < INT16_MIN || subscript > INT16_MAX) {
        throw DbError(kErrSubscript, "The ZIP list gives '" + code + "' the subscript " +
                                         std::to_string(subscript) + ".");
    }
    return static_cast<std::int16_t>(subscript);
}

std::int32_t LaneRecordNumber(std::int16_t originSubscript, std::int16_t destSubscript) {
    for (const std::int16_t subscript : {originSubscript, destSubscript}) {
        if (subscript < 1 || subscript > kMatrixSide) {
            throw DbError(kErrSubscript, "Lane subscript " + std::to_string(subscript) +
                                             " is outside 1-1053 (lane " +
                                             std::to_string(originSubscript) + " to " +
                                             std::to_string(destSubscript) + ").");
        }
    }
    // Origin 2 and destination 5 give 1 x 1053 + 5 = 1058. The highest position, 1053 x 1053 =
    // 1108809, would not fit 16 bits, so the sum is worked in 32.
    return (std::int32_t{originSubscript} - 1) * kMatrixSide + destSubscript;
}

std::string ReadRateBase(AppState& state, std::int32_t position) {
    if (position < 1 || position > kMatrixSize) {
        throw DbError(kErrSubscript, "Lane position " + std::to_string(position) +
                                         " is outside the rate-base matrices.");
    }
    TariffDatabase& db = state.db();
    const std::string grd = twoDigits(db.pqgrd, position);
    const std::string lns = twoDigits(db.pqlns, position);
    const std::string map = twoDigits(db.pqmap, position);
    // Bytes 8, 3 and 45 give "080345": grid "080", row 345.
    state.rating.Lane.GridNumber = grd + lns.substr(0, 1);
    return grd + lns + map;
}

void LoadRateGrid(AppState& state, std::int32_t rateBase) {
    if (rateBase < 1 || rateBase > 999999) {
        throw DbError(kErrBadFile, "Rate base " + std::to_string(rateBase) + " is not a lane.");
    }
    const std::string grid = FormatFixed(rateBase / 1000, "000");
    const std::int32_t row = rateBase % 1000;
    // Rows count from 1, so row 0 would turn into a byte offset of -44.
    if (row == 0) {
        throw DbError(kErrBadFile, "Rate base " + std::to_string(rateBase) +
                                       " names row 000 of grid " + grid +
                                       ", which does not exist.");
    }
    const std::string path = AppPath(state) + "grids/grid" + grid + ".dat";
    std::vector<std::int32_t> values;
    try {
        // Row 345 starts at byte 344 x 44 = 15136.
        values =
            state.db().binaryFiles.readInt32LE(path, std::int64_t{row - 1} * kGridRowBytes, 11);
    } catch (const DbError& e) {
        if (e.number() != kErrBadFile) throw;
        throw DbError(kErrBadFile,
                      "Grid " + grid + " has no row " + std::to_string(row) + ": " + e.what());
    }
    // Nothing in the lane is touched until the row has been read, so a failed read leaves the
    // previous rates whole.
    LaneInfo& lane = state.rating.Lane;
    lane.GridRates.fill(0);
    for (std::size_t i = 0; i < values.size(); ++i) lane.GridRates[i] = values[i];
    SetLaneFactors(state);
}

void SetLaneFactors(AppState& state) {
    LaneInfo& lane = state.rating.Lane;
    // All three start at 1.0 so that a factor function that throws leaves neutral values, not
    // those of an earlier lane, in the fields not yet set.
    lane.OriginFactor = 1.0f;
    lane.DestFactor = 1.0f;
    lane.MarketFactor = 1.0f;
    lane.OriginFactor = OriginFactor(state);
    lane.DestFactor = DestinationFactor(state);
    lane.MarketFactor = MarketLanePush(state);
}

std::string GetServiceCenter(AppState& state, const std::string& code) {
    TariffTables& tables = state.db().rows();
    const std::string* centre =
        tables.serviceCentre(IsNumericCode(code) ? code : leftText(code, 5));
    if (!centre && !IsNumericCode(code)) centre = tables.serviceCentre(leftText(code, 4));
    return centre ? *centre : kNoServiceCentre;
}

std::uint8_t GetServiceDays(AppState& state, const std::string& originCode,
                            const std::string& destCode) {
    const std::string originCentre = GetServiceCenter(state, originCode);
    const std::string destCentre = GetServiceCenter(state, destCode);
    // The "BVC" test covers the origin alone; a lane into that centre still looks up its days.
    if (originCentre == kNoStandardOrigin || originCentre == kNoServiceCentre ||
        destCentre == kNoServiceCentre) {
        return 0;
    }
    const std::optional<std::int32_t> o = centreSubscript(state, originCentre);
    if (!o) return 0;
    const std::optional<std::int32_t> d = centreSubscript(state, destCentre);
    if (!d) return 0;
    const std::string svc = AppPath(state) + "data/svc.dat";
    state.db().binaryFiles.requireSize(svc, std::int64_t{kServiceCentreSide} * kServiceCentreSide);
    // Each origin centre owns 575 consecutive bytes: centres 2 and 3 give 1 x 575 + 3 - 1 = 577,
    // counted from 0.
    const std::int64_t offset = std::int64_t{*o - 1} * kServiceCentreSide + *d - 1;
    return state.db().binaryFiles.readByteAt(svc, offset);
}

}  // namespace tw

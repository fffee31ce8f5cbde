/*
 * Prices shipments read from CSV as a third party's and writes the outcome as JSON. The steps
 * share the state's rating context: the two points give the lane, the lane gives the rate base,
 * and the rate grid, classes, weights and discounts must be in place before the linehaul is
 * computed. A shipment that cannot be rated is refused by an exception. The result writer reads
 * the same context, so it has to run before the next shipment is rated. A scratch tariff owns the
 * state and a temporary user folder, which it tries to remove at the end.
 */
#include "ThirdPartyRating.h"

#include <filesystem>
#include <random>
#include <sstream>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "engine/FakProfile.h"
#include "engine/Lanes.h"
#include "engine/Linehaul.h"
#include "engine/Points.h"
#include "engine/PostalCode.h"
#include "engine/Startup.h"
#include "engine/TariffDatabase.h"
#include "platform/db/OneChangeCheck.h"
#include "platform/numtext/NumText.h"

namespace tw {

namespace {

constexpr int kLines = 5;

ShipmentPoint& pointOf(AppState& state, std::uint8_t flag) {
    return flag == 0 ? state.rating.Origin : state.rating.Dest;
}

// Resolves one end of the lane into the rating context; flag 0 is the origin, any other value the
// destination. The offshore test precedes the look-up, so such a destination is refused with its
// own message and not as a point not found.
void choosePoint(AppState& state, const std::string& typed, std::uint8_t flag) {
    const std::string code = CanonicalPostalCode(typed);
    if (flag != 0 && IsOffshoreZip(state, code)) {
        throw RatingRefused(
            "Alaska, Hawaii and Puerto Rico are rated through a gateway, which "
            "this harness does not choose");
    }
    if (!LookupZip(state, code, flag)) throw RatingRefused("Point not found: " + typed);
    ShipmentPoint& point = pointOf(state, flag);
    point.PostalCode = code;
    // A Canadian point keys on its postal prefix from here on, as in the
    // main window; the shipment is priced as a third party whatever the
    // lookup says.
    IsShipZip(state, point.RatingCode, flag);
    point.IsShipLoc = false;
}

// Digits only, at least one of them not zero: "050" passes, while "0", "1.5", "-5" and an empty
// text do not.
bool isWholePounds(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
           text.find_first_not_of('0') != std::string::npos;
}

void storeLines(AppState& state, const ShipmentInput& s) {
    bool ended = false;
    for (int i = 0; i < kLines; ++i) {
        const std::string weight = trimBlanks(s.weights[i]);
        if (weight.empty()) {
            if (i == 0) throw RatingRefused("The first line has no weight");
            ended = true;
        } else if (ended) {
            throw RatingRefused("Line " + std::to_string(i + 1) + " follows an empty line");
        } else if (!isWholePounds(weight)) {
            throw RatingRefused("Weight '" + s.weights[i] + "' is not a positive whole number");
        }
        state.rating.Lines[i].Weight = weight;
    }
}

// The classes as the orchestrator takes them: the number in the class text
// written back; on a Canadian domestic lane the file's class stands for the
// class derived from a density.
void storeClasses(AppState& state, const ShipmentInput& s) {
    for (int i = 0; i < kLines; ++i) {
        state.rating.Lines[i].RatedClass = NumberText::writtenBack(s.classes[i]);
    }
}

std::string money(float value) {
    return JsonText(FormatFixed(value, "#0.00"));
}

std::string rowJson(const AppState& state, int b) {
    const RatingContext& r = state.rating;
    const BreakResult& row = r.Breaks[b];
    const RatingTotals& t = r.Totals;
    std::string out = "{\"row\":" + std::to_string(b) + ",\"rates\":[";
    // Row 0 gets an empty rates list; the other rows give one rate for each line of the shipment.
    for (int i = 0; b != 0 && i < t.LineCount; ++i) out += (i ? "," : "") + money(row.Rate[i]);
    out += "]";
    // Row 0 and the row of the shipment's own weight break show no deficit. Their three fields are
    // written as null, so every row has the same keys.
    if (b != 0 && b != t.WeightBreak) {
        // One line charges its deficit weight at its own rate of the row.
        const float rate = t.LineCount == 1 ? row.Rate[0] : row.DeficitRate;
        out += ",\"deficit_weight\":" + DefaultText(row.DeficitWeight) +
               ",\"deficit_rate\":" + money(rate) +
               ",\"deficit_charge\":" + money(row.DeficitCharge);
    } else {
        out += ",\"deficit_weight\":null,\"deficit_rate\":null,\"deficit_charge\":null";
    }
    return out + ",\"gross\":" + money(row.GrossCharge) +
           ",\"discount_pct\":" + JsonText(row.DiscountPercent) +
           ",\"discount\":" + money(row.DiscountAmount) + ",\"net\":" + money(row.NetCharge) + "}";
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(trimBlanks(field));
    // getline gives no field after a closing comma: "a,b," would end at two fields, and this adds
    // the empty third. Quotation marks mean nothing here, so a comma inside them still splits.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

}  // namespace

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            static const char* kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(ch >> 4) & 0xf];
            out += kHex[ch & 0xf];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

int RateThirdParty(AppState& state, const ShipmentInput& shipment) {
    OneChangeCheck oneLook(*state.db().dbTariff);
    RatingContext& r = state.rating;
    // The state outlives the shipment, so the offshore part and both countries are reset before
    // either point is looked up; the last shipment's values would otherwise still be there.
    r.Offshore = {};
    r.Origin.Country = kCountryNotChosen;
    r.Dest.Country = kCountryNotChosen;
    choosePoint(state, shipment.origin, 0);
    choosePoint(state, shipment.dest, 1);

    // The Rate command: the lane's rate base, refused when not served, the
    // transit days, the lines.
    const std::string rateBase =
        ReadRateBase(state, LaneRecordNumber(r.Origin.GridIndex, r.Dest.GridIndex));
    r.Lane.RateBase = static_cast<std::int32_t>(LeadingNumber(rateBase));
    // Tested before the lines are stored, so a lane without service is reported as such even when
    // the weights are faulty too.
    if (r.Lane.RateBase == kNotServedRateBase) throw RatingRefused("No Service");
    r.Lane.ServiceDays = GetServiceDays(state, r.Origin.PostalCode, r.Dest.PostalCode);
    storeLines(state, shipment);

    // The orchestrator.
    r.Taxes = {};
    storeClasses(state, shipment);
    ApplyFAKProfile(state, shipment.classes);
    LoadRateGrid(state, r.Lane.RateBase);
    SetLaneFlags(state);
    // This flag and the running charge below are also left from the shipment before and must be
    // cleared ahead of the linehaul.
    r.Totals.FloorApplied = false;
    LoadShipmentDiscounts(state);
    r.Totals.RunningCharge = 0;
    ComputeLinehaul(state, 0);
    return BestBreakIndex(state);
}

std::string ResultJson(const AppState& state, const ShipmentInput& shipment, int bestRow) {
    const RatingContext& r = state.rating;
    const RatingTotals& t = r.Totals;
    std::string rateBase = std::to_string(r.Lane.RateBase);
    // Pads with zeros to six digits: 1234 becomes 001234. The size test matters because the
    // subtraction is unsigned and would wrap to a huge count for a longer number.
    rateBase.insert(0, rateBase.size() < 6 ? 6 - rateBase.size() : 0, '0');
    std::string out =
        "{\"origin\":" + JsonText(shipment.origin) + ",\"dest\":" + JsonText(shipment.dest) +
        ",\"rate_base\":" + JsonText(rateBase) + ",\"grid\":" + JsonText(r.Lane.GridNumber) +
        ",\"service_days\":" + std::to_string(r.Lane.ServiceDays) + ",\"factors\":[" +
        DefaultText(r.Lane.MarketFactor) + "," + DefaultText(r.Lane.OriginFactor) + "," +
        DefaultText(r.Lane.DestFactor) + "],\"weight_break\":" + std::to_string(t.WeightBreak) +
        ",\"last_break\":" + std::to_string(t.LastBreak) + ",\"rows\":[";
    bool first = true;
    const auto add = [&](int b) {
        out += (first ? "" : ",") + rowJson(state, b);
        first = false;
    };
    // Row 0 is listed only under a total weight of 2000, so 1999 has it and 2000 does not. With a
    // total of 1500, a weight break of 2 and a last break of 4, the rows are 0, 2, 3 and 4.
    if (t.TotalWeight < 2000) add(0);
    for (int b = t.WeightBreak; t.LineCount > 0 && b <= t.LastBreak; ++b) add(b);
    return out + "],\"floor\":" + JsonText(t.Floor) +
           ",\"floor_applied\":" + (t.FloorApplied ? "true" : "false") +
           ",\"best_row\":" + std::to_string(bestRow) + "}";
}

// Reads only the origin and destination, so a caller may leave the classes and weights empty.
std::string ErrorJson(const ShipmentInput& shipment, const std::string& message) {
    return "{\"origin\":" + JsonText(shipment.origin) + ",\"dest\":" + JsonText(shipment.dest) +
           ",\"error\":" + JsonText(message) + "}";
}

std::vector<ShipmentInput> ReadShipments(const std::string& csvText) {
    std::vector<ShipmentInput> shipments;
    std::istringstream in(csvText);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (trimBlanks(line).empty()) continue;
        // Only the first line can be a heading; a later line that begins with "origin" is read as
        // a shipment.
        if (number == 1 && line.rfind("origin", 0) == 0) continue;
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() < 2) {
            throw std::runtime_error("Line " + std::to_string(number) +
                                     " has no origin and destination");
        }
        ShipmentInput s;
        s.origin = fields[0];
        s.dest = fields[1];
        for (std::size_t i = 0; i < 5; ++i) {
            // After the two points come pairs of class and weight: fields 2 and 3 for the first
            // line, 4 and 5 for the second, up to 10 and 11. Missing fields stay empty and further
            // ones are ignored.
            if (2 + 2 * i < fields.size()) s.classes[i] = fields[2 + 2 * i];
            if (3 + 2 * i < fields.size()) s.weights[i] = fields[3 + 2 * i];
        }
        shipments.push_back(std::move(s));
    }
    return shipments;
}

ScratchTariff::ScratchTariff(const std::string& appDir) {
    std::random_device random;
    // Two random numbers in the name keep harnesses that run at the same time out of each other's
    // folder.
    m_userDir = std::filesystem::temp_directory_path() /
                ("tw-rate-" + std::to_string(random()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(m_userDir);
    m_state = std::make_unique<AppState>(AppPaths{appDir, m_userDir.string()});
    RunStartupChain(*m_state);
}

ScratchTariff::~ScratchTariff() {
    // The state goes before its folder, as files it still held open could keep the folder from
    // being removed.
    m_state.reset();
    std::error_code ignored;
    // The error_code form does not throw on a file system error, which matters in a destructor; on
    // failure the folder is left behind.
    std::filesystem::remove_all(m_userDir, ignored);
}

std::string ChosenAppDir(const char* buildDefault) {
    const char* chosen = std::getenv("TOLLWISE_APP_DIR");
    // A variable that is set but empty counts as not set.
    return chosen && *chosen ? chosen : buildDefault;
}

}  // namespace tw

// One odd stored value: the input picks a table and a field of the schema,
// one row (or every row), a storage class (whole number, real, text, binary
// data, empty) and its bytes. Inside a transaction that is rolled back
// afterwards, the settings are read again and the point boxes, the
// accessorial list and two whole ratings with their quote sheets run on
// the changed tariff. Every fault is a DbError (or the rating's refusal),
// and every walk ends.

#include <SQLiteCpp/Statement.h>

#include <cstring>

#include "FuzzTariff.h"
#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/Settings.h"
#include "engine/TariffDatabase.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"
#include "quotes/QuoteSheet.h"
#include "quotes/RateShipment.h"

namespace {

class Answers : public tw::Prompter, public tw::CodAmountSource {
public:
    int ShowMessage(const std::string&, int, const std::string&) override { return tw::kAnswerYes; }
    void SystemMessage(const std::string&, const std::string&) override {}
    float AskCodAmount(std::optional<float>) override { return 250; }
};

void bindOddValue(SQLite::Statement& update, tw::fuzz::Input& input) {
    const std::uint8_t kind = input.byte();
    const std::string bytes = input.rest();
    switch (kind % 5) {
        case 0: {
            std::int64_t whole = 0;
            std::memcpy(&whole, bytes.data(), std::min(bytes.size(), sizeof whole));
            update.bind(1, static_cast<int64_t>(whole));
            break;
        }
        case 1: {
            double real = 0;
            std::memcpy(&real, bytes.data(), std::min(bytes.size(), sizeof real));
            update.bind(1, real);  // SQLite stores NaN as empty
            break;
        }
        case 2:
            update.bind(1, bytes);
            break;
        case 3:
            update.bind(1, bytes.data(), static_cast<int>(bytes.size()));
            break;
        default:
            update.bind(1);
            break;
    }
}

tw::ShipmentInput shipment(const char* origin, const char* dest) {
    tw::ShipmentInput s;
    s.origin = origin;
    s.dest = dest;
    s.classes = {"85", "70", "", "", ""};
    s.weights = {"700", "450", "", "", ""};
    return s;
}

void useTheTariff(tw::AppState& state) {
    tw::LoadSettings(state);
    tw::TableCursor& list = *state.db().rsAccessorialList;
    for (list.moveFirst(); !list.eof(); list.moveNext()) list.text("Name");
    tw::GetServiceDays(state, "60601", "10001");
    Answers answers;
    for (const tw::ShipmentInput& s : {shipment("60601", "10001"), shipment("60601", "M5V2T6")}) {
        try {
            tw::RateThirdParty(state, s);
            tw::ShipmentEntries entries;
            entries.classes = s.classes;
            tw::QuoteSheet sheet;
            tw::RateIntoSheet(state, entries, answers, answers, sheet);
        } catch (const tw::RatingRefused&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::AppState& state = tw::fuzz::SampleState();
    tw::fuzz::Input input(data, size);
    const auto& tables = tw::TariffSchema();
    const tw::TableDef& table = tables[input.byte() % tables.size()];
    if (table.columns.empty()) return 0;
    const tw::ColumnDef& column = table.columns[input.byte() % table.columns.size()];
    const std::uint32_t row = input.number(2);

    SQLite::Database& raw = state.db().dbTariff->raw();
    raw.exec("BEGIN");
    bool changed = false;
    try {
        std::string sql =
            "UPDATE " + tw::QuoteIdent(table.name) + " SET " + tw::QuoteIdent(column.name) + " = ?";
        // Row 0xFFFF changes every row; any other the row at that place in
        // insertion order.
        if (row != 0xFFFF) {
            sql += " WHERE rowid = (SELECT rowid FROM " + tw::QuoteIdent(table.name) +
                   " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(row) + ")";
        }
        SQLite::Statement update(raw, sql);
        bindOddValue(update, input);
        update.exec();
        changed = true;
    } catch (const SQLite::Exception&) {
        // The fixture's own UPDATE refused (a unique key), not the program.
    }
    try {
        if (changed) useTheTariff(state);
    } catch (const tw::DbError&) {
        // "Error" where the odd value is met.
    }
    raw.exec("ROLLBACK");
    tw::LoadSettings(state);
    return 0;
}

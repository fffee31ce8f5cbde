#include "quotes/AccessorialPicks.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/AppState.h"
#include "engine/Points.h"
#include "engine/Prompter.h"
#include "engine/ServiceAreas.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteTransaction.h"
#include "platform/numtext/TextParts.h"

namespace tw {
namespace {

constexpr const char* kRefusalTitle = "Service not Available";
const std::string kFiveBlanks = "     ";

TableCursor& accessorials(AppState& state) {
    return *state.db().rsAccessorials;
}

// Positions the cursor on the row of the name and starts editing it.
void editRow(AppState& state, const std::string& name) {
    TableCursor& acc = accessorials(state);
    if (!acc.seek("byname", {Value{name}}))
        throw DbError(kErrNoCurrentRecord, "accessorials has no row \"" + name + "\"");
    acc.edit();
}

void setFlag(AppState& state, const char* column, bool on) {
    accessorials(state).set(column, Value{std::int64_t{on ? 1 : 0}});
}

// Saves the row being edited with the flag set as asked. A row that already
// holds that flag is left as it is: writing it again would change nothing,
// and every write makes the look-ups of the rating that follows start
// afresh.
void saveFlag(AppState& state, const char* column, bool on) {
    TableCursor& acc = accessorials(state);
    if (acc.integer(column) == (on ? 1 : 0)) {
        acc.cancelUpdate();
        return;
    }
    setFlag(state, column, on);
    acc.update();
}

// Names compared as the byname index compares them: ASCII letters in any
// case, every other byte as it is.
bool sameNameNoCase(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}

// The services' "apply" and "temp on" flags as they stand, taken from the
// rows held in memory; a row is sought (and written) only when a flag is to
// change, and the rows held take the write in. A name stands for the row a
// seek on the byname index finds: the first by rowid of the rows whose name
// matches it in any case.
class StoredFlags {
public:
    struct Flags {
        std::int64_t apply = 0;
        std::int64_t tempOn = 0;
    };

    explicit StoredFlags(AppState& state) : m_state(state) {
        TariffDatabase& db = state.db();
        const std::vector<AccessorialRow>& rows = db.accessorials.rows(*db.dbTariff);
        m_version = db.accessorials.version();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AccessorialRow& row = rows[i];
            if (row.nameIsNull) continue;
            if (row.flagsFault) std::rethrow_exception(row.flagsFault);
            m_rows.push_back({row.name, {row.apply, row.tempOn}, i});
        }
    }

    // The flags of the name's row, or null when there is none.
    Flags* find(const std::string& name) {
        Stored* row = heldRow(name);
        return row ? &row->flags : nullptr;
    }

    // The flags of the name's row; throws DbError when there is none.
    Flags& require(const std::string& name) {
        Flags* flags = find(name);
        if (!flags) throw DbError(kErrNoCurrentRecord, "accessorials has no row \"" + name + "\"");
        return *flags;
    }

    // Sets the name's row's flags, writing the row only when they change.
    // The row is written as the rows held know it while they stand, else
    // as a seek finds it. The rows written are one transaction, begun at the
    // first and kept by commit(): a save that writes nothing locks nothing.
    void save(const std::string& name, Flags& flags, Flags wanted) {
        if (flags.apply == wanted.apply && flags.tempOn == wanted.tempOn) return;
        if (!m_writing) m_writing.emplace(*m_state.db().dbTariff);
        const bool apply = flags.apply != wanted.apply;
        const bool tempOn = flags.tempOn != wanted.tempOn;
        TariffDatabase& db = m_state.db();
        const Stored* row = heldRow(name);
        if (!row ||
            !db.accessorials.saveFlags(*db.dbTariff, m_version, row->held,
                                       apply ? std::optional(wanted.apply) : std::nullopt,
                                       tempOn ? std::optional(wanted.tempOn) : std::nullopt)) {
            editRow(m_state, name);
            if (apply) setFlag(m_state, "apply", wanted.apply == 1);
            if (tempOn) setFlag(m_state, "temp on", wanted.tempOn == 1);
            accessorials(m_state).update();
        }
        flags = wanted;
    }

    // Sets the row's "apply" flag, leaving "temp on" as it stands.
    void saveApply(const std::string& name, Flags& flags, bool on) {
        save(name, flags, {on ? 1 : 0, flags.tempOn});
    }

    // Keeps the rows saved; without it they are taken back.
    void commit() {
        if (m_writing) m_writing->commit();
    }

private:
    struct Stored {
        std::string name;
        Flags flags;
        std::size_t held;  // the row's place among the rows held
    };

    Stored* heldRow(const std::string& name) {
        for (Stored& row : m_rows) {
            if (sameNameNoCase(row.name, name)) return &row;
        }
        return nullptr;
    }

    AppState& m_state;
    std::uint64_t m_version = 0;
    std::vector<Stored> m_rows;
    std::optional<WriteTransaction> m_writing;
};

// The C.O.D. amount is asked again when the first entry (the C.O.D.
// service) is picked while it is not a standing pick.
void firstEntryRule(AppState& state, const std::string& firstName, bool firstPicked) {
    if (!firstPicked) return;
    TableCursor& acc = accessorials(state);
    if (acc.seek("byname", {Value{firstName}}) && acc.integer("apply") == 0)
        state.quote.AskCodAmount = true;
}

void refuse(Prompter& prompter, const std::string& message) {
    prompter.ShowMessage(message + " ", kStyleOk, kRefusalTitle);
}

bool* serviceFlag(AccessorialPicks& p, const std::string& name) {
    if (name == kGuaranteedName) return &p.Guaranteed;
    if (name == kLiftgateName) return &p.Liftgate;
    if (name == kHazardousName) return &p.Hazardous;
    if (name == kInsideName) return &p.InsideDelivery;
    if (name == kResidentialName) return &p.Residential;
    return nullptr;
}

// The refusal a checked entry of the main window meets, or none.
std::optional<std::string> mainRefusal(const AccessorialPicks& p, const std::string& name) {
    if (name == kGuaranteedName) {
        if (p.Liftgate) return "Cannot Guarantee a Liftgate shipment. ";
        if (p.Hazardous) return "Cannot Guarantee a Hazardous materials shipment. ";
    } else if (name == kLiftgateName && p.Guaranteed) {
        return "Cannot add a Liftgate service to a Guaranteed shipment. ";
    } else if (name == kHazardousName && p.Guaranteed) {
        return "Cannot add Hazardous materials to a Guaranteed shipment. ";
    }
    return std::nullopt;
}

std::optional<std::string> quoteRefusal(AppState& s, const std::string& name) {
    const AccessorialPicks& m = s.mainPicks;
    const AccessorialPicks& w = s.quotePicks;
    if (name == kGuaranteedName) {
        if (m.Liftgate || w.Liftgate) return "Cannot Guarantee a Liftgate shipment. ";
        if (m.Hazardous || w.Hazardous) return "Cannot Guarantee a Hazardous materials shipment. ";
        const std::string& o = s.rating.Origin.PostalCode;
        const std::string& d = s.rating.Dest.PostalCode;
        if (o == kFiveBlanks || d == kFiveBlanks || !NeitherZipInIndPts(s, o, d))
            return "Cannot Guarantee, not direct points ";
    } else if (name == kLiftgateName && (m.Guaranteed || w.Guaranteed)) {
        return "Cannot add a Liftgate to a Guaranteed shipment. ";
    } else if (name == kHazardousName && (m.Guaranteed || w.Guaranteed)) {
        return "Cannot add Hazardous materials to a Guaranteed shipment. ";
    }
    return std::nullopt;
}

}  // namespace

bool* MainPickFlag(AccessorialPicks& picks, const std::string& name) {
    if (startsWith(name, "Liftgate")) return &picks.Liftgate;
    if (startsWith(name, "Halvorn")) return &picks.Guaranteed;
    if (startsWith(name, "Hazardous")) return &picks.Hazardous;
    if (startsWith(name, "Inside")) return &picks.InsideDelivery;
    if (startsWith(name, "Residential")) return &picks.Residential;
    return nullptr;
}

std::optional<std::size_t> MainListClick(AppState& state, const std::vector<PickEntry>& entries,
                                         Prompter& prompter) {
    if (entries.empty()) return std::nullopt;
    // The flags the click changes are saved together; they are kept before
    // a refusal is shown, so no other copy waits on the message.
    StoredFlags stored(state);
    if (entries.front().checked) {
        const StoredFlags::Flags* first = stored.find(entries.front().name);
        if (first && first->apply == 0) state.quote.AskCodAmount = true;
    }
    AccessorialPicks& picks = state.mainPicks;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PickEntry& e = entries[i];
        StoredFlags::Flags& flags = stored.require(e.name);
        bool* flag = serviceFlag(picks, e.name);
        if (!e.checked) {
            if (flag) *flag = false;
            stored.saveApply(e.name, flags, false);
            continue;
        }
        if (const auto refusal = mainRefusal(picks, e.name)) {
            *flag = false;
            stored.saveApply(e.name, flags, false);
            stored.commit();
            refuse(prompter, *refusal);
            return i;
        }
        if (flag) *flag = true;
        stored.saveApply(e.name, flags, true);
    }
    stored.commit();
    return std::nullopt;
}

std::vector<PickEntry> MainListServices(AppState& state) {
    TableCursor& list = *state.db().rsAccessorialList;
    std::vector<PickEntry> services;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        std::string name = list.text("Name");
        if (!startsWith(name, "HCDR")) services.push_back({name, list.integer("apply") == 1});
    }
    return services;
}

void SetMainPickFlags(AccessorialPicks& picks, const std::vector<PickEntry>& entries) {
    for (const PickEntry& e : entries) {
        if (bool* flag = MainPickFlag(picks, e.name)) *flag = e.checked;
    }
}

std::optional<std::size_t> TickMainPick(AppState& state, std::vector<PickEntry>& entries,
                                        std::size_t entry, Prompter& prompter) {
    entries.at(entry).checked = true;
    const auto refused = MainListClick(state, entries, prompter);
    if (refused) entries[*refused].checked = false;
    SetMainPickFlags(state.mainPicks, entries);
    return refused;
}

void SaveMainPicks(AppState& state, const std::vector<PickEntry>& entries,
                   QuotePicksOnSave quotePicks) {
    StoredFlags stored(state);
    for (const PickEntry& e : entries) {
        if (StoredFlags::Flags* flags = stored.find(e.name)) {
            if (quotePicks == QuotePicksOnSave::Kept) {
                stored.saveApply(e.name, *flags, e.checked);
            } else {
                stored.save(e.name, *flags, {e.checked ? 1 : 0, 0});
            }
        } else if (e.checked && accessorials(state).seek("byname", {Value{e.name}})) {
            StoredFlags::Flags clear;
            stored.save(e.name, clear, {1, 0});
        }
    }
    stored.commit();
}

std::optional<std::vector<std::string>> QuoteListEntries(AppState& state, Prompter& prompter) {
    const OffshoreState& off = state.rating.Offshore;
    if (off.ToAlaska || off.ToHawaii) {
        prompter.SystemMessage(
            "You must select ACs from the main the main screen for Alaska and Hawaii.",
            "Action canceled");
        return std::nullopt;
    }
    const bool offshore = IsOffshoreZip(state, off.BeyondZip);
    std::vector<std::string> names;
    TableCursor& acc = accessorials(state);
    acc.setIndex("byname");
    for (acc.moveFirst(); !acc.eof(); acc.moveNext()) {
        const std::string name = acc.text("Name");
        if (startsWith(name, "HCDR") || (offshore && startsWith(name, "Halvorn"))) continue;
        names.push_back(name);
    }
    return names;
}

bool QuoteListPick(AppState& state, const std::vector<std::string>& entries, std::size_t picked,
                   Prompter& prompter) {
    if (picked >= entries.size()) return false;
    firstEntryRule(state, entries.front(), picked == 0);
    const std::string& name = entries[picked];
    if (const auto refusal = quoteRefusal(state, name)) {
        refuse(prompter, *refusal);
        return false;
    }
    if (bool* flag = serviceFlag(state.quotePicks, name)) *flag = true;
    editRow(state, name);
    setFlag(state, "temp on", true);
    accessorials(state).update();
    return true;
}

void QuoteDone(AppState& state) {
    TableCursor& acc = accessorials(state);
    acc.setIndex("byname");
    for (acc.moveFirst(); !acc.eof(); acc.moveNext()) {
        acc.edit();
        saveFlag(state, "temp on", false);
    }
    state.billOfLading.KeepLines = false;
    state.quotePicks = AccessorialPicks{};
    state.quote.GuaranteedApplies = false;
}

}  // namespace tw

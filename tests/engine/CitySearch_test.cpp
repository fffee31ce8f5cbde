// City search and city resolution: what a typed city name lists, how an
// entry becomes a point, and what the main window's entry area sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/Prompter.h"
#include "platform/db/DbError.h"
#include "support/FakeEntryView.h"
#include "support/TinyTariff.h"

namespace tw {
namespace {

class RecordingPrompter : public Prompter {
public:
    int ShowMessage(const std::string& text, int, const std::string& title) override {
        messages.push_back(title + ": " + text);
        return kAnswerYes;
    }
    void SystemMessage(const std::string& text, const std::string& title) override {
        messages.push_back(title + ": " + text);
    }
    std::vector<std::string> messages;
};

const std::vector<std::string> kCityRows = {
    "INSERT INTO us_cities VALUES ('61602', 'PEORIA', 'IL'), ('61601', 'PEORIA  ', 'IL'),"
    " ('12401', 'KINGSTON', 'NY'), ('02364', 'KINGSTON', 'MA'), ('83814', 'COEUR D''ALENE', 'ID'),"
    " ('96813', 'HONOLULU', 'HI'), ('40741', 'LONDON', 'KY'), ('55501', 'BROKEN', 'MN')",
    "INSERT INTO can_cities VALUES ('K7L4', 'KINGSTON', 'ON'), ('N6A1', 'LONDON', 'ON'),"
    " ('K7H1', 'PERTH', 'ON'), ('K7H2', 'PERTH', 'ON'), ('M5V2', 'HONOLULU', 'ON')",
    "INSERT INTO can_rural VALUES ('K7L5H6', 'KINGSTON', 'ON'), ('B0P1R0', 'KINGSTON', 'NS'),"
    " ('E7H1A1', 'PERTH', 'NB'), ('X0A0H0', 'IQALUIT', 'NU')",
    "INSERT INTO \"AK_Zones2\" VALUES ('NOME', '99762', 5), ('NOME', '99760', 5)",
    "INSERT INTO \"HI_Zones2\" VALUES ('HILO HAWAII', '96720', 1), ('NOME', '96799', 2)",
    "INSERT INTO can3 VALUES ('K7L', 'ONK'), ('K7H', 'ONP'), ('E7H', 'NBE'), ('B0P', 'NSB'),"
    " ('N6A', 'ONL'), ('X0A', 'NUX')",
    "INSERT INTO ziplist VALUES ('616', 16), ('124', 24), ('023', 23), ('838', 38), ('407', 40),"
    " ('ONK', 901), ('ONP', 902), ('NBE', 903), ('NSB', 904), ('ONL', 905), ('NUX', 906)",
};

TEST(FindCityMatches, ListsUsThenCanadianUrbanThenRuralEntriesEachOnce) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    struct Case {
        const char* city;
        std::uint8_t flag;
        std::vector<std::string> entries;
        bool hawaiiRefused;
        const char* offshore;  // "AK city zip" / "HI city zip" / ""
    } cases[] = {
        // two rows of one city and state: one entry, its blanks trimmed
        {"PEORIA", 0, {"PEORIA, IL"}, false, ""},
        {"peoria", 1, {"PEORIA, IL"}, false, ""},
        // US by state, then can_cities, then can_rural; the rural ON repeats
        // the urban one further up and is dropped though not adjacent
        {"KINGSTON",
         1,
         {"KINGSTON, MA", "KINGSTON, NY", "KINGSTON, ON", "KINGSTON, NS"},
         false,
         ""},
        {"COEUR D'ALENE", 0, {"COEUR D'ALENE, ID"}, false, ""},
        {"LONDON", 0, {"LONDON, KY", "LONDON, ON"}, false, ""},
        {"PERTH", 0, {"PERTH, ON", "PERTH, NB"}, false, ""},
        // first US place in Hawaii: refused though Canada holds the name
        {"HONOLULU", 1, {}, true, ""},
        // delivery points only, for a destination: Alaska before Hawaii,
        // the lowest ZIP
        {"NOME", 1, {}, false, "AK NOME 99760"},
        {"HILO HAWAII", 1, {}, false, "HI HILO HAWAII 96720"},
        {"NOME", 0, {}, false, ""},  // an origin search never looks there
        {"ATLANTIS", 1, {}, false, ""},
    };
    for (const Case& c : cases) {
        const CityMatches m = FindCityMatches(state, c.city, c.flag);
        EXPECT_EQ(m.Entries, c.entries) << c.city;
        EXPECT_EQ(m.HawaiiRefused, c.hawaiiRefused) << c.city;
        const std::string offshore =
            m.Offshore ? m.Offshore->StateCode + " " + m.Offshore->City + " " + m.Offshore->Zip
                       : "";
        EXPECT_EQ(offshore, c.offshore) << c.city;
    }
}

// Names stored with blanks before or after them, in another case, and
// names that only start like the one searched.
const std::vector<std::string> kPaddedCityRows = {
    "INSERT INTO us_cities VALUES ('55501', 'BROKEN', 'MN'), ('74012', ' broken  ', 'OK'),"
    " ('68822', 'BROKEN BOW', 'NE'), ('55502', 'BROKEN!', 'MN'), ('55503', 'BROKEN' || char(9), 'MN'),"
    " ('55504', char(9) || 'BROKEN', 'MN'), ('55499', 'BROKE', 'MN')",
    "INSERT INTO can_rural VALUES ('R0E0B0', '  Brokenhead', 'MB')",
    "INSERT INTO \"HI_Zones2\" VALUES ('  KAILUA OAHU ', '96734', 3), ('KAILUA OAHUX', '96735', 3)",
    "INSERT INTO can3 VALUES ('R0E', 'MBR')",
    "INSERT INTO ziplist VALUES ('555', 55), ('740', 74), ('MBR', 907)",
};

TEST(FindCityMatches, MatchesStoredNamesWhateverBlanksPadThemAndInAnyCase) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kPaddedCityRows).start();
    struct Case {
        const char* city;
        std::vector<std::string> entries;
        const char* offshore;  // "HI city zip" / ""
    } cases[] = {
        // ' broken  ' sorts before 'BROKEN' (a blank before a letter); tabs
        // are no blanks, and longer names are other cities
        {"broken", {"broken, OK", "BROKEN, MN"}, ""},
        {"  BROKEN ", {"broken, OK", "BROKEN, MN"}, ""},
        {"brokenhead", {"Brokenhead, MB"}, ""},
        {"BROKEN BOW", {"BROKEN BOW, NE"}, ""},
        {"BROK", {}, ""},
        // the stored name, blanks and all, is the delivery point's city
        {"kailua oahu", {}, "HI   KAILUA OAHU  96734"},
    };
    for (const Case& c : cases) {
        const CityMatches m = FindCityMatches(state, c.city, 1);
        EXPECT_EQ(m.Entries, c.entries) << c.city;
        const std::string offshore =
            m.Offshore ? m.Offshore->StateCode + " " + m.Offshore->City + " " + m.Offshore->Zip
                       : "";
        EXPECT_EQ(offshore, c.offshore) << c.city;
    }
    struct Entry {
        const char* entry;
        const char* postalCode;
    } entries[] = {{"BROKEN, OK", "74012"}, {"broken, MN", "55501"}, {"BROKENHEAD, MB", "R0E0B0"}};
    for (const Entry& e : entries) {
        const std::optional<ShipmentPoint> p = ResolveCityEntry(state, e.entry);
        ASSERT_TRUE(p.has_value()) << e.entry;
        EXPECT_EQ(p->PostalCode, e.postalCode) << e.entry;
    }
}

TEST(ResolveCityEntry, TakesTheLowestZipOfTheEntrysCityInItsStateOrProvince) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    struct Case {
        const char* entry;
        const char* postalCode;
        const char* ratingCode;
        std::int16_t gridIndex;
        std::uint8_t country;
    } cases[] = {
        {"PEORIA, IL", "61601", "616", 16, 0},  // 61601 is lower though added later
        {"KINGSTON, MA", "02364", "023", 23, 0},
        {"KINGSTON, ON", "K7L4", "ONK", 901, 1},    // can_cities before can_rural
        {"KINGSTON, NS", "B0P1R0", "NSB", 904, 1},  // only can_rural has NS
        {"PERTH, NB", "E7H1A1", "NBE", 903, 1},     // can_cities holds PERTH in ON only
        {"PERTH, ON", "K7H1", "ONP", 902, 1},
        {"COEUR D'ALENE, ID", "83814", "838", 38, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ShipmentPoint> p = ResolveCityEntry(state, c.entry);
        ASSERT_TRUE(p.has_value()) << c.entry;
        EXPECT_EQ(p->PostalCode, c.postalCode) << c.entry;
        EXPECT_EQ(p->RatingCode, c.ratingCode) << c.entry;
        EXPECT_EQ(p->GridIndex, c.gridIndex) << c.entry;
        EXPECT_EQ(p->Country, c.country) << c.entry;
        EXPECT_EQ(p->CityText, c.entry) << c.entry;
        EXPECT_EQ(p->State, std::string(c.entry).substr(std::string(c.entry).size() - 2))
            << c.entry;
    }
    for (const char* entry : {"PEORIA, NY", "PERTH, SK", "NO COMMA", "", "KINGSTON, NU"})
        EXPECT_FALSE(ResolveCityEntry(state, entry).has_value()) << entry;
}

struct SearchRun {
    explicit SearchRun(AppState& state) : state(state), view(&state) {}
    AppState& state;
    test::FakeEntryView view;
    RecordingPrompter prompter;
};

TEST(ListCityMatches, OneMatchIsWrittenIntoTheBoxAndResolvedAtOnce) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    struct Case {
        std::uint8_t flag;
        const char* focus;  // after the resolution
    } cases[] = {
        {0, "txtdzip"},
        // writing the destination box sets the military question pending,
        // so the focus stays for the destination check to go on
        {1, ""},
    };
    for (const Case& c : cases) {
        SearchRun run(state);
        ShipmentPoint& p = c.flag ? state.rating.Dest : state.rating.Origin;
        p.Country = kCountryNotChosen;
        state.rating.Offshore.MilitaryCheckEnabled = false;
        EXPECT_TRUE(ListCityMatches(state, run.view, run.prompter, "PEORIA", c.flag));
        EXPECT_FALSE(state.mainWindow.LookupBusy);
        EXPECT_EQ(state.mainWindow.CitySearchForDest, c.flag);
        EXPECT_FALSE(run.view.pickListShown);
        EXPECT_EQ(run.view.boxes[c.flag], "PEORIA, IL");
        EXPECT_EQ(run.view.labels[c.flag], "PEORIA, IL");
        EXPECT_EQ(run.view.focus, c.focus) << int(c.flag);
        EXPECT_EQ(state.rating.Offshore.MilitaryCheckEnabled, c.flag == 1);
        // the box held the entry before the resolution, so the point ends verified
        EXPECT_EQ(p.Country, kCountryUS) << int(c.flag);
        EXPECT_EQ(p.PostalCode, "61601");
        EXPECT_EQ(p.CityText, "PEORIA, IL");
    }
}

TEST(ListCityMatches, SeveralMatchesWaitInThePickListWithTheSearchStillBusy) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    SearchRun run(state);
    EXPECT_TRUE(ListCityMatches(state, run.view, run.prompter, "LONDON", 1));
    EXPECT_TRUE(state.mainWindow.LookupBusy);
    EXPECT_EQ(state.mainWindow.CitySearchForDest, 1);
    EXPECT_TRUE(run.view.pickListShown);
    EXPECT_EQ(run.view.pickList, (std::vector<std::string>{"LONDON, KY", "LONDON, ON"}));
    EXPECT_EQ(run.view.focus, "lstCities");
    EXPECT_EQ(run.view.boxes[1], "");
}

TEST(ListCityMatches, RefusesAHawaiiNameWithoutItsIsland) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    SearchRun run(state);
    run.view.pickList = {"LONDON, KY", "LONDON, ON"};  // left from an earlier search
    EXPECT_FALSE(ListCityMatches(state, run.view, run.prompter, "HONOLULU", 1));
    EXPECT_EQ(run.prompter.messages,
              (std::vector<std::string>{
                  "Action canceled: You must enter city space island for Hawaii."}));
    EXPECT_TRUE(run.view.pickList.empty());
    EXPECT_FALSE(state.mainWindow.LookupBusy);
    EXPECT_EQ(run.view.boxes[1], "");
}

TEST(ListCityMatches, AnAlaskaOrHawaiiDeliveryPointMarksTheDestination) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    struct Case {
        const char* city;
        bool alaska, hawaii;
        const char* label;
        const char* zip;
    } cases[] = {{"NOME", true, false, "NOME, AK", "99760"},
                 {"HILO HAWAII", false, true, "HILO HAWAII, HI", "96720"}};
    for (const Case& c : cases) {
        SearchRun run(state);
        state.rating.Offshore = OffshoreState{};
        state.rating.Dest.PostalCode = c.city;
        EXPECT_TRUE(ListCityMatches(state, run.view, run.prompter, c.city, 1)) << c.city;
        EXPECT_EQ(state.rating.Offshore.ToAlaska, c.alaska) << c.city;
        EXPECT_EQ(state.rating.Offshore.ToHawaii, c.hawaii) << c.city;
        EXPECT_EQ(run.view.labels[1], c.label) << c.city;
        EXPECT_EQ(state.rating.Dest.PostalCode, c.zip) << c.city;
        EXPECT_FALSE(state.mainWindow.LookupBusy) << c.city;
    }
    // An origin search for a delivery point's name finds nothing and leaves
    // the destination alone.
    SearchRun run(state);
    state.rating.Offshore = OffshoreState{};
    state.rating.Dest.PostalCode = "60601";
    EXPECT_FALSE(ListCityMatches(state, run.view, run.prompter, "NOME", 0));
    EXPECT_FALSE(state.rating.Offshore.ToAlaska);
    EXPECT_EQ(state.rating.Dest.PostalCode, "60601");
    EXPECT_EQ(run.view.labels[1], "");
    EXPECT_FALSE(state.mainWindow.LookupBusy);
}

TEST(ListCityMatches, OneMatchThatCannotBecomeAPointIsNotFound) {
    // IQALUIT, NU is listed from can_rural, but "NU" is not one of the
    // twelve province codes an entry is resolved by, and no US state NU
    // holds the city: the point stays not chosen, and the search says so.
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    for (const std::uint8_t flag : {std::uint8_t{0}, std::uint8_t{1}}) {
        SearchRun run(state);
        ShipmentPoint& p = flag ? state.rating.Dest : state.rating.Origin;
        p.Country = kCountryCanada;
        p.CityText = "OLD, ON";
        EXPECT_FALSE(ListCityMatches(state, run.view, run.prompter, "IQALUIT", flag)) << int(flag);
        EXPECT_FALSE(state.mainWindow.LookupBusy) << int(flag);
        EXPECT_FALSE(run.view.pickListShown) << int(flag);
        EXPECT_EQ(run.view.boxes[flag], "IQALUIT, NU") << int(flag);
        EXPECT_EQ(run.view.labels[flag], "") << int(flag);
        EXPECT_EQ(p.Country, kCountryNotChosen) << int(flag);
        EXPECT_EQ(p.CityText, "") << int(flag);
        EXPECT_TRUE(run.prompter.messages.empty()) << int(flag);
    }
}

TEST(ListCityMatches, BrokenDataEndsTheSearchQuietly) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    SearchRun run(state);
    state.rating.Dest.Country = kCountryUS;
    // BROKEN, MN: its prefix 555 is not in the ZIP list. The entry was
    // found and written into the box, so the result is true, but the point
    // is not verified.
    EXPECT_TRUE(ListCityMatches(state, run.view, run.prompter, "BROKEN", 1));
    EXPECT_FALSE(state.mainWindow.LookupBusy);
    EXPECT_EQ(state.rating.Dest.Country, kCountryNotChosen);
    EXPECT_TRUE(run.prompter.messages.empty());
    EXPECT_THROW(LookupCityPoint(state, run.view, "BROKEN, MN"), DbError);
}

TEST(LookupCityPoint, AnEntryOtherThanTheBoxsTextIsVerifiedOnlyOnTheSecondCall) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    SearchRun run(state);
    state.mainWindow.CitySearchForDest = 1;
    state.rating.Offshore.MilitaryCheckEnabled = false;
    run.view.boxes[1] = "KINGSTON";
    run.view.focus = "lstCities";

    EXPECT_TRUE(LookupCityPoint(state, run.view, "KINGSTON, NS"));
    // stored first, then the box's change handling made it not chosen again
    EXPECT_EQ(state.rating.Dest.Country, kCountryNotChosen);
    EXPECT_TRUE(state.rating.Offshore.MilitaryCheckEnabled);
    EXPECT_EQ(state.rating.Dest.PostalCode, "B0P1R0");
    EXPECT_EQ(run.view.labels[1], "KINGSTON, NS");
    EXPECT_EQ(run.view.focus, "lstCities");  // military question pending: focus stays

    EXPECT_TRUE(LookupCityPoint(state, run.view, "KINGSTON, NS"));
    EXPECT_EQ(state.rating.Dest.Country, kCountryCanada);
    EXPECT_EQ(state.rating.Dest.State, "NS");
    EXPECT_EQ(state.rating.Dest.RatingCode, "NSB");
    EXPECT_EQ(state.rating.Dest.GridIndex, 904);
    EXPECT_EQ(state.rating.Dest.CityText, "KINGSTON, NS");
    EXPECT_EQ(run.view.focus, "lstCities");
    EXPECT_EQ(run.view.calls,
              (std::vector<std::string>{"box 1 = KINGSTON, NS", "label 1 = KINGSTON, NS",
                                        "box 1 = KINGSTON, NS", "label 1 = KINGSTON, NS"}));
}

TEST(LookupCityPoint, AnEntryNoTableHoldsLeavesThePointNotChosen) {
    test::TinyTariff tariff;
    AppState& state = tariff.sql(kCityRows).start();
    for (const char* entry : {"PEORIA, NY", "NO COMMA"}) {
        SearchRun run(state);
        state.mainWindow.CitySearchForDest = 0;
        state.rating.Origin.Country = kCountryUS;
        state.rating.Origin.CityText = "PEORIA, IL";
        EXPECT_FALSE(LookupCityPoint(state, run.view, entry)) << entry;
        EXPECT_EQ(state.rating.Origin.Country, kCountryNotChosen) << entry;
        EXPECT_EQ(state.rating.Origin.CityText, "") << entry;
        EXPECT_TRUE(run.view.calls.empty()) << entry;
    }
}

}  // namespace
}  // namespace tw

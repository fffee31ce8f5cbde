#pragma once
// A made-up tariff for quote tests: the accessorial services with their
// rates, a few settings and points, an AppState started on it, a scripted
// user, and helpers that put a rated shipment into the rating state.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/QuoteContext.h"
#include "quotes/QuoteSheet.h"
#include "support/TempDir.h"

namespace tw::test {

struct ShownMessage {
    std::string text;
    int style;
    std::string title;
};

// Answers messages from a queue (Yes when it runs dry) and keeps them.
class ScriptedPrompter : public Prompter {
public:
    int ShowMessage(const std::string& text, int style, const std::string& title) override;
    void SystemMessage(const std::string& text, const std::string& title) override;
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
};

class FixedCodAmount : public CodAmountSource {
public:
    float AskCodAmount(std::optional<float> lastAmount) override {
        ++asked;
        offered = lastAmount;
        return amount;
    }
    float amount = 0;
    int asked = 0;
    std::optional<float> offered;  // the amount the latest asking offered
};

// The services of the made-up tariff ("per cwt", Minimum, maximum):
// C.O.D. 0.03/25/0, Halvorn GUARANTEED! 0/0/0, Hazardous materials 0/30/0,
// HCDR 1.50/25/175, Inside pickup and delivery 4.25/60/350, Liftgate service
// 3.00/55/150, Residential delivery 0/65/0, Single shipment 0/35/0, Sort and
// segregate 2.00/50/0. ZIP 60699 is an indirect point; 94101 and 98070 are
// what their prefixes say; us_cities places 99501 in AK, 96813 in HI and
// 00901 in PR.
class QuoteFixture {
public:
    // Extra SQL run on the tariff before start-up.
    explicit QuoteFixture(const std::vector<std::string>& extraSql = {});

    AppState& state() { return *m_state; }
    QuoteContext context();
    QuoteSheet sheet;
    ShipmentEntries entries;
    ScriptedPrompter prompter;
    FixedCodAmount cod;

    // Sets a service's apply or "temp on" flag in the table.
    void pick(const std::string& name, const char* column = "apply", int value = 1);
    int flag(const std::string& name, const char* column);
    void setConfig(const std::string& key, const std::string& value);

    // A US lane, Chicago 60601 to Atlanta 30301, both direct points.
    void usLane();
    // Lines with weights and classes; total weight, line count and break
    // slot set; the breaks' net charges set high so the test's own break is
    // the cheapest.
    void lines(const std::vector<std::pair<std::string, std::string>>& weightAndClass,
               std::uint8_t weightBreak);
    // One break row: rate and charge per line, gross, discount and net.
    BreakResult& breakRow(int slot);
    // The common quote of these tests on the US lane: one line of 1200 lb
    // at its own 1,000 lb break, 12 cwt x 20.50 = 246.00, 55 % off =
    // 135.30, net 110.70 (the minimum charge nets 95.00, less).
    void oneLineAtItsOwnBreak(const std::string& cls = "100");
    // A shipment of `weight` lb whose chosen break (slot 3) nets `net`, on a
    // sheet whose row 2 is "Net Charges": where the surcharge lines start.
    void netChargesOf(float weight, float net);
    // Draws the surcharge lines below a net charge of `net` and gives the
    // sheet's rows after the net charges; lastRow is the row the lines
    // ended on.
    std::vector<std::array<std::string, 4>> surchargeLines(float net);
    std::uint8_t lastRow = 0;

private:
    TempDir m_app;
    TempDir m_user;
    std::unique_ptr<AppState> m_state;
};

// The main window's list of the made-up tariff's services (HCDR is never
// listed), the named ones checked.
std::vector<PickEntry> MainListChecking(const std::vector<std::string>& checked);

// The grid's texts, a blank cell (" " or nothing) written as "".
std::vector<std::array<std::string, 4>> SheetTexts(const QuoteSheet& sheet);
// The same, one row a line, for failure messages.
std::string DumpRows(const std::vector<std::array<std::string, 4>>& rows);

}  // namespace tw::test

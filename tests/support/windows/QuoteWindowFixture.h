#pragma once
// The quote window on a quoted shipment: the fixture's one line of 1200 lb
// at its own break (gross 246.00, 55 % off, net 110.70) rated and shown on
// the quote sheet, and the window opened on that sheet with its modal
// windows answered by a script.

#include <memory>
#include <string>
#include <vector>

#include "quotes/QuoteBuilder.h"
#include "quotes/windows/frmQPO.h"
#include "support/QuoteFixture.h"
#include "support/windows/ScriptedDialogs.h"

namespace tw::test {

struct OneLineQuoteWindow {
    // The extra rows go into the fixture's tariff before the line is rated.
    explicit OneLineQuoteWindow(const std::vector<std::string>& extraSql = {}) : f(extraSql) {
        f.oneLineAtItsOwnBreak();
        QuoteContext q = f.context();
        LoadQuoteSheet(q);
        ShowQuote(q, 0);
    }
    frmQPO& open() {
        w = std::make_unique<frmQPO>(f.state(), f.sheet, f.prompter, dialogs);
        w->show();
        return *w;
    }
    QuoteFixture f;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmQPO> w;
};

}  // namespace tw::test

// tw-quote: builds the quote of each shipment of a file of JSON lines as
// the main window's Rate command would, and prints each quote as one JSON
// line: every cell's text, the discount box, the offer lines and the service
// standard, or the message that refused it. For regression checks against
// the quote window: tw-quote FILE [--repeat N] (N passes, the output of the
// first, the speed on standard error). The tariff is the application folder
// of TOLLWISE_APP_DIR, else the build's, on a scratch copy of the user's
// database.

#include <string>
#include <vector>

#include "HarnessArgs.h"
#include "QuoteHarness.h"
#include "QuoteRequestLines.h"
#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "platform/db/Database.h"

int main(int argc, char** argv) {
    return tw::RunHarness(argc, argv, "tw-quote", [](const std::string& text, long repeat) {
        const std::vector<tw::QuoteRequest> requests = tw::ReadQuoteRequests(text);
        tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
        // The scratch copy need not survive a power cut: its commits (the
        // picks and settings each request sets and puts back) stay in memory,
        // so the figure is the quote's work, not the disk's.
        tariff.state().db().dbTariff->raw().exec("PRAGMA journal_mode = MEMORY");
        tariff.state().db().dbTariff->raw().exec("PRAGMA synchronous = OFF");
        tw::QuoteHarness harness(tariff.state());
        tw::RunPasses(repeat, requests.size(), "quoted",
                      [&](std::size_t i, bool) { return harness.quote(requests[i]); });
    });
}

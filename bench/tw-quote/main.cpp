// tw-quote: builds the quote of each shipment of a file of JSON lines as
// the main window's Rate command would, and prints each quote as one JSON
// line: every cell's text, the discount box, the offer lines and the service
// standard, or the message that refused it. For regression checks against
// the quote window: tw-quote FILE [--repeat N] (N passes, the output of the
// first, the speed on standard error). The tariff is the application folder
// of TOLLWISE_APP_DIR, else the build's, on a scratch copy of the user's
// database.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "HarnessArgs.h"
#include "QuoteHarness.h"
#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "platform/db/Database.h"
#include "platform/numtext/NumText.h"

namespace {

std::string text(const QJsonObject& o, const char* key, const std::string& fallback = "") {
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString().toStdString() : fallback;
}

// One request from its JSON object; throws naming the line when a field
// has the wrong shape.
tw::QuoteRequest readRequest(const QJsonObject& o, int number) {
    const auto fail = [number](const std::string& what) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + what);
    };
    tw::QuoteRequest r;
    r.origin = text(o, "origin");
    r.dest = text(o, "dest");
    const QJsonArray lines = o.value("lines").toArray();
    if (lines.size() > 5) fail("more than five lines");
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines[i].toObject();
        auto& l = r.lines[static_cast<std::size_t>(i)];
        l.weight = text(line, "weight");
        if (line.contains("class")) l.cls = text(line, "class");
        l.density = text(line, "density");
    }
    for (const QJsonValue& pick : o.value("picks").toArray())
        r.picks.push_back(pick.toString().toStdString());
    r.codAmount = text(o, "cod_amount", "0");
    const QJsonObject settings = o.value("settings").toObject();
    for (auto it = settings.begin(); it != settings.end(); ++it)
        r.settings.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    r.canadianFunds = o.value("canadian_funds").toBool();
    r.oceanCube = text(o, "ocean_cube");
    const QJsonObject hawaii = o.value("hawaii").toObject();
    r.hawaiiOffshoreOnly = hawaii.value("offshore_only").toBool();
    r.hawaiiDockDrop = hawaii.value("dock_drop").toBool();
    r.hawaiiBarge = hawaii.value("barge").toBool();
    r.hawaiiWillCall = hawaii.value("will_call").toBool();
    r.military = text(o, "military") == "yes";
    r.puertoRicoPort = text(o, "pr_port");
    return r;
}

std::vector<tw::QuoteRequest> readRequests(std::istream& in) {
    std::vector<tw::QuoteRequest> requests;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        if (!doc.isObject()) {
            throw std::runtime_error("line " + std::to_string(number) + ": " +
                                     error.errorString().toStdString());
        }
        requests.push_back(readRequest(doc.object(), number));
    }
    return requests;
}

}  // namespace

int main(int argc, char** argv) {
    return tw::RunHarness(argc, argv, "tw-quote", [](const std::string& text, long repeat) {
        std::istringstream in(text);
        const std::vector<tw::QuoteRequest> requests = readRequests(in);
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

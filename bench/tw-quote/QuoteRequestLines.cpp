/*
 * Cuts the text at newlines, parses each line that is not blank on its own and copies its object
 * field by field into a request. A look-up of an absent member gives null, which reads as empty
 * text, no items or false, so optional fields are read without a test. The first faulty line
 * throws, and no request of the text is then returned.
 */
#include "QuoteRequestLines.h"

#include <stdexcept>
#include <string>

#include "JsonValue.h"

namespace tw {

namespace {

// One request from its JSON object; throws naming the line when a field
// has the wrong shape.
QuoteRequest readRequest(const JsonValue& o, int number) {
    const auto fail = [number](const std::string& what) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + what);
    };
    QuoteRequest r;
    r.origin = o["origin"].text();
    r.dest = o["dest"].text();
    const JsonValue::Array& lines = o["lines"].items();
    // The request has room for five lines, so this must come before the loop writes by index.
    // Fewer lines leave the rest blank and without a class.
    if (lines.size() > r.lines.size()) fail("more than five lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const JsonValue& line = lines[i];
        QuoteLineRequest& l = r.lines[i];
        l.weight = line["weight"].text();
        // An absent class must leave the optional unset, as that is what selects the saved
        // default; an empty string here would count as a class given.
        if (line.contains("class")) l.cls = line["class"].text();
        l.density = line["density"].text();
    }
    for (const JsonValue& pick : o["picks"].items()) r.picks.push_back(pick.text());
    r.codAmount = o["cod_amount"].text("0");
    for (const auto& [key, value] : o["settings"].members())
        r.settings.emplace_back(key, value.text());
    r.canadianFunds = o["canadian_funds"].isTrue();
    r.oceanCube = o["ocean_cube"].text();
    const JsonValue& hawaii = o["hawaii"];
    r.hawaiiOffshoreOnly = hawaii["offshore_only"].isTrue();
    r.hawaiiDockDrop = hawaii["dock_drop"].isTrue();
    r.hawaiiBarge = hawaii["barge"].isTrue();
    r.hawaiiWillCall = hawaii["will_call"].isTrue();
    // Unlike the flags above, this is a string answer: the JSON value true has no text and so
    // counts as no.
    r.military = o["military"].text() == "yes";
    r.puertoRicoPort = o["pr_port"].text();
    return r;
}

}  // namespace

std::vector<QuoteRequest> ReadQuoteRequests(std::string_view text) {
    std::vector<QuoteRequest> requests;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines are counted before they are skipped, so the number in an error is the line's
        // place in the text.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const std::string where = "line " + std::to_string(number);
        JsonValue request;
        try {
            request = ReadJson(line);
        } catch (const JsonError& e) {
            throw std::runtime_error(where + ", column " + std::to_string(e.column()) + ": " +
                                     e.what());
        }
        if (!request.isObject()) throw std::runtime_error(where + ": not a JSON object");
        requests.push_back(readRequest(request, number));
    }
    return requests;
}

}  // namespace tw

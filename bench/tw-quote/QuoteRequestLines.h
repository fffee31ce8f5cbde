#pragma once
// tw-quote's input: one request per line of JSON, blank lines skipped.

#include <string_view>
#include <vector>

#include "QuoteHarness.h"

namespace tw {

// The requests of a file's text, in order. A line that is not a JSON object,
// or whose fields have the wrong shape, throws naming its line number (and
// the column where the JSON went wrong). Fields of another kind than a
// request gives them read as absent: a number where text is wanted is no
// text, anything but true is false.
std::vector<QuoteRequest> ReadQuoteRequests(std::string_view text);

}  // namespace tw

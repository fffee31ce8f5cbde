#pragma once
// The two lists of local HTML pages the reference windows choose from: the
// tariff's items (table tariff, pages in Drelin199/) and the help topics
// (table help, pages in help/). Each list holds its table's rows in title
// order; a row's Item is the number its page is named after.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct AppState;
class TableCursor;

struct Topic {
    std::string title;
    std::int64_t item = 0;
};

// The rows of a tariff or help cursor, walked from the first row in the
// order of its bytitle index.
std::vector<Topic> ReadTopics(TableCursor& cursor);
std::vector<Topic> ReadTariffItems(AppState& state);
std::vector<Topic> ReadHelpTopics(AppState& state);

// The page of a topic: the application folder, the folder, the item as a
// whole number without blanks, ".htm".
std::string TariffItemPage(const AppState& state, std::int64_t item);
std::string HelpTopicPage(const AppState& state, std::int64_t item);

// The list position (from 0) of the first entry for the item, none when the
// list has no entry for it.
std::optional<int> PositionOfItem(const std::vector<Topic>& topics, std::int64_t item);

}  // namespace tw

/*
 * Reads the tariff and help tables through one shared walk, and turns an item number into its
 * page's path or its place in a list.
 */
#include "utilities/TopicLists.h"

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/db/TableCursor.h"

namespace tw {

namespace {

std::string pageOf(const AppState& state, const char* folder, std::int64_t item) {
    return AppPath(state) + folder + std::to_string(item) + ".htm";
}

}  // namespace

std::vector<Topic> ReadTopics(TableCursor& cursor) {
    std::vector<Topic> topics;
    // Set before moveFirst, as the index decides which row comes first; the walk moves the
    // caller's own cursor and ends past the last row.
    cursor.setIndex("bytitle");
    for (cursor.moveFirst(); !cursor.eof(); cursor.moveNext())
        topics.push_back({cursor.text("Title"), cursor.integer("Item")});
    return topics;
}

std::vector<Topic> ReadTariffItems(AppState& state) {
    return ReadTopics(*state.db().rsTariff);
}

std::vector<Topic> ReadHelpTopics(AppState& state) {
    return ReadTopics(*state.db().rsHelp);
}

std::string TariffItemPage(const AppState& state, std::int64_t item) {
    return pageOf(state, "Drelin199/", item);
}

std::string HelpTopicPage(const AppState& state, std::int64_t item) {
    return pageOf(state, "help/", item);
}

// A position is not an item number: with items 40, 7, 12 in title order, item 12 gives 2.
std::optional<int> PositionOfItem(const std::vector<Topic>& topics, std::int64_t item) {
    for (std::size_t i = 0; i < topics.size(); ++i) {
        if (topics[i].item == item) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace tw

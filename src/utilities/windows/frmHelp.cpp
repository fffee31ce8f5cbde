/*
 * Feeds the help topics into the shared topic window and gives it a function that fetches a
 * topic's page by number.
 */
#include "utilities/windows/frmHelp.h"

#include "engine/AppPaths.h"
#include "engine/AppState.h"

namespace tw {

frmHelp::frmHelp(AppState& state, QWidget* parent)
    : TopicWindow(
          {"frmHelp", "Halvorn Freight Help", "cmbHelpIndex", "brwHelp"}, ReadHelpTopics(state),
          [&state](std::int64_t item) { return HelpTopicPage(state, item); }, AppPath(state),
          parent) {}

}  // namespace tw

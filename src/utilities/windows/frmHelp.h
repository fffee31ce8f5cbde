#pragma once
// The help window of the main window's help group: the help topics (table
// help) in a list, the page of the chosen topic from help/.

#include "utilities/windows/TopicWindow.h"

namespace tw {

struct AppState;

class frmHelp : public TopicWindow {
    Q_OBJECT
public:
    // Reads the topic list; throws DbError when the table cannot be read.
    explicit frmHelp(AppState& state, QWidget* parent = nullptr);
};

}  // namespace tw

#pragma once
// The tariff item window: the rules tariff's items (table tariff) in a list,
// the page of the chosen item from Drelin199/.

#include "utilities/windows/TopicWindow.h"

namespace tw {

struct AppState;

class frmTrfDetail : public TopicWindow {
    Q_OBJECT
public:
    // Reads the item list; throws DbError when the table cannot be read.
    explicit frmTrfDetail(AppState& state, QWidget* parent = nullptr);
};

}  // namespace tw

#pragma once
// The pair of class strips both FAK windows show: the actual classes (18
// columns, several may be picked, Ctrl adds to the picks) and under them
// the class each is rated at (one column may be picked). Shared by the
// location and the default-profile FAK windows.

#include <QListWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "pricing/FakProfileEdit.h"

class QKeyEvent;
class QPushButton;
class QWidget;

namespace tw {

struct AppState;
class DialogSeam;

class FakStripPair {
public:
    // Both strips of one index, at the position (pixels) of the actual
    // strip, the FAK strip under it. The FAK strip starts disabled.
    FakStripPair(QWidget* parent, int index, const AppState& state, QPoint at);

    QListWidget* actual() const { return m_actual; }
    QListWidget* fak() const { return m_fak; }

    // Shows the stored profile of the row (LoadFAKProfile): the picks
    // cleared, the FAK strip refilled. A missing row or a broken profile is
    // shown as an "Error" message; the strips then show the actual classes
    // and take no picks, so nothing is written from them.
    void load(AppState& state, DialogSeam& dialogs, QWidget* messageParent, const std::string& key,
              std::uint8_t ibob, std::uint8_t region);
    // The row's profile put back to the actual classes (ResetFAKProfile; a
    // missing row is an "Error" message), then shown as stored.
    void reset(AppState& state, DialogSeam& dialogs, QWidget* messageParent, const std::string& key,
               std::uint8_t ibob, std::uint8_t region);
    bool usable() const { return m_usable; }
    FakPicks picks() const;

private:
    QListWidget* m_actual;
    QListWidget* m_fak;
    bool m_usable = false;
};

// The FAK windows' Cancel, Apply and Done buttons in a row at the height
// given, named after their captions; Apply and Cancel start disabled, as
// nothing is picked yet.
void PlaceFakButtons(QWidget* parent, int top, QPushButton*& cmdCancel, QPushButton*& cmdApply,
                     QPushButton*& cmdDone);

// The FAK windows' keys: Enter is Done; Esc is Cancel while there is
// something to drop, else Done. Returns whether the key was theirs.
bool FakWindowKey(const QKeyEvent& event, bool canCancel, const std::function<void()>& cancel,
                  const std::function<void()>& done);

}  // namespace tw

#pragma once
// The location FAK window: the inbound and outbound FAK profiles of one
// shipping location and region, on the region's colour. A click in an
// actual-class strip starts editing that direction; Apply writes both
// directions' picks, Cancel shows the stored profiles again, an "Actual
// Class" sign writes the identity profile of its direction at once, Done
// closes without saving.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "pricing/windows/frmFAKStrips.h"

class QPushButton;
class QLabel;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class frmFAK : public QDialog {
    Q_OBJECT
public:
    // The profiles of profileEdit.ShipLocZip and profileEdit.Region.
    frmFAK(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmFAK() override;

    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdDone_Click();
    void Text1_Click();
    void Text4_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void activate();
    void loadBoth();
    void lstActualClass_Click(int direction);
    void reset(std::uint8_t direction);
    void setViewing();

    AppState& m_state;
    DialogSeam& m_dialogs;
    std::string m_key;
    std::uint8_t m_region;
    bool m_activated = false;
    // Indexed by direction: 0 outbound (lower pair), 1 inbound (upper pair).
    std::array<std::unique_ptr<FakStripPair>, 2> m_strips;
    QLabel* lblFAKTitle = nullptr;
    ClickableLabel* Text1 = nullptr;
    ClickableLabel* Text4 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdDone = nullptr;
};

}  // namespace tw

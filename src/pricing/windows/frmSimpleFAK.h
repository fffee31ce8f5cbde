#pragma once
// The default-profile FAK window: one "ALL" profile (U.S. domestic, U.S. to
// Canada or Canada to U.S., as the default-profile window chose) on the
// editors' blue. A click in the actual-class strip starts editing; Apply
// writes the picks, Cancel shows the stored profile again, the "Actual
// Class" sign writes the identity profile at once, Done closes without
// saving.

#include <QDialog>
#include <cstdint>
#include <memory>

#include "pricing/FakProfileEdit.h"
#include "pricing/windows/frmFAKStrips.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class frmSimpleFAK : public QDialog {
    Q_OBJECT
public:
    // The "ALL" row profileEdit.SimpleFakChoice names (10, 40 or 41); its
    // region and direction go to profileEdit.SimpleFakRegion and Ibob.
    frmSimpleFAK(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);
    ~frmSimpleFAK() override;

    SimpleFakRow row() const { return m_row; }

    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdDone_Click();
    void lblActual_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void load();
    // The stored profile shown again, nothing picked or to apply.
    void showStored();
    void lstActualClass_Click();
    void signsLit(bool overSign);

    AppState& m_state;
    DialogSeam& m_dialogs;
    SimpleFakRow m_row;
    bool m_loaded = false;
    std::unique_ptr<FakStripPair> m_strips;
    ClickableLabel* lblActual = nullptr;
    QLabel* lblUse = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdDone = nullptr;
};

}  // namespace tw

#pragma once
// The rate-sheet window: one Canadian origin city, any number of Canadian
// destination cities, a density and the truckload check; Print builds the
// sheet's rows, prints them 32 destinations a page and deletes them again.
// A right press on a destination city shows the points that city stands
// for. Done marks both shared points not chosen, so the main window looks
// its points up again.

#include <QDialog>
#include <string>
#include <vector>

#include "engine/RatingStateRestore.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;
class NumericMaskEdit;

class frmRateSheet : public QDialog {
    Q_OBJECT
public:
    frmRateSheet(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    void lblRate_Click();
    void lblDone_Click();
    // The points of a destination entry "CITY, PR" shown in lstCities.
    void FillCanadaDestinations(const std::string& entry);

    // However the window closes, the shared rating state is put back as the
    // window found it.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void lstTo_MouseDown(const QPoint& at);
    void lstCities_Click();
    std::vector<std::string> selectedDestinations() const;
    // Builds, asks for the printer and prints; the caller empties the sheet.
    void printSheet(const std::string& origin);
    int message(const std::string& text, int style, const std::string& title);

    AppState& m_state;
    RatingStateRestore m_ratingFound;  // the main window's shipment
    DialogSeam& m_dialogs;
    QLabel* hdllBuild = nullptr;
    QLabel* lblFrom = nullptr;
    QComboBox* cmbFrom = nullptr;
    QLabel* lblTo = nullptr;
    QListWidget* lstTo = nullptr;
    QLabel* hdlRightClick = nullptr;
    QListWidget* lstCities = nullptr;
    QLabel* lblDensity = nullptr;
    NumericMaskEdit* mskDensity = nullptr;
    QCheckBox* chkTruckLoadRates = nullptr;
    ClickableLabel* lblRate = nullptr;
    ClickableLabel* lblDone = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Line1 = nullptr;
};

}  // namespace tw

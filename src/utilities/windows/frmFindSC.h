#pragma once
// The service-centre finder: the user types a US ZIP or Canadian postal
// code (letters appear in capitals) and Find shows the serving centre's
// name, address and numbers. A code not on file, or one whose centre is not
// listed, is a message and takes the earlier result off the screen. Enter finds,
// Esc or Done closes.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class frmFindSC : public QDialog {
    Q_OBJECT
public:
    frmFindSC(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr);

    void mlblClickHere_Click();
    void mlblDone_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void txtZipCode_Edited(const QString& typed);
    int message(const std::string& text, int style, const std::string& title);
    void hideResults();

    AppState& m_state;
    DialogSeam& m_dialogs;
    QLineEdit* txtZipCode = nullptr;
    ClickableLabel* mlblClickHere = nullptr;
    ClickableLabel* mlblDone = nullptr;
    QLabel* lblServiceCenterName = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblCityStateZip = nullptr;
    QLabel* lblPhone = nullptr;
    QLabel* lblFAX = nullptr;
    QLabel* lblTollFree = nullptr;
};

}  // namespace tw

#pragma once
// The About window: the product's heading, its version and the notice on how
// far the program's charges bind the carrier. Enter or Done closes it.

#include <QDialog>

class QLabel;

namespace tw {

struct AppState;
class ClickableLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Reads the version setting; throws DbError when the settings table
    // cannot be read.
    explicit frmAbout(AppState& state, QWidget* parent = nullptr);

    void lblDone_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* lblAbout = nullptr;
    QLabel* lblVersion = nullptr;
    ClickableLabel* lblDone = nullptr;
};

}  // namespace tw

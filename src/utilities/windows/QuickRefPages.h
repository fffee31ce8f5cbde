#pragma once
// The four quick-reference pages of the rules tariff's accessorial charges,
// one window class built from each page's rows. A charge opens the tariff
// item window on its item over the page; an arrow closes the page and asks
// for its neighbour; Done (or Enter, or Esc) closes it for good.

#include <QDialog>
#include <optional>

#include "utilities/QuickReference.h"

namespace tw {

struct AppState;
class ClickableLabel;
class DialogSeam;

class QuickRefPageWindow : public QDialog {
    Q_OBJECT
public:
    QuickRefPageWindow(AppState& state, DialogSeam& dialogs, QuickRefPage page, QWidget* parent);

    // The page the closed window asked for with an arrow, none after Done.
    std::optional<QuickRefPage> nextPage() const { return m_next; }

    // Caption with the rates-effective date; runs when the page is shown
    // and again when the tariff item window closes.
    void Form_Activate();
    void Label3_Click(int index);
    void imgUp_Click();
    void imgDown_Click();
    void mlblDone_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* buildRows();
    ClickableLabel* placeArrow(const char* name, const char* picture, const char* tip);

    AppState& m_state;
    DialogSeam& m_dialogs;
    const QuickRefPageData& m_page;
    std::optional<QuickRefPage> m_next;
};

class frmQckAD : public QuickRefPageWindow {
    Q_OBJECT
public:
    frmQckAD(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr)
        : QuickRefPageWindow(state, dialogs, QuickRefPage::AD, parent) {}
};

class frmQckEL : public QuickRefPageWindow {
    Q_OBJECT
public:
    frmQckEL(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr)
        : QuickRefPageWindow(state, dialogs, QuickRefPage::EL, parent) {}
};

class frmQckMR : public QuickRefPageWindow {
    Q_OBJECT
public:
    frmQckMR(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr)
        : QuickRefPageWindow(state, dialogs, QuickRefPage::MR, parent) {}
};

class frmQckSZ : public QuickRefPageWindow {
    Q_OBJECT
public:
    frmQckSZ(AppState& state, DialogSeam& dialogs, QWidget* parent = nullptr)
        : QuickRefPageWindow(state, dialogs, QuickRefPage::SZ, parent) {}
};

}  // namespace tw

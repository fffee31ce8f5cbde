#pragma once
// The quote window: one rated shipment as the quote sheet holds it, with
// the tool panel's commands. It is shown modally and reports how it was
// closed; the orchestrator re-rates into a fresh window when a service was
// added here, so a window never opens another quote from its own handler.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "platform/widgets/LoneAltKey.h"
#include "quotes/QuoteSheet.h"
#include "quotes/RateShipment.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTimer;

namespace Ui {
class frmQPO;
}

namespace tw {

struct AppState;
class DialogSeam;
class Prompter;

class frmQPO : public QDialog {
    Q_OBJECT
public:
    frmQPO(AppState& state, QuoteSheet& sheet, Prompter& prompter, DialogSeam& dialogs,
           QWidget* parent = nullptr);
    ~frmQPO() override;

    QuoteOutcome outcome() const { return m_outcome; }
    // Shows the sheet again after it was changed while the window is open.
    void refresh();
    // The accessorial list's height in twips (it unfolds in steps).
    int accessorialListHeightTwips() const { return m_listHeightTwips; }
    QTimer& unfoldTimer() const { return *m_timer; }

    // The result cells, named lblclass_0 ... lblcharge_17 (and further rows).
    QLabel* cellLabel(int row, QuoteColumn column) const;

signals:
    // Commands whose windows are built elsewhere: the discount change, the
    // exchange-rate window, the rate table and printing.
    void discountChangeRequested();
    void exchangeRateRequested();
    void rateTableRequested();
    void printRequested();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void mlblAccess_Click();
    void mlblCDNExch_Click();
    void mlblDiscounts_Click();
    void mlblRates_Click();
    void mlblPrint_Click();
    void mlblDone_Click();
    void txtChgDisc_Click();
    void lstAccessorials_Click();
    void Timer1_Timer();
    void closeWith(QuoteOutcome outcome);
    void hoverCommand(QLabel& label);
    void resetHover();
    void ensureRows(int rows);
    void renderCell(int row, QuoteColumn column);
    void placeDiscountBox();
    // Grows the window with the sheet so every row shows, the lines below
    // the grid moving down with it, as far as the screen allows.
    void fitToRows(int rows);
    // The Alt key: a lone press closes the quote as Done. True when the
    // event was the Alt key's.
    bool altKey(const QEvent& event);
    void applyListGeometry();

    AppState& m_state;
    QuoteSheet& m_sheet;
    Prompter& m_prompter;
    DialogSeam& m_dialogs;
    std::unique_ptr<Ui::frmQPO> m_ui;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_grid = nullptr;
    std::vector<std::array<QLabel*, 4>> m_cells;
    QTimer* m_timer = nullptr;
    std::vector<std::string> m_listNames;
    int m_listHeightTwips = 0;
    int m_listWidthTwips = 0;
    QString m_hoveredLabel = "nothing";
    QuoteOutcome m_outcome = QuoteOutcome::Done;
    LoneAltKey m_altKey;
    // The window's height as laid out for eighteen rows, and the controls
    // under the grid with their tops at that height.
    int m_designHeight = 0;
    std::vector<std::pair<QWidget*, int>> m_belowGrid;
};

}  // namespace tw

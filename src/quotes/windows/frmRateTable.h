#pragma once
// The rate table of the quote's lane, gross or net, drawn as text columns on
// the window's own surface; "Gross Rates" and "Net Rates" switch between
// the two, "Done" closes.

#include <QDialog>
#include <vector>

#include "quotes/RateTable.h"

namespace tw {

struct AppState;
class ClickableLabel;

class frmRateTable : public QDialog {
    Q_OBJECT
public:
    explicit frmRateTable(AppState& state, QWidget* parent = nullptr);

    // Redraws the whole table: 0 gross, 1 net.
    void DisplayRateTable(std::uint8_t bytGN);

    // What is drawn, line by line from the top (an empty line is drawn as
    // nothing), and in which colour the heading stands.
    const std::vector<DrawnLine>& drawnLines() const { return m_lines; }
    bool rulesShown() const { return m_rulesShown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void lblGross_Click();
    void lblNet_Click();
    void underline(ClickableLabel* shown, ClickableLabel* other);

    AppState& m_state;
    ClickableLabel* lblGross = nullptr;
    ClickableLabel* lblNet = nullptr;
    ClickableLabel* lblDone = nullptr;
    std::vector<DrawnLine> m_lines;
    bool m_rulesShown = false;  // Line1 under the heading, Line2 after the first column
};

}  // namespace tw

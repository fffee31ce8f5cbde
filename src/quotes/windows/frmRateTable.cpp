/*
 * Shows the rate table as text painted on a fixed-size dialog, with three clickable labels below
 * it. DisplayRateTable collects the heading and rows from the shared AppState into m_lines and
 * requests a repaint; paintEvent draws what m_lines holds and computes no rates. A change in
 * AppState therefore shows only after DisplayRateTable runs again. The two rate commands move the
 * underline to the chosen label and then rebuild the lines.
 */
#include "quotes/windows/frmRateTable.h"

#include <QFontMetrics>
#include <QPainter>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/WindowLook.h"

namespace tw {

namespace {

constexpr int kTwipsPerPixel = 15;
// The division drops any remainder, so 555 twips give pixel 37 and 550 give 36.
constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}

// The heading is the second drawn line; the rows start after an empty line.
constexpr int kHeadingLine = 1;

// A fixed-pitch face keeps the character columns of the rows in line.
QFont tableFont() {
    QFont font("Liberation Mono");
    // The hint asks for another fixed-pitch face where the named one is not installed; paintEvent
    // places every column by the width of one digit.
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    return font;
}

}  // namespace

frmRateTable::frmRateTable(AppState& state, QWidget* parent) : QDialog(parent), m_state(state) {
    PrepareSmallDialog(this, "frmRateTable", "");
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));
    setFixedSize(px(10275), px(5730));

    // Each entry holds the address of a label member, so the loop can fill lblGross, lblNet and
    // lblDone before the connections below use them.
    const struct {
        ClickableLabel** label;
        const char* name;
        const char* text;
        int left, width;
    } commands[] = {{&lblGross, "lblGross", "Gross Rates", 4800, 2200},
                    {&lblNet, "lblNet", "Net Rates", 7000, 1800},
                    {&lblDone, "lblDone", "Done", 8880, 1215}};
    for (const auto& c : commands) {
        auto* label = new ClickableLabel(this);
        label->setObjectName(c.name);
        label->setText(c.text);
        label->setFont(VerdanaBold(14.25));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(px(c.left), px(5200), px(c.width), px(495));
        // The label pointer is captured by value because the loop variable is gone by the time the
        // signal arrives.
        connect(label, &ClickableLabel::hovered, this,
                [this, label] { HighlightLabelBlue(*label, *this); });
        *c.label = label;
    }
    connect(lblGross, &ClickableLabel::clicked, this, &frmRateTable::lblGross_Click);
    connect(lblNet, &ClickableLabel::clicked, this, &frmRateTable::lblNet_Click);
    connect(lblDone, &ClickableLabel::clicked, this, &QDialog::accept);

    // From the keyboard: Tab goes round the three commands, Enter or Space
    // runs the focused one, and Enter at once is Done (Esc closes too).
    for (ClickableLabel* command : {lblGross, lblNet, lblDone})
        command->setFocusPolicy(Qt::TabFocus);
    setTabOrder(lblGross, lblNet);
    setTabOrder(lblNet, lblDone);
    RunOnEnter(*this, *lblDone);
    lblDone->setFocus();

    DisplayRateTable(kGrossRates);
    underline(lblGross, lblNet);
}

void frmRateTable::DisplayRateTable(std::uint8_t bytGN) {
    // The empty line, heading and empty line must stay in this order, since paintEvent finds the
    // heading by its index, kHeadingLine.
    m_lines.clear();
    m_lines.push_back({});
    m_lines.push_back(RateTableHeading(m_state));
    m_lines.push_back({});
    setWindowTitle(QString::fromStdString(RateTableTitle(m_state)));
    const std::vector<DrawnLine> rows = PrintRateTable(m_state, bytGN);
    m_lines.insert(m_lines.end(), rows.begin(), rows.end());
    m_rulesShown = true;
    update();
}

void frmRateTable::underline(ClickableLabel* shown, ClickableLabel* other) {
    QFont font = shown->font();
    font.setUnderline(true);
    shown->setFont(font);
    font.setUnderline(false);
    other->setFont(font);
}

void frmRateTable::lblGross_Click() {
    underline(lblGross, lblNet);
    DisplayRateTable(kGrossRates);
}

void frmRateTable::lblNet_Click() {
    underline(lblNet, lblGross);
    DisplayRateTable(kNetRates);
}

void frmRateTable::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setFont(tableFont());
    const QFontMetrics metrics(painter.font());
    const int charWidth = metrics.horizontalAdvance('0');
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        painter.setPen(i == kHeadingLine ? Qt::blue : Qt::black);
        const int baseline = i * metrics.lineSpacing() + metrics.ascent();
        for (const DrawnText& t : m_lines[i])
            painter.drawText((t.column - 1) * charWidth, baseline, QString::fromStdString(t.text));
    }
    if (m_rulesShown) {
        // The rules stand at fixed pixels while the text lines follow the font's spacing, so a
        // change of font size needs new rule positions. The vertical rule ends at pixel 333, above
        // the commands at 346.
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(px(195), px(555), px(9480), px(555));
        painter.drawLine(px(800), px(550), px(800), px(5000));
    }
}

void frmRateTable::mouseMoveEvent(QMouseEvent* event) {
    SetLabelsBlack(*this);
    SetWindowArrowCursor(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw

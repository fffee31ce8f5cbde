#include "quotes/windows/frmQPO.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "quotes/AccessorialPicks.h"
#include "quotes/CanadianFunds.h"
#include "ui_frmQPO.h"

namespace tw {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The grid: rows 240 twips apart from 1080; right edges of the four columns
// (row 0's class cell ends a little further right); the class heading's left.
constexpr int kGridLeft = 2160;
constexpr int kFirstRowTop = 1080;
constexpr int kRowTwips = 240;
constexpr std::array<int, 4> kRightEdges = {2715, 5160, 7470, 10020};
constexpr int kRowZeroClassEdge = 2760;
constexpr int kClassLeft = 2250;

// The accessorial list unfolds by 270 twips a tick to a little over 2200.
constexpr int kListDesignHeight = 300;
constexpr int kListDesignWidth = 1125;
constexpr int kListUnfoldedWidth = 4000;
constexpr int kListStep = 270;
constexpr int kListLimit = 2200;
constexpr int kListOvershoot = 100;
constexpr int kListLeft = 120;
constexpr int kListTop = 840;

const QColor kPanelLine(50, 70, 132);

QColor toColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The window's style sheet sets each box's palette when the box is first
// polished; a colour set before then would be replaced by the default black
// (a fresh quote showed black points whatever the quote), so the box is
// polished first.
void setTextColor(QWidget& w, const QColor& color) {
    w.ensurePolished();
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w.setPalette(p);
}

const char* columnName(QuoteColumn c) {
    switch (c) {
        case QuoteColumn::Class:
            return "lblclass";
        case QuoteColumn::Weight:
            return "lblweight";
        case QuoteColumn::Rate:
            return "lblrate";
        case QuoteColumn::Charge:
            return "lblcharge";
    }
    return "";
}

QFrame* makeLine(QWidget* parent, const char* name, QFrame::Shape shape, QRect geometry) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setGeometry(geometry);
    QPalette p = line->palette();
    p.setColor(QPalette::WindowText, kPanelLine);
    line->setPalette(p);
    return line;
}

}  // namespace

frmQPO::frmQPO(AppState& state, QuoteSheet& sheet, Prompter& prompter, DialogSeam& dialogs,
               QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_sheet(sheet),
      m_prompter(prompter),
      m_dialogs(dialogs),
      m_ui(std::make_unique<Ui::frmQPO>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMouseTracking(true);
    const QString app = QString::fromStdString(AppPath(state));
    SetWindowFingerCursor(*this, LoadFingerCursor(app));
    m_ui->Image1->setPixmap(QPixmap(app + "graphics/panel.png"));
    m_ui->Picture1->setPixmap(QPixmap(app + "graphics/logo.png"));

    makeLine(this, "Line1", QFrame::VLine, QRect(px(2150) - 2, 0, 5, height()));
    makeLine(this, "Line2", QFrame::HLine, QRect(px(100), px(400) - 1, px(1200), 3));
    makeLine(this, "Line3", QFrame::HLine, QRect(px(2280), px(1000) - 1, px(8040), 3));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("scrRows");
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setGeometry(px(kGridLeft), px(kFirstRowTop), width() - px(kGridLeft),
                          QuoteSheet::kLaidOutRows * px(kRowTwips));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_grid = new QWidget;
    m_grid->setObjectName("grdRows");
    m_grid->setAutoFillBackground(true);
    m_grid->setPalette(QPalette(Qt::white));
    m_scroll->setWidget(m_grid);
    // The strip the scroll bar takes when the quote grows stays white too.
    m_scroll->viewport()->setObjectName("vwpRows");
    m_scroll->viewport()->setStyleSheet("QWidget#vwpRows { background: white; }");

    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer1");
    m_timer->setInterval(25);
    m_listHeightTwips = kListDesignHeight;
    m_listWidthTwips = kListDesignWidth;

    connect(m_ui->mlblAccess, &ClickableLabel::clicked, this, &frmQPO::mlblAccess_Click);
    connect(m_ui->mlblCDNExch, &ClickableLabel::clicked, this, &frmQPO::mlblCDNExch_Click);
    connect(m_ui->mlblDiscounts, &ClickableLabel::clicked, this, &frmQPO::mlblDiscounts_Click);
    connect(m_ui->mlblRates, &ClickableLabel::clicked, this, &frmQPO::mlblRates_Click);
    connect(m_ui->mlblPrint, &ClickableLabel::clicked, this, &frmQPO::mlblPrint_Click);
    connect(m_ui->mlblDone, &ClickableLabel::clicked, this, &frmQPO::mlblDone_Click);
    connect(m_ui->lstAccessorials, &QListWidget::itemClicked, this, &frmQPO::lstAccessorials_Click);
    connect(m_timer, &QTimer::timeout, this, &frmQPO::Timer1_Timer);
    for (ClickableLabel* label : {m_ui->mlblAccess, m_ui->mlblCDNExch, m_ui->mlblDiscounts,
                                  m_ui->mlblRates, m_ui->mlblPrint, m_ui->mlblDone}) {
        connect(label, &ClickableLabel::hovered, this, [this, label] { hoverCommand(*label); });
        ResetWhenLeft(*label, *this, kHoverWhite, [this, label] {
            if (m_hoveredLabel == label->objectName()) resetHover();
        });
    }
    m_ui->txtChgDisc->installEventFilter(this);
    m_ui->Image1->installEventFilter(this);
    m_ui->Image1->setMouseTracking(true);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // The commands are reached by Tab and run by Enter or Space; a click on
    // one still takes no focus. The read-only boxes are left out of the Tab
    // chain, and the focus starts on Done, so Enter at once is Done.
    const std::array<ClickableLabel*, 6> commands = {m_ui->mlblAccess,    m_ui->mlblCDNExch,
                                                     m_ui->mlblDiscounts, m_ui->mlblRates,
                                                     m_ui->mlblPrint,     m_ui->mlblDone};
    for (ClickableLabel* command : commands) command->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 0; i + 1 < commands.size(); ++i) setTabOrder(commands[i], commands[i + 1]);
    for (QLineEdit* box : {m_ui->txtOriginZip, m_ui->txtDestZip, m_ui->txtEffDate})
        box->setFocusPolicy(Qt::ClickFocus);
    m_ui->mlblDone->setFocus();

    m_designHeight = height();
    for (QWidget* below : std::initializer_list<QWidget*>{
             m_ui->qmrqQPO1, m_ui->qmrqQPO2, m_ui->qmrqQPO3, m_ui->lblGuarantee, m_ui->Picture1,
             m_ui->txtChgDisc, m_ui->mlblDone})
        m_belowGrid.emplace_back(below, below->y());

    for (QLineEdit* box : {m_ui->txtOriginZip, m_ui->txtDestZip, m_ui->txtEffDate})
        setTextColor(*box, toColor(kBlue));
    setTextColor(*m_ui->txtChgDisc, toColor(kRed));
    for (QLabel* offer : {m_ui->qmrqQPO1, m_ui->qmrqQPO2, m_ui->qmrqQPO3})
        setTextColor(*offer, toColor(kOfferBlue));
    refresh();
}

frmQPO::~frmQPO() = default;

QLabel* frmQPO::cellLabel(int row, QuoteColumn column) const {
    if (row < 0 || row >= static_cast<int>(m_cells.size())) return nullptr;
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void frmQPO::ensureRows(int rows) {
    QFont font = m_ui->lblClassHdl->font();
    while (static_cast<int>(m_cells.size()) < rows) {
        const int row = static_cast<int>(m_cells.size());
        std::array<QLabel*, 4> labels{};
        for (int c = 0; c < 4; ++c) {
            auto* label = new QLabel(m_grid);
            label->setObjectName(QString("%1_%2").arg(columnName(QuoteColumn(c))).arg(row));
            label->setFont(font);
            label->setAutoFillBackground(true);
            label->show();
            labels[static_cast<std::size_t>(c)] = label;
        }
        m_cells.push_back(labels);
    }
    for (std::size_t row = rows; row < m_cells.size(); ++row)
        for (QLabel* label : m_cells[row]) label->hide();
    m_grid->resize(width() - px(kGridLeft) - 16, rows * px(kRowTwips));
    fitToRows(rows);
}

void frmQPO::fitToRows(int rows) {
    const int rowHeight = px(kRowTwips);
    int extra = std::max(0, rows - QuoteSheet::kLaidOutRows) * rowHeight;
    // As far as the screen allows; past that the rows scroll.
    const QScreen* shown = screen();
    if (shown != nullptr) {
        const int frame = std::max(0, frameGeometry().height() - height());
        const int room = shown->availableGeometry().height() - frame - m_designHeight;
        extra = std::clamp(room, 0, extra);
    }
    setFixedSize(width(), m_designHeight + extra);
    m_scroll->resize(m_scroll->width(), QuoteSheet::kLaidOutRows * rowHeight + extra);
    for (const auto& [widget, designTop] : m_belowGrid) {
        if (widget == m_ui->txtChgDisc && widget->parent() != this) continue;  // on its row
        widget->move(widget->x(), designTop + extra);
    }
    m_ui->Image1->resize(m_ui->Image1->width(), height() + 3);
    if (QWidget* separator = findChild<QFrame*>("Line1")) separator->resize(5, height());
    // A window already on screen grows downwards; it is moved up rather
    // than let its foot leave the screen.
    if (isVisible() && shown != nullptr) {
        const QRect room = shown->availableGeometry();
        const int overflow = frameGeometry().bottom() - room.bottom();
        if (overflow > 0) move(x(), std::max(room.top(), y() - overflow));
    }
}

void frmQPO::renderCell(int row, QuoteColumn column) {
    const QuoteCell& cell = m_sheet.at(row, column);
    QLabel* label = cellLabel(row, column);
    label->setText(QString::fromStdString(cell.text));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toColor(cell.color));
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->adjustSize();
    const int top = row * px(kRowTwips);
    int left = 0;
    if (cell.align == CellAlign::Left) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        left = px(cell.leftTwips.value_or(kClassLeft));
    } else {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        int edge = kRightEdges[static_cast<std::size_t>(column)];
        if (row == 0 && column == QuoteColumn::Class) edge = kRowZeroClassEdge;
        // A text too long for its column (the Canadian-funds line) starts
        // at the class column rather than run over the tool panel.
        left = std::max(px(edge) - label->width(), px(kClassLeft));
    }
    label->move(left - px(kGridLeft), top);
    label->setVisible(true);
}

void frmQPO::placeDiscountBox() {
    QLineEdit* box = m_ui->txtChgDisc;
    box->setText(QString::fromStdString(m_sheet.discountText));
    box->setCursorPosition(0);  // the narrow box shows the percentage from its first digit
    if (m_sheet.discountRow) {
        // Over the blanks between "Halvorn Freight" and "% Discount".
        const QLabel* title = cellLabel(*m_sheet.discountRow, QuoteColumn::Rate);
        const int offset = title->fontMetrics().horizontalAdvance("Halvorn Freight ");
        box->setParent(m_grid);
        box->setGeometry(title->x() + offset, title->y(), px(500), px(kRowTwips));
    } else {
        box->setParent(this);
        const int extra = height() - m_designHeight;
        box->setGeometry(px(4550), px(6360) + extra, px(500), px(270));
    }
    box->show();
    box->raise();
    // The discount box opens the discount change, so it is a command too:
    // Tab reaches it after "Discounts" while it shows a discount, and Enter
    // or Space runs it. A click still takes no focus.
    box->setFocusPolicy(m_sheet.discountRow ? Qt::TabFocus : Qt::NoFocus);
    setTabOrder(m_ui->mlblDiscounts, box);
    setTabOrder(box, m_ui->mlblRates);
}

void frmQPO::refresh() {
    const int rows = m_sheet.rowCount();
    ensureRows(rows);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < 4; ++c) renderCell(row, QuoteColumn(c));
    const QColor pointColor = toColor(m_sheet.pointColor);
    m_ui->txtOriginZip->setText(QString::fromStdString(m_sheet.originText));
    m_ui->txtDestZip->setText(QString::fromStdString(m_sheet.destText));
    setTextColor(*m_ui->txtOriginZip, pointColor);
    setTextColor(*m_ui->txtDestZip, pointColor);
    m_ui->txtEffDate->setText(QString::fromStdString(m_sheet.effectiveDate));
    // Word-wrapped in the tool panel's width, as high as its lines need.
    QLabel* service = m_ui->mlblService;
    service->setText(QString::fromStdString(m_sheet.serviceText));
    service->resize(service->width(), service->heightForWidth(service->width()));
    m_ui->mlblDefServ->setVisible(m_sheet.defaultServiceShown);
    m_ui->mlblRates->setEnabled(m_sheet.rateTableEnabled);
    const std::array<QLabel*, 3> offers = {m_ui->qmrqQPO1, m_ui->qmrqQPO2, m_ui->qmrqQPO3};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i]->setText(QString::fromStdString(m_sheet.offerLines[i]));
        offers[i]->setVisible(m_sheet.offerVisible);
    }
    placeDiscountBox();
}

void frmQPO::closeWith(QuoteOutcome outcome) {
    m_timer->stop();
    m_outcome = outcome;
    done(outcome == QuoteOutcome::Done ? QDialog::Accepted : QDialog::Rejected);
}

// Done, the Alt key, Esc and the window's frame all close the quote as Done;
// the orchestrator then clears this quote's own picks.
void frmQPO::mlblDone_Click() {
    closeWith(QuoteOutcome::Done);
}
void frmQPO::reject() {
    closeWith(QuoteOutcome::Done);
}

void frmQPO::mlblDiscounts_Click() {
    closeWith(QuoteOutcome::Discounts);
}

void frmQPO::mlblAccess_Click() {
    const auto names = QuoteListEntries(m_state, m_prompter);
    if (!names) return;
    QListWidget* list = m_ui->lstAccessorials;
    if (list->isVisible()) return;
    list->show();
    list->raise();
    m_timer->start();
    if (list->count() == 0) {
        m_listNames = *names;
        for (const std::string& name : m_listNames) list->addItem(QString::fromStdString(name));
    }
    // Run from the keyboard: the list takes the focus, so the arrows and
    // Enter pick from it.
    if (m_ui->mlblAccess->hasFocus()) {
        list->setFocus(Qt::TabFocusReason);
        if (list->currentRow() < 0 && list->count() > 0) list->setCurrentRow(0);
    }
}

void frmQPO::Timer1_Timer() {
    m_listHeightTwips += kListStep;
    m_listWidthTwips = kListUnfoldedWidth;
    if (m_listHeightTwips > kListLimit) {
        m_listHeightTwips -= kListOvershoot;
        m_timer->stop();
    }
    applyListGeometry();
}

void frmQPO::applyListGeometry() {
    m_ui->lstAccessorials->setGeometry(px(kListLeft), px(kListTop), px(m_listWidthTwips),
                                       px(m_listHeightTwips));
}

void frmQPO::lstAccessorials_Click() {
    QListWidget* list = m_ui->lstAccessorials;
    const int row = list->currentRow();
    if (row < 0) return;
    if (QuoteListPick(m_state, m_listNames, static_cast<std::size_t>(row), m_prompter)) {
        closeWith(QuoteOutcome::ReRate);
        return;
    }
    list->clearSelection();
    list->setCurrentRow(-1);
}

void frmQPO::mlblCDNExch_Click() {
    if (ShowCanadianFunds(m_state, m_sheet, m_prompter)) emit exchangeRateRequested();
    refresh();
}

void frmQPO::mlblRates_Click() {
    if (m_ui->mlblRates->isEnabled()) emit rateTableRequested();
}

void frmQPO::mlblPrint_Click() {
    emit printRequested();
}

void frmQPO::txtChgDisc_Click() {
    m_ui->txtChgDisc->setSelection(0, 4);
    m_state.quote.DiscountChangeRequested = true;
    m_sheet.canadianFundsShown = false;
    emit discountChangeRequested();
}

void frmQPO::hoverCommand(QLabel& label) {
    // A disabled command (the rate table offshore) is not lit up as if it worked.
    if (!label.isEnabled() || m_hoveredLabel == label.objectName()) return;
    m_hoveredLabel = label.objectName();
    HighlightLabel(label, *this, kHoverWhite);
    refresh();  // the reset leaves the quote's own cell colours alone
}

void frmQPO::resetHover() {
    ResetLabelColors(*this, kHoverWhite);
    m_hoveredLabel = "nothing";
    SetWindowArrowCursor(*this);
    refresh();
}

// The window sees the keys before its controls, so Alt closes it wherever
// the focus is; an Alt combination (Alt+Tab) leaves it open.
bool frmQPO::altKey(const QEvent& event) {
    const bool lone = m_altKey.take(event);
    if (!LoneAltKey::isAltKey(event)) return false;
    if (lone) closeWith(QuoteOutcome::Done);
    return true;
}

bool frmQPO::event(QEvent* event) {
    if (altKey(*event)) return true;
    const bool handled = QDialog::event(event);
    // The frame's height is known once the window is on screen.
    if (event->type() == QEvent::Show) fitToRows(m_sheet.rowCount());
    return handled;
}

void frmQPO::mousePressEvent(QMouseEvent* event) {
    m_ui->lstAccessorials->hide();
    QDialog::mousePressEvent(event);
}

void frmQPO::mouseMoveEvent(QMouseEvent* event) {
    if (m_hoveredLabel != "nothing") resetHover();
    QDialog::mouseMoveEvent(event);
}

bool frmQPO::eventFilter(QObject* watched, QEvent* event) {
    if (altKey(*event)) return true;
    // Enter or Space on the unfolded list picks the highlighted service, as
    // a click on it does.
    if (watched == m_ui->lstAccessorials && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            lstAccessorials_Click();
            return true;
        }
    }
    if (watched == m_ui->txtChgDisc && event->type() == QEvent::MouseButtonPress) {
        txtChgDisc_Click();
        return true;
    }
    if (watched == m_ui->txtChgDisc && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            txtChgDisc_Click();
            return true;
        }
    }
    if (watched == m_ui->Image1 && event->type() == QEvent::MouseMove &&
        m_hoveredLabel != "nothing")
        resetHover();
    return QDialog::eventFilter(watched, event);
}

}  // namespace tw

/*
 * Builds one quick-reference page from its data record and remembers which page should follow it.
 * The constructor lays out the headings, the grid from buildRows and a footer with Done and
 * whichever arrows apply. A click on a charge opens the tariff item window over the page, which
 * stays open. An arrow or Done first writes m_next and then closes the window, so the opener reads
 * nextPage() after the modal call has returned.
 */
#include "utilities/windows/QuickRefPages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "engine/AppPaths.h"
#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/WindowLook.h"
#include "utilities/windows/ReferenceLook.h"
#include "utilities/windows/ReferenceWindows.h"

namespace tw {

namespace {

// Widths in pixels of the three columns. The Description heading spans the first two, 190 + 230 =
// 420, so the Amount heading starts roughly where the charges do.
constexpr int kServiceWidth = 190;
constexpr int kReferenceWidth = 230;
constexpr int kChargeWidth = 430;

// A negative index stands for a name without a suffix: ("Label5", -1) gives "Label5", while
// ("Label3", 4) gives "Label3_4".
QString elementName(const std::string& family, int index) {
    if (index < 0) return QString::fromStdString(family);
    return QString::fromStdString(family) + "_" + QString::number(index);
}

QFont rowFont(bool bold) {
    QFont font("Verdana");
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// The width is fixed and the text wraps, so a long text makes its row taller and leaves the
// columns where they are.
QLabel* rowLabel(QWidget* parent, const QString& name, const std::string& text, int width,
                 bool bold) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(rowFont(bold));
    return label;
}

}  // namespace

// m_page refers to the page's record and does not copy it, so the record has to outlive the
// window.
QuickRefPageWindow::QuickRefPageWindow(AppState& state, DialogSeam& dialogs, QuickRefPage page,
                                       QWidget* parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_page(QuickReferencePage(page)) {
    PrepareSmallDialog(this, m_page.formName, "");
    const QString appDir = QString::fromStdString(AppPath(state));
    SetWindowFingerCursor(*this, LoadFingerCursor(appDir));

    auto* heads = new QHBoxLayout;
    auto* descr = rowLabel(this, "lblDescr", "Description", kServiceWidth + kReferenceWidth, true);
    auto* amount = rowLabel(this, "lblAmount", "Amount", kChargeWidth, true);
    // Replaces the 8.25 point font that rowLabel has just set; the headings are larger than the
    // rows.
    descr->setFont(VerdanaBold(11));
    amount->setFont(VerdanaBold(11));
    heads->addWidget(descr);
    heads->addWidget(amount);
    heads->addStretch();

    auto* footer = new QHBoxLayout;
    footer->addWidget(
        PlacePicture(this, "Image1", AppPath(state), "truck.png", QRect(0, 0, 120, 36)));
    auto* hint = rowLabel(this, "Label4", "Click any amount field for full details", 300, true);
    footer->addWidget(hint, 0, Qt::AlignVCenter);
    footer->addStretch();
    // NeighbourPage gives nothing at the ends of the sequence, and then no arrow is placed. An
    // arrow that is present therefore has a page to go to.
    if (NeighbourPage(page, false))
        footer->addWidget(placeArrow("imgUp", "arrow_up.png", "  Previous page of items  "));
    if (NeighbourPage(page, true))
        footer->addWidget(placeArrow("imgDown", "arrow_down.png", "  Next page of items  "));
    auto* done = PlaceCommand(this, "mlblDone", "Done", 0, 0);
    done->setToolTip(m_page.doneToolTip);
    footer->addSpacing(24);
    footer->addWidget(done, 0, Qt::AlignVCenter);
    connect(done, &ClickableLabel::clicked, this, &QuickRefPageWindow::mlblDone_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heads);
    // The layout decides where the line goes and how wide it is, so the rectangle passed here does
    // not last.
    layout->addWidget(PlaceBlueLine(this, "Line2", QRect(0, 0, 0, 3)));
    layout->addWidget(buildRows());
    // Takes up the spare height, which keeps the rows together at the top and the footer at the
    // bottom.
    layout->addStretch();
    layout->addLayout(footer);
}

QWidget* QuickRefPageWindow::buildRows() {
    auto* rows = new QWidget(this);
    // Without tracking, the rows widget would get mouse moves only while a button is held. The
    // moves it leaves unhandled go up to the window's mouseMoveEvent.
    rows->setMouseTracking(true);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    const QCursor finger = LoadFingerCursor(QString::fromStdString(AppPath(m_state)));
    int r = 0;
    // One grid row for each service. A row can hold several charge lines, and each line can hold
    // several texts side by side, hence the nested layouts in the third column.
    for (const QuickRefRow& row : m_page.rows) {
        grid->addWidget(rowLabel(rows, elementName("Label1", r), row.service, kServiceWidth, true),
                        r, 0);
        // The reference label named "Label5" keeps its bare name; in row 3 another label would get
        // the suffix "_3".
        const int referenceIndex = row.referenceLabel == "Label5" ? -1 : r;
        grid->addWidget(rowLabel(rows, elementName(row.referenceLabel, referenceIndex),
                                 row.reference, kReferenceWidth, false),
                        r, 1);
        auto* charges = new QVBoxLayout;
        charges->setSpacing(2);
        for (const auto& line : row.lines) {
            auto* texts = new QHBoxLayout;
            // The texts of a line share the charge column equally: two get 215 pixels each, three
            // get 143 with the remainder dropped. The line's size is the divisor, so a line has to
            // hold at least one text.
            const int width = kChargeWidth / static_cast<int>(line.size());
            for (const QuickRefText& t : line) {
                // Notes are plain labels that do not react to clicks, bold when they belong to the
                // "Label1" family. The other texts become clickable charges.
                if (t.kind == QuickRefText::Kind::Note) {
                    texts->addWidget(rowLabel(rows, elementName(t.family, t.index), t.text, width,
                                              t.family == "Label1"));
                    continue;
                }
                auto* charge = new ClickableLabel(rows);
                charge->setObjectName(elementName("Label3", t.index));
                charge->setText(QString::fromStdString(t.text));
                charge->setWordWrap(true);
                charge->setFixedWidth(width);
                charge->setFont(rowFont(false));
                charge->setCursor(finger);
                // The handler keeps its own copy of the number, since the loop variables are gone
                // by the time of a click. It is the same number as in the object's name.
                const int index = t.index;
                connect(charge, &ClickableLabel::clicked, this,
                        [this, index] { Label3_Click(index); });
                texts->addWidget(charge);
            }
            texts->addStretch();
            charges->addLayout(texts);
        }
        grid->addLayout(charges, r, 2, Qt::AlignTop);
        ++r;
    }
    return rows;
}

// The name selects the behaviour too: "imgUp" gets the "^" fallback and the previous-page handler,
// and another name gets "v" and the next-page handler.
ClickableLabel* QuickRefPageWindow::placeArrow(const char* name, const char* picture,
                                               const char* tip) {
    auto* arrow = new ClickableLabel(this);
    arrow->setObjectName(name);
    arrow->setToolTip(tip);
    // The folder and "graphics/" are joined without adding a separator, so the application path
    // has to end in one.
    const QPixmap pixmap(QString::fromStdString(AppPath(m_state)) + "graphics/" + picture);
    // A picture that cannot be loaded gives a null pixmap; the arrow then shows a character and
    // can still be clicked.
    if (pixmap.isNull()) {
        arrow->setText(QString(name) == "imgUp" ? "^" : "v");
    } else {
        arrow->setPixmap(pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    arrow->setCursor(LoadFingerCursor(QString::fromStdString(AppPath(m_state))));
    if (QString(name) == "imgUp") {
        connect(arrow, &ClickableLabel::clicked, this, &QuickRefPageWindow::imgUp_Click);
    } else {
        connect(arrow, &ClickableLabel::clicked, this, &QuickRefPageWindow::imgDown_Click);
    }
    return arrow;
}

void QuickRefPageWindow::Form_Activate() {
    setWindowTitle(QString::fromStdString(QuickReferenceCaption(m_state.settings.EffectiveDate)));
}

// The call returns once the tariff item window has closed, or once an error message has been shown
// in its place; the caption is set again in both cases.
void QuickRefPageWindow::Label3_Click(int index) {
    OpenTariffDetailForCharge(m_state, m_dialogs, this, m_page.page, index);
    Form_Activate();
}

void QuickRefPageWindow::imgUp_Click() {
    // Stored before accept(), so the answer is in place when the opener's modal call returns.
    m_next = NeighbourPage(m_page.page, false);
    accept();
}

void QuickRefPageWindow::imgDown_Click() {
    m_next = NeighbourPage(m_page.page, true);
    accept();
}

void QuickRefPageWindow::mlblDone_Click() {
    // An empty request ends the opener's loop over the pages.
    m_next.reset();
    accept();
}

void QuickRefPageWindow::showEvent(QShowEvent* event) {
    Form_Activate();
    QDialog::showEvent(event);
}

void QuickRefPageWindow::keyPressEvent(QKeyEvent* event) {
    // Enter is used up here and does not reach QDialog, which could otherwise press a default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mlblDone_Click();
        return;
    }
    // Clears the request, then leaves the closing to QDialog, which rejects on Escape. To the
    // opener this looks the same as Done.
    if (event->key() == Qt::Key_Escape) m_next.reset();
    QDialog::keyPressEvent(event);
}

void QuickRefPageWindow::mouseMoveEvent(QMouseEvent* event) {
    PointerOverBackground(*this);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw

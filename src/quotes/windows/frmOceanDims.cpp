/*
 * Shows a frameless modal form with three dimension boxes and turns their contents into one volume
 * text. Each key typed in a box passes through eventFilter before the box sees it, and the box's
 * validator then holds whatever gets in by another way. Done hands the three texts to
 * OceanVolumeText and writes the result straight into the caller's line edit. That line edit is
 * held by reference, so it must outlive the dialog.
 */
#include "quotes/windows/frmOceanDims.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "engine/AppState.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "quotes/OceanVolume.h"

namespace tw {

namespace {

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    return label;
}

// The pattern limits the characters, not the form of the number: an empty box and "1.2.3" both
// match. The single letters are in it because each box starts out holding its own letter as a
// caption.
QLineEdit* addBox(QWidget* parent, const char* name, const QString& letter, QPoint at) {
    auto* box = new QLineEdit(letter, parent);
    box->setObjectName(name);
    box->setGeometry(at.x(), at.y(), 50, 24);
    // Pasted text is held to digits and points as typed text is.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*|[HWD]"), box));
    return box;
}

}  // namespace

frmOceanDims::frmOceanDims(AppState& state, QLineEdit& oceanVolume, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_oceanVolume(oceanVolume) {
    setObjectName("frmOceanDims");
    setModal(true);
    // Without tracking, mouseMoveEvent would run only while a button is held down.
    setMouseTracking(true);
    setFixedSize(360, 250);
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(152, 157, 175));
    setPalette(background);
    setAutoFillBackground(true);

    // The white heading stands on a dark band, where it reads.
    auto* band = new QFrame(this);
    band->setObjectName("fraHeaderBand");
    band->setGeometry(0, 0, width(), 32);
    band->setAutoFillBackground(true);
    QPalette bandColour = band->palette();
    bandColour.setColor(QPalette::Window, QColor(50, 70, 132));
    band->setPalette(bandColour);
    // Mouse moves over the band go through to the dialog, whose mouseMoveEvent restores the arrow
    // cursor and the label colours.
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made after the band, since later siblings are drawn above earlier ones; the other way round
    // the band would cover the heading.
    QLabel* header = addLabel(this, "hdllHeader", "Enter the dimensions of your shipment",
                              QRect(12, 5, 336, 22));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    QPalette white = header->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(white);
    auto* line1 = new QFrame(this);
    line1->setObjectName("Line1");
    line1->setGeometry(12, 34, 336, 2);
    line1->setFrameShape(QFrame::HLine);
    QPalette rule = line1->palette();
    rule.setColor(QPalette::WindowText, QColor(50, 70, 132));
    line1->setPalette(rule);
    addLabel(this, "lblExplain", "Enter the Height, Width, and Depth of your shipment, in inches",
             QRect(12, 40, 336, 36));
    // The box drawn in perspective, the three boxes at its edges.
    auto* shpBox = new QFrame(this);
    shpBox->setObjectName("shpBox");
    shpBox->setGeometry(110, 110, 120, 80);
    shpBox->setFrameShape(QFrame::Box);
    m_h = addBox(this, "txtH", "H", {50, 135});
    m_w = addBox(this, "txtW", "W", {145, 195});
    m_d = addBox(this, "txtD", "D", {240, 90});
    setTabOrder(m_h, m_w);
    setTabOrder(m_w, m_d);
    for (QLineEdit* box : {m_h, m_w, m_d}) box->installEventFilter(this);

    m_yes = new ClickableLabel(this);
    m_yes->setObjectName("lblYes");
    m_yes->setText("Done");
    m_yes->setGeometry(280, 215, 60, 24);
    m_yes->setFont(bold);
    connect(m_yes, &ClickableLabel::clicked, this, &frmOceanDims::lblYes_Click);
    RunOnEnter(*this, *m_yes);
    connect(m_yes, &ClickableLabel::hovered, this,
            [this] { HighlightLabel(*m_yes, *this, kHoverBlue); });
    ResetWhenLeft(*m_yes, *this, kHoverBlue);
    // Comes after the filters are installed, so the focus event selects the "H" and the first
    // digit typed replaces it.
    m_h->setFocus();
}

// When OceanVolumeText gives no result, the ocean volume box keeps its old text and the dialog
// still closes as accepted. The result code therefore does not tell whether a volume was written.
void frmOceanDims::lblYes_Click() {
    if (const auto volume = OceanVolumeText(m_h->text().toStdString(), m_w->text().toStdString(),
                                            m_d->text().toStdString())) {
        m_oceanVolume.setText(QString::fromStdString(*volume));
    }
    // Calls done() directly, as reject() is overridden to do nothing.
    done(Accepted);
}

// Returning true swallows the event and false lets the box handle it.
bool frmOceanDims::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) return false;
    if (event->type() == QEvent::FocusIn) {
        // The selection waits for the next turn of the event loop, because the box's own focus
        // handling, or the mouse press that brought the focus, would otherwise undo it. The focus
        // is tested again as it may have moved on by then, and a box destroyed meanwhile cancels
        // the call.
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) box->setSelection(0, box->text().trimmed().size());
        });
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that move the focus or finish the window are no typing: Tab
        // goes on to the next box, Enter is Done.
        switch (key->key()) {
            // These keys can carry control characters as their text, such as a tab or carriage
            // return, which the test below would swallow.
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;
            default:
                break;
        }
        const QString text = key->text();
        if (text.isEmpty()) return false;  // arrows, Delete and the like
        const QChar c = text[0];
        // Character 8 is Backspace. A "7" or a point gives false and reaches the box; an "x" or a
        // space gives true and is dropped.
        return !(c.isDigit() || c == QChar(8) || c == '.');
    }
    return false;
}

void frmOceanDims::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverBlue);
    QDialog::mouseMoveEvent(event);
}

}  // namespace tw

/*
 * Shows one message and turns a click or a key into an answer. The constructor builds the
 * controls, then lets LayOutMessage decide captions, positions and width. Clicks and keys both end
 * in answer(), which writes the shared AppState and closes the dialog. ShowMessage wraps the whole
 * run and takes its result from that state, not from the dialog's return code.
 */
#include "engine/windows/frmMssgBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "engine/AppState.h"
#include "engine/MessageLayout.h"
#include "engine/Prompter.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/DialogSeam.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

// Positions and sizes are kept in twips, at 15 to the pixel, and converted just before they reach
// Qt.
constexpr int kTwipsPerPixel = 15;
const QColor kBodyColour(255, 253, 240);
const QColor kBandColour(50, 70, 132);
constexpr int kBandTwips = 720;
constexpr int kBorder = 2;
// Integer division drops any remainder: 945 twips give 63 pixels, and 850 would give 56.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

QFont verdanaBold(double points) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

frmMssgBox::frmMssgBox(AppState& state, const std::string& text, int style,
                       const std::string& title, QWidget* parent, MessageEscape escape)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_state(state), m_escape(escape) {
    setObjectName("frmMssgBox");
    setModal(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(state.paths.appDir)));
    // A light body framed in the colour of the title's band, so the window
    // stands out from the main window's blue and grey; the white title sits
    // on the dark band.
    QPalette background = palette();
    background.setColor(QPalette::Window, kBodyColour);
    setPalette(background);
    setAutoFillBackground(true);
    auto* band = new QFrame(this);
    band->setObjectName("fraTitleBand");
    band->setAutoFillBackground(true);
    QPalette bandColour = band->palette();
    bandColour.setColor(QPalette::Window, kBandColour);
    band->setPalette(bandColour);
    // The band lets the mouse through to the dialog, so moving over it still resets the cursor and
    // the label colours in mouseMoveEvent.
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_band = band;

    m_title = new QLabel(QString::fromStdString(title), this);
    m_title->setObjectName("xlblTitle");
    m_title->setFont(verdanaBold(15.75));
    m_title->move(px(840), px(120));
    m_title->adjustSize();
    QPalette white = m_title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(white);

    m_message = new QLabel(QString::fromStdString(text), this);
    m_message->setObjectName("lblMssg1");
    m_message->setFont(verdanaBold(9.75));
    m_message->move(px(240), px(840));

    m_ok = new ClickableLabel(this);
    m_ok->setObjectName("lblOK");
    m_no = new ClickableLabel(this);
    m_no->setObjectName("lblNo");
    m_no->setText("No");
    // Both buttons get the same size and hover handling here; their positions wait until the
    // layout is known.
    for (ClickableLabel* button : {m_ok, m_no}) {
        button->setFont(verdanaBold(14.25));
        button->setAlignment(Qt::AlignCenter);
        button->resize(px(945), px(315));
        connect(button, &ClickableLabel::hovered, this,
                [this, button] { HighlightLabel(*button, *this, kHoverBlue); });
        ResetWhenLeft(*button, *this, kHoverBlue);
    }
    connect(m_ok, &ClickableLabel::clicked, this, &frmMssgBox::lblOK_Click);
    connect(m_no, &ClickableLabel::clicked, this, &frmMssgBox::lblNo_Click);

    const MessageLayout layout = LayOutMessage(state.message, text, style);
    int height = kMessageHeight;
    if (layout.wraps) {
        // Wrapping has to be on before heightForWidth is asked below, as a label without it has no
        // height that depends on its width.
        m_message->setWordWrap(true);
        const int width = px(kWrappedLabelWidth);
        // A long message is shown whole: the label and the window grow
        // downwards rather than hiding the lines past the second.
        const int needed = std::max(px(kWrappedLabelHeight), m_message->heightForWidth(width));
        m_message->resize(width, needed);
        // The growth is measured in pixels but height is in twips, so it is converted back. A
        // label 30 pixels taller than the standard one adds 450 twips.
        height += (needed - px(kWrappedLabelHeight)) * kTwipsPerPixel;
    } else {
        m_message->adjustSize();
    }
    m_ok->setText(QString::fromStdString(layout.okCaption));
    // The buttons move down by exactly what the window grew: 72 pixels from the top for a normal
    // message, 102 when the label needed 30 more.
    const int buttonTop = px(1080) + px(height - kMessageHeight);
    m_ok->move(px(layout.okLeft), buttonTop);
    m_no->move(px(layout.noLeft), buttonTop);
    // This visibility also tells keyPressEvent whether the window is a question or a plain
    // message.
    m_no->setVisible(layout.noVisible);
    setFixedSize(px(layout.windowWidth), px(height));
    m_band->setGeometry(0, 0, width(), px(kBandTwips));
    // The band spans the full width, so it goes to the bottom of the stack to leave the title
    // readable on it.
    m_band->lower();
}

void frmMssgBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // With a pen, drawRect would come out one pixel larger each way; without one, the four strips
    // are exactly kBorder thick.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandColour);
    const QRect all = rect();
    painter.drawRect(0, 0, all.width(), kBorder);
    painter.drawRect(0, all.height() - kBorder, all.width(), kBorder);
    painter.drawRect(0, 0, kBorder, all.height());
    painter.drawRect(all.width() - kBorder, 0, kBorder, all.height());
}

// Every answer passes through here. m_answered is set before done() so that closeEvent no longer
// refuses, and the shared state is complete before the dialog's loop ends and ShowMessage reads
// it.
void frmMssgBox::answer(int value) {
    m_answered = true;
    m_state.message.Answer = static_cast<std::uint8_t>(value);
    m_state.message.Showing = false;
    done(value);
}

void frmMssgBox::lblOK_Click() {
    answer(kAnswerYes);
}
void frmMssgBox::lblNo_Click() {
    answer(kAnswerNo);
}

void frmMssgBox::keyPressEvent(QKeyEvent* event) {
    // Stays zero for a key that yields no single ASCII character, such as an arrow key.
    char typed = 0;
    if (event->key() == Qt::Key_Escape) {
        // With OK alone, Esc is OK: there is nothing else to answer. A
        // question answers No only where its caller allows it.
        if (!m_no->isVisibleTo(this)) {
            answer(kAnswerYes);
            return;
        }
        if (m_escape == MessageEscape::AnswersNo) {
            answer(kAnswerNo);
            return;
        }
    }
    // Return and the keypad's Enter are made the same character, so both give the same answer. An
    // Esc not handled above carries on through here like other keys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typed = '\r';
    } else if (event->text().size() == 1 && event->text()[0].unicode() < 128) {
        typed = static_cast<char>(event->text()[0].unicode());
    }
    // Which characters count as an answer depends on the message state, so the lookup gets it
    // along with the key.
    if (const std::optional<int> value = MessageKeyAnswer(m_state.message, typed)) {
        answer(*value);
    }
    // QDialog's handler is never called, so its built-in Esc and Enter behaviour does not run, and
    // accepting the event stops it from travelling further.
    event->accept();  // every other key does nothing
}

void frmMssgBox::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverBlue);
    QDialog::mouseMoveEvent(event);
}

// Once an answer is recorded the event keeps its accepted state and the close goes through.
void frmMssgBox::closeEvent(QCloseEvent* event) {
    if (!m_answered) event->ignore();
}

int ShowMessage(AppState& state, DialogSeam& dialogs, QWidget* mainWindow, const std::string& text,
                int style, const std::string& title, MessageEscape escape) {
    // The window is created without a parent; mainWindow serves just to be restored if minimised,
    // and may be null.
    frmMssgBox box(state, text, style, title, nullptr, escape);
    dialogs.beep();
    if (mainWindow != nullptr && mainWindow->isMinimized()) mainWindow->showNormal();
    // Raised right before the modal loop and lowered again by answer().
    state.message.Showing = true;
    dialogs.exec(box);
    return state.message.Answer;
}

}  // namespace tw

/*
 * Builds the shared frame from top to bottom: heading band, picture, line, then an empty body
 * layout that a derived window fills. The Done label goes into that same body layout, so a derived
 * constructor adds its own controls first and calls addDoneLabel last. A close request is ignored
 * here, so the derived window has to end the dialog itself by calling accept().
 */
#include "engine/windows/OffshoreQuestionWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"

namespace tw {

namespace {

const QColor kBandColour(50, 70, 132);

void paint(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

OffshoreQuestionWindow::OffshoreQuestionWindow(const std::string& appDir,
                                               const QString& headingName, const QString& heading,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    // Without tracking, Qt sends move events just while a mouse button is held, and plain hovering
    // would not reach mouseMoveEvent.
    setMouseTracking(true);
    const QString folder = QString::fromStdString(appDir);
    SetWindowFingerCursor(*this, LoadFingerCursor(folder));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    // The dialog follows its layout's size hint, so controls the derived constructor adds later
    // still enlarge it, while the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The heading stands in white on the window's dark band.
    auto* band = new QFrame(this);
    band->setAutoFillBackground(true);
    paint(*band, QPalette::Window, kBandColour);
    auto* bandLayout = new QHBoxLayout(band);
    auto* title = new QLabel(heading, band);
    title->setObjectName(headingName);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    paint(*title, QPalette::WindowText, Qt::white);
    bandLayout->addWidget(title);
    outer->addWidget(band);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    // Folder and file name are joined as they stand, so appDir must end with a path separator.
    picture->setPixmap(QPixmap(folder + "graphics/truck.png"));
    outer->addWidget(picture, 0, Qt::AlignHCenter);

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFixedHeight(2);
    line->setAutoFillBackground(true);
    paint(*line, QPalette::Window, kBandColour);
    outer->addWidget(line);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(16, 8, 16, 0);
    outer->addLayout(m_body);
}

ClickableLabel* OffshoreQuestionWindow::addDoneLabel(const QString& name) {
    auto* done = new ClickableLabel(this);
    done->setObjectName(name);
    done->setText("Done");
    connect(done, &ClickableLabel::hovered, this,
            [this, done] { HighlightLabel(*done, *this, kHoverBlue); });
    ResetWhenLeft(*done, *this, kHoverBlue);
    m_body->addWidget(done, 0, Qt::AlignRight);
    RunOnEnter(*this, *done);
    return done;
}

// Runs once the pointer is over the window rather than a label, which is when the label colours
// have to go back.
void OffshoreQuestionWindow::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverBlue);
    QDialog::mouseMoveEvent(event);
}

// QDialog's own handler is not called, because ignoring the event is what keeps the window open.
void OffshoreQuestionWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace tw

/*
 * Shows the local page that belongs to the topic selected in a list. Each selection ends in
 * showSelectedPage, which takes the item number stored with the list entry, asks the page function
 * for its page and loads that into the viewer. The topics and the list keep the same order, so a
 * position in one is valid in the other.
 */
#include "utilities/windows/TopicWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FingerCursor.h"
#include "platform/widgets/LabelHover.h"
#include "platform/widgets/LocalPage.h"
#include "platform/widgets/WindowLook.h"

namespace tw {

TopicWindow::TopicWindow(const Names& names, std::vector<Topic> topics, PageOf pageOf,
                         const std::string& appDir, QWidget* parent)
    : QDialog(parent), m_topics(std::move(topics)), m_pageOf(std::move(pageOf)) {
    setObjectName(names.form);
    setWindowTitle(names.caption);
    setModal(true);
    setMouseTracking(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(152, 157, 175));
    setPalette(back);
    setAutoFillBackground(true);
    resize(720, 600);

    m_list = new QComboBox(this);
    m_list->setObjectName(names.list);
    m_list->setEditable(false);
    m_list->setFont(VerdanaBold(9.75));
    // Each entry carries its item number as data, from which showSelectedPage finds the page; the
    // title is for display only.
    for (const Topic& topic : m_topics)
        m_list->addItem(QString::fromStdString(topic.title), QVariant::fromValue(topic.item));
    // Lets eventFilter see the list's focus changes, which are not available as signals.
    m_list->installEventFilter(this);

    m_viewer = new QTextBrowser(this);
    m_viewer->setObjectName(names.viewer);
    // Links between local pages are followed inside the viewer; external ones are not handed to
    // the system's browser.
    m_viewer->setOpenLinks(true);
    m_viewer->setOpenExternalLinks(false);

    lblDone = new ClickableLabel(this);
    lblDone->setObjectName("lblDone");
    lblDone->setText("Done");
    lblDone->setFont(VerdanaBold(12));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_viewer, 1);
    layout->addWidget(lblDone, 0, Qt::AlignRight);

    SetWindowFingerCursor(*this, LoadFingerCursor(QString::fromStdString(appDir)));
    connect(lblDone, &ClickableLabel::hovered, this,
            [this] { HighlightLabel(*lblDone, *this, kHoverWhite); });
    connect(lblDone, &ClickableLabel::clicked, this, &TopicWindow::lblDone_Click);
    // activated comes when the user picks an entry, even the one already selected;
    // currentIndexChanged comes with a change of selection by other means too. Both are connected
    // after the list is filled, because adding the first entry already changes the index.
    connect(m_list, &QComboBox::activated, this, &TopicWindow::list_Click);
    connect(m_list, &QComboBox::currentIndexChanged, this, &TopicWindow::showSelectedPage);
    selectPosition(0);
}

void TopicWindow::addCaption(const char* name, const QString& text) {
    auto* caption = new QLabel(text, this);
    caption->setObjectName(name);
    caption->setFont(VerdanaBold(9.75));
    // The cast relies on the constructor having installed a QVBoxLayout. Inserting at 0 puts a
    // later caption above an earlier one.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, caption);
}

void TopicWindow::selectPosition(int position) {
    // A position outside the list falls back to the first entry: with 12 topics, both -1 and 12
    // become 0.
    if (position < 0 || position >= m_list->count()) position = 0;
    {
        // Holds back the index signal so that the page is loaded once, by the call below. That
        // call is needed anyway when the index does not change, as no signal would come then.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentIndex(position);
    }
    showSelectedPage();
}

int TopicWindow::position() const {
    return m_list->currentIndex();
}

void TopicWindow::showSelectedPage() {
    const int position = m_list->currentIndex();
    // An empty list has the index -1, also after selectPosition(0).
    if (position < 0) {
        m_viewer->setPlainText("There are no pages to choose from.");
        return;
    }
    const auto item = m_list->itemData(position).value<std::int64_t>();
    ShowLocalPage(*m_viewer, QString::fromStdString(m_pageOf(item)));
}

void TopicWindow::list_Click() {
    showSelectedPage();
    // Taking the focus from the list makes eventFilter show the page once more.
    if (m_viewer->isVisible()) m_viewer->setFocus();
}

void TopicWindow::lblDone_Click() {
    accept();
}

void TopicWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lblDone_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TopicWindow::mouseMoveEvent(QMouseEvent* event) {
    SetWindowArrowCursor(*this);
    ResetLabelColors(*this, kHoverWhite);
    QDialog::mouseMoveEvent(event);
}

bool TopicWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        showSelectedPage();
    // The focus event is only observed; it goes on so that the list still handles it.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tw

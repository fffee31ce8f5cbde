/*
 * Builds a dialog with a text browser for the local help pages and, below it, a Close button that
 * accepts the dialog.
 */
#include "quotes/windows/HelpWindow.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/widgets/LocalPage.h"

namespace tw {

HelpWindow::HelpWindow(const std::string& appDir, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle("Tollwise Help");
    resize(640, 560);
    m_browser->setObjectName("brwHelp");
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    ShowLocalPage(*m_browser, QString::fromStdString(appDir) + "help/index.html");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    // In a QDialog a push button is auto-default, so Enter pressed while reading would otherwise
    // click Close and end the help.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace tw

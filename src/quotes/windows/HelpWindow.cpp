#include "quotes/windows/HelpWindow.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tw {

HelpWindow::HelpWindow(const std::string& appDir, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle("Tollwise Help");
    resize(640, 560);
    m_browser->setObjectName("brwHelp");
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    const QString index = QString::fromStdString(appDir) + "help/index.html";
    if (QFileInfo::exists(index)) {
        m_browser->setSource(QUrl::fromLocalFile(index));
    } else {
        m_browser->setPlainText("The help pages are missing: " + index);
    }
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace tw

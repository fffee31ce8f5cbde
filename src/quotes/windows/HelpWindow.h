#pragma once
// The help window F1 opens: the help pages of the application folder,
// starting at their contents page, with their links followed inside the
// window, and a Close button.

#include <QDialog>
#include <string>

class QTextBrowser;

namespace tw {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // appDir: the application folder, ending in a slash.
    explicit HelpWindow(const std::string& appDir, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

}  // namespace tw

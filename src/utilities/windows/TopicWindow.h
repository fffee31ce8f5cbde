#pragma once
// A window that shows one local HTML page at a time, chosen from a list of
// topics: the tariff item window and the help window. The list holds the
// topics in title order; picking one shows its page and hands the focus to
// the page. The list shows the selected topic's page again whenever it
// gets or loses the focus. Enter or Done closes the window.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utilities/TopicLists.h"

class QComboBox;
class QTextBrowser;

namespace tw {

class ClickableLabel;

class TopicWindow : public QDialog {
    Q_OBJECT
public:
    struct Names {
        const char* form;
        const char* caption;
        const char* list;
        const char* viewer;
    };
    using PageOf = std::function<std::string(std::int64_t item)>;

    // Fills the list from the topics, selects the first and shows its page.
    TopicWindow(const Names& names, std::vector<Topic> topics, PageOf pageOf,
                const std::string& appDir, QWidget* parent);

    // Selects the entry at that position (from 0) and shows its page.
    void selectPosition(int position);
    int position() const;
    const std::vector<Topic>& topics() const { return m_topics; }

protected:
    // A caption line above the list, for windows that have one.
    void addCaption(const char* name, const QString& text);
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSelectedPage();
    void list_Click();
    void lblDone_Click();

    std::vector<Topic> m_topics;
    PageOf m_pageOf;
    QComboBox* m_list = nullptr;
    QTextBrowser* m_viewer = nullptr;
    ClickableLabel* lblDone = nullptr;
};

}  // namespace tw

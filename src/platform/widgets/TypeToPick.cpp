#include "platform/widgets/TypeToPick.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace tw {

TypeToPick::TypeToPick(QComboBox& list) : QObject(&list), m_list(list) {}

TypeToPick* TypeToPick::attach(QComboBox& list) {
    auto* picker = new TypeToPick(list);
    list.installEventFilter(picker);
    list.view()->installEventFilter(picker);
    return picker;
}

int TypeToPick::firstRowSpelling(const QAbstractItemModel& model, int column,
                                 const QString& spelled) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, column).data(Qt::DisplayRole).toString();
        if (text.startsWith(spelled, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

bool TypeToPick::spells(const QKeyEvent& key) {
    const QString text = key.text();
    // Only printable characters spell; Enter, Tab, arrows and combinations
    // with Ctrl or Alt keep their own meaning.
    if (text.size() != 1 || !text[0].isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    const bool pause = !m_sinceLastKey.isValid() ||
                       m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval();
    if (pause) m_spelled.clear();
    // A space that would begin a spelling keeps its meaning (it opens the
    // list).
    return !(text == " " && m_spelled.isEmpty());
}

int TypeToPick::rowForKey(const QKeyEvent& key) {
    m_sinceLastKey.start();
    const QString typed = key.text();
    const QAbstractItemModel& model = *m_list.model();
    const int column = m_list.modelColumn();
    m_spelled += typed;
    int row = firstRowSpelling(model, column, m_spelled);
    if (row < 0) {
        // A character that spells nothing more begins a new spelling.
        m_spelled = typed;
        row = firstRowSpelling(model, column, m_spelled);
    }
    return row;
}

bool TypeToPick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool inList = watched == &m_list && !m_list.isEditable();
    const bool inPopup = watched == m_list.view();
    if (!(inList || inPopup) || !spells(*key)) return false;
    // A character is never left to the list's own search, which would
    // search from the current entry on.
    const int row = rowForKey(*key);
    if (row < 0) return true;
    if (inList) {
        m_list.setCurrentIndex(row);
    } else {
        // In the open popup the spelled entry is highlighted; Enter takes it.
        m_list.view()->setCurrentIndex(m_list.model()->index(row, m_list.modelColumn()));
    }
    return true;
}

}  // namespace tw

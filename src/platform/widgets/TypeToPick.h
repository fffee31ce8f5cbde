#pragma once
// Typing in a drop-down list picks the entry whose text the typed characters
// spell, searched from the top of the list: in a class list "5" "0" picks
// 50 (not 500), "5" "5" picks 55 and "7" "7" picks 77.5. Characters typed
// within the platform's keyboard-input interval add to the spelled text;
// after a pause, or when the spelled text matches nothing, the next
// character starts a fresh spelling. Works in the closed list and in its
// open popup alike.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QKeyEvent;

namespace tw {

class TypeToPick : public QObject {
    Q_OBJECT
public:
    // Makes typing in the list pick by spelling. The helper belongs to the
    // list and goes with it.
    static TypeToPick* attach(QComboBox& list);

    // The first row, from the top, whose text begins with the spelled text
    // (letters in any case), or -1.
    static int firstRowSpelling(const QAbstractItemModel& model, int column,
                                const QString& spelled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypeToPick(QComboBox& list);
    // Whether the key is a character that spells (a pause first ends the
    // spelling before it).
    bool spells(const QKeyEvent& key);
    // The row the spelling with the key's character picks, or -1.
    int rowForKey(const QKeyEvent& key);

    QComboBox& m_list;
    QString m_spelled;
    QElapsedTimer m_sinceLastKey;
};

}  // namespace tw

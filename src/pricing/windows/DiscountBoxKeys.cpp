/*
 * Tells a discount box which key presses to drop, by key code first and by typed text after.
 */
#include "pricing/windows/DiscountBoxKeys.h"

#include <QKeyEvent>

namespace tw {

bool IsRefusedDiscountKey(const QKeyEvent& key) {
    // These keys can carry a control character as text, which the last test would refuse.
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            return false;
        default:
            break;
    }
    const QString text = key.text();
    if (text.isEmpty()) return false;  // arrows, Home, End, Delete
    return !(text.size() == 1 && (text[0].isDigit() || text[0] == '.'));
}

}  // namespace tw

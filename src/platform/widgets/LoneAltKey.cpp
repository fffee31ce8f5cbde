/*
 * Tells a tap of Alt alone from Alt used in a combination. The two tests on single events keep no
 * state; take follows the stream through one flag, set by a fresh Alt press and cleared by other
 * key presses, mouse presses, the wheel or the window going away. It must see these events in
 * order, since one it misses leaves the flag set and makes the next Alt release look like a lone
 * tap.
 */
#include "platform/widgets/LoneAltKey.h"

#include <QKeyEvent>

namespace tw {

namespace {

constexpr Qt::KeyboardModifiers kOtherModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;

}  // namespace

bool LoneAltKey::isAltKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
    return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Alt;
}

bool LoneAltKey::isAltCharacter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers held = key.modifiers();
    // Ctrl with Alt is refused because Windows reports AltGr that way, and AltGr characters are
    // ordinary typing.
    if (!(held & Qt::AltModifier) || (held & Qt::ControlModifier)) return false;
    const QString text = key.text();
    // Arrow and function keys carry no text, and Enter carries a control character, so none of
    // them counts.
    return !text.isEmpty() && text.at(0).isPrint();
}

bool LoneAltKey::take(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            // Repeats of a held Alt leave the flag alone: after Alt, F, a repeated Alt must not
            // arm it again, or the release would count as a tap.
            if (key.key() != Qt::Key_Alt) {
                m_armed = false;
            } else if (!key.isAutoRepeat()) {
                // Alt pressed after Shift, Ctrl or the system key begins their
                // combination.
                m_armed = !(key.modifiers() & kOtherModifiers);
            }
            return false;
        }
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (key.key() != Qt::Key_Alt || key.isAutoRepeat()) return false;
            // Read before clearing, so one press answers true at most once.
            const bool lone = m_armed;
            m_armed = false;
            return lone;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        // If the window loses activation while Alt is down, as when switching windows, a release
        // that still arrives is no tap.
        case QEvent::WindowDeactivate:
        case QEvent::Close:
        case QEvent::Hide:
            m_armed = false;
            return false;
        default:
            return false;
    }
}

}  // namespace tw

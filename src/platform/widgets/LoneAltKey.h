#pragma once
// Tells a lone press of the Alt key (pressed and released with nothing in
// between) from an Alt combination such as Alt+F4 or Alt+Tab. A window
// that runs a command on the Alt key feeds it its key events and runs the
// command only when the release completes a lone press.

class QEvent;

namespace tw {

class LoneAltKey {
public:
    // Feeds one event the window sees. True when it is the release that
    // ends a lone Alt press. Another key, a mouse button, the window losing
    // the focus or closing in between make the press a combination.
    bool take(const QEvent& event);
    // Whether the event belongs to the Alt key itself (press or release),
    // which the window keeps from its controls.
    static bool isAltKey(const QEvent& event);
    // Whether the event is a character typed with Alt held (Alt+R): the
    // window keeps it from its boxes, since Alt is a command key there and
    // never a way of typing. Ctrl+Alt (the AltGr characters of some
    // keyboards) is typing and passes.
    static bool isAltCharacter(const QEvent& event);

private:
    bool m_armed = false;
};

}  // namespace tw

#pragma once
// The windows that rate through the shared rating state for their own ends
// (the batch test, the rate sheets, a stored bill's rating) borrow the
// points, lane, lines and offshore state that the main window's boxes set
// up, and the quote state with its C.O.D. question and amount. A
// RatingStateRestore keeps that state as the window found it and puts it
// back when the window is done with it, so the main window's Rate always
// prices the shipment its boxes show, asking or keeping its C.O.D. amount
// as it would have without the other window.

#include "engine/AppState.h"

namespace tw {

class RatingStateRestore {
public:
    explicit RatingStateRestore(AppState& state)
        : m_state(state), m_found(state.rating), m_foundQuote(state.quote) {}
    ~RatingStateRestore() { restore(); }
    RatingStateRestore(const RatingStateRestore&) = delete;
    RatingStateRestore& operator=(const RatingStateRestore&) = delete;

    // Puts the state back now, for a window that finishes before it goes.
    void restore() {
        m_state.rating = m_found;
        m_state.quote = m_foundQuote;
    }

private:
    AppState& m_state;
    const RatingContext m_found;
    const QuoteState m_foundQuote;
};

}  // namespace tw

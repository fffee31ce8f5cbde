#pragma once
// The keys a discount or floor box takes, the same in the location and the
// default profile windows.

class QKeyEvent;

namespace tw {

// Digits, the point and Backspace type; the keys that move between boxes
// or finish the window pass; any other character is dropped.
bool IsRefusedDiscountKey(const QKeyEvent& key);

}  // namespace tw

#pragma once
// The constant lists built at start-up and the saved default classes of the
// main window's five class boxes.

#include <array>
#include <optional>
#include <string>

namespace tw {

struct AppState;
struct FixedLists;

// Reads data/states.dat into the state table, line n into row n: the name
// before the first comma, the two-letter code after it, the region code
// after the "." that follows the code (the line's first three characters
// when there is none). Throws DbError for a missing file or one that is no
// file, a line without a comma, a line too short for its code, or more
// than 61 lines; nothing is read past a line's end.
void LoadStates(AppState& state);
// Sets the built-in lists: the 18 freight classes and the special ZIP lists.
void InitFixedLists(FixedLists& lists);

inline constexpr int kClassBoxes = 5;
// For each class box, the position (0-17) in the freight-class list of the
// class saved for it (DC_defclass0-4, default "100"), or nothing when the
// saved text is not one of the classes exactly, so the box stays as it is.
std::array<std::optional<int>, kClassBoxes> SavedClassPositions(AppState& state);

}  // namespace tw

#pragma once
// The default profile "ALL" as the default-profile window edits it: one
// discount for each of four kinds of shipment, and the floor (absolute
// minimum charge) of U.S. domestic shipments. A row whose break discounts
// differ shows the word "tier" and is edited only in the weight-break
// editor.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct AppState;

inline constexpr const char* kTierText = "tier";

// The discount boxes of the window, top to bottom.
enum class DefaultDiscountBox { UsDomestic, UsToCanada, CanadaToUs, CanadaDomestic };
inline constexpr int kDefaultDiscountBoxes = 4;

struct DefaultProfileRow {
    std::uint8_t region;
    std::uint8_t ibob;
};
// The "ALL" row behind each box.
DefaultProfileRow DefaultProfileRowOf(DefaultDiscountBox box);

struct DefaultProfileTexts {
    std::array<std::string, kDefaultDiscountBoxes> discounts;  // "tier" or the d5c text
    std::string floor;                                         // of the U.S. domestic row
};

// What the boxes show: each row's d5c, or "tier"; the U.S. domestic row's
// floor as stored. Throws DbError naming the row when one is missing.
DefaultProfileTexts LoadDefaultProfile(AppState& state);
// What one discount box shows of its row as it now stands.
std::string DefaultDiscountText(AppState& state, DefaultDiscountBox box);

struct DiscountRefusal {
    std::string text;
    std::string title;
};

// A box's text checked: the normalised text, or the refusal to show.
struct CheckedEntry {
    std::string text;  // "XX.X" / "XX.XX" when refused for its form
    std::optional<DiscountRefusal> refusal;
};

// A discount box: a "tier" box passes as it is; else its text in the form
// "99.9", at least 52 from the U.S. to Canada and 60 from Canada to the U.S.
CheckedEntry CheckDefaultDiscount(DefaultDiscountBox box, const std::string& text);
// The floor box: its text in the form "99.99".
CheckedEntry CheckDefaultFloor(const std::string& text);

// Writes the checked texts, all or nothing: each box not showing "tier"
// makes its row flat at its discount, and the floor goes into the U.S.
// domestic row whether or not that row is tiered. The caller has checked
// every text. Throws DbError, with nothing written, on a failure.
void SaveDefaultProfile(AppState& state, const DefaultProfileTexts& texts);

}  // namespace tw

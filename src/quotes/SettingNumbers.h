#pragma once
// The figures a clerk types into the fuel-surcharge and exchange-rate
// windows, checked before they are stored: the rating reads them as
// numbers, so a text that is not one (a decimal comma, two points) or an
// exchange rate of zero would give nonsense amounts on every later quote.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

inline constexpr const char* kSettingNumberTitle = "Data Entry Error";
inline constexpr const char* kExchangeRateRefused =
    "The exchange rate must be a number greater than zero, such as 1.2500.  Please try again.";
inline constexpr const char* kFuelSurchargeRefused =
    "A fuel surcharge must be a percentage such as 18.5, with a point (not a comma) before "
    "the decimals.  Please try again.";

// The shape of a settings box: digit places before and after the point.
struct SettingShape {
    int wholePlaces;
    int decimalPlaces;
};

// The typed text as the settings store it, in the box's shape with zeros in
// the places not typed ("7.5" in ##.# gives "07.5", "1.25" in #.#### gives
// "1.2500", nothing typed gives "00.0"). Empty when the text is not digits
// with at most one point, has more digits than the shape has places, or,
// when mustBePositive, is zero.
std::optional<std::string> SettingNumber(std::string_view typed, SettingShape shape,
                                         bool mustBePositive);

}  // namespace tw

#pragma once
// Numbers read from stored fields and settings, checked before they are
// used: a value that is no finite number, or does not fit what the program
// keeps it in, is a data fault (DbError naming the table, the field and the
// value), never an infinity carried into an amount or an exception of the
// number helpers.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/Value.h"

namespace tw {

// The largest amount held to the cent in single precision.
inline constexpr double kLargestAmount = 1e7;
// The largest percentage a discount or surcharge may hold.
inline constexpr double kLargestPercent = 1000;

// The value as a finite number (a text read by its leading number).
double FiniteFieldNumber(const Value& value, std::string_view table, std::string_view field);
// The value as a single-precision number within -kLargestAmount..
// kLargestAmount: money, rates and factors, which are multiplied with one
// another and must stay finite.
float SingleFieldNumber(const Value& value, std::string_view table, std::string_view field);
// The value as a whole number within 64 bits.
std::int64_t WholeFieldNumber(const Value& value, std::string_view table, std::string_view field);
// The number a stored text begins with, within -limit..limit.
double BoundedFieldNumber(const Value& value, double limit, std::string_view table,
                          std::string_view field);

}  // namespace tw

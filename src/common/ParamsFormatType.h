#pragma once

#include <cstdint>
#include <string>

namespace tobrins::common {

// How a text view turns its parameters into placeholder values (LocaleFormatter).
enum class ParamsFormatType : std::int32_t { Default = 0, Time = 1, MoneyShort = 2, MoneyWithDelimiter = 3 };

// The member name; the number for a value outside the enumeration.
std::string ToString(ParamsFormatType type);

}  // namespace tobrins::common

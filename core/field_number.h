#pragma once

#include <optional>
#include <string_view>

namespace vuxa {

// A decimal number in a fixed-width field: blanks ignored, an optional minus before the digits,
// nothing else. No value for anything else, for a field without digits or one of over 9 digits.
std::optional<int> readFieldNumber(std::string_view field);

}  // namespace vuxa

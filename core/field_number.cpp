#include "core/field_number.h"

namespace vuxa {

std::optional<int> readFieldNumber(std::string_view field) {
    int value = 0;
    int digits = 0;
    bool negative = false;
    for (const char c : field) {
        if (c == ' ') {
            continue;
        }
        if (c == '-' && !negative && digits == 0) {
            negative = true;
        } else if (c >= '0' && c <= '9' && digits < 9) {
            ++digits;
            value = value * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace vuxa

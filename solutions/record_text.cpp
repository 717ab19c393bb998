#include "solutions/record_text.h"

namespace vuxa {
namespace {

constexpr int kPieces = 12;

// A decimal number with blanks ignored anywhere and one minus before the first digit.
std::optional<int> readNumber(std::string_view text) {
    int value = 0;
    int digits = 0;
    bool negative = false;
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        if (c == '-' && !negative && digits == 0) {
            negative = true;
        } else if (c >= '0' && c <= '9') {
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

}  // namespace

std::string pieceFieldText(std::int16_t position, std::int16_t orientation) {
    std::string pos = (position >= 0 ? " " : "") + std::to_string(position);
    if (pos.size() > 3) {
        pos.erase(0, pos.size() - 3);
    }
    const std::string dir = std::to_string(orientation);
    std::string field = pos + dir.back();
    return std::string(4 - field.size(), ' ') + field;
}

std::string recordText(const TilingPlacements& placements) {
    std::string record = "P";
    record.reserve(kRecordTextLength);
    for (int p = 0; p < kPieces; ++p) {
        record += pieceFieldText(placements[p], placements[p + kPieces]);
    }
    return record;
}

std::optional<TilingPlacements> readRecordText(std::string_view line) {
    if (line.size() != kRecordTextLength || line[0] != 'P') {
        return std::nullopt;
    }
    TilingPlacements placements{};
    for (int p = 0; p < kPieces; ++p) {
        const std::optional<int> pos = readNumber(line.substr(1 + 4 * p, 3));
        const std::optional<int> dir = readNumber(line.substr(4 + 4 * p, 1));
        if (!pos || !dir) {
            return std::nullopt;
        }
        placements[p] = static_cast<std::int16_t>(*pos);
        placements[p + kPieces] = static_cast<std::int16_t>(*dir);
    }
    return placements;
}

}  // namespace vuxa

#include "solutions/record_text.h"

#include "core/field_number.h"

namespace vuxa {

std::string pieceFieldText(std::int16_t position, std::int16_t orientation) {
    std::string pos = (position >= 0 ? " " : "") + std::to_string(position);
    if (pos.size() > 3) {
        pos.erase(0, pos.size() - 3);
    }
    const std::string dir = std::to_string(orientation);
    std::string field = pos + dir.back();
    return std::string(4 - field.size(), ' ') + field;
}

std::string recordText(const Placements& placements) {
    std::string record = "P";
    record.reserve(kRecordTextLength);
    for (int p = 0; p < kPieceCount; ++p) {
        record += pieceFieldText(placements.code(p), placements.orientation(p));
    }
    return record;
}

std::optional<Placements> readRecordText(std::string_view line) {
    if (line.size() != kRecordTextLength || line[0] != 'P') {
        return std::nullopt;
    }
    Placements placements{};
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<int> pos = readFieldNumber(line.substr(1 + 4 * p, 3));
        const std::optional<int> dir = readFieldNumber(line.substr(4 + 4 * p, 1));
        if (!pos || !dir) {
            return std::nullopt;
        }
        placements.set(p, static_cast<std::int16_t>(*pos), static_cast<std::int16_t>(*dir));
    }
    return placements;
}

}  // namespace vuxa

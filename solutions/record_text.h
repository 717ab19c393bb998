#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/pieces.h"

namespace vuxa {

inline constexpr std::size_t kRecordTextLength = 49;

// The register's line format, and nothing else: no geometry, no normalising. Kept free of the
// records layer so that the register and the solutions table write one and the same text.

// Four characters: the last three of the position code written with a sign place (a blank when
// not negative), then the orientation's last digit, right-aligned. So codes -99..999 are written
// whole; those of the five boards of core/board.h lie in -41..44.
std::string pieceFieldText(std::int16_t position, std::int16_t orientation);

// "P" and the twelve fields in piece order.
std::string recordText(const Placements& placements);

// The numbers of a 49-character line that starts with "P": each field's first three characters
// as a decimal number with blanks ignored and at most one leading minus, its fourth as a digit.
// No value for any other line. Whether the pieces lie on the board is not looked at.
std::optional<Placements> readRecordText(std::string_view line);

}  // namespace vuxa

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/text.h"

namespace vuxa::help {

// One line of the how-to-play text: its indent (ideographic blanks first, then ASCII blanks)
// and its words, a marked text (empty on a blank line). The indents are kept apart from the
// words so that they can be counted, and so that a translation keeps them.
struct Line {
    int ideographicBlanks;
    int blanks;
    const char* words;

    std::string indent() const;
};
std::span<const Line> lines();

// The how-to-play text: its lines with their indents, each ended by CR LF.
const std::string& text();

// The version window's texts.
inline constexpr std::string_view kVersion = "Version  1.02";
// The maker's notice, in our own words.
extern const char* const kDisclaimer;

}  // namespace vuxa::help

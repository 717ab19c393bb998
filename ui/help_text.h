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
    // Blanks a translation's line takes beyond the indent: the Japanese sets its sections on
    // practice and on the background one column left of the others, which the English aligns.
    int translatedShift = 0;
    // Japanese only: advice a translation leaves out (its words are not marked).
    bool japaneseOnly = false;

    std::string indent() const;
    // The indent of the translated line.
    std::string translatedIndent() const;
};
std::span<const Line> lines();

// The how-to-play text: its lines with their indents, each ended by CR LF.
const std::string& text();

// The version window's texts.
inline constexpr std::string_view kVersion = "Version  1.02";
// The maker's notice, in our own words.
extern const char* const kDisclaimer;

}  // namespace vuxa::help

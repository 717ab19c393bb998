#include "records/patterns.h"

#include <limits>

#include "records/data_file.h"
#include "solutions/record_text.h"

namespace vuxa {
std::string pieceField(std::int16_t position, std::int16_t orientation) {
    return pieceFieldText(position, orientation);
}

std::string buildRecord(const Placements& placements) {
    return recordText(placements);
}

std::optional<Placements> parseRecord(std::string_view line, const Tables& tables) {
    const std::optional<TilingPlacements> placements = readRecordText(line);
    if (!placements) {
        return std::nullopt;
    }
    for (int p = 0; p < kPieceCount; ++p) {
        if (!placementFits(kStandardBoard, tables, p, (*placements)[p + 12], (*placements)[p])) {
            return std::nullopt;
        }
    }
    return *placements;
}

void Patterns::RegisterPattern() {
    game_.NormalizeOrientations();
    const std::string record = buildRecord(game_.state().Placement);

    EnsureFile(file_);
    {
        LineReader reader(file_);
        std::string line;
        while (reader.next(line)) {
            if (line == record) {
                return;
            }
        }
        if (reader.failed()) {
            // Without reading the whole register we cannot tell a new tiling from a known one.
            game_.setMessage(msg::kRegisterNotRead);
            return;
        }
    }
    tk_.messageBox(msg::kNewPattern, std::string(msg::kNewPatternTitle), Buttons::Ok);
    if (!appendLine(file_, record)) {
        game_.setMessage(msg::kPatternNotSaved);
        return;
    }
    tk_.registerChanged();
}

void Patterns::ShowPattern() {
    EnsureFile(file_);
    game_.setBackgroundPlain();
    LineReader reader(file_);
    int n = 0;
    bool unreadable = false;
    std::string line;
    while (!reader.atEnd()) {
        ++n;
        reader.next(line);
        if (n == ViewIndex) {
            break;
        }
    }
    // Each line read names itself in the message line; only the last one is ever seen.
    if (n > 0) {
        game_.setMessage(" " + std::to_string(n) + msg::kPatternNumberSuffix);
    }
    if (n == ViewIndex && n > 0) {
        if (const std::optional<Placements> placements = parseRecord(line, game_.tables())) {
            game_.showTiling(*placements);
        } else {
            // A line we did not write is skipped rather than painted off the board.
            unreadable = true;
            game_.setMessage(" " + std::to_string(n) + msg::kBadPatternSuffix);
        }
    }
    if (reader.atEnd()) {
        if (reader.failed()) {
            // A read error is not the end: the register may go on past it.
            game_.setMessage(msg::kRegisterNotRead);
        } else {
            game_.setMessage(unreadable ? game_.form().LabelMsg.text() + msg::kPatternsEnd
                                        : msg::kPatternsEnd);
        }
    }
}

void Patterns::menuPatern_Click() {
    if (game_.state().InGame == 1 &&
        tk_.messageBox(msg::kViewerQuestion, std::string(msg::kViewerTitle), Buttons::YesNo) !=
            Answer::Yes) {
        return;
    }
    game_.openViewer();
    ViewIndex = 0;
    game_.setMessage(msg::kViewerHint);
}

void Patterns::ComPatern_Click() {
    if (ViewIndex < std::numeric_limits<std::int16_t>::max()) {
        ++ViewIndex;
    }
    ShowPattern();
}

}  // namespace vuxa

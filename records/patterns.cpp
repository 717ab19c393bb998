#include "records/patterns.h"

#include <limits>

#include "records/data_file.h"

namespace vuxa {
std::string pieceField(std::int16_t position, std::int16_t orientation) {
    std::string pos = (position >= 0 ? " " : "") + std::to_string(position);
    if (pos.size() > 3) {
        pos = pos.substr(pos.size() - 3);
    }
    const std::string dir = (orientation >= 0 ? " " : "") + std::to_string(orientation);
    std::string field = pos + dir.back();
    return std::string(4 - field.size(), ' ') + field;
}

std::string buildRecord(const Placements& placements) {
    std::string record = "P";
    for (int p = 0; p < kPieceCount; ++p) {
        record += pieceField(placements[p], placements[p + 12]);
    }
    return record;
}

std::optional<Placements> parseRecord(std::string_view line, const Tables& tables) {
    if (line.size() != kRecordLength || line[0] != 'P') {
        return std::nullopt;
    }
    Placements placements{};
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<int> pos = readFieldNumber(line.substr(1 + 4 * p, 3));
        const std::optional<int> dir = readFieldNumber(line.substr(4 + 4 * p, 1));
        if (!pos || !dir || !placementFits(tables, p, *dir, *pos)) {
            return std::nullopt;
        }
        placements[p] = static_cast<std::int16_t>(*pos);
        placements[p + 12] = static_cast<std::int16_t>(*dir);
    }
    return placements;
}

void Patterns::RegisterPattern() {
    GameState& g = game_.state();
    MainForm& f = game_.form();
    for (int p = 0; p < kPieceCount; ++p) {
        g.CurPiece = static_cast<std::int16_t>(p);
        g.CurDir = g.Placement[p + 12];
        game_.NormalizeOrientation();
        g.Placement[p + 12] = g.CurDir;
    }
    const std::string record = buildRecord(g.Placement);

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
            f.LabelMsg = msg::kRegisterNotRead;
            return;
        }
    }
    tk_.messageBox(msg::kNewPattern, std::string(msg::kNewPatternTitle), Buttons::Ok);
    if (!appendLine(file_, record)) {
        f.LabelMsg = msg::kPatternNotSaved;
    }
}

void Patterns::drawRecord(const Placements& placements) {
    GameState& g = game_.state();
    MainForm& f = game_.form();
    game_.HidePiece();
    for (int p = 0; p < kPieceCount; ++p) {
        g.CurPiece = static_cast<std::int16_t>(p);
        g.CurPos = placements[p];
        g.CurDir = placements[p + 12];
        game_.PlacePiece();
        for (int k = 0; k < kBoxCells; ++k) {
            if (!f.PicturePeace[k].Visible) {
                continue;
            }
            const int n = g.CurPos + (k / 5) * 10 + k % 5;
            f.ImageBase[n].Tag = static_cast<std::int16_t>(p);
            f.ImageBase[n].picture = Picture{PictureKind::Normal};
            f.PicGameLines[n] = 0;
        }
        game_.HidePiece();
    }
}

void Patterns::ShowPattern() {
    MainForm& f = game_.form();
    EnsureFile(file_);
    f.ImagePic = Picture{PictureKind::Normal};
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
        f.LabelMsg = " " + std::to_string(n) + msg::kPatternNumberSuffix;
    }
    if (n == ViewIndex && n > 0) {
        if (const std::optional<Placements> placements = parseRecord(line, game_.tables())) {
            game_.state().Placement = *placements;
            drawRecord(*placements);
        } else {
            // A line we did not write is skipped rather than painted off the board.
            unreadable = true;
            f.LabelMsg = " " + std::to_string(n) + msg::kBadPatternSuffix;
        }
    }
    if (reader.atEnd()) {
        if (reader.failed()) {
            // A read error is not the end: the register may go on past it.
            f.LabelMsg = msg::kRegisterNotRead;
        } else {
            f.LabelMsg = unreadable ? f.LabelMsg.text() + msg::kPatternsEnd : msg::kPatternsEnd;
        }
    }
}

void Patterns::menuPatern_Click() {
    GameState& g = game_.state();
    MainForm& f = game_.form();
    if (g.InGame == 1 && tk_.messageBox(msg::kViewerQuestion, std::string(msg::kViewerTitle),
                                        Buttons::YesNo) != Answer::Yes) {
        return;
    }
    g.InGame = 0;
    f.Counter.Enabled = false;
    f.TextSucor.Text = "";
    ViewIndex = 0;
    f.ComPatern.Visible = true;
    f.Label1.Visible = false;
    f.LabelMsg = msg::kViewerHint;
}

void Patterns::ComPatern_Click() {
    if (ViewIndex < std::numeric_limits<std::int16_t>::max()) {
        ++ViewIndex;
    }
    ShowPattern();
}

}  // namespace vuxa

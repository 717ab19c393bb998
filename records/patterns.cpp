#include "records/patterns.h"

#include <limits>

#include "records/data_file.h"
#include "records/file_busy.h"
#include "solutions/record_text.h"

namespace vuxa {
std::string pieceField(std::int16_t position, std::int16_t orientation) {
    return pieceFieldText(position, orientation);
}

std::string buildRecord(const Placements& placements) {
    return recordText(placements);
}

std::optional<Placements> parseRecord(std::string_view line, const Tables& tables,
                                      const Board& board) {
    const std::optional<Placements> placements = readRecordText(line);
    if (!placements) {
        return std::nullopt;
    }
    // The 6 x 10's viewer paints any record whose pieces lie on the board, as it always has. On
    // the other boards a record is read only as a tiling, as the collection reads it: the twelve
    // pieces cover the free cells each once, none on the 8 x 8's left-out centre.
    const bool tilingOnly = board != kStandardBoard;
    CellSet covered = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        const std::optional<CellSet> cells =
            board.pieceCells(tables, p, placements->orientation(p), placements->code(p));
        if (!cells) {
            return std::nullopt;
        }
        if (tilingOnly && (*cells & (covered | board.blocked())).any()) {
            return std::nullopt;
        }
        covered |= *cells;
    }
    if (tilingOnly && covered != board.freeCells()) {
        return std::nullopt;
    }
    return *placements;
}

namespace {

enum class Registered { Appended, Known, NotRead, NotAppended, NotLocked };

// The check and the append in one step under the register's lock: a tiling the other copy of
// the game registered a moment ago is found, not appended a second time.
Registered appendIfNew(const std::filesystem::path& file, const std::string& record,
                       const LockWait& waitLonger) {
    EnsureFile(file);
    LockedFile locked(file, waitLonger);
    if (locked.state() == LockedFile::State::Unreadable) {
        return Registered::NotRead;
    }
    if (!locked.locked()) {
        return Registered::NotLocked;
    }
    LineReader reader = locked.read();
    bool known = false;
    const bool read = readLines(reader, [&](const std::string& line) {
        known = line == record;
        return known ? LineTaken::Enough : LineTaken::More;
    });
    if (!read) {
        // Without reading the whole register we cannot tell a new tiling from a known one.
        return Registered::NotRead;
    }
    if (known) {
        return Registered::Known;
    }
    return locked.append(record) ? Registered::Appended : Registered::NotAppended;
}

}  // namespace

void Patterns::RegisterPattern() {
    game_.NormalizeOrientations();
    const std::string record = buildRecord(game_.state().Placement);

    // The box comes after the append, once the lock is let go, since it may stay open for
    // minutes; the player sees the same order as before (the score's name box, this box, then
    // the message line). Of two copies that finish the same new tiling at once, the one whose
    // record went in announces it.
    switch (appendIfNew(file_, record, askToWait(tk_, file_))) {
        case Registered::Known:
            return;
        case Registered::NotRead:
            game_.setMessage(msg::kRegisterNotRead);
            return;
        case Registered::NotLocked:
            // Whether the tiling is new is not known (the player gave up waiting for the file):
            // it is not announced.
            game_.setMessage(msg::kPatternNotSaved);
            return;
        case Registered::NotAppended:
            tk_.messageBox(msg::kNewPattern, msg::kNewPatternTitle, Buttons::Ok);
            game_.setMessage(msg::kPatternNotSaved);
            return;
        case Registered::Appended:
            tk_.messageBox(msg::kNewPattern, msg::kNewPatternTitle, Buttons::Ok);
            tk_.registerChanged();
            return;
    }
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
        game_.setMessage(Text(msg::kPatternNumber).arg(n));
    }
    if (n == ViewIndex && n > 0) {
        if (const std::optional<Placements> placements =
                parseRecord(line, game_.tables(), game_.board())) {
            game_.showTiling(*placements);
        } else {
            // A line we did not write is skipped rather than painted off the board.
            unreadable = true;
            game_.setMessage(Text(msg::kBadPattern).arg(n));
        }
    }
    if (reader.atEnd()) {
        if (reader.failed()) {
            // A read error is not the end: the register may go on past it.
            game_.setMessage(msg::kRegisterNotRead);
        } else {
            game_.setMessage(unreadable ? Text(msg::kBadLastPattern).arg(n)
                                        : Text(msg::kPatternsEnd));
        }
    }
}

void Patterns::menuPatern_Click() {
    if (game_.state().InGame == 1 &&
        tk_.messageBox(msg::kViewerQuestion, msg::kViewerTitle, Buttons::YesNo) != Answer::Yes) {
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

#include "ui/speech.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

namespace vuxa {
namespace {

Text letterOf(int piece) {
    return Text::verbatim(std::string(1, kPieceLetters[static_cast<std::size_t>(piece)]));
}

// Row and column from 1, as the phrases say them.
Text placePhrase(const char* phrase, const Board& board, int cell) {
    return Text(phrase).arg(board.rowOf(cell) + 1).arg(board.columnOf(cell) + 1);
}

Text listed(const std::vector<Text>& items) {
    Text all = items.back();
    for (auto it = items.rbegin() + 1; it != items.rend(); ++it) {
        all = Text(msg::kSaidListed).arg(*it).arg(all);
    }
    return all;
}

// What a cell holds as the readings name it: the cursor's piece over it first.
Text cellWord(const Game& game, int cell) {
    const Board& board = game.board();
    const std::int16_t tag = game.form().ImageBase[static_cast<std::size_t>(cell)].Tag;
    Text fixed = msg::kSaidFrame;
    if (tag == kFreeTag) {
        fixed = msg::kSaidFree;
    } else if (tag >= 0 && tag < kPieceCount) {
        // A practice board's tags count its P pieces.
        fixed = letterOf(game.state().isPractice() ? kPracticePiece : tag);
    }
    const int piece = game.state().CurPiece;
    for (int i = 0; i < kBoxCells; ++i) {
        if (game.cursorCell(i).Visible && board.boxCellAt(game.state().CurPos, i) == cell) {
            // Over a fixed piece or the frame, which piece and what it lies over.
            if (tag != kFreeTag && piece >= 0 && piece < kPieceCount) {
                return Text(msg::kSaidCursorOver).arg(letterOf(piece)).arg(fixed);
            }
            return msg::kSaidUnderCursor;
        }
    }
    return fixed;
}

// The board cell under the middle of the cursor's box, held to the board.
int centreCell(const Game& game) {
    const Board& board = game.board();
    const int code = game.state().CurPos;
    const int row = std::clamp(board.codeRow(code) + 2, 0, board.rows() - 1);
    const int column = std::clamp(board.codeColumn(code) + 2, 0, board.columns() - 1);
    return board.cellAt(row, column);
}

bool cursorShown(const Game& game) {
    for (int i = 0; i < kBoxCells; ++i) {
        if (game.cursorCell(i).Visible) {
            return true;
        }
    }
    return false;
}

}  // namespace

int firstCellOf(const Game& game, int piece, int orientation, int code) {
    const std::optional<CellSet> cells =
        game.board().pieceCells(game.tables(), piece, orientation, code);
    return cells && cells->any() ? cells->first() : -1;
}

std::optional<Text> commandPhrase(const Game& game, const SpokenCommand& command, GameEvents events,
                                  bool refused) {
    const GameState& g = game.state();
    const Board& board = game.board();
    if (events.has(GameEvent::Fixed)) {
        // The piece was fixed where the cursor held it just before.
        const Position& before = game.beforeLastStep();
        const int cell = firstCellOf(game, before.piece, before.orientation, before.code);
        if (cell >= 0) {
            return Text(msg::kSaidFixed)
                .arg(letterOf(before.piece))
                .arg(board.rowOf(cell) + 1)
                .arg(board.columnOf(cell) + 1);
        }
    }
    // A piece picked up is the cursor's now.
    if (events.has(GameEvent::PickedUp) && g.CurPiece >= 0 && g.CurPiece < kPieceCount) {
        return Text(msg::kSaidPickedUp).arg(letterOf(g.CurPiece));
    }
    using Kind = SpokenCommand::Kind;
    if (command.kind == Kind::Fix && game.form().LabelMsg.message() == Text(msg::kOverlap)) {
        return Text(msg::kSaidOverlap);
    }
    if (command.kind == Kind::Fix && game.form().LabelMsg.message() == Text(msg::kBlockedArea)) {
        return Text(msg::kSaidBlocked);
    }
    const int shownCell = firstCellOf(game, g.CurPiece, g.CurDir, g.CurPos);
    const bool pieceShown =
        cursorShown(game) && shownCell >= 0 && g.CurPiece >= 0 && g.CurPiece < kPieceCount;
    if (events.has(GameEvent::Started)) {
        return pieceShown ? Text(msg::kSaidStarted)
                                .arg(letterOf(g.CurPiece))
                                .arg(board.rowOf(shownCell) + 1)
                                .arg(board.columnOf(shownCell) + 1)
                          : Text(msg::kSaidStartedEmpty);
    }
    if (events.has(GameEvent::HintUsed) && pieceShown) {
        return Text(msg::kSaidHint)
            .arg(letterOf(g.CurPiece))
            .arg(board.rowOf(shownCell) + 1)
            .arg(board.columnOf(shownCell) + 1);
    }
    if (command.kind == Kind::Choose && pieceShown && !refused) {
        return Text(msg::kSaidChosen)
            .arg(letterOf(g.CurPiece))
            .arg(board.rowOf(shownCell) + 1)
            .arg(board.columnOf(shownCell) + 1);
    }
    if (command.kind == Kind::Move || command.kind == Kind::Turn) {
        if (refused) {
            static constexpr const char* kMoves[] = {
                msg::kSaidCannotMoveUp, msg::kSaidCannotMoveLeft, msg::kSaidCannotMoveRight,
                msg::kSaidCannotMoveDown};
            return Text(command.kind == Kind::Turn ? msg::kSaidCannotTurn
                                                   : kMoves[std::clamp(command.index, 0, 3)]);
        }
        const int cell = firstCellOf(game, g.CurPiece, g.CurDir, g.CurPos);
        if (cursorShown(game) && cell >= 0) {
            return placePhrase(msg::kSaidMoved, board, cell);
        }
    }
    return std::nullopt;
}

std::optional<Text> stepPhrase(const Game& game, const Position& before, const Position& after) {
    const Board& board = game.board();
    const auto pieceTag = [](std::int16_t tag) { return tag >= 0 && tag < kPieceCount; };
    // A practice board's tags count its P pieces.
    const auto letter = [&](std::int16_t tag) {
        return letterOf(game.state().isPractice() ? kPracticePiece : tag);
    };
    for (int k = 0; k < board.cellCount(); ++k) {
        const std::int16_t was = before.tags[static_cast<std::size_t>(k)];
        const std::int16_t now = after.tags[static_cast<std::size_t>(k)];
        if (was == now) {
            continue;
        }
        if (pieceTag(now)) {
            // The first cell in reading order that differs is the placed piece's first.
            return Text(msg::kSaidFixed)
                .arg(letter(now))
                .arg(board.rowOf(k) + 1)
                .arg(board.columnOf(k) + 1);
        }
        if (pieceTag(was)) {
            return Text(msg::kSaidPickedUp).arg(letter(was));
        }
    }
    return std::nullopt;
}

Text cursorPhrase(const Game& game) {
    const GameState& g = game.state();
    const int cell = firstCellOf(game, g.CurPiece, g.CurDir, g.CurPos);
    if (!cursorShown(game) || g.CurPiece < 0 || g.CurPiece >= kPieceCount || cell < 0) {
        return msg::kSaidNoPiece;
    }
    const Board& board = game.board();
    return Text(msg::kSaidCursor)
        .arg(letterOf(g.CurPiece))
        .arg(board.rowOf(cell) + 1)
        .arg(board.columnOf(cell) + 1);
}

Text rowPhrase(const Game& game) {
    const Board& board = game.board();
    const int row = board.rowOf(centreCell(game));
    std::vector<Text> cells;
    for (int column = 0; column < board.columns(); ++column) {
        cells.push_back(cellWord(game, board.cellAt(row, column)));
    }
    return Text(msg::kSaidRow).arg(row + 1).arg(listed(cells));
}

Text columnPhrase(const Game& game) {
    const Board& board = game.board();
    const int column = board.columnOf(centreCell(game));
    std::vector<Text> cells;
    for (int row = 0; row < board.rows(); ++row) {
        cells.push_back(cellWord(game, board.cellAt(row, column)));
    }
    return Text(msg::kSaidColumn).arg(column + 1).arg(listed(cells));
}

Text piecesLeftPhrase(const Game& game) {
    std::vector<Text> left;
    // In the letters' order, which a player can follow, not the table's.
    for (const char letter : std::string_view("FILNPTUVWXYZ")) {
        const int piece = static_cast<int>(
            std::find(kPieceLetters.begin(), kPieceLetters.end(), letter) - kPieceLetters.begin());
        if (piece < kPieceCount && game.form().ImageGaid[static_cast<std::size_t>(piece)].Visible) {
            left.push_back(letterOf(piece));
        }
    }
    if (left.empty() || game.state().InGame == 0) {
        return msg::kSaidNoneLeft;
    }
    return Text(msg::kSaidLeft).arg(listed(left));
}

Text timePhrase(const Game& game) {
    const Text& clock = game.form().TextSucor.Text;
    return clock.empty() ? Text(msg::kSaidNoTime) : Text(msg::kSaidTime).arg(clock);
}

}  // namespace vuxa

/*
 * Keeps a drawn region as a set of grid cells and turns it into the texts and refusals the player
 * reads. Pen, keyboard, loaded boards and pasted codes all end in the same cell set, and the
 * revision rises when that set changes. A count runs outside: countWanted() hands out the region,
 * and countDone() brings the result back with the revision it was asked at. Results are kept by
 * region code, and count() looks them up for the texts and for playRefusal().
 */
#include "ui/board_editor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vuxa {

Text codeErrorText(CodeError error) {
    switch (error) {
        case CodeError::None:
            return {};
        case CodeError::Empty:
            return msg::kCodeEmpty;
        case CodeError::BadCharacter:
            return msg::kCodeBadCharacter;
        case CodeError::BadLength:
            return msg::kCodeBadLength;
        case CodeError::TooLarge:
            return msg::kCodeTooLarge;
        case CodeError::BadCheck:
            return msg::kCodeBadCheck;
        case CodeError::NotSixtyCells:
        case CodeError::NoCell:
            return msg::kCodeNotSixty;
    }
    return {};
}

bool hasPartNotOfFives(const Board& region) {
    return partNotOfFives(region) != 0;
}

Board BoardEditor::region() const {
    // The board is built from its gaps, so the drawn cells are inverted; the mask drops bits
    // beyond the grid that the inversion would set.
    return croppedRegion(Board(kSide, kSide, ~cells_ & CellSet::firstCells(kCells)));
}

bool BoardEditor::paint(int row, int column) {
    const int cell = row * kSide + column;
    // Callers must have set stroke_ first. A cell already in the wanted state leaves the revision
    // alone, so a running count stays valid.
    if (cells_.contains(cell) == *stroke_) {
        return false;
    }
    if (*stroke_) {
        cells_.set(cell);
    } else {
        cells_.reset(cell);
    }
    changed();
    return true;
}

bool BoardEditor::press(int row, int column) {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) {
        return false;
    }
    stroke_ = !cell(row, column);
    lastRow_ = row;
    lastColumn_ = column;
    return paint(row, column);
}

bool BoardEditor::dragTo(int row, int column) {
    if (!stroke_) {
        return false;
    }
    // One step outside is kept as a place of its own, so a pointer off the grid doesn't paint the
    // edge cells, and a far-off report adds few steps.
    row = std::clamp(row, -1, kSide);
    column = std::clamp(column, -1, kSide);
    // Every cell on the way from the last one, one step at a time along the longer axis, so that
    // a quick stroke leaves no gap.
    const int dr = row - lastRow_;
    const int dc = column - lastColumn_;
    const int steps = std::max(std::abs(dr), std::abs(dc));
    bool any = false;
    for (int k = 1; k <= steps; ++k) {
        // Rounds dr * k / steps to the nearest cell, halves away from zero; the sign is needed
        // because integer division truncates. With dr = 1 and steps = 4, k = 1 to 4 gives 0, 1, 1,
        // 1. Without movement steps is 0 and the loop, with its division, is skipped.
        const int r = lastRow_ + (dr * k * 2 + (dr < 0 ? -steps : steps)) / (2 * steps);
        const int c = lastColumn_ + (dc * k * 2 + (dc < 0 ? -steps : steps)) / (2 * steps);
        if (r >= 0 && r < kSide && c >= 0 && c < kSide) {
            any |= paint(r, c);
        }
    }
    lastRow_ = row;
    lastColumn_ = column;
    return any;
}

void BoardEditor::moveCursor(int rows, int columns) {
    setCursor(cursorRow_ + rows, cursorColumn_ + columns);
}

void BoardEditor::setCursor(int row, int column) {
    cursorRow_ = std::clamp(row, 0, kSide - 1);
    cursorColumn_ = std::clamp(column, 0, kSide - 1);
}

bool BoardEditor::toggleAtCursor() {
    stroke_ = !cell(cursorRow_, cursorColumn_);
    const bool done = paint(cursorRow_, cursorColumn_);
    // Ends the one-cell stroke, or a later dragTo() would go on painting.
    stroke_.reset();
    return done;
}

void BoardEditor::load(const Board& region) {
    const Board cut = croppedRegion(region);
    CellSet cells;
    for (const int c : cut.freeCells()) {
        // Renumbers from the cropped board's width to the grid's: row 2, column 3 becomes 2 * 20 +
        // 3 = 43.
        cells.set(cut.rowOf(c) * kSide + cut.columnOf(c));
    }
    // Loading the same cells keeps the revision, and with it a count under way.
    if (cells != cells_) {
        cells_ = cells;
        changed();
    }
    stroke_.reset();
}

void BoardEditor::clear() {
    load(Board(0, 0));
}

std::optional<Board> BoardEditor::countWanted() const {
    if (cellCount() != kBoardCells) {
        return std::nullopt;
    }
    const Board drawn = region();
    if (hasPartNotOfFives(drawn) || counted_.contains(regionCode(drawn))) {
        return std::nullopt;
    }
    return drawn;
}

bool BoardEditor::countDone(std::uint64_t revision, const Board& region, RegionCount count) {
    if (revision != revision_) {
        return false;
    }
    counted_[regionCode(region)] = count;
    return true;
}

std::optional<RegionCount> BoardEditor::count() const {
    if (cellCount() != kBoardCells) {
        return std::nullopt;
    }
    const Board drawn = region();
    if (hasPartNotOfFives(drawn)) {
        // Zero tilings is known here without a search, so playRefusal() refuses at once instead of
        // asking to wait.
        return RegionCount{};
    }
    const auto known = counted_.find(regionCode(drawn));
    if (known == counted_.end()) {
        return std::nullopt;
    }
    return known->second;
}

Text BoardEditor::cellsText() const {
    const int n = cellCount();
    if (n < kBoardCells) {
        return Text(msg::kEditorCellsShort).arg(n).arg(kBoardCells - n);
    }
    if (n > kBoardCells) {
        return Text(msg::kEditorCellsOver).arg(n).arg(n - kBoardCells);
    }
    return msg::kEditorCellsSixty;
}

Text BoardEditor::countText() const {
    if (cellCount() != kBoardCells) {
        return {};
    }
    // Must come before count(), which also gives zero tilings here and would lead to the less
    // exact message.
    if (hasPartNotOfFives(region())) {
        return msg::kEditorNotFives;
    }
    const std::optional<RegionCount> known = count();
    if (!known) {
        return msg::kEditorCounting;
    }
    if (known->tilings == 0) {
        return msg::kEditorNoTiling;
    }
    return Text(msg::kEditorTilings).arg(known->tilings).arg(known->classes);
}

std::optional<Text> BoardEditor::playRefusal() const {
    if (cellCount() != kBoardCells) {
        return Text(msg::kEditorNeedsSixty).arg(cellCount());
    }
    const std::optional<RegionCount> known = count();
    if (!known) {
        return Text(msg::kEditorWaitForCount);
    }
    if (known->tilings == 0) {
        return Text(msg::kEditorCannotPlay);
    }
    return std::nullopt;
}

// Only the number of cells matters: a region without a tiling, or still being counted, can be
// saved.
std::optional<Text> BoardEditor::saveRefusal() const {
    if (cellCount() != kBoardCells) {
        return Text(msg::kEditorSaveNeedsSixty).arg(cellCount());
    }
    return std::nullopt;
}

std::optional<Text> BoardEditor::openCode(std::string_view code) {
    const DecodedRegion decoded = decodeRegionCode(code);
    if (!decoded.region) {
        // Without a region there must be a reason to show; None would give an empty text.
        return codeErrorText(decoded.error == CodeError::None ? CodeError::BadLength
                                                              : decoded.error);
    }
    load(*decoded.region);
    return std::nullopt;
}

}  // namespace vuxa

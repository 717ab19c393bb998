/*
 * Reduces regions of cells to one normal form and carries them to and from text. Most of it rests
 * on regionIdentity, which draws the region's images, each cropped to its box, and keeps the first
 * by before(), so that turned or shifted copies compare equal as plain boards. regionCode writes
 * that form and decodeRegionCode ends by computing it again, while boardKey and boardOfKey try the
 * listed names ahead of the codes. The functions share no state; partNotOfFives stands apart as a
 * flood fill.
 */
#include "core/region.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vuxa {
namespace {

// A character's place here is its value, 0 to 31, both for regionCode and for valueOf, so a
// changed order would give codes already kept another meaning.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCheckModulus = 31;

// `cells` are the free cells but Board takes the blocked ones, hence the complement, masked so
// that no bit past the box is set.
Board regionOf(int columns, int rows, const CellSet& cells) {
    return Board(columns, rows, CellSet::firstCells(columns * rows) & ~cells);
}

// Gives -1 for a character outside the alphabet, U among them. Case is folded first, so that 'o',
// 'i' and 'l' reach the look-alike tests too.
int valueOf(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        c = '0';
    } else if (c == 'I' || c == 'L') {
        c = '1';
    }
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The remainder, 0 to 30, is itself a place in the alphabet. A region of one cell has the values
// 0, 0, 16: 16 * 3 = 48, 48 mod 31 = 17, so its code is "00GH".
int checkOf(const std::vector<int>& values) {
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Weights 1..30 over and over: none is a multiple of the modulus.
        sum = (sum + values[i] * static_cast<int>(i % 30 + 1)) % kCheckModulus;
    }
    return sum;
}

// Whether image a comes before image b in the identity's order (both of one region).
bool before(const Board& a, const Board& b) {
    const bool aTall = a.columns() < a.rows();
    const bool bTall = b.columns() < b.rows();
    if (aTall != bTall) {
        return !aTall;
    }
    // Two images of one region have the same sides or swapped ones, so once both are tall or both
    // are not, a cell number means the same place in each.
    const CellSet aCells = a.freeCells();
    const CellSet bCells = b.freeCells();
    for (int cell = 0; cell < a.cellCount(); ++cell) {
        if (aCells.contains(cell) != bCells.contains(cell)) {
            return aCells.contains(cell);
        }
    }
    return false;
}

}  // namespace

Board croppedRegion(const Board& region) {
    const CellSet cells = region.freeCells();
    if (cells.none()) {
        return Board(0, 0);
    }
    // Each bound starts past the opposite edge, so the first cell sets all four. Without a cell
    // they would stay crossed, which is why the empty region returned above.
    int top = region.rows(), bottom = -1, left = region.columns(), right = -1;
    for (const int cell : cells) {
        top = std::min(top, region.rowOf(cell));
        bottom = std::max(bottom, region.rowOf(cell));
        left = std::min(left, region.columnOf(cell));
        right = std::max(right, region.columnOf(cell));
    }
    const int columns = right - left + 1;
    CellSet out;
    for (const int cell : cells) {
        // With top 2, left 4 and 3 columns, the cell in row 3, column 5 becomes (3 - 2) * 3 + 5 -
        // 4 = 4.
        out.set((region.rowOf(cell) - top) * columns + region.columnOf(cell) - left);
    }
    return regionOf(columns, bottom - top + 1, out);
}

Board regionImage(const Board& region, int symmetry) {
    const Board box = croppedRegion(region);
    const bool transpose = (symmetry & Board::kTranspose) != 0;
    const int columns = transpose ? box.rows() : box.columns();
    const int rows = transpose ? box.columns() : box.rows();
    CellSet out;
    for (const int cell : box.freeCells()) {
        int row = box.rowOf(cell);
        int column = box.columnOf(cell);
        // The transpose comes before the mirrors, which measure against the image's sides. In a
        // box 3 wide and 2 high, row 0, column 2 becomes row 2, column 0; mirrored left to right
        // in 2 columns it is column 1, cell 5.
        if (transpose) {
            std::swap(row, column);
        }
        if ((symmetry & Board::kMirrorLeftRight) != 0) {
            column = columns - 1 - column;
        }
        if ((symmetry & Board::kMirrorUpDown) != 0) {
            row = rows - 1 - row;
        }
        out.set(row * columns + column);
    }
    return regionOf(columns, rows, out);
}

// Every image of a region leads to the same set of images, so the first of them is the same
// whichever one is passed in.
Board regionIdentity(const Board& region) {
    Board best = regionImage(region, Board::kIdentity);
    for (int s = 1; s < Board::kMaxSymmetries; ++s) {
        const Board image = regionImage(region, s);
        if (before(image, best)) {
            best = image;
        }
    }
    return best;
}

const BoardChoice* boardChoiceOf(const Board& region) {
    const Board identity = regionIdentity(region);
    for (const BoardChoice& choice : kBoardChoices) {
        if (regionIdentity(*choice.board) == identity) {
            return &choice;
        }
    }
    return nullptr;
}

// Compares the board as it stands, not its identity: a turned copy of a listed board gets a code,
// which boardOfKey leads back to the listed board.
std::string boardKey(const Board& board) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == board) {
            return choice.name;
        }
    }
    return regionCode(board);
}

Board boardOfKey(std::string_view key) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (key == choice.name) {
            return *choice.board;
        }
    }
    const DecodedRegion decoded = decodeRegionCode(key);
    if (!decoded.region) {
        return kStandardBoard;
    }
    const BoardChoice* listed = boardChoiceOf(*decoded.region);
    return listed != nullptr ? *listed->board : *decoded.region;
}

std::optional<Board> regionFromRows(const std::vector<std::string>& rows, std::string* why) {
    const auto refuse = [why](const char* reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return std::nullopt;
    };
    // Only the columns from the first cell to the last count: gaps around are no part of the box.
    std::size_t left = std::string::npos;
    // Holds the end of the rightmost cell, one past it, until `left` is taken off below.
    std::size_t width = 0;
    for (const std::string& row : rows) {
        for (const char c : row) {
            if (c != '#' && c != '.') {
                return refuse("a character other than '#' and '.'");
            }
        }
        const std::size_t first = row.find('#');
        if (first != std::string::npos) {
            left = std::min(left, first);
            width = std::max(width, row.find_last_of('#') + 1);
        }
    }
    if (left == std::string::npos) {
        return Board(0, 0);
    }
    width -= left;
    std::size_t first = 0;
    std::size_t end = rows.size();
    while (first < end && rows[first].find('#') == std::string::npos) {
        ++first;
    }
    while (end > first && rows[end - 1].find('#') == std::string::npos) {
        --end;
    }
    // Checked after the empty margins are gone, so they don't count towards the limit, and before
    // any cell is numbered.
    if (end - first > static_cast<std::size_t>(kMaxRegionSide) ||
        width > static_cast<std::size_t>(kMaxRegionSide)) {
        return refuse("a box over 20 x 20");
    }
    const int columns = static_cast<int>(width);
    CellSet cells;
    for (std::size_t r = first; r < end; ++r) {
        for (std::size_t c = left; c < rows[r].size() && c < left + width; ++c) {
            if (rows[r][c] == '#') {
                cells.set(static_cast<int>(r - first) * columns + static_cast<int>(c - left));
            }
        }
    }
    return croppedRegion(regionOf(columns, static_cast<int>(end - first), cells));
}

std::vector<std::string> regionRows(const Board& region) {
    std::vector<std::string> rows;
    for (int row = 0; row < region.rows(); ++row) {
        std::string line;
        for (int column = 0; column < region.columns(); ++column) {
            line += region.isBlocked(region.cellAt(row, column)) ? '.' : '#';
        }
        rows.push_back(line);
    }
    return rows;
}

// Sides over kMaxRegionSide are not checked here, but decodeRegionCode refuses them, so a code
// meant to be read back needs a region within that limit.
std::string regionCode(const Board& region) {
    const Board identity = regionIdentity(region);
    if (identity.cellCount() == 0) {
        return {};
    }
    std::vector<int> values{identity.columns() - 1, identity.rows() - 1};
    const CellSet cells = identity.freeCells();
    for (int at = 0; at < identity.cellCount(); at += 5) {
        int value = 0;
        for (int bit = 0; bit < 5; ++bit) {
            // The cells "#.##." give binary 10110, which is 22, the letter P. Past the last cell
            // the test against cellCount() shifts in zeros.
            value = value << 1 | (at + bit < identity.cellCount() && cells.contains(at + bit));
        }
        values.push_back(value);
    }
    values.push_back(checkOf(values));
    std::string code;
    for (const int v : values) {
        code += kAlphabet[static_cast<std::size_t>(v)];
    }
    return code;
}

DecodedRegion decodeRegionCode(std::string_view code, bool sixtyCells) {
    std::vector<int> values;
    for (const char c : code) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        const int v = valueOf(c);
        if (v < 0) {
            return {std::nullopt, CodeError::BadCharacter};
        }
        values.push_back(v);
    }
    if (values.empty()) {
        return {std::nullopt, CodeError::Empty};
    }
    // The shortest code has two sides, one character of cells and the check; the sides can be read
    // from here on.
    if (values.size() < 4) {
        return {std::nullopt, CodeError::BadLength};
    }
    const int columns = values[0] + 1;
    const int rows = values[1] + 1;
    if (columns > kMaxRegionSide || rows > kMaxRegionSide) {
        return {std::nullopt, CodeError::TooLarge};
    }
    const int cellCount = columns * rows;
    // Cells are rounded up to whole fives: 60 cells take 12 characters, 15 in all.
    const std::size_t length = 2 + static_cast<std::size_t>((cellCount + 4) / 5) + 1;
    if (values.size() != length) {
        return {std::nullopt, CodeError::BadLength};
    }
    const int check = values.back();
    // The check must go before the sum is taken, as regionCode summed without it; the padding test
    // below also relies on the last value being cells.
    values.pop_back();
    if (checkOf(values) != check) {
        return {std::nullopt, CodeError::BadCheck};
    }
    CellSet cells;
    for (int at = 0; at < cellCount; ++at) {
        const int value = values[2 + static_cast<std::size_t>(at / 5)];
        if ((value >> (4 - at % 5) & 1) != 0) {
            cells.set(at);
        }
    }
    // The filling past the last cell must be gaps: one region, one code.
    const int padding = (5 - cellCount % 5) % 5;
    if ((values.back() & ((1 << padding) - 1)) != 0) {
        return {std::nullopt, CodeError::BadLength};
    }
    // A code may spell a turned image or a box with empty margins; it is accepted, and the result
    // is still the identity.
    const Board identity = regionIdentity(regionOf(columns, rows, cells));
    if (sixtyCells && identity.freeCellCount() != kBoardCells) {
        return {std::nullopt, CodeError::NotSixtyCells};
    }
    if (identity.freeCellCount() == 0) {
        return {std::nullopt, CodeError::NoCell};
    }
    return {identity, CodeError::None};
}

// Takes the parts one at a time out of `left`. Zero only means that no part's size rules out a
// tiling, not that one exists.
int partNotOfFives(const Board& region) {
    CellSet left = region.freeCells();
    std::vector<int> stack;
    while (left.any()) {
        int size = 0;
        stack.assign(1, left.first());
        left.reset(stack.back());
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++size;
            const int row = region.rowOf(cell);
            const int column = region.columnOf(cell);
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (region.onBoard(row + dr, column + dc) &&
                    left.contains(region.cellAt(row + dr, column + dc))) {
                    // A cell leaves `left` when it is pushed, not when it is popped, so one
                    // reached from two neighbours is counted once.
                    left.reset(region.cellAt(row + dr, column + dc));
                    stack.push_back(region.cellAt(row + dr, column + dc));
                }
            }
        }
        if (size % 5 != 0) {
            return size;
        }
    }
    return 0;
}

}  // namespace vuxa

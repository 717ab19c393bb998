/*
 * Packs a board and its given pieces into a short base-32 text and unpacks such a text again.
 * Writing goes from the board's kind through BitWriter to a check digit run over all that went
 * before; reading runs the check first, then rebuilds the board, then takes the bits through
 * BitReader and puts each piece back with placeByFirstCell. The fields carry no lengths of their
 * own, so both directions must keep the same order and the same widths, and the board has to be
 * known before a cell number can be read.
 */
#include "solutions/puzzle_code.h"

#include "core/region.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vuxa {

namespace {

constexpr int kDigitBits = 5;
constexpr int kOrientationBits = 3;
constexpr unsigned kAllPieces = (1U << kPieceCount) - 1;

// Bits for the board's cell numbers 0..cellCount() - 1.
int cellBits(const Board& board) {
    // Numbers 0 to 59 need bit_width(59) = 6 bits. The less one matters at powers of two: 64 cells
    // end at number 63, which still fits in 6.
    return std::bit_width(static_cast<unsigned>(board.cellCount() - 1));
}

int digitsFor(int bits) {
    // Rounds up: the twelve piece bits take (12 + 4) / 5 = 3 digits.
    return (bits + kDigitBits - 1) / kDigitBits;
}

// 2h + x in GF(32), modulo x^5 + x^2 + 1.
int checkStep(int h, int x) {
    h <<= 1;
    // A doubled value past five bits is brought back by the modulus, 0x25 being its bits 100101.
    // So h = 16 doubles to 32, and 32 ^ 37 leaves 5.
    if ((h & 0x20) != 0) {
        h ^= 0x25;
    }
    return h ^ x;
}

// A digit's value, reading as Crockford's decoding does; -1 for no digit.
int digitValue(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        return 0;
    }
    if (c == 'I' || c == 'L') {
        return 1;
    }
    // U is neither folded above nor in the alphabet, so it gives -1 as punctuation does.
    const std::size_t at = kCodeAlphabet.find(c);
    return at == std::string_view::npos || c == '\0' ? -1 : static_cast<int>(at);
}

// Collects fields of any width, highest bit first, without regard to where digits begin; only
// digits() cuts the row into fives.
class BitWriter {
public:
    void put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            bits_.push_back((value >> b & 1U) != 0);
        }
    }
    std::string digits() const {
        std::string out;
        for (std::size_t i = 0; i < bits_.size(); i += kDigitBits) {
            int value = 0;
            for (std::size_t b = i; b < i + kDigitBits; ++b) {
                // Positions past the last bit count as zero. With 21 bits the fifth digit holds
                // one real bit and four zeros.
                value = value << 1 | (b < bits_.size() && bits_[b] ? 1 : 0);
            }
            out += kCodeAlphabet[static_cast<std::size_t>(value)];
        }
        return out;
    }

private:
    std::vector<bool> bits_;
};

// The counterpart of BitWriter. It keeps a reference, so the digits must outlive it, and take()
// expects the bits asked for to be there.
class BitReader {
public:
    explicit BitReader(const std::vector<int>& digits) : digits_(digits) {}
    unsigned take(int bits) {
        unsigned value = 0;
        for (int b = 0; b < bits; ++b, ++at_) {
            const int digit = digits_[at_ / kDigitBits];
            // The bit at offset 0 of a digit is its highest, reached by a shift of 4; offset 4
            // needs no shift. A field may run on from one digit into the next.
            value = value << 1 |
                    static_cast<unsigned>(digit >> (kDigitBits - 1 - at_ % kDigitBits) & 1);
        }
        return value;
    }
    // The bits after the last one taken, which fill the last digit.
    bool restZero() {
        const std::size_t all = digits_.size() * kDigitBits;
        while (at_ < all) {
            if (take(1) != 0) {
                return false;
            }
        }
        return true;
    }

private:
    const std::vector<int>& digits_;
    std::size_t at_ = 0;
};

// The box code that puts the piece's first covered cell at `cell`, with its cells, when the
// piece lies there on the board's own cells.
std::optional<std::pair<int, CellSet>> placeByFirstCell(const Board& board, int piece,
                                                        int orientation, int cell) {
    const Tables& tables = sharedTables();
    // Finds the piece's first covered cell within its box, row by row. The box's corner follows by
    // stepping back from the board cell: if first is 2, the box starts in the cell's row, two
    // columns to its left.
    int first = 0;
    while (first < kBoxCells && !tables.covers(piece, orientation, first)) {
        ++first;
    }
    if (first == kBoxCells) {
        return std::nullopt;
    }
    const int row = board.rowOf(cell) - first / kBoxSide;
    const int column = board.columnOf(cell) - first % kBoxSide;
    // Codes name the box's columns -2..columns - 3 only.
    if (column < -2 || column > board.columns() - 3) {
        return std::nullopt;
    }
    const int code = board.code(row, column);
    const std::optional<CellSet> cells = board.pieceCells(tables, piece, orientation, code);
    // The placement is checked against the request: a piece whose first board cell is another one,
    // or that touches a blocked cell, is refused.
    if (!cells || cells->none() || cells->first() != cell || (*cells & board.blocked()).any()) {
        return std::nullopt;
    }
    return std::pair{code, *cells};
}

}  // namespace

char codeCheckDigit(std::string_view digits) {
    int h = 0;
    for (const char c : digits) {
        // A character that is no digit counts as 0 here, so callers must pass alphabet digits
        // only. For "1" h becomes 1 and the result is "2"; reading "12" then gives 2 * 1 ^ 2 = 0.
        h = checkStep(h, std::max(digitValue(c), 0));
    }
    // The check digit x ends it at 0: 2h + x = 0, and x is its own negative.
    return kCodeAlphabet[static_cast<std::size_t>(checkStep(h, 0))];
}

std::string puzzleCode(const Board& board, std::span<const GivenPiece> given) {
    // Boards are compared by value, and the index found becomes the kind digit. The order of
    // kBoardChoices is therefore part of the format: moving an entry would make existing codes
    // open another board.
    const auto* choice = std::find_if(std::begin(kBoardChoices), std::end(kBoardChoices),
                                      [&](const BoardChoice& c) { return *c.board == board; });
    std::string code;
    if (choice != std::end(kBoardChoices)) {
        code = kCodeAlphabet[static_cast<std::size_t>(choice - std::begin(kBoardChoices))];
    } else if (board.freeCellCount() == kBoardCells && regionIdentity(board) == board) {
        // The cells are numbered in the identity's box, which the region's code gives back.
        code = kRegionKind + regionCode(board);
    } else {
        return {};
    }
    // Sorts the pieces by number, whatever order they came in, since the reader matches fields to
    // the mask's bits by order alone. A piece number out of range or given twice yields an empty
    // code.
    std::array<std::optional<GivenPiece>, kPieceCount> byPiece;
    unsigned mask = 0;
    for (const GivenPiece& p : given) {
        if (p.piece < 0 || p.piece >= kPieceCount || (mask >> p.piece & 1U) != 0) {
            return {};
        }
        mask |= 1U << p.piece;
        byPiece[static_cast<std::size_t>(p.piece)] = p;
    }
    BitWriter bits;
    for (int p = 0; p < kPieceCount; ++p) {
        bits.put(mask >> p & 1U, 1);
    }
    for (const auto& p : byPiece) {
        if (!p) {
            continue;
        }
        const std::optional<CellSet> cells =
            board.pieceCells(sharedTables(), p->piece, p->orientation, p->position);
        if (!cells || cells->none()) {
            return {};
        }
        // Orientation numbers that mean the same shape are written as one, so they give the same
        // code.
        bits.put(static_cast<unsigned>(canonicalOrientation(p->piece, p->orientation)),
                 kOrientationBits);
        bits.put(static_cast<unsigned>(cells->first()), cellBits(board));
    }
    code += bits.digits();
    // Computed last, over the kind and any region code as well as the pieces' digits.
    code += codeCheckDigit(code);
    return code;
}

PuzzleCodeRead readPuzzleCode(std::string_view text) {
    std::vector<int> digits;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t') {
            continue;
        }
        const int value = digitValue(c);
        if (value < 0) {
            return {};
        }
        digits.push_back(value);
    }
    // A kind, the twelve bits of the pieces given and a check, at the least.
    if (digits.size() < 2 + static_cast<std::size_t>(digitsFor(kPieceCount))) {
        return {};
    }
    int h = 0;
    for (const int x : digits) {
        h = checkStep(h, x);
    }
    // Tested before the kind is looked at, so UnknownBoard is reported only for a code whose check
    // holds.
    if (h != 0) {
        return {};
    }
    const int kind = digits.front();
    Board board = kStandardBoard;
    std::size_t pieces = 1;  // where the pieces' digits begin
    if (kind < static_cast<int>(std::size(kBoardChoices))) {
        board = *kBoardChoices[kind].board;
    } else if (kind == digitValue(kRegionKind)) {
        // The region's code: its box's columns and rows less one, its cells, its own check.
        if (digits.size() < 3 || digits[1] >= kMaxRegionSide || digits[2] >= kMaxRegionSide) {
            return {};
        }
        // Two size digits, one bit per cell of the box, and the region's own check digit. A box of
        // 10 columns and 8 rows takes 2 + 16 + 1 = 19 digits.
        const std::size_t length =
            2 + static_cast<std::size_t>(digitsFor((digits[1] + 1) * (digits[2] + 1))) + 1;
        if (digits.size() < 1 + length + 1) {
            return {};
        }
        // Spelled anew from the digit values, so the decoder sees plain alphabet characters even
        // where the player typed small letters or an O for a zero.
        std::string region;
        for (std::size_t i = 1; i <= length; ++i) {
            region += kCodeAlphabet[static_cast<std::size_t>(digits[i])];
        }
        const DecodedRegion read = decodeRegionCode(region, true);
        if (!read.region) {
            return {};
        }
        board = *read.region;
        pieces = 1 + length;
    } else {
        return {std::nullopt, CodeRefusal::UnknownBoard};
    }
    const std::vector<int> payload(digits.begin() + static_cast<std::ptrdiff_t>(pieces),
                                   digits.end() - 1);
    BitReader bits(payload);
    unsigned mask = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        mask |= bits.take(1) << p;
    }
    const int count = std::popcount(mask);
    // The length must be exact, which keeps the takes below within the payload and leaves less
    // than one digit of filler. Two pieces on the 6x10 need 12 + 2 * (3 + 6) = 30 bits, so 6
    // digits.
    if (mask == 0 || mask == kAllPieces ||
        static_cast<int>(payload.size()) !=
            digitsFor(kPieceCount + count * (kOrientationBits + cellBits(board)))) {
        return {};
    }
    SharedPuzzle puzzle{board, {}};
    CellSet covered = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        if ((mask >> p & 1U) == 0) {
            continue;
        }
        const auto orientation = static_cast<int>(bits.take(kOrientationBits));
        const auto cell = static_cast<int>(bits.take(cellBits(board)));
        // Six bits can name 60 to 63, which are no cells of a 60-cell board.
        if (cell >= board.cellCount()) {
            return {};
        }
        // Each piece is tested against those placed before it, so a later piece that overlaps
        // refuses the whole code.
        const auto placed = placeByFirstCell(board, p, orientation, cell);
        if (!placed || (placed->second & covered).any()) {
            return {};
        }
        covered |= placed->second;
        puzzle.given.push_back({static_cast<std::int16_t>(p),
                                static_cast<std::int16_t>(placed->first),
                                canonicalOrientation(static_cast<std::int16_t>(p),
                                                     static_cast<std::int16_t>(orientation))});
    }
    // Filler bits that are set refuse the code even though its check digit holds.
    if (!bits.restZero()) {
        return {};
    }
    return {std::move(puzzle), CodeRefusal::Unreadable};
}

}  // namespace vuxa

#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace vuxa {

// The cells of the largest box a board may have (20 x 20): the length of everything indexed by
// cell.
inline constexpr int kMaxBoardCells = 400;

// A set of board cells: bit k is cell k (row * columns + column, row 0 at the top). Wide enough
// for any board's box; a number converts to the set of its bits, so that the cells of the small
// boards read as they always did (CellSet{0x1818000000} is the 8 x 8's centre).
class CellSet {
public:
    static constexpr int kWordBits = 64;
    static constexpr int kWords = (kMaxBoardCells + kWordBits - 1) / kWordBits;
    static constexpr int kBits = kWords * kWordBits;

    constexpr CellSet() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a number is a set of its bits.
    constexpr CellSet(std::uint64_t low) : words_{low} {}

    static constexpr CellSet single(int cell) {
        CellSet s;
        s.set(cell);
        return s;
    }
    // Cells 0..count - 1.
    static constexpr CellSet firstCells(int count) {
        CellSet s;
        for (int w = 0; w < kWords && count > 0; ++w, count -= kWordBits) {
            s.words_[w] = count >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        }
        return s;
    }

    constexpr bool contains(int cell) const {
        return (words_[cell / kWordBits] >> (cell % kWordBits) & 1U) != 0;
    }
    constexpr void set(int cell) {
        words_[cell / kWordBits] |= std::uint64_t{1} << cell % kWordBits;
    }
    constexpr void reset(int cell) {
        words_[cell / kWordBits] &= ~(std::uint64_t{1} << cell % kWordBits);
    }
    constexpr bool any() const {
        for (const std::uint64_t w : words_) {
            if (w != 0) {
                return true;
            }
        }
        return false;
    }
    constexpr bool none() const { return !any(); }
    constexpr int count() const {
        int n = 0;
        for (const std::uint64_t w : words_) {
            n += std::popcount(w);
        }
        return n;
    }
    // The lowest cell of the set, kBits when it is empty.
    constexpr int first() const {
        for (int w = 0; w < kWords; ++w) {
            if (words_[w] != 0) {
                return w * kWordBits + std::countr_zero(words_[w]);
            }
        }
        return kBits;
    }
    // The lowest cell not in the set.
    constexpr int firstMissing() const { return (~*this).first(); }
    // The first 64 cells as a number.
    constexpr std::uint64_t low() const { return words_[0]; }

    constexpr CellSet& operator|=(const CellSet& o) {
        for (int w = 0; w < kWords; ++w) {
            words_[w] |= o.words_[w];
        }
        return *this;
    }
    constexpr CellSet& operator&=(const CellSet& o) {
        for (int w = 0; w < kWords; ++w) {
            words_[w] &= o.words_[w];
        }
        return *this;
    }
    constexpr CellSet& operator^=(const CellSet& o) {
        for (int w = 0; w < kWords; ++w) {
            words_[w] ^= o.words_[w];
        }
        return *this;
    }
    friend constexpr CellSet operator|(CellSet a, const CellSet& b) { return a |= b; }
    friend constexpr CellSet operator&(CellSet a, const CellSet& b) { return a &= b; }
    friend constexpr CellSet operator^(CellSet a, const CellSet& b) { return a ^= b; }
    constexpr CellSet operator~() const {
        CellSet s;
        for (int w = 0; w < kWords; ++w) {
            s.words_[w] = ~words_[w];
        }
        return s;
    }
    constexpr CellSet operator<<(int n) const {
        CellSet s;
        for (int w = kWords - 1; w >= 0; --w) {
            const int from = w - n / kWordBits;
            if (from < 0) {
                continue;
            }
            const int shift = n % kWordBits;
            s.words_[w] = words_[from] << shift;
            if (shift != 0 && from > 0) {
                s.words_[w] |= words_[from - 1] >> (kWordBits - shift);
            }
        }
        return s;
    }
    constexpr CellSet operator>>(int n) const {
        CellSet s;
        for (int w = 0; w < kWords; ++w) {
            const int from = w + n / kWordBits;
            if (from >= kWords) {
                continue;
            }
            const int shift = n % kWordBits;
            s.words_[w] = words_[from] >> shift;
            if (shift != 0 && from + 1 < kWords) {
                s.words_[w] |= words_[from + 1] << (kWordBits - shift);
            }
        }
        return s;
    }

    friend constexpr bool operator==(const CellSet&, const CellSet&) = default;
    // Some order of sets, so that they can be sorted and searched.
    friend constexpr auto operator<=>(const CellSet&, const CellSet&) = default;

    // The cells in ascending order: for (int cell : cells).
    class Iterator {
    public:
        constexpr Iterator(const CellSet* set, int word, std::uint64_t bits)
            : set_(set), word_(word), bits_(bits) {
            settle();
        }
        constexpr int operator*() const { return word_ * kWordBits + std::countr_zero(bits_); }
        constexpr Iterator& operator++() {
            bits_ &= bits_ - 1;
            settle();
            return *this;
        }
        constexpr bool operator==(const Iterator& o) const {
            return word_ == o.word_ && bits_ == o.bits_;
        }

    private:
        constexpr void settle() {
            while (bits_ == 0 && word_ + 1 < kWords) {
                bits_ = set_->words_[++word_];
            }
        }
        const CellSet* set_;
        int word_;
        std::uint64_t bits_;
    };
    constexpr Iterator begin() const { return {this, 0, words_[0]}; }
    constexpr Iterator end() const { return {this, kWords - 1, 0}; }

private:
    std::array<std::uint64_t, kWords> words_{};
};

}  // namespace vuxa

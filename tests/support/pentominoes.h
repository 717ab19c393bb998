#pragma once

// The twelve pentominoes drawn and turned apart from the library, for tests that count tilings
// on their own: a fault the library and these shared would have to be made twice.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace vuxa::test {

// The twelve pentominoes, '#' a cell, in no particular orientation.
inline constexpr std::array<std::array<std::string_view, 3>, 12> kPictures = {{
    {".##", "##.", ".#."},  // F
    {"#####", "", ""},      // I
    {"####", "#...", ""},   // L
    {"##..", ".###", ""},   // N
    {"##", "##", "#."},     // P
    {"###", ".#.", ".#."},  // T
    {"#.#", "###", ""},     // U
    {"#..", "#..", "###"},  // V
    {"#..", "##.", ".##"},  // W
    {".#.", "###", ".#."},  // X
    {"####", ".#..", ""},   // Y
    {"##.", ".#.", ".##"},  // Z
}};

using Square = std::pair<int, int>;  // row, column
using Shape = std::vector<Square>;

// Moved to touch row 0 and column 0, squares in order: equal shapes compare equal.
inline Shape settled(Shape shape) {
    int top = shape[0].first;
    int left = shape[0].second;
    for (const auto& [row, column] : shape) {
        top = std::min(top, row);
        left = std::min(left, column);
    }
    for (auto& [row, column] : shape) {
        row -= top;
        column -= left;
    }
    std::sort(shape.begin(), shape.end());
    return shape;
}

// The distinct shapes of a picture under the four turns, mirrored and not.
inline std::vector<Shape> orientations(const std::array<std::string_view, 3>& picture) {
    Shape shape;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < static_cast<int>(picture[row].size()); ++column) {
            if (picture[row][column] == '#') {
                shape.emplace_back(row, column);
            }
        }
    }
    std::vector<Shape> out;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < 4; ++turn) {
            const Shape s = settled(shape);
            if (std::find(out.begin(), out.end(), s) == out.end()) {
                out.push_back(s);
            }
            for (auto& [row, column] : shape) {  // a quarter turn
                row = std::exchange(column, -row);
            }
        }
        for (auto& square : shape) {
            square.second = -square.second;
        }
    }
    return out;
}

}  // namespace vuxa::test

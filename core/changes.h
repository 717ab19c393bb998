#pragma once

#include <cstdint>

namespace vuxa {

// What a command changed, for the window to show: each bit names one group of controls.
enum class Change : std::uint16_t {
    Board = 1 << 0,     // cell tags, pictures and visibility
    Lines = 1 << 1,     // the separating lines
    Cursor = 1 << 2,    // the cursor box: its place or the cells it shows
    Guide = 1 << 3,     // which guide pictures show
    Message = 1 << 4,   // the message line
    Clock = 1 << 5,     // the elapsed-time box
    Menus = 1 << 6,     // check marks
    Labels = 1 << 7,    // the caption label and the pattern button
    Timers = 1 << 8,    // the clock and the redraw timer started or stopped
    Pictures = 1 << 9,  // the picture under the board or the loaded photo
};

class Changes {
public:
    constexpr Changes() = default;
    constexpr Changes(Change c) : bits_(static_cast<std::uint16_t>(c)) {}

    constexpr bool has(Change c) const { return (bits_ & static_cast<std::uint16_t>(c)) != 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr Changes& operator|=(Changes other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr Changes operator|(Changes a, Changes b) { return a |= b; }
    friend constexpr bool operator==(Changes, Changes) = default;

private:
    std::uint16_t bits_ = 0;
};

}  // namespace vuxa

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
    Cover = 1 << 10,    // the pause's cover over the board and the guide came or went
    Zoom = 1 << 11,     // the size the windows are shown at
    Shape = 1 << 12,    // the board's shape (another board was chosen)
    Looks = 1 << 13,    // the pieces' letters or the palette were switched
};

// What happened in the game, for the front and the records: each bit one kind of event.
enum class GameEvent : std::uint16_t {
    Started = 1 << 0,       // a game, a puzzle or a practice board began
    Fixed = 1 << 1,         // a piece was fixed
    PickedUp = 1 << 2,      // a fixed piece went back into the cursor
    Completed = 1 << 3,     // the last free cell was covered
    HintUsed = 1 << 4,      // a hint was given: its piece put in the cursor, or named
    BoardChanged = 1 << 5,  // another board is played on: its records, its tilings
    PieceNamed = 1 << 6,    // ... named, its guide picture marked, nothing moved
};

// A set of the bits of one of the enums above.
template <typename Bit>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(Bit c) : bits_(static_cast<std::uint16_t>(c)) {}

    constexpr bool has(Bit c) const { return (bits_ & static_cast<std::uint16_t>(c)) != 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr Flags& operator|=(Flags other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr Flags operator|(Flags a, Flags b) { return a |= b; }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    std::uint16_t bits_ = 0;
};

using Changes = Flags<Change>;
using GameEvents = Flags<GameEvent>;

}  // namespace vuxa

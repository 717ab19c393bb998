#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <variant>

#include "core/toolkit.h"

namespace vuxa {

inline constexpr const char* kSettingsApp = "VUXA";
inline constexpr const char* kSettingsSection = "Startup";

// The number at the start of a setting's text, rounded half to even into 16 bits (0 when the
// text does not begin with a number; out-of-range values are held at the range's ends).
std::int16_t settingNumber(const std::string& text);
// Rounds half to even, held within 16 bits.
std::int16_t roundHalfEven16(double value);

// What the game keeps between runs, one member a key of kSettingKeys.
struct Settings {
    std::int16_t Game = 0;     // GameMode: 0 normal, 1 practice
    std::int16_t Play = 0;     // PlayStyle: 0 without background, 1 with
    std::string Phot;          // the background picture's file; empty: the built-in photo
    std::int16_t Count = 0;    // 1: the count of tilings still possible is shown
    std::string Zoom;          // the windows' size in percent, as stored; empty: never chosen
    std::string Board;         // the board's name ("6x10", "5x12", ...), as stored
    std::int16_t Speech = 0;   // 1: the game speaks
    std::int16_t Letters = 0;  // 1: the pieces show their letters
    std::int16_t Palette = 0;  // 1: the looks for colour-vision deficiencies
    // The keys that held a value other than their default text when read, and those whose item
    // the player has used since: the one record of what Written::OnceUsed keeps writing.
    std::set<std::string> used;
    void markUsed(const char* key) { used.insert(key); }
    bool isUsed(const char* key) const { return used.count(key) != 0; }
};

// When the end command writes a key.
enum class Written {
    Always,
    // Only a value of its own: a path cleared because its picture failed leaves the stored one
    // for the next start to try.
    UnlessDefault,
    // Once used: while it differs from its default (a switch while it is on), and ever after it
    // was stored or its item was used (Settings::used: a size or a board chosen, even the
    // default one). A setting never used adds no key.
    OnceUsed,
};

// One key of the settings. Its type is its member's: a number member is a switch, 0 or 1, read
// from the text's leading number (settingNumber) with any number but 0 as 1; a text member is
// the text as stored. `fallback` is what a missing key reads as, its default.
struct SettingKey {
    const char* key;
    std::variant<std::int16_t Settings::*, std::string Settings::*> member;
    const char* fallback;
    Written written;
};

inline const SettingKey kSettingKeys[] = {
    {"Game", &Settings::Game, "0", Written::Always},
    {"Play", &Settings::Play, "0", Written::Always},
    {"Phot", &Settings::Phot, "", Written::UnlessDefault},
    {"Count", &Settings::Count, "", Written::OnceUsed},
    {"Zoom", &Settings::Zoom, "", Written::OnceUsed},
    {"Board", &Settings::Board, "", Written::OnceUsed},
    {"Speech", &Settings::Speech, "", Written::OnceUsed},
    {"Letters", &Settings::Letters, "", Written::OnceUsed},
    {"Palette", &Settings::Palette, "", Written::OnceUsed},
};

// Reads every key of kSettingKeys, in its order.
Settings readSettings(Toolkit& toolkit);
// Writes the keys of kSettingKeys in their order, each as its rule says; `settings.used` says
// which keys were there when read or have been used since.
void writeSettings(Toolkit& toolkit, const Settings& settings);

}  // namespace vuxa

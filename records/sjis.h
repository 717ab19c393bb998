#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuxa::sjis {

// UTF-8 to code page 932 ("windows-31j"), as Windows maps it. No value when a character has no
// code there, an invisible one (U+200B, U+FEFF, a variation selector) as much as any other.
std::optional<std::string> fromUtf8(std::string_view utf8);
// Code page 932 to UTF-8 as Windows reads it (each byte below 0x80 is the code point of the same
// number); bytes that are not valid code page 932 become U+FFFD.
std::string toUtf8(std::string_view bytes);
// Replaces the characters that Windows stores by a look-alike of code page 932 (the wave dash
// U+301C becomes U+FF5E, and so on), so that text typed on this system maps like it does there.
std::string mapLookAlikes(std::string_view utf8);
// Removes the characters that code page 932 cannot hold.
std::string dropUnmappable(std::string_view utf8);
// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string truncate(std::string_view bytes, std::size_t maxBytes);
// True for a byte that starts a double-byte character.
bool isLeadByte(unsigned char byte);

// ICU's table follows IBM in rotating three control codes (0x1A reads U+001C, 0x1C reads U+007F,
// 0x7F reads U+001A), where code page 932 on Windows maps each to itself. One table, looked up
// both ways, undoes the rotation on either side of the converter: each entry is the code as
// Windows has it and the code ICU puts in its place.
struct RotatedControl {
    char16_t windows;
    char16_t icu;
};
inline constexpr RotatedControl kRotatedControls[] = {{0x1A, 0x1C}, {0x1C, 0x7F}, {0x7F, 0x1A}};
// A code unit as ICU's converter takes it, and back; any other unit is itself.
char16_t windowsToIcuControl(char16_t unit);
char16_t icuToWindowsControl(char16_t unit);

}  // namespace vuxa::sjis

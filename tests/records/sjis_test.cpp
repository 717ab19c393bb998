#include <gtest/gtest.h>

#include <string>

#include "records/sjis.h"

namespace vuxa {
namespace {

std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Code page 932 on Windows maps every byte below 0x80 to the code point of the same number,
// the control codes 0x1A, 0x1C and 0x7F included.
TEST(SjisTest, SingleBytesBelow0x80AreThemselvesBothWays) {
    for (int b = 0; b < 0x80; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(sjis::toUtf8(byte), utf8Of(static_cast<char32_t>(b)));
        EXPECT_EQ(sjis::fromUtf8(utf8Of(static_cast<char32_t>(b))), byte);
    }
    EXPECT_EQ(sjis::toUtf8("a\x1A\x82\xA0\x1C\x7F"), "a\x1A\xE3\x81\x82\x1C\x7F")
        << "also between double-byte characters";
    EXPECT_EQ(sjis::toUtf8("\x80\xFD\x81"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "bytes that are no character still read as U+FFFD";
}

// The rotation is one table looked up both ways: each entry maps to its partner, and each way
// undoes the other for every code unit, so no other unit is taken for one of the three.
TEST(SjisTest, ControlRotationRoundTripsForEveryEntry) {
    for (const sjis::RotatedControl& c : sjis::kRotatedControls) {
        SCOPED_TRACE(static_cast<int>(c.windows));
        EXPECT_EQ(sjis::windowsToIcuControl(c.windows), c.icu);
        EXPECT_EQ(sjis::icuToWindowsControl(c.icu), c.windows);
    }
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const auto unit = static_cast<char16_t>(u);
        ASSERT_EQ(sjis::icuToWindowsControl(sjis::windowsToIcuControl(unit)), unit) << u;
        ASSERT_EQ(sjis::windowsToIcuControl(sjis::icuToWindowsControl(unit)), unit) << u;
    }
}

// Characters that code page 932 has no code for must be refused, not left out: a name would
// otherwise lose them without a word, or be stored as blanks.
TEST(SjisTest, DefaultIgnorableCharactersAreUnmappableLikeAnyOther) {
    const char32_t cases[] = {
        0x00AD,                    // soft hyphen
        0x034F,                    // combining grapheme joiner
        0x061C,  0x115F,  0x180B,  // Arabic letter mark, Hangul filler, Mongolian selector
        0x180E,  0x200B,  0x200D,  // Mongolian vowel separator, zero width space and joiner
        0x2060,  0x2064,  0x3164,  // word joiner, invisible plus, Hangul filler
        0xFE00,  0xFE0F,  0xFEFF,  // variation selectors, byte order mark
        0xFFA0,  0xFFF0,  0xFFF8,  // halfwidth Hangul filler, unassigned specials
        0x1D173, 0xE0001, 0xE0100, 0xE01EF, 0xE0FFF,
    };
    for (const char32_t c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<unsigned>(c)));
        const std::string text = "太" + utf8Of(c) + "郎";
        EXPECT_EQ(sjis::fromUtf8(text), std::nullopt);
        EXPECT_EQ(sjis::fromUtf8(utf8Of(c)), std::nullopt);
        EXPECT_EQ(sjis::dropUnmappable(text), "太郎");
    }
    EXPECT_EQ(sjis::fromUtf8("太郎"), std::string("\x91\xBE\x98\x59"));
}

// ICU stores U+F86F as the bytes of U+2116: a name would come back with another character.
TEST(SjisTest, OneWayMappingsAreRefused) {
    EXPECT_FALSE(sjis::fromUtf8("\uF86F"));
    EXPECT_FALSE(sjis::fromUtf8("太郎\uF86F"));
    EXPECT_EQ(sjis::dropUnmappable("太\uF86F郎"), "太郎");
    EXPECT_EQ(sjis::fromUtf8("№"), std::optional<std::string>("\x87\x82"));
}

// Text that is not UTF-8 (a stray continuation byte, a lead byte cut off, an overlong form, a
// surrogate) reads as U+FFFD in the look-alike step, which the step that keeps what code page 932
// can hold then drops; the characters around it are kept.
TEST(SjisTest, MalformedUtf8ReadsAsReplacementAndIsDropped) {
    const std::string kReplacement = "\uFFFD";
    const struct {
        const char* bytes;
        int replacements;
    } cases[] = {
        {"\x80", 1},     {"\xFF", 1},         {"\xE3\x80", 1},
        {"\xC0\xAF", 2}, {"\xED\xA0\x80", 3}, {"\xF4\x90\x80\x80", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string replaced;
        for (int i = 0; i < c.replacements; ++i) {
            replaced += kReplacement;
        }
        const std::string text = std::string("太\u301C") + c.bytes + "郎";
        EXPECT_EQ(sjis::mapLookAlikes(text), "太\uFF5E" + replaced + "郎");
        EXPECT_EQ(sjis::dropUnmappable(sjis::mapLookAlikes(text)), "太\uFF5E郎");
        EXPECT_EQ(sjis::dropUnmappable(text), "太郎") << "the wave dash is mapped only by its step";
    }
}

}  // namespace
}  // namespace vuxa

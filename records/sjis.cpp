#include "records/sjis.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <memory>
#include <vector>

namespace vuxa::sjis {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter() {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return c;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status)) {
        return {};
    }
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out(utf16.size() * 3 + 1, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length,
                       reinterpret_cast<const UChar*>(utf16.data()),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) {
        return {};
    }
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Each code point of the text in order. A sequence that is no UTF-8 character comes as U+FFFD,
// as the conversions above read it (one for each maximal part of a character that is cut off).
template <typename Visit>
void forEachCodePoint(std::string_view utf8, Visit visit) {
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto n = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < n) {
        UChar32 c;
        U8_NEXT(s, i, n, c);
        visit(c < 0 ? 0xFFFD : c);
    }
}

// One code point as UTF-8.
void appendCodePoint(std::string& out, UChar32 c) {
    char buf[4];
    int32_t i = 0;
    UBool error = false;
    U8_APPEND(buf, i, 4, c, error);
    if (!error) {
        out.append(buf, static_cast<std::size_t>(i));
    }
}

UChar32 lookAlike(UChar32 c) {
    switch (c) {
        case 0x301C:
            return 0xFF5E;  // wave dash -> fullwidth tilde
        case 0x2016:
            return 0x2225;  // double vertical line -> parallel to
        case 0x2212:
            return 0xFF0D;  // minus sign -> fullwidth hyphen-minus
        case 0x00A2:
            return 0xFFE0;  // cent
        case 0x00A3:
            return 0xFFE1;  // pound
        case 0x00AC:
            return 0xFFE2;  // not sign
        case 0x00A6:
            return 0xFFE4;  // broken bar
        case 0x2014:
            return 0x2015;  // em dash -> horizontal bar
        default:
            return c;
    }
}

// ICU's own stop callback lets default-ignorable characters (zero width space, variation
// selectors, ...) through as if they were nothing, so a name would lose them without a word.
// This one stops at every character that has no code, those included.
void stopAtEveryUnmappable(const void*, UConverterFromUnicodeArgs*, const UChar*, int32_t, UChar32,
                           UConverterCallbackReason, UErrorCode*) {}

// Every byte that is no character reads as U+FFFD. ICU's substitution writes U+001A for some
// single bytes, which a real 0x1A must be told from.
void replacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) {
        return;  // reset, close or clone: nothing to write
    }
    static const UChar fffd = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &fffd, 1, 0, status);
}

// The entry whose `from` code is the unit gives its `to` code.
char16_t lookUp(char16_t unit, char16_t RotatedControl::*from, char16_t RotatedControl::*to) {
    for (const RotatedControl& c : kRotatedControls) {
        if (unit == c.*from) {
            return c.*to;
        }
    }
    return unit;
}

Converter openStoppingConverter() {
    Converter conv = openConverter();
    if (!conv) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(conv.get(), stopAtEveryUnmappable, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return conv;
}

bool mappable(UConverter* conv, UChar32 c) {
    UChar units[2];
    int32_t n = 0;
    UBool error = false;
    U16_APPEND(units, n, 2, c < 0x80 ? windowsToIcuControl(static_cast<char16_t>(c)) : c, error);
    if (error) {
        return false;
    }
    char out[8];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(conv);
    const int32_t length = ucnv_fromUChars(conv, out, sizeof out, units, n, &status);
    if (U_FAILURE(status)) {
        return false;
    }
    // A one-way mapping (U+F86F is stored as the bytes of U+2116) would store another character.
    std::string back;
    appendCodePoint(back, c);
    return toUtf8(std::string_view(out, static_cast<std::size_t>(length))) == back;
}

}  // namespace

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

char16_t windowsToIcuControl(char16_t unit) {
    return lookUp(unit, &RotatedControl::windows, &RotatedControl::icu);
}

char16_t icuToWindowsControl(char16_t unit) {
    return lookUp(unit, &RotatedControl::icu, &RotatedControl::windows);
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    Converter conv = openStoppingConverter();
    if (!conv) {
        return std::nullopt;
    }
    std::u16string utf16 = utf8ToUtf16(utf8);
    if (utf16.find(u'\uFFFD') != std::u16string::npos) {
        return std::nullopt;  // not valid UTF-8 to begin with
    }
    for (auto& unit : utf16) {
        unit = windowsToIcuControl(unit);
    }
    std::string out(utf16.size() * 2 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(conv.get(), out.data(), static_cast<int32_t>(out.size()),
                                           reinterpret_cast<const UChar*>(utf16.data()),
                                           static_cast<int32_t>(utf16.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(length));
    if (toUtf8(out) != utf8) {
        return std::nullopt;  // a one-way mapping: the bytes would read back as other text
    }
    return out;
}

std::string toUtf8(std::string_view bytes) {
    Converter conv = openConverter();
    if (!conv) {
        return {};
    }
    std::u16string utf16(bytes.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(conv.get(), replacementCharacter, nullptr, nullptr, nullptr, &status);
    const int32_t length = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(utf16.data()),
                                         static_cast<int32_t>(utf16.size()), bytes.data(),
                                         static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return {};
    }
    utf16.resize(static_cast<std::size_t>(length));
    for (auto& unit : utf16) {
        unit = icuToWindowsControl(unit);
    }
    return utf16ToUtf8(utf16);
}

std::string mapLookAlikes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](UChar32 c) { appendCodePoint(out, lookAlike(c)); });
    return out;
}

std::string dropUnmappable(std::string_view utf8) {
    Converter conv = openStoppingConverter();
    std::string out;
    if (!conv) {
        return out;
    }
    // U+FFFD, which a malformed sequence reads as, has no code in code page 932: it is dropped.
    forEachCodePoint(utf8, [&](UChar32 c) {
        if (mappable(conv.get(), c)) {
            appendCodePoint(out, c);
        }
    });
    return out;
}

std::string truncate(std::string_view bytes, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t width = isLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        if (i + width > maxBytes) {
            break;
        }
        i += width;
    }
    return std::string(bytes.substr(0, std::min(i, bytes.size())));
}

}  // namespace vuxa::sjis

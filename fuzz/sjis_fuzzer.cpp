// Code page 932 both ways, on any bytes: what a foreign score file holds and what a player types.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "records/sjis.h"

namespace {

using vuxa::fuzz::check;
using vuxa::fuzz::codePoints;
using vuxa::fuzz::validUtf8;

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// Where each character of code page 932 bytes ends; a lead byte left last ends one past the end.
std::vector<std::size_t> boundaries(const std::string& bytes) {
    std::vector<std::size_t> out{0};
    std::size_t i = 0;
    while (i < bytes.size()) {
        i += vuxa::sjis::isLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        out.push_back(i);
    }
    return out;
}

void checkTruncate(const std::string& bytes, std::size_t maxBytes, bool wellFormed) {
    const std::string cut = vuxa::sjis::truncate(bytes, maxBytes);
    check(bytes.compare(0, cut.size(), cut) == 0, "truncate keeps a prefix");
    check(cut.size() <= maxBytes || cut == bytes, "truncate keeps to the limit");
    // The longest prefix within the limit that ends where a character ends.
    std::size_t best = 0;
    for (const std::size_t b : boundaries(bytes)) {
        if (b <= maxBytes) {
            best = std::min(b, bytes.size());
        }
    }
    check(cut.size() == best, "truncate ends on the last character boundary within the limit");
    if (wellFormed) {
        const std::string whole = vuxa::sjis::toUtf8(bytes);
        const std::string part = vuxa::sjis::toUtf8(cut);
        check(whole.compare(0, part.size(), part) == 0, "a cut text reads as a prefix");
        check(part.find(kReplacement) == std::string::npos, "a cut text has no broken character");
    }
}

// Text as a player types it, after the look-alike step the name prompt applies.
void checkFromUtf8(const std::string& text, const std::vector<std::size_t>& limits) {
    const std::string mapped = vuxa::sjis::mapLookAlikes(text);
    check(validUtf8(mapped), "look-alike mapping gives UTF-8");
    check(vuxa::sjis::mapLookAlikes(mapped) == mapped, "look-alike mapping is settled at once");
    const std::optional<std::string> bytes = vuxa::sjis::fromUtf8(mapped);
    const std::string kept = vuxa::sjis::dropUnmappable(mapped);
    // The text offered again after a refusal must be accepted, and must differ from the refused.
    check(vuxa::sjis::fromUtf8(kept).has_value(), "what is kept can be stored");
    if (!bytes) {
        check(kept != mapped, "a refused text loses a character when offered again");
        return;
    }
    check(kept == mapped, "a storable text keeps every character");
    check(vuxa::sjis::toUtf8(*bytes) == mapped, "stored bytes read back as the text");
    for (const std::size_t limit : limits) {
        checkTruncate(*bytes, limit, true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    vuxa::fuzz::Choices choose(data, size);
    const std::vector<std::size_t> limits = {20, choose.below(size + 2)};

    // Reading: any bytes give UTF-8, one character per byte below 0x80 and per half-width
    // katakana byte, as Windows reads them.
    const std::string read = vuxa::sjis::toUtf8(input);
    check(validUtf8(read), "reading gives UTF-8");
    std::vector<std::uint32_t> singles;
    bool singleBytesOnly = true;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (b < 0x80) {
            singles.push_back(b);
        } else if (b >= 0xA1 && b <= 0xDF) {
            singles.push_back(0xFF61 + (b - 0xA1));
        } else {
            singleBytesOnly = false;
            break;
        }
    }
    if (singleBytesOnly) {
        check(codePoints(read) == singles, "single bytes read as on Windows");
    }
    for (const std::size_t limit : limits) {
        checkTruncate(input, limit, false);
    }

    // Writing: the input as typed text, and what was read, both ways round.
    if (validUtf8(input)) {
        checkFromUtf8(input, limits);
    } else {
        check(!vuxa::sjis::fromUtf8(input).has_value(), "broken UTF-8 is refused");
    }
    checkFromUtf8(read, limits);
    return 0;
}

#pragma once

#include <QFile>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QIODevice;

namespace vuxa::qt {

// The budget of one picture, so that no picture (at every start-up through "Phot") can take the
// program's memory or hold up its window. Figures measured on the development machine while it
// was busy with other work (Qt 6.4, libpng 1.6, libjpeg-turbo 2.1): the worst pictures admitted
// decode in under 1.9 s and peak under 320 MB; before, a 549-byte progressive JPEG that claims
// 46000 x 46000 pixels took 13.8 s and 6.3 GB.
//
// The most pixels a header may claim. The board shows a few hundred, but the player's own photos
// must load: cameras of 50 megapixels write up to 51.1 MP (8256 x 6192; a camera JPEG of 50 MP
// takes 0.2 s). At the limit, a PNG of noise behind the Paeth filter takes 1.9 s and 35 MB (Qt
// reads it scaled, row by row), a baseline 4:4:4 JPEG of noise at quality 100 1.6 s and 45 MB.
// Pictures decoded whole (BMP, GIF, interlaced or 16-bit PNG) stay within the 128 MB allocation
// limit as well: a 16-bit PNG of 16.7 MP takes 1.3 s and 315 MB, a GIF of 32 MP 0.9 s and 287 MB.
inline constexpr std::int64_t kMaxPicturePixels = 52'000'000;

// A JPEG can cost far more than its pixels. A progressive one (or one whose components come in
// separate scans) is held whole as coefficients, outside the allocation limit, and every scan runs
// over them again; nothing in the format bounds the number of scans (1,900 scans of 4 MP took
// 4.9 s). Its work is counted in coefficients decoded, a visit of one 8 x 8 block by a scan
// counting as kJpegBlockVisitCost of them (worst cases: 9 ns a coefficient, 33 ns a visit). Every
// baseline JPEG of up to three components within the pixel budget passes (52 MP at 4:4:4: 166
// million); of noise at quality 100, a progressive 4:2:0 one of 40 MP takes 1.6 s and 161 MB, a
// 4:4:4 one of 22.8 MP 1.5 s and 177 MB, one of 190 scans and 12 MP 1.3 s and 110 MB.
inline constexpr std::int64_t kJpegBlockVisitCost = 4;
// Arithmetic coding (rare, but decoded) costs up to 13 times as much: a baseline 4:4:4 JPEG of
// noise at 52 MP took 20 s; at 3.5 MP, what the limit admits, 1.6 s.
inline constexpr std::int64_t kJpegArithmeticCost = 16;
inline constexpr std::int64_t kMaxJpegWork = 180'000'000;
// What a JPEG decoded scan by scan may hold as coefficients (2 bytes each), for components that
// no scan fills and so no work counts.
inline constexpr std::int64_t kMaxJpegBufferBytes = 256LL * 1024 * 1024;

// What decoding a JPEG will cost, read from its markers alone.
struct JpegCost {
    std::int64_t pixels = 0;
    int scans = 0;
    std::int64_t work = 0;         // coefficients decoded, block visits weighted
    std::int64_t bufferBytes = 0;  // the whole-picture coefficient buffer, when one is needed
};

// Reads the device from its current position to the end of the first picture. Nothing when it
// does not begin like a JPEG; a JPEG whose markers make no frame reads as unbounded.
std::optional<JpegCost> jpegCost(QIODevice& device);

// Opens a picture file for reading, only when it is a regular file: a FIFO named as the picture
// would otherwise block the program for ever, and a device would never end.
std::unique_ptr<QFile> openPictureFile(const std::string& path);

// Whether a picture whose header claims this size is within the pixel budget.
bool withinPixelBudget(QSize size);

// What decoding the picture on the device costs as far as its markers tell (a JPEG's; other
// formats are bounded by their size): within the budget, beyond it, or not to be told, since the
// markers make no picture a decoder would go through (or the device cannot be read). Reads from
// the device's start and leaves it there, so run it before a reader has read the header.
enum class DecodeBudget { Within, TooLarge, Malformed };
DecodeBudget decodeBudget(QIODevice& device);

}  // namespace vuxa::qt

#include "ui/qt/picture_file.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuxa::qt {
namespace {

constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max();

// Reads a device byte by byte through a buffer; seeks only forward.
class ByteReader {
public:
    explicit ByteReader(QIODevice& device) : device_(device) {}

    bool get(std::uint8_t& b) {
        if (pos_ == buffer_.size() && !fill()) {
            return false;
        }
        b = static_cast<std::uint8_t>(buffer_[pos_++]);
        return true;
    }
    bool get16(int& v) {
        std::uint8_t hi = 0;
        std::uint8_t lo = 0;
        if (!get(hi) || !get(lo)) {
            return false;
        }
        v = hi << 8 | lo;
        return true;
    }
    bool skip(qint64 n) {
        while (n > 0) {
            if (pos_ == buffer_.size() && !fill()) {
                return false;
            }
            const qint64 step = std::min<qint64>(n, buffer_.size() - pos_);
            pos_ += step;
            n -= step;
        }
        return true;
    }
    // Moves to just after the next 0xFF byte.
    bool skipPastFF() {
        for (;;) {
            if (pos_ == buffer_.size() && !fill()) {
                return false;
            }
            const char* start = buffer_.constData() + pos_;
            const void* ff =
                std::memchr(start, 0xFF, static_cast<std::size_t>(buffer_.size() - pos_));
            if (ff != nullptr) {
                pos_ += static_cast<const char*>(ff) - start + 1;
                return true;
            }
            pos_ = buffer_.size();
        }
    }

private:
    bool fill() {
        buffer_ = device_.read(64 * 1024);
        pos_ = 0;
        return !buffer_.isEmpty();
    }

    QIODevice& device_;
    QByteArray buffer_;
    qint64 pos_ = 0;
};

struct Component {
    int id = 0;
    int h = 1;
    int v = 1;
};

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

bool isFrameMarker(int m) {
    // SOF0-SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// The marker after a scan's entropy-coded data: 0xFF 0x00 is a stuffed data byte and the
// restart markers belong to the scan.
std::optional<int> markerAfterScan(ByteReader& in) {
    for (;;) {
        if (!in.skipPastFF()) {
            return std::nullopt;
        }
        std::uint8_t b = 0xFF;
        while (b == 0xFF) {
            if (!in.get(b)) {
                return std::nullopt;
            }
        }
        if (b != 0x00 && (b < 0xD0 || b > 0xD7)) {
            return b;
        }
    }
}

}  // namespace

std::optional<JpegCost> jpegCost(QIODevice& device) {
    ByteReader in(device);
    std::uint8_t soi0 = 0;
    std::uint8_t soi1 = 0;
    if (!in.get(soi0) || !in.get(soi1) || soi0 != 0xFF || soi1 != 0xD8) {
        return std::nullopt;
    }
    JpegCost cost;
    std::vector<Component> components;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int hMax = 1;
    int vMax = 1;
    bool progressive = false;
    bool arithmetic = false;
    std::int64_t frameBuffer = 0;
    const auto unbounded = [&cost] {
        cost.work = kUnbounded;
        return cost;
    };
    int pending = -1;  // the marker a scan's end read, when it has not been handled yet
    for (;;) {
        int m = 0;
        if (pending >= 0) {
            m = pending;
            pending = -1;
        } else {
            // The decoder skips stray bytes between segments as well.
            if (!in.skipPastFF()) {
                break;
            }
            std::uint8_t b = 0xFF;
            while (b == 0xFF) {
                if (!in.get(b)) {
                    return cost;
                }
            }
            if (b == 0x00) {
                continue;
            }
            m = b;
        }
        if (m == 0xD9 || m == 0xD8) {
            break;  // the end of the picture; a second start is an error that ends decoding
        }
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            continue;  // markers without a segment
        }
        int length = 0;
        if (!in.get16(length)) {
            break;
        }
        if (length < 2) {
            return unbounded();
        }
        if (isFrameMarker(m)) {
            if (!components.empty()) {
                break;  // a second frame ends decoding with an error
            }
            std::uint8_t precision = 0;
            int h = 0;
            int w = 0;
            std::uint8_t count = 0;
            if (!in.get(precision) || !in.get16(h) || !in.get16(w) || !in.get(count)) {
                break;
            }
            if (w == 0 || h == 0 || count == 0) {
                return unbounded();  // a height given later (DNL) is not decoded; no frame at all
            }
            for (int c = 0; c < count; ++c) {
                std::uint8_t id = 0;
                std::uint8_t hv = 0;
                std::uint8_t table = 0;
                if (!in.get(id) || !in.get(hv) || !in.get(table)) {
                    return unbounded();
                }
                Component comp{id, std::max(1, hv >> 4), std::max(1, hv & 15)};
                hMax = std::max(hMax, comp.h);
                vMax = std::max(vMax, comp.v);
                components.push_back(comp);
            }
            if (!in.skip(length - 8 - 3 * count)) {
                break;
            }
            width = w;
            height = h;
            cost.pixels = width * height;
            progressive = (m & 3) == 2;  // SOF2, SOF6, SOF10, SOF14
            arithmetic = m >= 0xC9;      // SOF9 and above
            const std::int64_t mcuColumns = ceilDiv(width, 8 * hMax);
            const std::int64_t mcuRows = ceilDiv(height, 8 * vMax);
            for (const Component& comp : components) {
                // Whole MCUs of each component, 64 coefficients of 2 bytes a block.
                frameBuffer += mcuColumns * comp.h * mcuRows * comp.v * 128;
            }
            continue;
        }
        if (m != 0xDA) {
            if (!in.skip(length - 2)) {
                break;
            }
            continue;
        }
        // A scan.
        if (components.empty()) {
            return unbounded();
        }
        std::uint8_t count = 0;
        if (!in.get(count) || count == 0) {
            return unbounded();
        }
        std::vector<const Component*> inScan;
        for (int c = 0; c < count; ++c) {
            std::uint8_t id = 0;
            std::uint8_t tables = 0;
            if (!in.get(id) || !in.get(tables)) {
                return cost;
            }
            const auto it = std::find_if(components.begin(), components.end(),
                                         [id](const Component& comp) { return comp.id == id; });
            if (it == components.end()) {
                return unbounded();
            }
            inScan.push_back(&*it);
        }
        std::uint8_t ss = 0;
        std::uint8_t se = 0;
        std::uint8_t a = 0;
        if (!in.get(ss) || !in.get(se) || !in.get(a) || !in.skip(length - 6 - 2 * count)) {
            break;
        }
        // Decoded scan by scan, the whole picture is held as coefficients. Otherwise the first
        // scan is the whole picture, and the decoder reads no other.
        const bool single = cost.scans == 0 && !progressive && inScan.size() == components.size();
        if (cost.scans == 0 && !single) {
            cost.bufferBytes = frameBuffer;
        }
        ++cost.scans;
        const std::int64_t band = progressive ? std::clamp(se - ss + 1, 1, 64) : 64;
        for (const Component* comp : inScan) {
            std::int64_t blocks = 0;
            if (inScan.size() > 1) {
                blocks = ceilDiv(width, 8 * hMax) * comp->h * ceilDiv(height, 8 * vMax) * comp->v;
            } else {
                blocks = ceilDiv(ceilDiv(width * comp->h, hMax), 8) *
                         ceilDiv(ceilDiv(height * comp->v, vMax), 8);
            }
            cost.work +=
                blocks * (band + kJpegBlockVisitCost) * (arithmetic ? kJpegArithmeticCost : 1);
        }
        if (single || cost.work > kMaxJpegWork) {
            return cost;  // the rest need not be read
        }
        pending = markerAfterScan(in).value_or(-1);
        if (pending < 0) {
            break;
        }
    }
    return cost;
}

std::unique_ptr<QFile> openPictureFile(const std::string& path) {
    // Opening without waiting lets a FIFO be told apart before anything blocks on it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

bool withinPixelBudget(QSize size) {
    return size.isValid() && !size.isEmpty() &&
           std::int64_t{size.width()} * size.height() <= kMaxPicturePixels;
}

DecodeBudget decodeBudget(QIODevice& device) {
    if (!device.seek(0)) {
        return DecodeBudget::Malformed;
    }
    const std::optional<JpegCost> jpeg = jpegCost(device);
    if (!device.seek(0)) {
        return DecodeBudget::Malformed;
    }
    if (!jpeg) {
        return DecodeBudget::Within;
    }
    if (jpeg->work == kUnbounded) {
        return DecodeBudget::Malformed;
    }
    return jpeg->pixels <= kMaxPicturePixels && jpeg->work <= kMaxJpegWork &&
                   jpeg->bufferBytes <= kMaxJpegBufferBytes
               ? DecodeBudget::Within
               : DecodeBudget::TooLarge;
}

}  // namespace vuxa::qt

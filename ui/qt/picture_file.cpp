#include "ui/qt/picture_file.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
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

// What reading a segment leaves: go on to the next marker, stop with the cost as it stands, or
// the markers make no picture a decoder would go through.
enum class Step { Next, Stop, Unbounded };

// The next marker. The decoder skips stray bytes between segments as well; within a scan's
// entropy-coded data 0xFF 0x00 is a stuffed data byte, and the restart markers that follow are
// passed over as markers without a segment.
std::optional<int> nextMarker(ByteReader& in) {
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
        if (b != 0x00) {
            return b;
        }
    }
}

// The frame header (SOFn): the picture's size, its components and how it is coded.
struct Frame {
    std::vector<Component> components;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int hMax = 1;
    int vMax = 1;
    bool progressive = false;
    bool arithmetic = false;

    bool read() const { return !components.empty(); }
    std::int64_t mcuColumns() const { return ceilDiv(width, 8 * hMax); }
    std::int64_t mcuRows() const { return ceilDiv(height, 8 * vMax); }
    // The whole picture as coefficients: whole MCUs of each component, 64 coefficients of 2 bytes
    // a block.
    std::int64_t bufferBytes() const {
        std::int64_t bytes = 0;
        for (const Component& comp : components) {
            bytes += mcuColumns() * comp.h * mcuRows() * comp.v * 128;
        }
        return bytes;
    }
};

// Reads a frame header's segment after its length.
Step readFrame(ByteReader& in, int marker, int length, Frame& frame) {
    if (frame.read()) {
        return Step::Stop;  // a second frame ends decoding with an error
    }
    std::uint8_t precision = 0;
    int h = 0;
    int w = 0;
    std::uint8_t count = 0;
    if (!in.get(precision) || !in.get16(h) || !in.get16(w) || !in.get(count)) {
        return Step::Stop;
    }
    if (w == 0 || h == 0 || count == 0) {
        return Step::Unbounded;  // a height given later (DNL) is not decoded; no frame at all
    }
    Frame read;
    for (int c = 0; c < count; ++c) {
        std::uint8_t id = 0;
        std::uint8_t hv = 0;
        std::uint8_t table = 0;
        if (!in.get(id) || !in.get(hv) || !in.get(table)) {
            return Step::Unbounded;
        }
        const Component comp{id, std::max(1, hv >> 4), std::max(1, hv & 15)};
        read.hMax = std::max(read.hMax, comp.h);
        read.vMax = std::max(read.vMax, comp.v);
        read.components.push_back(comp);
    }
    if (!in.skip(length - 8 - 3 * count)) {
        return Step::Stop;
    }
    read.width = w;
    read.height = h;
    read.progressive = (marker & 3) == 2;  // SOF2, SOF6, SOF10, SOF14
    read.arithmetic = marker >= 0xC9;      // SOF9 and above
    frame = std::move(read);
    return Step::Next;
}

// Reads a scan header's segment after its length and adds what decoding the scan costs. Stops
// where the rest of the picture need not be read.
Step readScan(ByteReader& in, int length, const Frame& frame, JpegCost& cost) {
    if (!frame.read()) {
        return Step::Unbounded;
    }
    std::uint8_t count = 0;
    if (!in.get(count) || count == 0) {
        return Step::Unbounded;
    }
    std::vector<const Component*> inScan;
    for (int c = 0; c < count; ++c) {
        std::uint8_t id = 0;
        std::uint8_t tables = 0;
        if (!in.get(id) || !in.get(tables)) {
            return Step::Stop;
        }
        const auto it = std::find_if(frame.components.begin(), frame.components.end(),
                                     [id](const Component& comp) { return comp.id == id; });
        if (it == frame.components.end()) {
            return Step::Unbounded;
        }
        inScan.push_back(&*it);
    }
    std::uint8_t ss = 0;
    std::uint8_t se = 0;
    std::uint8_t a = 0;
    if (!in.get(ss) || !in.get(se) || !in.get(a) || !in.skip(length - 6 - 2 * count)) {
        return Step::Stop;
    }
    // Decoded scan by scan, the whole picture is held as coefficients. Otherwise the first scan
    // is the whole picture, and the decoder reads no other.
    const bool single =
        cost.scans == 0 && !frame.progressive && inScan.size() == frame.components.size();
    if (cost.scans == 0 && !single) {
        cost.bufferBytes = frame.bufferBytes();
    }
    ++cost.scans;
    const std::int64_t band = frame.progressive ? std::clamp(se - ss + 1, 1, 64) : 64;
    for (const Component* comp : inScan) {
        std::int64_t blocks = 0;
        if (inScan.size() > 1) {
            blocks = frame.mcuColumns() * comp->h * frame.mcuRows() * comp->v;
        } else {
            blocks = ceilDiv(ceilDiv(frame.width * comp->h, frame.hMax), 8) *
                     ceilDiv(ceilDiv(frame.height * comp->v, frame.vMax), 8);
        }
        cost.work +=
            blocks * (band + kJpegBlockVisitCost) * (frame.arithmetic ? kJpegArithmeticCost : 1);
    }
    return single || cost.work > kMaxJpegWork ? Step::Stop : Step::Next;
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
    Frame frame;
    Step step = Step::Next;
    while (step == Step::Next) {
        const std::optional<int> m = nextMarker(in);
        if (!m || *m == 0xD9 || *m == 0xD8) {
            break;  // the end of the picture; a second start is an error that ends decoding
        }
        if ((*m >= 0xD0 && *m <= 0xD7) || *m == 0x01) {
            continue;  // markers without a segment
        }
        int length = 0;
        if (!in.get16(length)) {
            break;
        }
        if (length < 2) {
            step = Step::Unbounded;
        } else if (isFrameMarker(*m)) {
            step = readFrame(in, *m, length, frame);
            if (step == Step::Next) {
                cost.pixels = frame.width * frame.height;
            }
        } else if (*m == 0xDA) {
            step = readScan(in, length, frame, cost);
        } else {
            step = in.skip(length - 2) ? Step::Next : Step::Stop;
        }
    }
    if (step == Step::Unbounded) {
        cost.work = kUnbounded;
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

#include <QBuffer>
#include <QtTest>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "ui/qt/picture_file.h"

using namespace vuxa::qt;

namespace {

constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max();

// The pieces of a JPEG's marker stream, written by hand.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

QByteArray segment(int marker, const QByteArray& payload) {
    const int length = static_cast<int>(payload.size()) + 2;
    return bytes({0xFF, marker, length >> 8, length & 0xFF}) + payload;
}

// A frame header: each component its id and its sampling factors (h << 4 | v).
QByteArray frame(int marker, int width, int height,
                 std::initializer_list<std::pair<int, int>> components) {
    QByteArray payload = bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF,
                                static_cast<int>(components.size())});
    for (const auto& [id, hv] : components) {
        payload += bytes({id, hv, 0});
    }
    return segment(marker, payload);
}

QByteArray scan(std::initializer_list<int> ids, int ss, int se) {
    QByteArray payload = bytes({static_cast<int>(ids.size())});
    for (const int id : ids) {
        payload += bytes({id, 0});
    }
    return segment(0xDA, payload + bytes({ss, se, 0}));
}

const QByteArray kStart = bytes({0xFF, 0xD8});
const QByteArray kEnd = bytes({0xFF, 0xD9});
// Entropy-coded data with a stuffed 0xFF, a restart marker and fill bytes before the next
// marker: all part of the scan.
const QByteArray kData = bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD3, 0x56, 0xFF, 0xFF});

}  // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    // What a JPEG's markers say its decoding costs, on streams written marker by marker.
    void jpegCostOfItsMarkers_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<qint64>("pixels");
        QTest::addColumn<int>("scans");
        QTest::addColumn<qint64>("work");
        QTest::addColumn<qint64>("bufferBytes");

        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n") << false << 0LL << 0 << 0LL << 0LL;
        QTest::newRow("nothing after the start") << kStart << true << 0LL << 0 << 0LL << 0LL;
        // 4:2:0 in one interleaved scan: 4 + 1 + 1 blocks of 64 coefficients and a visit each;
        // the first scan is the whole picture, so nothing after it is read.
        QTest::newRow("baseline 4:2:0, one scan")
            << kStart + frame(0xC0, 16, 16, {{1, 0x22}, {2, 0x11}, {3, 0x11}}) +
                   scan({1, 2, 3}, 0, 63) + kData + scan({9}, 0, 63)
            << true << 256LL << 1 << 6LL * 68 << 0LL;
        // Markers without a segment, a segment of no interest and stray bytes are passed over.
        QTest::newRow("passed-over markers and bytes")
            << kStart + segment(0xE0, "JFIF") + bytes({0x41, 0x42, 0xFF, 0x01, 0xFF, 0xD0}) +
                   frame(0xC0, 8, 8, {{1, 0x11}}) + scan({1}, 0, 63) + kEnd
            << true << 64LL << 1 << 68LL << 0LL;
        // A progressive picture is held whole as coefficients (2 x 1 blocks of 128 bytes); its
        // scans count their band each: the DC scan 1, the AC scan 63, on two blocks.
        QTest::newRow("progressive, two scans")
            << kStart + frame(0xC2, 16, 8, {{1, 0x11}}) + scan({1}, 0, 0) + kData +
                   scan({1}, 1, 63) + kData + kEnd
            << true << 128LL << 2 << 2LL * 5 + 2LL * 67 << 256LL;
        QTest::newRow("arithmetic coding")
            << kStart + frame(0xC9, 8, 8, {{1, 0x11}}) + scan({1}, 0, 63) + kEnd << true << 64LL
            << 1 << 68LL * kJpegArithmeticCost << 0LL;
        // A scan of one component of three leaves the picture whole in the buffer; a second
        // frame ends the reading, and the scan after it is not counted.
        QTest::newRow("a second frame ends the reading")
            << kStart + frame(0xC0, 8, 8, {{1, 0x11}, {2, 0x11}, {3, 0x11}}) + scan({1}, 0, 63) +
                   kData + frame(0xC0, 8, 8, {{1, 0x11}}) + scan({1}, 0, 63) + kEnd
            << true << 64LL << 1 << 68LL << 3LL * 128;
        // Past the work limit the first scan is enough: the rest is not read.
        QTest::newRow("beyond the work limit")
            << kStart + frame(0xC2, 65535, 65535, {{1, 0x11}}) + scan({1}, 0, 0) << true
            << 65535LL * 65535 << 1 << 8192LL * 8192 * 5 << 8192LL * 8192 * 128;
        QTest::newRow("cut inside a scan's components")
            << kStart + frame(0xC0, 8, 8, {{1, 0x11}}) + bytes({0xFF, 0xDA, 0, 8, 1}) << true
            << 64LL << 0 << 0LL << 0LL;
        // Markers that make no frame a decoder would go through.
        QTest::newRow("a scan before any frame")
            << kStart + scan({1}, 0, 63) + kEnd << true << 0LL << 0 << kUnbounded << 0LL;
        QTest::newRow("a height given later") << kStart + frame(0xC0, 8, 0, {{1, 0x11}}) + kEnd
                                              << true << 0LL << 0 << kUnbounded << 0LL;
        QTest::newRow("a segment shorter than its length")
            << kStart + bytes({0xFF, 0xE0, 0, 1}) << true << 0LL << 0 << kUnbounded << 0LL;
        QTest::newRow("a scan of a component the frame lacks")
            << kStart + frame(0xC0, 8, 8, {{1, 0x11}}) + scan({2}, 0, 63) + kEnd << true << 64LL
            << 0 << kUnbounded << 0LL;
    }
    void jpegCostOfItsMarkers() {
        QFETCH(QByteArray, stream);
        QFETCH(bool, jpeg);
        QFETCH(qint64, pixels);
        QFETCH(int, scans);
        QFETCH(qint64, work);
        QFETCH(qint64, bufferBytes);
        QBuffer device(&stream);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const std::optional<JpegCost> cost = jpegCost(device);
        QCOMPARE(cost.has_value(), jpeg);
        if (!cost) {
            return;
        }
        QCOMPARE(cost->pixels, pixels);
        QCOMPARE(cost->scans, scans);
        QCOMPARE(cost->work, work);
        QCOMPARE(cost->bufferBytes, bufferBytes);
    }
};

QTEST_APPLESS_MAIN(PictureFileTest)
#include "picture_file_test.moc"

// Draws the pictures that ship as files: the built-in background photo (photo.jpg) and the
// desktop icon at its installed sizes (vuxa-quintet.png and vuxa-quintet-<size>.png).
//
//   vuxa_make_assets [output directory]      (default: the source tree's assets/)
//
// The photo is drawn from a fixed seed, so running this again gives the same picture.

#include "ui/qt/pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr double kPi = std::numbers::pi;

class Photo {
public:
    explicit Photo(quint32 seed)
        : random(seed), image(kWidth, kHeight, QImage::Format_RGB32), painter(&image) {
        painter.setRenderHint(QPainter::Antialiasing);
    }

    QImage draw() {
        ground();
        waves();
        // Sprays reach in from all four sides, so that blossoms turn up wherever the board is
        // filled first.
        spray(QPointF(-6, 62), -10, 235, 2.7);
        spray(QPointF(326, 184), 196, 175, 2.5);
        spray(QPointF(268, -6), 112, 78, 1.7);
        spray(QPointF(26, 246), -70, 80, 1.7);
        drifting();
        painter.end();
        return image;
    }

private:
    double uniform(double low, double high) { return low + (high - low) * random.generateDouble(); }

    void ground() {
        QLinearGradient wash(0, 0, kWidth, kHeight);
        wash.setColorAt(0.0, QColor(251, 219, 228));
        wash.setColorAt(0.55, QColor(246, 202, 216));
        wash.setColorAt(1.0, QColor(239, 186, 204));
        painter.fillRect(image.rect(), wash);
        // A soft light from the upper left, as if through paper.
        QRadialGradient glow(QPointF(90, 60), 220);
        glow.setColorAt(0.0, QColor(255, 245, 248, 150));
        glow.setColorAt(1.0, QColor(255, 245, 248, 0));
        painter.fillRect(image.rect(), glow);
    }

    void waves() {
        painter.save();
        for (int i = 0; i < 13; ++i) {
            const double baseY = -10 + i * 20.5 + uniform(-3, 3);
            const double amplitude = uniform(3.0, 6.5);
            const double length = uniform(70, 110);
            const double phase = uniform(0, 2 * kPi);
            QPainterPath path;
            for (int x = -4; x <= kWidth + 4; x += 2) {
                const double y = baseY + amplitude * std::sin(2 * kPi * x / length + phase) +
                                 0.35 * amplitude * std::sin(2 * kPi * x / (length * 0.37));
                if (x == -4)
                    path.moveTo(x, y);
                else
                    path.lineTo(x, y);
            }
            // Alternate a pale and a deeper line so the pattern reads like watered silk.
            const bool pale = i % 2 == 0;
            painter.setPen(QPen(pale ? QColor(255, 250, 252, 110) : QColor(226, 160, 182, 55),
                                pale ? 1.4 : 1.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        painter.restore();
    }

    // One twig from start in direction angle (degrees, 0 = right, clockwise on screen), about
    // length long, forking into thinner side twigs that carry the blossoms.
    void spray(QPointF start, double angle, double length, double width) {
        branch(start, angle, length, width, 0);
    }

    void branch(QPointF start, double angle, double length, double width, int depth) {
        const int steps = std::max(3, static_cast<int>(length / 12));
        const double bend = uniform(-0.9, 0.9);
        QPointF at = start;
        double heading = angle;
        QList<QPointF> points{at};
        for (int s = 0; s < steps; ++s) {
            heading += bend * uniform(2, 7) + uniform(-6, 6);
            const double step = length / steps;
            at +=
                QPointF(std::cos(heading * kPi / 180) * step, std::sin(heading * kPi / 180) * step);
            points << at;
        }
        // Taper from the base to the tip, segment by segment.
        for (int s = 0; s < steps; ++s) {
            const double w = width * (1.0 - 0.75 * s / steps);
            painter.setPen(QPen(QColor(118, 72, 80, 225), w, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(points[s], points[s + 1]);
        }

        for (int s = 1; s <= steps; ++s) {
            const QPointF node = points[s];
            const double along = static_cast<double>(s) / steps;
            if (depth < 2 && s < steps && random.bounded(100) < 45) {
                const double side = random.bounded(2) == 0 ? -1 : 1;
                branch(node, heading + side * uniform(30, 55), length * uniform(0.3, 0.5),
                       std::max(0.6, width * (1.0 - 0.75 * along) * 0.7), depth + 1);
            }
            if (along > 0.3 && random.bounded(100) < 55)
                cluster(node, depth == 0 ? 1 : 1 + static_cast<int>(random.bounded(2)));
        }
        cluster(points.last(), 2);
        bud(points.last() + QPointF(uniform(-3, 3), uniform(-3, 3)), uniform(1.6, 2.4));
    }

    // A few blossoms and buds around a node, each on a short stalk.
    void cluster(QPointF node, int count) {
        for (int i = 0; i < count; ++i) {
            const double a = uniform(0, 2 * kPi);
            const double d = uniform(3, 8);
            const QPointF at = node + QPointF(std::cos(a) * d, std::sin(a) * d);
            painter.setPen(QPen(QColor(118, 72, 80, 200), 0.7, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(node, at);
            if (random.bounded(100) < 78)
                blossom(at, uniform(5.5, 8.5), uniform(0, 72));
            else
                bud(at, uniform(1.5, 2.3));
        }
    }

    void blossom(QPointF centre, double radius, double turn) {
        painter.save();
        painter.translate(centre);
        // Some flowers face away a little; squash them along a random axis.
        const double tilt = uniform(0, 180);
        painter.rotate(tilt);
        painter.scale(1.0, uniform(0.72, 1.0));
        painter.rotate(turn - tilt);
        // A faint rose shadow keeps white petals apart from the pale ground.
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < 5; ++k) {
                painter.save();
                painter.rotate(k * 72);
                QPainterPath petal;
                const double r = radius;
                // A rounded petal with a small notch at its tip.
                petal.moveTo(0, 0);
                petal.cubicTo(-0.55 * r, -0.25 * r, -0.62 * r, -0.95 * r, -0.18 * r, -1.0 * r);
                petal.quadTo(0, -0.88 * r, 0.18 * r, -1.0 * r);
                petal.cubicTo(0.62 * r, -0.95 * r, 0.55 * r, -0.25 * r, 0, 0);
                if (pass == 0) {
                    painter.translate(0.5, 0.7);
                    painter.fillPath(petal, QColor(205, 120, 148, 70));
                } else {
                    QRadialGradient shade(QPointF(0, 0), r);
                    shade.setColorAt(0.0, QColor(250, 214, 226));
                    shade.setColorAt(0.35, QColor(255, 250, 252));
                    shade.setColorAt(1.0, QColor(255, 255, 255));
                    painter.fillPath(petal, shade);
                    painter.strokePath(petal,
                                       QPen(QColor(232, 178, 196, 130), std::max(0.3, r * 0.05)));
                }
                painter.restore();
            }
        }
        // Stamens: fine rays with pollen at their tips, round a rosy heart; all in proportion,
        // so the small flowers keep their white.
        const double fine = std::max(0.35, radius * 0.06);
        painter.setPen(QPen(QColor(214, 128, 150, 170), fine));
        for (int k = 0; k < 9; ++k) {
            const double a = k * 2 * kPi / 9 + 0.2;
            const QPointF tip(std::cos(a) * radius * 0.4, std::sin(a) * radius * 0.4);
            painter.drawLine(QPointF(0, 0), tip);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(232, 186, 84, 220));
        for (int k = 0; k < 9; ++k) {
            const double a = k * 2 * kPi / 9 + 0.2;
            const QPointF tip(std::cos(a) * radius * 0.4, std::sin(a) * radius * 0.4);
            painter.drawEllipse(tip, fine * 1.1, fine * 1.1);
        }
        painter.setBrush(QColor(222, 120, 146));
        painter.drawEllipse(QPointF(0, 0), radius * 0.14, radius * 0.14);
        painter.restore();
    }

    void bud(QPointF centre, double radius) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(205, 120, 148, 80));
        painter.drawEllipse(centre + QPointF(0.4, 0.6), radius, radius);
        QRadialGradient shade(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
        shade.setColorAt(0.0, QColor(255, 255, 255));
        shade.setColorAt(1.0, QColor(246, 206, 220));
        painter.setBrush(shade);
        painter.drawEllipse(centre, radius, radius);
    }

    // Loose petals drifting over the ground.
    void drifting() {
        for (int i = 0; i < 14; ++i) {
            const QPointF at(uniform(20, kWidth - 20), uniform(20, kHeight - 20));
            painter.save();
            painter.translate(at);
            painter.rotate(uniform(0, 360));
            const double r = uniform(2.2, 3.4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 150));
            painter.drawEllipse(QPointF(0, 0), r, r * 0.62);
            painter.restore();
        }
    }

    QRandomGenerator random;
    QImage image;
    QPainter painter;
};

bool save(const QImage& image, const QDir& dir, const QString& name, int quality = -1) {
    const QString path = dir.filePath(name);
    if (!image.save(path, nullptr, quality)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << "wrote " << path << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A tool for build machines: draw without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VUXA_ASSETS_DIR));
    bool ok = save(Photo(4).draw(), dir, QStringLiteral("photo.jpg"), 92);
    ok = save(vuxa::pictures::appIconPicture(32, 1).toImage(), dir,
              QStringLiteral("vuxa-quintet.png")) &&
         ok;
    for (const int size : {48, 64, 128, 256}) {
        ok = save(vuxa::pictures::appIconPicture(size, 1).toImage(), dir,
                  QStringLiteral("vuxa-quintet-%1.png").arg(size)) &&
             ok;
    }
    return ok ? 0 : 1;
}

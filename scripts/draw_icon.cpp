// Draws the product icon: assets/VANTORI_ICON.png (512 x 512, transparent corners) and
// assets/VANTORI_ICON.ico (PNG-compressed entries from 16 to 256 pixels). Run through scripts/draw_icon.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

const QColor NAVY(0x07, 0x1B, 0x3D);
const QColor DEEP_NAVY(0x04, 0x13, 0x2D);
const QColor MID_NAVY(0x0D, 0x2C, 0x5B);
const QColor ROYAL_BLUE(0x12, 0x46, 0xA3);
const QColor GOLD(0xF2, 0xC9, 0x4C);
const QColor DEEP_GOLD(0xC9, 0x97, 0x16);
const QColor WHITE(0xFF, 0xFF, 0xFF);

QImage draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 512.0, size / 512.0);

    // Navy tile with a soft diagonal light.
    QLinearGradient tile(0, 0, 512, 512);
    tile.setColorAt(0.0, MID_NAVY);
    tile.setColorAt(0.55, NAVY);
    tile.setColorAt(1.0, DEEP_NAVY);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 496, 496), 104, 104);

    // Gold frame inside the tile.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GOLD, 10));
    p.drawRoundedRect(QRectF(34, 34, 444, 444), 82, 82);

    // The V: a gold left stroke and a white right stroke meeting at a point, like a tick of approval.
    QPainterPath left;
    left.moveTo(118, 150);
    left.lineTo(186, 150);
    left.lineTo(256, 334);
    left.lineTo(256, 404);
    left.closeSubpath();
    QLinearGradient gold(118, 150, 256, 404);
    gold.setColorAt(0.0, GOLD);
    gold.setColorAt(1.0, DEEP_GOLD);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(left);

    QPainterPath right;
    right.moveTo(394, 150);
    right.lineTo(326, 150);
    right.lineTo(256, 334);
    right.lineTo(256, 404);
    right.closeSubpath();
    p.setBrush(WHITE);
    p.drawPath(right);

    // A four-pointed gold spark above the V: the goal the candidate aims for.
    QPainterPath spark;
    const QPointF c(256, 128);
    spark.moveTo(c.x(), c.y() - 46);
    spark.quadTo(c.x() + 7, c.y() - 7, c.x() + 46, c.y());
    spark.quadTo(c.x() + 7, c.y() + 7, c.x(), c.y() + 46);
    spark.quadTo(c.x() - 7, c.y() + 7, c.x() - 46, c.y());
    spark.quadTo(c.x() - 7, c.y() - 7, c.x(), c.y() - 46);
    p.setBrush(GOLD);
    p.drawPath(spark);

    // Three ruled lines under the V, an open exercise book.
    p.setPen(QPen(ROYAL_BLUE.lighter(150), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 432), QPointF(226, 432));
    p.drawLine(QPointF(286, 432), QPointF(362, 432));
    p.end();
    return image;
}

QByteArray png_bytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An ICO file whose entries are PNG images (read by Windows Vista and later, and by Qt).
QByteArray ico_bytes(const std::vector<int>& sizes)
{
    std::vector<QByteArray> images;
    for (int size : sizes)
        images.push_back(png_bytes(draw(size)));
    QByteArray out;
    const auto put16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    const auto put32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    put16(0);
    put16(1);
    put16(static_cast<quint16>(sizes.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0');
        out.append('\0');
        put16(1);
        put16(32);
        put32(static_cast<quint32>(images[i].size()));
        put32(offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantori-draw-icon <assets folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok = draw(512).save(dir + "/VANTORI_ICON.png", "PNG") &&
                    write(dir + "/VANTORI_ICON.ico", ico_bytes({16, 24, 32, 48, 64, 128, 256}));
    if (!ok) {
        std::fprintf(stderr, "could not write the icon files in %s\n", argv[1]);
        return 1;
    }
    return 0;
}

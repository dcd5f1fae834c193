/*
 * Paints a small night scene and packs it as an icon, byte by byte. The scene is painted from back
 * to front, so the order of the drawing steps decides what covers what. The icon image is a bitmap
 * header, the colour rows and a mask; the icon file is the same bytes behind a short directory.
 * Both share the row padding and the little-endian writer.
 */
#include "programpicture.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>

namespace {

// Each side must stay below 256, because the icon directory stores it in one byte.
constexpr QSize PictureSize{100, 150};
constexpr quint16 BitsPerPixel = 24;

constexpr QRgb Gold = 0xF4D27A;
constexpr QRgb Ivory = 0xFBF5E2;
constexpr QRgb Shade = 0x0B3B2C;

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A pointed arch or dome that stands on `base`.
QPainterPath arch(QPointF base, qreal halfWidth, qreal height, qreal bulge = 1)
{
    QPainterPath path(base + QPointF(-halfWidth, 0));
    // A bulge above 1 moves the lower control points out past the base, so the curve swells like
    // an onion dome: 19 * 1.5 puts them 28.5 from the axis.
    const qreal shoulder = halfWidth * bulge;
    path.cubicTo(base + QPointF(-shoulder, -height * 0.7),
                 base + QPointF(-halfWidth * 0.3, -height * 0.75), base + QPointF(0, -height));
    path.cubicTo(base + QPointF(halfWidth * 0.3, -height * 0.75),
                 base + QPointF(shoulder, -height * 0.7), base + QPointF(halfWidth, 0));
    return path;
}

void drawSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, 110);
    sky.setStops({{0, QColor(0x082A3A)}, {0.6, QColor(0x146055)}, {1, QColor(0x58B37F)}});
    painter.fillRect(QRect({}, PictureSize), sky);
    // The crescent is what remains of one disc after a smaller one, shifted right and up, is cut
    // out of it.
    painter.fillPath(circle({25, 25}, 12).subtracted(circle({30, 22}, 10.5)), QColor(Gold));

    for (const QPointF centre : {QPointF(48, 13), {62, 25}, {86, 12}, {48, 36}, {12, 52}}) {
        // Starts at the top tip and goes round by the right. With the centre as control point of
        // each curve, the sides bend inwards and leave four sharp points.
        QPainterPath star(centre + QPointF(0, -4));
        for (const QPointF tip : {QPointF(4, 0), {0, 4}, {-4, 0}, {0, -4}})
            star.quadTo(centre, centre + tip);
        painter.fillPath(star, QColor(Ivory));
    }
}

void drawMosque(QPainter& painter)
{
    painter.fillRect(QRectF(39.25, 46, 1.5, 10), QColor(Gold));
    painter.fillPath(arch({40, 86}, 19, 34, 1.5), QColor(Gold));
    painter.fillRect(12, 86, 64, 24, QColor(Ivory));
    for (const qreal x : {23.0, 40.0, 57.0})
        painter.fillPath(arch({x, 110}, 5.5, 19), QColor(Shade));

    painter.fillRect(76, 48, 9, 62, QColor(Ivory));
    painter.fillPath(arch({80.5, 48}, 4.5, 13, 1.5), QColor(Gold));
    for (const int y : {56, 76})
        painter.fillRect(74, y, 13, 3, QColor(Gold));
    painter.fillRect(0, 110, PictureSize.width(), 40, QColor(Shade));
}

void drawBook(QPainter& painter)
{
    for (const qreal side : {-1.0, 1.0}) {
        // Draws from the spine outwards; `side` mirrors x about 50, so a `to` of 34 ends at 16 on
        // the left page and at 84 on the right.
        const auto edge = [side](qreal y, qreal from, qreal to) {
            QPainterPath path({50 + side * from, y + 4});
            path.quadTo({50 + side * 16, y - 3}, {50 + side * to, y});
            return path;
        };
        QPainterPath page = edge(118, 0.5, 34);
        // The lower edge is reversed so that the outline runs on from outer corner to outer
        // corner; unreversed, its sides would cross.
        page.connectPath(edge(139, 0.5, 37).toReversed());
        painter.fillPath(page.translated(side, 2.5), QColor(Gold));
        painter.fillPath(page, QColor(Ivory));
        for (const qreal y : {123.0, 128.0, 133.0})
            painter.strokePath(edge(y, 4, 30), QPen(QColor(0x278559), 1));
    }
}

// Bitmap rows are padded to whole 32-bit words.
int rowSize(int width, int bitsPerPixel)
{
    // A row 100 pixels wide takes 300 bytes at 24 bits, and 16 bytes at 1 bit, where 13 would hold
    // the pixels.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Each argument's type sets how many bytes are written, so the callers' constants are typed to the
// width of their fields.
template <typename... Fields>
QByteArray littleEndian(Fields... fields)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << fields);
    return bytes;
}

} // namespace

QImage drawProgramPicture()
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSky(painter);
    drawMosque(painter);
    drawBook(painter);
    painter.end();
    return picture;
}

QByteArray toIconImage(const QImage& picture)
{
    // This format stores blue, green, red, the order a bitmap needs. Qt pads its rows to 32 bits
    // as well, so whole rows can be copied with their padding.
    const QImage pixels = picture.convertToFormat(QImage::Format_BGR888);
    const int width = pixels.width();
    const int height = pixels.height();
    const int colourRow = rowSize(width, BitsPerPixel);

    constexpr quint32 HeaderSize = 40;
    constexpr quint16 Planes = 1;
    constexpr quint32 None = 0;
    // The height counts the colour rows and the mask's rows. Compression, resolution and colour
    // table: none.
    QByteArray bytes = littleEndian(HeaderSize, width, height * 2, Planes, BitsPerPixel, None,
                                    colourRow * height, None, None, None, None);
    // Bitmap rows run from the bottom up.
    for (int y = height - 1; y >= 0; --y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), colourRow);
    // Zero mask bits leave every pixel opaque. For the 100 by 150 picture the total is 40 + 45000
    // + 2400 = 47440 bytes.
    return bytes.append(rowSize(width, 1) * height, '\0');
}

QByteArray toIconFile(const QImage& picture)
{
    const QByteArray image = toIconImage(picture);
    constexpr quint16 Zero = 0;
    constexpr quint16 IconType = 1;
    constexpr quint16 ImageCount = 1;
    constexpr quint16 Planes = 1;
    // Six bytes of file header and one 16-byte entry come before the image. The Zero after the
    // height fills two one-byte fields, colour count and reserved.
    constexpr quint32 ImageOffset = 22;
    return littleEndian(Zero, IconType, ImageCount, static_cast<quint8>(picture.width()),
                        static_cast<quint8>(picture.height()), Zero, Planes, BitsPerPixel,
                        static_cast<quint32>(image.size()), ImageOffset) +
           image;
}

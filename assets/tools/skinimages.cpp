/*
 * Draws the skin's images in code and returns them with their names. Most controls are strips of
 * equal cells: a list of faces gives each cell its background and outline, and a callback draws
 * the glyph on top. The callbacks choose glyphs by cell index, so a face list and the numbers in
 * its callback must change together. The window's borders and title bar are instead drawn once and
 * doubled with a paler copy beside or below.
 */
#include "skinimages.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// These carry no alpha. They must pass through QColor, which makes them opaque; used as raw ARGB
// pixels they would be transparent.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Pale = 0xC1DDDD;
constexpr QRgb NearWhite = 0xFAFCFC;
constexpr QRgb BrightGreen = 0x4CCB6E;
constexpr QRgb TitleGreen = 0x2FA352;
constexpr QRgb Green = 0x278559;
constexpr QRgb DarkGreen = 0x14573A;
constexpr QRgb PureGreen = 0x008000;

// Top and bottom are the ends of the background's gradient, and equal values give a flat face. The
// glyph colour is not used by drawFace; cells hands it to the callback as the pen.
struct Face
{
    QRgb top;
    QRgb bottom;
    QRgb outline;
    QRgb glyph;
};

constexpr Face PaleFace{Pale, Pale, Green, DarkGreen};
constexpr Face WhiteFace{NearWhite, NearWhite, 0x8DB5AA, Green};
constexpr Face FadedFace{0xD9E8E2, 0xBBD3C9, 0x98B5A9, 0x98B5A9};
// Light enough to carry the skin's dark text.
constexpr Face RaisedFace{0xB2F2BE, 0x45BC6B, DarkGreen, White};
// Darker above than below, the reverse of RaisedFace, so that it looks pressed in.
constexpr Face SunkenFace{0x36A45A, 0x8ADDA0, DarkGreen, White};
// Dark enough to carry a white glyph.
constexpr Face GreenFace{0x35A85A, 0x1A7240, 0x0B3B24, White};
constexpr Face LitFace{0x6FE08C, 0x2FA352, 0x0B3B24, White};

// Taking a QColor makes a plain QRgb opaque on the way in, while Qt::transparent keeps its zero
// alpha.
QImage canvas(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The gradient lies in the painter's coordinates, not relative to the shape filled, so it must be
// made from the rectangle it will fill. QRect's bottom is its last row, so that row gets the end
// colour.
QLinearGradient downwards(const QRect& rect, QRgb top, QRgb bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, QColor(top)}, {1, QColor(bottom)}});
    return gradient;
}

void drawFace(QPainter& painter, const QRect& rect, const Face& face, qreal radius)
{
    // Saving and restoring keeps the antialiasing and brush from leaking into the glyph drawn
    // next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(face.outline));
    painter.setBrush(downwards(rect, face.top, face.bottom));
    // The half-pixel inset centres the one-pixel outline on the outermost pixels, so it stays
    // sharp and inside the rectangle.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

// A strip of equal cells, each a face; `decorate` then draws on it in the cell's own coordinates.
template <typename Decorate>
QImage cells(QSize cell, const QList<Face>& faces, QRgb backdrop, qreal radius, Decorate decorate)
{
    const int count = static_cast<int>(faces.size());
    // The backdrop shows at the rounded corners, and being opaque it lets their antialiased edges
    // blend without leaving half-transparent pixels.
    QImage image = canvas(cell.width() * count, cell.height(), backdrop);
    QPainter painter(&image);
    for (int i = 0; i < count; ++i) {
        // This replaces the whole transform, so whatever the callback moved or rotated in the last
        // cell is dropped. The pen is also set anew for each cell, but a brush or render hint set
        // by a callback carries over.
        painter.setTransform(QTransform::fromTranslate(i * cell.width(), 0));
        drawFace(painter, QRect({}, cell), faces[i], radius);
        painter.setPen(QColor(faces[i].glyph));
        decorate(painter, i);
    }
    painter.end();
    return image;
}

// The image with a paler copy of it at `offset`.
QImage withPalerCopy(const QImage& strong, QPoint offset)
{
    // Copying past the edges enlarges the image with transparent pixels. The callers pass the full
    // width or height as offset, so the two copies lie side by side or one below the other: 384 by
    // 27 becomes 384 by 54.
    QImage image = strong.copy(0, 0, strong.width() + offset.x(), strong.height() + offset.y());
    QPainter painter(&image);
    painter.drawImage(offset, strong);
    // This mode paints only where the image already has colour and keeps its alpha, so transparent
    // corners stay transparent under the white veil.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRect(offset, strong.size()), QColor(255, 255, 255, 110));
    painter.end();
    return image;
}

// Makes 23 cells: four directions of four faces each, then three cells for each of two thumbs and
// tracks in turn, and the grip last.
QImage arrows()
{
    constexpr int ArrowCells = 16;
    constexpr int GripCell = 22;
    QList<Face> faces;
    for (int direction = 0; direction < 4; ++direction)
        faces << PaleFace << GreenFace << WhiteFace << FadedFace;
    faces << RaisedFace << SunkenFace << PaleFace << RaisedFace << SunkenFace << GreenFace
          << PaleFace;

    return cells({16, 16}, faces, Pale, 2, [](QPainter& painter, int cell) {
        // With the origin at the cell's centre, the rotations below turn the glyph in place.
        painter.translate(8, 8);
        const QColor ink = painter.pen().color();
        if (cell < ArrowCells) {
            constexpr int LeftRightUpDown[] = {180, 0, 270, 90};
            // The arrow is drawn pointing right and turned: cells 0 to 3 take 180 degrees and
            // point left, cells 12 to 15 take 90 and point down.
            painter.rotate(LeftRightUpDown[cell / 4]);
            // Four columns, 8, 6, 4 and 2 pixels high, form the triangle.
            for (int x = 0; x < 4; ++x)
                painter.fillRect(x - 2, x - 4, 1, 8 - 2 * x, ink);
        } else if (cell == GripCell) {
            // Three diagonals that get shorter towards the lower right corner.
            for (const int from : {-4, -1, 2})
                painter.drawLine(from, 5, 5, from);
        } else if (constexpr int TrackCell = 18; cell != TrackCell) {
            // The ribs of a thumb run across it.
            painter.rotate(cell < TrackCell ? 0 : 90);
            for (const int x : {-3, 0, 3})
                painter.fillRect(x, -4, 1, 8, ink);
        }
    });
}

// The band leaves one pixel of the black canvas on every side as the outline.
QImage bottomBorder()
{
    QImage image = canvas(384, 7, Black);
    QPainter painter(&image);
    const QRect band(1, 1, 382, 5);
    painter.fillRect(band, downwards(band, TitleGreen, DarkGreen));
    painter.end();
    return withPalerCopy(image, {0, 7});
}

QImage titleBar()
{
    constexpr int Width = 384;
    QImage image = canvas(Width, 27, Black);
    QPainter painter(&image);
    const QRect band(1, 1, Width - 2, 25);
    QLinearGradient gradient = downwards(band, 0x8BEBA3, 0x196B38);
    // Adds two stops between the end colours, so most of the change in brightness falls near the
    // top.
    gradient.setColorAt(0.15, QColor(BrightGreen));
    gradient.setColorAt(0.45, QColor(TitleGreen));
    painter.fillRect(band, gradient);

    // Faint, because a window without one of the boxes shows the bare well.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 40, 10, 30));
    // Distances from the right edge; with a width of 384 the wells start at 307, 331 and 354.
    for (const int fromRight : {77, 53, 30})
        painter.drawRoundedRect(Width - fromRight, 3, 19, 18, 3, 3);
    painter.end();
    return withPalerCopy(image, {0, 27});
}

// The outer edge is on the left.
QImage sideBorder()
{
    constexpr int Height = 299;
    // One colour for each of the eight columns, from the outer edge inwards; a wider image would
    // read past the end.
    constexpr QRgb Columns[] = {Pale,       Black, Green,     TitleGreen,
                                TitleGreen, Green, DarkGreen, Black};
    QImage image = canvas(8, Height, Black);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, Columns[x]);
    }
    // Clears the two end pixels of the outer column only, which takes the corners off the frame.
    for (const int y : {0, Height - 1})
        image.setPixelColor(0, y, Qt::transparent);
    return image;
}

// The callback gets no cell index, so all six cells carry the same glyph and differ only in face
// and pen colour.
template <typename Glyph>
QImage titleButtons(Glyph drawGlyph)
{
    return cells({20, 19}, {PaleFace, LitFace, GreenFace, FadedFace, FadedFace, FadedFace},
                 TitleGreen, 3, [&](QPainter& painter, int) { drawGlyph(painter); });
}

void drawBarGlyph(QPainter& painter)
{
    painter.fillRect(5, 12, 10, 3, painter.pen().color());
}

void drawCross(QPainter& painter, const QRectF& rect)
{
    QPainterPath cross(rect.topLeft());
    cross.lineTo(rect.bottomRight());
    cross.moveTo(rect.topRight());
    cross.lineTo(rect.bottomLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(cross, QPen(painter.pen().color(), 2, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

void drawWindowGlyph(QPainter& painter, const QRect& rect)
{
    // With a pen, drawRect covers one pixel more each way than the rectangle's size, hence the
    // shrinking. The line below thickens the top edge into a title bar.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
}

QImage startPanel()
{
    QImage image = canvas(381, 69, QRgb{0xFF00FF});
    QPainter painter(&image);
    // The panel starts at row 8, so the rows above keep the canvas colour.
    const QRect panel(0, 8, 381, 61);
    painter.fillRect(panel, downwards(panel, BrightGreen, Green));
    drawFace(painter, {12, 28, 357, 22}, PaleFace, 4);
    painter.end();
    return image;
}

QImage checkBoxes()
{
    const QList<Face> faces{PaleFace,  FadedFace, PaleFace,  FadedFace, GreenFace,  LitFace,
                            GreenFace, LitFace,   WhiteFace, WhiteFace, SunkenFace, SunkenFace};
    return cells({14, 14}, faces, Pale, 1, [](QPainter& painter, int cell) {
        // The indices of the ticked cells in the list above; the others stay empty.
        if (QList{2, 3, 4, 5, 9, 11}.contains(cell))
            drawCross(painter, {4, 4, 6, 6});
    });
}

// Squares with curved corners: the first cell doubles as the plain square of the title bar.
QImage radioButtons()
{
    const QList<Face> faces{PaleFace, FadedFace, PaleFace,  FadedFace,
                            LitFace,  GreenFace, GreenFace, LitFace};
    return cells({14, 14}, faces, Green, 3, [](QPainter& painter, int cell) {
        // Only cells 2 to 5 get the dot.
        if (cell < 2 || cell > 5)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(White));
        painter.drawEllipse(QPointF(7, 7), 3, 3);
    });
}

// Steps by the image's height, so it works only for strips of square cells; the 112 by 14 radio
// strip has eight. The image is taken by value, so the caller's copy keeps its corners.
QImage withGreenCorners(QImage image)
{
    const int last = image.height() - 1;
    for (int left = 0; left < image.width(); left += image.height()) {
        for (const QPoint corner : {QPoint(0, 0), {last, 0}, {0, last}, {last, last}})
            image.setPixelColor(corner + QPoint(left, 0), PureGreen);
    }
    return image;
}

QImage buttonFaces()
{
    return cells({55, 22}, {PaleFace, SunkenFace, WhiteFace, RaisedFace, SunkenFace}, Pale, 3,
                 [](QPainter&, int) {});
}

QImage playerPanel()
{
    QImage image = canvas(191, 159, Qt::transparent);
    QPainter painter(&image);
    // No antialiasing against the transparent corners.
    painter.setPen(QColor(0x505860));
    painter.setBrush(downwards(image.rect(), 0xF2F4F6, 0x8C949C));
    // The outline adds a pixel each way, so 190 by 158 fills the 191 by 159 canvas exactly.
    painter.drawRoundedRect(0, 0, 190, 158, 12, 12);

    // Both sides are a multiple of 10 plus 1, so the grid's last lines, at x 175 and y 114, fall
    // on the display's edges.
    const QRect display(15, 14, 161, 101);
    painter.fillRect(display, QColor(0x06200F));
    painter.setPen(QColor(Green));
    for (int x = display.left(); x <= display.right(); x += 10)
        painter.drawLine(x, display.top(), x, display.bottom());
    for (int y = display.top(); y <= display.bottom(); y += 10)
        painter.drawLine(display.left(), y, display.right(), y);
    for (const int left : {15, 101})
        drawFace(painter, {left, 126, 75, 18}, WhiteFace, 2);
    painter.end();
    return image;
}

} // namespace

// makepictures uses each name as a file name, so the names must be unique. The rotated button
// strip stands upright with its first cell at the bottom. The image named vgreen is extended to
// 300 by 500, and all beyond its 16 by 299 pixels of border is transparent.
QList<SkinImage> drawSkinImages()
{
    return {
        {u"vgreen_arrows"_s, arrows()},
        {u"vgreen_body_bottom"_s, bottomBorder()},
        {u"vgreen_body_top"_s, titleBar()},
        {u"vgreen_icon_min"_s, titleButtons(drawBarGlyph)},
        {u"vgreen_icon_close"_s, titleButtons([](QPainter& painter) {
             drawCross(painter, {6, 5.5, 8, 8});
         })},
        {u"vgreen_icon_max1"_s, titleButtons([](QPainter& painter) {
             drawWindowGlyph(painter, {5, 5, 10, 9});
         })},
        {u"vgreen_icon_max2"_s, titleButtons([](QPainter& painter) {
             drawWindowGlyph(painter, {8, 4, 8, 7});
             drawWindowGlyph(painter, {4, 8, 8, 7});
         })},
        {u"vgreen_xp_start_top"_s, startPanel()},
        {u"vgreen_newcheckbox"_s, checkBoxes()},
        {u"vgreen_newradio"_s, radioButtons()},
        {u"vgreen_tasks"_s, buttonFaces()},
        {u"ffffffffff"_s, buttonFaces().transformed(QTransform().rotate(-90))},
        {u"right"_s, withPalerCopy(sideBorder().mirrored(true, false), {8, 0})},
        {u"vgreen"_s, withPalerCopy(sideBorder(), {8, 0}).copy(0, 0, 300, 500)},
        {u"MMMMMMM"_s, withGreenCorners(radioButtons())},
        {u"NewImage"_s, playerPanel()},
    };
}

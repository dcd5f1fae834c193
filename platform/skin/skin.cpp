#include "skin.h"

#include "forms/runtimeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace Skinning {

namespace {

constexpr int FormatVersion = 1;

// Two bands that together are longer than the span share it between them.
std::pair<int, int> fitBands(int first, int second, int span)
{
    if (first + second <= span)
        return {first, second};
    const int share = span * first / (first + second);
    return {share, span - share};
}

// The corners of the nine pieces into which the margins cut the area, along its diagonal.
std::array<QPoint, 4> cuts(const QRect& area, const QMargins& margins)
{
    const QPoint end = area.topLeft() + QPoint(area.width(), area.height());
    return {area.topLeft(), area.topLeft() + QPoint(margins.left(), margins.top()),
            end - QPoint(margins.right(), margins.bottom()), end};
}

QRect piece(const std::array<QPoint, 4>& corners, int column, int row)
{
    const QPoint start(corners[column].x(), corners[row].y());
    const QPoint end(corners[column + 1].x(), corners[row + 1].y());
    return {start, end - QPoint(1, 1)};
}

} // namespace

Skin::Skin(const QString& path)
    : m_folder(QFileInfo(path).path())
{
    QFile file(path);
    const QJsonObject stored = file.open(QIODevice::ReadOnly)
                                   ? QJsonDocument::fromJson(file.readAll()).object()
                                   : QJsonObject();
    if (stored[u"format"].toInt() != FormatVersion)
        throw Forms::RuntimeError(Forms::RuntimeError::InvalidResource);

    const QJsonArray settings = stored[u"settings"].toArray();
    for (const QJsonValue setting : settings) {
        m_settingNames.append(setting[0].toString());
        m_settings.insert(m_settingNames.last(), setting[1]);
    }
    m_imageNames = stored[u"images"].toVariant().toStringList();
    m_root = SkinObject(stored[u"root"].toObject(), stored[u"objectDefaults"].toObject());
}

QPixmap Skin::image(const QString& name) const
{
    if (!m_images.contains(name) && m_imageNames.contains(name))
        m_images.insert(name, QPixmap(u"%1/%2.png"_s.arg(m_folder, name), "PNG"));
    return m_images.value(name);
}

void Skin::draw(QPainter& painter, const SkinPart& part, const QRect& target) const
{
    const QPixmap pixmap = image(part.image);
    if (pixmap.isNull() || target.isEmpty())
        return;
    const auto [left, right] = fitBands(part.margins.left(), part.margins.right(), target.width());
    const auto [top, bottom] = fitBands(part.margins.top(), part.margins.bottom(), target.height());
    const auto from = cuts(part.source, part.margins);
    auto to = cuts(target, {left, top, right, bottom});

    // On a scaled screen the cuts fall between pixels, where neighbouring pieces would leave a gap.
    // So they are rounded once, and the pieces are drawn in the screen's own pixels.
    const QTransform toScreen = painter.deviceTransform();
    for (QPoint& corner : to)
        corner = toScreen.map(corner);
    painter.save();
    painter.setWorldTransform(toScreen.inverted(), true);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect source = piece(from, column, row);
            const QRect place = piece(to, column, row);
            if (!source.isEmpty() && !place.isEmpty())
                painter.drawPixmap(place, pixmap, source);
        }
    }
    painter.restore();
}

} // namespace Skinning

#include "skin.h"

#include "forms/runtimeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <qdrawutil.h>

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
    qDrawBorderPixmap(&painter, target, {left, top, right, bottom}, pixmap, part.source,
                      part.margins);
}

} // namespace Skinning

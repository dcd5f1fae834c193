#pragma once

#include "skinobject.h"

#include <QHash>
#include <QPixmap>

class QPainter;

namespace Skinning {

// A stored skin: settings, images and a tree of objects. assets/README.md describes the format.
class Skin final
{
public:
    // Throws InvalidResource when the file is missing or is no skin.
    explicit Skin(const QString& path);

    // Both in stored order.
    [[nodiscard]] const QStringList& settingNames() const { return m_settingNames; }
    [[nodiscard]] const QStringList& imageNames() const { return m_imageNames; }

    [[nodiscard]] QJsonValue setting(QStringView name) const { return m_settings.value(name); }
    // Null for an image that the skin does not hold.
    [[nodiscard]] QPixmap image(const QString& name) const;
    [[nodiscard]] const SkinObject& root() const { return m_root; }

    // Draws nothing for an empty part or one whose image the skin lacks.
    void draw(QPainter& painter, const SkinPart& part, const QRect& target) const;

private:
    QString m_folder;
    QStringList m_settingNames;
    QStringList m_imageNames;
    QJsonObject m_settings;
    SkinObject m_root;
    // Decoded on first use: the two windows need fewer than half of the images.
    mutable QHash<QString, QPixmap> m_images;
};

} // namespace Skinning

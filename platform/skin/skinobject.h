#pragma once

#include <QColor>
#include <QJsonObject>
#include <QMargins>
#include <QRect>

#include <array>
#include <vector>

namespace Skinning {

// One look: a piece of an image and the bands of it that keep their size when it is stretched.
struct SkinPart
{
    QString image{};
    QRect source{};
    QMargins margins{};
    // These two are kept with the part but change nothing in how it is drawn.
    int drawingMode = 0;
    std::array<int, 4> numbers{};

    [[nodiscard]] bool isEmpty() const { return image.isEmpty(); }
};

[[nodiscard]] QMargins toMargins(const QJsonValue& stored);

// Reads a colour stored as hexadecimal bytes: red, green, blue and perhaps an unused fourth.
[[nodiscard]] QColor toColor(const QJsonValue& stored);

// One node of a skin's tree of objects.
class SkinObject final
{
public:
    SkinObject() = default;
    // `defaults` holds the settings that an object has unless it states them itself.
    explicit SkinObject(const QJsonObject& stored, const QJsonObject& defaults);

    [[nodiscard]] QString name() const { return setting(u"m_bstrName").toString(); }
    [[nodiscard]] QJsonValue setting(QStringView key) const { return m_settings.value(key); }

    // The parts under `key`, which holds one part or a list of them.
    [[nodiscard]] QList<SkinPart> parts(QStringView key) const;
    [[nodiscard]] SkinPart part(QStringView key) const { return parts(key).value(0); }
    // The part under `key`, or the normal look when that one is empty.
    [[nodiscard]] SkinPart look(QStringView key) const;

    // Where the anchors and offsets put the object in a parent of that size.
    [[nodiscard]] QRect place(QSize parent) const;

    [[nodiscard]] const std::vector<SkinObject>& children() const { return m_children; }
    // The first child of that name. Throws InvalidResource when there is none.
    [[nodiscard]] const SkinObject& child(QStringView name) const;

private:
    QJsonObject m_settings;
    std::vector<SkinObject> m_children;
};

} // namespace Skinning

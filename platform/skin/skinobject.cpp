/*
 * Turns a skin's JSON into a tree of objects and reads typed values out of it on request. The
 * constructor recurses through the stored children and fills in the defaults at every node.
 * Settings stay as JSON until parts(), look() or place() converts them. Missing numbers become
 * zeros and missing parts become empty ones, while child() throws when a name is not found.
 */
#include "skinobject.h"

#include "forms/runtimeerror.h"

#include <QJsonArray>

namespace Skinning {

namespace {

constexpr int DefaultDrawingMode = 0x10F;

std::array<int, 4> fourNumbers(const QJsonValue& stored)
{
    return {stored[0].toInt(), stored[1].toInt(), stored[2].toInt(), stored[3].toInt()};
}

// Right and bottom are exclusive in a skin and inclusive in a QRect.
QRect between(int left, int top, int right, int bottom)
{
    // For example, left 10 and right 30 give a width of 20, so the last column inside is 29.
    return {left, top, right - left, bottom - top};
}

SkinPart toPart(const QJsonValue& stored)
{
    const auto source = fourNumbers(stored[u"source"]);
    const QJsonValue mode = stored[u"mode"];
    return {
        .image = stored[u"image"].toString(),
        .source = between(source[0], source[1], source[2], source[3]),
        .margins = toMargins(stored[u"margins"]),
        .drawingMode = mode.isString() ? mode.toString().toInt(nullptr, 16) : DefaultDrawingMode,
        .numbers = fourNumbers(stored[u"numbers"]),
    };
}

} // namespace

QMargins toMargins(const QJsonValue& stored)
{
    const auto [left, top, right, bottom] = fourNumbers(stored);
    return {left, top, right, bottom};
}

QColor toColor(const QJsonValue& stored)
{
    const QByteArray bytes = QByteArray::fromHex(stored.toString().toLatin1());
    // Too short a value, a missing one included, gives an invalid colour.
    if (bytes.size() < 3)
        return {};
    return {static_cast<quint8>(bytes[0]), static_cast<quint8>(bytes[1]),
            static_cast<quint8>(bytes[2])};
}

SkinObject::SkinObject(const QJsonObject& stored, const QJsonObject& defaults)
    : m_settings(stored)
{
    // take() removes the children from the settings, so they are kept only once, as nodes.
    const QJsonArray objects = m_settings.take(u"objects").toArray();
    for (const QJsonValue object : objects)
        m_children.emplace_back(object.toObject(), defaults);
    // Merged one level deep: a setting that the object states replaces the default whole, even
    // when both are structures.
    for (auto entry = defaults.begin(); entry != defaults.end(); ++entry) {
        if (!m_settings.contains(entry.key()))
            m_settings.insert(entry.key(), entry.value());
    }
}

QList<SkinPart> SkinObject::parts(QStringView key) const
{
    QJsonValue stored = setting(key);
    // The menus keep colours beside their parts.
    if (stored.toObject().contains(u"parts"))
        stored = stored.toObject().value(u"parts");
    if (stored.isObject())
        return {toPart(stored)};

    QList<SkinPart> result;
    const QJsonArray list = stored.toArray();
    for (const QJsonValue entry : list)
        result.append(toPart(entry));
    return result;
}

SkinPart SkinObject::look(QStringView key) const
{
    const SkinPart wanted = part(key);
    return wanted.isEmpty() ? part(u"m_Normal") : wanted;
}

QRect SkinObject::place(QSize parent) const
{
    const auto percentages = fourNumbers(setting(u"m_Anchors"));
    const auto offsets = fourNumbers(setting(u"m_Offset"));
    const auto edge = [&](int index, int span) {
        // Multiplied before dividing, so that the integer division loses little: a span of 300 at
        // 50 percent with an offset of -20 gives 15000 / 100 - 20 = 130.
        return span * percentages[index] / 100 + offsets[index];
    };
    return between(edge(0, parent.width()), edge(1, parent.height()), edge(2, parent.width()),
                   edge(3, parent.height()));
}

const SkinObject& SkinObject::child(QStringView name) const
{
    for (const SkinObject& object : m_children) {
        if (object.name() == name)
            return object;
    }
    throw Forms::RuntimeError(Forms::RuntimeError::InvalidResource);
}

} // namespace Skinning

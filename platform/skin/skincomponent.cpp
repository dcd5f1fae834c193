/*
 * Answers the AttachSkin call by dressing an existing window in the loaded skin: the handle is
 * resolved to a window, which then gets a decoration, a palette and a style, with the decoration
 * and the style sharing one skin.
 */
#include "skincomponent.h"

#include "skinstyle.h"
#include "windowdecoration.h"

#include "forms/conversion.h"

using Forms::RuntimeError;

namespace Skinning {

SkinComponent::SkinComponent(QObject* parent)
    : QObject(parent)
{
}

void SkinComponent::load(std::shared_ptr<const Skin> skin)
{
    m_skin = std::move(skin);
}

QVariant SkinComponent::call(Forms::DispatchId id, const QVariantList& arguments)
{
    if (id != AttachSkin)
        return Dispatch::call(id, arguments);
    if (arguments.size() != 1)
        throw RuntimeError(RuntimeError::WrongArgumentCount);
    if (!m_skin)
        throw RuntimeError(RuntimeError::InvalidCall);
    attachTo(Forms::Window::fromHandle(Forms::toInt32(arguments.first())));
    return {};
}

void SkinComponent::attachTo(Forms::Window& window)
{
    auto decoration = std::make_unique<WindowDecoration>(m_skin, window.windowFlags());
    auto* style = new SkinStyle(m_skin);
    // The window has to own the style, because QWidget::setStyle does not take ownership.
    style->setParent(&window);

    // Read before the move below, which leaves the pointer null.
    const QMargins borders = decoration->borders();
    window.setDecoration(std::move(decoration), borders);
    window.setPalette(style->standardPalette());
    // A style, unlike a palette, is not inherited.
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->setStyle(style);
}

} // namespace Skinning

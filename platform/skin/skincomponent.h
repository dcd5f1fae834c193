#pragma once

#include "forms/dispatch.h"
#include "forms/window.h"

#include <memory>

namespace Skinning {

class Skin;

// Holds a skin and draws a window with it. Call load(), then AttachSkin with the window's handle,
// once the window has its controls.
class SkinComponent final : public QObject, public Forms::Dispatch
{
    Q_OBJECT

public:
    enum Member : Forms::DispatchId { AttachSkin = 0x60020006 };

    explicit SkinComponent(QObject* parent = nullptr);

    void load(std::shared_ptr<const Skin> skin);

    QVariant call(Forms::DispatchId id, const QVariantList& arguments) override;

private:
    void attachTo(Forms::Window& window);

    std::shared_ptr<const Skin> m_skin;
};

} // namespace Skinning

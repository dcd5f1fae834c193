/*
 * Supplies the factories that turn three kinds of layout record into live controls. Registering
 * them binds each class name to a factory, which takes the record and a parent widget and hands
 * back a new control built with that parent. The skin factory also keeps a table of the skins
 * already read, shared by the components it makes.
 */
#include "controlclasses.h"

#include "forms/runtime.h"
#include "multimedia/mmcontrol.h"
#include "multimedia/systemsoundoutput.h"
#include "skin/skin.h"
#include "skin/skincomponent.h"
#include "skin/skinlabel.h"

namespace Components {

namespace {

QObject* createMMControl(const Forms::ControlLayout& layout, QWidget* container)
{
    return new Multimedia::MMControl(Forms::extentOf(layout.place),
                                     std::make_unique<Multimedia::SystemSoundOutput>(), container);
}

QObject* createSkinLabel(const Forms::ControlLayout& layout, QWidget* container)
{
    return new Skinning::SkinLabel({.extent = Forms::extentOf(layout.place),
                                    .text = layout.text,
                                    .font = layout.font.value_or(Forms::defaultFont()),
                                    .values = layout.storedValues},
                                   container);
}

// Nothing changes a skin, so every window that stores the same one shares a single reading of it.
Forms::ControlFactory skinFactory()
{
    // Held by shared_ptr, so that copies of the lambda work on one table.
    const auto skins = std::make_shared<QHash<QString, std::shared_ptr<const Skinning::Skin>>>();
    return [skins](const Forms::ControlLayout& layout, QWidget* container) {
        // A new key yields a null entry, so the first request for a resource reads it and later
        // ones reuse it. If the reading throws, the entry stays null and the next request tries
        // again.
        auto& skin = (*skins)[layout.resource];
        if (!skin)
            skin = std::make_shared<Skinning::Skin>(layout.resource);
        auto* component = new Skinning::SkinComponent(container);
        component->load(skin);
        return component;
    };
}

} // namespace

void registerControlClasses(Forms::Runtime& runtime)
{
    runtime.registerControlClass(MMControlClass, createMMControl);
    runtime.registerControlClass(SkinClass, skinFactory());
    runtime.registerControlClass(SkinLabelClass, createSkinLabel);
}

} // namespace Components

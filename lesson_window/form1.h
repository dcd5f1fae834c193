#pragma once

#include "components/label.h"
#include "components/multimediacontrol.h"
#include "forms/forminstance.h"

#include <optional>

namespace Lesson {

inline constexpr QStringView NarrationFileName = u"kahbuz.wav";

// The lesson window.
class Form1 final : public Forms::Form
{
    Q_OBJECT

public:
    explicit Form1(Forms::Runtime& runtime, Forms::FormInstance& form2);

    // Where the pointer last moved over Image1 with no button down, in twips.
    [[nodiscard]] float DragAnchorX() const { return m_DragAnchorX; }
    [[nodiscard]] float DragAnchorY() const { return m_DragAnchorY; }

private:
    void bindEvents() override;
    void Load() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Image1_MouseMove(qint16 button, qint16 shift, float x, float y);
    void MMControl1_PositionTick();

    Forms::FormInstance& m_Form2;
    // Looked up once per load, to keep the search out of the tick.
    std::optional<Components::MultimediaControl> m_MMControl1;
    std::optional<Components::Label> m_SkinLabel2;
    float m_DragAnchorX = 0;
    float m_DragAnchorY = 0;
};

} // namespace Lesson

#pragma once

#include "skin.h"

#include <QAbstractButton>

namespace Skinning {

// A button of the title bar. It takes the name of its object, which like the skin must outlive it.
class TitleButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TitleButton(const Skin& skin, const SkinObject& object, QWidget* parent);

    void placeIn(QSize window) { setGeometry(m_object.place(window)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Skin& m_skin;
    const SkinObject& m_object;
};

} // namespace Skinning

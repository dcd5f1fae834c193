#pragma once

#include "skin.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Skinning {

class TitleButton;

// The title bar, borders and background of a skinned window. It fills the window, behind the
// client area, and moves, sizes, minimises and closes it.
class WindowDecoration final : public QWidget
{
    Q_OBJECT

public:
    // Shows the boxes that `flags` ask for. Throws InvalidResource when the skin lacks an object.
    explicit WindowDecoration(std::shared_ptr<const Skin> skin, Qt::WindowFlags flags);

    [[nodiscard]] QMargins borders() const { return m_borders; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A move (no edges) or a resize. A window manager misses a release that comes at once, as in a
    // tap, so the window follows the pointer by itself until the drag is well under way, and to
    // its end if no window manager takes it over.
    struct Drag
    {
        enum Stage { Pressed, Starting, TakenOver, Declined };

        Qt::Edges edges;
        QPoint pointer;
        QRect geometry;
        Stage stage = Pressed;
        quint64 startTime = 0;
    };

    void dragTo(QPoint pointer, quint64 time);
    TitleButton* addButton(QStringView object, const QString& spokenName, bool isShown);
    void drawCaption(QPainter& painter) const;
    [[nodiscard]] Qt::Edges edgesAt(QPoint position) const;
    [[nodiscard]] QRect draggedGeometry(QPoint pointer) const;

    std::shared_ptr<const Skin> m_skin;
    const SkinObject& m_form;
    const SkinObject& m_caption;
    const SkinObject& m_emblem;
    QList<SkinPart> m_frame;
    SkinPart m_background;
    QMargins m_borders;
    QList<TitleButton*> m_buttons;
    std::optional<Drag> m_drag;
};

} // namespace Skinning

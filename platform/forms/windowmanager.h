#pragma once

#include <QWindow>

// What a window that draws its own frame must settle with the window manager. Qt's own means fall
// short on X11, so there these speak to it directly.
namespace Forms::WindowManager {

// Offers only the boxes that the window's flags ask for. Before the window is mapped.
void announceBoxes(const QWindow& window);

// Of minimised and maximised, the states that the window manager says it offers for the window.
[[nodiscard]] Qt::WindowStates offeredStates(const QWindow& window);

// Has the window manager go on with a drag of the left button from `grip` on the screen: a move
// (no edges) or a resize. False if it cannot, or if the button is already up.
[[nodiscard]] bool takeOverDrag(QWindow& window, Qt::Edges edges, QPoint grip);
// For a release that still reaches the window afterwards. The window manager has then missed it,
// and would drag the window after the free pointer.
void cancelDrag(const QWindow& window);

} // namespace Forms::WindowManager

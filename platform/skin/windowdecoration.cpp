/*
 * Paints a skinned window's frame, caption and emblem, places its title buttons, and turns mouse
 * input into moves and resizes. The constructor resolves the skin's objects once, and the paint
 * and resize handlers fit them to the current size. A left press on an edge or the title bar
 * starts a drag in m_drag; later moves go through dragTo(), which sets the geometry itself until
 * the window manager accepts the drag. A release ends it, as does a move without the left button
 * held. Without a drag, moves only choose the cursor.
 */
#include "windowdecoration.h"

#include "titlebutton.h"

#include "forms/font.h"
#include "forms/windowmanager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace Skinning {

namespace {

// The order of the parts of a window's frame.
enum FramePart { TitleBar, BottomBorder, LeftBorder, RightBorder };

// The rest of the title bar moves the window.
constexpr int TopSizingBand = 3;
// A finger that taps is never quite still.
constexpr int TapSlack = 2;
// A movement shorter than this may be over before a window manager has the pointer.
constexpr quint64 FlickMilliseconds = 60;

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right lie on the falling diagonal. There the two flags agree; at the
        // other two corners they differ.
        const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

// Qt sends every move to the widget that was pressed until it sees a release, and that went to the
// window manager. `move` is the first one since, and belongs to the control under the pointer.
void makeUpForTheRelease(QWindow& window, const QMouseEvent& move)
{
    // The order matters: the release ends the old press, and only then can the move reach the
    // control under the pointer. postEvent takes ownership of the events, hence the plain new.
    for (const auto& [type, button] : {std::pair{QEvent::MouseButtonRelease, Qt::LeftButton},
                                       {QEvent::MouseMove, Qt::NoButton}}) {
        QCoreApplication::postEvent(&window, new QMouseEvent(type, move.scenePosition(),
                                                             move.globalPosition(), button,
                                                             move.buttons(), move.modifiers()));
    }
}

} // namespace

// The object references point into the skin, so m_skin must be initialised before them and held
// for as long as they are used.
WindowDecoration::WindowDecoration(std::shared_ptr<const Skin> skin, Qt::WindowFlags flags)
    : m_skin(std::move(skin))
    , m_form(m_skin->root().child(u"SkinForm Object"))
    , m_caption(m_form.child(u"SkinStatic Object"))
    , m_emblem(m_form.child(u"Clos"))
    , m_frame(m_form.parts(u"m_ActiveFrame"))
    , m_background(m_form.part(u"m_Background"))
    , m_borders(toMargins(m_form.setting(u"m_rcMargins")))
{
    setMouseTracking(true);
    setFont(Forms::toQFont({.face = Forms::defaultFont().face, .points = 9.75, .weight = 700}));
    // The smallest size at which the title bar's fixed ends and the top and bottom borders still
    // fit unsqueezed. draggedGeometry() uses it as its limit.
    const QMargins titleEnds = m_frame.value(TitleBar).margins;
    setMinimumSize(titleEnds.left() + titleEnds.right(), m_borders.top() + m_borders.bottom());

    connect(addButton(u"Close", u"إغلاق"_s, flags.testFlag(Qt::WindowCloseButtonHint)),
            &TitleButton::clicked, this, [this] { window()->close(); });
    connect(addButton(u"Min", u"تصغير"_s, flags.testFlag(Qt::WindowMinimizeButtonHint)),
            &TitleButton::clicked, this, [this] { window()->showMinimized(); });
    connect(addButton(u"Maximize", u"تكبير"_s, flags.testFlag(Qt::WindowMaximizeButtonHint)),
            &TitleButton::clicked, this,
            [this] { window()->setWindowState(window()->windowState() ^ Qt::WindowMaximized); });
}

void WindowDecoration::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect client = rect().marginsRemoved(m_borders);
    m_skin->draw(painter, m_background, rect());
    // Most repaints are for a new caption line or a button under the mouse.
    if (client.contains(event->rect()))
        return;

    // An inactive window is drawn the same: the skin's inactive frame is empty.
    const auto drawFrame = [&](FramePart part, const QRect& target) {
        m_skin->draw(painter, m_frame.value(part), target);
    };
    drawFrame(TitleBar, {0, 0, width(), m_borders.top()});
    // QRect::bottom() and right() give the last row and column inside, so these borders start one
    // further on.
    drawFrame(BottomBorder, {0, client.bottom() + 1, width(), m_borders.bottom()});
    drawFrame(LeftBorder, {0, client.top(), m_borders.left(), client.height()});
    drawFrame(RightBorder, {client.right() + 1, client.top(), m_borders.right(), client.height()});
    m_skin->draw(painter, m_emblem.part(u"m_Normal"), m_emblem.place(size()));
    drawCaption(painter);
}

void WindowDecoration::resizeEvent(QResizeEvent*)
{
    for (TitleButton* button : std::as_const(m_buttons))
        button->placeIn(size());
}

void WindowDecoration::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const Qt::Edges edges = edgesAt(position);
    // Other buttons return before the reset, so pressing one in the middle of a drag does not end
    // it.
    if (event->button() != Qt::LeftButton)
        return;

    m_drag.reset();
    if (edges || position.y() < m_borders.top())
        m_drag = Drag{edges, event->globalPosition().toPoint(), window()->geometry()};
}

void WindowDecoration::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag && !event->buttons().testFlag(Qt::LeftButton)) {
        m_drag.reset();
        makeUpForTheRelease(*window()->windowHandle(), *event);
    }
    if (m_drag)
        dragTo(event->globalPosition().toPoint(), event->timestamp());
    else
        setCursor(cursorFor(edgesAt(event->position().toPoint())));
}

void WindowDecoration::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release has reached this widget although the drag was handed over, so the handover is
    // called off.
    if (m_drag && m_drag->stage == Drag::TakenOver)
        Forms::WindowManager::cancelDrag(*window()->windowHandle());
    m_drag.reset();
}

void WindowDecoration::dragTo(QPoint pointer, quint64 time)
{
    if (m_drag->stage == Drag::Pressed) {
        // One pixel right and one down make a length of 2, which still counts as a tap; two right
        // and one down make 3 and start the drag.
        if ((pointer - m_drag->pointer).manhattanLength() <= TapSlack)
            return;
        m_drag->stage = Drag::Starting;
        m_drag->startTime = time;
    }
    if (m_drag->stage == Drag::TakenOver)
        return;

    window()->setGeometry(draggedGeometry(pointer));
    // If the drag started at time 1000, a move at 1040 only sets the geometry, and one at 1060
    // also asks for the takeover. It is asked once, as either answer leaves Starting; after
    // Declined, moves keep setting the geometry here.
    if (m_drag->stage == Drag::Starting && time - m_drag->startTime >= FlickMilliseconds) {
        const bool isTaken =
            Forms::WindowManager::takeOverDrag(*window()->windowHandle(), m_drag->edges, pointer);
        m_drag->stage = isTaken ? Drag::TakenOver : Drag::Declined;
    }
}

TitleButton* WindowDecoration::addButton(QStringView object, const QString& spokenName,
                                         bool isShown)
{
    auto* button = new TitleButton(*m_skin, m_form.child(object), this);
    button->setAccessibleName(spokenName);
    // A hidden button is created all the same, so the skin must hold all three objects whatever
    // the flags.
    button->setHidden(!isShown);
    m_buttons.append(button);
    return button;
}

void WindowDecoration::drawCaption(QPainter& painter) const
{
    const QRect place = m_caption.place(size());
    const QString text =
        fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, place.width());
    // Arabic tails reach below the object's fourteen rows.
    const int flags = Qt::AlignCenter | Qt::TextDontClip;
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(place.translated(1, 1), flags, text);
    painter.setPen(toColor(m_caption.setting(u"m_TextStyle")[1]));
    painter.drawText(place, flags, text);
}

Qt::Edges WindowDecoration::edgesAt(QPoint position) const
{
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < m_borders.left());
    edges.setFlag(Qt::RightEdge, position.x() >= width() - m_borders.right());
    // Has to follow the two lines above, since it tests whether a side edge is already set. With a
    // left border of 8, a y of 5 counts as the top edge at the sides but not in between.
    edges.setFlag(Qt::TopEdge, position.y() < (edges ? m_borders.left() : TopSizingBand));
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - m_borders.bottom());
    return edges;
}

QRect WindowDecoration::draggedGeometry(QPoint pointer) const
{
    // Measured from the press and not from the last move, so clamping in one step does not carry
    // into the next.
    const QPoint offset = pointer - m_drag->pointer;
    const Qt::Edges edges = m_drag->edges;
    if (!edges)
        return m_drag->geometry.translated(offset);

    // How far the window can still shrink. At 400 wide with a minimum of 300 the slack is 100:
    // pulling the left edge 150 to the right moves it only 100, while pulling it 150 to the left
    // widens the window by the full 150.
    const QSize slack = m_drag->geometry.size() - minimumSize();
    return m_drag->geometry.adjusted(
        edges.testFlag(Qt::LeftEdge) ? std::min(offset.x(), slack.width()) : 0,
        edges.testFlag(Qt::TopEdge) ? std::min(offset.y(), slack.height()) : 0,
        edges.testFlag(Qt::RightEdge) ? std::max(offset.x(), -slack.width()) : 0,
        edges.testFlag(Qt::BottomEdge) ? std::max(offset.y(), -slack.height()) : 0);
}

} // namespace Skinning

#include "windowmanager.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace Forms::WindowManager {

namespace {

constexpr const char* MoveResize = "_NET_WM_MOVERESIZE";

// The directions of that message, in the order of their numbers. No edges is a move.
constexpr std::array<Qt::Edges, 9> Directions{
    Qt::TopEdge | Qt::LeftEdge,
    Qt::TopEdge,
    Qt::TopEdge | Qt::RightEdge,
    Qt::RightEdge,
    Qt::BottomEdge | Qt::RightEdge,
    Qt::BottomEdge,
    Qt::BottomEdge | Qt::LeftEdge,
    Qt::LeftEdge,
    Qt::Edges(),
};
constexpr quint32 CancelDirection = 11;

// Null anywhere but on X11.
xcb_connection_t* x11()
{
    const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_window_t idOf(const QWindow& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

template <typename Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

xcb_atom_t atom(const char* name)
{
    const auto request = xcb_intern_atom(x11(), false, static_cast<quint16>(qstrlen(name)), name);
    const auto reply = owned(xcb_intern_atom_reply(x11(), request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QList<xcb_atom_t> atomsIn(xcb_window_t window, const char* property)
{
    const auto request =
        xcb_get_property(x11(), false, window, atom(property), XCB_ATOM_ATOM, 0, 1024);
    const auto reply = owned(xcb_get_property_reply(x11(), request, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {first, first + reply->value_len};
}

auto queryPointer(const QWindow& window)
{
    return owned(xcb_query_pointer_reply(x11(), xcb_query_pointer(x11(), idOf(window)), nullptr));
}

void sendMoveResize(const QWindow& window, xcb_window_t root, QPoint grip, quint32 direction)
{
    constexpr quint32 FromAnApplication = 1;
    const xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .sequence = 0,
        .window = idOf(window),
        .type = atom(MoveResize),
        .data = {.data32 = {static_cast<quint32>(grip.x()), static_cast<quint32>(grip.y()),
                            direction, XCB_BUTTON_INDEX_1, FromAnApplication}},
    };
    xcb_ungrab_pointer(x11(), XCB_CURRENT_TIME);
    xcb_send_event(x11(), false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x11());
}

} // namespace

void announceBoxes(const QWindow& window)
{
    // Qt does it for a window with a frame, and offers everything for one without.
    const Qt::WindowFlags flags = window.flags();
    if (!x11() || !flags.testFlag(Qt::FramelessWindowHint))
        return;

    constexpr quint32 HasFunctionsAndDecorations = 3;
    constexpr quint32 Resize = 2, Move = 4, Minimise = 8, Maximise = 16, Close = 32;
    const quint32 functions = Resize | Move | Close |
                              (flags.testFlag(Qt::WindowMinimizeButtonHint) ? Minimise : 0) |
                              (flags.testFlag(Qt::WindowMaximizeButtonHint) ? Maximise : 0);
    const std::array<quint32, 5> hints{HasFunctionsAndDecorations, functions};
    const xcb_atom_t name = atom("_MOTIF_WM_HINTS");
    xcb_change_property(x11(), XCB_PROP_MODE_REPLACE, idOf(window), name, name, 32, hints.size(),
                        hints.data());

    // Qt also gives it KDE's "override" type, for which Openbox reads any such list as empty and
    // lets the window be neither moved nor sized.
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(x11(), XCB_PROP_MODE_REPLACE, idOf(window), atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &type);
}

Qt::WindowStates offeredStates(const QWindow& window)
{
    Qt::WindowStates states;
    if (x11()) {
        const QList<xcb_atom_t> actions = atomsIn(idOf(window), "_NET_WM_ALLOWED_ACTIONS");
        states.setFlag(Qt::WindowMinimized, actions.contains(atom("_NET_WM_ACTION_MINIMIZE")));
        states.setFlag(Qt::WindowMaximized, actions.contains(atom("_NET_WM_ACTION_MAXIMIZE_VERT")));
    }
    return states;
}

bool takeOverDrag(QWindow& window, Qt::Edges edges, QPoint grip)
{
    if (!x11())
        return edges ? window.startSystemResize(edges) : window.startSystemMove();

    // Qt would name the place of the last event as the grip, although the window has moved since,
    // and would not notice that the button is up.
    const auto pointer = queryPointer(window);
    const auto direction = std::ranges::find(Directions, edges);
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1) || direction == Directions.end() ||
        !atomsIn(pointer->root, "_NET_SUPPORTED").contains(atom(MoveResize))) {
        return false;
    }
    // A screen's corner is the same in scaled pixels and in the server's.
    const QPoint corner = window.screen()->geometry().topLeft();
    sendMoveResize(window, pointer->root, corner + (grip - corner) * window.devicePixelRatio(),
                   static_cast<quint32>(direction - Directions.begin()));
    return true;
}

void cancelDrag(const QWindow& window)
{
    if (!x11())
        return;
    if (const auto pointer = queryPointer(window))
        sendMoveResize(window, pointer->root, {}, CancelDirection);
}

} // namespace Forms::WindowManager

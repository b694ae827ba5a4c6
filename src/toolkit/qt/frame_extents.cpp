/*
 * Reads the EWMH properties that an X11 window manager sets. These are the frame extents of a
 * window and the check window on the root window that shows a manager is running. A native event
 * filter watches for changes to a window's frame extents. Every query goes through Qt's X11
 * connection; without one, such as on Wayland or before a QGuiApplication exists, the queries give
 * no extents or assume a manager. Requests are sent and their replies waited for at once, and each
 * reply is freed by Reply.
 */
#include "toolkit/qt/frame_extents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <cstring>

namespace tcm::toolkit {

namespace {

using Reply = std::unique_ptr<void, decltype(&std::free)>;

xcb_connection_t* x11Connection()
{
    // Null unless the running application is on the X11 platform.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // Passes only_if_exists as 1, so no atom is created: a name that no client has interned comes
    // back as XCB_ATOM_NONE. A failed request also gives XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    Reply reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    return static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom;
}

}  // namespace

std::optional<QMargins> windowFrameExtents(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    // A widget with no native window yet has no X window to ask about.
    if (!connection || !window.windowHandle())
        return std::nullopt;
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), extents, XCB_ATOM_CARDINAL, 0, 4);
    Reply reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    // Anything other than exactly four 32-bit values, or a missing property, gives no value.
    if (!property || property->format != 32 || xcb_get_property_value_length(property) != 16)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, so the stated top and right (indices 2 and 1) swap
    // places.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(property));
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

bool windowManagerRunning()
{
    xcb_connection_t* connection = x11Connection();
    // Without an X connection, a manager is assumed, as nothing can show otherwise.
    if (!connection)
        return true;
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    // If no client has ever interned the check atom, no manager can have set it.
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    Reply reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    auto* property = static_cast<xcb_get_property_reply_t*>(reply.get());
    // A manager is taken as running when the root's property holds exactly one window id (4
    // bytes); its content is not checked further.
    return property && xcb_get_property_value_length(property) == 4;
}

FrameExtentsWatcher::FrameExtentsWatcher(const QWidget& window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed))
{
    if (xcb_connection_t* connection = x11Connection()) {
        atom_ = internAtom(connection, "_NET_FRAME_EXTENTS");
        // The filter is installed only with an X connection; atom_ stays 0 otherwise.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

FrameExtentsWatcher::~FrameExtentsWatcher()
{
    if (atom_ != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Ignores events until the widget has a native window, and ignores all events when there is no
    // X connection.
    if (atom_ == 0 || eventType != "xcb_generic_event_t" || !window_.windowHandle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit of response_type marks an event sent by a client; it is masked off so such
    // events match too.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom == atom_ && property->window == static_cast<xcb_window_t>(window_.winId()))
        changed_();
    return false;  // Qt handles the event as usual
}

}  // namespace tcm::toolkit

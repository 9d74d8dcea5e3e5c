/*
 * Tracks the window the X11 window manager marks active and emits its WM_CLASS names, using xcb.
 * start() connects, finds the root of the screen named by DISPLAY, checks that _NET_SUPPORTED
 * lists _NET_ACTIVE_WINDOW, asks for property-change events on the root and watches the xcb socket
 * with a notifier. readEvents drains xcb's event queue and, when _NET_ACTIVE_WINDOW changed,
 * reportActiveWindow reads the property and that window's class with blocking round trips. Replies
 * are malloc'd by xcb and owned through ReplyPointer, which frees them with std::free.
 */
#include "x11activewindowsource.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// WM_CLASS holds at most two short names; more is not a class.
constexpr uint32_t MaxClassLength = 1024;
// _NET_SUPPORTED lists a few hundred atoms at most.
constexpr uint32_t MaxSupportedAtoms = 1024;

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The property's value, or none when the window is gone or the property
// missing or of another type. The error of a destroyed window is dropped.
ReplyPointer<xcb_get_property_reply_t> readProperty(xcb_connection_t* connection, quint32 window,
                                                    quint32 atom, quint32 type, uint32_t length)
{
    xcb_generic_error_t* error = nullptr;
    // The length is counted in 32-bit units; when the property has another type, xcb still
    // replies, with that type and no value, which the type check below turns into none.
    auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, type, 0, length), &error));
    std::free(error);
    if (!reply || reply->type != type)
        return owned<xcb_get_property_reply_t>(nullptr);
    return reply;
}

} // namespace

X11ActiveWindowSource::~X11ActiveWindowSource()
{
    notifier.reset();
    if (connection)
        xcb_disconnect(connection);
}

// A failure after connecting keeps the connection; the destructor disconnects it.
bool X11ActiveWindowSource::start()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        problemText = QStringLiteral("no X display (DISPLAY is not set)");
        return false;
    }
    int screenNumber = 0;
    // xcb reads DISPLAY itself and sets screenNumber to the screen it names, e.g. ":0.1" gives 1.
    connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        problemText =
            QStringLiteral("cannot reach the X server at %1").arg(qEnvironmentVariable("DISPLAY"));
        // xcb_connect returns a connection object even on failure, and it must still be
        // disconnected.
        xcb_disconnect(connection);
        connection = nullptr;
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen DISPLAY names; the rem check stops at the last screen there is.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;
    activeWindowAtom = internAtom("_NET_ACTIVE_WINDOW");
    if (!windowManagerPublishesActiveWindow()) {
        problemText = QStringLiteral("the X11 window manager does not tell which window is "
                                     "active (no _NET_ACTIVE_WINDOW)");
        return false;
    }
    const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    // Property-change events on the root are how the window manager's updates of
    // _NET_ACTIVE_WINDOW reach readEvents.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, events);
    xcb_flush(connection);
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                 QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &X11ActiveWindowSource::readEvents);
    // After the event loop has started, so that a receiver connected after
    // start() hears about the window already in front.
    QMetaObject::invokeMethod(this, &X11ActiveWindowSource::reportActiveWindow,
                              Qt::QueuedConnection);
    return true;
}

// A blocking round trip; only_if_exists is 0, so the server creates the atom if it is missing, and
// a failed reply gives XCB_ATOM_NONE.
quint32 X11ActiveWindowSource::internAtom(const char* name)
{
    auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

bool X11ActiveWindowSource::windowManagerPublishesActiveWindow()
{
    const quint32 supportedAtom = internAtom("_NET_SUPPORTED");
    auto supported =
        readProperty(connection, root, supportedAtom, XCB_ATOM_ATOM, MaxSupportedAtoms);
    if (!supported || activeWindowAtom == XCB_ATOM_NONE)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // 1024 units of 32 bits each are asked for, so at most 1024 atoms are searched.
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, activeWindowAtom) != atoms + count;
}

// Every queued event is drained, since the notifier fires only on new socket data; the high bit of
// response_type, set for events sent by other clients, is masked off. Several changes in one batch
// give one report.
void X11ActiveWindowSource::readEvents()
{
    bool activeChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const auto type = event->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == activeWindowAtom)
            activeChanged = true;
        std::free(event);
    }
    // Checked after draining, since xcb_poll_for_event returns null both on an empty queue and on
    // a broken connection.
    if (xcb_connection_has_error(connection)) {
        notifier->setEnabled(false);
        reportEnded(QStringLiteral("lost the connection to the X server"));
        return;
    }
    if (activeChanged)
        reportActiveWindow();
}

quint32 X11ActiveWindowSource::activeWindow()
{
    // Length 1 is one 32-bit unit, a single window id; an empty or shorter value means no window
    // is active.
    auto reply = readProperty(connection, root, activeWindowAtom, XCB_ATOM_WINDOW, 1);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QStringList X11ActiveWindowSource::windowClass(quint32 window)
{
    // MaxClassLength / 4 converts bytes to 32-bit units: 256 units, 1024 bytes.
    auto reply =
        readProperty(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, MaxClassLength / 4);
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    QStringList names;
    // Each name ends in a NUL: "a\0B\0" splits into "a", "B" and "", and the empty part is
    // dropped, giving {"a", "B"}.
    for (const QByteArray& part : QByteArray(text, length).split('\0'))
        if (!part.isEmpty())
            names << QString::fromLocal8Bit(part);
    return names;
}

// A window without WM_CLASS names no application: nothing is reported.
void X11ActiveWindowSource::reportActiveWindow()
{
    const quint32 window = activeWindow();
    const QStringList names = window == XCB_WINDOW_NONE ? QStringList() : windowClass(window);
    // The replies above may have queued events the socket notifier will not
    // announce again.
    QMetaObject::invokeMethod(this, &X11ActiveWindowSource::readEvents, Qt::QueuedConnection);
    if (!names.isEmpty())
        emit activeApplicationChanged(names);
}

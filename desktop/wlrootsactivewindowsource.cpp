/*
 * Follows the focused window of a Wayland compositor through the wlr foreign-toplevel protocol and
 * emits its app id. start() connects, does one roundtrip to find the manager global in the
 * registry, binds it and hands the socket to a read notifier and a write notifier. From then on
 * readEvents dispatches the libwayland callbacks: onToplevel adds a Toplevel per handle, onAppId
 * and onState fill its pending fields, onDone applies them and onClosed removes it, each marking
 * windowsChanged. After a batch that marked it, reportActivated picks the most recently activated
 * window and emits when its app id differs from the last one told.
 */
#include "wlrootsactivewindowsource.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr char DisplayVariable[] = "WAYLAND_DISPLAY";
// Compared with each global the registry announces in onGlobal; when none matches, managerName
// stays 0, which start() takes as the compositor having no window list.
constexpr char ManagerInterfaceName[] = "zwlr_foreign_toplevel_manager_v1";
// The newest manager version whose messages the client knows (version 3 adds
// the handles' parent event).
constexpr uint32_t NewestKnownManagerVersion = 3;
// The value a handle's state array holds while its window has the focus.
constexpr uint32_t ActivatedState = ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;

// One window of the compositor's list. Its property events collect in the
// `pending` fields and take effect together at the handle's done event.
struct Toplevel
{
    // The connection that created this window; onDone and onClosed reach applyPending and
    // removeToplevel through it, because the listener data of a handle is the Toplevel itself.
    WlrootsActiveWindowSource::Connection* owner = nullptr;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    // Never cleared, so a done event that follows only a state change applies the app id last
    // received again.
    QString pendingAppId;
    bool pendingActivated = false;
    QString appId;
    bool activated = false;
    // When the window last became activated, in the connection's own count;
    // the latest wins if the compositor marks several (one per seat).
    quint64 activatedAt = 0;
};

} // namespace

// Its address is the listener data of the registry and the manager, and each Toplevel points back
// to it, so it lives on the heap behind a unique_ptr and cannot be copied.
struct WlrootsActiveWindowSource::Connection
{
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void addToplevel(zwlr_foreign_toplevel_handle_v1* handle);
    void applyPending(Toplevel* toplevel);
    void removeToplevel(Toplevel* toplevel);
    const Toplevel* activatedToplevel() const;

    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    // 0 until onGlobal finds the manager; if several matching globals are announced, the last one
    // wins.
    uint32_t managerName = 0;
    uint32_t managerVersion = 0;
    zwlr_foreign_toplevel_manager_v1* manager = nullptr;
    // Held through unique_ptr so that each Toplevel keeps its address, which libwayland holds as
    // listener data, while the vector grows or erases.
    std::vector<std::unique_ptr<Toplevel>> toplevels;
    // Raised once for each window that turns activated, so activatedAt values are distinct and
    // ordered.
    quint64 activationCount = 0;
    // Set when a window's properties took effect or a window closed; the
    // activated window is looked up once after each batch of events.
    bool windowsChanged = false;
};

namespace {

void onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version)
{
    auto* connection = static_cast<WlrootsActiveWindowSource::Connection*>(data);
    if (std::strcmp(interface, ManagerInterfaceName) == 0) {
        connection->managerName = name;
        connection->managerVersion = version;
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

void onTitle(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}

void onAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId)
{
    static_cast<Toplevel*>(data)->pendingAppId = QString::fromUtf8(appId);
}

void onOutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void onOutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}

// Each state is copied out with memcpy, so nothing is assumed about the alignment of the array's
// data, and trailing bytes short of a whole value are skipped: an 8-byte array is read at offsets
// 0 and 4.
void onState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states)
{
    bool activated = false;
    const auto* bytes = static_cast<const char*>(states->data);
    for (size_t offset = 0; offset + sizeof(uint32_t) <= states->size; offset += sizeof(uint32_t)) {
        uint32_t state = 0;
        std::memcpy(&state, bytes + offset, sizeof state);
        activated = activated || state == ActivatedState;
    }
    static_cast<Toplevel*>(data)->pendingActivated = activated;
}

// Properties take effect only here, so an app id and a state sent in one group count as a single
// change.
void onDone(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    auto* toplevel = static_cast<Toplevel*>(data);
    toplevel->owner->applyPending(toplevel);
}

// removeToplevel frees the Toplevel, so `toplevel` must not be used after this call.
void onClosed(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    auto* toplevel = static_cast<Toplevel*>(data);
    toplevel->owner->removeToplevel(toplevel);
}

void onParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

const zwlr_foreign_toplevel_handle_v1_listener toplevelListener = {
    onTitle, onAppId, onOutputEnter, onOutputLeave, onState, onDone, onClosed, onParent};

void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                zwlr_foreign_toplevel_handle_v1* handle)
{
    static_cast<WlrootsActiveWindowSource::Connection*>(data)->addToplevel(handle);
}

void onFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager)
{
    // The compositor forgets the manager after this event: so does the client.
    // The windows already known still report their changes.
    auto* connection = static_cast<WlrootsActiveWindowSource::Connection*>(data);
    zwlr_foreign_toplevel_manager_v1_destroy(manager);
    connection->manager = nullptr;
    qWarning("active window: the Wayland compositor stopped announcing new windows");
}

const zwlr_foreign_toplevel_manager_v1_listener managerListener = {onToplevel, onFinished};

// For a system error, the errno text; for EPROTO, the code, interface and object id libwayland
// recorded, e.g. code 3 on object 7 of interface X gives "protocol error 3 on X object 7", or "an
// unknown object 7" when no interface is known.
QString displayError(wl_display* display)
{
    const int error = wl_display_get_error(display);
    if (error != EPROTO)
        return QString::fromLocal8Bit(std::strerror(error));
    const wl_interface* interface = nullptr;
    uint32_t objectId = 0;
    const uint32_t code = wl_display_get_protocol_error(display, &interface, &objectId);
    return QStringLiteral("protocol error %1 on %2 object %3")
        .arg(code)
        .arg(QString::fromLatin1(interface ? interface->name : "an unknown"))
        .arg(objectId);
}

} // namespace

// Child proxies go first, handles, then manager, then registry, because disconnecting frees the
// display they belong to.
WlrootsActiveWindowSource::Connection::~Connection()
{
    for (const auto& toplevel : toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    if (manager)
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
    if (registry)
        wl_registry_destroy(registry);
    if (display)
        wl_display_disconnect(display);
}

void WlrootsActiveWindowSource::Connection::addToplevel(zwlr_foreign_toplevel_handle_v1* handle)
{
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->owner = this;
    toplevel->handle = handle;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &toplevelListener, toplevel.get());
    toplevels.push_back(std::move(toplevel));
}

// activatedAt is stamped only when a window turns activated, so a window that stays activated
// keeps its older stamp: A activated gets 1, then B activated gets 2, and while both stay marked B
// is the one reported.
void WlrootsActiveWindowSource::Connection::applyPending(Toplevel* toplevel)
{
    if (toplevel->pendingActivated && !toplevel->activated)
        toplevel->activatedAt = ++activationCount;
    toplevel->appId = toplevel->pendingAppId;
    toplevel->activated = toplevel->pendingActivated;
    windowsChanged = true;
}

// The handle is destroyed before its Toplevel is erased, so no further event can arrive for it.
void WlrootsActiveWindowSource::Connection::removeToplevel(Toplevel* toplevel)
{
    zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    toplevels.erase(std::find_if(toplevels.begin(), toplevels.end(), [toplevel](const auto& known) {
        return known.get() == toplevel;
    }));
    windowsChanged = true;
}

// The activated window with the largest activatedAt, or nullptr when none is marked activated.
const Toplevel* WlrootsActiveWindowSource::Connection::activatedToplevel() const
{
    const Toplevel* latest = nullptr;
    for (const auto& toplevel : toplevels) {
        if (toplevel->activated && (!latest || toplevel->activatedAt > latest->activatedAt))
            latest = toplevel.get();
    }
    return latest;
}

WlrootsActiveWindowSource::WlrootsActiveWindowSource(QObject* parent) : ActiveWindowSource(parent)
{
}

WlrootsActiveWindowSource::~WlrootsActiveWindowSource()
{
    // The notifiers watch the connection's socket: they go first.
    readNotifier.reset();
    writeNotifier.reset();
    // Last, after the notifiers, so the socket is closed only once nothing watches it.
    connection.reset();
}

QString WlrootsActiveWindowSource::name() const
{
    return QStringLiteral("Wayland (wlr-foreign-toplevel)");
}

QString WlrootsActiveWindowSource::problem() const
{
    return problemText;
}

// Drops any half-built connection, so a later start() begins over; returns false for the caller to
// pass on.
bool WlrootsActiveWindowSource::fail(const QString& why)
{
    problemText = why;
    connection.reset();
    return false;
}

bool WlrootsActiveWindowSource::start()
{
    // Already started: nothing is redone, also after the connection was lost.
    if (connection)
        return true;
    const QString displayName = qEnvironmentVariable(DisplayVariable);
    if (displayName.isEmpty())
        return fail(
            QStringLiteral("%1 is not set: no Wayland compositor to ask").arg(DisplayVariable));

    connection = std::make_unique<Connection>();
    // libwayland reads WAYLAND_DISPLAY itself when given nullptr; displayName serves only the
    // messages.
    connection->display = wl_display_connect(nullptr);
    if (!connection->display) {
        return fail(QStringLiteral("cannot connect to the Wayland compositor \"%1\": %2")
                        .arg(displayName, QString::fromLocal8Bit(std::strerror(errno))));
    }
    connection->registry = wl_display_get_registry(connection->display);
    wl_registry_add_listener(connection->registry, &registryListener, connection.get());
    // The roundtrip returns after the compositor has sent every global, so managerName is final
    // when checked below.
    if (wl_display_roundtrip(connection->display) < 0) {
        return fail(QStringLiteral("the Wayland compositor \"%1\" did not answer: %2")
                        .arg(displayName, displayError(connection->display)));
    }
    if (connection->managerName == 0) {
        return fail(
            QStringLiteral("the Wayland compositor \"%1\" has no window list for other "
                           "programs (%2, offered by wlroots-based compositors such as sway)")
                .arg(displayName, QLatin1String(ManagerInterfaceName)));
    }
    // Bound at the lower of the offered version and the newest known one, so the compositor sends
    // no event the listener tables lack.
    connection->manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        connection->registry, connection->managerName, &zwlr_foreign_toplevel_manager_v1_interface,
        std::min(connection->managerVersion, NewestKnownManagerVersion)));
    zwlr_foreign_toplevel_manager_v1_add_listener(connection->manager, &managerListener,
                                                  connection.get());

    // The windows arrive as events after the bind; they are read from the
    // event loop, so the first change is told after start() returned.
    const int socket = wl_display_get_fd(connection->display);
    readNotifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    connect(readNotifier.get(), &QSocketNotifier::activated, this,
            &WlrootsActiveWindowSource::readEvents);
    // Enabled only while a flush found the socket full; otherwise a writable socket would fire it
    // without pause.
    writeNotifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
    writeNotifier->setEnabled(false);
    connect(writeNotifier.get(), &QSocketNotifier::activated, this,
            &WlrootsActiveWindowSource::flushRequests);
    problemText.clear();
    // The bind and listener requests still sit in libwayland's buffer; sending them is what makes
    // the compositor announce its windows.
    flushRequests();
    return true;
}

// Runs on each read notification: one read from the socket, every queued event dispatched into the
// callbacks, then one report for the whole batch.
void WlrootsActiveWindowSource::readEvents()
{
    wl_display* display = connection->display;
    // Events already queued are handled before the socket is read, as
    // libwayland requires of a reader.
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0)
            return connectionLost(errno);
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
        return connectionLost(errno);
    // Callbacks may have queued requests, such as the destroy of a closed handle, that must reach
    // the compositor.
    flushRequests();
    if (connection->windowsChanged) {
        connection->windowsChanged = false;
        reportActivated();
    }
}

void WlrootsActiveWindowSource::flushRequests()
{
    if (lost)
        return;
    // wl_display_flush returns -1 with errno EAGAIN when the socket cannot take all the buffered
    // requests.
    if (wl_display_flush(connection->display) >= 0) {
        writeNotifier->setEnabled(false);
        return;
    }
    if (errno == EAGAIN) {
        writeNotifier->setEnabled(true); // the socket is full: go on when it drains
        return;
    }
    connectionLost(errno);
}

void WlrootsActiveWindowSource::connectionLost(int errorNumber)
{
    // The display's own error, protocol or system, is preferred; errorNumber is used only when
    // libwayland recorded none.
    const bool displayFailed = wl_display_get_error(connection->display) != 0;
    problemText = QStringLiteral("the connection to the Wayland compositor ended: %1")
                      .arg(displayFailed ? displayError(connection->display)
                                         : QString::fromLocal8Bit(std::strerror(errorNumber)));
    // A dead socket stays readable: the notifiers stop, so nothing spins on it.
    lost = true;
    readNotifier->setEnabled(false);
    writeNotifier->setEnabled(false);
    reportEnded(problemText);
}

// With no activated window nothing is emitted, so the last app told stands. The first activated
// window is told even with an empty app id, as an empty list. Example: windows with app ids "x",
// then another "x", then "y" give two signals, "x" and "y".
void WlrootsActiveWindowSource::reportActivated()
{
    const Toplevel* activated = connection->activatedToplevel();
    if (!activated)
        return;
    if (hasToldOne && activated->appId == lastAppId)
        return;
    hasToldOne = true;
    lastAppId = activated->appId;
    emit activeApplicationChanged(lastAppId.isEmpty() ? QStringList() : QStringList{lastAppId});
}

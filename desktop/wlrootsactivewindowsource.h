#pragma once

#include "activewindowsource.h"

#include <memory>

class QSocketNotifier;

// The application in front on a wlroots-based Wayland compositor (sway,
// Hyprland, labwc ...): the app id of the toplevel window the compositor's
// window list marks as activated. Talks to the compositor with libwayland-client
// on a connection of its own, read through a socket notifier on the thread that
// owns the object; nothing is polled.
//
// start() fails when WAYLAND_DISPLAY is unset, when the compositor cannot be
// reached, or when it publishes no window list. When the compositor goes away
// later, one warning is logged, the notifiers stop and no more changes come.
class WlrootsActiveWindowSource : public ActiveWindowSource
{
    Q_OBJECT
public:
    explicit WlrootsActiveWindowSource(QObject* parent = nullptr);
    ~WlrootsActiveWindowSource() override;
    WlrootsActiveWindowSource(const WlrootsActiveWindowSource&) = delete;
    WlrootsActiveWindowSource& operator=(const WlrootsActiveWindowSource&) = delete;

    bool start() override;
    QString problem() const override;
    QString name() const override;

    // The compositor's connection, its window list and every window handle:
    // owned here, defined in the implementation only.
    struct Connection;

private:
    bool fail(const QString& why);
    void readEvents();
    void flushRequests();
    // errorNumber: the errno of the failed call, told when the display has no error of its own.
    void connectionLost(int errorNumber);
    // After a batch of events that changed a window: emits when the activated
    // window's app id differs from the one last told.
    void reportActivated();

    std::unique_ptr<Connection> connection;
    std::unique_ptr<QSocketNotifier> readNotifier;
    std::unique_ptr<QSocketNotifier> writeNotifier;
    QString problemText;
    QString lastAppId;
    bool hasToldOne = false;
    bool lost = false;
};

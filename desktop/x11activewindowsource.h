#pragma once

#include "activewindowsource.h"

#include <QSocketNotifier>
#include <memory>

struct xcb_connection_t;

// The X11 window in front as the window manager publishes it: the root
// window's `_NET_ACTIVE_WINDOW` (EWMH), followed through property-change
// events, and that window's WM_CLASS (instance and class).
class X11ActiveWindowSource : public ActiveWindowSource
{
    Q_OBJECT
public:
    using ActiveWindowSource::ActiveWindowSource;
    ~X11ActiveWindowSource() override;

    // Connects to the X server of $DISPLAY; false without one, or when no
    // EWMH window manager runs.
    bool start() override;
    QString problem() const override { return problemText; }
    QString name() const override { return QStringLiteral("X11 (EWMH)"); }

private:
    void readEvents();
    void reportActiveWindow();
    quint32 activeWindow();
    QStringList windowClass(quint32 window);
    bool windowManagerPublishesActiveWindow();
    quint32 internAtom(const char* name);

    xcb_connection_t* connection = nullptr;
    quint32 root = 0;
    quint32 activeWindowAtom = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    QString problemText;
};

#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>

// Tells which application's window is in front. One implementation per
// desktop; all are driven by the Qt event loop (socket notifiers on the
// display connection), none polls.
class ActiveWindowSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Connects to the desktop. False when this desktop offers no such
    // information; then `problem()` says why.
    virtual bool start() = 0;
    virtual QString problem() const = 0;
    virtual QString name() const = 0; // e.g. "X11 (EWMH)", "Wayland (wlr-foreign-toplevel)"

signals:
    // The application in front changed. `ids`: the names a rule may match
    // (X11: WM_CLASS instance and class; Wayland: the app id). Emitted once
    // soon after start for the window in front, if any; and whenever another
    // window becomes active (the watcher itself drops repeats of the same
    // application).
    void activeApplicationChanged(const QStringList& ids);
    // The connection to the desktop ended (its server or compositor went
    // away); nothing more will be told. `why` is one line for the user.
    void ended(const QString& why);

protected:
    // Emits `ended` when something receives it; else says `why` as a warning.
    void reportEnded(const QString& why)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(&ActiveWindowSource::ended)))
            emit ended(why);
        else
            qWarning("active window: %s", qUtf8Printable(why));
    }
};

#include "instancelock.h"

#include <QLockFile>
#include <cerrno>
#include <csignal>

bool instanceLockHeld(const QString& lockPath)
{
    QLockFile lock(lockPath);
    qint64 holder = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&holder, &host, &application) || holder <= 0)
        return false;
    // Signal 0 checks that the process exists without disturbing it.
    return ::kill(pid_t(holder), 0) == 0 || errno == EPERM;
}

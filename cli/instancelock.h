#pragma once

#include <QString>

// Whether a running program holds the single-instance lock file at
// `lockPath`; a lock left by a program that has ended does not count. Only
// looks: the lock is neither taken nor removed.
bool instanceLockHeld(const QString& lockPath);

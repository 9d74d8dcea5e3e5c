#pragma once

#include "activewindowsource.h"

#include <QStringList>
#include <memory>

// The source of the window in front for this desktop. In a Wayland session
// (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) only the compositor's,
// never the X server of XWayland beside it; otherwise the X server's when
// DISPLAY is set. None started: `source` is empty and `problems` says, one
// entry per source tried, why each failed.
struct ActiveWindowSourceChoice
{
    std::unique_ptr<ActiveWindowSource> source;
    QStringList problems;

    static ActiveWindowSourceChoice choose();
};

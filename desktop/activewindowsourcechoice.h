#pragma once

#include "activewindowsource.h"

#include <QStringList>
#include <memory>

// The source of the window in front for this desktop: the Wayland
// compositor's when WAYLAND_DISPLAY is set, then the X server's when DISPLAY
// is set; the first whose start() succeeds. None: `source` is empty and
// `problems` says, one entry per source tried, why each failed.
struct ActiveWindowSourceChoice
{
    std::unique_ptr<ActiveWindowSource> source;
    QStringList problems;

    static ActiveWindowSourceChoice choose();
};

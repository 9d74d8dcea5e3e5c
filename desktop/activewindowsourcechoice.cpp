#include "activewindowsourcechoice.h"

#include "wlrootsactivewindowsource.h"
#include "x11activewindowsource.h"

namespace {

// Starts `candidate`; on failure keeps its problem for the user.
bool tryStart(std::unique_ptr<ActiveWindowSource> candidate, ActiveWindowSourceChoice& choice)
{
    if (candidate->start()) {
        choice.source = std::move(candidate);
        return true;
    }
    choice.problems << candidate->name() + ": " + candidate->problem();
    return false;
}

// A Wayland session: its compositor decides which window is in front, also
// for the X11 windows it shows through XWayland.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

ActiveWindowSourceChoice ActiveWindowSourceChoice::choose()
{
    ActiveWindowSourceChoice choice;
    if (waylandSession()) {
        // The X server a Wayland session offers (XWayland) sees only its own
        // windows, so it is no substitute for the compositor's window list.
        tryStart(std::make_unique<WlrootsActiveWindowSource>(), choice);
        return choice;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        tryStart(std::make_unique<X11ActiveWindowSource>(), choice);
        return choice;
    }
    choice.problems << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    return choice;
}

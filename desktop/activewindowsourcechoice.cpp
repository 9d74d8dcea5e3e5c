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

} // namespace

ActiveWindowSourceChoice ActiveWindowSourceChoice::choose()
{
    ActiveWindowSourceChoice choice;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Wayland compositors: each source tried here in turn.
        if (tryStart(std::make_unique<WlrootsActiveWindowSource>(), choice))
            return choice;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") &&
        tryStart(std::make_unique<X11ActiveWindowSource>(), choice))
        return choice;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY"))
        choice.problems << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    return choice;
}

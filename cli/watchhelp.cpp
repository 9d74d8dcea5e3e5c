/*
 * Returns the watcher's help as one fixed text; it names only the user's options, not the
 * --program, --lock and --profiles that the launcher adds.
 */
#include "watchhelp.h"

QString watchHelp()
{
    // The switch line format, the default rules path and the exit codes described here are the
    // ones ProfileWatcher prints, WatchOptions uses and the watcher's main returns; a change to
    // any of them needs this text changed with it.
    return QStringLiteral(
        "Usage: q3config watch [--rules FILE] [--dry-run]\n"
        "Runs until stopped (Ctrl+C, SIGTERM) and switches the keyboard to the profile\n"
        "of the application whose window becomes active, as the profile menu does.\n"
        "Prints one line per switch: HH:MM:SS app-id → profile N.\n"
        "Rules: $XDG_CONFIG_HOME/q3config/app-profiles.conf, one a line,\n"
        "PATTERN = PROFILE, # comments. PATTERN is a shell glob matched, ignoring\n"
        "case, against the X11 WM_CLASS (instance or class) or the Wayland app id;\n"
        "the first matching rule wins, * = N is the default. The file is read again\n"
        "when it changes. While the window of q3config runs, nothing is switched;\n"
        "once it closes the rule for the window in front is applied.\n"
        "Desktops: X11 with an EWMH window manager; Wayland compositors with the\n"
        "wlr-foreign-toplevel protocol (sway, Hyprland, labwc...).\n"
        "Exit status: 0 stopped, 1 no source for the active window, 2 wrong\n"
        "command line or rule file.\n"
        "\nOptions:\n"
        "  --rules FILE        read the rules from FILE\n"
        "  --dry-run           print the switches without changing the keyboard\n"
        "  --virtual-keyboard  use the built-in virtual keyboard instead of USB devices\n"
        "  --capture FILE      with --virtual-keyboard: write every report to FILE\n"
        "  --help              show this help\n");
}

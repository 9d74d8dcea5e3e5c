#pragma once

#include "capturefile.h"

#include <QString>
#include <memory>

class VirtualKeyboard;

// Switches the keyboard's active profile from within the watcher, exactly as
// the profile menu does, on the program's own data folder (the current
// directory and DataRoots::current(), as a command sees them). For each
// switch it takes the single-instance lock as a command does, prepares the
// user data folder, opens the keyboard, switches, writes the profile files
// and lets go of all of it again, so that the window may start at any time
// after. One switch at a time: `switchTo` returns when the switch has ended.
class ProfileSwitcher
{
public:
    enum class Outcome
    {
        Switched,
        Busy,  // another program holds the keyboard and its files
        Failed // `message` says why
    };

    struct Settings
    {
        QString lockPath; // the single-instance lock of the keyboard's programs
        int profiles = 0; // the keyboard's on-board profiles
        bool virtualKeyboard = false;
        QString capturePath; // with the virtual keyboard: every report is added here
    };

    explicit ProfileSwitcher(const Settings& settings);
    ~ProfileSwitcher();

    // Makes the virtual keyboard, when asked for, and creates (empties) the
    // capture file; false with `error` when the file cannot be written.
    bool open(QString& error);

    // Why the virtual keyboard starts dark (no factory profile), if it does.
    QString keyboardProblem() const { return problem; }

    // `profile` counts from 1.
    Outcome switchTo(int profile, QString& message);

private:
    Outcome switchHolding(int profile, QString& message);

    Settings settings;
    // The virtual keyboard lives as long as the watcher, as a real keyboard
    // keeps its state between switches.
    std::unique_ptr<VirtualKeyboard> virtualKeyboard;
    CaptureFile capture;
    QString problem;
};

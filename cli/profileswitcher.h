#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Switches the keyboard's active profile by running the program's own
// `profile set N` command, so a switch is exactly the profile menu's, takes
// the single-instance lock only for its moment, and the watcher itself never
// loads the keyboard and scene code. One switch at a time: `switchTo` returns
// when the command has ended.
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
        QString program;  // the q3config executable
        QString lockPath; // its single-instance lock
        bool virtualKeyboard = false;
        QString capturePath; // with the virtual keyboard: every report is added here
    };

    explicit ProfileSwitcher(const Settings& settings);

    // Creates (empties) the capture file; false with `error` when it cannot.
    bool openCapture(QString& error);

    Outcome switchTo(int profile, QString& message);

private:
    Outcome runCommand(int profile, QString& message);
    void keepCapture();

    Settings settings;
    QTemporaryDir scratch;
    QFile capture;
};

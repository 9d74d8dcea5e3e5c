#pragma once

#include <QString>
#include <QStringList>

// The command line of the profile watcher:
// `q3config-watch --program FILE --lock FILE --profiles N [user options]`,
// the first three filled in by `q3config watch`, then `--rules FILE`,
// `--dry-run`, `--virtual-keyboard`, `--capture FILE` and `--help` as the
// user gave them (values also as `--name=VALUE`).
struct WatchOptions
{
    QString program;  // the q3config whose data folder the switches use
    QString lockPath; // its single-instance lock
    int maxProfile = 0;
    QString rulesPath; // absolute; empty: the default file
    bool dryRun = false;
    bool virtualKeyboard = false;
    QString capturePath; // absolute; empty: no capture
    bool help = false;
    QString error; // set when the line cannot be used

    // `arguments` without the program name; relative file names start in
    // `callerDirectory`.
    static WatchOptions parse(const QStringList& arguments, const QString& callerDirectory);

    // $XDG_CONFIG_HOME/q3config/app-profiles.conf
    static QString defaultRulesPath();
};

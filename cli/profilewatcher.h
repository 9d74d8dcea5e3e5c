#pragma once

#include "profilerules.h"
#include "profileswitcher.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

class ActiveWindowSource;

// Follows the application in front and switches the keyboard to the profile
// its rule names. A repeat of the same application, or a rule naming the
// profile last switched to, sends nothing. While another program (the
// window) holds the keyboard the watcher pauses; when it ends, the rule for
// the application then in front is applied. The rule file is read again
// whenever it changes.
class ProfileWatcher : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString rulesPath;
        int maxProfile = 0;
        bool dryRun = false; // print the switches only
        QString lockPath;    // the single-instance lock of the keyboard's programs
    };

    ProfileWatcher(const Settings& settings, ProfileSwitcher& switcher, QObject* parent = nullptr);

    // Reads the rule file and starts watching it; false with `error`
    // ("FILE: line N: …") when it cannot be read or has a bad line.
    bool start(QString& error);
    void follow(ActiveWindowSource& source);

    // Whether a switch waits for another program to end.
    bool paused() const { return waiting; }

private:
    void applicationChanged(const QStringList& ids);
    void applyRule(bool evenIfApplied);
    void switchTo(const ProfileRules::Match& match);
    void pauseUntilReleased();
    void lockFolderChanged();
    void rulesFileChanged();
    bool readRules(QString& error);
    void watchRulesFile();

    Settings settings;
    ProfileSwitcher& switcher;
    ProfileRules rules;
    QString rulesText;
    QFileSystemWatcher rulesWatch;
    QFileSystemWatcher lockWatch;
    QStringList front;      // the names of the application in front
    int appliedProfile = 0; // the profile last switched to; 0: none or unknown
    bool waiting = false;
};

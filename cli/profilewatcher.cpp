/*
 * Turns changes of the front application and of the rule file into profile switches. Both
 * `applicationChanged` and `rulesFileChanged` end in `applyRule`, which matches the rules against
 * `front` and calls `switchTo` unless paused or already on that profile. A Busy outcome sets
 * `waiting` and watches the lock's folder until `lockFolderChanged` sees the lock gone and applies
 * the rule again.
 */
#include "profilewatcher.h"

#include "activewindowsource.h"
#include "instancelock.h"

#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cstdio>

namespace {

void printLine(FILE* stream, const QString& line)
{
    // Flushing after each line lets a pipe or a service log show each switch at once.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

ProfileWatcher::ProfileWatcher(const Settings& settings, ProfileSwitcher& switcher, QObject* parent)
    : QObject(parent), settings(settings), switcher(switcher)
{
    // File and folder events both land in rulesFileChanged, which rereads only when the text
    // differs.
    connect(&rulesWatch, &QFileSystemWatcher::fileChanged, this, &ProfileWatcher::rulesFileChanged);
    connect(&rulesWatch, &QFileSystemWatcher::directoryChanged, this,
            &ProfileWatcher::rulesFileChanged);
    connect(&lockWatch, &QFileSystemWatcher::directoryChanged, this,
            &ProfileWatcher::lockFolderChanged);
}

bool ProfileWatcher::start(QString& error)
{
    // A missing or bad file ends start with an error before anything is watched.
    if (!readRules(error))
        return false;
    watchRulesFile();
    return true;
}

void ProfileWatcher::follow(ActiveWindowSource& source)
{
    connect(&source, &ActiveWindowSource::activeApplicationChanged, this,
            &ProfileWatcher::applicationChanged);
}

bool ProfileWatcher::readRules(QString& error)
{
    QFile file(settings.rulesPath);
    if (!file.exists()) {
        error = QStringLiteral("there are no rules in %1; write one a line, PATTERN = PROFILE "
                               "(see q3config watch --help)")
                    .arg(settings.rulesPath);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read the rules %1: %2")
                    .arg(settings.rulesPath, file.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    ProfileRules parsed;
    QString problem;
    if (!ProfileRules::parse(text, settings.maxProfile, parsed, problem)) {
        error = settings.rulesPath + QStringLiteral(": ") + problem;
        return false;
    }
    rules = parsed;
    // The raw text lets rulesFileChanged ignore folder events and saves that leave the content
    // unchanged.
    rulesText = text;
    return true;
}

// The file and its folder: an editor that saves by replacing the file ends
// the watch on the old one.
void ProfileWatcher::watchRulesFile()
{
    const QString folder = QFileInfo(settings.rulesPath).absolutePath();
    if (!rulesWatch.directories().contains(folder))
        rulesWatch.addPath(folder);
    // A file that is gone for a moment while being saved is added again on a later folder event,
    // once it exists.
    if (!rulesWatch.files().contains(settings.rulesPath) && QFileInfo::exists(settings.rulesPath))
        rulesWatch.addPath(settings.rulesPath);
}

// A rule file that became unreadable or wrong keeps the rules before it, so
// a half-edited file switches nothing by mistake.
void ProfileWatcher::rulesFileChanged()
{
    watchRulesFile();
    QFile file(settings.rulesPath);
    // When the file cannot be opened, control falls through to readRules, which reports why.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) &&
        QString::fromUtf8(file.readAll()) == rulesText)
        return;
    QString error;
    if (!readRules(error)) {
        printLine(stderr,
                  QStringLiteral("q3config watch: %1; keeping the rules read before").arg(error));
        return;
    }
    applyRule(false);
}

void ProfileWatcher::applicationChanged(const QStringList& ids)
{
    // The same names again, such as focus moving between two windows of one application, send
    // nothing.
    if (ids == front)
        return;
    front = ids;
    applyRule(false);
}

void ProfileWatcher::applyRule(bool evenIfApplied)
{
    const ProfileRules::Match match = rules.match(front);
    // No match leaves appliedProfile as it was; while waiting, lockFolderChanged applies the rule
    // for whatever is in front by then.
    if (match.profile == 0 || waiting)
        return;
    if (match.profile == appliedProfile && !evenIfApplied)
        return;
    switchTo(match);
}

void ProfileWatcher::switchTo(const ProfileRules::Match& match)
{
    const QString line =
        QStringLiteral("%1 %2 → profile %3")
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), match.id)
            .arg(match.profile);
    if (settings.dryRun) {
        // A dry run records the profile as applied, so repeats are dropped as in a real run.
        appliedProfile = match.profile;
        printLine(stdout, line);
        return;
    }
    QString message;
    switch (switcher.switchTo(match.profile, message)) {
    case ProfileSwitcher::Outcome::Switched:
        appliedProfile = match.profile;
        printLine(stdout, line);
        break;
    case ProfileSwitcher::Outcome::Busy:
        pauseUntilReleased();
        break;
    case ProfileSwitcher::Outcome::Failed:
        // Zeroing lets the next matching event try the same profile again instead of treating it
        // as applied.
        appliedProfile = 0;
        printLine(stderr, QStringLiteral("q3config watch: %1").arg(message));
        break;
    }
}

// The lock file lies in the runtime folder; its removal there ends the pause
// without polling.
void ProfileWatcher::pauseUntilReleased()
{
    waiting = true;
    // Another program holds the keyboard meanwhile, so the profile is treated as unknown after the
    // pause.
    appliedProfile = 0;
    lockWatch.addPath(QFileInfo(settings.lockPath).absolutePath());
    printLine(stderr, QStringLiteral("q3config watch: q3config's window (or a command) holds the "
                                     "keyboard; switching resumes when it ends"));
    // Released between the look at the lock and the watch's start.
    lockFolderChanged();
}

void ProfileWatcher::lockFolderChanged()
{
    if (!waiting || instanceLockHeld(settings.lockPath))
        return;
    waiting = false;
    // Dropping the folder watch keeps later changes in the runtime folder from waking the watcher.
    lockWatch.removePaths(lockWatch.directories());
    // true forces the switch even when the match names appliedProfile.
    applyRule(true);
}

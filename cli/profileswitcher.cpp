#include "profileswitcher.h"

#include "instancelock.h"

#include <QProcess>

namespace {

// A switch is a few transfers; a command taking longer has hung.
constexpr int CommandTimeoutMs = 10000;
// A command that failed may have found the lock of a program that ended just
// after; it is tried once more.
constexpr int Attempts = 2;
constexpr int CommandFailed = 1; // the command line's exit code for a refused operation

} // namespace

ProfileSwitcher::ProfileSwitcher(const Settings& settings) : settings(settings) {}

bool ProfileSwitcher::openCapture(QString& error)
{
    if (settings.capturePath.isEmpty())
        return true;
    capture.setFileName(settings.capturePath);
    if (capture.open(QIODevice::WriteOnly | QIODevice::Truncate) && scratch.isValid())
        return true;
    error = QStringLiteral("cannot write the capture file %1: %2")
                .arg(settings.capturePath, capture.errorString());
    return false;
}

ProfileSwitcher::Outcome ProfileSwitcher::switchTo(int profile, QString& message)
{
    Outcome outcome = Outcome::Failed;
    for (int attempt = 0; attempt < Attempts && outcome == Outcome::Failed; ++attempt) {
        if (instanceLockHeld(settings.lockPath))
            return Outcome::Busy;
        outcome = runCommand(profile, message);
    }
    return outcome;
}

ProfileSwitcher::Outcome ProfileSwitcher::runCommand(int profile, QString& message)
{
    QStringList arguments{QStringLiteral("profile"), QStringLiteral("set"),
                          QString::number(profile)};
    if (settings.virtualKeyboard)
        arguments << QStringLiteral("--virtual-keyboard");
    if (capture.isOpen())
        arguments << QStringLiteral("--capture") << scratch.filePath(QStringLiteral("switch"));
    QProcess command;
    command.setProcessChannelMode(QProcess::SeparateChannels);
    command.start(settings.program, arguments);
    const bool ended = command.waitForFinished(CommandTimeoutMs);
    keepCapture();
    if (!ended) {
        command.kill();
        command.waitForFinished();
        message = command.error() == QProcess::FailedToStart
                      ? QStringLiteral("cannot run %1").arg(settings.program)
                      : QStringLiteral("the switch to profile %1 did not end").arg(profile);
        return Outcome::Failed;
    }
    if (command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0)
        return Outcome::Switched;
    if (command.exitCode() == CommandFailed && instanceLockHeld(settings.lockPath))
        return Outcome::Busy;
    message = QString::fromLocal8Bit(command.readAllStandardError()).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("the switch to profile %1 failed").arg(profile);
    return Outcome::Failed;
}

// Appends what the command's virtual keyboard captured to the watcher's file.
void ProfileSwitcher::keepCapture()
{
    if (!capture.isOpen())
        return;
    QFile part(scratch.filePath(QStringLiteral("switch")));
    if (!part.open(QIODevice::ReadOnly))
        return;
    capture.write(part.readAll());
    capture.flush();
    part.remove();
}

/*
 * Runs one command-line invocation of the program. runProgram first decides whether the invocation
 * needs the device at all. If it does, it sets up data roots, a one-at-a-time lock, the user data
 * folder, the HID backend and an optional capture, then calls execute, which dispatches by command
 * name into Commands. All output is collected in a Console and printed only at the end, standard
 * output first. The shared Commands helpers build failure messages, parse bounded numbers and
 * check file paths.
 */
#include "cli.h"

#include "capturefile.h"
#include "commands.h"
#include "dataroots.h"
#include "factoryprofile.h"
#include "keyboardsession.h"
#include "programdirectory.h"
#include "request.h"
#include "singleinstance.h"
#include "systemhidbackend.h"
#include "userdatafolder.h"
#include "virtualkeyboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace Cli {

bool isCommand(const QString& argument)
{
    // watch counts as a command even though Request::commands does not list it.
    return Request::commands().contains(argument) || argument == QLatin1String("watch");
}

int execute(const QStringList& arguments, HidBackend& backend, Console& console,
            const QString& callerDirectory)
{
    const Request request = Request::parse(arguments, callerDirectory);
    if (!request.error.isEmpty())
        return console.fail(Exit::Usage, request.command, request.error);
    // Help returns before the KeyboardSession is made, so it never touches the backend.
    if (request.help) {
        console.out += Commands::help(request.command);
        return Exit::Done;
    }
    KeyboardSession session(backend);
    const QString& command = request.command;
    if (command == QLatin1String("info"))
        return Commands::info(request, session, console);
    if (command == QLatin1String("profile"))
        return Commands::profile(request, session, console);
    if (command == QLatin1String("lighting"))
        return Commands::lighting(request, session, console);
    if (command == QLatin1String("colors"))
        return Commands::colors(request, session, console);
    if (command == QLatin1String("keys"))
        return Commands::keys(request, session, console);
    // Any command not matched above reaches macro.
    return Commands::macro(request, session, console);
}

namespace {

// A command's standard error holds its own one-line messages only: the
// libraries' warnings (no sound server, no display) are dropped.
void keepSevereMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only critical and fatal messages pass; debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void printConsole(const Console& console)
{
    std::fputs(console.out.toLocal8Bit().constData(), stdout);
    std::fputs(console.err.toLocal8Bit().constData(), stderr);
}

} // namespace

void prepareProcess()
{
    // Set before the application object is created, which is when Qt reads the platform variable.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSevereMessages);
}

int runProgram(const QStringList& arguments, const QString& installedData)
{
    Console console;
    const QString callerDirectory = QDir::currentPath();
    const Request request = Request::parse(arguments, callerDirectory);
    // A bad command line or a help request runs on a throwaway virtual keyboard, so it needs no
    // data roots, no lock and no device; execute parses the arguments again itself.
    if (!request.error.isEmpty() || request.help) {
        VirtualKeyboard unused;
        const int result = execute(arguments, unused, console, callerDirectory);
        printConsole(console);
        return result;
    }

    const DataRoots roots =
        DataRoots::locate(programDirectoryOf(QCoreApplication::applicationFilePath()),
                          installedData, DataRoots::userDataHome());
    DataRoots::setCurrent(roots);
    // The current directory moves to the data tree, but callerDirectory was taken earlier, so the
    // user's relative file names still resolve from where the command was run.
    QDir::setCurrent(roots.dataDirectory());

    // The keyboard and the files have one user at a time: a running window
    // keeps them, and a window started meanwhile finds this one.
    const QString userFolder = QDir(roots.userRoot()).absolutePath();
    SingleInstance instance(userFolder,
                            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // When another window or command holds the lock, this command fails with Exit::Failed before
    // touching the data folder or the keyboard.
    if (!instance.acquire(SingleInstance::Holder::Command)) {
        console.fail(Exit::Failed, request.command,
                     QStringLiteral("q3config is running with the data in %1 (its window or "
                                    "another command); make the change in the window, or run "
                                    "the command again once it has ended")
                         .arg(userFolder));
        printConsole(console);
        return Exit::Failed;
    }

    UserDataFolder userData(roots);
    userData.prepare();
    // A message from preparing the folder is shown, but it does not stop the command.
    if (!userData.message().isEmpty())
        console.err += userData.message() + '\n';

    std::unique_ptr<HidBackend> backend;
    VirtualKeyboard* virtualKeyboard = nullptr;
    if (request.virtualKeyboard) {
        // Starts where a new keyboard does, as the window's virtual keyboard.
        QString problem;
        const VirtualKeyboardConfig config =
            factoryKeyboardConfig(roots.factoryProfileFile(), NewKeyboardLayoutMode, &problem);
        // A factory-profile problem is not fatal either: the virtual keyboard is still built from
        // the returned config, and the message is added to standard error.
        if (!problem.isEmpty())
            console.err += QStringLiteral("the virtual keyboard starts dark: %1\n").arg(problem);
        auto keyboard = std::make_unique<VirtualKeyboard>(config);
        virtualKeyboard = keyboard.get();
        backend = std::move(keyboard);
    } else {
        backend = std::make_unique<SystemHidBackend>();
    }
    CaptureFile capture;
    if (!request.capturePath.isEmpty()) {
        // A capture file that cannot be opened fails as a usage error before any report is sent.
        if (!capture.open(request.capturePath)) {
            console.fail(Exit::Usage, request.command,
                         QStringLiteral("cannot write the capture file %1: %2")
                             .arg(request.capturePath, capture.errorString()));
            printConsole(console);
            return Exit::Usage;
        }
        capture.attach(*virtualKeyboard);
    }
    const int result = execute(arguments, *backend, console, callerDirectory);
    // The sink is cleared before returning, because `capture`, declared after `backend`, is
    // destroyed first.
    if (virtualKeyboard)
        virtualKeyboard->setCaptureSink({});
    printConsole(console);
    return result;
}

} // namespace Cli

namespace Commands {

int keyboardAbsent(const QString& command, Console& console)
{
    return console.fail(
        Exit::Failed, command,
        QStringLiteral("no keyboard found; plug it in, check that the udev rule "
                       "70-q3config.rules is installed, or use --virtual-keyboard"));
}

int writesFailed(const QString& command, Console& console)
{
    return console.fail(Exit::Failed, command,
                        QStringLiteral("the keyboard did not take every report; check the cable "
                                       "and run the command again"));
}

void printJson(const QJsonValue& value, Console& console)
{
    // A value that is not an array is written as an object, so a scalar prints as {}. Compact
    // output keeps the document on one line.
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    console.out += QString::fromUtf8(document.toJson(QJsonDocument::Compact)) + '\n';
}

bool parseNumber(const QString& text, int first, int last, const QString& what, int& value,
                 QString& error)
{
    bool ok = false;
    // Decimal only, and `value` is set even when the check fails. For text "9" with range 0 to 7
    // and what "speed", the error reads "speed 9 is out of range; use 0 to 7"; empty text is shown
    // as "".
    value = text.toInt(&ok, 10);
    if (ok && value >= first && value <= last)
        return true;
    error = QStringLiteral("%1 %2 is out of range; use %3 to %4")
                .arg(what, text.isEmpty() ? QStringLiteral("\"\"") : text)
                .arg(first)
                .arg(last);
    return false;
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool canWrite(const QString& path, QString& error)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        error = QStringLiteral("%1 is a folder; give a file name").arg(path);
        return false;
    }
    // An existing file must itself be writable; a new file needs a writable parent folder.
    if (target.exists() ? target.isWritable() : QFileInfo(target.absolutePath()).isWritable())
        return true;
    error = QStringLiteral("cannot write %1; choose a file in a folder you may write to").arg(path);
    return false;
}

} // namespace Commands

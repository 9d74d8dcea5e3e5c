/*
 * Replaces the current process with the watcher program. `launchWatcher` locates the data roots as
 * a command would, reads the lock path and the profile count there, then execs the watcher with
 * those as its leading options, followed by the user's own options.
 */
#include "cli.h"

#include "datapaths.h"
#include "dataroots.h"
#include "definitiontables.h"
#include "programdirectory.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

constexpr char WatcherName[] = "q3config-watch";

// Beside the program in a build, else where the installation puts it.
QString watcherProgram(const QString& programDirectory)
{
    const QString beside = programDirectory + '/' + QLatin1String(WatcherName);
    if (QFileInfo(beside).isExecutable())
        return beside;
    // The installed relative path is joined to the program's folder, and cleanPath folds any ".."
    // in it.
    return QDir::cleanPath(programDirectory + QStringLiteral("/" Q3_INSTALLED_WATCHER));
}

} // namespace

namespace Cli {

int launchWatcher(int argc, char* argv[], const QString& installedData)
{
    prepareProcess();
    QCoreApplication app(argc, argv);
    app.setApplicationName("q3config");
    const QString caller = QDir::currentPath();
    const QString program = QCoreApplication::applicationFilePath();
    const QString programDirectory = programDirectoryOf(program);

    // The lock and the profile count as a command sees them, from its data
    // directory; the watcher runs in the caller's.
    const DataRoots roots =
        DataRoots::locate(programDirectory, installedData, DataRoots::userDataHome());
    DataRoots::setCurrent(roots);
    // Made current so that the relative data paths read below resolve inside the data directory.
    QDir::setCurrent(roots.dataDirectory());
    const SingleInstance instance(
        QDir(roots.userRoot()).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const int profiles = readHardwareLimits(DataPaths::HardwareDefinition).maxProfile;
    // Restored before exec: the watcher inherits this directory and resolves a relative --rules or
    // --capture against it.
    QDir::setCurrent(caller);

    const QString watcher = watcherProgram(programDirectory);
    // The watcher's argv[0] is its own name, and the three filled-in options come before the
    // user's.
    QList<QByteArray> arguments{WatcherName,
                                "--program",
                                QFile::encodeName(program),
                                "--lock",
                                QFile::encodeName(instance.lockPath()),
                                "--profiles",
                                QByteArray::number(profiles)};
    // Skips the program name and the word after it, so `q3config watch --dry-run` passes on only
    // `--dry-run`.
    for (int i = 2; i < argc; ++i)
        arguments << argv[i];
    // The pointers refer into `arguments`, which lives past execv; execv needs the closing
    // nullptr.
    std::vector<char*> pointers;
    for (QByteArray& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const QByteArray path = QFile::encodeName(watcher);
    ::execv(path.constData(), pointers.data());
    // execv returns only on failure, with errno set.
    std::fprintf(stderr, "q3config watch: cannot run %s: %s\n", path.constData(),
                 std::strerror(errno));
    return 1;
}

} // namespace Cli

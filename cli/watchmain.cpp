// q3config-watch: the profile watcher, started by `q3config watch`. It links
// Qt Core and the display client libraries only; each switch is made here,
// on the data folder of the q3config that started it.
#include "activewindowsourcechoice.h"
#include "dataroots.h"
#include "profileswitcher.h"
#include "profilewatcher.h"
#include "programdirectory.h"
#include "quitonsignal.h"
#include "watchhelp.h"
#include "watchoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

constexpr int ExitStopped = 0;
constexpr int ExitNoSource = 1;
constexpr int ExitUsage = 2;

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "q3config watch: %s\n", message.toUtf8().constData());
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("q3config"));
    const WatchOptions options = WatchOptions::parse(app.arguments().mid(1), QDir::currentPath());
    if (options.help) {
        std::fputs(watchHelp().toUtf8().constData(), stdout);
        return ExitStopped;
    }
    if (!options.error.isEmpty())
        return fail(ExitUsage, options.error);
    if (options.program.isEmpty() || options.lockPath.isEmpty() || options.maxProfile < 1)
        return fail(ExitUsage, QStringLiteral("start the watcher as q3config watch"));

    // The data folder as the program's commands see it; every path the
    // options name is absolute.
    const DataRoots roots =
        DataRoots::locate(programDirectoryOf(options.program), QStringLiteral(Q3_INSTALLED_DATA),
                          DataRoots::userDataHome());
    DataRoots::setCurrent(roots);
    QDir::setCurrent(roots.dataDirectory());

    ProfileSwitcher switcher(
        {options.lockPath, options.maxProfile, options.virtualKeyboard, options.capturePath});
    QString error;
    if (!switcher.open(error))
        return fail(ExitUsage, error);
    if (!switcher.keyboardProblem().isEmpty())
        std::fprintf(stderr, "q3config watch: the virtual keyboard starts dark: %s\n",
                     switcher.keyboardProblem().toUtf8().constData());
    ProfileWatcher watcher(
        {options.rulesPath, options.maxProfile, options.dryRun, options.lockPath}, switcher);
    if (!watcher.start(error))
        return fail(ExitUsage, error);

    ActiveWindowSourceChoice choice = ActiveWindowSourceChoice::choose();
    if (!choice.source)
        return fail(ExitNoSource, QStringLiteral("this desktop does not tell which window is "
                                                 "active (%1)")
                                      .arg(choice.problems.join(QStringLiteral("; "))));
    watcher.follow(*choice.source);
    // Ends with an error, so that a service manager starts the watcher again.
    QObject::connect(choice.source.get(), &ActiveWindowSource::ended, &app, [](const QString& why) {
        std::fprintf(stderr, "q3config watch: %s\n", why.toUtf8().constData());
        QCoreApplication::exit(ExitNoSource);
    });
    quitOnTerminationSignals();
    std::fprintf(stderr, "q3config watch: following the active window through %s\n",
                 choice.source->name().toUtf8().constData());
    return app.exec();
}

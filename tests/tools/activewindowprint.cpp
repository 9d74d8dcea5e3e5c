// Prints each change of the application in front as the active window source
// for this desktop tells it, one line per change: the names joined by
// commas, or "(no id)" for a window without any. A source that cannot start
// prints its problem to standard error and ends with exit code 1.
// Usage: activewindowprint wayland
#include "wlrootsactivewindowsource.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 || arguments.at(1) != QLatin1String("wayland")) {
        std::fprintf(stderr, "usage: activewindowprint wayland\n");
        return 2;
    }
    WlrootsActiveWindowSource source;
    QObject::connect(
        &source, &ActiveWindowSource::activeApplicationChanged, [](const QStringList& ids) {
            QTextStream out(stdout);
            out << (ids.isEmpty() ? QStringLiteral("(no id)") : ids.join(u',')) << '\n';
            out.flush();
        });
    if (!source.start()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(source.name()),
                     qUtf8Printable(source.problem()));
        return 1;
    }
    return app.exec();
}

/*
 * Parses the watcher's command line into WatchOptions and stops at the first bad word with `error`
 * set. Each word must start with "--". Names in flagNames are switches; names in valueNames take
 * the text after "=" or the next word, which setValue stores. The default rules path and the
 * capture check come after the loop.
 */
#include "watchoptions.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QStringList& flagNames()
{
    static const QStringList names{"dry-run", "virtual-keyboard", "help"};
    return names;
}

const QStringList& valueNames()
{
    static const QStringList names{"rules", "capture", "program", "lock", "profiles"};
    return names;
}

void setValue(WatchOptions& options, const QString& name, const QString& value, const QDir& caller)
{
    // Only the rules and capture paths are made absolute from the caller's folder; program and
    // lock stay as given, and a profile count that is not a number becomes 0, which main rejects
    // as below 1.
    if (name == QLatin1String("rules"))
        options.rulesPath = QDir::cleanPath(caller.absoluteFilePath(value));
    else if (name == QLatin1String("capture"))
        options.capturePath = QDir::cleanPath(caller.absoluteFilePath(value));
    else if (name == QLatin1String("program"))
        options.program = value;
    else if (name == QLatin1String("lock"))
        options.lockPath = value;
    else
        options.maxProfile = value.toInt();
}

// Called only with flag names, so any name but the first two sets help.
void setFlag(WatchOptions& options, const QString& name)
{
    (name == QLatin1String("dry-run")            ? options.dryRun
     : name == QLatin1String("virtual-keyboard") ? options.virtualKeyboard
                                                 : options.help) = true;
}

} // namespace

WatchOptions WatchOptions::parse(const QStringList& arguments, const QString& callerDirectory)
{
    WatchOptions options;
    const QDir caller(callerDirectory);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A bare word such as "watch" is an error, not a positional argument.
        if (!argument.startsWith(QLatin1String("--"))) {
            options.error =
                QStringLiteral("unexpected %1; see q3config watch --help").arg(argument);
            return options;
        }
        QString name = argument.mid(2);
        QString value;
        const int equals = name.indexOf('=');
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        // "--dry-run=yes" fails this test and reaches the "takes no value" error.
        if (flagNames().contains(name) && equals < 0) {
            setFlag(options, name);
            continue;
        }
        if (!valueNames().contains(name)) {
            options.error =
                flagNames().contains(name)
                    ? QStringLiteral("--%1 takes no value").arg(name)
                    : QStringLiteral("unknown option --%1; see q3config watch --help").arg(name);
            return options;
        }
        if (equals < 0) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--%1 needs a value").arg(name);
                return options;
            }
            // The next word is taken even when it starts with "--": "--rules --dry-run" reads a
            // rules file named "--dry-run".
            value = arguments[++i];
        }
        setValue(options, name, value, caller);
    }
    if (options.rulesPath.isEmpty())
        options.rulesPath = defaultRulesPath();
    // Checked after the loop, so the two options may come in any order.
    if (!options.capturePath.isEmpty() && !options.virtualKeyboard)
        options.error = QStringLiteral("--capture needs --virtual-keyboard");
    return options;
}

QString WatchOptions::defaultRulesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/q3config/app-profiles.conf");
}

// The command line of the profile watcher: what each option sets, where
// relative file names start, and the lines it refuses.
#include "watchoptions.h"

#include <QTest>

class TestWatchOptions : public QObject
{
    Q_OBJECT

    const QString caller = QStringLiteral("/home/u/work");

private slots:
    // Relative file names for --rules and --capture are resolved against caller, ../ included.
    // Absolute ones are kept as they are, and a value may follow as the next argument or after =.
    void readsOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<bool>("virtualKeyboard");
        QTest::addColumn<QString>("capture");

        QTest::newRow("rules, relative")
            << QStringList{"--rules", "my.conf"} << "/home/u/work/my.conf" << false << false << "";
        QTest::newRow("rules with equals, absolute")
            << QStringList{"--rules=/etc/r.conf"} << "/etc/r.conf" << false << false << "";
        QTest::newRow("dry run") << QStringList{"--rules", "/r", "--dry-run"} << "/r" << true
                                 << false << "";
        QTest::newRow("virtual keyboard and capture")
            << QStringList{"--virtual-keyboard", "--capture", "c.txt", "--rules", "/r"} << "/r"
            << false << true << "/home/u/work/c.txt";
        // --capture may come before --virtual-keyboard, so the need for both is checked across the
        // whole line, not in order.
        QTest::newRow("capture before the virtual keyboard")
            << QStringList{"--capture=../c.txt", "--virtual-keyboard", "--rules", "/r"} << "/r"
            << false << true << "/home/u/c.txt";
    }

    // A good line leaves error empty, and help stays false unless --help is given.
    void readsOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, rules);
        QFETCH(bool, dryRun);
        QFETCH(bool, virtualKeyboard);
        QFETCH(QString, capture);
        const WatchOptions options = WatchOptions::parse(arguments, caller);
        QCOMPARE(options.error, QString());
        QCOMPARE(options.rulesPath, rules);
        QCOMPARE(options.dryRun, dryRun);
        QCOMPARE(options.virtualKeyboard, virtualKeyboard);
        QCOMPARE(options.capturePath, capture);
        QVERIFY(!options.help);
    }

    // What `q3config watch` puts first for the watcher.
    void readsTheLaunchersOptions()
    {
        // The values of --program and --lock are kept as given, --profiles 3 sets maxProfile to 3,
        // and --help only sets help without refusing the line.
        const WatchOptions options =
            WatchOptions::parse({"--program", "/usr/bin/q3config", "--lock",
                                 "/run/user/1/q3config-ab.lock", "--profiles", "3", "--help"},
                                caller);
        QCOMPARE(options.error, QString());
        QCOMPARE(options.program, "/usr/bin/q3config");
        QCOMPARE(options.lockPath, "/run/user/1/q3config-ab.lock");
        QCOMPARE(options.maxProfile, 3);
        QVERIFY(options.help);
    }

    void defaultRulesFollowTheConfigHome()
    {
        // With no --rules, the path is XDG_CONFIG_HOME followed by q3config/app-profiles.conf.
        qputenv("XDG_CONFIG_HOME", "/home/u/cfg");
        QCOMPARE(WatchOptions::parse({}, caller).rulesPath,
                 "/home/u/cfg/q3config/app-profiles.conf");
    }

    void refusesLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        // Unknown options and stray words point to the help. Missing or unwanted values, and
        // --capture without --virtual-keyboard, get their own messages naming the option.
        QTest::newRow("unknown option")
            << QStringList{"--json"} << "unknown option --json; see q3config watch --help";
        QTest::newRow("a word") << QStringList{"now"}
                                << "unexpected now; see q3config watch --help";
        // --rules as the last argument has no value to take.
        QTest::newRow("rules without a file") << QStringList{"--rules"} << "--rules needs a value";
        QTest::newRow("flag with a value")
            << QStringList{"--dry-run=yes"} << "--dry-run takes no value";
        QTest::newRow("capture without the virtual keyboard")
            << QStringList{"--capture", "c.txt"} << "--capture needs --virtual-keyboard";
    }

    void refusesLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        // Only the error is compared; the other fields after a refused line are not checked.
        QCOMPARE(WatchOptions::parse(arguments, caller).error, error);
    }
};

QTEST_GUILESS_MAIN(TestWatchOptions)
#include "tst_watchoptions.moc"

// The rules of the profile watcher: which lines are rules, which are
// refused (and how the message names them), and which rule an application's
// names meet first.
#include "profilerules.h"

#include <QTest>

namespace {

// Every parse in these tests allows this many profiles, so 1 to 4 are accepted and 0 or 5 are
// refused, as the error rows show.
constexpr int Profiles = 4;

// "pattern=profile@line;…", written out to compare whole rule lists.
QString listed(const ProfileRules& rules)
{
    QStringList parts;
    for (const ProfileRules::Rule& rule : rules.rules())
        parts << QStringLiteral("%1=%2@%3").arg(rule.pattern).arg(rule.profile).arg(rule.line);
    return parts.join(';');
}

} // namespace

class TestProfileRules : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a rules text with the expected listed() form. Line numbers start at 1 and
    // count every physical line, comments and blanks included. Spaces around the pattern and
    // profile, and any text after #, are dropped, while the pattern keeps its case.
    void readsRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rules");

        QTest::newRow("empty file") << ""
                                    << "";
        // Blank lines, lines of only spaces and lines starting with # after spaces give no rule,
        // even when the comment looks like a rule.
        QTest::newRow("comments and blank lines") << "# head\n\n   \n  # x = 3\n"
                                                  << "";
        QTest::newRow("one rule") << "firefox = 2"
                                  << "firefox=2@1";
        QTest::newRow("spaces and a trailing comment") << "  Fire*Fox  =  3   # the browser\n"
                                                       << "Fire*Fox=3@1";
        QTest::newRow("without spaces") << "xterm=1"
                                        << "xterm=1@1";
        QTest::newRow("line numbers count comments and blanks") << "# head\n\nterm* = 1\n* = 4\n"
                                                                << "term*=1@3;*=4@4";
        QTest::newRow("Windows line ends") << "a = 1\r\nb = 2\r\n"
                                           << "a=1@1;b=2@2";
        // The highest accepted profile equals the count passed to parse, and the pattern keeps its
        // bracket set and question mark as written.
        QTest::newRow("highest profile") << "[ab]? = 4"
                                         << "[ab]?=4@1";
    }

    // parse must return true and leave error empty for every valid text, an empty one included.
    void readsRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, rules);
        ProfileRules parsed;
        QString error;
        QVERIFY(ProfileRules::parse(text, Profiles, parsed, error));
        QCOMPARE(error, QString());
        QCOMPARE(listed(parsed), rules);
    }

    // Each row expects the exact message: the line number of the first refused line, the offending
    // part in quotes and, for profile errors, the range taken from the count passed to parse.
    void refusesBadLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("no equals sign")
            << "a = 1\nfirefox 2\n"
            << "line 2: \"firefox 2\" has no \"=\"; write PATTERN = PROFILE";
        QTest::newRow("no pattern") << "= 2"
                                    << "line 1: \"= 2\" has no pattern before \"=\"";
        // With nothing after =, the quoted profile text is empty.
        QTest::newRow("no profile") << "a ="
                                    << "line 1: \"\" is not a profile; use 1 to 4";
        QTest::newRow("profile 0") << "a = 0"
                                   << "line 1: \"0\" is not a profile; use 1 to 4";
        QTest::newRow("profile above the count") << "# c\na = 5"
                                                 << "line 2: \"5\" is not a profile; use 1 to 4";
        QTest::newRow("a word") << "a = two"
                                << "line 1: \"two\" is not a profile; use 1 to 4";
        // A leading sign is refused, as is a second number, so the whole text after = must be a
        // single profile number.
        QTest::newRow("a sign") << "a = +2"
                                << "line 1: \"+2\" is not a profile; use 1 to 4";
        QTest::newRow("two numbers") << "a = 2 3"
                                     << "line 1: \"2 3\" is not a profile; use 1 to 4";
        // Only the first = splits the line, and everything after it, trimmed, is taken as the
        // profile text.
        QTest::newRow("two equals signs") << "a = b = 2"
                                          << "line 1: \"b = 2\" is not a profile; use 1 to 4";
        QTest::newRow("bad line after good ones") << "a = 1\n\nb = 2\n* = x\n"
                                                  << "line 4: \"x\" is not a profile; use 1 to 4";
    }

    // A refused text leaves the rules read before it.
    void refusesBadLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        ProfileRules rules;
        QString unused;
        QVERIFY(ProfileRules::parse("kept = 3", Profiles, rules, unused));
        QString message;
        QVERIFY(!ProfileRules::parse(text, Profiles, rules, message));
        QCOMPARE(message, error);
        // A failed parse leaves the rules from the earlier successful parse, not the good lines
        // read before the error: "a = 1" and "b = 2" from the last row are not kept.
        QCOMPARE(listed(rules), "kept=3@1");
    }

    // Each row gives a rules text, the names offered to match(), and the expected profile and
    // matched name; profile 0 with an empty name means no rule matched.
    void firstMatchingRuleWins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("matched");

        // withDefault adds a final * rule, which any name meets once the earlier rules have all
        // failed.
        const QString rules = "firefox = 2\nxterm = 3\n*term* = 4\nGIMP* = 1\n";
        const QString withDefault = rules + "* = 2\n";
        QTest::newRow("instance") << rules << QStringList{"firefox", "Firefox"} << 2 << "firefox";
        // Matching ignores case both ways: FIREFOX meets firefox here and GIMP* meets gimp-2.10
        // below. The name returned is the one offered, not the pattern.
        QTest::newRow("class, other case")
            << rules << QStringList{"Navigator", "FIREFOX"} << 2 << "FIREFOX";
        // The earliest rule in the file that any name meets decides: xterm-256 would meet *term*
        // (rule 3), but XTerm meets xterm (rule 2), so the result is 3.
        QTest::newRow("class when the instance does not match")
            << rules << QStringList{"xterm-256", "XTerm"} << 3 << "XTerm";
        QTest::newRow("earlier rule before a wider later one")
            << rules << QStringList{"xterm"} << 3 << "xterm";
        QTest::newRow("star inside")
            << rules << QStringList{"gnome-terminal-server"} << 4 << "gnome-terminal-server";
        QTest::newRow("pattern in capitals")
            << rules << QStringList{"gimp-2.10"} << 1 << "gimp-2.10";
        // No match gives profile 0 and an empty name.
        QTest::newRow("nothing matches, no default")
            << rules << QStringList{"emacs", "Emacs"} << 0 << "";
        // With no names, even the * default matches nothing.
        QTest::newRow("no names") << withDefault << QStringList{} << 0 << "";
        QTest::newRow("default") << withDefault << QStringList{"emacs", "Emacs"} << 2 << "emacs";
        // Bracket sets ignore case too, and a name whose first character is outside the set fails.
        QTest::newRow("bracket set") << "[ab]c = 1" << QStringList{"BC"} << 1 << "BC";
        QTest::newRow("outside the bracket set") << "[ab]c = 1" << QStringList{"cc"} << 0 << "";
        // ? stands for exactly one character and a pattern must cover the whole name, so fo? meets
        // fox but not foxes, and fire does not meet firefox.
        QTest::newRow("question mark is one character")
            << "fo? = 3" << QStringList{"fox", "foxes"} << 3 << "fox";
        QTest::newRow("question mark is not two") << "fo? = 3" << QStringList{"foxes"} << 0 << "";
        QTest::newRow("whole name, not a part") << "fire = 3" << QStringList{"firefox"} << 0 << "";
    }

    void firstMatchingRuleWins()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        QFETCH(int, profile);
        QFETCH(QString, matched);
        ProfileRules rules;
        QString error;
        QVERIFY(ProfileRules::parse(text, Profiles, rules, error));
        const ProfileRules::Match match = rules.match(ids);
        QCOMPARE(match.profile, profile);
        QCOMPARE(match.id, matched);
    }
};

QTEST_GUILESS_MAIN(TestProfileRules)
#include "tst_profilerules.moc"

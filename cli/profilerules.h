#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which on-board profile an application gets: one rule a line,
// `PATTERN = PROFILE`, `#` starts a comment. PATTERN is a shell glob
// compared, ignoring case, with each name of the application in front (X11:
// WM_CLASS instance and class; Wayland: the app id). The first matching rule
// wins; `* = N` therefore belongs last, as the default.
class ProfileRules
{
public:
    struct Rule
    {
        QString pattern;
        int profile = 0; // 1-based, as the user counts
        int line = 0;    // in the text it was read from
    };

    // The outcome for one application: `profile` 0 when no rule matches.
    struct Match
    {
        int profile = 0;
        QString id; // the name the winning rule matched
    };

    // Reads `text`; profiles run from 1 to `maxProfile`. On a bad line returns
    // false and `error` names the line: "line N: what is wrong".
    static bool parse(const QString& text, int maxProfile, ProfileRules& rules, QString& error);

    Match match(const QStringList& ids) const;
    const QList<Rule>& rules() const { return list; }

private:
    QList<Rule> list;
};

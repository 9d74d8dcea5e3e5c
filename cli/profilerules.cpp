/*
 * Parses rule text into an ordered list of glob-to-profile rules and picks the first rule that
 * matches an application's names. `parse` drops comments and blank lines and hands each remaining
 * line to `parseRule`; the stored rules are replaced only when every line is good, and `match`
 * then walks them in file order.
 */
#include "profilerules.h"

#include <fnmatch.h>

namespace {

constexpr QChar CommentMark('#');
constexpr QChar Separator('=');

bool globMatches(const QString& pattern, const QString& name)
{
    // FNM_CASEFOLD lets "Term*" match "term"; both sides go to fnmatch as UTF-8 bytes.
    return fnmatch(pattern.toUtf8().constData(), name.toUtf8().constData(), FNM_CASEFOLD) == 0;
}

// One line without its comment: the rule, or false with `problem` set.
bool parseRule(const QString& content, int maxProfile, ProfileRules::Rule& rule, QString& problem)
{
    // Only the first "=" splits the line, so "a=b = 2" gives the pattern "a" and the number "b =
    // 2", which then fails.
    const int separator = content.indexOf(Separator);
    if (separator < 0) {
        problem = QStringLiteral("\"%1\" has no \"=\"; write PATTERN = PROFILE").arg(content);
        return false;
    }
    rule.pattern = content.left(separator).trimmed();
    const QString number = content.mid(separator + 1).trimmed();
    if (rule.pattern.isEmpty()) {
        problem = QStringLiteral("\"%1\" has no pattern before \"=\"").arg(content);
        return false;
    }
    bool ok = false;
    rule.profile = number.toInt(&ok, 10);
    // toInt also accepts a leading sign, so "+3" would pass; requiring a leading digit rejects it.
    const bool digitsOnly = !number.isEmpty() && number.front().isDigit();
    if (!ok || !digitsOnly || rule.profile < 1 || rule.profile > maxProfile) {
        problem =
            QStringLiteral("\"%1\" is not a profile; use 1 to %2").arg(number).arg(maxProfile);
        return false;
    }
    return true;
}

} // namespace

bool ProfileRules::parse(const QString& text, int maxProfile, ProfileRules& rules, QString& error)
{
    QList<Rule> parsed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        QString content = lines[index];
        // A "#" anywhere cuts off the rest of the line, so no pattern can contain "#".
        if (const int comment = content.indexOf(CommentMark); comment >= 0)
            content.truncate(comment);
        content = content.trimmed();
        if (content.isEmpty())
            continue;
        Rule rule;
        rule.line = index + 1;
        QString problem;
        if (!parseRule(content, maxProfile, rule, problem)) {
            error = QStringLiteral("line %1: %2").arg(rule.line).arg(problem);
            return false;
        }
        parsed.append(rule);
    }
    // Reached only when the whole text parsed, so on any error `rules` keeps its old list; text
    // holding only comments gives an empty list, and every match then returns profile 0.
    rules.list = parsed;
    return true;
}

ProfileRules::Match ProfileRules::match(const QStringList& ids) const
{
    // The rule order outranks the name order: the first rule matching any of the names wins, and
    // it reports the first name it matched.
    for (const Rule& rule : list)
        for (const QString& id : ids)
            if (globMatches(rule.pattern, id))
                return {rule.profile, id};
    return {};
}

/*
 * Colours expression text one block at a time. The constructor builds an ordered list of pattern
 * rules, and highlightBlock applies them, then the user's variables, then bracket colours, then
 * block comments, each pass painting over the one before. Bracket depth and an open block comment
 * pass from one block to the next through the block state, so blocks depend on those above them.
 * The word lists feed both the rules and the completion words, which keeps the two in step.
 */
#include "exprhighlighter.h"

#include <QFont>
#include <QTextDocument>

namespace {

const QStringList keywords { "let",      "if",          "else",        "true",   "false",
                             "nil",      "and",         "or",          "not",    "in",
                             "contains", "startsWith",  "endsWith",    "matches" };
const QStringList builtInVariables { "timeDelta", "previousResult" };
const QStringList functionPrefixes { "math", "filter", "filter2", "filter3", "calc" };
const QStringList functionNames { "Sin",         "Cos",           "Tan",
                                  "Asin",        "Acos",          "Atan",
                                  "Hypot",       "Exp",           "Abs",
                                  "Log",         "Log10",         "Sqrt",
                                  "Min",         "Max",           "Clamp",
                                  "Pow",         "Pow10",         "Round",
                                  "Deg2Rad",     "Rad2Deg",       "Blend",
                                  "MovingAverage", "Exponential", "Schmitt",
                                  "DelayedSchmitt", "RateOfChange", "Median",
                                  "Integrate",   "IntegrateClamped" };

QTextCharFormat tokenFormat(const char *colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(QBrush(QColor(QLatin1String(colour))));
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    return format;
}

// Joins the words unescaped, so a word with regex characters must be escaped by the caller first.
QString alternatives(const QStringList &words)
{
    return words.join(QLatin1Char('|'));
}

// A block's state carries the bracket depth at its end and whether it ends inside an open block
// comment; -1 (no state yet) reads as depth 0 outside a comment.
constexpr int insideCommentBit = 1;

// Depth 3 inside a comment packs to 7. Reading it back, 7 >> 1 is 3 and the low bit is set. Depth
// must not be negative, or the result could be taken for the missing state -1.
int packState(int depth, bool insideComment)
{
    return depth << 1 | (insideComment ? insideCommentBit : 0);
}

}

ExprHighlighter::ExprHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    // The order of the calls matters: where two rules match the same text, the one added later
    // sets the final format.
    const auto addRule = [this](const QString &pattern, const QTextCharFormat &format) {
        rules.append({ QRegularExpression(pattern), format });
    };
    addRule(QStringLiteral("\\b(%1)\\b").arg(alternatives(keywords)),
            tokenFormat("#BB9AF7", true));
    addRule(QStringLiteral("\\b(%1)\\b").arg(alternatives(builtInVariables)),
            tokenFormat("#4EC9B0"));
    // Both halves are needed for a match, so "math.Sin" is coloured while a bare "Sin" is not.
    addRule(QStringLiteral("\\b(%1)\\.(%2)\\b")
                    .arg(alternatives(functionPrefixes), alternatives(functionNames)),
            tokenFormat("#7AA2F7", true));
    // Takes "1.5e-3" as one number. The leading word boundary keeps the digit of a name such as
    // "ch1" uncoloured.
    addRule(QStringLiteral("\\b\\d*\\.?\\d+([eE][+-]?\\d+)?\\b"), tokenFormat("#FF9E64"));
    // In single and double quotes a backslash escapes the next character, so an escaped quote does
    // not end the string. Backtick strings have no escapes. A string without its closing quote is
    // not matched.
    addRule(QStringLiteral(R"("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'|`[^`]*`)"),
            tokenFormat("#9ECE6A"));
    addRule(QStringLiteral("[+\\-*/%^=<>!?:&|]+"), tokenFormat("#56B6C2"));
    const QTextCharFormat commentFormat = tokenFormat("#565F89", false, true);
    // Added last so that it repaints words inside the comment, and its own slashes, which the
    // operator rule has matched too.
    addRule(QStringLiteral("//[^\n]*"), commentFormat);

    // Block comments stay out of the rules because they can span blocks, while a rule sees the
    // text of one block only.
    commentStartExpression = QRegularExpression(QStringLiteral("/\\*"));
    commentEndExpression = QRegularExpression(QStringLiteral("\\*/"));
    multiLineCommentFormat = commentFormat;

    // The list must not be empty: highlightBlock takes the depth modulo its size.
    for (const char *colour : { "#FF79C6", "#BD93F9", "#8BE9FD", "#FFB86C", "#50FA7B", "#FF5555" })
        bracketColors.append(QColor(QLatin1String(colour)));
}

void ExprHighlighter::setVariableHighlighting(const QStringList &names, const QColor &colour)
{
    variableHighlightingEnabled = false;
    // An empty alternation would still match, with zero length, at word boundaries. Leaving the
    // flag off skips the pass, and rehighlighting removes the colours of the former names.
    if (names.isEmpty()) {
        rehighlight();
        return;
    }
    QStringList escaped;
    escaped.reserve(names.size());
    // Unescaped, the dot in "a.b" would also match "axb", and a "|" would split one name into two.
    for (const QString &name : names)
        escaped.append(QRegularExpression::escape(name));
    variablePattern = QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(alternatives(escaped)));
    variableFormat = QTextCharFormat();
    variableFormat.setForeground(QBrush(colour));
    variableFormat.setFontWeight(QFont::Bold);
    // Must be set before rehighlight, since highlightBlock checks it.
    variableHighlightingEnabled = true;
    rehighlight();
}

QStringList ExprHighlighter::completionWords()
{
    QStringList words = keywords + builtInVariables;
    // Pairs every prefix with every name, "filter.Sin" as well as "math.Sin", just as the
    // highlighting rule accepts them.
    for (const QString &prefix : functionPrefixes) {
        for (const QString &name : functionNames)
            words.append(prefix + QLatin1Char('.') + name);
    }
    return words;
}

void ExprHighlighter::applyPattern(const QString &text, const QRegularExpression &pattern,
                                   const QTextCharFormat &format)
{
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
    }
}

void ExprHighlighter::highlightBlock(const QString &text)
{
    const int previous = previousBlockState();
    int depth = previous < 0 ? 0 : previous >> 1;
    const bool previousInsideComment = previous >= 0 && (previous & insideCommentBit);

    // Later passes win where they overlap: the user's variables beat every token, brackets beat
    // both, block comments beat everything.
    for (const HighlightingRule &rule : std::as_const(rules))
        applyPattern(text, rule.pattern, rule.format);
    if (variableHighlightingEnabled)
        applyPattern(text, variablePattern, variableFormat);

    const qsizetype colourCount = bracketColors.size();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            // An opener is coloured before the depth rises and a closer after it falls, so a pair
            // shares its colour. In "(a[0])" the round brackets use depth 0 and the square ones
            // depth 1. The modulo starts the colours over when nesting goes deeper than the list.
            setFormat(i, 1, bracketColors.at(depth % colourCount));
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // A surplus closing bracket stays at depth 0, as a negative depth would index outside
            // the colour list.
            depth = qMax(0, depth - 1);
            setFormat(i, 1, bracketColors.at(depth % colourCount));
        }
    }

    bool insideComment = false;
    // A comment still open from the block above covers this one from its first character, with no
    // opener to look for.
    qsizetype start = previousInsideComment ? 0 : text.indexOf(commentStartExpression);
    while (start >= 0) {
        // Searched from the opener itself, so "/*/" opens and closes at once.
        const QRegularExpressionMatch end = commentEndExpression.match(text, start);
        qsizetype length;
        if (end.hasMatch()) {
            length = end.capturedEnd() - start;
        } else {
            // Without a closer the rest of the block is comment. The next search then starts at
            // the end of the text and finds nothing, which ends the loop.
            length = text.size() - start;
            insideComment = true;
        }
        setFormat(int(start), int(length), multiLineCommentFormat);
        start = text.indexOf(commentStartExpression, start + length);
    }
    setCurrentBlockState(packState(depth, insideComment));
}

#include "moc_exprhighlighter.cpp"

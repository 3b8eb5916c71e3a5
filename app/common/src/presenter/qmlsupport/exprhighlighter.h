#pragma once

#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

/// Colours the math-channel expression editor: keywords, built-in variables, function calls,
/// numbers, strings, operators, comments, the user's variables and brackets by nesting depth.
class ExprHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    /// The document becomes the parent and so owns the highlighter.
    explicit ExprHighlighter(QTextDocument *document);

    /// Colours the given names, matched literally as whole words, bold in colour; no names
    /// colours none. Re-highlights the whole document.
    void setVariableHighlighting(const QStringList &names, const QColor &colour);

    /// What the editor offers for completion: keywords, built-in variables, then every prefixed
    /// function.
    static QStringList completionWords();

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    void applyPattern(const QString &text, const QRegularExpression &pattern,
                      const QTextCharFormat &format);

    QList<HighlightingRule> rules;
    QRegularExpression variablePattern;
    QTextCharFormat variableFormat;
    bool variableHighlightingEnabled = false;
    QRegularExpression commentStartExpression;
    QRegularExpression commentEndExpression;
    QTextCharFormat multiLineCommentFormat;
    QList<QColor> bracketColors;
};

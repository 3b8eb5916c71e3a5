#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QStringList>

class ExprHighlighter;

/// Puts the expression highlighter on the text document of a QML text area and offers the
/// colour of the user's variables and the completion words.
class HighlighterWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY
                       textDocumentChanged)
    Q_PROPERTY(QStringList variableNames READ variableNames WRITE set_variableNames NOTIFY
                       variableNamesChanged)
    Q_PROPERTY(QColor variableColor READ variableColor WRITE set_variableColor NOTIFY
                       variableColorChanged)
    Q_PROPERTY(QStringList completionWords READ completionWords NOTIFY completionWordsChanged)

public:
    explicit HighlighterWrapper(QObject *parent = nullptr);

    QQuickTextDocument *textDocument() const { return m_textDocument; }
    /// Moves the highlighter to the given document; the old document loses its colours.
    void setTextDocument(QQuickTextDocument *document);
    QStringList variableNames() const { return m_variableNames; }
    QColor variableColor() const { return m_variableColor; }
    QStringList completionWords() const { return m_completionWords; }

    /// The word that ends at the position of the text: letters, digits, "_" and ".".
    Q_INVOKABLE QString wordBefore(const QString &text, int position) const;
    /// What completes the word: the completion words and the variable names that start with it,
    /// ignoring case, other than the word itself; none for a word shorter than two characters.
    Q_INVOKABLE QStringList completionsFor(const QString &word) const;

public slots:
    bool set_variableNames(const QStringList &variableNames);
    bool set_variableColor(const QColor &variableColor);

signals:
    void textDocumentChanged();
    void variableNamesChanged(const QStringList &variableNames);
    void variableColorChanged(const QColor &variableColor);
    void completionWordsChanged(const QStringList &completionWords);

private slots:
    void updateVariableHighlighting();

private:
    void setCompletionWords(const QStringList &words);

    QStringList m_variableNames;
    QColor m_variableColor { 0xE5, 0xC0, 0x7B };
    QStringList m_completionWords;
    // Both can go away under the wrapper: the text area owns the document, the document the
    // highlighter.
    QPointer<QQuickTextDocument> m_textDocument;
    QPointer<ExprHighlighter> m_highlighter;
};

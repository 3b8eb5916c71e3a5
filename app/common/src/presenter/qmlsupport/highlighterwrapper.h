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

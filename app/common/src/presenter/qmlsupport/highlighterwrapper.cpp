/*
 * Connects a QML text area to an ExprHighlighter and answers its completion queries. The variable
 * names and colour are kept here, and their change signals pass them on to the current
 * highlighter. They therefore outlast any one document and can be set before or after it. For
 * completion, wordBefore cuts out the word being typed and completionsFor looks it up.
 */
#include "highlighterwrapper.h"

#include "exprhighlighter.h"

#include <algorithm>

HighlighterWrapper::HighlighterWrapper(QObject *parent) : QObject(parent)
{
    setCompletionWords(ExprHighlighter::completionWords());
    connect(this, &HighlighterWrapper::variableNamesChanged, this,
            &HighlighterWrapper::updateVariableHighlighting);
    connect(this, &HighlighterWrapper::variableColorChanged, this,
            &HighlighterWrapper::updateVariableHighlighting);
}

void HighlighterWrapper::setTextDocument(QQuickTextDocument *document)
{
    if (document == m_textDocument)
        return;
    m_textDocument = document;
    // Deleting a null pointer is harmless on the first call. The QPointer then reads null, so with
    // a null document later variable changes find no highlighter to update.
    delete m_highlighter;
    if (document) {
        m_highlighter = new ExprHighlighter(document->textDocument());
        // A new highlighter knows no variables, so names and colour set earlier are handed over
        // here.
        updateVariableHighlighting();
        m_highlighter->rehighlight();
    }
    emit textDocumentChanged();
}

bool HighlighterWrapper::set_variableNames(const QStringList &variableNames)
{
    if (variableNames == m_variableNames)
        return false;
    m_variableNames = variableNames;
    emit variableNamesChanged(m_variableNames);
    return true;
}

bool HighlighterWrapper::set_variableColor(const QColor &variableColor)
{
    if (variableColor == m_variableColor)
        return false;
    m_variableColor = variableColor;
    emit variableColorChanged(m_variableColor);
    return true;
}

QString HighlighterWrapper::wordBefore(const QString &text, int position) const
{
    const auto inWord = [](QChar c) {
        // The dot counts as part of a word so that prefixed functions complete: "2*math.Si" at
        // position 9 gives "math.Si".
        return c.isLetterOrNumber() || c == u'_' || c == u'.';
    };
    // A position outside the text is pulled to the nearer end, which keeps the indexing below in
    // range.
    const int end = std::clamp(position, 0, int(text.size()));
    int start = end;
    while (start > 0 && inWord(text.at(start - 1)))
        --start;
    return text.mid(start, end - start);
}

QStringList HighlighterWrapper::completionsFor(const QString &word) const
{
    QStringList found;
    if (word.size() < 2)
        return found;
    for (const QStringList *words : { &m_completionWords, &m_variableNames }) {
        for (const QString &candidate : *words) {
            // The contains check keeps a variable that is also a completion word from being
            // offered twice.
            if (candidate != word && candidate.startsWith(word, Qt::CaseInsensitive)
                && !found.contains(candidate))
                found.append(candidate);
        }
    }
    return found;
}

void HighlighterWrapper::updateVariableHighlighting()
{
    // Null until a document is set, and again once the document has taken its highlighter with it.
    if (m_highlighter)
        m_highlighter->setVariableHighlighting(m_variableNames, m_variableColor);
}

void HighlighterWrapper::setCompletionWords(const QStringList &words)
{
    if (words == m_completionWords)
        return;
    m_completionWords = words;
    emit completionWordsChanged(m_completionWords);
}

#include "moc_highlighterwrapper.cpp"

#include "highlighterwrapper.h"

#include "exprhighlighter.h"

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
    delete m_highlighter;
    if (document) {
        m_highlighter = new ExprHighlighter(document->textDocument());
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

void HighlighterWrapper::updateVariableHighlighting()
{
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

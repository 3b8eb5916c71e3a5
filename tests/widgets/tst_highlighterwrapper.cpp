/*
 * Checks HighlighterWrapper, through which QML attaches the expression highlighter to a text
 * editor's document and asks for completions. makeEditor() creates a real TextEdit and hands out
 * its document; the editor stays in m_editors, so the document is valid until that list is
 * cleared. The attachment tests then change the document, the variable names or the colour in
 * different orders, let the document or the wrapper go first, and read the colours back with
 * colourAt(). The last tests need no document: they look up the word before a cursor and the
 * completions for it.
 */
#include "highlighterwrapper.h"
#include "tavreltypes.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QColor keyword("#BB9AF7");

// The position counts from the start of the document, while format ranges count from the start of
// their block, hence the offset. An invalid colour means that no range covers the character.
QColor colourAt(QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    const int offset = position - block.position();
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format.foreground().color();
    }
    return {};
}

}

class TestHighlighterWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaults();
    void sameDocumentTwiceSignalsOnce();
    void nullDocumentRemovesTheColours();
    void namesAndColourSetBeforeTheDocumentApplyOnArrival();
    void colourChangeRecoloursAtOnceAndOnlyWhenItDiffers();
    void destroyedDocumentLeavesTheWrapperUsable();
    void destroyedWrapperLeavesTheColours();
    void registeredAsExprHighlighter();
    void wordBeforeTheCursor_data();
    void wordBeforeTheCursor();
    void completionsOfAWord_data();
    void completionsOfAWord();

private:
    QQuickTextDocument *makeEditor(const QString &text);

    QQmlEngine m_engine;
    // Declared after the engine, so editors still in the list are destroyed before the engine that
    // created them.
    std::vector<std::unique_ptr<QObject>> m_editors;
};

void TestHighlighterWrapper::initTestCase()
{
    qml_register_types_Tavrel();
}

void TestHighlighterWrapper::init()
{
    m_editors.clear();
}

void TestHighlighterWrapper::cleanup()
{
    m_editors.clear();
}

// Returns null if the TextEdit cannot be created. The text is set before a wrapper sees the
// document, so attaching has to colour text that is already there.
QQuickTextDocument *TestHighlighterWrapper::makeEditor(const QString &text)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nTextEdit {}\n", QUrl());
    std::unique_ptr<QObject> editor(component.create());
    if (!editor)
        return nullptr;
    editor->setProperty("text", text);
    auto *document = editor->property("textDocument").value<QQuickTextDocument *>();
    m_editors.push_back(std::move(editor));
    return document;
}

void TestHighlighterWrapper::defaults()
{
    HighlighterWrapper wrapper;
    QCOMPARE(wrapper.textDocument(), nullptr);
    QVERIFY(wrapper.variableNames().isEmpty());
    QCOMPARE(wrapper.variableColor(), QColor("#E5C07B"));
    QCOMPARE(wrapper.completionWords().size(), 161);
    // The word list does not depend on the instance, nor on a document being attached.
    QCOMPARE(HighlighterWrapper().completionWords(), wrapper.completionWords());
}

void TestHighlighterWrapper::sameDocumentTwiceSignalsOnce()
{
    QQuickTextDocument *document = makeEditor(QStringLiteral("let a = 1"));
    QVERIFY(document);
    HighlighterWrapper wrapper;
    QSignalSpy changed(&wrapper, &HighlighterWrapper::textDocumentChanged);
    wrapper.setTextDocument(document);
    wrapper.setTextDocument(document);
    QCOMPARE(changed.size(), 1);
    // No events are processed after setTextDocument(), so the colours have to be there when it
    // returns, without waiting for a queued first pass.
    QCOMPARE(colourAt(document->textDocument(), 0), keyword);
    // A second call with the same document must not stack another highlighter on it.
    QCOMPARE(document->textDocument()->findChildren<QSyntaxHighlighter *>().size(), 1);
}

void TestHighlighterWrapper::nullDocumentRemovesTheColours()
{
    QQuickTextDocument *first = makeEditor(QStringLiteral("let a = 1"));
    QQuickTextDocument *second = makeEditor(QStringLiteral("if b"));
    HighlighterWrapper wrapper;
    QSignalSpy changed(&wrapper, &HighlighterWrapper::textDocumentChanged);

    wrapper.setTextDocument(first);
    wrapper.setTextDocument(second);
    // Moving to another document takes the colours off the old one at once.
    QVERIFY(!colourAt(first->textDocument(), 0).isValid());
    QCOMPARE(colourAt(second->textDocument(), 0), keyword);

    wrapper.setTextDocument(nullptr);
    // Three changes: to the first document, to the second and to null.
    QCOMPARE(changed.size(), 3);
    QVERIFY(!colourAt(second->textDocument(), 0).isValid());
    // The highlighter has to be gone on return; one merely scheduled for deletion would still be
    // found among the children.
    QVERIFY(second->textDocument()->findChildren<QSyntaxHighlighter *>().isEmpty());
}

void TestHighlighterWrapper::namesAndColourSetBeforeTheDocumentApplyOnArrival()
{
    HighlighterWrapper wrapper;
    QSignalSpy names(&wrapper, &HighlighterWrapper::variableNamesChanged);
    QVERIFY(wrapper.set_variableNames({ QStringLiteral("rpm"), QStringLiteral("drpm") }));
    // The setter returns whether the value changed, so the same list again gives false and emits
    // nothing.
    QVERIFY(!wrapper.set_variableNames({ QStringLiteral("rpm"), QStringLiteral("drpm") }));
    QCOMPARE(names.size(), 1);
    // The signal carries the new list as its argument.
    QCOMPARE(names.first().first().toStringList(), wrapper.variableNames());
    QVERIFY(wrapper.set_variableColor(Qt::cyan));

    QQuickTextDocument *document = makeEditor(QStringLiteral("drpm / rpm"));
    wrapper.setTextDocument(document);
    QCOMPARE(colourAt(document->textDocument(), 0), QColor(Qt::cyan));
    // "rpm" starts at 7. Names set while no document was attached must be kept and handed to the
    // highlighter once there is one.
    QCOMPARE(colourAt(document->textDocument(), 7), QColor(Qt::cyan));
}

void TestHighlighterWrapper::colourChangeRecoloursAtOnceAndOnlyWhenItDiffers()
{
    QQuickTextDocument *document = makeEditor(QStringLiteral("boost + 1"));
    HighlighterWrapper wrapper;
    wrapper.set_variableNames({ QStringLiteral("boost") });
    wrapper.setTextDocument(document);
    QCOMPARE(colourAt(document->textDocument(), 0), QColor("#E5C07B"));

    QSignalSpy colour(&wrapper, &HighlighterWrapper::variableColorChanged);
    QVERIFY(wrapper.set_variableColor(Qt::magenta));
    QCOMPARE(colourAt(document->textDocument(), 0), QColor(Qt::magenta));
    QCOMPARE(colour.size(), 1);
    QCOMPARE(colour.first().first().value<QColor>(), QColor(Qt::magenta));

    // With the colours wiped, an unchanged colour leaves them wiped: nothing re-highlights.
    document->textDocument()->firstBlock().layout()->clearFormats();
    // The layout was cleared behind the highlighter's back, so colour reappearing here would
    // betray a needless new pass.
    QVERIFY(!wrapper.set_variableColor(Qt::magenta));
    QCOMPARE(colour.size(), 1);
    QVERIFY(!colourAt(document->textDocument(), 0).isValid());
    QVERIFY(wrapper.set_variableColor(Qt::darkMagenta));
    QCOMPARE(colourAt(document->textDocument(), 0), QColor(Qt::darkMagenta));
}

void TestHighlighterWrapper::destroyedDocumentLeavesTheWrapperUsable()
{
    QQuickTextDocument *document = makeEditor(QStringLiteral("x"));
    HighlighterWrapper wrapper;
    wrapper.setTextDocument(document);
    // This destroys the document while the wrapper is attached to it. The wrapper must then report
    // null and accept new names without touching the old highlighter.
    m_editors.clear();
    QCOMPARE(wrapper.textDocument(), nullptr);
    QVERIFY(wrapper.set_variableNames({ QStringLiteral("x") }));

    QQuickTextDocument *next = makeEditor(QStringLiteral("x + 1"));
    wrapper.setTextDocument(next);
    // The names set while there was no document apply to the next one.
    QCOMPARE(colourAt(next->textDocument(), 0), QColor("#E5C07B"));
}

void TestHighlighterWrapper::destroyedWrapperLeavesTheColours()
{
    QQuickTextDocument *document = makeEditor(QStringLiteral("rpm"));
    {
        HighlighterWrapper wrapper;
        wrapper.set_variableNames({ QStringLiteral("rpm") });
        wrapper.setTextDocument(document);
    }
    QCOMPARE(colourAt(document->textDocument(), 0), QColor("#E5C07B"));
    // The highlighter lives on with the document after the wrapper is gone: new text is still
    // coloured, with the variable names it was given before.
    document->textDocument()->setPlainText(QStringLiteral("let rpm"));
    QCOMPARE(colourAt(document->textDocument(), 0), keyword);
    QCOMPARE(colourAt(document->textDocument(), 4), QColor("#E5C07B"));
}

void TestHighlighterWrapper::registeredAsExprHighlighter()
{
    QQmlComponent component(&m_engine);
    // The alias makes the inner object's completionWords readable as a property of the editor. The
    // import works because initTestCase() has registered the module's types.
    component.setData("import QtQuick\nimport Tavrel\n"
                      "TextEdit {\n"
                      "    id: editor\n"
                      "    property alias words: highlighter.completionWords\n"
                      "    text: 'let speed = 2'\n"
                      "    ExprHighlighter {\n"
                      "        id: highlighter\n"
                      "        textDocument: editor.textDocument\n"
                      "        variableNames: ['speed']\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> editor(component.create());
    QVERIFY2(editor, qPrintable(component.errorString()));
    QCOMPARE(editor->property("words").toStringList().size(), 161);
    auto *document = editor->property("textDocument").value<QQuickTextDocument *>();
    QCOMPARE(colourAt(document->textDocument(), 0), keyword);
    QCOMPARE(colourAt(document->textDocument(), 4), QColor("#E5C07B"));
}

void TestHighlighterWrapper::wordBeforeTheCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("word");
    // The word runs back from the cursor over letters, digits, underscores and points. In "speed /
    // fil" it stops at the space before position 8 and gives "fil".
    QTest::newRow("at the end") << "speed / fil" << 11 << "fil";
    QTest::newRow("a function's namespace and point") << "math.Cl" << 7 << "math.Cl";
    QTest::newRow("underscores and digits") << "(rpm_2" << 6 << "rpm_2";
    // Text after the cursor does not count: at 3 in "boost" the word is "boo".
    QTest::newRow("in the middle of a word") << "boost" << 3 << "boo";
    QTest::newRow("after an operator") << "a + " << 4 << "";
    QTest::newRow("at the start") << "speed" << 0 << "";
    // A position past the text is treated as its end, so 9 in "abc" acts like 3.
    QTest::newRow("beyond the end") << "abc" << 9 << "abc";
}

void TestHighlighterWrapper::wordBeforeTheCursor()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, word);
    QCOMPARE(HighlighterWrapper().wordBefore(text, position), word);
}

void TestHighlighterWrapper::completionsOfAWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("completions");
    QTest::newRow("one character") << "m" << QStringList();
    // "not" is both a keyword and one of the variables set below, but it is offered once.
    QTest::newRow("keywords") << "no" << QStringList { "not" };
    QTest::newRow("ignoring case") << "MATH.s" << QStringList { "math.Sin", "math.Sqrt", "math.Schmitt" };
    // The word itself is left out, which leaves the longer "math.Log10".
    QTest::newRow("not the word itself") << "math.Log" << QStringList { "math.Log10" };
    // Variables keep the order in which they were set. "dspeed" contains "sp" but does not start
    // with it, so it is missing.
    QTest::newRow("the user's variables after the words") << "sp" << QStringList { "speed", "spare" };
    QTest::newRow("a word and a variable") << "ti" << QStringList { "timeDelta", "timer" };
    QTest::newRow("a variable completed") << "speed" << QStringList();
    QTest::newRow("nothing starts so") << "zz" << QStringList();
}

// The pop-up offers the completion words and the variables that start with the word before the
// cursor, in that order, once the word has two characters.
void TestHighlighterWrapper::completionsOfAWord()
{
    QFETCH(QString, word);
    QFETCH(QStringList, completions);
    HighlighterWrapper wrapper;
    wrapper.set_variableNames({ QStringLiteral("speed"), QStringLiteral("dspeed"), QStringLiteral("spare"),
                                QStringLiteral("timer"), QStringLiteral("not") });
    QCOMPARE(wrapper.completionsFor(word), completions);
}

QTEST_MAIN(TestHighlighterWrapper)
#include "tst_highlighterwrapper.moc"

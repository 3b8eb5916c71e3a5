/*
 * Checks which colour and font style ExprHighlighter gives to single characters of an expression.
 * Most tests put a text into a QTextDocument through highlightAsTyped(), read a position back with
 * lookAt() and compare the result as text through describe(). The colour tables below repeat the
 * expected palette. Tokens can overlap, so many cases settle which rule wins, and the tests with
 * several lines follow the comment state and bracket depth that pass from one block to the next.
 * The completion word list is checked too, both for its order and for the colours of its words.
 */
#include "exprhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QColor keyword("#BB9AF7");
const QColor functionCall("#7AA2F7");
const QColor builtIn("#4EC9B0");
const QColor number("#FF9E64");
const QColor stringLiteral("#9ECE6A");
const QColor operatorColour("#56B6C2");
const QColor comment("#565F89");
const QList<QColor> bracket { QColor("#FF79C6"), QColor("#BD93F9"), QColor("#8BE9FD"),
                              QColor("#FFB86C"), QColor("#50FA7B"), QColor("#FF5555") };
const QColor variable("#E5C07B");

// What the highlighter left on one character, read back from the block's layout.
struct Look
{
    QColor colour; // invalid: no colour set
    bool bold = false;
    bool italic = false;
};

// A syntax highlighter stores its formats in the block's layout and not in the document's own
// character formats, so they are read from there. The position counts from the start of the block.
// A character outside the ranges gives a default Look, and the property test keeps a format
// without a foreground from reading as black, the colour of a default brush.
Look lookAt(const QTextBlock &block, int position)
{
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (position >= range.start && position < range.start + range.length) {
            const QTextCharFormat &format = range.format;
            return { format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                      : QColor(),
                     format.fontWeight() == QFont::Bold, format.fontItalic() };
        }
    }
    return {};
}

// Colours as the user types in an editor: the document has its layout (without one it reports
// no changes), and the text arrives once the highlighter's first pass, queued when it attaches,
// has run.
ExprHighlighter *highlightAsTyped(QTextDocument &document, const QString &text)
{
    document.documentLayout();
    auto *highlighter = new ExprHighlighter(&document);
    QCoreApplication::processEvents();
    document.setPlainText(text);
    // The highlighter was created with the document as its parent, so callers use the pointer
    // while the document lives and do not delete it.
    return highlighter;
}

// Comparing these strings makes a failed check readable: a keyword gives "#bb9af7 bold" and an
// untouched character "none".
QString describe(const Look &look)
{
    return QStringLiteral("%1%2%3")
            .arg(look.colour.isValid() ? look.colour.name() : QStringLiteral("none"),
                 look.bold ? QStringLiteral(" bold") : QString(),
                 look.italic ? QStringLiteral(" italic") : QString());
}

}

class TestExprHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void tokenColours_data();
    void tokenColours();
    void bracketsCycleByDepth();
    void unmatchedCloserStaysAtDepthZero();
    void blockCommentCarriesAcrossBlocks();
    void editingOneBlockRecoloursTheFollowingOnes();
    void everyCompletionWordIsColouredAsItsKind();
    void completionWordsInOrder();
    void userVariablesAreLiteralWholeWordsAndWin();
    void emptyVariableListRemovesTheirColour();
};

void TestExprHighlighter::tokenColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const QString let = QStringLiteral("let x = math.Sin(1)");
    // Positions count from 0: "let" is 0 to 2, "=" is 6, "math.Sin" is 8 to 15, and the brackets
    // around the 1 are at 16 and 18. Prefix, dot and name are coloured as one function call.
    QTest::newRow("keyword") << let << 0 << keyword << true << false;
    QTest::newRow("plain name") << let << 4 << QColor() << false << false;
    QTest::newRow("equals") << let << 6 << operatorColour << false << false;
    QTest::newRow("function prefix") << let << 8 << functionCall << true << false;
    QTest::newRow("function dot") << let << 12 << functionCall << true << false;
    QTest::newRow("function name") << let << 15 << functionCall << true << false;
    QTest::newRow("opening bracket") << let << 16 << bracket[0] << false << false;
    QTest::newRow("argument") << let << 17 << number << false << false;
    QTest::newRow("closing bracket") << let << 18 << bracket[0] << false << false;

    QTest::newRow("built-in") << QStringLiteral("previousResult + 1") << 3 << builtIn << false
                              << false;
    // A function needs a known prefix together with a known name; if either is wrong, neither half
    // is coloured.
    QTest::newRow("unknown prefix") << QStringLiteral("foo.Sin(2)") << 4 << QColor() << false
                                    << false;
    QTest::newRow("unknown function") << QStringLiteral("math.Tanh(2)") << 0 << QColor() << false
                                      << false;
    // Position 7 is the "e", which belongs to the number along with its signed exponent.
    QTest::newRow("exponent") << QStringLiteral("y = 1.5e-3") << 7 << number << false << false;
    QTest::newRow("digit inside a name") << QStringLiteral("x2") << 1 << QColor() << false
                                         << false;

    // These two rows fix an order: a string covers the keywords inside it, while operators show
    // through the string.
    QTest::newRow("keyword in string") << QStringLiteral("s = \"if then\"") << 5 << stringLiteral
                                       << false << false;
    QTest::newRow("operator in string") << QStringLiteral("s = \"a+b\"") << 6 << operatorColour
                                        << false << false;
    // The escaped quote at 4 does not end the string, so the "s" at 5 still belongs to it.
    QTest::newRow("escaped quote") << QStringLiteral("'it\\'s'") << 5 << stringLiteral << false
                                   << false;
    // A backslash does not escape a backtick: the string ends at position 3, and the 1 at position
    // 7 is a number again.
    QTest::newRow("backtick ends at next backtick")
            << QStringLiteral("`a\\` + 1") << 7 << number << false << false;
    QTest::newRow("backtick body") << QStringLiteral("`a\\` + 1") << 2 << stringLiteral << false
                                   << false;

    // A line comment covers keywords but not brackets: the ones at 14 and 16 keep their depth
    // colour. A block comment, in the last row, covers brackets as well.
    const QString lineComment = QStringLiteral("x = 1 // see f(a)");
    QTest::newRow("line comment") << lineComment << 9 << comment << false << true;
    QTest::newRow("keyword-like word in comment")
            << QStringLiteral("// let") << 4 << comment << false << true;
    QTest::newRow("bracket in comment keeps its colour")
            << lineComment << 14 << bracket[0] << false << false;
    QTest::newRow("closer in comment") << lineComment << 16 << bracket[0] << false << false;

    const QString instant = QStringLiteral("/*/ x");
    QTest::newRow("slash star slash opens") << instant << 0 << comment << false << true;
    QTest::newRow("slash star slash closes") << instant << 2 << comment << false << true;
    QTest::newRow("after slash star slash") << instant << 4 << QColor() << false << false;
    QTest::newRow("block comment beats brackets")
            << QStringLiteral("a /* (b) */ c") << 5 << comment << false << true;
}

void TestExprHighlighter::tokenColours()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    QTextDocument document;
    highlightAsTyped(document, text);
    const Look look = lookAt(document.firstBlock(), position);
    QCOMPARE(describe(look), describe({ colour, bold, italic }));
}

void TestExprHighlighter::bracketsCycleByDepth()
{
    QTextDocument document;
    // Seven openers stand at 0 to 6, a space at 7 and their closers at 8 to 14, so the opener at
    // depth d pairs with position 14 - d. There are six colours, so depth 6 takes the first one
    // again.
    highlightAsTyped(document, QStringLiteral("([{(((( ))))}])"));
    const QTextBlock block = document.firstBlock();
    for (int depth = 0; depth < 7; ++depth) {
        QCOMPARE(lookAt(block, depth).colour, bracket[depth % 6]);
        // Each closer matches its opener's colour.
        QCOMPARE(lookAt(block, 14 - depth).colour, bracket[depth % 6]);
    }
}

void TestExprHighlighter::unmatchedCloserStaysAtDepthZero()
{
    QTextDocument document;
    highlightAsTyped(document, QStringLiteral(")) ("));
    const QTextBlock block = document.firstBlock();
    // A closer without an opener leaves the depth at 0 instead of making it negative, so the later
    // opener starts with the first colour.
    QCOMPARE(lookAt(block, 0).colour, bracket[0]);
    QCOMPARE(lookAt(block, 1).colour, bracket[0]);
    QCOMPARE(lookAt(block, 3).colour, bracket[0]);
}

void TestExprHighlighter::blockCommentCarriesAcrossBlocks()
{
    QTextDocument document;
    highlightAsTyped(document, QStringLiteral("x = ((1 /* open (\n"
                                          "still [inside] let\n"
                                          "and more 42\n"
                                          "end */ y) + z)\n"
                                          "(w)"));

    const QTextBlock first = document.firstBlock();
    QCOMPARE(lookAt(first, 4).colour, bracket[0]);
    QCOMPARE(lookAt(first, 5).colour, bracket[1]);
    QVERIFY(lookAt(first, 16).italic); // the bracket inside the comment is comment-coloured

    // The lines between opener and closer are comment throughout, tokens and brackets included.
    for (const int line : { 1, 2 }) {
        const QTextBlock block = document.findBlockByNumber(line);
        // A block's length includes its separator, which is not a character to check.
        for (int i = 0; i < block.length() - 1; ++i)
            QVERIFY2(describe(lookAt(block, i)) == describe({ comment, false, true }),
                     qPrintable(QStringLiteral("line %1 column %2").arg(line).arg(i)));
    }

    // Three openers so far, one of them in the comment; "[" and "]" cancel out.
    const QTextBlock closer = document.findBlockByNumber(3);
    QVERIFY(lookAt(closer, 5).italic);
    QCOMPARE(describe(lookAt(closer, 7)), describe({}));
    // The first line leaves depth 3, as the bracket at 16 counts even inside the comment. A closer
    // takes the colour of the depth it returns to: 2 at position 8 and 1 at position 13. Depth 1
    // remains, so the "(" on the last line takes the second colour.
    QCOMPARE(lookAt(closer, 8).colour, bracket[2]);
    QCOMPARE(lookAt(closer, 13).colour, bracket[1]);
    QCOMPARE(lookAt(document.findBlockByNumber(4), 0).colour, bracket[1]);
}

void TestExprHighlighter::editingOneBlockRecoloursTheFollowingOnes()
{
    QTextDocument document;
    highlightAsTyped(document, QStringLiteral("a /* b\nc\nd */ (e)"));
    QVERIFY(lookAt(document.findBlockByNumber(1), 0).italic);

    // Removing the opener ends the comment; the following blocks are coloured again.
    QTextCursor cursor(&document);
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    // QSyntaxHighlighter goes on to the next block only while a block's state changes. The state
    // therefore has to reflect the open comment, or this unedited line would keep its comment
    // colour.
    QCOMPARE(describe(lookAt(document.findBlockByNumber(1), 0)), describe({}));
    const QTextBlock last = document.findBlockByNumber(2);
    QCOMPARE(describe(lookAt(last, 2)), describe({ operatorColour, false, false }));
    QCOMPARE(lookAt(last, 5).colour, bracket[0]);

    // Opening brackets change the depth carried to the next block.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("(("));
    // The two new openers on the first line raise the depth here from 0 to 2, passing through a
    // middle line whose text did not change.
    QCOMPARE(lookAt(document.findBlockByNumber(2), 5).colour, bracket[2]);
}

void TestExprHighlighter::everyCompletionWordIsColouredAsItsKind()
{
    const QStringList words = ExprHighlighter::completionWords();
    QTextDocument document;
    highlightAsTyped(document, words.join(QLatin1Char('\n')));

    int line = 0;
    for (const QString &word : words) {
        // Each word has a line of its own, so its index is its block number. The increment here
        // means that line is already index + 1 in the test below, and line <= 14 covers indices 0
        // to 13, "let" to "matches".
        const QTextBlock block = document.findBlockByNumber(line++);
        const Look expected = word.contains(QLatin1Char('.')) ? Look { functionCall, true, false }
                : line <= 14                                  ? Look { keyword, true, false }
                                                              : Look { builtIn, false, false };
        for (int i = 0; i < word.size(); ++i)
            QVERIFY2(describe(lookAt(block, i)) == describe(expected), qPrintable(word));
    }
}

void TestExprHighlighter::completionWordsInOrder()
{
    const QStringList words = ExprHighlighter::completionWords();
    QCOMPARE(words.size(), 161);
    QCOMPARE(words.first(), QStringLiteral("let"));
    QCOMPARE(words.at(13), QStringLiteral("matches"));
    QCOMPARE(words.mid(14, 2), QStringList({ "timeDelta", "previousResult" }));
    QCOMPARE(words.at(16), QStringLiteral("math.Sin"));
    // The "math." functions take indices 16 to 44, 29 of them, before "filter." starts at 45. The
    // expected colours in the test above rely on this order of keywords, built-ins and functions.
    QCOMPARE(words.at(16 + 29), QStringLiteral("filter.Sin"));
    QCOMPARE(words.last(), QStringLiteral("calc.IntegrateClamped"));
    QStringList unique = words;
    // removeDuplicates() returns how many entries it removed, so 0 means that no word occurs
    // twice.
    QCOMPARE(unique.removeDuplicates(), 0);
}

void TestExprHighlighter::userVariablesAreLiteralWholeWordsAndWin()
{
    QTextDocument document;
    ExprHighlighter *highlighter = highlightAsTyped(document, QStringLiteral("let a.b = axb + \"rpm\" // rpm"));
    // The text is already in place, so this call has to recolour it without an edit. Names are
    // matched as plain text: the dot in "a.b" stands for a dot alone.
    highlighter->setVariableHighlighting({ QStringLiteral("a.b"), QStringLiteral("let"),
                                           QStringLiteral("rpm") },
                                         variable);
    const QTextBlock block = document.firstBlock();
    const Look asVariable { variable, true, false };
    QCOMPARE(describe(lookAt(block, 0)), describe(asVariable)); // a keyword's name
    QCOMPARE(describe(lookAt(block, 4)), describe(asVariable));
    QCOMPARE(describe(lookAt(block, 6)), describe(asVariable));
    QCOMPARE(describe(lookAt(block, 10)), describe({})); // "axb": the dot is no wildcard
    QCOMPARE(describe(lookAt(block, 17)), describe(asVariable)); // inside a string
    // The look expected here is bold and not italic, so a variable's format replaces the comment's
    // rather than adding to it.
    QCOMPARE(describe(lookAt(block, 25)), describe(asVariable)); // inside a line comment
    // The opening quote at 16 is outside the name and keeps the string colour.
    QCOMPARE(describe(lookAt(block, 16)), describe({ stringLiteral, false, false }));
}

void TestExprHighlighter::emptyVariableListRemovesTheirColour()
{
    QTextDocument document;
    ExprHighlighter *highlighter = highlightAsTyped(document, QStringLiteral("speed * 2"));
    highlighter->setVariableHighlighting({ QStringLiteral("speed") }, Qt::green);
    QCOMPARE(lookAt(document.firstBlock(), 0).colour, QColor(Qt::green));

    highlighter->setVariableHighlighting({}, Qt::green);
    // An empty list has to match nothing and clear the old colour, while the operator at 6 keeps
    // its own.
    QCOMPARE(describe(lookAt(document.firstBlock(), 0)), describe({}));
    QCOMPARE(lookAt(document.firstBlock(), 6).colour, operatorColour);
}

QTEST_MAIN(TestExprHighlighter)
#include "tst_exprhighlighter.moc"

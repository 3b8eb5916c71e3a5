#include "applicationfonts.h"

#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

QStringList languages()
{
    return QStringLiteral(LUMARET_LANGUAGES).split(u'|');
}

// The texts a catalogue makes the window show: each finished translation (every plural form),
// and the source where a text is not translated yet.
QStringList shownTexts(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return {};
    }
    QStringList texts;
    QXmlStreamReader xml(&file);
    QString source;
    QStringList translated;
    bool numerus = false;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            source.clear();
            translated.clear();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            finished = type.isEmpty();
            if (type == u"obsolete" || type == u"vanished")
                source.clear();
            if (!numerus) {
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    translated.append(text);
            }
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            translated.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == u"message" && !source.isEmpty()) {
            if (finished && !translated.isEmpty())
                texts += translated;
            else
                texts.append(source);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return texts;
}

// The labels of the Language menu by language code, as the menu's QML gives them.
QHash<QString, QString> languageMenuLabels()
{
    QFile file(QStringLiteral(MAIN_MENU_QML));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression entry(
            QStringLiteral("\\{\\s*label:\\s*\"([^\"]+)\",\\s*code:\\s*\"([a-z]+)\"\\s*\\}"));
    QHash<QString, QString> labels;
    const QString qml = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch &match : entry.globalMatch(qml))
        labels.insert(match.captured(2), match.captured(1));
    return labels;
}

bool drawsEveryGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        // Glyph 0 is the font's .notdef: the box drawn where no font of the fallback has the
        // character.
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return !runs.isEmpty() || text.trimmed().isEmpty();
}

// The characters of `text` that draw as boxes in `font` and its fallbacks.
QString missingCharacters(const QString &text, const QFont &font)
{
    if (drawsEveryGlyph(text, font))
        return {};
    QStringList missing;
    QSet<char32_t> seen;
    for (const char32_t c : text.toUcs4()) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        const QString character = QString::fromUcs4(&c, 1);
        if (!character.trimmed().isEmpty() && !drawsEveryGlyph(character, font))
            missing.append(QStringLiteral("U+%1 %2").arg(uint(c), 4, 16, QLatin1Char('0'))
                                   .arg(character));
    }
    // A text whose characters draw alone but not together still shows boxes.
    return missing.isEmpty() ? QStringLiteral("(shaped together)") : missing.join(u", ");
}

}

// The window's texts in every language of the Language menu draw with the application's fonts,
// without missing-glyph boxes.
class TestGlyphCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingGlyphIsSeen();
    void everyTextDraws_data();
    void everyTextDraws();

private:
    QHash<QString, QString> m_menuLabels;
};

void TestGlyphCoverage::initTestCase()
{
    ApplicationFonts::install();
    ApplicationFonts::installRest();
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Inter"));
    m_menuLabels = languageMenuLabels();
    QCOMPARE(m_menuLabels.size(), languages().size());
}

void TestGlyphCoverage::missingGlyphIsSeen()
{
    // A code point that no font assigns, between ordinary letters: the check must see its box.
    const QString text = QStringLiteral("CAN ") + QChar(0x0378) + QStringLiteral(" LIN");
    QCOMPARE(missingCharacters(text, QGuiApplication::font()), QStringLiteral("U+0378 ") + QChar(0x0378));
    QVERIFY(missingCharacters(QStringLiteral("CAN LIN"), QGuiApplication::font()).isEmpty());
}

void TestGlyphCoverage::everyTextDraws_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestGlyphCoverage::everyTextDraws()
{
    QFETCH(QString, language);

    QStringList texts { m_menuLabels.value(language) };
    QVERIFY(!texts.constFirst().isEmpty());
    for (const QString &catalogue : { QStringLiteral("lumaret"), QStringLiteral("common") }) {
        QString error;
        texts += shownTexts(QStringLiteral(I18N_DIR "/%1_%2.ts").arg(catalogue, language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    texts.removeDuplicates();

    // The interface draws in the application's font, its headings in bold.
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    QStringList boxes;
    for (const QFont &font : { QGuiApplication::font(), bold }) {
        for (const QString &text : std::as_const(texts)) {
            const QString missing = missingCharacters(text, font);
            if (!missing.isEmpty())
                boxes.append(QStringLiteral("%1 (%2): %3")
                                     .arg(text, font.bold() ? QStringLiteral("bold")
                                                            : QStringLiteral("regular"),
                                          missing));
        }
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("%1 texts draw boxes:\n%2")
                                                 .arg(boxes.size())
                                                 .arg(boxes.mid(0, 20).join(u'\n'))));
}

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyphcoverage.moc"

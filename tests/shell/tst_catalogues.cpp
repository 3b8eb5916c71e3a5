/*
 * Holds the translation catalogues against the texts of the program. lupdate extracts the texts of
 * the sources into a temporary catalogue, which goes through the same XML reader as the real ones,
 * and the difference gives the texts a catalogue lacks. Literals that no translation call wraps
 * are invisible to that route, so a scan with regular expressions looks for them in the QML files.
 * A further check goes through the entries of each catalogue for lost arguments, wrong plural
 * forms and lost accelerators. Tool, folders and language list come in as macros of the build, and
 * readers report failure through `ok`, without which an empty result means nothing.
 */
#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Message = QPair<QString, QString>; // context, source text

// One message of a catalogue as lupdate writes it.
struct Entry
{
    QString context;
    QString source;
    bool numerus = false;
    QString type; // of the translation: "", "unfinished", "obsolete" or "vanished"
    QStringList forms; // the translation, or its plural forms
};

// Reads the catalogue as a stream and keeps two things between elements: the name of the current
// context and the message being filled. Text is taken with readElementText(), which also consumes
// the closing tag, so the loop meets the end of <message> but not that of <source>.
QList<Entry> entriesOf(QIODevice *device, bool *ok)
{
    QList<Entry> entries;
    QXmlStreamReader xml(device);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Appended only when the message closes, by which time its source and translation have
            // both been read, whatever their order.
            if (xml.isEndElement() && xml.name() == u"message")
                entries.append(entry);
            continue;
        }
        if (xml.name() == u"name") {
            // The name stands once per context, ahead of its messages, and holds for all of them
            // until the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts afresh, so that the type or the forms of the message before cannot carry
            // over.
            entry = Entry();
            entry.context = context;
            entry.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!entry.numerus) {
                entry.forms = QStringList { xml.readElementText() };
                continue;
            }
            // Plural forms are child elements, which readElementText() would treat as an error on
            // <translation> itself, so they are collected one by one up to the closing tag. A
            // parse error makes atEnd() true, so broken XML ends this loop too.
            while (!xml.atEnd() && !(xml.isEndElement() && xml.name() == u"translation")) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    entry.forms.append(xml.readElementText());
            }
        }
    }
    *ok = !xml.hasError();
    // After a parse error this still returns the messages read up to there; only `ok` tells that
    // the list is incomplete.
    return entries;
}

// The messages of a catalogue that are in use (neither obsolete nor vanished).
QSet<Message> messagesOf(const QString &path, bool *ok)
{
    // Keyed by context and source text alone, so messages that differ in nothing else count as
    // one.
    QSet<Message> messages;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return messages;
    // Passes `ok` on to the reader, so that a file that opens but does not parse is a failure as
    // well.
    for (const Entry &entry : entriesOf(&file, ok)) {
        // An unfinished message counts as held. Here it matters only that the catalogue knows the
        // text; its translation is judged by problemsOf().
        if (entry.type != u"obsolete" && entry.type != u"vanished")
            messages.insert({ entry.context, entry.source });
    }
    return messages;
}

// The plural forms Qt's translation tools give each language of the menu.
const QHash<QString, int> pluralForms { { "en", 2 }, { "de", 2 }, { "es", 2 }, { "fr", 2 },
                                        { "it", 2 }, { "pt", 2 }, { "ru", 3 }, { "ja", 1 },
                                        { "ko", 1 }, { "zh", 1 } };

// The arguments a text fills in with arg() or tr()'s count, "%L1" counted as "%1".
QStringList argumentsOf(const QString &text)
{
    // "%L1 of %2" gives 1 and 2, "%n file(s)" gives n, and the percent sign in "(%)" gives
    // nothing, as no digit or n follows it.
    static const QRegularExpression argument(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(1));
    // A translation may put its arguments in another order, so only the sorted lists are compared.
    // Repeats are kept: "%1 (%1)" gives [1,1] and differs from a source with a single %1.
    found.sort();
    return found;
}

// Keyboard accelerators ("&x") and literal ampersands ("&&"). An ampersand before a space joins
// words ("Lap & Race") and marks no key.
QPair<int, int> ampersandsOf(QString text)
{
    static const QRegularExpression accelerator(QStringLiteral("&(?=\\S)"));
    // Doubled ampersands are counted and taken out first, or each would also count as an
    // accelerator. "&Open" gives {1, 0}, "Lap && Race" gives {0, 1} and "Lap & Race" gives {0, 0}.
    const int literal = text.count(QStringLiteral("&&"));
    text.remove(QStringLiteral("&&"));
    return { int(text.count(accelerator)), literal };
}

// What keeps a catalogue from speaking its language: untranslated entries, lost or added
// arguments, plural forms the language does not have, lost accelerators. The source language
// may leave a text untranslated (it shows the source), but not one with plural forms.
QStringList problemsOf(const QList<Entry> &entries, int forms, bool sourceLanguage)
{
    QStringList problems;
    for (const Entry &entry : entries) {
        if (entry.type == u"obsolete" || entry.type == u"vanished")
            continue;
        // all_of() is true for an empty list, so an entry without a single form counts as
        // untranslated too.
        const bool untranslated = entry.type == u"unfinished" ||
                std::all_of(entry.forms.cbegin(), entry.forms.cend(),
                            [](const QString &form) { return form.isEmpty(); });
        // Entries with plural forms are not let off: the source "%n file(s)" cannot stand in for
        // separate singular and plural texts.
        if (sourceLanguage && !entry.numerus && untranslated)
            continue;
        const auto problem = [&](const QString &what) {
            problems.append(QStringLiteral("%1: \"%2\": %3").arg(entry.context, entry.source, what));
        };
        // Reported once and then left, so that an entry still being worked on does not also bring
        // complaints about its empty forms or missing arguments.
        if (entry.type == u"unfinished") {
            problem(QStringLiteral("unfinished"));
            continue;
        }
        if (entry.numerus && entry.forms.size() != forms)
            problem(QStringLiteral("%1 plural forms where the language has %2")
                            .arg(entry.forms.size())
                            .arg(forms));
        // Each form is held against the source by itself. A singular such as "un file" for "%n
        // file(s)" is therefore reported, even if the other form has its %n.
        for (const QString &form : entry.forms) {
            if (form.isEmpty()) {
                problem(QStringLiteral("empty translation"));
                continue;
            }
            if (argumentsOf(form) != argumentsOf(entry.source))
                problem(QStringLiteral("arguments [%1] where the source has [%2] in \"%3\"")
                                .arg(argumentsOf(form).join(u','),
                                     argumentsOf(entry.source).join(u','), form));
            if (ampersandsOf(form) != ampersandsOf(entry.source))
                problem(QStringLiteral("accelerators differ in \"%1\"").arg(form));
        }
    }
    return problems;
}

// What the translation step finds in the sources (files or folders relative to `folder`), in
// their C++ and QML alike.
QSet<Message> textsOfSources(const QString &folder, const QStringList &sources, bool *ok)
{
    // The folder is deleted when the function returns, so the result has to be read before that;
    // the returned set holds the texts themselves.
    QTemporaryDir dir;
    const QString found = dir.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    // The sources are given relative to `folder`, and lupdate resolves them from its working
    // directory.
    lupdate.setWorkingDirectory(folder);
    lupdate.start(QStringLiteral(LUPDATE),
                  QStringList { "-no-obsolete", "-locations", "none", "-extensions",
                                "cpp,h,qml,js" } +
                          sources + QStringList { "-ts", found });
    *ok = lupdate.waitForFinished(180000) && lupdate.exitStatus() == QProcess::NormalExit
            && lupdate.exitCode() == 0;
    // Reached when lupdate could not be started, ran longer than three minutes, crashed or
    // returned an error. The empty set then stands for "unknown" and not for "no texts".
    if (!*ok)
        return {};
    return messagesOf(found, ok);
}

// The texts a catalogue lacks, sorted, as "context: text".
QStringList missingFrom(const QSet<Message> &texts, const QString &catalogue, bool *ok)
{
    // From an unreadable catalogue this set comes back empty and every text looks missing; `ok`
    // tells the two cases apart.
    const QSet<Message> held = messagesOf(catalogue, ok);
    QStringList missing;
    for (const Message &text : texts) {
        if (!held.contains(text))
            missing.append(text.first + QStringLiteral(": ") + text.second);
    }
    // A QSet has no fixed order. Sorting keeps the result the same from run to run and comparable
    // with an expected list.
    missing.sort();
    return missing;
}

QStringList languages()
{
    return QStringLiteral(LUMARET_LANGUAGES).split(u'|');
}

// Whether the string literal at `at` of `code` is an argument of a function call: a name, a
// file name or a key the call takes, not a text it shows.
bool inCall(const QString &code, qsizetype at)
{
    // Walks backwards from the literal. `depth` counts the brackets closed on the way, whose
    // opening partners are passed over, so the first opening bracket met at depth 0 is the
    // innermost one around the literal.
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = code.at(i);
        if (c == u')' || c == u']' || c == u'}') {
            ++depth;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            // Only a round bracket directly after a name is a call. In f("a") the literal is an
            // argument; in ("a" + b) the bracket merely groups, and in f(["a"]) the square bracket
            // is met first, so both give false.
            if (depth-- == 0)
                return c == u'(' && i > 0 && (code.at(i - 1).isLetterOrNumber() || code.at(i - 1) == u'_');
        }
    }
    return false;
}

// The literal texts a QML file shows without offering them for translation, as "line: text":
// the values of the properties that hold what a user reads (texts, titles, placeholders, tool
// tips, labels, file filters, lists of names shown), outside qsTr() and its kin. Left alone:
// what is compared rather than shown, keys and names handed to a function, markup, icons, the
// Language menu's labels (each language in its own writing) and the names that read the same in
// every language (bus and colour-model names, units, the font sample, SQL).
QStringList untranslatedTexts(QString qml)
{
    static const QRegularExpression comment(QStringLiteral(R"re(//[^\n]*)re"));
    // Takes the whole call with its arguments: string literals, in which brackets do not count,
    // other characters, and one level of nested brackets such as qsTr("%1").arg(x) needs only
    // outside the match.
    static const QRegularExpression translated(QStringLiteral(
            R"re(\b(?:qsTr|qsTranslate|qsTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRID_NOOP)\s*\()re"
            R"re((?:"(?:[^"\\]|\\.)*"|[^()"]|\([^()]*\))*\))re"));
    // The property must begin the line, with or without a declaration or the ToolTip prefix before
    // it. What follows the colon on that same line is captured as its value.
    static const QRegularExpression shown(QStringLiteral(
            R"re(^\s*(?:readonly\s+)?(?:property\s+\S+\s+)?(?:ToolTip\.)?)re"
            R"re((?:text|title|placeholderText|label|nameFilters?|exportedScreenFileName|model))re"
            R"re(\s*:\s*(.*)$)re"));
    // Covers a literal on either side of ==, ===, != or !==.
    static const QRegularExpression compared(
            QStringLiteral(R"re("(?:[^"\\]|\\.)*"\s*[!=]==?|[!=]==?\s*"(?:[^"\\]|\\.)*")re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // At least two letters in a row, so punctuation, numbers and single letters are not taken for
    // text.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    // One word in lower camel case without spaces, such as "fooBar", is taken for a key and not
    // for a text.
    static const QRegularExpression key(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    static const QRegularExpression sameEverywhere(QStringLiteral(
            R"re(^(CAN|LIN|RS232|RGB|HSV|ID|D\d| ?ms/div| kph| KB|SELECT \* FROM units|NULL|)re"
            R"re(0123 ABC abc)$)re"));

    // Goes first, so that a property that is commented out is not examined. The line break stays,
    // which keeps the numbering of the lines.
    qml.remove(comment);
    // A call may run over several lines: it keeps its line breaks, so that lines keep numbers.
    QString plain;
    qsizetype from = 0;
    for (auto it = translated.globalMatch(qml); it.hasNext();) {
        const QRegularExpressionMatch call = it.next();
        // Each translation call becomes "TR" followed by as many line breaks as it had. A call
        // over three lines turns into "TR" and two line breaks, so the lines after it keep the
        // numbers they have in the file.
        plain += qml.mid(from, call.capturedStart() - from) + QStringLiteral("TR") +
                QString(call.captured().count(u'\n'), u'\n');
        from = call.capturedEnd();
    }
    // The rest after the last call, or the whole text if there was none.
    plain += qml.mid(from);

    QStringList found;
    const QStringList lines = plain.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QRegularExpressionMatch property = shown.match(lines.at(n));
        if (!property.hasMatch() || lines.at(n).contains(QLatin1String("code: \"")))
            continue;
        QString value = property.captured(1);
        // Takes compared literals out before the search. From `mode === "fast" ? "Fast lap" : ""`
        // there remains `mode COMPARED ? "Fast lap" : ""`, of which only "Fast lap" is reported.
        value.replace(compared, QStringLiteral("COMPARED"));
        for (auto it = literal.globalMatch(value); it.hasNext();) {
            const QRegularExpressionMatch text = it.next();
            const QString t = text.captured(1);
            if (!t.contains(words) || t.startsWith(QLatin1String("\\u")) || t.contains(u'<')
                || t.startsWith(QLatin1String("\\\"")) || t.contains(key)
                || t.contains(sameEverywhere) || inCall(value, text.capturedStart()))
                continue;
            // `n` counts from 0, lines in an editor from 1.
            found.append(QStringLiteral("%1: \"%2\"").arg(n + 1).arg(t));
        }
    }
    return found;
}

}

// The translation catalogues against the sources they are made from.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void codeTextsReachEveryCatalogue_data();
    void codeTextsReachEveryCatalogue();
    void missingTextsAreFound_data();
    void missingTextsAreFound();
    void qmlTextsAreOffered();
    void germanTranslatesCodeTexts();
    void problemsAreFound_data();
    void problemsAreFound();
    void everyCatalogueIsComplete_data();
    void everyCatalogueIsComplete();
};

void TestCatalogues::codeTextsReachEveryCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("product") << "lumaret"
                             << QStringLiteral(PRODUCT_TEXT_SOURCES).split(u'|');
    // Both source lists come from the build as one string with "|" between the entries, like the
    // list of languages.
    QTest::newRow("common") << "common" << QStringLiteral(COMMON_TEXT_SOURCES).split(u'|');
}

void TestCatalogues::codeTextsReachEveryCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, sources);

    bool ok = false;
    // lupdate runs once per catalogue name; its result is then held against the file of every
    // language.
    const QSet<Message> texts = textsOfSources(QStringLiteral(PROJECT_SOURCE_DIR), sources, &ok);
    QVERIFY(ok);
    // With no texts at all nothing could be missing, and every catalogue would pass unexamined.
    QVERIFY(!texts.isEmpty());

    for (const QString &language : languages()) {
        const QString path =
                QStringLiteral(I18N_DIR "/%1_%2.ts").arg(catalogue, language);
        const QStringList missing = missingFrom(texts, path, &ok);
        // Comes before the check on `missing`, which for an unreadable file would list every text
        // instead of naming the file.
        QVERIFY2(ok, qPrintable(path));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 lacks (cmake --build build --target "
                                           "update_translations):\n%2")
                                    .arg(QFileInfo(path).fileName(), missing.join(u'\n'))));
    }
}

// The check above on a small fixture: a text of a QML file that the catalogue lacks is found as
// surely as one of the C++ code.
void TestCatalogues::missingTextsAreFound_data()
{
    QTest::addColumn<QStringList>("held"); // the texts the catalogue holds
    QTest::addColumn<QStringList>("missing");

    // Written as missingFrom() returns them, "context: text". The test splits them at ": " to
    // build its catalogue, so neither part may contain that sequence.
    const QString qml = QStringLiteral("FixturePage: Shown by the fixture page");
    const QString code = QStringLiteral("Fixture: Said by the fixture code");
    QTest::newRow("both held") << QStringList { qml, code } << QStringList();
    QTest::newRow("QML text missing") << QStringList { code } << QStringList { qml };
    QTest::newRow("code text missing") << QStringList { qml } << QStringList { code };
}

void TestCatalogues::missingTextsAreFound()
{
    QFETCH(QStringList, held);
    QFETCH(QStringList, missing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("qml")));
    // lupdate takes the name of the QML file as context, so it has to match the "FixturePage" of
    // the expected texts. The file lies in a subfolder, so that the search through a folder is
    // tested as well.
    QFile page(dir.filePath(QStringLiteral("qml/FixturePage.qml")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("import QtQuick\nText {\n    text: qsTr(\"Shown by the fixture page\")\n}\n");
    page.close();
    QFile code(dir.filePath(QStringLiteral("fixture.cpp")));
    QVERIFY(code.open(QIODevice::WriteOnly));
    code.write("#include <QCoreApplication>\n"
               "QString said() { return QCoreApplication::translate(\"Fixture\", "
               "\"Said by the fixture code\"); }\n");
    code.close();

    QFile catalogue(dir.filePath(QStringLiteral("fixture_de.ts")));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n";
    // Each held text gets a context element of its own. The translation "x" is a mere filler, as
    // only context and source are compared.
    for (const QString &text : held) {
        const QStringList parts = text.split(QStringLiteral(": "));
        ts += "<context><name>" + parts.at(0).toUtf8() + "</name><message><source>" +
                parts.at(1).toUtf8() + "</source><translation>x</translation></message></context>\n";
    }
    ts += "</TS>\n";
    catalogue.write(ts);
    catalogue.close();

    bool ok = false;
    // One folder and one single file, the two kinds of source the function accepts.
    const QSet<Message> texts =
            textsOfSources(dir.path(), { QStringLiteral("qml"), QStringLiteral("fixture.cpp") }, &ok);
    QVERIFY(ok);
    QCOMPARE(missingFrom(texts, catalogue.fileName(), &ok), missing);
    QVERIFY(ok);
}

// Every text the QML shows reaches the catalogues: none is a bare literal that stays English in
// every language.
void TestCatalogues::qmlTextsAreOffered()
{
    QStringList found;
    for (const char *folder : { "qml", "modules" }) {
        QDirIterator it(QStringLiteral(PROJECT_SOURCE_DIR "/") + QLatin1String(folder),
                        { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString name = QDir(QStringLiteral(PROJECT_SOURCE_DIR)).relativeFilePath(file.fileName());
            // The scan gives "line: text", so each finding reads "path:line: text" with the path
            // relative to the project.
            for (const QString &text : untranslatedTexts(QString::fromUtf8(file.readAll())))
                found.append(name + u':' + text);
        }
    }
    // The directory iterator promises no order, so the findings are sorted for a steady message.
    found.sort();
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("not offered for translation:\n") +
                                         found.join(u'\n')));
}

void TestCatalogues::germanTranslatesCodeTexts()
{
    // The catalogues as the program loads them, from the folder beside it.
    QTranslator product;
    // Neither translator is installed; both are asked directly. Context and source must then match
    // the catalogue to the letter, dots included, for translate() gives no text for an unknown
    // message.
    QTranslator common;
    QVERIFY(product.load(QStringLiteral(QM_DIR "/lumaret_de.qm")));
    QVERIFY(common.load(QStringLiteral(QM_DIR "/common_de.qm")));
    QCOMPARE(product.translate("DevicePresenter", "Reading configuration from device..."),
             QStringLiteral("Konfiguration wird vom Gerät gelesen..."));
    QCOMPARE(product.translate("communications", "Failed to communicate with device"),
             QStringLiteral("Kommunikation mit dem Gerät fehlgeschlagen"));
    QCOMPARE(common.translate("ChannelManager",
                              "The received channel database is not valid; the previous "
                              "channels are kept."),
             QStringLiteral("Die empfangene Kanaldatenbank ist ungültig; die bisherigen "
                            "Kanäle bleiben erhalten."));
}

void TestCatalogues::problemsAreFound_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("message"); // one <message> of a catalogue
    QTest::addColumn<QString>("problem"); // a part of the one problem found, or empty

    // The rows put their plural forms in place of "%1". They do so on a copy, since replace()
    // changes the array it is called on.
    const QByteArray plural = "<message numerus=\"yes\"><source>%n file(s)</source>"
                              "<translation>%1</translation></message>";
    QTest::newRow("translated") << "de"
                                << QByteArray("<message><source>Save %1</source>"
                                              "<translation>%1 speichern</translation></message>")
                                << "";
    QTest::newRow("unfinished")
            << "fr"
            << QByteArray("<message><source>Save</source>"
                          "<translation type=\"unfinished\">Enregistrer</translation></message>")
            << "unfinished";
    QTest::newRow("empty") << "it"
                           << QByteArray("<message><source>Save</source>"
                                         "<translation></translation></message>")
                           << "empty translation";
    QTest::newRow("argument lost")
            << "es"
            << QByteArray("<message><source>File %1 of %2</source>"
                          "<translation>Archivo %1</translation></message>")
            << "arguments [1] where the source has [1,2]";
    QTest::newRow("argument twice")
            << "pt"
            << QByteArray("<message><source>File %1</source>"
                          "<translation>Arquivo %1 (%1)</translation></message>")
            << "arguments [1,1] where the source has [1]";
    QTest::newRow("localized argument") << "de"
                                        << QByteArray("<message><source>%L1 km</source>"
                                                      "<translation>%1 km</translation></message>")
                                        << "";
    // The source has a percent sign but no argument, so [] is expected for it, and the %2 that
    // only the translation has is the one problem.
    QTest::newRow("percent sign is no argument")
            << "fr"
            << QByteArray("<message><source>Filter (%)</source>"
                          "<translation>Filtre (%) %2</translation></message>")
            << "arguments [2] where the source has []";
    QTest::newRow("plural complete")
            << "de"
            << QByteArray(plural).replace(
                       "%1", "<numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform>")
            << "";
    QTest::newRow("plural form missing")
            << "de" << QByteArray(plural).replace("%1", "<numerusform>%n Datei</numerusform>")
            << "1 plural forms where the language has 2";
    QTest::newRow("plural form too many")
            << "ja"
            << QByteArray(plural).replace(
                       "%1", "<numerusform>%n a</numerusform><numerusform>%n b</numerusform>")
            << "2 plural forms where the language has 1";
    QTest::newRow("plural form without the count")
            << "it"
            << QByteArray(plural).replace(
                       "%1", "<numerusform>un file</numerusform><numerusform>%n file</numerusform>")
            << "arguments [] where the source has [n] in \"un file\"";
    QTest::newRow("accelerator lost")
            << "de"
            << QByteArray("<message><source>&amp;Open</source>"
                          "<translation>Öffnen</translation></message>")
            << "accelerators differ";
    QTest::newRow("ampersand between words")
            << "ru"
            << QByteArray("<message><source>Lap &amp; Race</source>"
                          "<translation>Круг и гонка</translation></message>")
            << "";
    QTest::newRow("literal ampersand taken for an accelerator")
            << "fr"
            << QByteArray("<message><source>Lap &amp;&amp; Race</source>"
                          "<translation>Tour &amp; course</translation></message>")
            << "accelerators differ";
    QTest::newRow("source language may show its source")
            << "en"
            << QByteArray("<message><source>Save</source>"
                          "<translation type=\"unfinished\"></translation></message>")
            << "";
    // Without a rule for plural forms this entry would be excused like the row before. Its forms
    // are empty as well, but an unfinished entry is reported once only.
    QTest::newRow("source language needs its plural forms")
            << "en"
            << QByteArray(plural).replace("%1", "<numerusform></numerusform><numerusform></numerusform>")
                       .replace("<translation>", "<translation type=\"unfinished\">")
            << "unfinished";
    QTest::newRow("obsolete entry left alone")
            << "de"
            << QByteArray("<message><source>Old</source>"
                          "<translation type=\"vanished\"></translation></message>")
            << "";
}

void TestCatalogues::problemsAreFound()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, message);
    QFETCH(QString, problem);

    // Wraps the single message in the smallest catalogue entriesOf() can read, so that parsing is
    // part of what is tested.
    QByteArray catalogue = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"" + language.toUtf8() +
            "\"><context><name>Ctx</name>" + message + "</context></TS>\n";
    // Works directly on `catalogue`, which therefore has to stay alive and unchanged while it is
    // read.
    QBuffer buffer(&catalogue);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    bool ok = false;
    const QList<Entry> entries = entriesOf(&buffer, &ok);
    QVERIFY(ok);
    // Makes sure the message was read at all; without an entry there would be no problems, and the
    // rows that expect none would pass.
    QCOMPARE(entries.size(), 1);
    const QStringList problems =
            problemsOf(entries, pluralForms.value(language), language == u"en");
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        // Exactly one, so that a single mistake in a translation is not reported under several
        // headings.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

void TestCatalogues::everyCatalogueIsComplete_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    for (const QString &language : languages()) {
        for (const QString catalogue : { "lumaret", "common" }) {
            const QString name = QStringLiteral("%1_%2.ts").arg(catalogue, language);
            // The file name serves as the row's name, so a failure shows at once which catalogue
            // it concerns.
            QTest::newRow(qPrintable(name)) << QStringLiteral(I18N_DIR "/") + name << language;
        }
    }
}

void TestCatalogues::everyCatalogueIsComplete()
{
    QFETCH(QString, path);
    QFETCH(QString, language);

    // For a language without an entry value() would give 0, and each message with plural forms
    // would be reported with a misleading count. This names the real cause first.
    QVERIFY2(pluralForms.contains(language),
             qPrintable(QStringLiteral("no plural rule known for \"%1\"").arg(language)));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    bool ok = false;
    const QList<Entry> entries = entriesOf(&file, &ok);
    QVERIFY2(ok, qPrintable(path));
    // An empty catalogue has no problems to report and would otherwise pass as complete.
    QVERIFY(!entries.isEmpty());
    const QStringList problems =
            problemsOf(entries, pluralForms.value(language), language == u"en");
    // The full count is given but at most 30 problems are listed, which keeps the message readable
    // when a whole language is behind.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("%1 problems, the first ones:\n%2")
                                .arg(problems.size())
                                .arg(problems.mid(0, 30).join(u'\n'))));
}

// Provides a main() with a QCoreApplication and no GUI, which is enough for reading files and
// running lupdate.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"

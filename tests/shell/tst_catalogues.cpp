#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Message = QPair<QString, QString>; // context, source text

// The messages of a catalogue that are in use (neither obsolete nor vanished).
QSet<Message> messagesOf(const QString &path, bool *ok)
{
    QSet<Message> messages;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString translationType;
    while (*ok && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation")
            translationType = xml.attributes().value(QStringLiteral("type")).toString();
        else if (xml.isEndElement() && xml.name() == u"message" &&
                 translationType != u"obsolete" && translationType != u"vanished")
            messages.insert({ context, source });
    }
    *ok = *ok && !xml.hasError();
    return messages;
}

QStringList languages()
{
    return QStringLiteral(LUMARET_LANGUAGES).split(u'|');
}

}

// The translation catalogues against the sources they are made from.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void codeTextsReachEveryCatalogue_data();
    void codeTextsReachEveryCatalogue();
    void germanTranslatesCodeTexts();
};

void TestCatalogues::codeTextsReachEveryCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("product") << "lumaret"
                             << QStringLiteral(PRODUCT_TEXT_SOURCES).split(u'|');
    QTest::newRow("common") << "common" << QStringLiteral(COMMON_TEXT_SOURCES).split(u'|');
}

void TestCatalogues::codeTextsReachEveryCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, sources);

    // What the translation step finds in the C++ code of those sources.
    QTemporaryDir dir;
    const QString found = dir.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(PROJECT_SOURCE_DIR));
    lupdate.start(QStringLiteral(LUPDATE),
                  QStringList { "-no-obsolete", "-locations", "none", "-extensions", "cpp,h" } +
                          sources + QStringList { "-ts", found });
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    bool ok = false;
    const QSet<Message> texts = messagesOf(found, &ok);
    QVERIFY(ok);
    QVERIFY(!texts.isEmpty());

    for (const QString &language : languages()) {
        const QString path =
                QStringLiteral(I18N_DIR "/%1_%2.ts").arg(catalogue, language);
        const QSet<Message> held = messagesOf(path, &ok);
        QVERIFY2(ok, qPrintable(path));
        QStringList missing;
        for (const Message &text : texts) {
            if (!held.contains(text))
                missing.append(text.first + QStringLiteral(": ") + text.second);
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 lacks (cmake --build build --target "
                                           "update_translations):\n%2")
                                    .arg(QFileInfo(path).fileName(), missing.join(u'\n'))));
    }
}

void TestCatalogues::germanTranslatesCodeTexts()
{
    // The catalogues as the program loads them, from the folder beside it.
    QTranslator product;
    QTranslator common;
    QVERIFY(product.load(QStringLiteral(QM_DIR "/lumaret_de.qm")));
    QVERIFY(common.load(QStringLiteral(QM_DIR "/common_de.qm")));
    QCOMPARE(product.translate("DevicePresenter", "Reading configuration from device..."),
             QStringLiteral("Konfiguration wird vom Gerät gelesen..."));
    QCOMPARE(product.translate("communications", "Failed to communicate with device"),
             QStringLiteral("Kommunikation mit dem Gerät fehlgeschlagen"));
    QCOMPARE(common.translate("ChannelManager",
                              "The channel database could not be written; the previous "
                              "channels are kept."),
             QStringLiteral("Die Kanaldatenbank konnte nicht geschrieben werden; die bisherigen "
                            "Kanäle bleiben erhalten."));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"

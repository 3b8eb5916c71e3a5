/*
 * Loads catalogues through the loader and checks its return value, the texts that come out and the
 * result lines it logs. A message handler set once for the whole run gathers log output in a list,
 * which takeResults empties and narrows to the loader's lines. Where no translation is found Qt
 * returns the English source text, so English in an expectation means that no catalogue supplied
 * it. The loader is local to its test, and its end must bring the source texts back.
 */
#include "translationloader.h"

#include <memory>

#include <QCoreApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

// Qt may call a message handler from any thread, so the list is touched only while this mutex is
// held.
QMutex logMutex;
QStringList logged;

void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&logMutex);
    logged << message;
}

QStringList takeResults()
{
    QMutexLocker locker(&logMutex);
    // The exchange empties the whole list, so messages without "::--" are dropped too and cannot
    // turn up in a later call.
    QStringList results = std::exchange(logged, {}).filter(QStringLiteral("::--"));
    return results;
}

QString shared()
{
    return QCoreApplication::translate("Shared", "Cancel");
}
QString product()
{
    return QCoreApplication::translate("Product", "Read from device");
}
QString both()
{
    return QCoreApplication::translate("Both", "Close");
}

}

// The test's own catalogues lie in the "i18n" folder beside it: German complete, French without
// "common", Italian without the product catalogue, nothing else.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data();
    void load();
    void productCatalogueWinsOverCommon();
    void translatorsLeaveWithTheLoader();
    void qmlFollowsALanguageSwitch();
};

void TestTranslations::initTestCase()
{
    qInstallMessageHandler(recordingHandler);
}

void TestTranslations::load_data()
{
    QTest::addColumn<QStringList>("locales"); // loaded in turn; the last one is judged
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("texts"); // shared, product
    QTest::addColumn<QStringList>("log");

    QTest::newRow("both present") << QStringList { "de" } << true
                                  << QStringList { "Abbrechen", "Vom Gerät lesen" }
                                  << QStringList { "::-- Success" };
    QTest::newRow("territory falls back to the language")
            << QStringList { "de_AT" } << true << QStringList { "Abbrechen", "Vom Gerät lesen" }
            << QStringList { "::-- Success" };
    // Without "common" the product catalogue is not used either: French has one, yet its text
    // stays in English and both are logged as failed.
    QTest::newRow("common missing")
            << QStringList { "fr" } << false << QStringList { "Cancel", "Read from device" }
            << QStringList { "::-- common Failed", "::--  \"lumaret\"  Failed" };
    // The other way round the common texts stay in use although load returns false: "Annulla"
    // beside an English product text.
    QTest::newRow("product missing")
            << QStringList { "it" } << false << QStringList { "Annulla", "Read from device" }
            << QStringList { "::--  \"lumaret\"  Failed" };
    QTest::newRow("no catalogue at all")
            << QStringList { "ko" } << false << QStringList { "Cancel", "Read from device" }
            << QStringList { "::-- common Failed", "::--  \"lumaret\"  Failed" };
    QTest::newRow("German, then a language without common")
            << QStringList { "de", "fr" } << false << QStringList { "Cancel", "Read from device" }
            << QStringList { "::-- common Failed", "::--  \"lumaret\"  Failed" };
    QTest::newRow("German, then back to German")
            << QStringList { "de", "ko", "de" } << true
            << QStringList { "Abbrechen", "Vom Gerät lesen" } << QStringList { "::-- Success" };
}

void TestTranslations::load()
{
    QFETCH(QStringList, locales);
    QFETCH(bool, result);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, log);

    TranslationLoader loader(QCoreApplication::instance(), QStringLiteral("lumaret"));
    bool loaded = false;
    for (const QString &locale : std::as_const(locales)) {
        // Clearing before each load leaves only the last load's lines for the comparison; in the
        // row "de", "ko", "de" the failures logged for Korean are thrown away.
        takeResults();
        loaded = loader.load(QLocale(locale));
    }
    QCOMPARE(loaded, result);
    QCOMPARE((QStringList { shared(), product() }), texts);
    QCOMPARE(takeResults(), log);
}

void TestTranslations::productCatalogueWinsOverCommon()
{
    TranslationLoader loader(QCoreApplication::instance(), QStringLiteral("lumaret"));
    QVERIFY(loader.load(QLocale(QStringLiteral("de"))));
    QCOMPARE(both(), QStringLiteral("Schließen"));
}

void TestTranslations::translatorsLeaveWithTheLoader()
{
    {
        TranslationLoader loader(QCoreApplication::instance(), QStringLiteral("lumaret"));
        QVERIFY(loader.load(QLocale(QStringLiteral("de"))));
        QCOMPARE(shared(), QStringLiteral("Abbrechen"));
    }
    // The closing brace has destroyed the loader; a translator still installed would give the
    // German text here.
    QCOMPARE(shared(), QStringLiteral("Cancel"));
    QCOMPARE(product(), QStringLiteral("Read from device"));
}

void TestTranslations::qmlFollowsALanguageSwitch()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string label: qsTranslate(\"Product\", "
                      "\"Read from device\") }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Read from device"));

    TranslationLoader loader(QCoreApplication::instance(), QStringLiteral("lumaret"));
    loader.load(QLocale(QStringLiteral("de")));
    // The binding depends on no property that changes with the language, so it is retranslate that
    // makes the engine evaluate it again.
    engine.retranslate();
    QCOMPARE(object->property("label").toString(), QStringLiteral("Vom Gerät lesen"));

    // This load is one that fails, so its result is not checked; what counts is that the German
    // text gives way to the source text.
    loader.load(QLocale(QStringLiteral("fr")));
    engine.retranslate();
    QCOMPARE(object->property("label").toString(), QStringLiteral("Read from device"));
}

QTEST_GUILESS_MAIN(TestTranslations)

#include "tst_translations.moc"

// What a part of the window follows, it follows through connections that cannot fall back: made
// where the objects it follows through a chain are not published (the chain cannot be read), no
// Connections of it listens to the part itself instead, which QML warns of as a handler that
// matches no signal of its target.

#include "colorpickertypes.h"
#include "objectgraph.h"

#include <memory>

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

QMutex messagesLock;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&messagesLock);
        messages.append(message);
    }
    if (type == QtFatalMsg && previousHandler)
        previousHandler(type, context, message);
}

}

class TestQmlFollows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noConnectionsFallsBack_data();
    void noConnectionsFallsBack();
};

void TestQmlFollows::initTestCase()
{
    qml_register_types_ColorPicker();
    ObjectGraph::registerTypes();
    previousHandler = qInstallMessageHandler(keepMessage);
}

void TestQmlFollows::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestQmlFollows::noConnectionsFallsBack_data()
{
    QTest::addColumn<QString>("source");
    // The pages and views that follow a published object's part, and the fields that show a
    // value in a channel's unit.
    QTest::newRow("track map") << "import qml\nTrackMapView { trackPath: \"location.locations[0]\" }";
    QTest::newRow("lap timing") << "import qml\nLapTimingView { }";
    QTest::newRow("query console") << "import Lumaret.Views\nSqlConsoleView { }";
    QTest::newRow("number in a channel's unit")
            << "import Tavrel.Helpers\nConfigNumberField { path: \"alarms.alarms[0].conditions[0].rhs\" }";
    QTest::newRow("details") << "import qml\nDetails { }";
}

void TestQmlFollows::noConnectionsFallsBack()
{
    QFETCH(QString, source);
    {
        QMutexLocker locker(&messagesLock);
        messages.clear();
    }
    // An engine of its own, where nothing is published: every chain through a published object
    // stops at its first link.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    // The pages' own module, under ":/qml".
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/follows.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCoreApplication::processEvents();
    object.reset();
    QMutexLocker locker(&messagesLock);
    const QStringList fellBack = messages.filter(QStringLiteral("no signal of the target matches"));
    QVERIFY2(fellBack.isEmpty(), qPrintable(fellBack.join(u'\n')));
}

QTEST_MAIN(TestQmlFollows)

#include "tst_qmlfollows.moc"

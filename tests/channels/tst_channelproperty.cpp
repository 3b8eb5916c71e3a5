#include "channelmanager.h"
#include "channelproperty.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TavrelId::Raw fixed(quint16 base, quint8 index = 0)
{
    return TavrelId::make(base, index, true).raw();
}

const char *const bindings = R"(
import QtQml
import Tavrel 1.0

QtObject {
    id: root
    property int channel: 0
    property int otherChannel: 0
    property int kind: ChannelProperty.Units
    property string withUnits
    property string unitsOnly
    property string otherUnits
    property int places: -1

    ChannelProperty on withUnits { channelId: root.channel; property: ChannelProperty.NameWithUnits }
    ChannelProperty on unitsOnly { channelId: root.channel; property: root.kind }
    ChannelProperty on otherUnits { channelId: root.otherChannel; property: ChannelProperty.Units }
    ChannelProperty on places { channelId: root.channel; property: ChannelProperty.DecPlaces }
}
)";

}

class TestChannelProperty : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_home.path().toLocal8Bit());
        qmlRegisterType<ChannelProperty>("Tavrel", 1, 0, "ChannelProperty");
    }

    void followsTheCatalogue()
    {
        ChannelManager manager(QStringLiteral("display_"), QStringLiteral("en"));
        QFile::remove(manager.channelsDatabasePath());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), manager.channelsDatabasePath()));
        manager.loadFixedChannelsFromDatabaseFile();

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &manager);
        QQmlComponent component(&engine);
        component.setData(bindings, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(channelManagerFromContext(root.get()), &manager);

        const TavrelId::Raw coolant = fixed(1101);
        const TavrelId::Raw speed = fixed(1501);
        root->setProperty("channel", int(coolant));
        root->setProperty("otherChannel", int(speed));
        QCOMPARE(root->property("withUnits").toString(),
                 QStringLiteral("Coolant Temperature (°C)"));
        QCOMPARE(root->property("unitsOnly").toString(), QStringLiteral("°C"));
        QCOMPARE(root->property("otherUnits").toString(), QStringLiteral("km/h"));
        QCOMPARE(root->property("places").toInt(), 0);

        // A units change of the bound channel rewrites its targets, and only those.
        root->setProperty("otherUnits", QStringLiteral("untouched"));
        manager.setUnitOverride(1101, QStringLiteral("°F"));
        QCOMPARE(root->property("withUnits").toString(),
                 QStringLiteral("Coolant Temperature (°F)"));
        QCOMPARE(root->property("unitsOnly").toString(), QStringLiteral("°F"));
        QCOMPARE(root->property("otherUnits").toString(), QStringLiteral("untouched"));

        // Decimal places follow only a catalogue-wide change.
        manager.setDecimalPlaces(1101, 2);
        QCOMPARE(root->property("places").toInt(), 0);
        manager.setExportEnabled(coolant, true); // announces a catalogue-wide change
        QCOMPARE(root->property("places").toInt(), 2);
        QCOMPARE(root->property("otherUnits").toString(), QStringLiteral("km/h"));

        // A catalogue reload (new preferences) rewrites everything.
        manager.setUnitOverride(1501, QStringLiteral("mph"));
        root->setProperty("withUnits", QString());
        manager.loadPreferencesFromDatabaseData(manager.preferencesDatabaseFileData());
        QCOMPARE(root->property("withUnits").toString(),
                 QStringLiteral("Coolant Temperature (°F)"));
        QCOMPARE(root->property("otherUnits").toString(), QStringLiteral("mph"));

        // Rebinding to another channel, then an unknown kind that writes nothing.
        root->setProperty("channel", int(speed));
        QCOMPARE(root->property("withUnits").toString(), QStringLiteral("Vehicle Speed (mph)"));
        QCOMPARE(root->property("places").toInt(), 1);
        root->setProperty("kind", int(ChannelProperty::Name));
        QCOMPARE(root->property("unitsOnly").toString(), QStringLiteral("Vehicle Speed"));
        root->setProperty("kind", 7);
        QCOMPARE(root->property("unitsOnly").toString(), QStringLiteral("Vehicle Speed"));
        manager.setUnitOverride(1501, QStringLiteral("m/s"));
        QCOMPARE(root->property("unitsOnly").toString(), QStringLiteral("Vehicle Speed"));
        QCOMPARE(root->property("withUnits").toString(), QStringLiteral("Vehicle Speed (m/s)"));

        // An id the catalogue lacks shows its fallback, without empty brackets for its units.
        root->setProperty("channel", int(fixed(258, 3)));
        QCOMPARE(root->property("withUnits").toString(), QStringLiteral("Unknown - 258 3"));
    }

    void settersReportChanges()
    {
        ChannelProperty binder;
        QSignalSpy idChanged(&binder, &ChannelProperty::channelIdChanged);
        QVERIFY(binder.set_channelId(5));
        QVERIFY(!binder.set_channelId(5));
        QCOMPARE(idChanged.size(), 1);
        QCOMPARE(idChanged.first().first().toInt(), 5);
        QVERIFY(binder.set_property(ChannelProperty::DecPlaces));
        QVERIFY(!binder.set_property(ChannelProperty::DecPlaces));
        QCOMPARE(binder.property(), ChannelProperty::DecPlaces);
    }
};

QTEST_GUILESS_MAIN(TestChannelProperty)
#include "tst_channelproperty.moc"

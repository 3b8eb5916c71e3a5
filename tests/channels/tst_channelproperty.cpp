#include "channelmanager.h"
#include "channelproperty.h"
#include "channelunits.h"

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

// A number of a channel as a page shows it: the unit, the places and the converted value, each
// read by a binding of its own.
const char *const units = R"(
import QtQml
import Tavrel 1.0

QtObject {
    id: root
    property int channel: 0
    property bool delta: false
    readonly property bool active: units.active
    readonly property string symbol: units.symbol
    readonly property int places: units.places
    readonly property string shown: units.places >= 0 ? units.toShown(100).toFixed(units.places)
                                                      : String(units.toShown(100))

    property ChannelUnits units: ChannelUnits {
        channelId: root.channel
        delta: root.delta
    }
}
)";

}

class TestChannelProperty : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    // The preferences outlive a catalogue: the channels the tests change shown in their base
    // units again, at their own places.
    static void baseUnits(ChannelManager &manager)
    {
        manager.setUnitOverride(1101, QStringLiteral("°C"));
        manager.setUnitOverride(1109, QStringLiteral("°C"));
        manager.setUnitOverride(1501, QStringLiteral("km/h"));
        manager.clearDecimalPlaces(1101);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Lumaret"));
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_home.path().toLocal8Bit());
        qmlRegisterType<ChannelProperty>("Tavrel", 1, 0, "ChannelProperty");
        qmlRegisterType<ChannelUnits>("Tavrel", 1, 0, "ChannelUnits");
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

    // A value in the unit the user chose follows every change of the catalogue at once: the unit,
    // its places and the conversion, through the helper's own connections.
    void unitsFollowTheCatalogue()
    {
        ChannelManager manager(QStringLiteral("display_"), QStringLiteral("en"));
        QFile::remove(manager.channelsDatabasePath());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), manager.channelsDatabasePath()));
        manager.loadFixedChannelsFromDatabaseFile();
        baseUnits(manager);

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &manager);
        QQmlComponent component(&engine);
        component.setData(units, QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *helper = root->property("units").value<ChannelUnits *>();
        QVERIFY(helper);
        QSignalSpy changed(helper, &ChannelUnits::unitChanged);

        // No channel: the value as it is, no unit, no places.
        QVERIFY(!root->property("active").toBool());
        QCOMPARE(root->property("places").toInt(), -1);
        QCOMPARE(root->property("shown").toString(), QStringLiteral("100"));

        const TavrelId::Raw coolant = fixed(1101);
        root->setProperty("channel", int(coolant));
        QVERIFY(root->property("active").toBool());
        QCOMPARE(root->property("symbol").toString(), QStringLiteral("°C"));
        const int celsiusPlaces = root->property("places").toInt();
        QCOMPARE(celsiusPlaces, manager.decPlaces(coolant));
        QCOMPARE(root->property("shown").toString(), QString::number(100.0, 'f', celsiusPlaces));

        // Another unit: the symbol, its places and the conversion, both ways.
        changed.clear();
        manager.setUnitOverride(1101, QStringLiteral("°F"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(root->property("symbol").toString(), QStringLiteral("°F"));
        QCOMPARE(root->property("places").toInt(), manager.decPlaces(coolant));
        QCOMPARE(root->property("shown").toString(),
                 QString::number(212.0, 'f', manager.decPlaces(coolant)));
        QCOMPARE(helper->toStored(212), 100.0);
        // A difference converts without the offset.
        root->setProperty("delta", true);
        QCOMPARE(helper->toShown(10), 18.0);
        QCOMPARE(helper->toStored(18), 10.0);
        root->setProperty("delta", false);

        // The places the user gives the channel show at once.
        manager.setDecimalPlaces(1101, 3);
        QCOMPARE(root->property("places").toInt(), 3);
        QCOMPARE(root->property("shown").toString(), QStringLiteral("212.000"));

        // An instance of a channel follows the preferences of its base channel.
        root->setProperty("channel", int(fixed(1109, 106)));
        QCOMPARE(root->property("symbol").toString(), QStringLiteral("°C"));
        manager.setUnitOverride(1109, QStringLiteral("°F"));
        QCOMPARE(root->property("symbol").toString(), QStringLiteral("°F"));

        // A channel the catalogue lacks passes values unchanged.
        root->setProperty("channel", int(fixed(258, 3)));
        QVERIFY(!root->property("active").toBool());
        QCOMPARE(root->property("symbol").toString(), QString());
        QCOMPARE(root->property("places").toInt(), -1);
        QCOMPARE(helper->toStored(37.5), 37.5);
    }

    // Made where nothing was bound yet (its bindings never ran, as in a delegate whose context
    // went while it was made), the helper still follows the catalogue of its context.
    void unitsFollowWithoutBindings()
    {
        ChannelManager manager(QStringLiteral("display_"), QStringLiteral("en"));
        QFile::remove(manager.channelsDatabasePath());
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHANNELS_DB), manager.channelsDatabasePath()));
        manager.loadFixedChannelsFromDatabaseFile();
        baseUnits(manager);

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("channelManager"), &manager);
        QQmlComponent component(&engine);
        component.setData("import Tavrel 1.0\nChannelUnits { }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        auto *helper = qobject_cast<ChannelUnits *>(object.get());
        QVERIFY2(helper, qPrintable(component.errorString()));
        helper->setChannelId(int(fixed(1501)));
        QCOMPARE(helper->symbol(), QStringLiteral("km/h"));
        QSignalSpy changed(helper, &ChannelUnits::unitChanged);
        manager.setUnitOverride(1501, QStringLiteral("mph"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(helper->symbol(), QStringLiteral("mph"));
        QVERIFY(qAbs(helper->toShown(100) - 62.137) < 0.01);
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

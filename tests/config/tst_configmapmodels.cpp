// The models that show messages as maps: one message by path, one element of a keyed list, and
// a small repeated field as a list of maps.

#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "sampleconfig.h"

#include <memory>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;
using TestSupport::LogCapture;

// Each private slot is a test, and Qt Test runs a slot named like a test plus _data first to fill
// its rows. Every test changes the configuration through m_config and then checks what a bound
// model shows. Since the class is declared in a .cpp file, its moc output has to be included at
// the end.
class TestConfigMapModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageMapKeysAndValues();
    void messageMapRebuildsWithANewMap();
    void messageMapFollowsChanges_data();
    void messageMapFollowsChanges();
    void messageMapOnTheRoot_data();
    void messageMapOnTheRoot();
    void messageMapFollowsItsIndex();
    void invalidMessageMapWaitsForItsPath();
    void writesToTheMapStayInTheMap();

    void keyedMapFindsTheFirstMatch();
    void keyedMapFindsAnAppendedKeyWithinTheCommand();
    void keyedMapKeepsTheLastMatchWhenTheKeyGoes();
    void keyedMapErrors_data();
    void keyedMapErrors();
    void keyedMapFollowsAMovedList();

    void variantListReadsScalarFields();
    void variantListChangesOnlyOnADifference();
    void variantListAfterTheInsertionEnds();
    void variantListErrors_data();
    void variantListErrors();
    void variantListKeepsItsListWhenCleared();
    void variantListFollowsAMoveAbove();

private:
    // Returns a Model for the given path in m_config's document. The caller owns it and should let
    // it go before cleanup() destroys the presenter, which a local variable in the test does.
    template<typename Model>
    std::unique_ptr<Model> bound(const QString &path);

    // Replaced before every test function and every data row, so edits made by one test do not
    // reach the next.
    std::unique_ptr<ConfigurationPresenter> m_config;
};

void TestConfigMapModels::init()
{
    // The presenter gets the message package and a descriptor from the generated code; the sample
    // document is loaded only after that.
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());
}

void TestConfigMapModels::cleanup()
{
    m_config.reset();
}

template<typename Model>
std::unique_ptr<Model> TestConfigMapModels::bound(const QString &path)
{
    // The path goes in before the root, so the model already knows what to look up when it
    // receives the document. For ConfigMapModel this means it is bound without a key field or key,
    // and the tests set those afterwards.
    auto model = std::make_unique<Model>();
    model->set_path(path);
    model->setRoot(m_config->root());
    return model;
}

void TestConfigMapModels::messageMapKeysAndValues()
{
    auto brightness = bound<ConfigModel>("brightnessControl");
    QVERIFY(brightness->valid());
    QCOMPARE(brightness->data()->value("brightnessMode"), QVariant(int(api::DualBrightnessMode)));
    QCOMPARE(brightness->data()->value("singleModeBrightness"), QVariant(80u));
    // The exact count catches keys that should not be there, which the lookups by name above would
    // miss.
    QCOMPARE(brightness->data()->keys().size(), 6);

    // Sub-message fields one level down, repeated scalars as lists, repeated messages left out.
    auto input = bound<ConfigModel>("analog.voltageConfigs[0]");
    // A sub-message's field gets the key "<sub-message>_<field>", so calTable.name is read as
    // calTable_name. The sub-message has no key of its own, and calTable.values is missing because
    // it repeats a message.
    QCOMPARE(input->data()->value("calTable_name"), QVariant("Oil 0-10 bar"));
    QCOMPARE(input->data()->value("hwConfig_type"), QVariant(0));
    QVERIFY(!input->data()->contains("calTable_values"));
    QVERIFY(!input->data()->contains("calTable"));
    auto telemetry = bound<ConfigModel>("telemetryProvider");
    QCOMPARE(telemetry->data()->value("slowChannels"),
             QVariant(QVariantList { 16777316u, 16778317u, 16778417u }));
    QVERIFY(!telemetry->data()->contains("activeWhenConditions"));
    // A sub-message's own sub-message reads as its JSON form.
    auto lap = bound<ConfigModel>("");
    QCOMPARE(lap->data()->value("lapTimingConfig_enableCondition"), QVariant(QVariantMap()));
    QCOMPARE(lap->data()->value("productString"), QVariant("Display 7"));

    // Reading the map does not set sub-messages that were unset.
    const std::string before = m_config->getPartialConfigSerializedString("analog");
    auto second = bound<ConfigModel>("analog.voltageConfigs[1]");
    QCOMPARE(second->data()->value("typeConfig_type"), QVariant(0));
    QCOMPARE(m_config->getPartialConfigSerializedString("analog"), before);
}

void TestConfigMapModels::messageMapRebuildsWithANewMap()
{
    auto model = bound<ConfigModel>("brightnessControl");
    // A QPointer turns null when its object is deleted, so the test can tell "replaced" from
    // "already destroyed".
    QPointer<QQmlPropertyMap> old = model->data();
    QSignalSpy changed(model.get(), &ConfigModel::dataChanged);

    m_config->modify(Cmd::Edit, "brightnessControl.brightnessMode", int(api::DynamicBrightnessMode));
    QCOMPARE(changed.count(), 1);
    QVERIFY(model->data() != old);
    QCOMPARE(model->data()->value("brightnessMode"), QVariant(int(api::DynamicBrightnessMode)));
    // Bindings may still hold the old map until the event loop runs.
    QVERIFY(old);
    // No event loop runs inside a test function, so the deferred delete of the old map has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
}

void TestConfigMapModels::messageMapFollowsChanges_data()
{
    // path is what the model is bound to, changed is the path reported as changed, and rebuilt
    // says whether the model must react.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<bool>("rebuilt");

    // The model reacts to its own path, to anything above it, and to fields one or two steps
    // below, because those are the depths its keys are made from. A change three steps down, such
    // as calTable.values[0].input, cannot alter a key.
    QTest::newRow("a field") << "alarms.alarms[1]" << "alarms.alarms[1].message" << true;
    QTest::newRow("the message") << "alarms.alarms[1]" << "alarms.alarms[1]" << true;
    QTest::newRow("its list") << "alarms.alarms[1]" << "alarms.alarms" << true;
    QTest::newRow("above") << "alarms.alarms[1]" << "alarms" << true;
    QTest::newRow("a sub-message field") << "analog.voltageConfigs[0]"
                                         << "analog.voltageConfigs[0].calTable.name" << true;
    QTest::newRow("three below") << "analog.voltageConfigs[0]"
                                 << "analog.voltageConfigs[0].calTable.values[0].input" << false;
    QTest::newRow("a sibling element") << "alarms.alarms[1]" << "alarms.alarms[2].message"
                                       << false;
    QTest::newRow("elsewhere") << "alarms.alarms[1]" << "screens.layers" << false;
}

void TestConfigMapModels::messageMapFollowsChanges()
{
    QFETCH(QString, path);
    QFETCH(QString, changed);
    QFETCH(bool, rebuilt);

    auto model = bound<ConfigModel>(path);
    QSignalSpy spy(model.get(), &ConfigModel::dataChanged);
    // The change is only announced and no value is altered. The count therefore shows which paths
    // the model matches, and that it signals a rebuild even when the new map would hold the same
    // values.
    m_config->notifyDataChanged(m_config->root(), changed);
    QCOMPARE(spy.count(), rebuilt ? 1 : 0);
}

void TestConfigMapModels::messageMapOnTheRoot_data()
{
    QTest::addColumn<QString>("path");
    // Both spellings name the document itself.
    QTest::newRow("empty") << "";
    QTest::newRow("slash") << "/";
}

void TestConfigMapModels::messageMapOnTheRoot()
{
    QFETCH(QString, path);
    auto model = bound<ConfigModel>(path);
    QVERIFY(model->valid());
    QCOMPARE(model->data()->value("version"), QVariant("1.1.0"));
    QCOMPARE(model->data()->value("brightnessControl_singleModeBrightness"), QVariant(80u));

    // Fields of the document itself and of its sections.
    m_config->modify(Cmd::Edit, "imageName", "splash.png");
    // imageName is one step below the root and the brightness value two steps below, so both
    // depths are tried with real edits.
    QCOMPARE(model->data()->value("imageName"), QVariant("splash.png"));
    m_config->modify(Cmd::Edit, "brightnessControl.singleModeBrightness", 30);
    QCOMPARE(model->data()->value("brightnessControl_singleModeBrightness"), QVariant(30u));
}

void TestConfigMapModels::messageMapFollowsItsIndex()
{
    // The path names a position and not a particular alarm. With three alarms A, B, C the model
    // starts on C; moving C to the front gives C, A, B, and index 2 then shows B, "Oil pressure
    // low".
    auto model = bound<ConfigModel>("alarms.alarms[2]");
    QCOMPARE(model->data()->value("message"), QVariant("Fuel low"));

    m_config->modify(Cmd::Move, "alarms.alarms[2]", 0);
    QCOMPARE(model->data()->value("message"), QVariant("Oil pressure low"));

    // Two alarms are left, so index 2 no longer exists. The append brings the count back to three,
    // but a model that has lost its element does not pick up a new one at the same index by
    // itself.
    m_config->modify(Cmd::Remove, "alarms.alarms[0]");
    QVERIFY(!model->valid());
    m_config->modify(Cmd::Append, "alarms.alarms", QVariantMap { { "message", "Lap" } });
    QVERIFY(!model->valid());
}

void TestConfigMapModels::invalidMessageMapWaitsForItsPath()
{
    auto model = bound<ConfigModel>("alarms.alarms[5]");
    QVERIFY(!model->valid());
    QCOMPARE(model->data(), nullptr);
    // The sample has three alarms, so three appends create indexes 3 to 5. The model's path could
    // now be resolved, yet it stays invalid until a path is set on it.
    for (int i = 0; i < 3; ++i)
        m_config->modify(Cmd::Append, "alarms.alarms");
    QCOMPARE(m_config->size("alarms.alarms"), 6);
    QVERIFY(!model->valid());

    // Setting a path looks it up again. Going to index 4 and then back to 5 makes each call a real
    // change of path.
    model->set_path("alarms.alarms[4]");
    QVERIFY(model->valid());
    model->set_path("alarms.alarms[5]");
    QVERIFY(model->valid());

    // Cleared, the model is invalid and keeps its last map.
    QQmlPropertyMap *last = model->data();
    m_config->close();
    QVERIFY(!model->valid());
    QCOMPARE(model->data(), last);
    // The freshly loaded sample has only three alarms again, so index 5 has nothing to show.
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    QVERIFY(!model->valid());
}

void TestConfigMapModels::writesToTheMapStayInTheMap()
{
    auto model = bound<ConfigModel>("brightnessControl");
    // What QML does on "data.singleModeBrightness = 10".
    model->data()->setProperty("singleModeBrightness", 10);
    QCOMPARE(model->data()->value("singleModeBrightness"), QVariant(10));
    QCOMPARE(m_config->read("brightnessControl.singleModeBrightness"), QVariant(80u));
    // Editing a different field of the same message rebuilds the whole map from the configuration,
    // so the locally written 10 gives way to the stored 80.
    m_config->modify(Cmd::Edit, "brightnessControl.dualModeBrightnessLow", 5);
    QCOMPARE(model->data()->value("singleModeBrightness"), QVariant(80u));
}

void TestConfigMapModels::keyedMapFindsTheFirstMatch()
{
    // The sample holds keys 268435457 and 268435458. This append adds a second element with the
    // latter key at index 2, so the expected index 1 proves that the first match wins.
    m_config->modify(Cmd::Append, "constantChannelValues",
                     QVariantMap { { "channelId", 268435458u }, { "valueStr", "second" } });
    auto model = bound<ConfigMapModel>("constantChannelValues");
    model->set_keyField("channelId");
    model->set_key(268435458);
    QVERIFY(model->valid());
    QVERIFY(!model->missingKey());
    QCOMPARE(model->length(), 3);
    QCOMPARE(model->dataPath(), QStringLiteral("constantChannelValues[1]"));
    QCOMPARE(model->data()->value("valueStr"), QVariant("full"));
    // Keys are the singular non-message fields only.
    QCOMPARE(model->data()->value("channelId"), QVariant(268435458u));
    QVERIFY(model->data()->contains("ts"));

    // The key is given as a double here and as an int above, while the field is unsigned. They
    // must match by value, since QML may hand over a number as either type.
    model->set_key(268435457.0);
    QCOMPARE(model->dataPath(), QStringLiteral("constantChannelValues[0]"));
    QCOMPARE(model->data()->value("value"), QVariant(180.0));
}

void TestConfigMapModels::keyedMapFindsAnAppendedKeyWithinTheCommand()
{
    auto model = bound<ConfigMapModel>("constantChannelValues");
    model->set_keyField("channelId");
    model->set_key(268435459u);
    // A key that was never found leaves dataPath empty, unlike a key that was found and later
    // removed.
    QVERIFY(model->missingKey());
    QCOMPARE(model->length(), 2);
    QCOMPARE(model->dataPath(), QString());

    // The page appends the element and edits it at once through dataPath.
    connect(m_config->root(), &ConfigRoot::endInsertRows, model.get(), [&] {
        QVERIFY(!model->missingKey());
        QVERIFY(model->valid());
        QCOMPARE(model->dataPath(), QStringLiteral("constantChannelValues[2]"));
    });
    m_config->modify(Cmd::Append, "constantChannelValues",
                     QVariantMap { { "channelId", 268435459u } });
    QCOMPARE(model->length(), 3);
    // dataPath is a full path to the element, so appending a field name gives a path that modify()
    // accepts.
    m_config->modify(Cmd::Edit, model->dataPath() + ".valueStr", "half");
    QCOMPARE(model->data()->value("valueStr"), QVariant("half"));
}

void TestConfigMapModels::keyedMapKeepsTheLastMatchWhenTheKeyGoes()
{
    auto model = bound<ConfigMapModel>("constantChannelValues");
    model->set_keyField("channelId");
    model->set_key(268435458u);
    QQmlPropertyMap *map = model->data();
    // One element remains, so the kept dataPath, constantChannelValues[1], now points past the end
    // of the list. Code that edits through dataPath has to check missingKey first.
    m_config->modify(Cmd::Remove, "constantChannelValues[1]");
    // Pages test missingKey: data, valid and dataPath keep the last match.
    QVERIFY(model->missingKey());
    QVERIFY(model->valid());
    QCOMPARE(model->dataPath(), QStringLiteral("constantChannelValues[1]"));
    QCOMPARE(model->data(), map);
    QCOMPARE(model->length(), 1);
}

void TestConfigMapModels::keyedMapErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("keyField");
    QTest::addColumn<QString>("message");

    // Here the path stays the same and the changed key field alone causes the error. In the other
    // rows the key field stays and the path changes.
    QTest::newRow("key field missing") << "constantChannelValues" << "channel"
                                       << "Failed to get key field descriptor, invalid key name?";
    QTest::newRow("scalar list") << "telemetryProvider.slowChannels" << "channelId"
                                 << "Failed to get key field descriptor, invalid key name?";
    QTest::newRow("singular field") << "brightnessControl" << "channelId"
                                    << "ConfigMapModel must point at a repeated field";
    // An empty message means the row does not check the log.
    QTest::newRow("no such path") << "nothing.here" << "channelId" << "";
}

void TestConfigMapModels::keyedMapErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, keyField);
    QFETCH(QString, message);

    // The model starts with a valid match, so the checks below show that an error clears the
    // earlier length and dataPath and does not just leave initial values in place.
    auto model = bound<ConfigMapModel>("constantChannelValues");
    model->set_keyField("channelId");
    model->set_key(268435457u);
    QVERIFY(model->valid());
    QCOMPARE(model->length(), 2);

    LogCapture logs(LogCapture::Filter::InfoOnly);
    model->set_keyField(keyField);
    model->set_path(path);
    if (!message.isEmpty())
        QVERIFY(logs.contains(message));
    QVERIFY(!model->valid());
    QCOMPARE(model->length(), 0);
    QCOMPARE(model->dataPath(), QString());
    // missingKey stays false on a wrong path or key field: it is reserved for a usable list that
    // lacks the key.
    QVERIFY(!model->missingKey());
}

void TestConfigMapModels::keyedMapFollowsAMovedList()
{
    // Each bus gets a group with a different name, so the name that is found tells which bus's
    // list the model is reading.
    m_config->modify(Cmd::Append, "canBuses[0].receiveGroups", QVariantMap { { "name", "Engine" } });
    m_config->modify(Cmd::Append, "canBuses[1].receiveGroups", QVariantMap { { "name", "Chassis" } });
    auto model = bound<ConfigMapModel>("canBuses[1].receiveGroups");
    model->set_keyField("name");
    model->set_key("Engine");
    QVERIFY(model->missingKey());

    // The bus that held the other list now stands at index 1.
    m_config->modify(Cmd::Move, "canBuses[0]", 1);
    QVERIFY(!model->missingKey());
    QCOMPARE(model->dataPath(), QStringLiteral("canBuses[1].receiveGroups[0]"));

    // The list's owner goes: the model lets go of it.
    m_config->modify(Cmd::Remove, "canBuses[1]");
    QVERIFY(!model->valid());
    m_config->modify(Cmd::Edit, "canBuses[0].receiveGroups[0].note", "still here");
    QVERIFY(!model->valid());
}

void TestConfigMapModels::variantListReadsScalarFields()
{
    auto dial = bound<ConfigVariantListModel>("screens.screenConfigs[0].gaugeConfigs[0].dialConfig.map");
    QVERIFY(dial->valid());
    const QVariantList expected {
        QVariantMap { { "angle", 0.0 }, { "value", 0.0 } },
        QVariantMap { { "angle", 270.0 }, { "value", 8000.0 } },
    };
    QCOMPARE(dial->list(), expected);

    // Strings and numbers of each element; its sub-message is left out.
    auto tables = bound<ConfigVariantListModel>("tableChannels.tableChannels");
    // value(0) gives an empty variant when the list is empty, so a failed lookup shows up as a
    // failed comparison and not as an out-of-range access.
    const QVariantMap table = tables->list().value(0).toMap();
    QCOMPARE(table.value("name"), QVariant("Boost by gear"));
    QCOMPARE(table.value("outputChannelId"), QVariant(268435457u));
    QVERIFY(!table.contains("table"));
    QCOMPARE(table.size(), 2);
}

void TestConfigMapModels::variantListChangesOnlyOnADifference()
{
    auto images = bound<ConfigVariantListModel>(
            "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig.images");
    QSignalSpy changed(images.get(), &ConfigVariantListModel::listChanged);
    m_config->modify(Cmd::Edit,
                     "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig.images[1].fileName",
                     "lit.png");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(images->list().value(1).toMap().value("fileName"), QVariant("lit.png"));

    // The same value again, and a change to another gauge's list.
    m_config->modify(Cmd::Edit,
                     "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig.images[1].fileName",
                     "lit.png");
    m_config->modify(Cmd::Edit,
                     "screens.screenConfigs[2].gaugeConfigs[0].multiImageConfig.images[1].fileName",
                     "pit.png");
    // This names a path above the list, which concerns the model, but the contents are equal.
    // Unlike ConfigModel, which signals on every rebuild, this model signals only when the list
    // differs.
    m_config->notifyDataChanged(m_config->root(),
                                "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig");
    QCOMPARE(changed.count(), 1);
}

void TestConfigMapModels::variantListAfterTheInsertionEnds()
{
    const QString path = "screens.screenConfigs[0].gaugeConfigs[2].statusConfig.texts";
    auto texts = bound<ConfigVariantListModel>(path);
    QSignalSpy changed(texts.get(), &ConfigVariantListModel::listChanged);
    // Starting at -1 lets the check for 0 also prove that the lambda ran. A count of 0 at
    // beginInsertRows means the list had not changed before the insertion was under way.
    int atBegin = -1;
    connect(m_config->root(), &ConfigRoot::beginInsertRows, texts.get(),
            [&] { atBegin = int(changed.count()); });
    m_config->modify(Cmd::Append, path, QVariantMap { { "value", 2 }, { "text", "LIM" } });
    QCOMPARE(atBegin, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(texts->list().size(), 3);
    QCOMPARE(texts->list().value(2).toMap().value("text"), QVariant("LIM"));

    // Removing the first text moves "IN" from index 1 to index 0, and the removal is signalled
    // once, like the append.
    m_config->modify(Cmd::Remove, path + "[0]");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(texts->list().value(0).toMap().value("text"), QVariant("IN"));
}

void TestConfigMapModels::variantListErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("logged");

    // A message is logged when the part before the last field resolves but that field is not a
    // repeated message. A path that breaks off earlier, such as an index past the end, or an empty
    // one, is invalid without a log entry.
    QTest::newRow("scalar list") << "telemetryProvider.slowChannels" << true;
    QTest::newRow("singular message") << "brightnessControl" << true;
    QTest::newRow("missing field") << "telemetryProvider.nothing" << true;
    QTest::newRow("path that does not resolve") << "alarms.alarms[9].conditions" << false;
    QTest::newRow("empty") << "" << false;
}

void TestConfigMapModels::variantListErrors()
{
    QFETCH(QString, path);
    QFETCH(bool, logged);

    auto model = bound<ConfigVariantListModel>("alarms.alarms");
    QVERIFY(model->valid());
    LogCapture logs(LogCapture::Filter::InfoOnly);
    model->set_path(path);
    QVERIFY(!model->valid());
    // Comparing with logged checks both directions: the quiet rows fail if the message does
    // appear.
    QCOMPARE(logs.contains(
                     "ConfigVariantListModel must point at a repeated field which is a message type"),
             logged);
}

void TestConfigMapModels::variantListKeepsItsListWhenCleared()
{
    auto dial = bound<ConfigVariantListModel>("screens.screenConfigs[0].gaugeConfigs[0].dialConfig.map");
    const QVariantList before = dial->list();
    QSignalSpy changed(dial.get(), &ConfigVariantListModel::listChanged);
    m_config->close();
    QVERIFY(!dial->valid());
    // Closing the document only turns valid off. The last list stays readable and no listChanged
    // is sent, so a view bound to the list keeps its contents.
    QCOMPARE(dial->list(), before);
    QCOMPARE(changed.count(), 0);
}

void TestConfigMapModels::variantListFollowsAMoveAbove()
{
    // Gauge 0 of screens 1 and 2 are both multi-image gauges with different images.
    auto images = bound<ConfigVariantListModel>(
            "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig.images");
    QCOMPARE(images->list().size(), 2);
    // The change happens two levels above the list, where a screen moves. Index 1 then holds the
    // former screen 2, whose gauge has three images, and the two-image gauge is now on screen 2.
    m_config->modify(Cmd::Move, "screens.screenConfigs[2]", 1);
    QCOMPARE(images->list().size(), 3);
    QCOMPARE(images->list().value(2).toMap().value("fileName"), QVariant("pit_limiter.png"));
    // The overwrite brings the two-image list back under the model's path. That path is not named
    // literally in the command: its value reaches screen 1 as index -2.
    m_config->modify(Cmd::RecursizeOverwrite, "screens.screenConfigs[2].gaugeConfigs[0]",
                     QStringLiteral("screens.screenConfigs[-2].gaugeConfigs[0]"));
    QCOMPARE(images->list().size(), 2);
}

// The models and property maps need no window or screen, so a QCoreApplication is enough and the
// test can run without a display.
QTEST_GUILESS_MAIN(TestConfigMapModels)
#include "tst_configmapmodels.moc"

// The configuration presenter: mounting and its signal order, the hand-over to the channel
// catalogue, reads, closing, undo tags and records, and the document holder ConfigRoot.

#include "filesizelimit.h"
#include "logcapture.h"
#include "rawfile.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protofill.h"
#include "undorecord.h"

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>
#include <limits>
#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;
using Cmd = ConfigurationCommand::Cmd;
using Type = ConfigurationPresenter::ConfigType;

namespace {

/// Records the calls of the hooks, which no product class overrides.
class HookedPresenter : public ConfigurationPresenter
{
public:
    // The empty-handed constructor passes the same package name and anchor descriptor that the
    // other tests give a plain presenter, so a hooked presenter behaves like one apart from the
    // recording.
    HookedPresenter()
        : ConfigurationPresenter(nullptr, "api", api::EnumReflectionAnchor_descriptor())
    {
    }
    // Optional and not owned. While it is null the hooks just fill hooked; once a test points it
    // at its own list, hook calls land in the same sequence as the logged signals, which is what
    // makes their relative order testable.
    QStringList *order = nullptr;
    // The int is the document type passed by the override below. The shared pointer keeps the
    // document alive, so a test can still inspect it after a later mount or after the presenter is
    // gone.
    QList<std::pair<int, std::shared_ptr<Message>>> hooked;

protected:
    // The literals are the ConfigType values that construction() pins down: Volatile 0, Function
    // 1, Device 2, Client 3. Tests compare them with int(Type::...), so they have to move together
    // with the enumeration.
    void functionConfigurationSet(std::shared_ptr<Message> config) override { hook(1, config); }
    void volatileConfigurationSet(std::shared_ptr<Message> config) override { hook(0, config); }
    void deviceConfigurationSet(std::shared_ptr<Message> config) override { hook(2, config); }
    void clientConfigurationSet(std::shared_ptr<Message> config) override { hook(3, config); }

private:
    // Stores the pointer as received, without copying, so that tests can tell by comparing
    // pointers whether a hook was given the mounted document or a copy of it.
    void hook(int type, std::shared_ptr<Message> config)
    {
        hooked.append({ type, config });
        if (order)
            *order << QString("hook %1").arg(type);
    }
};

// A display configuration with every section filled, user channels, enumerations and
// associations included, as a device would send it.
std::shared_ptr<api::DashFunctionConfig> realisticConfig(int seed = 1)
{
    // The seed decides the content: equal seeds must yield equal documents and different seeds
    // different ones. closing() builds this twice and expects no hand-over, while
    // mountingOrderAndHandOver() uses seed 2 to force one.
    auto config = std::make_shared<api::DashFunctionConfig>();
    TestSupport::fillMessage(config.get(), 3, seed);
    return config;
}

// A small document with known counts: three alarms, "A0" to "A2", and one layer, "L0". It leaves
// user channels, enumerations and associations unset, which handOverOnlyWhatChanged() relies on.
// Changing the counts shifts the expected indexes and sizes in many tests.
std::shared_ptr<api::DashFunctionConfig> alarmsConfig()
{
    auto config = std::make_shared<api::DashFunctionConfig>();
    for (const char *text : { "A0", "A1", "A2" })
        config->mutable_alarms()->add_alarms()->set_message(text);
    config->mutable_screens()->add_layers()->set_name("L0");
    return config;
}

// Both credential values contain one common word and the network name does not. The clipboard test
// searches for that word to prove that nothing of this document was exported, so new credential
// values should contain it too.
std::shared_ptr<api::DashDeviceConfig> deviceConfig()
{
    auto config = std::make_shared<api::DashDeviceConfig>();
    config->mutable_wifi()->set_ssid("home");
    config->mutable_wifi()->set_passphrase("wifi-secret");
    config->mutable_telemetrycredentials()->set_password("telemetry-secret");
    return config;
}

// Appends a word per signal to the caller's list, which is captured by reference and must stay
// alive as long as signals can arrive. The presenter is the context object, so the connections end
// with it. Attach after the setup steps to leave their signals out, or clear the list before the
// step under test.
void logSignals(ConfigurationPresenter &presenter, QStringList &order)
{
    QObject::connect(&presenter, &ConfigurationPresenter::justBeforeMountingConfig, &presenter,
                     [&order] { order << "before"; });
    QObject::connect(&presenter, &ConfigurationPresenter::justAfterMountingConfig, &presenter,
                     [&order] { order << "after"; });
    QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                     [&order] { order << "configChanged"; });
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelsChanged, &presenter,
                     [&order] { order << "userChannels"; });
    QObject::connect(&presenter, &ConfigurationPresenter::userEnumsChanged, &presenter,
                     [&order] { order << "userEnums"; });
    QObject::connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, &presenter,
                     [&order] { order << "enumAssociations"; });
    // The first argument is taken as auto and dropped; the row alone identifies the changed
    // channel in the log, as in "userChannel 0".
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelChanged, &presenter,
                     [&order](auto, int row) { order << QString("userChannel %1").arg(row); });
    // messageChanged also fires when a root is cleared, so "mounted 1" in a log means that root 1
    // announced a change, not that it now holds a document. closing() reads it in that sense.
    for (ConfigRoot *root : { presenter.volatileRoot(), presenter.root(), presenter.deviceRoot(),
                              presenter.clientRoot() }) {
        QObject::connect(root, &ConfigRoot::messageChanged, &presenter,
                         [&order, root] { order << QString("mounted %1").arg(root->type()); });
    }
}

}

// Qt Test runs the private slots in the order declared, initTestCase() first. The tests share no
// members: each builds its own presenter or root, so one can be changed or run alone without
// regard to the others.
class TestConfigurationPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void qmlCallsEveryForm();
    void configRootHoldsAndAnnounces();
    void mountingOrderAndHandOver();
    void handOverOnlyWhatChanged();
    void otherMounts();
    void remountKeepsUndo();
    // Qt Test pairs this with reads() by the _data suffix and runs reads() once for every row
    // added here.
    void reads_data();
    void reads();
    void modifyNeedsADocument();
    void appliedCommandsReachTheHook();
    void undoTags();
    void editsAreRecordedPerTag();
    void closing();
    void currentFilename();
    void configurationAsJsonOnTheClipboard();
    void partsAndPaths();
    void binaryFiles();
};

void TestConfigurationPresenter::initTestCase()
{
    // Test mode makes QStandardPaths return separate test locations, so nothing run from here can
    // read or overwrite the user's real settings. It has to be set before any test asks for a
    // path.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigurationPresenter::construction()
{
    // Declared before the presenter so that it is destroyed after it. The other way round, the
    // parent would delete a child that lives on the stack.
    QObject parent;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor(),
                                     &parent);
    // Pairs each accessor with the type it must answer to; the loop then checks that rootForType()
    // leads to the very same object and that the constructor's arguments reached every root.
    const std::pair<ConfigRoot *, Type> roots[] = { { presenter.volatileRoot(), Type::Volatile },
                                                    { presenter.root(), Type::Function },
                                                    { presenter.deviceRoot(), Type::Device },
                                                    { presenter.clientRoot(), Type::Client } };
    for (const auto &[root, type] : roots) {
        QVERIFY(root);
        // The presenter is the QObject parent of its roots and so deletes them; a root pointer is
        // valid no longer than its presenter.
        QCOMPARE(root->parent(), &presenter);
        QCOMPARE(root->type(), int(type));
        QCOMPARE(presenter.rootForType(type), root);
        QCOMPARE(root->packageName(), "api");
        QCOMPARE(root->descriptorAnchor(), api::EnumReflectionAnchor_descriptor());
        QVERIFY(!root->hasMessage());
    }
    // Values just outside 0 to 3 on both sides yield null. Callers that cast an int to a type
    // depend on this instead of an out-of-bounds access.
    QVERIFY(!presenter.rootForType(4));
    QVERIFY(!presenter.rootForType(-1));
    QVERIFY(!presenter.active());
    QVERIFY(presenter.currentFilename().isEmpty());
    QCOMPARE(presenter.property("root").value<ConfigRoot *>(), presenter.root());

    // QML writes ConfigurationPresenter.Device and ConfigurationCommand.Edit.
    const QMetaEnum types = QMetaEnum::fromType<Type>();
    // The count guards against additions that the list below would miss, while keyToValue()
    // returns -1 for an unknown key and so catches a renamed one.
    QCOMPARE(types.keyCount(), 4);
    for (const auto &[key, value] :
         { std::pair { "Volatile", 0 }, { "Function", 1 }, { "Device", 2 }, { "Client", 3 } })
        QCOMPARE(types.keyToValue(key), value);
    const QMetaEnum verbs = QMetaEnum::fromType<Cmd>();
    // The position in this array is the expected value: "Edit" stands at index 3 and "DBCImport"
    // at 16. Inserting a verb anywhere but at the end shifts the numbers after it and fails the
    // loop below.
    const char *names[] = { "None",
                            "Append",
                            "Remove",
                            "Edit",
                            "Resize",
                            "Copy",
                            "Paste",
                            "Duplicate",
                            "Move",
                            "TableResize",
                            "TableSortColumns",
                            "TableSortRows",
                            "RecursizeOverwrite",
                            "FileLoad",
                            "FileSave",
                            "DBCExport",
                            "DBCImport" };
    QCOMPARE(verbs.keyCount(), 17);
    for (int value = 0; value < 17; ++value)
        QCOMPARE(verbs.valueToKey(value), names[value]);
    // The scope and the two registered type names are the spellings used in the signatures below.
    // Calls by name find their argument types through these strings.
    QCOMPARE(QByteArray(verbs.scope()), "ConfigurationCommand");
    QVERIFY(QMetaType::fromName("ConfigurationCommand").isValid());
    QVERIFY(QMetaType::fromName("ConfigurationCommand::Cmd").isValid());

    // The forms QML calls: with and without the issuing item, type and value.
    const QMetaObject *meta = presenter.metaObject();
    // moc generates a separate method entry for every default argument that can be left out, which
    // is how one declaration yields several forms. indexOfMethod() compares whole normalized
    // signatures and returns -1 for a miss, so a changed parameter type or a dropped default shows
    // up here and not first in a page.
    for (const char *signature :
         { "modify(QQuickItem*,ConfigurationCommand::Cmd,QString,QVariant,ConfigurationPresenter::"
           "ConfigType)",
           "modify(QQuickItem*,ConfigurationCommand::Cmd,QString,QVariant)",
           "modify(QQuickItem*,ConfigurationCommand::Cmd,QString)",
           "modify(ConfigurationCommand::Cmd,QString,QVariant,ConfigurationPresenter::ConfigType)",
           "modify(ConfigurationCommand::Cmd,QString,QVariant)",
           "modify(ConfigurationCommand::Cmd,QString)",
           "read(QString,ConfigurationPresenter::ConfigType)", "read(QString)",
           "size(QString,ConfigurationPresenter::ConfigType)", "size(QString)",
           "putConfigOnClipboardAsJson()", "getPartialConfigSerializedString(QString)",
           "set_currentFilename(QString)", "close()" })
        QVERIFY2(meta->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0, signature);
    // A document has to be mounted first, since modify() without one just logs a message.
    // invokeMethod() then picks the overload by the type names in Q_ARG, here the form without an
    // issuing item.
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    QVERIFY(QMetaObject::invokeMethod(&presenter, "modify",
                                      Q_ARG(ConfigurationCommand::Cmd, Cmd::Edit),
                                      Q_ARG(QString, "wifi.ssid"), Q_ARG(QVariant, "away"),
                                      Q_ARG(ConfigurationPresenter::ConfigType, Type::Device)));
    // Reading the value back shows that the call reached the device document, which also proves
    // that the type argument was passed on and did not fall back to the display configuration.
    QCOMPARE(presenter.read("wifi.ssid", Type::Device), QVariant("away"));
}

void TestConfigurationPresenter::qmlCallsEveryForm()
{
    // Registered as the application registers them, so that the pages' calls resolve to the
    // right overloads.
    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, "Tavrel", 1, 0,
                                     "ConfigurationCommand", "enumeration only");
    // Both registrations must come before the component is given its source, because its import of
    // Tavrel 1.0 and the enumeration names are resolved from them.
    qmlRegisterUncreatableType<ConfigurationPresenter>("Tavrel", 1, 0, "ConfigurationPresenter",
                                                       "created by the application");
    // Declared before the engine so that it outlives it: bindings and the context property refer
    // to the presenter until the engine is destroyed.
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("config", &presenter);
    QQmlComponent component(&engine);
    // The calls alternate between the two overload families. Those passing field find the undo tag
    // on its parent item; those starting with the command have no item and record under the empty
    // tag. The outer run() forwards to the inner one because C++ holds just the root object.
    component.setData(R"(
        import QtQuick
        import Tavrel 1.0
        Item {
            property string undoTag: "alarmsPage"
            Item {
                id: field
                function run() {
                    config.modify(field, ConfigurationCommand.Edit, "alarms.alarms[0].message", "a")
                    config.modify(field, ConfigurationCommand.Edit, "wifi.ssid", "b",
                                  ConfigurationPresenter.Device)
                    config.modify(field, ConfigurationCommand.Append, "alarms.alarms")
                    config.modify(ConfigurationCommand.Edit, "alarms.alarms[1].message", "c")
                    config.modify(ConfigurationCommand.Remove, "screens.layers[0]")
                    config.modify(ConfigurationCommand.Edit, "wifi.passphrase", "d",
                                  ConfigurationPresenter.Device)
                    return [config.read("alarms.alarms[0].message"),
                            config.read("wifi.ssid", ConfigurationPresenter.Device),
                            config.size("alarms.alarms"), config.size("screens.layers"),
                            config.read("wifi.passphrase", ConfigurationPresenter.Device)]
                }
            }
            function run() { return field.run() }
        })",
                      QUrl("qrc:/calls.qml"));
    // create() returns null when the source does not compile, and errorString() then says why. The
    // caller owns the object, hence the unique_ptr, which also destroys it before the component
    // and the engine.
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    // A QML function without type annotations is exposed with a QVariant return value, so the
    // return argument has to be a QVariant even though a list is expected.
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(item.get(), "run", Q_RETURN_ARG(QVariant, result)));
    // Three alarms plus the appended one make 4, and one layer minus the removed one makes 0. The
    // two device values show that the type argument was honoured in both overload families.
    QCOMPARE(result.toList(), QVariantList({ "a", "b", 4, 0, "d" }));
    // The two edits and the append from the page; the edits and the remove without a context.
    QCOMPARE(presenter.undoRecords("alarmsPage").size(), 3);
    // Both groups include an edit of the device document next to edits of the display
    // configuration: records are grouped by tag, not by the document they change.
    QCOMPARE(presenter.undoRecords(QString()).size(), 3);
}

void TestConfigurationPresenter::configRootHoldsAndAnnounces()
{
    ConfigRoot root(Type::Function, "api", api::EnumReflectionAnchor_descriptor());
    QSignalSpy changed(&root, &ConfigRoot::messageChanged);

    // Clearing an already empty root is announced as well. Receivers of messageChanged must
    // therefore cope with a repeated notice and with a null document.
    root.clear();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!root.message());
    QVERIFY(!root.sharedMessage());

    auto document = alarmsConfig();
    root.setMessage(document);
    // Setting the same object again counts as a change: one signal from clear() plus two from here
    // gives 3. Callers use this to make the pages re-read a document that was altered in place.
    root.setMessage(document);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(root.message(), document.get());
    QCOMPARE(root.requireMessage(), document.get());
    QCOMPARE(root.sharedMessage(), document);
    QCOMPARE(root.property("message").value<Message *>(), document.get());
    // Setting the document twice must not leave a second reference behind. The exact count also
    // shows that the root shares the caller's object instead of copying it.
    QCOMPARE(document.use_count(), 2); // this test and the root

    root.clear();
    QCOMPARE(changed.count(), 4);
    QVERIFY(!root.hasMessage());
    // After clear() the property still converts to a message pointer, but a null one, so QML sees
    // null and not a stale document. The root has also let go of its reference, which the next
    // check counts.
    QVERIFY(!root.property("message").value<Message *>());
    QCOMPARE(document.use_count(), 1);
}

void TestConfigurationPresenter::mountingOrderAndHandOver()
{
    HookedPresenter presenter;
    QStringList order;
    // Hook calls and signals now write to the same list, so the comparison below can fix where the
    // hook falls between them.
    presenter.order = &order;
    logSignals(presenter, order);
    QSignalSpy channels(&presenter, &ConfigurationPresenter::userChannelsChanged);
    QSignalSpy enums(&presenter, &ConfigurationPresenter::userEnumsChanged);
    QSignalSpy associations(&presenter, &ConfigurationPresenter::enumAssociationsChanged);
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);

    // The three size checks guard the test itself: with empty sections the later content
    // comparisons would pass without having compared anything.
    auto config = realisticConfig();
    QVERIFY(config->userchannels().channels_size() > 0);
    QVERIFY(config->userenums().enums_size() > 0);
    QVERIFY(config->enumassociations().associations_size() > 0);
    // A field of a newer schema.
    config->GetReflection()->MutableUnknownFields(config.get())->AddVarint(999, 1);

    // Keeps the pointer the signal delivered, so it can be compared with the caller's document for
    // identity and not just for equal content.
    std::shared_ptr<Message> seenBefore;
    // Checks the state that receivers of this signal may rely on: unknown fields are already gone
    // and the root is still empty. The lambda refers to locals and expects an empty root, so it
    // must be disconnected before the second mount further down.
    const auto repair = connect(
            &presenter, &ConfigurationPresenter::justBeforeMountingConfig, this,
            [&](std::shared_ptr<Message> incoming) {
                seenBefore = incoming;
                QVERIFY(incoming->GetReflection()->GetUnknownFields(*incoming).empty());
                QVERIFY(!presenter.root()->hasMessage());
                // Receivers repair the document in place before the pages see it.
                static_cast<api::DashFunctionConfig *>(incoming.get())->set_productstring("fixed");
            });
    // Starts right before the mount, so that the last captured line is the mount's own timing
    // message.
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    presenter.setBinaryConfiguration(config);

    // The order is the contract. Repairs come before the root announces the document, so pages
    // first read the repaired state. The catalogue sections follow, so the hook and the receivers
    // of configChanged can count on an up-to-date catalogue.
    QCOMPARE(order,
             QStringList({ "before", "mounted 1", "after", "userChannels", "userEnums",
                           "enumAssociations", "hook 1", "configChanged" }));
    QCOMPARE(seenBefore, config);
    QCOMPARE(presenter.functionConfiguration(), config); // mounted itself, not a copy
    // The unknown field was removed from the caller's own object, not from a private copy. Code
    // that still needs such fields has to copy the document before mounting it.
    QVERIFY(config->GetReflection()->GetUnknownFields(*config).empty());
    // The second mount below happens with a document already in the root, which the lambda's check
    // for an empty root would reject.
    disconnect(repair);

    // The signal is a notice of the document's type, with no path for a mounting.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Type>(), Type::Function);
    QCOMPARE(changed.at(0).at(1).toString(), QString());
    // The hook gets a copy of the repaired document.
    QCOMPARE(presenter.hooked.size(), 1);
    // Unlike the signal, the hook must not see the mounted object itself: the two pointers differ
    // while the content is equal, including the string that the receiver repaired.
    const auto copy = presenter.hooked.at(0).second;
    QVERIFY(copy != config);
    QVERIFY(MessageDifferencer::Equals(*copy, *config));
    QCOMPARE(static_cast<api::DashFunctionConfig &>(*copy).productstring(), "fixed");
    // The copy is the receivers' own: it can be changed, and it outlives the presenter.
    {
        // The inner presenter is destroyed at the end of this block, and its document stays
        // reachable through the pointer stored in the outer list.
        HookedPresenter shortLived;
        shortLived.setBinaryConfiguration(realisticConfig());
        presenter.hooked.append(shortLived.hooked.first());
    }
    // Writing and reading after the inner presenter is gone would fail if the copy shared storage
    // with it. Its channels can be compared with config because both documents come from the
    // default seed.
    auto &kept = static_cast<api::DashFunctionConfig &>(*presenter.hooked.last().second);
    kept.set_productstring("kept");
    QVERIFY(MessageDifferencer::Equals(kept.userchannels(), config->userchannels()));
    // Removes the borrowed entry, so that the list again holds just what this presenter's own hook
    // received.
    presenter.hooked.removeLast();

    // A pointer to the object the presenter holds for the catalogue. It is kept for the identity
    // check after the second mount.
    const auto heldChannels = channels.at(0).at(0).value<std::shared_ptr<api::Channels>>();
    QVERIFY(MessageDifferencer::Equals(*heldChannels, config->userchannels()));
    QVERIFY(MessageDifferencer::Equals(*enums.at(0).at(0).value<std::shared_ptr<api::UserEnums>>(),
                                       config->userenums()));
    QVERIFY(MessageDifferencer::Equals(
            *associations.at(0).at(0).value<std::shared_ptr<api::EnumAssociations>>(),
            config->enumassociations()));
    QVERIFY(log.lines().last().startsWith("Set configuration took "));
    QVERIFY(log.lines().last().endsWith(" ms"));

    // The next change hands over the same held object, now with the new content.
    auto other = realisticConfig(2);
    // Seed 2 gives different channels, so the channels are handed over a second time.
    presenter.setBinaryConfiguration(other);
    QCOMPARE(channels.count(), 2);
    // The pointer stays the same and the content is replaced underneath it. A receiver that keeps
    // the pointer sees the new channels without asking; one that needs the old ones has to copy
    // them beforehand.
    QCOMPARE(channels.at(1).at(0).value<std::shared_ptr<api::Channels>>(), heldChannels);
    QVERIFY(MessageDifferencer::Equals(*heldChannels, other->userchannels()));
}

void TestConfigurationPresenter::handOverOnlyWhatChanged()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    QStringList order;
    logSignals(presenter, order);

    auto config = realisticConfig();
    presenter.setBinaryConfiguration(config);
    // Drops the entries of the first mount, which had to hand over all three sections. From here
    // on the list shows the effect of one step at a time.
    order.clear();

    // The same object again: mounted and announced again, but the catalogue already has it all.
    presenter.setBinaryConfiguration(config);
    // The three catalogue signals are absent because the sections equal those held from the first
    // mount. The mount itself is still announced in full.
    QCOMPARE(order, QStringList({ "before", "mounted 1", "after", "configChanged" }));

    // Equal content in another object, but with one enumeration changed.
    auto changedEnums = std::make_shared<api::DashFunctionConfig>(*config);
    // The copy is deep, so this edit leaves the mounted document alone. As one enumeration
    // differs, userEnums alone is expected between "after" and "configChanged": the three sections
    // are compared separately.
    changedEnums->mutable_userenums()->mutable_enums(0)->set_name("renamed");
    order.clear();
    presenter.setBinaryConfiguration(changedEnums);
    QCOMPARE(order, QStringList({ "before", "mounted 1", "after", "userEnums", "configChanged" }));

    // A configuration without the three sections: each is handed over once, empty, and the
    // mounted document holds them afterwards.
    auto bare = alarmsConfig();
    // Created after the earlier mounts, so its entry 0 is the hand-over of the empty channels.
    QSignalSpy channels(&presenter, &ConfigurationPresenter::userChannelsChanged);
    order.clear();
    presenter.setBinaryConfiguration(bare);
    QCOMPARE(order,
             QStringList({ "before", "mounted 1", "after", "userChannels", "userEnums",
                           "enumAssociations", "configChanged" }));
    QCOMPARE(channels.at(0).at(0).value<std::shared_ptr<api::Channels>>()->channels_size(), 0);
    // Mounting writes to the document it is given: a section that was unset is created empty.
    // Later code can thus refer to the three sections without testing for them.
    QVERIFY(bare->has_userchannels());
    QVERIFY(bare->has_userenums());
    QVERIFY(bare->has_enumassociations());

    order.clear();
    // A new document, again without the sections. It counts as equal to the empty ones now held,
    // so an absent section does not cause a hand-over on every mount.
    presenter.setBinaryConfiguration(alarmsConfig());
    QCOMPARE(order, QStringList({ "before", "mounted 1", "after", "configChanged" }));

    // Commands on other documents run the hand-over too, and find nothing changed.
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    order.clear();
    // The comparison runs after commands of any document type, yet just the general notice is
    // expected, because the display configuration was not touched.
    presenter.modify(Cmd::Edit, "wifi.ssid", "away", Type::Device);
    QCOMPARE(order, QStringList({ "configChanged" }));

    // A channel limit that is not a number is no change of the channels: the catalogue is not
    // reloaded after every command because of it.
    auto odd = alarmsConfig();
    auto *channel = odd->mutable_userchannels()->add_channels();
    // NaN compares unequal even to itself, so a plain field comparison would find this channel
    // changed every time. The comparison of held and mounted channels has to treat two NaN values
    // as equal.
    channel->set_displaymin(std::numeric_limits<float>::quiet_NaN());
    presenter.setBinaryConfiguration(odd);
    order.clear();
    presenter.modify(Cmd::Edit, "alarms.alarms[0].message", "edited");
    QCOMPARE(order, QStringList({ "configChanged" }));
    order.clear();
    // An edit inside one channel is reported with its row, after the general notice, and not as a
    // change of the whole list. The catalogue can then update a single entry.
    presenter.modify(Cmd::Edit, "userChannels.channels[0].displayMax", 5.0);
    QCOMPARE(order, QStringList({ "configChanged", "userChannel 0" }));
}

void TestConfigurationPresenter::otherMounts()
{
    HookedPresenter presenter;
    QStringList order;
    presenter.order = &order;
    logSignals(presenter, order);
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);

    // Mounts and edits the display configuration first, so that there is one undo record whose
    // fate the mounts below decide.
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.modify(Cmd::Edit, "alarms.alarms[0].message", "edited");
    QCOMPARE(presenter.undoRecords(QString()).size(), 1);

    // The three setters share one signature and one expected sequence, so they are driven from a
    // table of member pointers. None of them announces "before" or "after" or hands over catalogue
    // sections; those belong to the display configuration.
    const std::pair<Type, void (ConfigurationPresenter::*)(std::shared_ptr<Message>)> mounts[] = {
        { Type::Device, &ConfigurationPresenter::setBinaryDeviceConfiguration },
        { Type::Volatile, &ConfigurationPresenter::setBinaryVolatileConfiguration },
        { Type::Client, &ConfigurationPresenter::setBinaryClientConfiguration },
    };
    for (const auto &[type, mount] : mounts) {
        // One kind of document serves for all three types, since the setters accept any message.
        // Holding it as a base pointer allows the direct identity check against what the hook
        // received.
        std::shared_ptr<Message> document = deviceConfig();
        order.clear();
        presenter.hooked.clear();
        changed.clear();
        (presenter.*mount)(document);
        // The sequence is root, then hook, then general notice, so a receiver of configChanged can
        // expect the hook to have finished its work.
        QCOMPARE(order,
                 QStringList({ QString("mounted %1").arg(type), QString("hook %1").arg(type),
                               "configChanged" }));
        QCOMPARE(presenter.rootForType(type)->message(), document.get());
        // The hook gets the mounted document, the signal its type.
        QCOMPARE(presenter.hooked.at(0).second, document);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<Type>(), type);
        QCOMPARE(changed.at(0).at(1).toString(), QString());
    }
    // Mounting any document clears the display configuration's undo history too.
    QVERIFY(presenter.undoRecords(QString()).isEmpty());
}

void TestConfigurationPresenter::remountKeepsUndo()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.modify(Cmd::Edit, "alarms.alarms[0].message", "edited");

    // Attached after the mount and the edit, so the log shows the update alone.
    QStringList order;
    logSignals(presenter, order);
    auto repaired = alarmsConfig();
    // Replaces the mounted document without treating it as a newly opened one: "before", "mounted"
    // and "after" are announced, but there is no catalogue hand-over and no configChanged. Code
    // that reacts just to configChanged does not notice such a swap.
    presenter.updateBinaryConfiguration(repaired);
    QCOMPARE(order, QStringList({ "before", "mounted 1", "after" }));
    QCOMPARE(presenter.functionConfiguration(), repaired);
    // The edit's record survives, in contrast to setBinaryConfiguration(). The replacement
    // therefore needs to keep the structure that recorded paths refer to.
    QCOMPARE(presenter.undoRecords(QString()).size(), 1);
}

void TestConfigurationPresenter::reads_data()
{
    // The order of the columns is the order in which every row streams its values. The type is a
    // plain int so that rows can also hold values outside the enumeration, such as 7 and -1.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("count"); // size() instead of read()
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("device text") << "wifi.ssid" << int(Type::Device) << false << QVariant("home")
                                 << none;
    // Messages reach QML as maps, which its engine reads as objects (hashes stay opaque).
    QTest::newRow("message as map")
            << "screens" << int(Type::Function) << false
            << QVariant(QVariantMap {
                       { "layers", QVariantList { QVariantMap { { "name", "L0" } } } } })
            << none;
    // Index 2 is the last of three alarms; together with the next row it marks both sides of the
    // upper bound.
    QTest::newRow("element") << "alarms.alarms[2]" << int(Type::Function) << false
                             << QVariant(QVariantMap { { "message", "A2" } }) << none;
    // Asking for an element just past the end is a quiet miss: an invalid value and no log line.
    // Going through a missing element to one of its fields is different and is logged, as the
    // "invalid path" row shows.
    QTest::newRow("element past end")
            << "alarms.alarms[3]" << int(Type::Function) << false << QVariant() << none;
    // Negative indexes count from the end: with three alarms, -1 becomes 3 - 1 = 2, the alarm
    // "A2".
    QTest::newRow("field through negative index")
            << "alarms.alarms[-1].message" << int(Type::Function) << false << QVariant("A2")
            << none;
    // When the parent exists and just the last name is wrong, the message quotes that name alone.
    // When the way to the parent fails, it quotes the whole path.
    QTest::newRow("unknown field") << "alarms.nosuch" << int(Type::Function) << false << QVariant()
                                   << QStringList { R"(Invalid field "nosuch")" };
    QTest::newRow("invalid path") << "alarms.alarms[5].message" << int(Type::Function) << false
                                  << QVariant()
                                  << QStringList { R"(Invalid path "alarms.alarms[5].message")" };
    // No row setup mounts a volatile document, so this reports the missing document before the
    // path is looked at. A type without a root, as in the next row, gives no message at all.
    QTest::newRow("no document") << "dummy" << int(Type::Volatile) << false << QVariant()
                                 << QStringList { "No config" };
    QTest::newRow("type out of range") << "alarms" << 7 << false << QVariant() << none;
    QTest::newRow("size") << "alarms.alarms" << int(Type::Function) << true << QVariant(3) << none;
    // size() answers 0 both for an empty list and for something that is not a list; the log line
    // tells them apart. It quotes the last part of the path, here "alarms[0]".
    QTest::newRow("size of an element")
            << "alarms.alarms[0]" << int(Type::Function) << true << QVariant(0)
            << QStringList { R"(Invalid field or field not repeated "alarms[0]")" };
    QTest::newRow("size of a message")
            << "alarms" << int(Type::Function) << true << QVariant(0)
            << QStringList { R"(Invalid field or field not repeated "alarms")" };
    // The first segment already fails, so the complaint is about the path and not about a field
    // that is not repeated.
    QTest::newRow("size on an invalid path")
            << "nope.alarms" << int(Type::Function) << true << QVariant(0)
            << QStringList { R"(Invalid path "nope.alarms")" };
    QTest::newRow("size without document")
            << "x" << int(Type::Client) << true << QVariant(0) << QStringList { "No config" };
    QTest::newRow("size type out of range") << "alarms.alarms" << -1 << true << QVariant(0) << none;
}

void TestConfigurationPresenter::reads()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(bool, count);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, messages);

    // A fresh presenter for every row keeps the rows independent. The volatile and client roots
    // stay empty for the rows that need a missing document.
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    // Starts after the mounts, whose timing message would otherwise be among the lines compared
    // with the row's expectation.
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    // The cast lets out-of-range numbers through to the presenter, which has to reject them
    // itself.
    const QVariant actual =
            count ? QVariant(presenter.size(path, Type(type))) : presenter.read(path, Type(type));
    QCOMPARE(actual, expected);
    // QVariant values of different numeric types can compare equal, so the type is checked as
    // well. It also separates a map, which QML can use as an object, from a hash.
    QCOMPARE(actual.metaType(), expected.metaType());
    QCOMPARE(log.lines(), messages);
    // For code the same read keeps the hash.
    if (expected.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariant hash = presenter.readValue(presenter.rootForType(type), path);
        QCOMPARE(hash.metaType(), QMetaType::fromType<QVariantHash>());
        // A hash has no defined key order while a map returns its keys ascending, so these are
        // sorted before the comparison. It covers the top level of the message.
        QStringList keys = hash.toHash().keys();
        keys.sort();
        QCOMPARE(keys, expected.toMap().keys());
    }
}

void TestConfigurationPresenter::modifyNeedsADocument()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    // Four calls, three lines: the volatile document has its own wording, the display and device
    // documents share one, and type 9 has no root and is dropped silently.
    presenter.modify(Cmd::Append, "alarms.alarms", QVariant(), Type::Volatile);
    presenter.modify(Cmd::Append, "alarms.alarms");
    presenter.modify(Cmd::Append, "wifi", QVariant(), Type::Device);
    presenter.modify(Cmd::Append, "alarms.alarms", QVariant(), Type(9));
    QCOMPARE(log.lines(), QStringList({ "No rt config", "No config", "No config" }));
    // A command that finds no document must not announce a change, or receivers would go on to
    // read a document that is not there.
    QCOMPARE(changed.count(), 0);
}

void TestConfigurationPresenter::appliedCommandsReachTheHook()
{
    HookedPresenter presenter;
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    // Both mounts called the hook too; their entries are removed so that what remains comes from
    // commands.
    presenter.hooked.clear();

    // Commands that leave the document as it was are not applied.
    presenter.modify(Cmd::Edit, "alarms.alarms[0].message", "A0");
    // Index 9 does not exist among three alarms, so the removal is refused and the hook stays
    // quiet. The edit above it writes the value already present, and the copy below it just reads.
    presenter.modify(Cmd::Remove, "alarms.alarms[9]");
    presenter.modify(Cmd::Copy, "alarms.alarms[0]");
    QVERIFY(presenter.hooked.isEmpty());
    // The first command that really changes something. Together with the device edit it makes two
    // entries, in the order of the calls.
    presenter.modify(Cmd::Remove, "alarms.alarms[1]");
    presenter.modify(Cmd::Edit, "wifi.ssid", "away", Type::Device);
    QCOMPARE(presenter.hooked.size(), 2);
    QCOMPARE(presenter.hooked.at(0).first, int(Type::Function));
    QCOMPARE(presenter.hooked.at(1).first, int(Type::Device));
    // Each hook gets its own copy of the document it concerns.
    QVERIFY(presenter.hooked.at(1).second != presenter.deviceConfiguration());
    // The new value shows that the copy is made after the command was carried out. This differs
    // from mounting a device document, where the hook receives the mounted object itself.
    QCOMPARE(static_cast<api::DashDeviceConfig &>(*presenter.hooked.at(1).second).wifi().ssid(),
             "away");
}

void TestConfigurationPresenter::undoTags()
{
    // No issuing item is a normal case: the overloads without one record under this same empty
    // tag.
    QCOMPARE(ConfigurationPresenter::undoTagFor(nullptr), QString());

    // Visual parents of items.
    QQuickItem page;
    // The tag is set as a dynamic property, which the lookup finds just like one declared in QML.
    page.setProperty("undoTag", "timersConfig");
    // The constructor argument makes page both the QObject parent and the visual parent. The field
    // below gets a visual parent only, so the search must go through the visual chain: field,
    // scope, page.
    QQuickItem scope(&page);
    QQuickItem field;
    field.setParentItem(&scope);
    QCOMPARE(ConfigurationPresenter::undoTagFor(&field), "timersConfig");
    // The nearest tag wins, and asking from the page itself still gives the page's own, because
    // the search goes upwards and starts at the item it is given.
    scope.setProperty("undoTag", "screens.screenConfigs[2]");
    QCOMPARE(ConfigurationPresenter::undoTagFor(&field), "screens.screenConfigs[2]");
    QCOMPARE(ConfigurationPresenter::undoTagFor(&page), "timersConfig");
    // A declared but empty tag stops the search.
    scope.setProperty("undoTag", "");
    // The outer page still has its tag, so an empty result proves that the search stops at a tag
    // that exists and does not skip it for being empty.
    QCOMPARE(ConfigurationPresenter::undoTagFor(&field), QString());

    // The visual parent wins over the QObject parent.
    QQuickItem elsewhere;
    elsewhere.setProperty("undoTag", "elsewhere");
    // Starts with the same object as visual and QObject parent. setParentItem() then changes just
    // the visual one, so the two chains lead to different tags.
    QQuickItem reparented(&elsewhere);
    QQuickItem visualParent;
    visualParent.setProperty("undoTag", "visual");
    reparented.setParentItem(&visualParent);
    QCOMPARE(ConfigurationPresenter::undoTagFor(&reparented), "visual");

    // Plain objects, and items without a visual parent, follow the QObject parents.
    QObject holder;
    holder.setProperty("undoTag", "holder");
    QObject child(&holder);
    QCOMPARE(ConfigurationPresenter::undoTagFor(&child), "holder");
    QQuickItem loose;
    // setParent() leaves the visual parent unset, so the search has to fall back to the QObject
    // chain. The orphan further down has neither parent and ends with the empty tag.
    loose.setParent(&holder);
    QCOMPARE(ConfigurationPresenter::undoTagFor(&loose), "holder");
    QQuickItem orphan;
    QCOMPARE(ConfigurationPresenter::undoTagFor(&orphan), QString());

    // A popup's content is shown in the window's overlay; it edits for the item that declared it.
    QQuickWindow window;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Opening the popup puts its content under the window's overlay, so the visual chain from
    // "inside" no longer passes the tagged item. The lookup has to get back to the place where the
    // popup was declared.
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        Item {
            property string undoTag: "tables"
            Item {
                T.Popup {
                    objectName: "dialog"
                    contentItem: Item { objectName: "inside" }
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> declared(component.create());
    QVERIFY2(declared, qPrintable(component.errorString()));
    auto *declaredItem = qobject_cast<QQuickItem *>(declared.get());
    // The popup needs a window to open in, so the loaded item is attached to one first. Without
    // this the content would stay outside the overlay and the case would not be tested.
    declaredItem->setParentItem(window.contentItem());
    auto *dialog = declared->findChild<QObject *>(QStringLiteral("dialog"));
    QVERIFY(dialog);
    // The popup type comes from QML and is known here as a plain QObject, so it is opened by
    // method name.
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    auto *inside = dialog->property("contentItem").value<QQuickItem *>();
    QVERIFY(inside);
    QCOMPARE(ConfigurationPresenter::undoTagFor(inside), "tables");
}

void TestConfigurationPresenter::editsAreRecordedPerTag()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(alarmsConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());

    QQuickItem timers;
    timers.setProperty("undoTag", "timersConfig");
    QQuickItem layersPage;
    layersPage.setProperty("undoTag", "displayLayersSetup");
    QQuickItem input;
    // The input has no tag of its own; its edits are filed under the timers page it belongs to.
    input.setParentItem(&timers);

    // Of the five commands issued from this input, three leave a record: two real changes of the
    // alarm and the device edit. The repeated value and the missing element 9 change nothing and
    // are not recorded.
    presenter.modify(&input, Cmd::Edit, "alarms.alarms[0].message", "first");
    presenter.modify(&input, Cmd::Edit, "alarms.alarms[0].message", "second");
    presenter.modify(&input, Cmd::Edit, "alarms.alarms[0].message", "second"); // no change
    // There is one layer at this point, so -1 means index 0. The record has to store the resolved
    // index, because the append in the next line would make -1 mean another layer.
    presenter.modify(&layersPage, Cmd::Edit, "screens.layers[-1].name", "renamed");
    presenter.modify(&layersPage, Cmd::Append, "screens.layers"); // a step of its own
    presenter.modify(&input, Cmd::Edit, "alarms.alarms[9].message", "x"); // invalid
    presenter.modify(&input, Cmd::Edit, "wifi.ssid", "away", Type::Device);
    presenter.modify(Cmd::Edit, "alarms.alarms[1].message", "untagged");

    const QList<UndoRecord> timerRecords = presenter.undoRecords("timersConfig");
    QCOMPARE(timerRecords.size(), 3);
    // The records run from oldest to newest and hold the value before the edit. The alarm went
    // from "A0" to "first" to "second", so the stored values are "A0" and "first". The two edits
    // of one field are not merged.
    const struct
    {
        const char *path;
        const char *value;
        Type type;
    } expected[] = { { "alarms.alarms[0].message", "A0", Type::Function },
                     { "alarms.alarms[0].message", "first", Type::Function },
                     { "wifi.ssid", "home", Type::Device } };
    for (int i = 0; i < 3; ++i) {
        const UndoRecord &record = timerRecords.at(i);
        QCOMPARE(record.path, expected[i].path);
        QCOMPARE(record.value, QVariant(expected[i].value));
        QCOMPARE(record.command, ConfigurationCommand::Edit);
        QCOMPARE(record.configType, expected[i].type);
        QVERIFY(!record.groupMarker);
    }
    // One record for the rename and one for the append. With two layers now present, the expected
    // index is 2 - 2 = 0, the layer that was renamed.
    const QList<UndoRecord> layerRecords = presenter.undoRecords("displayLayersSetup");
    QCOMPARE(layerRecords.size(), 2);
    // The layer that was last when the edit was made, not the one appended since.
    QCOMPARE(layerRecords.at(0).path,
             QStringLiteral("screens.layers[%1].name").arg(presenter.size("screens.layers") - 2));
    QCOMPARE(layerRecords.at(0).value, QVariant("L0"));
    // The edit without an item is kept apart from both pages, so undoing on a page does not revert
    // it.
    QCOMPARE(presenter.undoRecords(QString()).size(), 1);
    QVERIFY(presenter.redoRecords("timersConfig").isEmpty());

    // Clears the history of every tag tested here, not just that of one page.
    presenter.clearUndoStack();
    QVERIFY(presenter.undoRecords("timersConfig").isEmpty());
    QVERIFY(presenter.undoRecords("displayLayersSetup").isEmpty());
}

void TestConfigurationPresenter::closing()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(realisticConfig());
    presenter.setBinaryDeviceConfiguration(deviceConfig());
    // The client document is an alarms configuration so that the edit below has a field to change.
    // That edit leaves an undo record belonging to the one document that stays mounted.
    presenter.setBinaryClientConfiguration(alarmsConfig());
    presenter.setBinaryVolatileConfiguration(std::make_shared<api::DashVolatileConfig>());
    presenter.modify(Cmd::Edit, "alarms.alarms[0].message", "edited", Type::Client);
    presenter.set_currentFilename("race.cfg");
    presenter.setActive(true);

    QStringList order;
    logSignals(presenter, order);
    QSignalSpy active(&presenter, &ConfigurationPresenter::activeChanged);
    QSignalSpy filename(&presenter, &ConfigurationPresenter::currentFilenameChanged);
    presenter.close();
    // Display, volatile and device roots are emptied in this order, and the client root is not
    // touched. No configChanged is sent, so receivers that must react to closing need
    // messageChanged or activeChanged.
    QCOMPARE(order, QStringList({ "mounted 1", "mounted 0", "mounted 2" }));
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(0), QVariant(false));
    QCOMPARE(filename.count(), 1);
    QCOMPARE(filename.at(0).at(0), QVariant(QString()));
    QVERIFY(!presenter.root()->hasMessage());
    QVERIFY(!presenter.volatileRoot()->hasMessage());
    QVERIFY(!presenter.deviceRoot()->hasMessage());
    QVERIFY(presenter.clientRoot()->hasMessage());
    // The record belonged to the client document, which is still there; closing clears the whole
    // history regardless.
    QVERIFY(presenter.undoRecords(QString()).isEmpty());

    // Closing again still announces inactivity; the held user channels survive, so mounting the
    // same configuration again hands nothing over.
    presenter.close();
    // setActive() does not compare with the old value, so the second close() emits again. The
    // filename setter does compare and stays quiet, as it was already empty.
    QCOMPARE(active.count(), 2);
    QCOMPARE(filename.count(), 1);
    order.clear();
    // A new object with the same default seed, so its three sections equal those held since before
    // the first close().
    presenter.setBinaryConfiguration(realisticConfig());
    QCOMPARE(order, QStringList({ "before", "mounted 1", "after", "configChanged" }));
}

void TestConfigurationPresenter::currentFilename()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    QSignalSpy spy(&presenter, &ConfigurationPresenter::currentFilenameChanged);
    // The return value says whether the name changed, so repeating it gives false. Setting the
    // property goes through the same notification: three writes, two changes, two signals.
    QVERIFY(presenter.set_currentFilename("a.cfg"));
    QVERIFY(!presenter.set_currentFilename("a.cfg"));
    QVERIFY(presenter.setProperty("currentFilename", "b.cfg"));
    QCOMPARE(presenter.currentFilename(), "b.cfg");
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0), QVariant("b.cfg"));
}

void TestConfigurationPresenter::configurationAsJsonOnTheClipboard()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The old text makes the next check meaningful: without a document the clipboard is emptied,
    // not left as it was.
    clipboard->setText("stale");
    presenter.putConfigOnClipboardAsJson();
    QVERIFY(clipboard->text().isEmpty());

    presenter.setBinaryDeviceConfiguration(deviceConfig());
    auto config = alarmsConfig();
    config->set_productstring("Dash 7");
    // The device document was mounted before, so its credentials are within the presenter's reach
    // when the text is built.
    presenter.setBinaryConfiguration(config);
    presenter.putConfigOnClipboardAsJson();
    const QString text = clipboard->text();
    QVERIFY(text.contains("\n")); // indented
    QVERIFY(text.contains("\"productString\": \"Dash 7\""));
    api::DashFunctionConfig parsed;
    QVERIFY(google::protobuf::util::JsonStringToMessage(text.toStdString(), &parsed).ok());
    // The round trip must also preserve the empty sections that mounting added to config, since
    // set and unset sub-messages count as different in this comparison.
    QVERIFY(MessageDifferencer::Equals(parsed, *config));
    // Only the display configuration goes there, never the device's credentials.
    QVERIFY(!text.contains("secret"));
}

void TestConfigurationPresenter::partsAndPaths()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    // Without a document both calls give an empty result: an empty string and a null pointer.
    QVERIFY(presenter.getPartialConfigSerializedString("alarms").empty());
    QVERIFY(!presenter.messageAtPath("alarms"));

    auto config = alarmsConfig();
    presenter.setBinaryConfiguration(config);
    api::Alarm alarm;
    // Parsing success alone proves little, because empty bytes can also parse as a default
    // message; the check of the text shows that the right alarm was serialised.
    QVERIFY(alarm.ParseFromString(presenter.getPartialConfigSerializedString("alarms.alarms[1]")));
    QCOMPARE(alarm.message(), "A1");
    // The pointer leads into the mounted document itself, here to element 3 - 1 = 2. It is not
    // owned by the caller and becomes invalid when that document or element goes away.
    QCOMPARE(presenter.messageAtPath("alarms.alarms[-1]"),
             config->mutable_alarms()->mutable_alarms(2));

    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    // One past the end is reported here, unlike in read(), where it is a quiet miss. Both
    // functions log the same line, hence two entries.
    QVERIFY(presenter.getPartialConfigSerializedString("alarms.alarms[3]").empty());
    QVERIFY(!presenter.messageAtPath("alarms.alarms[3]"));
    QCOMPARE(log.lines(),
             QStringList({ R"(Invalid path "alarms.alarms[3]")",
                           R"(Invalid path "alarms.alarms[3]")" }));

    QSignalSpy data(presenter.deviceRoot(), &ConfigRoot::dataChanged);
    // Data changes are announced on the root that holds the document and carry the path, so
    // receivers of the other roots are not disturbed.
    presenter.notifyDataChanged(presenter.deviceRoot(), "wifi");
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0), QVariant("wifi"));

    QSignalSpy active(&presenter, &ConfigurationPresenter::activeChanged);
    presenter.setActive(true);
    presenter.setActive(true);
    // Two calls with the same value, two signals: a receiver can't take activeChanged as proof
    // that the value differs.
    QCOMPARE(active.count(), 2);
    QVERIFY(presenter.active());
}

void TestConfigurationPresenter::binaryFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("workspace.bin");
    const auto config = realisticConfig();
    QVERIFY(ConfigurationPresenter::saveBinaryConfiguration(file, *config));
    auto loaded = std::make_shared<api::DashFunctionConfig>();
    QVERIFY(ConfigurationPresenter::loadBinaryConfiguration(file, loaded));
    QVERIFY(MessageDifferencer::Equals(*loaded, *config));

    QFile garbage(folder.filePath("garbage.bin"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("\xff\xff\xff\xff");
    // Closing flushes the bytes to disk. Without it the load could find an empty file, and an
    // empty file is a different case from unreadable content.
    garbage.close();
    QVERIFY(!ConfigurationPresenter::loadBinaryConfiguration(garbage.fileName(), loaded));
    QVERIFY(!ConfigurationPresenter::loadBinaryConfiguration(folder.filePath("missing"), loaded));

    TestSupport::LogCapture log(TestSupport::LogCapture::Filter::InfoOnly);
    // Saving does not create missing folders. It fails and names the full path in the log.
    const QString unwritable = folder.filePath("no/such/folder/x.bin");
    QVERIFY(!ConfigurationPresenter::saveBinaryConfiguration(unwritable, *config));
    QCOMPARE(log.lines(), QStringList({ "Failed to open file for writing \"" + unwritable + "\"" }));

    // A disk that fills part way through leaves the previous file as it was.
    const QByteArray previous = TestSupport::readRaw(file);
    // Declared outside the block so that the result can be checked after the size limit is gone. A
    // failing check inside it would write its report under the limit as well.
    bool saved = true;
    {
        // Half the size of the existing file, so that writing the same document again has to fail
        // part way: a file of 400 bytes would be cut off at 200. The limit lasts until the end of
        // the block.
        const TestSupport::FileSizeLimit full(previous.size() / 2);
        QVERIFY(full.active());
        saved = ConfigurationPresenter::saveBinaryConfiguration(file, *config);
    }
    QVERIFY(!saved);
    QCOMPARE(TestSupport::readRaw(file), previous);
    // Hidden files are listed too, so that a leftover temporary file from the failed save would be
    // noticed. The names come back sorted, which fixes the order of the expected list.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "garbage.bin", "workspace.bin" }));
}

// Creates the application object before the tests run; the clipboard, the items and the window
// used above need one. As the class is declared in a source file, its moc output has to be
// included below.
QTEST_MAIN(TestConfigurationPresenter)
#include "tst_configurationpresenter.moc"

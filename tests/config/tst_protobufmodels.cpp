// The models over a message held directly, and the workspace file: the client document saved
// and loaded with the user's preferences and the channel-preference database.

#include "channelmanagercommon.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobuflistmodel.h"
#include "protobufmapmodel.h"
#include "rawfile.h"
#include "sampleconfig.h"
#include "workspacepresenter.h"

#include <memory>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using google::protobuf::Message;
using TestSupport::LogCapture;

namespace {

// The catalogue's preference database as bytes, kept in memory.
class PreferenceStore : public ChannelManagerCommon
{
public:
    // Public so that a test can fill it and compare it directly. The getter and setter pass the
    // whole array through unparsed, so the content need not be a real database.
    QByteArray database;

    // The lookups below ignore the id and give fixed answers, and value and rawValue hand the
    // number back unchanged. Only the two database methods carry state.
    QString name(TavrelId::Raw) const override { return {}; }
    QString variableName(TavrelId::Raw) const override { return {}; }
    QString displayValue(TavrelId::Raw, const QVariant &, bool) const override { return {}; }
    QString units(TavrelId::Raw) const override { return {}; }
    int decPlaces(TavrelId::Raw) const override { return 0; }
    double value(TavrelId::Raw, double rawValue) const override { return rawValue; }
    double rawValue(TavrelId::Raw, double value) const override { return value; }
    int accessLevel(TavrelId::Raw) const override { return 0; }
    QByteArray getPreferencesDatabaseAsBytes() const override { return database; }
    void setPreferencesDatabaseFromBytes(const QByteArray &data) override { database = data; }
    bool exportEnabled(TavrelId::Raw) const override { return false; }
};

// Preferences held as plain text in memory, standing in for the user's settings.
class TextPreferences : public WorkspacePreferences
{
public:
    QString text;
    // Counts calls of the setter, so a test can tell "never called" from "called with the same
    // text".
    int taken = 0;

    QString preferencesText() const override { return text; }
    void setPreferencesText(const QString &value) override
    {
        text = value;
        ++taken;
    }
};

// A workspace type with the two fields the presenter fills, as a schema of the client document
// would have them: the schema in use has none.
class WorkspaceType
{
public:
    // Describes the message type at run time and builds it in a private pool, so no generated
    // class is needed. Code that handles these messages has to go through descriptors and
    // reflection.
    WorkspaceType()
    {
        google::protobuf::FileDescriptorProto file;
        file.set_name("workspace_test.proto");
        file.set_package("test");
        file.set_syntax("proto3");
        auto *message = file.add_message_type();
        message->set_name("Workspace");
        const auto add = [message](const char *name, int number,
                                   google::protobuf::FieldDescriptorProto::Type type) {
            auto *field = message->add_field();
            field->set_name(name);
            field->set_number(number);
            field->set_type(type);
            field->set_label(google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
        };
        add("layout", 1, google::protobuf::FieldDescriptorProto::TYPE_STRING);
        add("preferences", 2, google::protobuf::FieldDescriptorProto::TYPE_STRING);
        // Bytes rather than string: a proto3 string must be valid UTF-8, and a database may hold
        // any byte, such as the 0xff in the round trip test.
        add("channelPreferencesDb", 3, google::protobuf::FieldDescriptorProto::TYPE_BYTES);
        m_pool.BuildFile(file);
        // The lookup takes the full name, package included. The factory keeps ownership of the
        // prototype, which serves only to create new messages.
        m_prototype = m_factory.GetPrototype(m_pool.FindMessageTypeByName("test.Workspace"));
    }

    // Sets the layout alone and leaves the other two fields empty. The shared pointer owns the
    // message but not its descriptor, so this object must outlive every message made here.
    std::shared_ptr<Message> make(const std::string &layout) const
    {
        std::shared_ptr<Message> message(m_prototype->New());
        message->GetReflection()->SetString(
                message.get(), message->GetDescriptor()->FindFieldByName("layout"), layout);
        return message;
    }

    // Reads through the message's own descriptor, so it needs no instance of this class. The name
    // must be that of a singular string or bytes field of the message.
    static std::string field(const Message &message, const char *name)
    {
        return message.GetReflection()->GetString(message,
                                                  message.GetDescriptor()->FindFieldByName(name));
    }

private:
    // Declared before the factory because members are destroyed in reverse order: the factory's
    // prototypes go first, while the descriptors they use still exist.
    google::protobuf::DescriptorPool m_pool;
    google::protobuf::DynamicMessageFactory m_factory;
    const Message *m_prototype = nullptr;
};

}

// Qt Test runs the private slots in the order of declaration, except that a slot ending in _data
// supplies the rows for the slot of the same name.
class TestProtobufModels : public QObject
{
    Q_OBJECT

private slots:
    void listShowsTheElementsSingularFields();
    void listOfAFieldThatIsNoMessageList_data();
    void listOfAFieldThatIsNoMessageList();
    void mapWritesQmlAssignmentsBack();
    void workspaceRoundTrip();
    void workspaceWithoutTheFields();
    void workspaceFileThatDoesNotParse();
};

void TestProtobufModels::listShowsTheElementsSingularFields()
{
    auto alarms = std::make_shared<api::Alarms>();
    alarms->add_alarms()->set_message("Coolant temperature high");
    alarms->add_alarms()->set_message("Oil pressure low");
    // Only the second alarm gets a duration, so reading 4 from row 1 also shows that the right
    // element was picked.
    alarms->mutable_alarms(1)->set_holdoffdurations(4);

    ProtobufListModel model;
    // Attached before the message is set, so the tester also checks the signals sent while the
    // rows appear and later go away. Its findings count as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy length(&model, &ProtobufListModel::lengthChanged);
    model.setMessage(alarms, "alarms");
    QCOMPARE(model.length(), 2);
    QCOMPARE(length.count(), 1);

    // The repeated conditions have no role; the other fields follow in declaration order.
    const QHash<int, QByteArray> roles = model.roleNames();
    // 256 is Qt::UserRole, the first number free for a model's own roles; autoAcknowledge follows
    // at 257.
    QCOMPARE(roles.value(256), QByteArray("message"));
    QCOMPARE(roles.value(257), QByteArray("autoAcknowledge"));
    QVERIFY(!roles.values().contains("conditions"));
    QCOMPARE(roles.size(), 7);
    QCOMPARE(model.index(1).data(256), QVariant("Oil pressure low"));
    // The role is looked up by name, so this check does not depend on where the field stands in
    // the message.
    QCOMPARE(model.index(1).data(roles.key("holdOffDurationS")), QVariant(4u));
    // Rows are 0 and 1, so row 2 gives an invalid index, which must yield an empty value. The next
    // line does the same for an unknown role on a valid row.
    QCOMPARE(model.data(model.index(0).sibling(2, 0), 256), QVariant());
    QCOMPARE(model.index(0).data(999), QVariant());

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.length(), 0);
    QCOMPARE(length.count(), 2);
}

// Three ways a name can fail to be a list of messages: no such field, a list of plain numbers, and
// a field that is no list.
void TestProtobufModels::listOfAFieldThatIsNoMessageList_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("missing") << "nothing";
    QTest::newRow("scalar list") << "slowChannels";
    QTest::newRow("singular") << "enabled";
}

void TestProtobufModels::listOfAFieldThatIsNoMessageList()
{
    QFETCH(QString, field);
    auto telemetry = std::make_shared<api::TelemetryProviderConfig>();
    // With one element in the list, a row count of 0 means the field was refused and not merely
    // empty.
    telemetry->add_slowchannels(7);
    ProtobufListModel model;
    LogCapture logs;
    model.setMessage(telemetry, field);
    QVERIFY(logs.contains("Could not find repeated field: \"" + field + "\""));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.roleNames().isEmpty());
}

void TestProtobufModels::mapWritesQmlAssignmentsBack()
{
    auto brightness = std::make_shared<api::BrightnessControl>();
    brightness->set_singlemodebrightness(80);
    auto lap = std::make_shared<api::LapTimingConfig>();
    lap->set_startupfilename("home.trk");

    ProtobufMapModel map;
    QSignalSpy valid(&map, &ProtobufMapModel::validChanged);
    QSignalSpy edited(&map, &ProtobufMapModel::userEdited);
    map.setMessage(lap);
    map.setMessage(brightness);
    QVERIFY(map.valid());
    // The map turns valid with the first message and stays so with the second, hence one signal
    // for two calls.
    QCOMPARE(valid.count(), 1);
    QCOMPARE(map.value("singleModeBrightness"), QVariant(80u));
    // Keys of the earlier message stay.
    QCOMPARE(map.value("startupFileName"), QVariant("home.trk"));
    // Filling the map from a message does not count as an edit by the user.
    QCOMPARE(edited.count(), 0);

    QQmlEngine engine;
    // The context does not own the map. The map is declared before the engine and so outlives it.
    engine.rootContext()->setContextProperty("brightness", &map);
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { function set(key, value) { brightness[key] = value } }",
                      QUrl("qrc:/test/Edit.qml"));
    std::unique_ptr<QObject> editor(component.create());
    QVERIFY2(editor, qPrintable(component.errorString()));

    // The value goes in as text, as an input field would give it, and must arrive in the message
    // as the number 42.
    QMetaObject::invokeMethod(editor.get(), "set", Q_ARG(QVariant, "singleModeBrightness"),
                              Q_ARG(QVariant, QStringLiteral("42")));
    QCOMPARE(brightness->singlemodebrightness(), 42u);
    QCOMPARE(edited.count(), 1);
    // The signal carries the very message that was set, not a copy, so the pointers are compared.
    QCOMPARE(edited.at(0).at(0).value<std::shared_ptr<Message>>().get(), brightness.get());

    LogCapture logs;
    // The key is still in the map from the lap message, but the current message has no such field:
    // the assignment is logged and userEdited is not sent again.
    QMetaObject::invokeMethod(editor.get(), "set", Q_ARG(QVariant, "startupFileName"),
                              Q_ARG(QVariant, "other.trk"));
    QVERIFY(logs.contains("Could not find field:  \"startupFileName\""));
    QCOMPARE(edited.count(), 1);
}

void TestProtobufModels::workspaceRoundTrip()
{
    QTemporaryDir folder;
    const QUrl file = QUrl::fromLocalFile(folder.filePath("work.space"));
    // The type outlives the documents made of it.
    WorkspaceType type;
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TextPreferences preferences;
    PreferenceStore store;
    WorkspacePresenter workspace(&config, &preferences, &store);

    // Nothing mounted: nothing written.
    workspace.saveToFile(file);
    QVERIFY(!QFile::exists(file.toLocalFile()));

    config.setBinaryClientConfiguration(type.make("two plots"));
    preferences.text = QStringLiteral("{\"theme\": \"dark\", \"unit\": \"°C\"}");
    // The length is explicit because the data holds a zero byte: 15 characters of text, then three
    // bytes, make 18. Without it the array would end after the text.
    store.database = QByteArray("SQLite format 3\0\x01\xff", 18);
    workspace.saveToFile(file);
    QVERIFY(QFile::exists(file.toLocalFile()));

    // All three parts are changed after saving, so the values compared below can only have come
    // from the file.
    preferences.text.clear();
    store.database.clear();
    config.setBinaryClientConfiguration(type.make("changed"));
    // Created after the last mount, so it counts only what loading does.
    QSignalSpy mounted(&config, &ConfigurationPresenter::configChanged);
    workspace.loadFromFile(file);
    QCOMPARE(preferences.text, QStringLiteral("{\"theme\": \"dark\", \"unit\": \"°C\"}"));
    QCOMPARE(store.database, QByteArray("SQLite format 3\0\x01\xff", 18));
    QCOMPARE(mounted.count(), 1);
    QCOMPARE(WorkspaceType::field(*config.clientConfiguration(), "layout"), std::string("two plots"));
}

void TestProtobufModels::workspaceWithoutTheFields()
{
    QTemporaryDir folder;
    const QUrl file = QUrl::fromLocalFile(folder.filePath("work.space"));
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TextPreferences preferences;
    preferences.text = "kept";
    PreferenceStore store;
    store.database = "kept";
    WorkspacePresenter workspace(&config, &preferences, &store);

    // The schema's own documents have neither field: the document alone goes to the file.
    auto document = TestSupport::sampleFunctionConfig();
    config.setBinaryClientConfiguration(document);
    workspace.saveToFile(file);
    // A fresh document is mounted and edited, so productString reads "other" until the load brings
    // back "Display 7".
    config.setBinaryClientConfiguration(TestSupport::sampleFunctionConfig());
    config.modify(ConfigurationCommand::Edit, "productString", "other",
                  ConfigurationPresenter::Client);
    workspace.loadFromFile(file);
    QCOMPARE(config.read("productString", ConfigurationPresenter::Client), QVariant("Display 7"));
    // The setter must not be called at all, not even with an empty text, when the document has no
    // field for the preferences.
    QCOMPARE(preferences.taken, 0);
    QCOMPARE(store.database, QByteArray("kept"));
}

void TestProtobufModels::workspaceFileThatDoesNotParse()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.space");
    static const char broken[] = "\x0a\xff\xff\xff\xff\x0f garbage";
    // Checked, so that a failed write cannot pass for a file that does not parse. The size leaves
    // out the literal's closing zero.
    QVERIFY(TestSupport::writeRaw(path, QByteArray(broken, sizeof broken - 1)));
    WorkspaceType type;
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TextPreferences preferences;
    preferences.text = "mine";
    PreferenceStore store;
    store.database = "my preferences";
    WorkspacePresenter workspace(&config, &preferences, &store);
    config.setBinaryClientConfiguration(type.make("current"));

    // Neither the document nor the user's preferences are replaced by what could not be read.
    QSignalSpy mounted(&config, &ConfigurationPresenter::configChanged);
    workspace.loadFromFile(QUrl::fromLocalFile(path));
    // The second case is a file that does not exist; the checks below cover both loads together.
    workspace.loadFromFile(QUrl::fromLocalFile(folder.filePath("missing.space")));
    QCOMPARE(mounted.count(), 0);
    QCOMPARE(store.database, QByteArray("my preferences"));
    QCOMPARE(preferences.taken, 0);
    QCOMPARE(WorkspaceType::field(*config.clientConfiguration(), "layout"), std::string("current"));
}

// Runs on a core application without a GUI, which is enough here: the QML used imports only QtQml
// and shows nothing.
QTEST_GUILESS_MAIN(TestProtobufModels)
#include "tst_protobufmodels.moc"

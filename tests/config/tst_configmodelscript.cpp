// Every configuration model bound to one realistic document while a script of editing verbs runs
// through ConfigurationPresenter::modify. After each step the rows and values each model shows
// must equal the document, and every item model must have announced its changes: it runs under
// QAbstractItemModelTester, and a mirror kept only from its signals must equal what it answers.

#include "configchannellistmodel.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "constants.pb.h"
#include "modelmirror.h"
#include "protobufreflection.h"
#include "sampleconfig.h"

#include <functional>
#include <memory>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QAbstractItemModelTester>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;
using TestSupport::ModelMirror;

namespace {

// One entry of the script. The steps share one presenter, so a step acts on the document left by
// the steps before it.
struct Step
{
    // Shown in the failure message when the checks after this step fail.
    const char *name;
    std::function<void(ConfigurationPresenter &)> run;
};

// Reads a copy of the document as the presenter reads it: resolving a path may set unset
// sub-messages, which must not touch the document the models show.
class DocumentCopy
{
public:
    // A null document leaves m_copy empty, and then read() returns an invalid QVariant and size()
    // returns 0, which is what a cleared configuration should look like to the checks.
    explicit DocumentCopy(const google::protobuf::Message *document)
    {
        if (!document)
            return;
        // New() makes an empty message of the same concrete type through the base class pointer.
        // CopyFrom() needs matching types, and this class knows the document only as a Message.
        m_copy.reset(document->New());
        m_copy->CopyFrom(*document);
    }

    // Resolves everything before the last segment to a message, then reads the last segment from
    // it. For "alarms.alarms[1].message" the message is alarm 1 and the segment is "message". A
    // path that leads to no message gives an invalid QVariant.
    QVariant read(const QString &path) const
    {
        using namespace ProtobufReflection;
        const PathParts parts = splitPath(path);
        const google::protobuf::Message *message =
                m_copy ? resolveMessagePath(m_copy.get(), parts.messagePath) : nullptr;
        if (!message)
            return {};
        // A last segment with an index, as in "screens.layers[0]", reads one element of a repeated
        // field; without an index the field as a whole is read.
        if (hasIndex(parts.segment)) {
            const IndexedSegment indexed = splitIndexedSegment(parts.segment);
            return elementToVariant(*message, findField(*message, indexed.name), indexed.index);
        }
        const google::protobuf::FieldDescriptor *field = findField(*message, parts.segment);
        // An unknown field name gives an invalid QVariant instead of an error. expectedKey()
        // depends on that to decide whether a key is a field's own name.
        return field ? fieldToVariant(*message, field) : QVariant();
    }

    // Looks up the last segment as a plain field name, so the path has to name the repeated field
    // itself ("alarms.alarms") and not one of its elements.
    int size(const QString &path) const
    {
        using namespace ProtobufReflection;
        const PathParts parts = splitPath(path);
        const google::protobuf::Message *message =
                m_copy ? resolveMessagePath(m_copy.get(), parts.messagePath) : nullptr;
        return message ? fieldSize(*message, findField(*message, parts.segment)) : 0;
    }

private:
    // The pointer is const inside the const methods but the message behind it is not, so read()
    // and size() can let path resolution fill in sub-messages of the copy.
    std::unique_ptr<google::protobuf::Message> m_copy;
};

// Lets a step write its field values as nested braces with mixed value types. A key given twice
// keeps the last value, since insert() replaces.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap out;
    for (const auto &[key, value] : entries)
        out.insert(key, value);
    return out;
}

// The script: each step one or two verbs a page issues, chosen so that every model sees inserts,
// removals, moves, resizes and edits at, below and above its path.
const std::vector<Step> &script()
{
    // The order of the steps is part of the test, because the indices refer to the state reached
    // so far. The sample starts with 3 alarms: the append makes 4, so [-1] is alarm 3, the removal
    // leaves 3 and the resize adds two. The closing step has to stay last, since the checks after
    // the loop expect cleared models.
    static const std::vector<Step> steps {
        { "append an alarm",
          [](auto &c) { c.modify(Cmd::Append, "alarms.alarms", map({ { "message", "Brake wear" } })); } },
        { "edit the last alarm through a negative index",
          [](auto &c) { c.modify(Cmd::Edit, "alarms.alarms[-1].message", "Brake pads worn"); } },
        { "edit a flag of alarm 1",
          [](auto &c) { c.modify(Cmd::Edit, "alarms.alarms[1].autoAcknowledge", false); } },
        { "move alarm 0 to 2", [](auto &c) { c.modify(Cmd::Move, "alarms.alarms[0]", 2); } },
        { "remove alarm 1", [](auto &c) { c.modify(Cmd::Remove, "alarms.alarms[1]"); } },
        { "grow the alarms to 5", [](auto &c) { c.modify(Cmd::Resize, "alarms.alarms", 5); } },
        { "duplicate layer 0",
          [](auto &c) {
              // The map gives the copy an id and a name of its own in the same verb, so the models
              // see one duplicate and no follow-up edits.
              c.modify(Cmd::Duplicate, "screens.layers[0]",
                       map({ { "layerId", 3 }, { "name", "Copy of Header" } }));
          } },
        { "move layer 2 to 0", [](auto &c) { c.modify(Cmd::Move, "screens.layers[2]", 0); } },
        { "shrink the layers to 1", [](auto &c) { c.modify(Cmd::Resize, "screens.layers", 1); } },
        { "edit a point of the dial's map",
          [](auto &c) {
              // The path lies inside an element of the list that a ConfigVariantListModel is bound
              // to, so a change below the model's own path has to show up in its list.
              c.modify(Cmd::Edit, "screens.screenConfigs[0].gaugeConfigs[0].dialConfig.map[1].value",
                       7000);
          } },
        { "append a point to the dial's map",
          [](auto &c) {
              // Changes the length of that same list, where the step before changed a value within
              // it.
              c.modify(Cmd::Append, "screens.screenConfigs[0].gaugeConfigs[0].dialConfig.map",
                       map({ { "angle", 135 }, { "value", 4000 } }));
          } },
        { "edit a calibration table name (a sub-message role)",
          [](auto &c) { c.modify(Cmd::Edit, "analog.voltageConfigs[1].calTable.name", "Coolant 2k"); } },
        { "edit the brightness",
          [](auto &c) { c.modify(Cmd::Edit, "brightnessControl.singleModeBrightness", 55); } },
        { "append the missing constant value",
          [](auto &c) {
              // The id is the key given to the map model in the test body. This append turns its
              // missing key into a found one, and the next step edits the new element as index 2.
              c.modify(Cmd::Append, "constantChannelValues", map({ { "channelId", 268435459u } }));
          } },
        { "edit the found constant value",
          [](auto &c) { c.modify(Cmd::Edit, "constantChannelValues[2].valueStr", "half"); } },
        { "append a slow telemetry channel",
          [](auto &c) { c.modify(Cmd::Append, "telemetryProvider.slowChannels", 16778517u); } },
        { "remove slow telemetry channel 0",
          [](auto &c) { c.modify(Cmd::Remove, "telemetryProvider.slowChannels[0]"); } },
        { "empty the fast telemetry channels",
          [](auto &c) { c.modify(Cmd::Resize, "telemetryProvider.fastChannels", 0); } },
        { "edit a column header",
          [](auto &c) {
              // A column header is a scalar element of a repeated field, shown by the field list
              // model bound to these columnHeaders.
              c.modify(Cmd::Edit, "tableChannels.tableChannels[0].table.columnHeaders[1]", 3500);
          } },
        { "resize the table",
          [](auto &c) {
              // Has to run before the next step, which writes columnHeaders[3] and so needs at
              // least four columns.
              c.modify(Cmd::TableResize, "tableChannels.tableChannels[0].table", QSize(4, 3));
          } },
        { "sort the table's column headers",
          [](auto &c) {
              // Writing 500 behind the 3500 set earlier at index 1 puts the headers out of
              // ascending order, so the sort has columns to move. Both verbs run before the models
              // are checked again.
              c.modify(Cmd::Edit, "tableChannels.tableChannels[0].table.columnHeaders[3]", 500);
              c.modify(Cmd::TableSortColumns, "tableChannels.tableChannels[0].table");
          } },
        { "duplicate the table channel",
          [](auto &c) {
              // Afterwards there are at least two table channels, so removing the first one in the
              // next step puts another element under the path tableChannels[0], while the models
              // bound to that path keep it unchanged.
              c.modify(Cmd::Duplicate, "tableChannels.tableChannels[0]",
                       map({ { "name", "Boost by gear 2" } }));
          } },
        { "remove the first table channel (above a field list)",
          [](auto &c) { c.modify(Cmd::Remove, "tableChannels.tableChannels[0]"); } },
        { "rename a user channel",
          [](auto &c) { c.modify(Cmd::Edit, "userChannels.channels[2].name", "Aero Balance"); } },
        { "change a user channel's id",
          [](auto &c) { c.modify(Cmd::Edit, "userChannels.channels[0].id", 0x30020011u); } },
        { "append a user channel",
          [](auto &c) {
              // In this id the low 16 bits are 9 and bit 29 is clear, so verifyChannelModel()
              // expects base id 9 and no event flag.
              c.modify(Cmd::Append, "userChannels.channels",
                       map({ { "id", 0x10000009u }, { "name", "Brake Bias" } }));
          } },
        { "remove user channel 1", [](auto &c) { c.modify(Cmd::Remove, "userChannels.channels[1]"); } },
        { "move screen 2 to 1 (above a gauge list)",
          [](auto &c) { c.modify(Cmd::Move, "screens.screenConfigs[2]", 1); } },
        { "overwrite a gauge with another",
          [](auto &c) {
              // The value is itself a path, naming the gauge to copy from. The preceding move put
              // the former screen 2 at index 1 and pushed the former screen 1 to index 2, so this
              // writes the moved screen's gauge over that of the screen it displaced.
              c.modify(Cmd::RecursizeOverwrite, "screens.screenConfigs[2].gaugeConfigs[0]",
                       QStringLiteral("screens.screenConfigs[1].gaugeConfigs[0]"));
          } },
        { "remove screen 1 (the element above a gauge list)",
          [](auto &c) { c.modify(Cmd::Remove, "screens.screenConfigs[1]"); } },
        { "append a screen", [](auto &c) { c.modify(Cmd::Append, "screens.screenConfigs"); } },
        { "mount a new document",
          [](auto &c) { c.setBinaryConfiguration(TestSupport::sampleFunctionConfig()); } },
        { "close the configuration", [](auto &c) { c.close(); } },
    };
    return steps;
}

}

// Holds the presenter, the models bound to its root and the copy they are compared with. The
// verify methods take their expected values from m_document, so it must be refreshed after a step
// and before they run.
class TestConfigModelScript : public QObject
{
    Q_OBJECT

private slots:
    void everyModelFollowsTheDocument();

private:
    template<typename Model>
    Model *itemModel(const QString &path);
    template<typename Model>
    Model *objectModel(const QString &path);

    // QCOMPARE and QVERIFY return just from the function they stand in. A failure inside a verify
    // method therefore does not stop its caller, and the test body has to ask currentTestFailed().
    void verifyListModel(const ConfigListModel *model);
    void verifyChannelModel(const ConfigChannelListModel *model);
    void verifyFieldModel(const ConfigFieldListModel *model);
    void verifyConfigModel(const ConfigModel *model);
    void verifyMapModel(const ConfigMapModel *model);
    void verifyVariantModel(const ConfigVariantListModel *model);
    QVariant expectedKey(const QString &messagePath, const QString &key);

    std::unique_ptr<ConfigurationPresenter> m_config;
    // Replaced at the start of each verification pass, so the models are compared with the
    // document as the latest step left it.
    std::unique_ptr<DocumentCopy> m_document;
    // Owns the models, testers, mirrors and the sorting proxy. It is declared after m_config and
    // so destroyed before it, which means the models go while the presenter they are bound to
    // still exists.
    std::vector<std::unique_ptr<QObject>> m_owned;
    // Pairs a label for failure messages with a mirror; the pointers do not own, m_owned does.
    std::vector<std::pair<QString, ModelMirror *>> m_mirrors;
};

// Creates a model, binds it to the path and the presenter's root, and then attaches the observers.
// The tester and the mirror come after the binding, so they start from loaded rows and have to
// follow later changes through the model's signals.
template<typename Model>
Model *TestConfigModelScript::itemModel(const QString &path)
{
    auto *model = new Model;
    m_owned.emplace_back(model);
    model->set_path(path);
    model->setRoot(m_config->root());
    // In QtTest mode a violation of the item model rules counts as a failure of the running test,
    // so the currentTestFailed() check after the step catches it.
    m_owned.emplace_back(new QAbstractItemModelTester(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    auto *mirror = new ModelMirror(model);
    m_owned.emplace_back(mirror);
    m_mirrors.emplace_back(path, mirror);
    return model;
}

// Same binding for models that are read through their own accessors and not as item models. No
// tester or mirror is attached, so they are covered by their verify methods alone.
template<typename Model>
Model *TestConfigModelScript::objectModel(const QString &path)
{
    auto *model = new Model;
    m_owned.emplace_back(model);
    model->set_path(path);
    model->setRoot(m_config->root());
    return model;
}

// Compares the rows one by one with the document. The size check comes first, because the loop
// runs to the document's size and asks the model for that many rows.
void TestConfigModelScript::verifyListModel(const ConfigListModel *model)
{
    const QString path = model->path();
    const int size = m_document->size(path);
    QCOMPARE(model->rowCount(), size);
    QCOMPARE(model->length(), size);
    for (int row = 0; row < size; ++row) {
        const QModelIndex index = model->index(row);
        // The expected path is built from the row's present position, so after a move or a removal
        // an element that still reports its former index fails here.
        const QString elementPath = path + u'[' + QString::number(row) + u']';
        QCOMPARE(index.data(ConfigListModel::PathRole).toString(), elementPath);
        // The model hands out values in the form meant for QML, while DocumentCopy returns plain
        // ones, so the expected side is converted before comparing.
        QCOMPARE(index.data(ConfigListModel::ModelDataRole),
                 ProtobufReflection::toQmlValue(m_document->read(elementPath)));
    }
}

// Checks the roles derived from a channel's id as well as the stored ones. The roles are found by
// name, the way a QML delegate addresses them, so their numbers may change freely.
void TestConfigModelScript::verifyChannelModel(const ConfigChannelListModel *model)
{
    const QString path = model->path();
    QCOMPARE(model->rowCount(), m_document->size(path));
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString element = path + u'[' + QString::number(row) + u']';
        const uint id = m_document->read(element + ".id").toUInt();
        QCOMPARE(model->index(row).data(roles.key("channelId")).toUInt(), id);
        // The base id is the low 16 bits and the event flag is bit 29. The id 0x30020011 used by
        // the script gives base id 0x0011, which is 17, and has bit 29 set, so it counts as an
        // event.
        QCOMPARE(model->index(row).data(roles.key("baseId")).toUInt(), id & 0xffffu);
        QCOMPARE(model->index(row).data(roles.key("isEvent")).toBool(), bool(id & (1u << 29)));
        QCOMPARE(model->index(row).data(roles.key("name")), m_document->read(element + ".name"));
    }
}

void TestConfigModelScript::verifyFieldModel(const ConfigFieldListModel *model)
{
    const QString path = model->path();
    // A step can take away the element that the path runs through, as with a table channel. An
    // invalid model is accepted then, but it must not keep showing rows.
    if (!model->valid()) {
        QCOMPARE(model->rowCount(), 0);
        return;
    }
    QCOMPARE(model->rowCount(), m_document->size(path));
    // data() without an argument reads the display role, which is where this model has to offer
    // the element's value.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row).data(), ProtobufReflection::toQmlValue(m_document->read(
                                                   path + u'[' + QString::number(row) + u']')));
}

// What the document holds for a key of a message's map: a field by its own name, or a field of a
// singular sub-message as "field_subfield".
QVariant TestConfigModelScript::expectedKey(const QString &messagePath, const QString &key)
{
    // An empty path stands for the document itself, whose fields are read without a leading dot.
    const QString prefix = messagePath.isEmpty() ? QString() : messagePath + u'.';
    const QVariant direct = m_document->read(prefix + key);
    // The direct name is tried first, so a field whose own name contains an underscore is not
    // split.
    if (direct.isValid())
        return direct;
    // Splits at the first underscore: "calTable_name" is cut at 8 and read as "calTable.name".
    const qsizetype cut = key.indexOf(u'_');
    return m_document->read(prefix + key.left(cut) + u'.' + key.mid(cut + 1));
}

// Walks the keys that the model offers and looks each one up in the document, so the test needs no
// list of field names per message type.
void TestConfigModelScript::verifyConfigModel(const ConfigModel *model)
{
    const QString path = model->path();
    // A bound path may name nothing for a while, for instance after an element was removed, and
    // then there is no map to compare.
    if (!model->valid())
        return;
    QVERIFY(model->data());
    const QStringList keys = model->data()->keys();
    // Without this check an empty map would pass, because the loop below would compare nothing.
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys)
        QVERIFY2(model->data()->value(key) == ProtobufReflection::toQmlValue(expectedKey(path, key)),
                 qPrintable(path + u' ' + key));
}

// Repeats the model's search by key as a plain scan over the copy and compares both outcomes, the
// found element as well as the missing key.
void TestConfigModelScript::verifyMapModel(const ConfigMapModel *model)
{
    if (!m_config->root()->hasMessage()) {
        QVERIFY(!model->valid());
        return;
    }
    const QString path = model->path();
    const int size = m_document->size(path);
    QCOMPARE(model->length(), size);
    // Stays -1 when no element has the key. The loop stops at the first match, so with duplicate
    // keys the lowest index is expected.
    int found = -1;
    for (int row = 0; row < size && found < 0; ++row) {
        // The field name has to match the keyField that the test body sets on the model.
        if (m_document->read(path + u'[' + QString::number(row) + "].channelId") == model->key())
            found = row;
    }
    QCOMPARE(model->missingKey(), found < 0);
    if (found < 0)
        return;
    const QString element = path + u'[' + QString::number(found) + u']';
    QVERIFY(model->valid());
    // The model must report the element's indexed path, since pages build the paths of their edits
    // from it.
    QCOMPARE(model->dataPath(), element);
    QCOMPARE(model->data()->value("valueStr"), m_document->read(element + ".valueStr"));
    QCOMPARE(model->data()->value("value"), m_document->read(element + ".value"));
}

// An entry of the list is a map from field name to value, so a key appended to the element's path
// gives the path to compare with, such as "dialConfig.map[1].value" below its gauge.
void TestConfigModelScript::verifyVariantModel(const ConfigVariantListModel *model)
{
    const QString path = model->path();
    if (!model->valid())
        return;
    const QVariantList list = model->list();
    QCOMPARE(list.size(), m_document->size(path));
    for (int row = 0; row < list.size(); ++row) {
        const QVariantMap element = list[row].toMap();
        // An empty entry would otherwise pass, as the inner loop would not run.
        QVERIFY(!element.isEmpty());
        for (auto it = element.cbegin(); it != element.cend(); ++it)
            QCOMPARE(it.value(),
                     m_document->read(path + u'[' + QString::number(row) + "]." + it.key()));
    }
}

// Binds the models to a loaded document, checks them once, then runs the script with a full check
// after each step. The document is mounted before the models are created, so they start out with
// content.
void TestConfigModelScript::everyModelFollowsTheDocument()
{
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());

    // The paths cover lists that the verbs change directly as well as one below screenConfigs[1],
    // an element that the script moves, overwrites in part and removes. The slow telemetry
    // channels show the same for a list of plain numbers.
    const std::vector<ConfigListModel *> lists {
        itemModel<ConfigListModel>("alarms.alarms"),
        itemModel<ConfigListModel>("screens.layers"),
        itemModel<ConfigListModel>("screens.screenConfigs"),
        itemModel<ConfigListModel>("screens.screenConfigs[1].gaugeConfigs"),
        itemModel<ConfigListModel>("analog.voltageConfigs"),
        itemModel<ConfigListModel>("telemetryProvider.slowChannels"),
        itemModel<ConfigListModel>("tableChannels.tableChannels"),
    };
    auto *channels = itemModel<ConfigChannelListModel>("userChannels.channels");
    // A sorted view over the channels: it re-sorts only when a change names its sort role.
    auto *byName = new QSortFilterProxyModel;
    m_owned.emplace_back(byName);
    byName->setSourceModel(channels);
    // The role number is looked up by name and must be set before sort(), which orders the rows by
    // this role.
    byName->setSortRole(channels->roleNames().key("name"));
    byName->sort(0);
    auto *byNameMirror = new ModelMirror(byName);
    m_owned.emplace_back(byNameMirror);
    m_mirrors.emplace_back("channels sorted by name", byNameMirror);

    const std::vector<ConfigFieldListModel *> fields {
        itemModel<ConfigFieldListModel>("tableChannels.tableChannels[0].table.columnHeaders"),
        itemModel<ConfigFieldListModel>("tableChannels.tableChannels[1].table.rowHeaders"),
        itemModel<ConfigFieldListModel>("telemetryProvider.slowChannels"),
        itemModel<ConfigFieldListModel>("telemetryProvider.fastChannels"),
    };
    // The empty path at the end binds a model to the document's top level.
    const std::vector<ConfigModel *> messages {
        objectModel<ConfigModel>("brightnessControl"),
        objectModel<ConfigModel>("alarms.alarms[1]"),
        objectModel<ConfigModel>("screens.screenConfigs[1].gaugeConfigs[0]"),
        objectModel<ConfigModel>("telemetryProvider"),
        objectModel<ConfigModel>(""),
    };
    // The key field and the key are set after the model is bound, so it has to search again when
    // they change.
    auto *constants = objectModel<ConfigMapModel>("constantChannelValues");
    constants->set_keyField("channelId");
    constants->set_key(268435459u);
    const std::vector<ConfigVariantListModel *> variants {
        objectModel<ConfigVariantListModel>("screens.screenConfigs[0].gaugeConfigs[0].dialConfig.map"),
        objectModel<ConfigVariantListModel>(
                "screens.screenConfigs[1].gaugeConfigs[0].multiImageConfig.images"),
    };

    // Takes a fresh copy of the document and runs the checks. A difference in a mirror returns
    // from the lambda at once, while a failure inside a verify method lets the remaining ones run.
    const auto verifyAll = [&] {
        m_document = std::make_unique<DocumentCopy>(m_config->root()->message());
        for (const auto &[path, mirror] : m_mirrors)
            QVERIFY2(mirror->difference().isEmpty(),
                     qPrintable(path + QStringLiteral(": ") + mirror->difference()));
        for (const ConfigListModel *model : lists)
            verifyListModel(model);
        verifyChannelModel(channels);
        // Compares neighbours up to the last pair, so a view with no rows or a single row passes.
        for (int row = 0; row + 1 < byName->rowCount(); ++row)
            QVERIFY(byName->index(row, 0).data(byName->sortRole()).toString() <=
                    byName->index(row + 1, 0).data(byName->sortRole()).toString());
        for (const ConfigFieldListModel *model : fields)
            verifyFieldModel(model);
        for (const ConfigModel *model : messages)
            verifyConfigModel(model);
        verifyMapModel(constants);
        for (const ConfigVariantListModel *model : variants)
            verifyVariantModel(model);
    };

    verifyAll();
    for (const Step &step : script()) {
        step.run(*m_config);
        verifyAll();
        // The script stops at the first failing step, because later steps build on its result.
        // QFAIL adds the step's name, which the failures reported from inside the checks do not
        // carry.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after the step: ") + QLatin1String(step.name)));
    }

    // Cleared: every model is empty or invalid, and the views were told.
    for (const ConfigListModel *model : lists) {
        QVERIFY(!model->valid());
        QCOMPARE(model->rowCount(), 0);
    }
    for (const ConfigModel *model : messages)
        QVERIFY(!model->valid());
    // Checked directly as well, in addition to the map model's branch for a root without a
    // message.
    QVERIFY(!constants->valid());
}

// A QCoreApplication is enough here, as nothing in this test opens a window.
QTEST_GUILESS_MAIN(TestConfigModelScript)
#include "tst_configmodelscript.moc"

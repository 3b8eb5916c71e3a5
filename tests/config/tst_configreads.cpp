// Reading never changes a configuration document: every path of the schema, read through every
// function the pages and their models read with, on a filled document and on an empty one, leaves
// the document's bytes as they were; and a model that shows a message not yet set finds it once
// an edit sets it.

#include "configchange.h"
#include "configfield.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configschema.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "temporarysettings.h"

#include <functional>
#include <google/protobuf/descriptor.h>
#include <memory>

#include <QAbstractItemModelTester>
#include <QQmlPropertyMap>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Cmd = ConfigurationCommand::Cmd;
using Type = ConfigurationPresenter::ConfigType;

namespace {

/// Every path of a schema, by what it names. Each element is named as the pages name it, first
/// and last; a message type inside itself is not walked again.
struct SchemaPaths
{
    // Holds list elements too, as path[0] and path[-1], but not the empty path of the document
    // itself.
    QStringList fields; ///< every field and element
    // The empty path comes first in this list, standing for the document.
    QStringList messages; ///< singular message fields and elements of lists of messages
    QStringList messageLists;
    // Lists of plain values, named without an index.
    QStringList valueLists;
    // Singular table fields only; a table that is an element of a list is found under messages.
    QStringList tables;
};

// Goes through the schema and not through a document, so the paths are the same whether the
// document is filled or empty. inside is the chain of types from the root down to this one. Each
// call adds its type and takes it off again, which ends recursion yet lets the same type be walked
// under several parents.
void walk(const Descriptor *type, const QString &prefix, QList<const Descriptor *> &inside,
          SchemaPaths &paths)
{
    inside.append(type);
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor *field = type->field(i);
        // With the prefix "screens.screenConfigs[0]" a field called name gives
        // "screens.screenConfigs[0].name"; at the root there is no prefix and so no leading dot.
        const QString path = (prefix.isEmpty() ? QString() : prefix + u'.') +
                QString::fromStdString(field->name());
        paths.fields << path;
        const Descriptor *sub = field->message_type();
        // A single plain value is fully described by its own path and has nothing below it.
        if (!field->is_repeated() && !sub)
            continue;
        // The elements of such a list have no fields, so both element paths are noted here and the
        // walk goes no deeper.
        if (!sub) {
            paths.valueLists << path;
            paths.fields << path + "[0]" << path + "[-1]";
            continue;
        }
        QString next = path;
        // A list is entered only through [0]. The last element has the same type, so walking below
        // [-1] as well would repeat the same fields; its own path is still recorded.
        if (field->is_repeated()) {
            paths.messageLists << path;
            next = path + "[0]";
            paths.messages << next << path + "[-1]";
            paths.fields << next << path + "[-1]";
        } else {
            paths.messages << path;
            if (sub == api::Table::descriptor())
                paths.tables << path;
        }
        // A type already on the chain keeps its path in the lists but is not entered, as it would
        // never end.
        if (!inside.contains(sub))
            walk(sub, next, inside, paths);
    }
    // Taken off so that a later sibling of the same type is walked in full.
    inside.removeLast();
}

SchemaPaths schemaPaths(const Descriptor *root)
{
    SchemaPaths paths;
    QList<const Descriptor *> inside;
    walk(root, QString(), inside, paths);
    // The walk only notes fields, so the root has to be added by hand for the reads that take a
    // message path.
    paths.messages.prepend(QString());
    return paths;
}

// A field of plain type of the list's elements, for a keyed map over it.
QString keyFieldOf(const Message &document, const QString &listPath)
{
    // Follows the path through descriptors only, so it also works where the document has no such
    // list.
    const google::protobuf::Descriptor *type = document.GetDescriptor();
    for (const QString &segment : listPath.split(u'.')) {
        // The index is cut off, "gaugeConfigs[0]" becoming "gaugeConfigs", because a descriptor
        // knows fields and not elements.
        const QString name = segment.section(u'[', 0, 0);
        const FieldDescriptor *field = type->FindFieldByName(name.toStdString());
        // An unknown name or a plain field on the way gives an empty key field.
        if (!field || !field->message_type())
            return {};
        // After the last segment this is the element type of the list.
        type = field->message_type();
    }
    for (int i = 0; i < type->field_count(); ++i) {
        // The first field that is neither a message nor a list will do; which one it is does not
        // matter for a read.
        if (!type->field(i)->message_type() && !type->field(i)->is_repeated())
            return QString::fromStdString(type->field(i)->name());
    }
    return {};
}

// Every role of the first rows, as a view asks them.
void readRows(const QAbstractItemModel &model)
{
    // The values are thrown away, since only the effect of asking on the document counts.
    const QList<int> roles = model.roleNames().keys();
    // At most two rows and two columns are read. The lower bound of one column makes sure that
    // data() is called even for a model that reports no columns, and an empty model reads nothing.
    for (int row = 0; row < std::min(model.rowCount(), 2); ++row) {
        for (int column = 0; column < std::clamp(model.columnCount(), 1, 2); ++column) {
            for (const int role : roles)
                model.data(model.index(row, column), role);
            // Asked for separately because a model with role names of its own need not list the
            // display role.
            model.data(model.index(row, column), Qt::DisplayRole);
        }
    }
}

}

// Two sides of the same rule: reading must not create a message that is not set, and a model bound
// below such a message must still notice when a command creates it.
class TestConfigReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingEveryPathChangesNothing_data();
    void readingEveryPathChangesNothing();
    void modelsFindAMessageSetLater_data();
    void modelsFindAMessageSetLater();

private:
    // Kept as a member so that the settings stay in place for every test and are given back when
    // the test object goes.
    std::unique_ptr<TestSupport::TemporarySettings> m_settings;
};

void TestConfigReads::initTestCase()
{
    // Copies go to the clipboard under the application's name.
    m_settings = std::make_unique<TestSupport::TemporarySettings>();
}

void TestConfigReads::readingEveryPathChangesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("filled");
    // The least number of fields the walk must find, so that it is known to walk the schema.
    QTest::addColumn<int>("least");
    // Both states are needed. In the filled document the paths lead to real elements; in the empty
    // one [0] and [-1] name nothing, and a read that created what it looked for would show.
    QTest::newRow("filled display configuration") << int(Type::Function) << true << 1000;
    QTest::newRow("empty display configuration") << int(Type::Function) << false << 1000;
    QTest::newRow("filled device settings") << int(Type::Device) << true << 10;
    QTest::newRow("empty device settings") << int(Type::Device) << false << 10;

}

void TestConfigReads::readingEveryPathChangesNothing()
{
    QFETCH(int, type);
    QFETCH(bool, filled);
    QFETCH(int, least);
    const bool function = type == Type::Function;
    // Held by its base type, so the checks below work through reflection and are shared by all
    // kinds of configuration.
    std::shared_ptr<Message> document;
    if (function)
        document = std::make_shared<api::DashFunctionConfig>();
    else if (type == Type::Device)
        document = std::make_shared<api::DashDeviceConfig>();
    else
        document = std::make_shared<api::DashVolatileConfig>();
    // Left as constructed, the document has no message set and no list elements.
    if (filled)
        TestSupport::fillMessage(document.get(), 3);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TestSupport::LogCapture quiet;
    if (function)
        presenter.setBinaryConfiguration(document);
    else if (type == Type::Device)
        presenter.setBinaryDeviceConfiguration(document);
    else
        presenter.setBinaryVolatileConfiguration(document);
    ConfigRoot *root = presenter.rootForType(type);
    const auto kind = Type(type);
    ConfigSchema schema;
    // Receives the files that FileSave writes and is deleted with its content when the test row
    // ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Taken after mounting, so only reads are measured. A submessage that was merely created is
    // still written as a tag with length 0, so even an empty one changes these bytes.
    const std::string before = document->SerializeAsString();

    // Each read, then the bytes: the first read that changed them is named.
    const auto check = [&](const QString &how, const QString &path) {
        // An empty string means unchanged; otherwise it names the function and the path.
        return document->SerializeAsString() == before
                ? QString()
                : QStringLiteral("%1 of \"%2\" changed the document").arg(how, path);
    };
    // Runs one read and compares at once, so a change is tied to the read that caused it. Objects
    // made inside the read are already destroyed by then, which puts their destructors under the
    // same check.
    const auto expectUnchanged = [&](const QString &how, const QString &path,
                                     const std::function<void()> &read) {
        read();
        const QString failure = check(how, path);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    };

    const SchemaPaths paths = schemaPaths(document->GetDescriptor());
    // Without this a walk that found nothing would let all the loops below pass without a single
    // read.
    QVERIFY2(paths.fields.size() >= least, qPrintable(QString::number(paths.fields.size())));
    // The table loop must not run empty for the display configuration; device settings may have no
    // tables.
    QVERIFY(!paths.tables.isEmpty() || !function);
    for (const QString &path : paths.fields) {
        expectUnchanged("read", path, [&] { presenter.read(path, kind); });
        expectUnchanged("readValue", path, [&] {
            ProtobufReflection::readValue(*document, path);
            ProtobufReflection::holderPresent(*document, path);
        });
        expectUnchanged("ConfigSchema.field", path, [&] { schema.field(root, path); });
        // Both take a pointer through which the document could be changed, so the type system does
        // not rule it out. The second path ends in [-1], which on the empty document has no alarm
        // to name.
        expectUnchanged("normalisePath", path, [&] {
            ProtobufReflection::normalisePath(document.get(), path);
            ConfigChange::holds(document.get(), path, QStringLiteral("alarms.alarms[-1]"));
        });
        // A new object for each path, bound the way a page binds it: root first, then path. Both
        // its value and its problem are read.
        expectUnchanged("ConfigField", path, [&] {
            ConfigField field;
            field.setRoot(root);
            field.set_path(path);
            field.value();
            field.problem();
        });
    }
    for (const QString &path : paths.messages) {
        expectUnchanged("ConfigModel", path, [&] {
            ConfigModel model;
            model.setRoot(root);
            model.set_path(path);
            // There may be no map for a path, so its keys are read only if it exists.
            if (QQmlPropertyMap *map = model.data())
                map->keys();
        });
        expectUnchanged("ConfigSchema.fields", path, [&] {
            schema.fields(root, path);
            schema.messageHints(root, path);
        });
        // The same list and key names are asked of every message, whether or not its type has
        // them, so the search must also fail without leaving a trace.
        expectUnchanged("elementsHolding", path, [&] {
            ProtobufReflection::elementsHolding(*document, path, QStringLiteral("layerConfigs"),
                                          QStringLiteral("layerId"), 0);
        });
        // These go through modify() like the commands that edit, but only take something out of
        // the document. Each path writes to the same file name again.
        expectUnchanged("Copy and FileSave", path, [&] {
            presenter.modify(Cmd::Copy, path, QVariant(), kind);
            presenter.modify(Cmd::FileSave, path,
                             QUrl::fromLocalFile(folder.filePath("fragment")).toString(), kind);
        });
        // These two take no configuration kind, so they are asked for the display configuration
        // only.
        if (function) {
            expectUnchanged("messageAtPath", path, [&] {
                presenter.messageAtPath(path);
                presenter.getPartialConfigSerializedString(path);
            });
        }
    }
    // The size, list model and problem reads apply to lists of messages and lists of plain values
    // alike.
    for (const QString &path : paths.messageLists + paths.valueLists) {
        expectUnchanged("size", path, [&] { presenter.size(path, kind); });
        expectUnchanged("ConfigListModel", path, [&] {
            ConfigListModel model;
            model.setRoot(root);
            model.set_path(path);
            readRows(model);
            model.value(QStringLiteral("name"), 0);
        });
        expectUnchanged("problems", path, [&] { schema.problems(root, { path }); });
    }
    for (const QString &path : paths.messageLists) {
        expectUnchanged("elementsHolding", path, [&] {
            ProtobufReflection::elementsHolding(*document, path, QStringLiteral("layerConfigs"),
                                          QStringLiteral("layerId"), 0);
        });
        // Key field and key are set before the path, so the map knows how to look up its element
        // once it is bound to the list.
        expectUnchanged("ConfigMapModel", path, [&] {
            ConfigMapModel model;
            model.setRoot(root);
            model.set_keyField(keyFieldOf(*document, path));
            model.set_key(0);
            model.set_path(path);
        });
        expectUnchanged("ConfigVariantListModel", path, [&] {
            ConfigVariantListModel model;
            model.setRoot(root);
            model.set_path(path);
            model.list();
        });
    }
    for (const QString &path : paths.valueLists) {
        expectUnchanged("ConfigFieldListModel", path, [&] {
            ConfigFieldListModel model;
            model.setRoot(root);
            model.set_path(path);
            readRows(model);
        });
    }
    // The table and its axis are separate models bound to the same path, and both are read within
    // one check.
    for (const QString &path : paths.tables) {
        expectUnchanged("ConfigTableModel", path, [&] {
            ConfigTableModel table;
            table.setRoot(root);
            table.set_path(path);
            readRows(table);
            ConfigTableAxisModel axis;
            axis.setRoot(root);
            axis.set_path(path);
            readRows(axis);
        });
    }
}

void TestConfigReads::modelsFindAMessageSetLater_data()
{
    // shows is the expected result as text, whatever the model: a count for the lists and the map,
    // a field's value for the message.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shows");

    // Each model is bound below a message that is not set; the command sets it.
    const QString group = "screens.screenConfigs[0].gaugeConfigs[0].layerGroupConfig";
    // The append has to create layerGroupConfig on the way to the list, so one command sets the
    // holder and adds the first entry.
    QTest::newRow("list, append") << "list" << group + ".layerConfigs" << "append" << "1";
    // The edit creates shiftPattern while its list of points is still empty. The model must take
    // up the new holder without showing a row, and then see the append.
    QTest::newRow("list, its holder set by an edit beside it, then an append")
            << "list" << "shiftPattern.shiftPatternPoints"
            << "edit shiftPattern.brightnessMode=1; append" << "1";
    // Editing a field inside the unset message is what creates it, and the model must then show
    // the new value G.
    QTest::newRow("message, edit") << "message" << group << "edit " + group + ".name=G"
                                   << "G";
    QTest::newRow("message of a message, edit")
            << "message" << "shiftPattern" << "edit shiftPattern.brightnessMode=1" << "1";
    QTest::newRow("keyed map, append") << "map" << group + ".layerConfigs" << "append" << "1";
    // For a list of plain values the append carries the value itself, here 7; one row is expected.
    QTest::newRow("values, append")
            << "values" << "telemetryProvider.fastChannels" << "append 7" << "1";
    QTest::newRow("variant list, append")
            << "variants" << group + ".layerConfigs" << "append" << "1";
}

void TestConfigReads::modelsFindAMessageSetLater()
{
    QFETCH(QString, model);
    QFETCH(QString, path);
    QFETCH(QString, command);
    QFETCH(QString, shows);

    auto document = std::make_shared<api::DashFunctionConfig>();
    // One screen with one gauge, because the paths name element 0 of both lists. The messages
    // under test stay unset.
    document->mutable_screens()->add_screenconfigs()->add_gaugeconfigs();
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    TestSupport::LogCapture quiet;
    presenter.setBinaryConfiguration(document);
    // Serves twice: binding a model must leave these bytes as they are, and the commands must
    // change them.
    const std::string mounted = document->SerializeAsString();

    // All five exist in every row, but only the one named by the row is given a root and a path.
    ConfigListModel list;
    ConfigModel message;
    ConfigMapModel map;
    ConfigFieldListModel values;
    ConfigVariantListModel variants;
    // Declared after the models, so it is destroyed before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
    if (model == "list") {
        list.setRoot(presenter.root());
        list.set_path(path);
        // Attached once the model is bound and before the commands, so the signals sent when the
        // message appears are checked against the item model contract.
        tester = std::make_unique<QAbstractItemModelTester>(
                &list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    } else if (model == "message") {
        message.setRoot(presenter.root());
        message.set_path(path);
    } else if (model == "map") {
        map.setRoot(presenter.root());
        // The same order as in the reading test, with the path last.
        map.set_keyField("layerId");
        map.set_key(0);
        map.set_path(path);
    } else if (model == "values") {
        values.setRoot(presenter.root());
        values.set_path(path);
        tester = std::make_unique<QAbstractItemModelTester>(
                &values, QAbstractItemModelTester::FailureReportingMode::QtTest);
    } else {
        variants.setRoot(presenter.root());
        variants.set_path(path);
    }
    // Bound, they set nothing.
    QCOMPARE(document->SerializeAsString(), mounted);

    // Steps are split at "; ", so "edit shiftPattern.brightnessMode=1; append" runs an edit and
    // then an append on the bound path.
    for (const QString &step : command.split(QStringLiteral("; "))) {
        if (step.startsWith("edit ")) {
            // The first five characters are "edit ". What remains is cut at "=" into path and
            // value, "shiftPattern.brightnessMode" and "1"; the value is passed as text.
            const QString target = step.mid(5);
            presenter.modify(Cmd::Edit, target.section(u'=', 0, 0), target.section(u'=', 1));
        } else {
            // A bare "append" has no second word and passes an invalid variant, while "append 7"
            // passes the unsigned number 7.
            const QString number = step.section(u' ', 1);
            presenter.modify(Cmd::Append, path,
                             number.isEmpty() ? QVariant() : QVariant(number.toUInt()));
        }
    }
    // If the commands had changed nothing, what the model shows would prove nothing.
    QVERIFY(document->SerializeAsString() != mounted);

    QString shown;
    // The models are read as they stand, without setting root or path again, so the result is
    // right only if they noticed the change themselves.
    if (model == "list")
        shown = QString::number(list.rowCount());
    else if (model == "message")
        shown = message.data()->value(path.contains("shiftPattern") ? "brightnessMode" : "name")
                        .toString();
    else if (model == "map")
        shown = QString::number(map.length());
    else if (model == "values")
        shown = QString::number(values.rowCount());
    else
        shown = QString::number(variants.list().size());
    QCOMPARE(shown, shows);
}

// Creates the application object before the test runs, which the clipboard used by the Copy
// command depends on.
QTEST_MAIN(TestConfigReads)
#include "tst_configreads.moc"

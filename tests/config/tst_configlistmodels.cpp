// The list models over repeated fields: the list model's roles and how it answers each kind of
// change, the channel list model's role translation (also through a sorting and filtering
// proxy), and the plain field list.

#include "channelroles.h"
#include "configchannellistmodel.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages_dash.pb.h"
#include "modelmirror.h"
#include "protofill.h"
#include "sampleconfig.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;
using TestSupport::LogCapture;

namespace {

// The signals a model gave, in order, as short texts: "inserted 3 3", "changed 0 3 [256]",
// "length 4", "reset".
class ModelLog : public QObject
{
public:
    // No Q_OBJECT is needed, because the signals go to lambdas with this object as context. That
    // context also ends the connections when the log is destroyed, so a log must not be expected
    // to record beyond its own scope.
    explicit ModelLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int f, int l) { add("inserted", f, l); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int f, int l) { add("removed", f, l); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { entries << "reset"; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &tl, const QModelIndex &br, const QList<int> &roles) {
                    // Roles keep the order in which the model sent them, so the expected texts
                    // check that order too. An empty list, which in Qt means that every role may
                    // have changed, becomes "[]".
                    QStringList names;
                    for (int role : roles)
                        names << QString::number(role);
                    add("changed", tl.row(), br.row(), u'[' + names.join(u',') + u']');
                });
        // The cast gives null for a ConfigFieldListModel, so its logs hold no "length" entries. It
        // succeeds for ConfigChannelListModel, whose expected logs do contain them.
        if (auto *list = qobject_cast<ConfigListModel *>(model))
            connect(list, &ConfigListModel::lengthChanged, this,
                    [this](int length) { entries << QStringLiteral("length %1").arg(length); });
    }

    // Hands over the entries and empties the log, so each comparison covers just the signals since
    // the previous take().
    QStringList take()
    {
        QStringList out = entries;
        entries.clear();
        return out;
    }

private:
    void add(const char *what, int first, int last, const QString &extra = {})
    {
        QString entry = QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(first).arg(last);
        // Row insertions and removals pass no extra text and end after the two row numbers. A
        // change always passes at least "[]", so its brackets are always written.
        if (!extra.isEmpty())
            entry += u' ' + extra;
        entries << entry;
    }

    QStringList entries;
};

}

// Tests work on the sample document in m_config, which init() loads afresh, and mostly follow one
// pattern: bound() makes a model on a path, a ModelLog or ModelMirror is attached, the document is
// changed through m_config, and the signals are compared with the rows the model then holds.
class TestConfigListModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roleTableFollowsTheElementType();
    void readsRowsAndRoles();
    void fieldRolesOfOddNames();
    void resolutionStates_data();
    void resolutionStates();
    void answersInsertsAndRemovals();
    void answersValueChanges_data();
    void answersValueChanges();
    void changeAboveChangesRows();
    void mountAndClear();

    void channelRolesFromTheId();
    void channelRolesTranslated();
    void channelRolesThroughAProxy();
    void channelRolesOnAnotherElementType();

    void fieldListReadsValues();
    void fieldListFollowsItsList();
    void fieldListPathStates_data();
    void fieldListPathStates();
    void fieldListReresolvesAfterChangesAbove();

private:
    template<typename Model>
    std::unique_ptr<Model> bound(const QString &path, ConfigRoot *root = nullptr,
                                 bool tested = true);

    // Owns the document the bound models read, so it has to outlive them. They are locals of the
    // test functions and are gone before cleanup() runs.
    std::unique_ptr<ConfigurationPresenter> m_config;
};

// Qt Test runs this before each test function and before each data row, so an edit made in one
// case cannot be seen in the next.
void TestConfigListModels::init()
{
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_config->setBinaryConfiguration(TestSupport::sampleFunctionConfig());
}

void TestConfigListModels::cleanup()
{
    m_config.reset();
}

template<typename Model>
std::unique_ptr<Model> TestConfigListModels::bound(const QString &path, ConfigRoot *root,
                                                   bool tested)
{
    auto model = std::make_unique<Model>();
    // The path is set while the model still has no root, so it is setRoot that first gives the
    // path something to resolve against.
    model->set_path(path);
    model->setRoot(root ? root : m_config->root());
    // The tester is created last, so its first pass already sees the filled model. The model is
    // its parent and deletes it, which is why no pointer is kept.
    if (tested)
        new QAbstractItemModelTester(model.get(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 model.get());
    return model;
}

void TestConfigListModels::roleTableFollowsTheElementType()
{
    auto model = bound<ConfigListModel>("analog.voltageConfigs");
    // Two fixed roles come first, then the element's fields from 258 on. Fields of a sub-message
    // are listed as "message_field", so calTable.name becomes calTable_name with role 260. A
    // repeated field such as calTable_values has a single role. Adding a field to the schema in
    // the middle would shift the numbers after it.
    const QHash<int, QByteArray> expected {
        { 256, "path" },
        { 257, "modelData" },
        { 258, "channelId" },
        { 259, "calTable_values" },
        { 260, "calTable_name" },
        { 261, "hwConfig_type" },
        { 262, "hwConfig_pullup" },
        { 263, "hwConfig_range" },
        { 264, "typeConfig_type" },
        { 265, "typeConfig_resistanceConfig" },
        { 266, "typeConfig_voltageReference" },
        { 267, "typeConfig_highThreshold" },
        { 268, "typeConfig_lowThreshold" },
        { 269, "filterStrength" },
    };
    QCOMPARE(model->roleNames(), expected);

    // A list of scalars has only the path and the element; a new path brings a new table.
    model->set_path("telemetryProvider.slowChannels");
    QCOMPARE(model->roleNames(),
             (QHash<int, QByteArray> { { 256, "path" }, { 257, "modelData" } }));
    // For a scalar list modelData is the value itself, not a map.
    QCOMPARE(model->index(1).data(257), QVariant(16778317u));
}

void TestConfigListModels::readsRowsAndRoles()
{
    auto model = bound<ConfigListModel>("analog.voltageConfigs");
    QVERIFY(model->valid());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->length(), 2);
    // Looking roles up by name keeps the checks below independent of the numbering. QHash::key()
    // gives 0 for a name it does not find, and 0 is Qt::DisplayRole, so a misspelt name here would
    // ask for that role.
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(model->index(0).data(roles.key("path")), QVariant("analog.voltageConfigs[0]"));
    QCOMPARE(model->index(0).data(roles.key("channelId")), QVariant(16778417u));
    QCOMPARE(model->index(0).data(roles.key("calTable_name")), QVariant("Oil 0-10 bar"));
    // A repeated field reads as its first element (here of a sub-message).
    QCOMPARE(model->index(0).data(roles.key("calTable_values")).toMap().value("input").toDouble(),
             0.5);
    QCOMPARE(model->index(1).data(roles.key("calTable_values")).toMap().value("input").toDouble(),
             0.2);
    // The modelData role holds the whole element as a map keyed by field name.
    QCOMPARE(model->index(0).data(roles.key("modelData")).toMap().value("filterStrength"),
             QVariant(2));

    // Reading an unset sub-message shows its defaults and leaves the document alone.
    const QString before = m_config->getPartialConfigSerializedString("analog").c_str();
    QCOMPARE(model->index(1).data(roles.key("hwConfig_type")), QVariant(0));
    QCOMPARE(QString(m_config->getPartialConfigSerializedString("analog").c_str()), before);

    // value() reads by role name and row. The three calls after this one give an invalid QVariant:
    // voltage configs have no "message" field, row 5 is beyond the two rows, and row -1 is
    // negative.
    QCOMPARE(model->value("channelId", 1), QVariant(16778317u));
    QCOMPARE(model->value("message", 1), QVariant());
    QCOMPARE(model->value("channelId", 5), QVariant());
    QCOMPARE(model->value("calTable", -1), QVariant());

    // The path role reads past the end; everything else does not.
    QCOMPARE(model->data(model->index(0).sibling(0, 0), 256).toString(),
             QStringLiteral("analog.voltageConfigs[0]"));
    auto alarms = bound<ConfigListModel>("alarms.alarms");
    QCOMPARE(alarms->rowCount(), 3);
    // Row 5 is past the last of the three alarms and reads as nothing, while row 2 is the last
    // valid one.
    QCOMPARE(alarms->value("message", 5), QVariant());
    QCOMPARE(alarms->value("message", 2), QVariant("Fuel low"));
    QCOMPARE(alarms->index(1).data(alarms->roleNames().key("message")), QVariant("Oil pressure low"));
    // An empty repeated field reads as nothing.
    QCOMPARE(alarms->index(2).data(alarms->roleNames().key("conditions")), QVariant());
}

void TestConfigListModels::fieldRolesOfOddNames()
{
    // The obsolete CAN lists have a field whose schema name holds "_": it gets a role, which
    // reads nothing, since the name splits into a sub-message that does not exist.
    m_config->modify(Cmd::Append, "canBuses[0].receiveMessages_OBSOLETE",
                     QVariantMap { { "name", "Legacy" }, { "groupName_OBSOLETE", "Old group" } });
    auto model = bound<ConfigListModel>("canBuses[0].receiveMessages_OBSOLETE");
    const QHash<int, QByteArray> roles = model->roleNames();
    // A missing name would give role 0 and the next check could pass for the wrong reason, so this
    // first proves that the role exists.
    QVERIFY(roles.key("groupName_OBSOLETE") >= ConfigListModel::FirstFieldRole);
    QCOMPARE(model->index(0).data(roles.key("groupName_OBSOLETE")), QVariant());
    QCOMPARE(model->index(0).data(roles.key("name")), QVariant("Legacy"));
    // A role number outside the table reads as an invalid QVariant.
    QCOMPARE(model->index(0).data(9999), QVariant());
}

void TestConfigListModels::resolutionStates_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("rows");
    // Whether views are told to drop their rows: only a list of another kind of element, whose
    // roles they learn at a reset, does; one that is not there takes its rows out.
    QTest::addColumn<bool>("reset");

    // The test starts on this same path, so setting it again must neither move rows nor reset.
    QTest::newRow("a list") << "alarms.alarms" << true << 3 << false;
    QTest::newRow("a list inside an element") << "alarms.alarms[1].conditions" << true << 2 << true;
    // A negative index counts from the end, so [-1] names the last screen. Its gauges are another
    // element type than the alarms, hence the reset.
    QTest::newRow("negative index above") << "screens.screenConfigs[-1].gaugeConfigs" << true << 2 << true;
    // The field resolves, so the model is valid, but a singular field has no elements and shows no
    // rows.
    QTest::newRow("a field that is no list") << "brightnessControl.singleModeBrightness" << true << 0 << true;
    QTest::newRow("a missing field") << "alarms.nothing" << false << 0 << false;
    QTest::newRow("a path that does not resolve") << "alarms.alarms[7].conditions" << false << 0 << false;
    // An element is not a list: with the index at the end, the path leaves the model invalid.
    QTest::newRow("an element path") << "alarms.alarms[1]" << false << 0 << false;
    QTest::newRow("empty") << "" << false << 0 << false;
}

void TestConfigListModels::resolutionStates()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QFETCH(int, rows);
    QFETCH(bool, reset);

    // Starts with three rows, so a path that does not resolve has to announce the removal of those
    // three.
    auto model = bound<ConfigListModel>("alarms.alarms");
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    // The mirror has to be attached before the path changes, because it can only follow signals
    // given from then on.
    TestSupport::ModelMirror mirror(model.get());
    model->set_path(path);
    QCOMPARE(model->valid(), valid);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->length(), rows);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // What views were told adds up to the rows the model holds.
    QCOMPARE(mirror.difference(), QString());
}

void TestConfigListModels::answersInsertsAndRemovals()
{
    auto model = bound<ConfigListModel>("alarms.alarms");
    ModelLog log(model.get());
    const QString path = QString::number(ConfigListModel::PathRole);

    // Within the command: between the root's begin and end the model still shows 3 rows.
    int rowsAtBegin = -1;
    // Qt calls slots in the order they were connected, and this one is connected after bound()
    // gave the model its root. The initial -1 shows whether the lambda ran at all.
    connect(m_config->root(), &ConfigRoot::beginInsertRows, model.get(),
            [&] { rowsAtBegin = model->rowCount(); });
    m_config->modify(Cmd::Append, "alarms.alarms", QVariantMap { { "message", "New Alarm" } });
    QCOMPARE(rowsAtBegin, 3);
    // Three alarms make the new row number 3. The path role is then refreshed for rows 0 to 3, and
    // the new length comes last, once the rows are in place.
    QCOMPARE(log.take(), QStringList({ "inserted 3 3", "changed 0 3 [" + path + "]", "length 4" }));
    QCOMPARE(model->index(3).data(model->roleNames().key("message")), QVariant("New Alarm"));

    m_config->modify(Cmd::Remove, "alarms.alarms[0]");
    // Every row behind the removed one moves up and gets a new index in its path, so "Fuel low",
    // once row 2, now answers as alarms.alarms[1].
    QCOMPARE(log.take(), QStringList({ "removed 0 0", "changed 0 2 [" + path + "]", "length 3" }));
    QCOMPARE(model->index(1).data(ConfigListModel::PathRole), QVariant("alarms.alarms[1]"));
    QCOMPARE(model->index(1).data(model->roleNames().key("message")), QVariant("Fuel low"));

    m_config->modify(Cmd::Resize, "alarms.alarms", 1);
    // Shrinking from three to one removes rows 1 and 2 in a single step, not one signal per row.
    QCOMPARE(log.take(), QStringList({ "removed 1 2", "changed 0 0 [" + path + "]", "length 1" }));

    // A list elsewhere, and one inside an element of this list.
    m_config->modify(Cmd::Append, "screens.layers");
    QCOMPARE(log.take(), QStringList());
    m_config->modify(Cmd::Append, "alarms.alarms[0].conditions");
    // The row stays, but its element now holds one condition more, so modelData (257) of row 0 is
    // reported as changed. No row is inserted, since the new element belongs to the inner list.
    QCOMPARE(log.take(), QStringList({ "changed 0 0 [257]" }));
}

void TestConfigListModels::answersValueChanges_data()
{
    const QString all = QStringLiteral("[]");
    const QString message = QStringLiteral("[258,257]"); // the message field, then the element

    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QStringList>("expected");

    // Only the row named in the path is reported, with the field's own role and the element role
    // that contains it.
    QTest::newRow("a field of row 1") << "alarms.alarms" << "alarms.alarms[1].message"
                                      << QStringList { "changed 1 1 " + message };
    // Index -1 is turned into a real row before the signal goes out: with three alarms that is row
    // 2.
    QTest::newRow("a field of the last row") << "alarms.alarms" << "alarms.alarms[-1].message"
                                             << QStringList { "changed 2 2 " + message };
    QTest::newRow("the list itself") << "alarms.alarms" << "alarms.alarms"
                                     << QStringList { "changed 0 2 " + all };
    // A path that ends at an element names no field, and the model then refreshes all rows and
    // roles, just as for the list itself.
    QTest::newRow("one element") << "alarms.alarms" << "alarms.alarms[2]"
                                 << QStringList { "changed 0 2 " + all };
    // A field without a role of its own (inside a repeated sub-message) refreshes everything.
    QTest::newRow("inside a list of an element") << "alarms.alarms"
                                                 << "alarms.alarms[1].conditions[0].rhs"
                                                 << QStringList { "changed 0 2 " + all };
    // The path calTable.name maps to the flattened role calTable_name, which is 260 in the table
    // checked by roleTableFollowsTheElementType().
    QTest::newRow("a sub-message field") << "analog.voltageConfigs"
                                         << "analog.voltageConfigs[1].calTable.name"
                                         << QStringList { "changed 1 1 [260,257]" };
    // No role stands for a value this far down, so just the element role of the screen's row is
    // reported.
    QTest::newRow("deeper than any role") << "screens.screenConfigs"
                                          << "screens.screenConfigs[0].gaugeConfigs[0].dialConfig.minValue"
                                          << QStringList { "changed 0 0 [257]" };
    // Index 9 is beyond the three alarms; a signal for it would name a row that views do not have.
    QTest::newRow("a row the list does not hold") << "alarms.alarms" << "alarms.alarms[9].message"
                                                  << QStringList {};
    QTest::newRow("elsewhere") << "alarms.alarms" << "screens.layers[0].name" << QStringList {};
    QTest::newRow("a sibling") << "alarms.alarms" << "alarms.other" << QStringList {};
}

void TestConfigListModels::answersValueChanges()
{
    QFETCH(QString, list);
    QFETCH(QString, changed);
    QFETCH(QStringList, expected);

    auto model = bound<ConfigListModel>(list);
    ModelLog log(model.get());
    // Sends the notification alone, without editing a value, so the paths of the data rows need
    // not exist in the document.
    m_config->notifyDataChanged(m_config->root(), changed);
    QCOMPARE(log.take(), expected);
}

void TestConfigListModels::changeAboveChangesRows()
{
    auto gauges = bound<ConfigListModel>("screens.screenConfigs[1].gaugeConfigs");
    ModelLog log(gauges.get());
    TestSupport::ModelMirror mirror(gauges.get());
    QCOMPARE(gauges->index(0).data(gauges->roleNames().key("type")), QVariant(api::MultiImage));

    // Another screen comes to stand at index 1: the model shows its gauges, in the rows it has.
    m_config->modify(Cmd::Move, "screens.screenConfigs[2]", 1);
    QCOMPARE(log.take(), QStringList({ "changed 0 1 []" }));
    QCOMPARE(gauges->rowCount(), 2);
    QCOMPARE(gauges->index(1).data(gauges->roleNames().key("type")), QVariant(api::Text));
    QCOMPARE(mirror.difference(), QString());

    // The element holding the list goes: from the change's begin the model reads nothing of it.
    QVariant readAtBegin = QStringLiteral("not read");
    const auto atBegin = connect(m_config->root(), &ConfigRoot::beginRemoveRows, gauges.get(), [&] {
        readAtBegin = gauges->index(0).data(gauges->roleNames().key("type"));
    });
    // Removing C leaves A, B, so the path means B again. That is why row 0 reads MultiImage below,
    // as it did at the start.
    m_config->modify(Cmd::Remove, "screens.screenConfigs[1]");
    // The later removal must not run the lambda again, since the recorded value has served its
    // purpose.
    disconnect(atBegin);
    QCOMPARE(readAtBegin, QVariant());
    QCOMPARE(log.take(), QStringList({ "changed 0 1 []" }));
    QCOMPARE(gauges->index(0).data(gauges->roleNames().key("type")), QVariant(api::MultiImage));
    QCOMPARE(gauges->rowCount(), 2);
    QCOMPARE(mirror.difference(), QString());

    // Now A alone is left and index 1 names nothing, so the model drops both rows and reports
    // length 0.
    m_config->modify(Cmd::Remove, "screens.screenConfigs[1]");
    QVERIFY(!gauges->valid());
    QCOMPARE(gauges->rowCount(), 0);
    QCOMPARE(log.take(), QStringList({ "removed 0 1", "length 0" }));
    // An invalid model ignores the root until its path, root or document changes.
    m_config->modify(Cmd::Append, "screens.screenConfigs");
    // With this second append index 1 exists again, yet the model stays invalid, because it does
    // not look for its list again on row changes while unresolved.
    m_config->modify(Cmd::Append, "screens.screenConfigs");
    QVERIFY(!gauges->valid());
    gauges->set_path("screens.screenConfigs[0].gaugeConfigs");
    QVERIFY(gauges->valid());
    QCOMPARE(gauges->rowCount(), 3);
    // The new list has the same element type as the old one, so its three rows are inserted
    // without a reset.
    QCOMPARE(log.take(), QStringList({ "inserted 0 2", "length 3" }));

    // A change of the parent message finds the list again, in the rows it has.
    m_config->notifyDataChanged(m_config->root(), "screens");
    // The path still leads to the same three gauges, so all rows are refreshed but none are
    // inserted or removed, and no length is sent.
    QCOMPARE(log.take(), QStringList({ "changed 0 2 []" }));
    QCOMPARE(mirror.difference(), QString());
}

void TestConfigListModels::mountAndClear()
{
    // A root without a message yet, so the path has nothing to resolve to. It is declared before
    // the model and therefore outlives it.
    ConfigRoot root(ConfigurationPresenter::Client, "api", api::EnumReflectionAnchor_descriptor());
    auto model = bound<ConfigListModel>("alarms.alarms", &root);
    QVERIFY(!model->valid());
    // Created after bound(), so the first setRoot is not counted. Setting the same root again must
    // give no signal.
    QSignalSpy rootChanged(model.get(), &ConfigListModel::rootChanged);
    model->setRoot(&root);
    QCOMPARE(rootChanged.count(), 0);

    // Mounting a message is enough for the model to resolve its path; neither path nor root is set
    // again.
    root.setMessage(TestSupport::sampleFunctionConfig());
    QVERIFY(model->valid());
    QCOMPARE(model->rowCount(), 3);

    root.clear();
    QVERIFY(!model->valid());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->length(), 0);

    // Moved to another root, it no longer listens to the old one.
    root.setMessage(TestSupport::sampleFunctionConfig());
    model->setRoot(m_config->root());
    QCOMPARE(rootChanged.count(), 1);
    // Created after the move to the new root, so the count holds just what clearing the old root
    // would cause.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    root.clear();
    QCOMPARE(resets.count(), 0);
    QVERIFY(model->valid());
}

void TestConfigListModels::channelRolesFromTheId()
{
    // Base id 5, instance 2, user and event bits.
    const uint id = (1u << 28) | (1u << 29) | (2u << 16) | 5u;
    m_config->modify(Cmd::Edit, "userChannels.channels[1].id", id);
    auto model = bound<ConfigChannelListModel>("userChannels.channels");
    // The channel role names replace the base model's table, so views see the same names whatever
    // the schema calls the fields.
    QCOMPARE(model->roleNames(), channelRoleNames());

    const QModelIndex row = model->index(1);
    using namespace ChannelRoles;
    QCOMPARE(row.data(ChannelId), QVariant(id));
    QCOMPARE(row.data(BaseId), QVariant(5u));
    QCOMPARE(row.data(InstanceId), QVariant(2u));
    QCOMPARE(row.data(Version), QVariant(0u));
    QCOMPARE(row.data(IsEvent), QVariant(true));
    QCOMPARE(row.data(IsUser), QVariant(true));
    QCOMPARE(row.data(IsString), QVariant(false));
    // Name and units come from the element's own fields; changing the id above did not change
    // them.
    QCOMPARE(row.data(Name), QVariant("Fuel Used Lap"));
    QCOMPARE(row.data(Units), QVariant("L"));
    QCOMPARE(row.data(DecPlaces), QVariant(2u));
    QCOMPARE(row.data(DisplayMax), QVariant(10.0f));
    QCOMPARE(row.data(VariableName), QVariant("fuel_used_lap"));
    QCOMPARE(model->index(0).data(TypeId), QVariant(2u));
    QCOMPARE(model->index(0).data(Interpolate), QVariant(true));
    // An empty QString in a QVariant is not equal to an invalid QVariant, so this role is
    // answered, unlike those checked at the end of the test.
    QCOMPARE(row.data(TypeName), QVariant(QString()));
    QCOMPARE(row.data(IsPersistent), QVariant(false));
    // The schema's unitsId is not the catalogue's unit id.
    QCOMPARE(row.data(UnitsId), QVariant());
    QCOMPARE(row.data(BaseUnits), QVariant());
    QCOMPARE(row.data(AccessLevel), QVariant());
    QCOMPARE(row.data(Qt::DisplayRole), QVariant());
}

void TestConfigListModels::channelRolesTranslated()
{
    using namespace ChannelRoles;
    auto model = bound<ConfigChannelListModel>("userChannels.channels");
    model->roleNames();
    ModelLog log(model.get());

    // A channel of a category, which its name leaves as it is.
    m_config->modify(Cmd::Edit, "userChannels.channels[0].name", "Boost Aim");
    // The field's channel role, and the element's own role, which has no counterpart.
    QCOMPARE(log.take(), QStringList({ QStringLiteral("changed 0 0 [%1,257]").arg(Name) }));

    // The id feeds every role made from its bits.
    m_config->modify(Cmd::Edit, "userChannels.channels[0].id", 0x20000007u);
    QCOMPARE(log.take(),
             QStringList({ QStringLiteral("changed 0 0 [%1,%2,%3,%4,%5,%6,%7,257]")
                                   .arg(ChannelId)
                                   .arg(BaseId)
                                   .arg(InstanceId)
                                   .arg(Version)
                                   .arg(IsEvent)
                                   .arg(IsString)
                                   .arg(IsUser) }));

    // An empty role list has to stay empty through the translation, since it tells views that
    // every role may have changed.
    m_config->notifyDataChanged(m_config->root(), "userChannels.channels");
    QCOMPARE(log.take(), QStringList({ "changed 0 2 []" }));

    // The path role of the base has no channel counterpart and passes as it is.
    m_config->modify(Cmd::Append, "userChannels.channels",
                     QVariantMap { { "name", "Lambda" }, { "category", "User" } });
    // Four rows now exist, and the base path role 256 is refreshed for all of them.
    QCOMPARE(log.take(), QStringList({ "inserted 3 3", "changed 0 3 [256]", "length 4" }));
}

void TestConfigListModels::channelRolesThroughAProxy()
{
    using namespace ChannelRoles;
    auto model = bound<ConfigChannelListModel>("userChannels.channels");
    // Declared after the model and so destroyed before it, which keeps the proxy's source alive
    // for the proxy's whole life.
    QSortFilterProxyModel byName;
    byName.setSourceModel(model.get());
    byName.setSortRole(Name);
    byName.setFilterRole(IsEvent);
    // The proxy filters on text, and a false bool converts to "false", so this keeps the channels
    // that are not events.
    byName.setFilterFixedString("false");
    // Sorting starts with this call. After it the proxy keeps its order up to date when the source
    // reports changes, as dynamic sorting is on by default.
    byName.sort(0);
    new QAbstractItemModelTester(&byName, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 &byName);
    const auto names = [&byName] {
        QStringList out;
        for (int row = 0; row < byName.rowCount(); ++row)
            out << byName.index(row, 0).data(Name).toString();
        return out;
    };
    QCOMPARE(names(), QStringList({ "Boost Target", "Fuel Used Lap", "Tyre Temp FL" }));

    // Only a change that names the sort role re-sorts the proxy.
    m_config->modify(Cmd::Edit, "userChannels.channels[2].name", "Aero Balance");
    QCOMPARE(names(), QStringList({ "Aero Balance", "Boost Target", "Fuel Used Lap" }));

    // A channel turned into an event leaves the filtered view.
    m_config->modify(Cmd::Edit, "userChannels.channels[0].id", 0x30000002u);
    QCOMPARE(names(), QStringList({ "Aero Balance", "Fuel Used Lap" }));
}

void TestConfigListModels::channelRolesOnAnotherElementType()
{
    using namespace ChannelRoles;
    auto model = bound<ConfigChannelListModel>("alarms.alarms");
    QCOMPARE(model->rowCount(), 3);
    const QModelIndex row = model->index(0);
    // Alarms have no matching fields, so roles read directly from a field are invalid. Roles
    // worked out from the id take a missing id as 0 and still answer, with base id 0 and false for
    // the user flag.
    QCOMPARE(row.data(ChannelId), QVariant());
    QCOMPARE(row.data(Name), QVariant());
    QCOMPARE(row.data(BaseId), QVariant(0u));
    QCOMPARE(row.data(IsUser), QVariant(false));

    // The maps follow the element type when the path changes, before any view asks.
    model->set_path("userChannels.events");
    // No call to roleNames() comes between the new path and this read, so a map still built for
    // alarms would show up here as a missing name.
    QCOMPARE(model->index(0).data(Name), QVariant("Pit Request"));
    QCOMPARE(model->index(0).data(IsEvent), QVariant(true));
}

void TestConfigListModels::fieldListReadsValues()
{
    auto record = std::make_shared<api::TrackTimingRecord>();
    for (double time : { 31.2, 28.7, 40.1, 35.5 })
        record->mutable_timingdata()->add_bestsectortimes(time);
    m_config->setBinaryClientConfiguration(record);
    // The record is held under the client root, so the model is bound to that root instead of the
    // default one.
    auto model = bound<ConfigFieldListModel>("timingData.bestSectorTimes", m_config->clientRoot());
    QVERIFY(model->valid());
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(2).data(), QVariant(40.1));
    // Values are offered under the display role alone; the next role number gives an invalid
    // QVariant.
    QCOMPARE(model->index(2).data(Qt::DisplayRole + 1), QVariant());
    QCOMPARE(model->roleNames().value(Qt::DisplayRole), QByteArray("display"));

    LogCapture logs(LogCapture::Filter::InfoOnly);
    ModelLog log(model.get());
    // The last argument directs the edit to the client document; the path is looked up there.
    m_config->modify(Cmd::Edit, "timingData.bestSectorTimes[2]", 39.9,
                     ConfigurationPresenter::Client);
    QVERIFY(logs.contains("ConfigFieldListModel::rootDataChanged \"timingData.bestSectorTimes[2]\""));
    // An edit of a scalar element refreshes all four rows, although just row 2 has a new value.
    // Role 0 is Qt::DisplayRole.
    QCOMPARE(log.take(), QStringList({ "changed 0 3 [0]" }));
    QCOMPARE(model->index(2).data(), QVariant(39.9));
}

void TestConfigListModels::fieldListFollowsItsList()
{
    // Message elements show as maps, which the tester refuses as display values.
    auto model = bound<ConfigFieldListModel>("analog.voltageConfigs", nullptr, false);
    ModelLog log(model.get());
    // Here the changed path goes on to a field inside the element, so one row is enough: with two
    // configs, -1 means row 1.
    m_config->modify(Cmd::Edit, "analog.voltageConfigs[-1].filterStrength", 4);
    QCOMPARE(log.take(), QStringList({ "changed 1 1 [0]" }));
    QCOMPARE(model->index(1).data().toMap().value("filterStrength"), QVariant(4));

    LogCapture logs(LogCapture::Filter::InfoOnly);
    m_config->modify(Cmd::Append, "analog.voltageConfigs");
    QVERIFY(logs.contains("ConfigFieldListModel::rootBeginInsertRows 2 2"));
    // Unlike ConfigListModel, this model sends no path refresh and no length after the insertion.
    QCOMPARE(log.take(), QStringList({ "inserted 2 2" }));
    m_config->modify(Cmd::Remove, "analog.voltageConfigs[0]");
    QCOMPARE(log.take(), QStringList({ "removed 0 0" }));
    QCOMPARE(model->rowCount(), 2);
}

void TestConfigListModels::fieldListPathStates_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("rows");

    QTest::newRow("a list") << "telemetryProvider.slowChannels" << true << 3;
    // As with ConfigListModel, a trailing index makes the path invalid.
    QTest::newRow("an element path") << "telemetryProvider.slowChannels[2]" << false << 0;
    // A singular field resolves, so the model is valid, but it has no elements to show.
    QTest::newRow("a singular field") << "telemetryProvider.enabled" << true << 0;
    QTest::newRow("a missing field") << "telemetryProvider.other" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestConfigListModels::fieldListPathStates()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QFETCH(int, rows);

    // Begins with one row, so each case has a row to keep, add to or remove when the path changes.
    auto model = bound<ConfigFieldListModel>("telemetryProvider.fastChannels");
    QCOMPARE(model->rowCount(), 1);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    TestSupport::ModelMirror mirror(model.get());
    model->set_path(path);
    // Another field changes the rows; views keep theirs.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(mirror.difference(), QString());
    QCOMPARE(model->valid(), valid);
    QCOMPARE(model->rowCount(), rows);
}

void TestConfigListModels::fieldListReresolvesAfterChangesAbove()
{
    // The copy lands at index 1 with its second row header set to 7, which lets the tests below
    // tell it from the original at index 0.
    m_config->modify(Cmd::Duplicate, "tableChannels.tableChannels[0]",
                     QVariantMap { { "table.rowHeaders[1]", 7 } });
    auto second = bound<ConfigFieldListModel>("tableChannels.tableChannels[1].table.rowHeaders");
    auto first = bound<ConfigFieldListModel>("tableChannels.tableChannels[0].table.columnHeaders");
    ModelLog log(second.get());
    QCOMPARE(second->index(1).data(), QVariant(7.0));

    // A table resize above the header list changes its length without row signals of the
    // document: the model puts in the rows that came.
    m_config->modify(Cmd::TableResize, "tableChannels.tableChannels[1].table", QSize(3, 5));
    QCOMPARE(log.take(), QStringList({ "inserted 2 4", "changed 0 1 []" }));
    QCOMPARE(second->rowCount(), 5);

    // The element holding the list leaves: the model lets go of it before it is freed.
    QVariant readAtBegin = QStringLiteral("not read");
    connect(m_config->root(), &ConfigRoot::beginRemoveRows, second.get(),
            [&] { readAtBegin = second->index(0).data(); });
    // The element removed is the original. The copy moves up to index 0, so the path of `second`,
    // which names index 1, no longer leads anywhere and its five rows go.
    m_config->modify(Cmd::Remove, "tableChannels.tableChannels[0]");
    QCOMPARE(readAtBegin, QVariant());
    QCOMPARE(log.take(), QStringList({ "removed 0 4" }));
    QVERIFY(!second->valid());
    QCOMPARE(second->rowCount(), 0);
    // The one that was first now reads the table that moved up.
    QCOMPARE(first->rowCount(), 3);
    QCOMPARE(first->index(0).data(), QVariant(1000.0));
}

// Runs the tests with a QCoreApplication, which is enough because models and proxy need no GUI.
// The .moc include below it is needed because the test class with Q_OBJECT is declared in a source
// file.
QTEST_GUILESS_MAIN(TestConfigListModels)
#include "tst_configlistmodels.moc"

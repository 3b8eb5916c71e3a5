// The editing verbs of ConfigurationPresenter::modify: the document they leave, the change signals
// of the roots in order, and the messages they log. A list model that follows the root's row
// signals runs under QAbstractItemModelTester throughout, so an announced row that does not match
// the document fails the test.

#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"
#include "protofill.h"
#include "protojson.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

using google::protobuf::Message;
using namespace ProtobufReflection;
using Cmd = ConfigurationCommand::Cmd;
using Type = ConfigurationPresenter::ConfigType;

namespace {

// Rows in verbs_data() lean on this fixture's shape. Three-element lists give a first, a middle
// and a last index, the brightness headers are out of order, and T0 has no table while T1 holds
// NaN and infinite headers. The location and persistentChannels sections are absent, and the rows
// on unset sections need them to stay so.
const char *const baseFunction = R"({
  "alarms": { "alarms": [ { "message": "A0" }, { "message": "A1" }, { "message": "A2" } ] },
  "screens": { "layers": [ { "layerId": 10, "name": "L0" }, { "layerId": 11, "name": "L1" },
                           { "layerId": 12, "name": "L2" } ],
               "imageNames_OBSOLETE": [ "i0" ] },
  "switches": [ { "inputChannel": 1 }, { "inputChannel": 2 } ],
  "shiftPattern": { "brightnessScaleTable": {
      "columnCount": 3, "rowCount": 2, "columnHeaders": [ 30, 10, 20 ], "rowHeaders": [ 5, 1 ],
      "rows": [ { "columns": [ 1, 2, 3 ] }, { "columns": [ 4, 5, 6 ] } ] } },
  "tableChannels": { "tableChannels": [ { "name": "T0" },
      { "name": "T1", "table": { "columnHeaders": [ 3, "NaN", 1, "-Infinity", "NaN", 2 ] } } ] },
  "telemetryProvider": { "slowChannels": [ 1, 2 ] },
  "canBuses": [ { "name": "can0", "type": "Socket" } ],
  "userChannels": {}, "userEnums": {}, "enumAssociations": {}
})";

// The second wifi field is there to show that editing ssid leaves its neighbour alone.
const char *const baseDevice = R"({ "wifi": { "ssid": "home", "passphrase": "secret" } })";

// T() serves as the prototype that tells the helper which message type to build, and the
// static_cast relies on the result being of that type. release() passes ownership to the
// shared_ptr, the form in which the presenter takes its documents.
template<typename T>
std::shared_ptr<T> parseJson(const QString &json)
{
    return std::shared_ptr<T>(static_cast<T *>(TestSupport::parseJson(T(), json).release()));
}

// The base document with the top-level fields that the patch sets replaced by the patch's.
template<typename T>
QString patched(const char *base, const QString &patch)
{
    // A patch must carry each top-level field it touches in full, since nested content is not
    // merged with the base. An empty top-level list cannot be expressed this way, because
    // ListFields() reports a repeated field only when it has elements.
    auto document = parseJson<T>(base);
    auto replacement = parseJson<T>(patch);
    std::vector<const google::protobuf::FieldDescriptor *> fields;
    // ListFields() yields only fields that are set, so the patch "{}" clears nothing and the
    // result is the base document in the formatter's own layout.
    replacement->GetReflection()->ListFields(*replacement, &fields);
    for (const auto *field : fields)
        document->GetReflection()->ClearField(document.get(), field);
    // MergeFrom() appends to repeated fields, which is why the clearing comes first. Without it,
    // patching switches 1, 2 with the single switch 1 would give 1, 2, 1.
    document->MergeFrom(*replacement);
    // Expected and actual documents both pass through ProtoJson::toJson(), so the comparison does
    // not depend on the spacing or field order of the literals in this test.
    return ProtoJson::toJson(*document);
}

/// A list model over one repeated field that takes its rows from the root's signals, as the
/// configuration list models do.
class ListFollower : public QAbstractListModel
{
public:
    // The root is borrowed and has to outlive the follower. The tests declare the follower after
    // the presenter, so it is destroyed first, and its connections end with it because it is their
    // context object.
    ListFollower(ConfigRoot *root, const QString &path) : m_root(root), m_path(path)
    {
        // The begin signal has to arrive while the document still has its old size. rowCount()
        // reads the document live and the tester compares the counts around the change: an append
        // announced as 3 3 must find three rows here and four at the end signal.
        connect(root, &ConfigRoot::beginInsertRows, this, [this](const QString &p, int f, int l) {
            if (concerns(p))
                beginInsertRows({}, f, l);
        });
        connect(root, &ConfigRoot::endInsertRows, this, [this](const QString &p) {
            if (concerns(p))
                endInsertRows();
        });
        // As with insertion, this must run before the elements are gone. Removing rows 0 to 2 of
        // three is announced with three rows still readable, and the end signal must then find
        // none.
        connect(root, &ConfigRoot::beginRemoveRows, this, [this](const QString &p, int f, int l) {
            if (concerns(p))
                beginRemoveRows({}, f, l);
        });
        connect(root, &ConfigRoot::endRemoveRows, this, [this](const QString &p) {
            if (concerns(p))
                endRemoveRows();
        });
        // Any relevant change reports the whole list as changed instead of working out the row. A
        // table resize also comes in here as a data signal on the table, so the range is taken
        // from the row count at the time of the signal.
        connect(root, &ConfigRoot::dataChanged, this, [this](const QString &p) {
            // A signal carries the path as the verb received it, for instance
            // screens.layers[-1].name, so it is normalised against the current message before it
            // is compared with the followed list.
            const auto relation = comparePaths(normalisePath(m_root->message(), p), m_path);
            // The rowCount() test keeps an empty list from emitting a range that ends at row -1,
            // which would be an invalid index.
            if (relation <= GrandchildPath && relation != SiblingPath && rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1));
        });
    }

    // Nothing is cached: the count comes from the document on each call, and this is what lets the
    // tester notice an announcement that does not fit. A valid parent has no children because the
    // model is a flat list, and a path that does not resolve counts as zero rows.
    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        const auto [message, field] = resolve();
        return message ? fieldSize(*message, field) : 0;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The field is looked up again on each call, as a verb may have replaced or moved the
        // messages since the last one.
        const auto [message, field] = resolve();
        if (!message)
            return {};
        const QVariant value = elementToVariant(*message, field, index.row());
        // An element that is itself a message arrives as a hash, which QVariant cannot turn into
        // text. It is shown as JSON so that the row has visible content, while scalars take the
        // plain conversion below.
        if (value.metaType() == QMetaType::fromType<QVariantHash>())
            return QJsonDocument(QJsonObject::fromVariantHash(value.toHash())).toJson();
        return value.toString();
    }

private:
    // Decides whether a row signal is about the followed list itself. Signals for its parent, its
    // elements' own lists or other lists are ignored, because forwarding them would announce rows
    // this model does not have.
    bool concerns(const QString &path) const
    {
        // Row signals must name the list and pass the rows as numbers, so an index in the last
        // segment aborts the run. Indexes in earlier segments are fine, as in
        // tableChannels.tableChannels[0].table.rowHeaders.
        if (path.split(u'.').last().contains(u'['))
            qFatal("row signal with an element path: %s", qPrintable(path));
        return comparePaths(normalisePath(m_root->message(), path), m_path) == SamePath;
    }

    // Finds the message that holds the list and the descriptor of the list field. Without a
    // mounted document or a resolvable parent both pointers are null. The callers test only the
    // message, so a followed path whose parent resolves must also name a real field.
    std::pair<Message *, const google::protobuf::FieldDescriptor *> resolve() const
    {
        if (!m_root->hasMessage())
            return {};
        // The path is split into the part leading to the parent message and the last segment:
        // screens.layers gives the parent screens and the field layers.
        const PathParts parts = splitPath(m_path);
        Message *message = resolveMessagePath(m_root->message(), parts.messagePath);
        if (!message)
            return {};
        return { message, findField(*message, parts.segment) };
    }

    // Not owned.
    ConfigRoot *m_root;
    QString m_path;
};

// Serves as the target and as the switch of captureInfo(): while it is null nothing is recorded.
// It lives at file level because a Qt message handler is a plain function pointer and cannot carry
// captured state. It points to a local list of the running test and must be reset before that list
// goes away.
QStringList *capturedLog = nullptr;
// The failures the user is told of meanwhile.
QStringList capturedFailures;

// Sorts what is logged during a verb into two lists: info messages of the default category, and
// warnings of the displayToUser category. Everything else is dropped without being printed, since
// this handler does not call the previous one.
void captureInfo(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (capturedLog && type == QtInfoMsg && QByteArray(context.category) == "default")
        capturedLog->append(text);
    // The pointer gates this list too, although the text goes elsewhere. Entries stay until a test
    // clears them.
    if (capturedLog && type == QtWarningMsg && QByteArray(context.category) == "displayToUser")
        capturedFailures.append(text);
}

}

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data supplies
// the rows for its namesake. The two data-driven tests build a new presenter for each row, so rows
// do not influence one another, whereas the hostile path test keeps one presenter for the whole
// run.
class TestConfigCommands : public QObject
{
    Q_OBJECT

private slots:
    void verbs_data();
    void verbs();
    void hostilePathsAnnounceOnlyRealRows();
    void tableSizesAreBounded_data();
    void tableSizesAreBounded();
};

// Each row is one call of modify() with everything it may cause. The patch is relative to the base
// of the addressed document, and the two string lists are compared exactly, so an extra, missing
// or reordered entry fails the row.
void TestConfigCommands::verbs_data()
{
    // The order of the columns must match the order in which the rows below stream their values,
    // and the types must match exactly. This is why plain values are wrapped in QVariant or
    // QStringList.
    QTest::addColumn<Cmd>("cmd");
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("list"); // the repeated field the follower model shows
    QTest::addColumn<QString>("patch"); // top-level fields of the expected document
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<QStringList>("messages");

    const QString alarms = "alarms.alarms";
    const QString layers = "screens.layers";
    const QString table = "shiftPattern.brightnessScaleTable";
    const QString headers = table + ".columnHeaders";
    const QString slow = "telemetryProvider.slowChannels";
    // A patch without fields replaces nothing, so it stands for the base document in rows that
    // expect no change.
    const QString unchanged = "{}";
    // A verb that leaves the document as it was announces nothing: the display still holds it.
    const QStringList silent;
    // Equal in value to silent. It fills the messages column, and also the signal column of edit
    // rows that change nothing.
    const QStringList none;
    const QVariant noValue;
    // The patch replaces the whole screens section, so the image name has to be repeated here.
    // Left out, it would be expected to vanish along with the old layers.
    const auto layersWith = [](const QString &list) {
        return R"({"screens":{"layers":)" + list + R"(,"imageNames_OBSOLETE":["i0"]}})";
    };
    // The body has to be a complete table, counts, headers and rows included, because the whole
    // shiftPattern section is replaced by it.
    const auto tableWith = [](const QString &body) {
        return R"({"shiftPattern":{"brightnessScaleTable":)" + body + "}}";
    };

    // Append
    QTest::newRow("append map") << Cmd::Append << Type::Function << alarms
                                << QVariant(QVariantMap { { "message", "New Alarm" } }) << alarms
                                << R"({"alarms":{"alarms":[{"message":"A0"},{"message":"A1"},
                                      {"message":"A2"},{"message":"New Alarm"}]}})"
                                << QStringList { "insert alarms.alarms 3 3",
                                                 "inserted alarms.alarms", "config" }
                                << none;
    // A value that is not a map contributes no fields, yet the element is still added, here an
    // empty alarm at index 3. Text that looks like JSON is not parsed.
    QTest::newRow("append text is no map")
            << Cmd::Append << Type::Function << alarms << QVariant("{}") << alarms
            << R"({"alarms":{"alarms":[{"message":"A0"},{"message":"A1"},{"message":"A2"},{}]}})"
            << QStringList { "insert alarms.alarms 3 3", "inserted alarms.alarms", "config" }
            << none;
    // A dotted key reaches into a nested message of the new element and creates it on the way. An
    // unknown key is logged and skipped, while the other keys still take effect and the row is
    // still announced.
    QTest::newRow("append nested and unknown keys")
            << Cmd::Append << Type::Function << "canBuses"
            << QVariant(QVariantMap {
                       { "name", "can1" }, { "canOpen.enabled", true }, { "nosuch", 1 } })
            << "canBuses"
            << R"({"canBuses":[{"name":"can0","type":"Socket"},
                   {"name":"can1","canOpen":{"enabled":true}}]})"
            << QStringList { "insert canBuses 1 1", "inserted canBuses", "config" }
            << QStringList { R"(Invalid field "nosuch")" };
    // Append works on the one list it is given: the table ends up with four column headers while
    // columnCount and the cells keep their three columns. Only TableResize changes them together.
    QTest::newRow("append double")
            << Cmd::Append << Type::Function << headers << QVariant(2.5) << headers
            << tableWith(R"({"columnCount":3,"rowCount":2,
                                      "columnHeaders":[30,10,20,2.5],"rowHeaders":[5,1],
                                      "rows":[{"columns":[1,2,3]},{"columns":[4,5,6]}]})")
            << QStringList { "insert " + headers + " 3 3", "inserted " + headers, "config" }
            << none;
    QTest::newRow("append uint32")
            << Cmd::Append << Type::Function << slow << QVariant(7) << slow
            << R"({"telemetryProvider":{"slowChannels":[1,2,7]}})"
            << QStringList { "insert " + slow + " 2 2", "inserted " + slow, "config" } << none;
    // The refusal has to come before the begin signal. Otherwise the follower would be told of a
    // row that never appears.
    QTest::newRow("append string unsupported")
            << Cmd::Append << Type::Function << "screens.imageNames_OBSOLETE" << QVariant("x")
            << "screens.imageNames_OBSOLETE" << unchanged << silent
            << QStringList { "Unsupported field type for append 9" };
    QTest::newRow("append to a singular field")
            << Cmd::Append << Type::Function << "alarms" << noValue << alarms << unchanged
            << silent << QStringList { R"(Illegal append on non-repeated field :  "alarms")" };
    // An index selects one element, and an element cannot be appended to. The message quotes only
    // the last segment of the path, alarms[0], whereas the message for an invalid path quotes it
    // whole.
    QTest::newRow("append to an element")
            << Cmd::Append << Type::Function << "alarms.alarms[0]" << noValue << alarms << unchanged
            << silent << QStringList { R"(Illegal append on non-repeated field :  "alarms[0]")" };
    QTest::newRow("append on an invalid path")
            << Cmd::Append << Type::Function << "nope.alarms" << noValue << alarms << unchanged
            << silent << QStringList { R"(Invalid path "nope.alarms")" };

    // Remove
    QTest::newRow("remove first layer")
            << Cmd::Remove << Type::Function << "screens.layers[0]" << noValue << layers
            << layersWith(R"([{"layerId":11,"name":"L1"},{"layerId":12,"name":"L2"}])")
            << QStringList { "remove screens.layers 0 0", "removed screens.layers", "config" }
            << none;
    // The elements behind the removed one move up without changing order: A0, A1, A2 becomes A0,
    // A2.
    QTest::newRow("remove middle keeps order")
            << Cmd::Remove << Type::Function << "alarms.alarms[1]" << noValue << alarms
            << R"({"alarms":{"alarms":[{"message":"A0"},{"message":"A2"}]}})"
            << QStringList { "remove alarms.alarms 1 1", "removed alarms.alarms", "config" }
            << none;
    QTest::newRow("remove from a top-level list")
            << Cmd::Remove << Type::Function << "switches[1]" << noValue << "switches"
            << R"({"switches":[{"inputChannel":1}]})"
            << QStringList { "remove switches 1 1", "removed switches", "config" } << none;
    QTest::newRow("remove scalar element")
            << Cmd::Remove << Type::Function << slow + "[0]" << noValue << slow
            << R"({"telemetryProvider":{"slowChannels":[2]}})"
            << QStringList { "remove " + slow + " 0 0", "removed " + slow, "config" } << none;
    // Remove does not count a negative last index from the end, so -1 here is not the third alarm.
    // It is ignored without a log entry, like the other indexes that name no element.
    QTest::newRow("remove negative index") << Cmd::Remove << Type::Function << "alarms.alarms[-1]"
                                           << noValue << alarms << unchanged << silent << none;
    // With three alarms the last valid index is 2, so 3 is the nearest index that must be refused.
    QTest::newRow("remove past end") << Cmd::Remove << Type::Function << "alarms.alarms[3]"
                                     << noValue << alarms << unchanged << silent << none;
    // The number does not fit into a 32-bit integer. It has to be treated as naming no element,
    // and not fail in some other way during conversion.
    QTest::newRow("remove huge index")
            << Cmd::Remove << Type::Function << "alarms.alarms[99999999999]" << noValue << alarms
            << unchanged << silent << none;
    // Naming the list alone removes nothing. In particular it does not clear the list.
    QTest::newRow("remove without index") << Cmd::Remove << Type::Function << alarms << noValue
                                          << alarms << unchanged << silent << none;
    QTest::newRow("remove from a singular field")
            << Cmd::Remove << Type::Function << "alarms[0]" << noValue << alarms << unchanged
            << silent << QStringList { R"(Illegal remove on non-repeated field :  "alarms[0]")" };
    QTest::newRow("remove on an invalid path")
            << Cmd::Remove << Type::Function << "x.alarms[0]" << noValue << alarms << unchanged
            << silent << QStringList { R"(Invalid path "x.alarms[0]")" };

    // Edit
    QTest::newRow("edit element field")
            << Cmd::Edit << Type::Function << "alarms.alarms[1].message" << QVariant("X") << alarms
            << R"({"alarms":{"alarms":[{"message":"A0"},{"message":"X"},{"message":"A2"}]}})"
            << QStringList { "data alarms.alarms[1].message", "config" } << none;
    // An edit that writes the value already there is not announced, neither by the root nor
    // through configChanged.
    QTest::newRow("edit to the same value")
            << Cmd::Edit << Type::Function << "alarms.alarms[1].message" << QVariant("A1") << alarms
            << unchanged << none << none;
    // Within the path to a message, a negative index counts from the end, so -1 of three layers is
    // the third. The signal repeats the path as given and does not translate it to index 2, so
    // receivers have to normalise it.
    QTest::newRow("edit through a negative index")
            << Cmd::Edit << Type::Function << "screens.layers[-1].name" << QVariant("Last")
            << layers << layersWith(R"([{"layerId":10,"name":"L0"},{"layerId":11,"name":"L1"},
                             {"layerId":12,"name":"Last"}])")
            << QStringList { "data screens.layers[-1].name", "config" } << none;
    // In contrast to the row above, the negative index sits on the edited scalar itself. There it
    // is not resolved, and the header 20 keeps its value.
    QTest::newRow("edit negative last index")
            << Cmd::Edit << Type::Function << headers + "[-1]" << QVariant(99) << headers
            << unchanged << none << none;
    QTest::newRow("edit scalar element")
            << Cmd::Edit << Type::Function << headers + "[0]" << QVariant(99) << headers
            << tableWith(R"({"columnCount":3,"rowCount":2,"columnHeaders":[99,10,20],
                            "rowHeaders":[5,1],"rows":[{"columns":[1,2,3]},{"columns":[4,5,6]}]})")
            << QStringList { "data " + headers + "[0]", "config" } << none;
    // The enum is written by number and read back by name: 2 turns Socket into Proto.
    QTest::newRow("edit enum") << Cmd::Edit << Type::Function << "canBuses[0].type" << QVariant(2)
                               << "canBuses"
                               << R"({"canBuses":[{"name":"can0","type":"Proto"}]})"
                               << QStringList { "data canBuses[0].type", "config" } << none;
    // The message is expected twice for a single edit. The lists are compared exactly, so a change
    // in how often modify() looks up the path shows up in this row and the two after it.
    QTest::newRow("edit unknown field")
            << Cmd::Edit << Type::Function << "alarms.alarms[1].nosuch" << QVariant(1) << alarms
            << unchanged << none
            << QStringList { R"(Invalid field "nosuch")", R"(Invalid field "nosuch")" };
    QTest::newRow("edit past the end")
            << Cmd::Edit << Type::Function << "alarms.alarms[7].message" << QVariant("X") << alarms
            << unchanged << none
            << QStringList { R"(Invalid path "alarms.alarms[7].message")",
                             R"(Invalid path "alarms.alarms[7].message")" };
    QTest::newRow("edit with an empty segment")
            << Cmd::Edit << Type::Function << "alarms..message" << QVariant("X") << alarms
            << unchanged << none
            << QStringList { R"(Invalid path "alarms..message")",
                             R"(Invalid path "alarms..message")" };
    // Edit sets single values only. A hash offered for a message field, or a list offered for a
    // repeated field as in the next row, leaves the document alone and logs nothing.
    QTest::newRow("edit a message field")
            << Cmd::Edit << Type::Function << "alarms" << QVariant(QVariantHash { { "alarms", 1 } })
            << alarms << unchanged << none << none;
    QTest::newRow("edit a whole list")
            << Cmd::Edit << Type::Function << headers << QVariant(QVariantList { 1, 2 }) << headers
            << unchanged << none << none;
    // The only row on the device document. The signal must come from the device root, which its
    // prefix shows, while the function document and the follower on its alarms must not notice
    // anything.
    QTest::newRow("edit device settings")
            << Cmd::Edit << Type::Device << "wifi.ssid" << QVariant("away") << alarms
            << R"({"wifi":{"ssid":"away","passphrase":"secret"}})"
            << QStringList { "device: data wifi.ssid", "config" } << none;

    // Resize
    QTest::newRow("grow messages")
            << Cmd::Resize << Type::Function << layers << QVariant(5) << layers
            << layersWith(R"([{"layerId":10,"name":"L0"},{"layerId":11,"name":"L1"},
                             {"layerId":12,"name":"L2"},{},{}])")
            << QStringList { "insert screens.layers 3 4", "inserted screens.layers", "config" }
            << none;
    // The removal is announced as one range covering all three rows, not as three single removals.
    // The screens section itself stays, as it still holds the image name.
    QTest::newRow("shrink to nothing")
            << Cmd::Resize << Type::Function << layers << QVariant(0) << layers
            << R"({"screens":{"imageNames_OBSOLETE":["i0"]}})"
            << QStringList { "remove screens.layers 0 2", "removed screens.layers", "config" }
            << none;
    QTest::newRow("shrink by one")
            << Cmd::Resize << Type::Function << alarms << QVariant(2) << alarms
            << R"({"alarms":{"alarms":[{"message":"A0"},{"message":"A1"}]}})"
            << QStringList { "remove alarms.alarms 2 2", "removed alarms.alarms", "config" }
            << none;
    QTest::newRow("negative count") << Cmd::Resize << Type::Function << layers << QVariant(-1)
                                    << layers << unchanged << silent << none;
    QTest::newRow("same count") << Cmd::Resize << Type::Function << layers << QVariant(3) << layers
                                << unchanged << silent << none;
    // New numbers start at 0, and only the named list grows: rowCount stays 2 although there are
    // now four row headers.
    QTest::newRow("grow doubles")
            << Cmd::Resize << Type::Function << table + ".rowHeaders" << QVariant(4)
            << table + ".rowHeaders"
            << tableWith(R"({"columnCount":3,"rowCount":2,"columnHeaders":[30,10,20],
                            "rowHeaders":[5,1,0,0],"rows":[{"columns":[1,2,3]},{"columns":[4,5,6]}]})")
            << QStringList { "insert " + table + ".rowHeaders 2 3",
                             "inserted " + table + ".rowHeaders", "config" }
            << none;
    // Growing is supported for messages and doubles but not for this integer list. Shrinking it
    // works, as a later row shows, because no new values have to be made for that.
    QTest::newRow("grow integers refused") << Cmd::Resize << Type::Function << slow << QVariant(4)
                                           << slow << unchanged << silent << none;
    QTest::newRow("grow strings refused")
            << Cmd::Resize << Type::Function << "screens.imageNames_OBSOLETE" << QVariant(3)
            << "screens.imageNames_OBSOLETE" << unchanged << silent << none;
    QTest::newRow("shrink integers")
            << Cmd::Resize << Type::Function << slow << QVariant(1) << slow
            << R"({"telemetryProvider":{"slowChannels":[1]}})"
            << QStringList { "remove " + slow + " 1 1", "removed " + slow, "config" } << none;
    // A singular field is reported, whereas the missing field in the next row is passed over
    // without a message. Both leave the document untouched.
    QTest::newRow("resize a singular field")
            << Cmd::Resize << Type::Function << "alarms" << QVariant(2) << alarms << unchanged
            << silent << QStringList { R"(Invalid field "alarms")" };
    QTest::newRow("resize a missing field")
            << Cmd::Resize << Type::Function << "nosuch" << QVariant(2) << alarms << unchanged
            << silent << none;

    // Duplicate
    QTest::newRow("duplicate with overrides")
            << Cmd::Duplicate << Type::Function << "screens.layers[1]"
            << QVariant(QVariantMap { { "layerId", 13 }, { "name", "Copy of L1" } }) << layers
            << layersWith(R"([{"layerId":10,"name":"L0"},{"layerId":11,"name":"L1"},
                             {"layerId":12,"name":"L2"},{"layerId":13,"name":"Copy of L1"}])")
            << QStringList { "insert screens.layers 3 3", "inserted screens.layers", "config" }
            << none;
    // The copy goes to the end of the list and not next to its source, so the copy of switches[0]
    // is announced as row 2. Without a map of overrides it equals the source in all fields.
    QTest::newRow("duplicate plain copy")
            << Cmd::Duplicate << Type::Function << "switches[0]" << noValue << "switches"
            << R"({"switches":[{"inputChannel":1},{"inputChannel":2},{"inputChannel":1}]})"
            << QStringList { "insert switches 2 2", "inserted switches", "config" } << none;
    QTest::newRow("duplicate negative index")
            << Cmd::Duplicate << Type::Function << "screens.layers[-1]" << noValue << layers
            << unchanged << silent << none;
    QTest::newRow("duplicate past end") << Cmd::Duplicate << Type::Function << "screens.layers[3]"
                                        << noValue << layers << unchanged << silent << none;
    // Only messages can be duplicated. A scalar element is ignored without a message, even though
    // its index is valid.
    QTest::newRow("duplicate scalar element") << Cmd::Duplicate << Type::Function << slow + "[0]"
                                              << noValue << slow << unchanged << silent << none;
    QTest::newRow("duplicate singular field")
            << Cmd::Duplicate << Type::Function << "alarms[0]" << noValue << alarms << unchanged
            << silent
            << QStringList { R"(Illegal duplicate on non-repeated field :  "alarms[0]")" };
    // Without an index there is no element to copy, and the verb answers with the same message as
    // for a singular field.
    QTest::newRow("duplicate without index")
            << Cmd::Duplicate << Type::Function << layers << noValue << layers << unchanged
            << silent << QStringList { R"(Illegal duplicate on non-repeated field :  "layers")" };

    // Move
    QTest::newRow("move forward")
            << Cmd::Move << Type::Function << "alarms.alarms[0]" << QVariant(2) << alarms
            << R"({"alarms":{"alarms":[{"message":"A1"},{"message":"A2"},{"message":"A0"}]}})"
            << QStringList { "data alarms.alarms", "config" } << none;
    // The value is the index the element has afterwards, and text that reads as a number is
    // accepted. Moving index 2 to 0 shifts L0 and L1 down by one. A move changes no count, so it
    // is announced as changed data on the list instead of as rows.
    QTest::newRow("move backward")
            << Cmd::Move << Type::Function << "screens.layers[2]" << QVariant("0") << layers
            << layersWith(R"([{"layerId":12,"name":"L2"},{"layerId":10,"name":"L0"},
                             {"layerId":11,"name":"L1"}])")
            << QStringList { "data screens.layers", "config" } << none;
    QTest::newRow("move to a text") << Cmd::Move << Type::Function << "alarms.alarms[0]"
                                    << QVariant("abc") << alarms << unchanged << silent << none;
    // The target is the final index and not a gap between elements, so with three alarms the
    // highest target is 2 and 3 is refused.
    QTest::newRow("move past end") << Cmd::Move << Type::Function << "alarms.alarms[0]"
                                   << QVariant(3) << alarms << unchanged << silent << none;
    QTest::newRow("move from the end") << Cmd::Move << Type::Function << "alarms.alarms[-1]"
                                       << QVariant(0) << alarms << unchanged << silent << none;
    QTest::newRow("move to a negative index")
            << Cmd::Move << Type::Function << "alarms.alarms[1]" << QVariant(-1) << alarms
            << unchanged << silent << none;
    // Source and target are the same valid index, so there is nothing to announce.
    QTest::newRow("move in place") << Cmd::Move << Type::Function << "alarms.alarms[1]"
                                   << QVariant(1) << alarms << unchanged << silent << none;
    QTest::newRow("move a singular field")
            << Cmd::Move << Type::Function << "alarms[0]" << QVariant(1) << alarms << unchanged
            << silent << QStringList { R"(Illegal move on non-repeated field :  "alarms[0]")" };

    // TableResize
    QTest::newRow("table to one column")
            << Cmd::TableResize << Type::Function << table << QVariant(QSize(0, -1)) << headers
            << tableWith(R"({"columnCount":1,"rowCount":2,"columnHeaders":[30],"rowHeaders":[5,1],
                            "rows":[{"columns":[1]},{"columns":[4]}]})")
            << QStringList { "data " + table, "config" } << none;
    // The size is columns by rows. Going from 3 x 2 to 4 x 3 adds a cell to each old row and then
    // a third row of four cells. Counts, headers and cells change together, additions are 0, and a
    // single data signal on the table covers it all.
    QTest::newRow("table grows")
            << Cmd::TableResize << Type::Function << table << QVariant(QSize(4, 3)) << headers
            << tableWith(R"({"columnCount":4,"rowCount":3,"columnHeaders":[30,10,20,0],
                            "rowHeaders":[5,1,0],"rows":[{"columns":[1,2,3,0]},
                            {"columns":[4,5,6,0]},{"columns":[0,0,0,0]}]})")
            << QStringList { "data " + table, "config" } << none;
    // T0 has no table, and a resize that names a size makes one with both counts, all headers and
    // all cells filled in. This differs from the sort verbs, which do not create a missing table.
    QTest::newRow("unset table is created")
            << Cmd::TableResize << Type::Function << "tableChannels.tableChannels[0].table"
            << QVariant(QSize(2, 1)) << alarms
            << R"({"tableChannels":{"tableChannels":[{"name":"T0","table":{"columnCount":2,
                   "rowCount":1,"columnHeaders":[0,0],"rowHeaders":[0],"rows":[{"columns":[0,0]}]}},
                   {"name":"T1","table":{"columnHeaders":[3,"NaN",1,"-Infinity","NaN",2]}}]}})"
            << QStringList { "data tableChannels.tableChannels[0].table", "config" } << none;
    QTest::newRow("table resize of another message")
            << Cmd::TableResize << Type::Function << "alarms" << QVariant(QSize(2, 2)) << alarms
            << unchanged << silent << none;
    QTest::newRow("table resize to its own size")
            << Cmd::TableResize << Type::Function << table << QVariant(QSize(3, 2)) << headers
            << unchanged << silent << none;
    // A value that is no size keeps both counts. The table remains 3 x 2, so this ends like a
    // resize to its own size.
    QTest::newRow("table resize without a size")
            << Cmd::TableResize << Type::Function << table << QVariant("abc") << headers
            << unchanged << silent << none;

    // Table sorts
    QTest::newRow("sort columns")
            << Cmd::TableSortColumns << Type::Function << table << noValue << headers
            << tableWith(R"({"columnCount":3,"rowCount":2,"columnHeaders":[10,20,30],
                            "rowHeaders":[5,1],"rows":[{"columns":[1,2,3]},{"columns":[4,5,6]}]})")
            << QStringList { "data " + table, "config" } << none;
    // Only the headers are reordered. The row headers 5, 1 become 1, 5 while the cells stay where
    // they were, and the column sort before this row is expected to behave alike.
    QTest::newRow("sort rows")
            << Cmd::TableSortRows << Type::Function << table << noValue << headers
            << tableWith(R"({"columnCount":3,"rowCount":2,"columnHeaders":[30,10,20],
                            "rowHeaders":[1,5],"rows":[{"columns":[1,2,3]},{"columns":[4,5,6]}]})")
            << QStringList { "data " + table, "config" } << none;
    // NaN compares false with everything, so a plain less-than is not the consistent order that
    // std::sort requires. The expected order puts all NaN headers last, behind the numbers, with
    // negative infinity first.
    QTest::newRow("sort headers holding NaN")
            << Cmd::TableSortColumns << Type::Function << "tableChannels.tableChannels[1].table"
            << noValue << alarms << R"({"tableChannels":{"tableChannels":[{"name":"T0"},
                   {"name":"T1","table":{"columnHeaders":["-Infinity",1,2,3,"NaN","NaN"]}}]}})"
            << QStringList { "data tableChannels.tableChannels[1].table", "config" } << none;
    // T1 has column headers only, so its list of row headers is empty and sorting it changes
    // nothing.
    QTest::newRow("sort headers already in order")
            << Cmd::TableSortRows << Type::Function << "tableChannels.tableChannels[1].table"
            << noValue << alarms << unchanged << silent << none;
    // Sorting must not bring the missing table into being, since even an empty one would change
    // the document.
    QTest::newRow("sort a table that is not there")
            << Cmd::TableSortColumns << Type::Function << "tableChannels.tableChannels[0].table"
            << noValue << alarms << unchanged << silent << none;
    QTest::newRow("sort on an invalid path")
            << Cmd::TableSortRows << Type::Function << "nope.table" << noValue << alarms
            << unchanged << silent << QStringList { R"(Invalid path "nope.table")" };

    // RecursizeOverwrite
    QTest::newRow("overwrite an element")
            << Cmd::RecursizeOverwrite << Type::Function << "screens.layers[0]"
            << QVariant("screens.layers[-1]") << layers
            << layersWith(R"([{"layerId":10,"name":"L0"},{"layerId":11,"name":"L1"},
                             {"layerId":10,"name":"L0"}])")
            << QStringList { "data screens.layers[-1]", "config" } << none;
    // The path is the source and the value the destination. When both name the same element the
    // content is already equal, so no signal is due.
    QTest::newRow("overwrite onto itself")
            << Cmd::RecursizeOverwrite << Type::Function << "screens.layers[1]"
            << QVariant("screens.layers[1]") << layers << unchanged << silent << none;
    // Layers and alarms are different message types, and content is copied only between messages
    // of one type. The mismatch is not logged.
    QTest::newRow("overwrite across message types")
            << Cmd::RecursizeOverwrite << Type::Function << "screens.layers[0]"
            << QVariant("alarms.alarms[0]") << layers << unchanged << silent << none;
    // The destination has to be given as text. A number is not read as an index into the source's
    // list, and the log names the type and value received.
    QTest::newRow("overwrite with a number")
            << Cmd::RecursizeOverwrite << Type::Function << "screens.layers[0]" << QVariant(2)
            << layers << unchanged << silent
            << QStringList { "Invalid destination path type QVariant(int, 2)" };
    // Overwriting needs an existing destination: index 9 neither extends the list nor falls back
    // to the last element.
    QTest::newRow("overwrite onto a missing element")
            << Cmd::RecursizeOverwrite << Type::Function << "screens.layers[0]"
            << QVariant("screens.layers[9]") << layers << unchanged << silent << none;

    // Verbs that only read the document change nothing.
    QTest::newRow("copy") << Cmd::Copy << Type::Function << "alarms.alarms[0]" << noValue << alarms
                          << unchanged << silent << none;
    // What the row checks is the document, the signals and the info messages. Whether a file could
    // be written is not examined.
    QTest::newRow("file save") << Cmd::FileSave << Type::Function << "alarms.alarms[0]"
                               << QVariant("file:///nowhere.alarm") << alarms << unchanged
                               << silent << none;
    QTest::newRow("dbc export") << Cmd::DBCExport << Type::Function << "canBuses[0]"
                                << QVariant("file:///nowhere.dbc") << alarms << unchanged << silent
                                << none;

    // The hand-over to the channel catalogue follows a command that changed its sections.
    QTest::newRow("append a user channel")
            << Cmd::Append << Type::Function << "userChannels.channels"
            << QVariant(QVariantMap { { "name", "Mine" }, { "category", "User" } }) << "userChannels.channels"
            << R"({"userChannels":{"channels":[{"name":"Mine","category":"User"}]}})"
            << QStringList { "insert userChannels.channels 0 0", "inserted userChannels.channels",
                             "config", "userChannels" }
            << none;

    // A verb that changes nothing inside a section that is not set leaves it unset: resolving
    // the path for writing would set it, and the next write would send it.
    const QString persistent = "persistentChannels.channels";
    // The section is absent, and 0 is what the field reads as while unset, so the edit has nothing
    // to change.
    QTest::newRow("edit to the default in an unset section")
            << Cmd::Edit << Type::Function << "location.startupMethod" << QVariant(0) << alarms
            << unchanged << none << none;
    // The same rule one level deeper: canBuses[0] exists, but its canOpen message does not and
    // must not appear merely because false was written into it.
    QTest::newRow("edit to the default in an unset message of an element")
            << Cmd::Edit << Type::Function << "canBuses[0].canOpen.enabled" << QVariant(false)
            << alarms << unchanged << none << none;
    QTest::newRow("remove in an unset section") << Cmd::Remove << Type::Function << persistent + "[0]"
                                                << noValue << alarms << unchanged << silent << none;
    // An unset list has size 0, so a resize to 0 asks for what is already there.
    QTest::newRow("resize to the size of an unset section")
            << Cmd::Resize << Type::Function << persistent << QVariant(0) << alarms << unchanged
            << silent << none;
    QTest::newRow("duplicate in an unset section")
            << Cmd::Duplicate << Type::Function << persistent + "[0]" << noValue << alarms
            << unchanged << silent << none;
    QTest::newRow("move in an unset section") << Cmd::Move << Type::Function << persistent + "[0]"
                                              << QVariant(1) << alarms << unchanged << silent << none;
}

void TestConfigCommands::verbs()
{
    QFETCH(Cmd, cmd);
    QFETCH(Type, type);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, list);
    QFETCH(QString, patch);
    QFETCH(QStringList, signalLog);
    QFETCH(QStringList, messages);

    // A new presenter for each row keeps the effects of one verb out of the next row.
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    // Both documents are mounted before anything is connected, so the signals of loading them
    // cannot get into the log.
    presenter.setBinaryConfiguration(parseJson<api::DashFunctionConfig>(baseFunction));
    presenter.setBinaryDeviceConfiguration(parseJson<api::DashDeviceConfig>(baseDevice));
    // Checks the starting point. If mounting altered the document, the row stops here and the
    // difference is not blamed on the verb.
    QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
             patched<api::DashFunctionConfig>(baseFunction, "{}"));

    ListFollower follower(presenter.root(), list);
    // Checks the follower's row signals against its row counts for as long as both exist, and
    // reports a mismatch as a failure of the current row.
    QAbstractItemModelTester tester(&follower,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    // All the recorded signals share this one list, so their order across roots and presenter can
    // be compared and not just their number.
    QStringList log;
    // Connects one root's signals to the log. The prefix is captured by value because the
    // connections outlast this call, while the log is captured by reference and belongs to the
    // surrounding function.
    const auto record = [&log](ConfigRoot *root, const QString &prefix) {
        connect(root, &ConfigRoot::beginInsertRows, root,
                [&log, prefix](const QString &p, int f, int l) {
                    log << prefix + QString("insert %1 %2 %3").arg(p).arg(f).arg(l);
                });
        connect(root, &ConfigRoot::endInsertRows, root,
                [&log, prefix](const QString &p) { log << prefix + "inserted " + p; });
        connect(root, &ConfigRoot::beginRemoveRows, root,
                [&log, prefix](const QString &p, int f, int l) {
                    log << prefix + QString("remove %1 %2 %3").arg(p).arg(f).arg(l);
                });
        connect(root, &ConfigRoot::endRemoveRows, root,
                [&log, prefix](const QString &p) { log << prefix + "removed " + p; });
        connect(root, &ConfigRoot::dataChanged, root,
                [&log, prefix](const QString &p) { log << prefix + "data " + p; });
        // No row expects this entry: the verbs must alter the mounted message in place, and
        // replacing it as a whole would fail the comparison.
        connect(root, &ConfigRoot::messageChanged, root,
                [&log, prefix] { log << prefix + "message"; });
    };
    record(presenter.root(), QString());
    record(presenter.deviceRoot(), "device: ");
    // No row addresses this root or the client root. They are recorded so that a signal from the
    // wrong one appears as an unexpected entry.
    record(presenter.volatileRoot(), "volatile: ");
    record(presenter.clientRoot(), "client: ");
    QList<std::pair<ConfigurationPresenter::ConfigType, QString>> notices;
    // The log entry fixes the position of configChanged, after the root's own signals, and the
    // arguments are kept aside to be checked at the end.
    connect(&presenter, &ConfigurationPresenter::configChanged, this,
            [&](ConfigurationPresenter::ConfigType changedType, const QString &changedPath) {
                log << "config";
                notices.append({ changedType, changedPath });
            });
    // Expected only when a verb changed the user channels, and then after the config entry. The
    // signals for user enums and enum associations are recorded although no row expects them, so a
    // stray one fails.
    connect(&presenter, &ConfigurationPresenter::userChannelsChanged, this,
            [&log] { log << "userChannels"; });
    connect(&presenter, &ConfigurationPresenter::userEnumsChanged, this,
            [&log] { log << "userEnums"; });
    connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, this,
            [&log] { log << "enumAssociations"; });

    QStringList logged;
    // The capture is open only around modify(), which keeps messages from the setup and from the
    // checks out of the comparison.
    capturedLog = &logged;
    const auto previousHandler = qInstallMessageHandler(captureInfo);
    presenter.modify(cmd, path, value, type);
    // The handler and the pointer are put back before the first QCOMPARE. A failing check returns
    // from the function at once and would otherwise leave the handler installed and the pointer
    // aimed at a destroyed list.
    qInstallMessageHandler(previousHandler);
    capturedLog = nullptr;

    QCOMPARE(log, signalLog);
    QCOMPARE(logged, messages);
    // The patch applies to the document the verb addressed. The other one is compared with its
    // unpatched base, so a verb that writes to the wrong document fails.
    const bool device = type == Type::Device;
    QCOMPARE(ProtoJson::toJson(*presenter.functionConfiguration()),
             patched<api::DashFunctionConfig>(baseFunction, device ? "{}" : patch));
    QCOMPARE(ProtoJson::toJson(*presenter.deviceConfiguration()),
             patched<api::DashDeviceConfig>(baseDevice, device ? patch : "{}"));
    // configChanged names the document the verb addressed and the path it was given.
    for (const auto &[changedType, changedPath] : notices) {
        QCOMPARE(changedType, ConfigurationPresenter::ConfigType(type));
        QCOMPARE(changedPath, path);
    }
}

// Covers the limit of 256 on each axis, both for sizes asked for and for counts already stored in
// the document. In a refused row the expected table equals the stored one.
void TestConfigCommands::tableSizesAreBounded_data()
{
    QTest::addColumn<QString>("stored"); // the table as the document holds it
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QString>("expected"); // the table after the resize
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("told");
    // Builds the text the user is to see. The counts are passed as strings because one of them,
    // 4000000000, does not fit into an int.
    const auto tooLarge = [](const QString &columns, const QString &rows) {
        return QStringList { QStringLiteral("The table was not resized to %1 x %2: a table holds at "
                                            "most 256 columns and 256 rows.")
                                     .arg(columns, rows) };
    };

    // A consistent 2 x 1 table, so that in the rows using it only the requested size can be the
    // reason for a refusal.
    const QString small = R"({"columnCount":2,"rowCount":1,"columnHeaders":[0,0],"rowHeaders":[0],
                             "rows":[{"columns":[0,0]}]})";
    // A count as a display or a file may carry it: kept by a resize that names no size.
    const QString huge = R"({"columnCount":2147483647,"rowCount":1})";
    // This count fits into 32 unsigned bits but not into an int. Narrowed to a 32-bit int it would
    // become -294967296 and slip under a check for an upper limit.
    const QString hugeRows = R"({"columnCount":1,"rowCount":4000000000})";
    // Without a size both stored counts are kept, but they are still held against the limit. The
    // same call on a table within the limit changes nothing and says nothing.
    QTest::newRow("no size over a huge stored count")
            << huge << QVariant() << huge << true << tooLarge("2147483647", "1");
    // A component of -1 keeps the stored count on that axis, so the size to be judged is
    // 2147483647 x 2 and it is refused because of the kept columns.
    QTest::newRow("kept columns over a huge stored count")
            << huge << QVariant(QSize(-1, 2)) << huge << true << tooLarge("2147483647", "2");
    QTest::newRow("kept rows over a count beyond int")
            << hugeRows << QVariant(QSize(2, -1)) << hugeRows << true
            << tooLarge("2", "4000000000");
    // 257 is the first count beyond the limit. The last row of this function asks for 256, which
    // must be accepted.
    QTest::newRow("more columns than an axis holds")
            << small << QVariant(QSize(257, 1)) << small << true << tooLarge("257", "1");
    QTest::newRow("more rows than an axis holds")
            << small << QVariant(QSize(2, 257)) << small << true << tooLarge("2", "257");
    // Writes out the table expected after growing to 256 x 1: 256 column headers, one row header
    // and one row of 256 cells, all 0. The first value goes without a comma so that the JSON stays
    // valid.
    QString full = R"({"columnCount":256,"rowCount":1,"columnHeaders":[)";
    for (int i = 0; i < 256; ++i)
        full += i ? ",0" : "0";
    full += R"(],"rowHeaders":[0],"rows":[{"columns":[)";
    for (int i = 0; i < 256; ++i)
        full += i ? ",0" : "0";
    full += "]}]}";
    QTest::newRow("as many columns as an axis holds")
            << small << QVariant(QSize(256, 1)) << full << false << QStringList();
}

void TestConfigCommands::tableSizesAreBounded()
{
    QFETCH(QString, stored);
    QFETCH(QVariant, size);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    const QString path = "tableChannels.tableChannels[0].table";
    // Places the table under test into the first table channel of an otherwise empty document,
    // matching the path above.
    const auto document = [](const QString &table) {
        return R"({"tableChannels":{"tableChannels":[{"name":"T0","table":)" + table + "}]}}";
    };
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(
            parseJson<api::DashFunctionConfig>(document(stored)));
    QStringList changes;
    // Connected after the document is mounted, so only the resize can add entries.
    connect(presenter.root(), &ConfigRoot::dataChanged, this,
            [&changes](const QString &p) { changes << p; });

    QStringList logged;
    capturedLog = &logged;
    // This list is shared by the whole file and is not emptied elsewhere, so entries from earlier
    // rows have to go before the capture starts.
    capturedFailures.clear();
    QSignalSpy changed(&presenter, &ConfigurationPresenter::configChanged);
    const auto previousHandler = qInstallMessageHandler(captureInfo);
    // The type is left to its default, which addresses the function document checked below.
    presenter.modify(Cmd::TableResize, path, size);
    qInstallMessageHandler(previousHandler);
    capturedLog = nullptr;

    // The presenter hands out the document as a general message, and the cast gives access to its
    // typed fields. The null check below has to come before they are used.
    const auto *mounted =
            dynamic_cast<const api::DashFunctionConfig *>(presenter.functionConfiguration().get());
    QVERIFY(mounted);
    // Only the table is compared, and the expected text is parsed as a table of its own so that
    // both sides are formatted alike.
    QCOMPARE(ProtoJson::toJson(mounted->tablechannels().tablechannels(0).table()),
             ProtoJson::toJson(*parseJson<api::Table>(expected)));
    // A refused resize must not signal a change, and an accepted one signals the table's path
    // exactly once.
    QCOMPARE(changes, refused ? QStringList() : QStringList { path });
    // A refusal leaves exactly one info entry. The size is checked before the text because first()
    // must not be called on an empty list.
    QCOMPARE(logged.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(logged.first().startsWith("Table size refused"), qPrintable(logged.first()));
    // The user learns why the table kept its size, and the display still holds it.
    QTEST(capturedFailures, "told");
    QCOMPARE(changed.count(), refused ? 0 : 1);
}

void TestConfigCommands::hostilePathsAnnounceOnlyRealRows()
{
    // Hostile paths and values with every verb: nothing may crash, and the follower under the
    // tester checks that every announced row matches the document.
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(parseJson<api::DashFunctionConfig>(baseFunction));
    // The follower watches one list only, and most of the paths below are malformed variants of
    // its path.
    ListFollower follower(presenter.root(), "screens.layers");
    QAbstractItemModelTester tester(&follower,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Mixes empty segments, unclosed, empty and doubled brackets, the smallest and largest 32-bit
    // index, an index too long even for 64 bits, and 300 dots, which split into 301 empty
    // segments.
    const QStringList paths { "",
                              ".",
                              "..",
                              "[",
                              "]",
                              "[]",
                              "screens.layers[",
                              "screens.layers[]",
                              "screens.layers[-]",
                              "screens.layers[-2147483648]",
                              "screens.layers[2147483647]",
                              "screens.layers[99999999999999999999999]",
                              "screens.layers[0][0]",
                              "screens.layers[0].",
                              "screens..layers[0]",
                              "screens.layers[0].gaugeConfigs[-1].xPos",
                              "\u00e4\u0000.x[1]",
                              QString(300, u'.') };
    // Each verb gets values of the wrong kind as well as fitting ones: nothing, negative and
    // extreme numbers, text that reads as a number, a negative size, and a map whose keys are no
    // field names.
    const QList<QVariant> values { QVariant(),
                                   QVariant(-1),
                                   QVariant(INT_MAX),
                                   QVariant("1"),
                                   QVariant(QSize(-5, -5)),
                                   QVariant(QVariantMap { { "", 1 }, { "[0]", 2 } }) };
    // The bad paths can produce a great many messages, which are discarded here. A lambda can
    // serve as the handler only because it captures nothing.
    QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The loop counts through the enum, so it depends on the verbs having consecutive values. A
    // verb added after RecursizeOverwrite is left out until the upper bound is moved.
    for (int verb = ConfigurationCommand::Append; verb <= ConfigurationCommand::RecursizeOverwrite;
         ++verb) {
        if (verb == ConfigurationCommand::Copy || verb == ConfigurationCommand::Paste)
            continue;
        for (const QString &path : paths) {
            // All combinations run on the same presenter, so each starts from the document the
            // earlier ones left behind. A failure may therefore depend on the order of verbs,
            // paths and values.
            for (const QVariant &value : values) {
                if (verb == ConfigurationCommand::Resize && value == QVariant(INT_MAX))
                    continue; // a count the user asked for; it would only exhaust memory
                presenter.modify(Cmd(verb), path, value);
            }
        }
    }
    qInstallMessageHandler(previous);
    // The final length depends on all the verbs before, so no fixed number is expected, only that
    // the presenter and the follower agree on it.
    QCOMPARE(presenter.size("screens.layers"), follower.rowCount());
}

// Supplies main() with an application object. The moc file has to be included after the class
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestConfigCommands)
#include "tst_configcommands.moc"

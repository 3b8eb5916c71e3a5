// The channel catalogue following the configuration's user channels, user enumerations and
// associations: an edit inside one element is handed over as that element alone, anything else
// whole, and either way the catalogue shows exactly what a catalogue loaded whole from the same
// document shows.

#include "channelmanager.h"
#include "channelroles.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "enumlistmodel.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"
#include "modelmirror.h"
#include "protofill.h"
#include "tavrelenum.h"

#include <memory>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// Flag bits combined with a small number to form an id: userBit | 1 is 268435457. An event carries
// both bits, so userBit | eventBit | 1 is 805306369.
constexpr quint32 userBit = 1u << 28;
constexpr quint32 eventBit = 1u << 29;

// Three channels (two with one id), an event, two enumerations (one without values) and three
// associations, two of them for the same channel.
const QString catalogueJson = QStringLiteral(R"({
  "userChannels": {
    "channels": [
      { "id": %1, "name": "Boost", "units": "kPa", "decPlaces": 1, "variableName": "boost",
        "displayMin": 0, "displayMax": 300, "lowpassFrequencyHz": 5, "category": "User" },
      { "id": %2, "name": "Gear", "enumerationText": "0=N;1=First;2=Second", "variableName": "gear",
        "category": "User" },
      { "id": %2, "name": "Gear again", "variableName": "gear2", "decPlaces": 2, "category": "User" } ],
    "events": [ { "id": %3, "name": "Shift", "variableName": "shift", "category": "User" } ] },
  "userEnums": { "enums": [
      { "id": 1, "name": "Modes", "values": [ { "value": 0, "name": "Off", "shortName": "O" },
                                              { "value": 1, "name": "On" } ] },
      { "id": 2, "name": "Empty" },
      { "id": 3, "name": "Gears", "values": [ { "value": 1, "name": "First" } ] } ] },
  "enumAssociations": { "associations": [
      { "channelId": %1, "enumId": %4 }, { "channelId": %2, "enumId": %5 },
      { "channelId": %2, "enumId": %4 } ] } })")
                                    .arg(userBit | 1)
                                    .arg(userBit | 2)
                                    .arg(userBit | eventBit | 1)
                                    .arg(TavrelEnum::make(1, true).raw())
                                    .arg(TavrelEnum::make(3, true).raw());

// Wires both ways of handing over: three signals that carry a whole section and three that carry
// one element with its position. The test runs no event loop, so the catalogue has to be up to
// date by the time a command returns.
void connectCatalogue(ConfigurationPresenter &presenter, ChannelManager &catalogue)
{
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelsChanged, &catalogue,
                     &ChannelManager::setUserChannelsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userEnumsChanged, &catalogue,
                     &ChannelManager::setUserEnumsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, &catalogue,
                     &ChannelManager::setEnumAssociationsFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userChannelChanged, &catalogue,
                     &ChannelManager::setUserChannelFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::userEnumChanged, &catalogue,
                     &ChannelManager::setUserEnumFromProtobuf);
    QObject::connect(&presenter, &ConfigurationPresenter::enumAssociationChanged, &catalogue,
                     &ChannelManager::setEnumAssociationFromProtobuf);
}

// Wrapped in an array so that a bare string or number parses as a document. The text 12 becomes
// the number 12, and empty text becomes an invalid QVariant, as for a command without a value.
QVariant jsonValue(const QString &text)
{
    return QJsonDocument::fromJson(("[" + text + "]").toUtf8()).array().at(0).toVariant();
}

// One string per row with each role as name=value, so two models can be compared and a difference
// read in the test output.
QStringList modelRows(const QAbstractItemModel *model)
{
    QStringList rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    // A QHash has no fixed order, so the roles are sorted to give both models' cells the same
    // sequence.
    QList<int> keys = roles.keys();
    std::sort(keys.begin(), keys.end());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int role : keys) {
            cells.append(QString::fromLatin1(roles.value(role)) + u'='
                         + QVariant(model->index(row, 0).data(role)).toString());
        }
        // A list does not convert to a string and would leave its cell empty above, hiding a
        // changed enumeration value. It is therefore added as JSON, and a model with nothing under
        // this role gets no extra cell.
        const QVariant values = model->index(row, 0).data(EnumListModel::ValuesRole);
        if (values.isValid())
            cells.append(QString::fromUtf8(QJsonDocument::fromVariant(values).toJson(QJsonDocument::Compact)));
        rows.append(cells.join(u' '));
    }
    return rows;
}

// What the catalogue answers about every channel, enumeration and variable name the document
// held at any time of the test.
QStringList answers(const ChannelManager &catalogue, const QSet<quint32> &ids,
                    const QSet<quint32> &enums, const QSet<QString> &names)
{
    QStringList out;
    // Sorted because a QSet has no fixed order, and the two lists of answers are compared position
    // by position.
    QList<quint32> sortedIds(ids.cbegin(), ids.cend());
    std::sort(sortedIds.begin(), sortedIds.end());
    for (quint32 id : sortedIds) {
        // 0 and 1 are values the test enumerations name, while 2.5 brings out the decimal places.
        out.append(QStringLiteral("%1 %2 %3 %4 %5 [%6] [%7] [%8] %9")
                           .arg(id)
                           .arg(catalogue.name(id), catalogue.variableName(id), catalogue.units(id))
                           .arg(catalogue.decPlaces(id))
                           .arg(catalogue.displayValue(id, 0), catalogue.displayValue(id, 1),
                                catalogue.displayValue(id, 2.5))
                           .arg(catalogue.lowpassFrequency(id)));
    }
    QList<quint32> sortedEnums(enums.cbegin(), enums.cend());
    std::sort(sortedEnums.begin(), sortedEnums.end());
    for (quint32 key : sortedEnums)
        out.append(catalogue.enumName(key));
    QStringList sortedNames(names.cbegin(), names.cend());
    sortedNames.sort();
    // The lookup from name back to id. Names that an edit has replaced are asked for too, so an
    // entry left behind in the catalogue makes the answers differ.
    for (const QString &name : sortedNames)
        out.append(name + u'=' + QString::number(catalogue.findChannelIdByVariableName(name)));
    return out;
}

// Only adds to the sets. Called before the first command and after each one, it keeps the ids and
// names that an edit takes away, which is what lets answers() notice leftovers.
void collect(const api::DashFunctionConfig &config, QSet<quint32> &ids, QSet<quint32> &enums,
             QSet<QString> &names)
{
    // Channels and events are lists of the same element type, so one loop serves both.
    for (const auto *list : { &config.userchannels().channels(), &config.userchannels().events() }) {
        for (const api::ChannelProperties &channel : *list) {
            ids.insert(channel.id());
            names.insert(QString::fromStdString(channel.variablename()));
        }
    }
    // A user enumeration holds its plain id, whereas the catalogue is asked by the raw key made
    // from it.
    for (const api::UserEnum &e : config.userenums().enums())
        enums.insert(TavrelEnum::make(e.id(), true).raw());
    // An association already holds the raw key, so it goes in unchanged. It may name a channel or
    // enumeration that an edit has removed or renumbered, and those are asked about as well.
    for (const api::EnumAssociation &a : config.enumassociations().associations()) {
        ids.insert(a.channelid());
        enums.insert(a.enumid());
    }
}

}

// Each data row plays commands on a fresh document through a presenter connected to a catalogue.
// Three things are then checked: what was handed over for the last command, whether the catalogue
// equals one loaded whole from the final document, and whether the change signals of its models
// led a mirror to the same rows.
class TestCatalogueHandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsEdits_data();
    void followsEdits();
};

void TestCatalogueHandOver::initTestCase()
{
    // Sends the locations that QStandardPaths gives to test directories, away from the user's own
    // data. It has to come before the first ChannelManager is made.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCatalogueHandOver::followsEdits_data()
{
    // Split at the first two spaces: the path must contain none, the JSON value may. undo and redo
    // stand alone.
    QTest::addColumn<QStringList>("commands"); // "verb path [json value]"
    // What the presenter handed over for the last command: "channel <row>", "enum <index>",
    // "association <index>", or a section handed over whole.
    QTest::addColumn<QStringList>("handedOver");

    QTest::newRow("a channel's name") << QStringList { "edit userChannels.channels[0].name \"Turbo\"" }
                                      << QStringList { "channel 0" };
    // Events are numbered on after the channels: with three channels, event 0 is row 3.
    QTest::newRow("an event's name, as the row after the channels")
            << QStringList { "edit userChannels.events[0].name \"Up\"" } << QStringList { "channel 3" };
    // -1 counts from the end, and the hand-over carries the resolved position: the last of three
    // channels is row 2.
    QTest::newRow("a negative index") << QStringList { "edit userChannels.channels[-1].units \"bar\"" }
                                      << QStringList { "channel 2" };
    // The new text names 0 and 1, both of which answers() asks to have displayed.
    QTest::newRow("a channel's enumeration text")
            << QStringList { "edit userChannels.channels[1].enumerationText \"0=P;1=R\"" }
            << QStringList { "channel 1" };
    // Only the last command's hand-over is expected here, but the final comparison covers both
    // edits.
    QTest::newRow("a channel's filter and places")
            << QStringList { "edit userChannels.channels[0].lowpassFrequencyHz 12",
                             "edit userChannels.channels[0].decPlaces 3" }
            << QStringList { "channel 0" };
    // Rows 1 and 2 share userBit | 2. Once the later one leaves, the catalogue must answer for
    // that id from row 1 alone.
    QTest::newRow("an id taken from the later of two channels")
            << QStringList { QStringLiteral("edit userChannels.channels[2].id %1").arg(userBit | 7) }
            << QStringList { "channel 2" };
    // The opposite case: the later row is the one that stays and has to answer for the shared id.
    QTest::newRow("an id taken from the earlier of two channels")
            << QStringList { QStringLiteral("edit userChannels.channels[1].id %1").arg(userBit | 7) }
            << QStringList { "channel 1" };
    // Three channels now share userBit | 2, and no channel has userBit | 1 any more, although the
    // first association still names it.
    QTest::newRow("an id made the same as another's")
            << QStringList { QStringLiteral("edit userChannels.channels[0].id %1").arg(userBit | 2) }
            << QStringList { "channel 0" };
    // The id gains the event bit while the element stays in the document's channels list, so its
    // row is still 0. The separate channel and event models must treat it as a whole load does.
    QTest::newRow("a channel made an event")
            << QStringList { QStringLiteral("edit userChannels.channels[0].id %1").arg(userBit | eventBit | 9) }
            << QStringList { "channel 0" };
    // However deep the edited field lies, the hand-over names the enclosing enumeration.
    QTest::newRow("an enumeration's value")
            << QStringList { "edit userEnums.enums[0].values[1].name \"Running\"",
                             "edit userEnums.enums[0].values[0].shortName \"\"" }
            << QStringList { "enum 0" };
    // An append inside an element leaves the list of enumerations as it was, so that one element
    // is enough. Appending to the channels list, further down, hands over the whole section.
    QTest::newRow("an enumeration given values")
            << QStringList { "append userEnums.enums[1].values {\"value\": 4, \"name\": \"Four\"}" }
            << QStringList { "enum 1" };
    // These commands reshape the list of values but not the list of enumerations, so each is still
    // a change inside enumeration 0.
    QTest::newRow("an enumeration's values duplicated, moved and removed")
            << QStringList { "duplicate userEnums.enums[0].values[0]",
                             "move userEnums.enums[0].values[0] 2",
                             "remove userEnums.enums[0].values[1]" }
            << QStringList { "enum 0" };
    // Two enumerations now have id 1, and none has id 3, which the second association still names.
    QTest::newRow("an enumeration's id made another's")
            << QStringList { "edit userEnums.enums[2].id 1" } << QStringList { "enum 2" };
    // The first and third associations keep pointing at id 1, which no enumeration has after the
    // first edit.
    QTest::newRow("an enumeration's id made new")
            << QStringList { "edit userEnums.enums[0].id 8", "edit userEnums.enums[0].name \"Eight\"" }
            << QStringList { "enum 0" };
    // Boost goes from enumeration 1 to enumeration 3 with neither the channel nor the enumerations
    // edited.
    QTest::newRow("an association's enumeration")
            << QStringList { QStringLiteral("edit enumAssociations.associations[0].enumId %1")
                                     .arg(TavrelEnum::make(3, true).raw()) }
            << QStringList { "association 0" };
    // Boost ends up with two associations, the first and the third, and the channels with id
    // userBit | 2 keep only the second.
    QTest::newRow("an association moved to another channel")
            << QStringList { QStringLiteral("edit enumAssociations.associations[2].channelId %1")
                                     .arg(userBit | 1) }
            << QStringList { "association 2" };
    // The name, then the category a name gives a channel that has none, as two changes of it.
    QTest::newRow("a channel without a category named")
            << QStringList { "edit userChannels.channels[0].category \"\"",
                             "edit userChannels.channels[0].name \"Turbo\"" }
            << QStringList { "channel 0", "channel 0" };
    // Writing the value already there is no change, so no hand-over is expected.
    QTest::newRow("the same value again") << QStringList { "edit userChannels.channels[0].name \"Boost\"" }
                                          << QStringList {};
    // The number of channels changes, and a hand-over of one row cannot express that.
    QTest::newRow("a channel added") << QStringList { "append userChannels.channels {\"name\": \"New\"}" }
                                     << QStringList { "userChannels" };
    // Later channels move up a row, so a row number would no longer mean the same channel before
    // and after.
    QTest::newRow("a channel removed") << QStringList { "remove userChannels.channels[0]" }
                                       << QStringList { "userChannels" };
    // Nothing inside a channel changes, but the rows do, and with them which of the two channels
    // sharing an id comes first.
    QTest::newRow("channels moved") << QStringList { "move userChannels.channels[0] 2" }
                                    << QStringList { "userChannels" };
    QTest::newRow("enumerations moved") << QStringList { "move userEnums.enums[2] 0" }
                                        << QStringList { "userEnums" };
    QTest::newRow("a channel duplicated") << QStringList { "duplicate userChannels.channels[1]" }
                                          << QStringList { "userChannels" };
    // The last undo is what gets logged: taking an edit back is handed over as narrowly as making
    // it. The name ends as Boost again.
    QTest::newRow("an edit taken back and made again")
            << QStringList { "edit userChannels.channels[0].name \"Turbo\"", "undo", "redo", "undo" }
            << QStringList { "channel 0" };
    // Undoing the removal puts a row back, so it needs the whole section just as the removal did.
    QTest::newRow("a removal taken back")
            << QStringList { "remove userChannels.channels[1]", "undo" }
            << QStringList { "userChannels" };
    // Id 3 exists again at the end, so the second association must find its enumeration once more.
    QTest::newRow("an enumeration's id taken back")
            << QStringList { "edit userEnums.enums[2].id 1", "undo" } << QStringList { "enum 2" };
    // The last command edits only channel 1, yet the whole section is expected, because channel 0
    // was changed without a command. Handing over channel 1 alone could leave the catalogue with
    // the old name of channel 0.
    QTest::newRow("after the document changed behind the commands")
            << QStringList { "behind userChannels.channels[0].name \"Hidden\"",
                             "edit userChannels.channels[1].name \"Seen\"" }
            << QStringList { "userChannels" };
}

void TestCatalogueHandOver::followsEdits()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, handedOver);
    // Declared before the presenter, which keeps a pointer to it, and so destroyed after it.
    ChannelManager catalogue(QStringLiteral("display_"), QStringLiteral("en_GB"));
    ConfigurationPresenter presenter(&catalogue, "api", api::EnumReflectionAnchor_descriptor());
    // Connected before the document is set, so that nothing announced while loading is missed.
    connectCatalogue(presenter, catalogue);
    std::shared_ptr<google::protobuf::Message> document(
            TestSupport::parseJson(api::DashFunctionConfig(), catalogueJson).release());
    // Stops here if the JSON did not parse, before the document is used.
    QVERIFY(document);
    presenter.setBinaryConfiguration(document);
    // The cast holds because the document was parsed from a DashFunctionConfig. This pointer owns
    // nothing and is read after every command, so it relies on the presenter editing this very
    // object in place.
    auto *config = static_cast<api::DashFunctionConfig *>(document.get());

    // Taken after loading and before the first command. A mirror made later would start from rows
    // already edited and could not show a missing change signal.
    TestSupport::ModelMirror channels(catalogue.userChannelsAndEvents());
    TestSupport::ModelMirror channelsOnly(catalogue.userChannels());
    TestSupport::ModelMirror eventsOnly(catalogue.userEvents());
    TestSupport::ModelMirror all(catalogue.allChannelsAndEvents());
    TestSupport::ModelMirror enums(catalogue.userEnums());
    QSet<quint32> ids;
    QSet<quint32> enumKeys;
    QSet<QString> names;
    // The state before any edit, so that ids and names about to be replaced are asked about at the
    // end.
    collect(*config, ids, enumKeys, names);

    QStringList log;
    // Connected only now, so the hand-overs of the initial load stay out of the log.
    connect(&presenter, &ConfigurationPresenter::userChannelsChanged, this, [&] { log << "userChannels"; });
    connect(&presenter, &ConfigurationPresenter::userEnumsChanged, this, [&] { log << "userEnums"; });
    connect(&presenter, &ConfigurationPresenter::enumAssociationsChanged, this,
            [&] { log << "enumAssociations"; });
    // Only the position is logged. The element itself is checked through the catalogue's contents.
    connect(&presenter, &ConfigurationPresenter::userChannelChanged, this,
            [&](auto, int row) { log << QStringLiteral("channel %1").arg(row); });
    connect(&presenter, &ConfigurationPresenter::userEnumChanged, this,
            [&](auto, int index) { log << QStringLiteral("enum %1").arg(index); });
    connect(&presenter, &ConfigurationPresenter::enumAssociationChanged, this,
            [&](auto, int index) { log << QStringLiteral("association %1").arg(index); });

    for (const QString &command : commands) {
        // Leaves only the last command's hand-overs in the log, as the data rows expect.
        log.clear();
        const QString verb = command.section(u' ', 0, 0);
        const QString path = command.section(u' ', 1, 1);
        // Everything from the third part on, so a value with spaces such as {"value": 4, "name":
        // "Four"} stays whole. For a move it is the target index.
        const QVariant value = jsonValue(command.section(u' ', 2));
        // A verb not listed here does nothing, so a misspelt one in a data row shows only as a
        // failed comparison.
        if (verb == QLatin1String("edit"))
            presenter.modify(Cmd::Edit, path, value);
        else if (verb == QLatin1String("append"))
            presenter.modify(Cmd::Append, path, value);
        else if (verb == QLatin1String("remove"))
            presenter.modify(Cmd::Remove, path);
        else if (verb == QLatin1String("move"))
            presenter.modify(Cmd::Move, path, value);
        else if (verb == QLatin1String("duplicate"))
            presenter.modify(Cmd::Duplicate, path);
        else if (verb == QLatin1String("undo"))
            presenter.undo(nullptr);
        else if (verb == QLatin1String("redo"))
            presenter.redo(nullptr);
        else if (verb == QLatin1String("behind")) {
            // As a repair does: the document changed directly, and said so.
            config->mutable_userchannels()->mutable_channels(0)->set_name(value.toString().toStdString());
            // The path goes only into the notification. The write above is fixed to the name of
            // channel 0, so a data row using this verb has to give that path.
            presenter.notifyDataChanged(presenter.root(), path);
        }
        collect(*config, ids, enumKeys, names);
    }
    // Checks the list and its order: a second or broader hand-over fails even if the catalogue
    // ends up right.
    QCOMPARE(log, handedOver);

    // A catalogue loaded whole from the document as it is now.
    ChannelManager whole(QStringLiteral("display_"), QStringLiteral("en_GB"));
    // Given copies of the sections, this catalogue shares nothing with the document and has seen
    // none of its earlier states, so it holds no leftovers.
    whole.setUserChannelsFromProtobuf(std::make_shared<api::Channels>(config->userchannels()));
    whole.setUserEnumsFromProtobuf(std::make_shared<api::UserEnums>(config->userenums()));
    whole.setEnumAssociationsFromProtobuf(
            std::make_shared<api::EnumAssociations>(config->enumassociations()));

    // Row by row and role by role, so the order of the rows has to agree as well.
    QCOMPARE(modelRows(catalogue.userChannelsAndEvents()), modelRows(whole.userChannelsAndEvents()));
    QCOMPARE(modelRows(catalogue.userChannels()), modelRows(whole.userChannels()));
    QCOMPARE(modelRows(catalogue.userEvents()), modelRows(whole.userEvents()));
    QCOMPARE(modelRows(catalogue.userEnums()), modelRows(whole.userEnums()));
    // Covers the lookups that the models do not show, including ids, enumerations and names no
    // longer in the document.
    QCOMPARE(answers(catalogue, ids, enumKeys, names), answers(whole, ids, enumKeys, names));
    // What the views were told brought them to the same rows.
    for (const TestSupport::ModelMirror *mirror : { &channels, &channelsOnly, &eventsOnly, &all, &enums })
        QCOMPARE(mirror->difference(), QString());
}

int main(int argc, char *argv[])
{
    // Set before QGuiApplication is constructed, which is when the platform is chosen. It replaces
    // any value from the environment, so the test needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestCatalogueHandOver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cataloguehandover.moc"

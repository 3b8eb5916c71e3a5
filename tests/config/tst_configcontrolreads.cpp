// What the section editors' controls read of a document through typed C++: the elements a field
// that names one by a number offers, the bits of a CAN frame by their signals, whether a condition
// of the hint table holds, the fields a message editor lays out and the option a value picks.
// The objects that follow the document are driven through the presenter's verbs, as a page
// changes it.

#include "canframelayout.h"
#include "configcondition.h"
#include "confignamedindex.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_dash.pb.h"
#include "protofill.h"

#include <google/protobuf/descriptor.h>
#include <memory>

#include <QSignalSpy>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// The empty DashFunctionConfig is the prototype that picks the type to parse. release() gives up
// the parsed message so that the shared_ptr becomes its sole owner, which is the form
// setBinaryConfiguration() is handed.
std::shared_ptr<google::protobuf::Message> document(const QString &json)
{
    return std::shared_ptr<google::protobuf::Message>(
            TestSupport::parseJson(api::DashFunctionConfig(), json).release());
}

// A signal as the plain map that ownersOf() reads. The default endianness of 0 gives the rows that
// count upward from the start bit. It is a QVariant so that a row can pass the number 1 or the
// name "BigEndian".
QVariantMap signalAt(int bitStart, int length, const QVariant &endianness = 0)
{
    return { { "bitStart", bitStart }, { "length", length }, { "endianness", endianness } };
}

// "0 0 1 1 -": each bit's owner from bit 0 up, "-" for a free one.
QString ownersText(const QList<int> &owners)
{
    // A negative owner stands for a free bit, so { 0, 0, -1 } becomes "0 0 -". As text, a failed
    // comparison shows the frame at a glance.
    QStringList text;
    for (int owner : owners)
        text.append(owner < 0 ? QStringLiteral("-") : QString::number(owner));
    return text.join(u' ');
}

// Pads the text of byte 0 with free bytes up to the length of the frame. The loop starts at 1
// because lowByte is already there: with 2 bytes one group of eight dashes follows, with 1 byte
// none does.
QString bits(const QString &lowByte, int bytes)
{
    QStringList all { lowByte };
    for (int i = 1; i < bytes; ++i)
        all.append(QStringLiteral("- - - - - - - -"));
    return all.join(u' ');
}

}

class TestConfigControlReads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void namedIndexOffersTheListsElements_data();
    void namedIndexOffersTheListsElements();
    void namedIndexFollowsTheList();
    void frameBitsByTheirSignals_data();
    void frameBitsByTheirSignals();
    void frameLayoutFollowsTheSignals();
    void conditionFollowsTheFieldsItReads_data();
    void conditionFollowsTheFieldsItReads();
    void fieldsAPageLaysOut_data();
    void fieldsAPageLaysOut();
    void optionAValuePicks_data();
    void optionAValuePicks();

private:
    // Replaced by init() before each row. The objects under test take its root but are locals of
    // the test functions, so they are gone before the presenter they read is.
    std::unique_ptr<ConfigurationPresenter> m_presenter;
};

// Qt Test runs this before every test function and every data row, so an edit made in one row
// can't reach the next.
void TestConfigControlReads::init()
{
    m_presenter = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                           api::EnumReflectionAnchor_descriptor());
    // The ids 4, 0 and 7 differ from the positions 0, 1 and 2, so a lookup that mixed up key and
    // position would show. The second screen and the layer with id 0 have no name, which makes
    // their entries fall back to a number.
    m_presenter->setBinaryConfiguration(document(R"({
        "screens": { "screenConfigs": [ { "name": "Main" }, {}, { "name": "Pit" } ],
                     "layers": [ { "layerId": 4, "name": "Header" }, { "layerId": 0 },
                                 { "layerId": 7, "name": "Footer" } ] },
        "location": { "locations": [ { "id": 12, "name": "Home" } ] } })"));
}

// The index counts within the offered texts, where a "None" entry takes place 0 and moves the
// elements up by one. An index of -1 means that no entry has the value.
void TestConfigControlReads::namedIndexOffersTheListsElements_data()
{
    QTest::addColumn<QString>("listPath");
    QTest::addColumn<QString>("keyField");
    QTest::addColumn<QString>("noneText");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("index");
    // What a list's title shows for the value.
    QTest::addColumn<QString>("title");

    // By position: an element without a name by its number.
    QTest::newRow("a screen by its position")
            << "screens.screenConfigs" << "" << "" << QStringList { "Main", "1", "Pit" }
            << QVariantList { 0, 1, 2 } << QVariant(2) << 2 << "Pit";
    // Without a key an unset value counts as position 0. The optionAValuePicks() rows differ
    // there: an unset value picks none of the numbers.
    QTest::newRow("nothing set is the first")
            << "screens.screenConfigs" << "" << "" << QStringList { "Main", "1", "Pit" }
            << QVariantList { 0, 1, 2 } << QVariant() << 0 << "Main";
    // By a key, after "None".
    QTest::newRow("a layer by its id")
            << "screens.layers" << "layerId" << "None" << QStringList { "None", "Header", "0", "Footer" }
            << QVariantList { -1, 4, 0, 7 } << QVariant(7u) << 3 << "Footer";
    // The number shown is the key, not the position: this layer is at position 1 of the list but
    // is offered as "0". Its index is 2 because "None" comes before it.
    QTest::newRow("a layer without a name")
            << "screens.layers" << "layerId" << "None" << QStringList { "None", "Header", "0", "Footer" }
            << QVariantList { -1, 4, 0, 7 } << QVariant(0) << 2 << "0";
    // -1 is the value of the "None" entry, so the index is 0. The title is empty all the same,
    // since textIn() is not given the text for none and finds no layer with that id.
    QTest::newRow("none picked") << "screens.layers" << "layerId" << "None"
                                 << QStringList { "None", "Header", "0", "Footer" }
                                 << QVariantList { -1, 4, 0, 7 } << QVariant(-1) << 0 << "";
    // 5 is not among -1, 4, 0 and 7. The index must then be -1 rather than 0, which would show
    // "None" for a reference that is in fact set.
    QTest::newRow("an id no layer has") << "screens.layers" << "layerId" << "None"
                                        << QStringList { "None", "Header", "0", "Footer" }
                                        << QVariantList { -1, 4, 0, 7 } << QVariant(5) << -1 << "";
    // A list that can't be reached leaves the "None" entry standing alone. The value 0 doesn't
    // match its -1, so nothing is picked.
    QTest::newRow("a path that leads nowhere")
            << "screens.nothing" << "id" << "None" << QStringList { "None" } << QVariantList { -1 }
            << QVariant(0) << -1 << "";
}

void TestConfigControlReads::namedIndexOffersTheListsElements()
{
    QFETCH(QString, listPath);
    QFETCH(QString, keyField);
    QFETCH(QString, noneText);
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, values);
    QFETCH(QVariant, value);
    QFETCH(int, index);
    QFETCH(QString, title);

    // The properties are set one by one, as bindings would set them, and the results are read
    // after the last.
    ConfigNamedIndex named;
    named.setRoot(m_presenter->root());
    named.setListPath(listPath);
    named.setKeyField(keyField);
    named.setNoneText(noneText);
    named.setValue(value);
    QCOMPARE(named.texts(), texts);
    // The sizes are compared first because the loop reads both lists by the same position. The
    // values are compared as long long so that an unsigned key from the document equals the signed
    // number in the table.
    QCOMPARE(named.values().size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(named.values().at(i).toLongLong(), values.at(i).toLongLong());
    QCOMPARE(named.index(), index);

    // The titles of a list name the element the same way.
    QCOMPARE(ConfigNamedIndex::textIn(*m_presenter->root()->message(), listPath, keyField, value),
             title);
}

// A name edited, an element added or removed: the entries and the place of the value follow.
void TestConfigControlReads::namedIndexFollowsTheList()
{
    ConfigNamedIndex named;
    named.setRoot(m_presenter->root());
    named.setListPath("screens.layers");
    named.setKeyField("layerId");
    // No text for none is set here, so the entries start with the first layer, and id 7 is at
    // index 2 rather than 3 as in the table above.
    named.setValue(7);
    QCOMPARE(named.index(), 2);
    // The spies are made after the setup, so they count the signals of the edits below and not
    // those of the setters.
    QSignalSpy entries(&named, &ConfigNamedIndex::entriesChanged);
    QSignalSpy index(&named, &ConfigNamedIndex::indexChanged);

    // A new name changes the entries but not the place of the value, so indexChanged must stay
    // silent.
    m_presenter->modify(Cmd::Edit, "screens.layers[2].name", "Bottom");
    QCOMPARE(named.texts(), (QStringList { "Header", "0", "Bottom" }));
    QCOMPARE(index.count(), 0);
    // With the first layer gone, id 7 moves from index 2 to 1 though the value itself is
    // untouched.
    m_presenter->modify(Cmd::Remove, "screens.layers[0]");
    QCOMPARE(named.texts(), (QStringList { "0", "Bottom" }));
    QCOMPARE(named.index(), 1);
    // The texts stay "0" and "Bottom", but the key behind the second is now 9. The value 7 is no
    // longer held, and the entries count as changed because their values did.
    m_presenter->modify(Cmd::Edit, "screens.layers[1].layerId", 9);
    QCOMPARE(named.index(), -1);
    // One entriesChanged for each of the three edits, and an indexChanged for the last two: 2 to
    // 1, then 1 to -1.
    QCOMPARE(entries.count(), 3);
    QCOMPARE(index.count(), 2);
}

// Bits are numbered through the frame, byte by byte, with bit 0 the lowest of byte 0. An owner is
// the signal's position in the list.
void TestConfigControlReads::frameBitsByTheirSignals_data()
{
    QTest::addColumn<QVariantList>("signalList");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("owners");

    QTest::newRow("none") << QVariantList() << 1 << "- - - - - - - -";
    QTest::newRow("little-endian, up from the start bit")
            << QVariantList { signalAt(2, 3) } << 1 << "- - 0 0 0 - - -";
    // Bits 6 and 7 of byte 0, then 8 and 9, which are the lowest two of byte 1.
    QTest::newRow("little-endian into the next byte")
            << QVariantList { signalAt(6, 4) } << 2 << "- - - - - - 0 0 0 0 - - - - - -";
    // From bit 7 of byte 1 on at bit 0 of byte 0.
    QTest::newRow("big-endian, on into the byte before")
            << QVariantList { signalAt(14, 4, 1) } << 2 << "0 0 - - - - - - - - - - - - 0 0";
    // The endianness as text must give the same bits as the number 1 in the row above.
    QTest::newRow("big-endian by the schema's name")
            << QVariantList { signalAt(14, 4, "BigEndian") } << 2 << "0 0 - - - - - - - - - - - - 0 0";
    // The first signal covers bits 0 to 3, the second 2 to 5. Bits 2 and 3 go to the second.
    QTest::newRow("two signals, the later over the earlier")
            << QVariantList { signalAt(0, 4), signalAt(2, 4) } << 1 << "0 0 1 1 1 1 - -";
    // Bits 5 to 12 are asked for, but a one-byte frame ends at bit 7, so three of the eight are
    // left.
    QTest::newRow("a signal that runs out of the frame ends there")
            << QVariantList { signalAt(5, 8) } << 1 << "- - - - - 0 0 0";
    // Bits 6 and 7 are taken, and then there is no byte before byte 0 to go on in. The rest is
    // dropped and must not wrap into byte 1.
    QTest::newRow("a big-endian one out of the frame's first byte")
            << QVariantList { signalAt(6, 4, 1) } << 2 << bits("- - - - - - 0 0", 2);
    QTest::newRow("a start beyond the frame") << QVariantList { signalAt(9, 2) } << 1
                                              << "- - - - - - - -";
}

void TestConfigControlReads::frameBitsByTheirSignals()
{
    QFETCH(QVariantList, signalList);
    QFETCH(int, bytes);
    QFETCH(QString, owners);
    QCOMPARE(ownersText(CanFrameLayout::ownersOf(signalList, bytes)), owners);
}

void TestConfigControlReads::frameLayoutFollowsTheSignals()
{
    // Replaces the document from init() before the layout is given its root. The one signal covers
    // bits 0 and 1.
    m_presenter->setBinaryConfiguration(document(R"({ "canBuses": [ { "receiveGroups": [ { "configs": [
        { "signalConfigs": [ { "bitStart": 0, "length": 2 } ] } ] } ] } ] })"));
    CanFrameLayout layout;
    layout.setRoot(m_presenter->root());
    layout.setPath("canBuses[0].receiveGroups[0].configs[0].signalConfigs");
    layout.setBytes(1);
    QCOMPARE(ownersText(layout.owners()), QStringLiteral("0 0 - - - - - -"));
    // Counts from here on: the append, the edit and the change of size make the three checked at
    // the end.
    QSignalSpy changed(&layout, &CanFrameLayout::ownersChanged);
    // The new element comes without an endianness and must be laid upward from its start: bits 4,
    // 5 and 6.
    m_presenter->modify(Cmd::Append, "canBuses[0].receiveGroups[0].configs[0].signalConfigs",
                        QVariantMap { { "bitStart", 4 }, { "length", 3 } });
    QCOMPARE(ownersText(layout.owners()), QStringLiteral("0 0 - - 1 1 1 -"));
    m_presenter->modify(Cmd::Edit, "canBuses[0].receiveGroups[0].configs[0].signalConfigs[0].length", 3);
    QCOMPARE(ownersText(layout.owners()), QStringLiteral("0 0 0 - 1 1 1 -"));
    // The frame's size is part of the layout too: two bytes give 16 owners and one more signal,
    // with the document unchanged.
    layout.setBytes(2);
    QCOMPARE(layout.owners().size(), 16);
    QCOMPARE(changed.count(), 3);
}

// By these rows the condition asks for hwConfig.type 1 and typeConfig.type 0. The second lies
// beside hwConfig, outside the message that the condition is set on.
void TestConfigControlReads::conditionFollowsTheFieldsItReads_data()
{
    QTest::addColumn<QStringList>("edits"); // "path value", in order
    QTest::addColumn<bool>("holds");

    // The range of a voltage input's hardware: its own type, and the input's type a message up.
    const QString input = "analog.voltageConfigs[0].";
    QTest::newRow("both as the rule asks") << QStringList { input + "hwConfig.type 1" } << true;
    // Both fields are unset and read as 0, which suits the input's type but not the hardware's.
    QTest::newRow("its own field not") << QStringList() << false;
    // The first edit makes the condition hold and the second breaks it, so a result kept from the
    // first would show.
    QTest::newRow("the field a message up not")
            << QStringList { input + "hwConfig.type 1", input + "typeConfig.type 1" } << false;
    QTest::newRow("and back")
            << QStringList { input + "hwConfig.type 1", input + "typeConfig.type 1", input + "typeConfig.type 0" }
            << true;
}

void TestConfigControlReads::conditionFollowsTheFieldsItReads()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, holds);
    // The input is empty, so hwConfig and typeConfig are not there when the condition is set and
    // must be read as their defaults.
    m_presenter->setBinaryConfiguration(document(R"({ "analog": { "voltageConfigs": [ {} ] } })"));
    const google::protobuf::FieldDescriptor *range =
            api::AnalogConfigHwConfig::descriptor()->FindFieldByName("range");
    ConfigCondition condition;
    condition.setRoot(m_presenter->root());
    condition.setMessagePath("analog.voltageConfigs[0].hwConfig");
    // The condition is taken from the schema's own description of the field, under "when", so the
    // test reads the rule that the editors get. It is set before the edits, which makes holds()
    // follow changes rather than start from the final state.
    condition.setCondition(ConfigSchema::describe(range, QString()).value("when"));
    // The part before the first space is the path, the rest the number:
    // "analog.voltageConfigs[0].hwConfig.type 1" edits that path to 1.
    for (const QString &edit : edits)
        m_presenter->modify(Cmd::Edit, edit.section(u' ', 0, 0), edit.section(u' ', 1).toInt());
    QCOMPARE(condition.holds(), holds);
    // No condition always holds.
    condition.setCondition(QVariant());
    QVERIFY(condition.holds());
}

// An empty "only" means no choice was made and gives every field, not none.
void TestConfigControlReads::fieldsAPageLaysOut_data()
{
    QTest::addColumn<QStringList>("only");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("all, in the schema's order")
            << QStringList() << QStringList()
            << QStringList { "layerId", "name", "width", "height", "gaugeConfigs" };
    QTest::newRow("some left out") << QStringList() << QStringList { "gaugeConfigs", "layerId" }
                                   << QStringList { "name", "width", "height" };
    // The order is that of the request, not of the schema, and "nothing", which is no field of a
    // layer, is skipped without leaving a gap.
    QTest::newRow("only some, in the page's order")
            << QStringList { "height", "name", "nothing" } << QStringList()
            << QStringList { "height", "name" };
    // "exclude" also applies to fields that "only" asks for by name.
    QTest::newRow("only some, less one") << QStringList { "height", "name" } << QStringList { "name" }
                                         << QStringList { "height" };
}

// A layer's fields, as its editor lays them out.
void TestConfigControlReads::fieldsAPageLaysOut()
{
    QFETCH(QStringList, only);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, names);
    QStringList found;
    for (const QVariant &field :
         ConfigSchema().chosenFields(m_presenter->root(), "screens.layers[0]", only, exclude))
        found.append(field.toMap().value("name").toString());
    QCOMPARE(found, names);
}

void TestConfigControlReads::optionAValuePicks_data()
{
    QTest::addColumn<QVariantList>("options");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("index");

    // Every option has the same text, so nothing but the stored value can decide which is picked.
    const auto option = [](const QVariant &value) { return QVariantMap { { "text", "x" }, { "value", value } }; };
    const QVariantList flags { option(false), option(true) };
    const QVariantList numbers { option(0.0), option(1.0), option(2.0) };
    QTest::newRow("a flag") << flags << QVariant(true) << 1;
    QTest::newRow("nothing set is false") << flags << QVariant() << 0;
    // The int 2 picks the option that stores the double 2.0: numbers match by amount, not by type.
    QTest::newRow("a number of another type") << numbers << QVariant(2) << 2;
    QTest::newRow("nothing set is no number") << numbers << QVariant() << -1;
    // Converted, true would equal 1.0 and pick index 1. Flags and numbers must be kept apart, here
    // and in the next row.
    QTest::newRow("a flag is no number") << numbers << QVariant(true) << -1;
    QTest::newRow("a number is no flag") << flags << QVariant(1) << -1;
    QTest::newRow("a text") << QVariantList { option("a"), option("b") } << QVariant("b") << 1;
    QTest::newRow("a value none stores") << numbers << QVariant(5) << -1;
}

void TestConfigControlReads::optionAValuePicks()
{
    QFETCH(QVariantList, options);
    QFETCH(QVariant, value);
    QFETCH(int, index);
    QCOMPARE(ConfigSchema().optionIndex(options, value), index);
}

// Nothing here needs a window or a QML engine, so a core application is enough. The moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestConfigControlReads)
#include "tst_configcontrolreads.moc"

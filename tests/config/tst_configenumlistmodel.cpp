// The list of a schema enumeration's values: display texts made from value names, the round trip
// between numbers and texts over every enumeration of the schema, and what resets the list.

#include "configenumlistmodel.h"
#include "configroot.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "sampleconfig.h"

#include <functional>
#include <google/protobuf/descriptor.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;

// Each test that needs a presenter builds its own, so nothing carries over between tests. The
// model needs no open document: it looks an enumeration up through the package name and anchor
// descriptor of the root it is given.
class TestConfigEnumListModel : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void listsTheValuesOfOneEnumeration();
    void roundTripOverEveryEnumerationOfTheSchema();
    void whatResetsTheList();
};

void TestConfigEnumListModel::displayText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The rows fix where a space goes: between a lower-case letter and a capital, and on both
    // sides of a run of digits. "BitRate125kbps" therefore breaks before "Rate", before "125" and
    // before "kbps". A run of capitals is left whole, even when a word follows it, so "NEMAGps"
    // gets no space.
    QTest::newRow("words") << "ShiftLightTableBrightness" << "Shift Light Table Brightness";
    QTest::newRow("digits inside") << "BitRate125kbps" << "Bit Rate 125 kbps";
    QTest::newRow("digit before a capital") << "BitRate1Mbps" << "Bit Rate 1 Mbps";
    QTest::newRow("digit at the end") << "BitRate0" << "Bit Rate 0";
    QTest::newRow("digits and capitals") << "Log10Hz" << "Log 10 Hz";
    QTest::newRow("capitals stay together") << "CAN1" << "CAN 1";
    QTest::newRow("capital run then word") << "SerialDecodeNEMAGps" << "Serial Decode NEMAGps";
    QTest::newRow("single capital") << "AlignVNone" << "Align VNone";
    QTest::newRow("digit then capital") << "Low5V" << "Low 5 V";
    QTest::newRow("underscore") << "_1kInternal" << "_ 1 k Internal";
    QTest::newRow("one word") << "Off" << "Off";
    QTest::newRow("one character") << "X" << "X";
    QTest::newRow("empty") << "" << "";
}

void TestConfigEnumListModel::displayText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(ConfigSchema::enumDisplayText(name), text);
}

void TestConfigEnumListModel::listsTheValuesOfOneEnumeration()
{
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    ConfigEnumListModel model;
    // Attached while the list is still empty, so the tester also watches how the model announces
    // the changes made by set_root and set_name. A broken model rule is reported as a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_root(config.root());
    model.set_name("CanBitRate");

    QCOMPARE(model.rowCount(), 5);
    // The role numbers are written out, starting at Qt::UserRole (256), so renumbering fails here;
    // comparing the whole hash makes an extra role fail too.
    QCOMPARE(model.roleNames(),
             (QHash<int, QByteArray> { { 256, "number" }, { 257, "text" } }));
    QCOMPARE(model.index(1).data(256), QVariant(1));
    QCOMPARE(model.index(1).data(257), QVariant("Bit Rate 125 kbps"));
    QCOMPARE(model.index(1).data(Qt::DisplayRole), QVariant());
    // The lookup takes the display text or the raw schema name, compares case, and gives -1 when
    // nothing matches.
    QCOMPARE(model.textToNumber("Bit Rate 125 kbps"), 1);
    QCOMPARE(model.textToNumber("BitRate125kbps"), 1);
    QCOMPARE(model.textToNumber("bit rate 125 kbps"), -1);
    // The argument is the number the schema gives the value, not a row. A number without a value,
    // such as 99, gives an empty text.
    QCOMPARE(model.numberToText(4), QStringLiteral("Bit Rate 1 Mbps"));
    QCOMPARE(model.numberToText(99), QString());

    // A value of another enumeration is no value of this one.
    QCOMPARE(model.textToNumber("Socket"), -1);
    // Changing the name alone is enough to swap the values; the root set earlier stays in use.
    model.set_name("CanBusType");
    QCOMPARE(model.textToNumber("Socket"), 1);
}

// Every enumeration the schema's pool holds, nested ones by their name inside their message.
void TestConfigEnumListModel::roundTripOverEveryEnumerationOfTheSchema()
{
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    ConfigEnumListModel model;
    model.set_root(config.root());

    QStringList names;
    // A std::function rather than auto, because the lambda calls itself through this variable,
    // which it captures by reference.
    std::function<void(const Descriptor *, const QString &)> nested =
            [&](const Descriptor *message, const QString &prefix) {
                // The prefix grows with each level: an enumeration Kind in message Inner inside
                // Outer is collected as "Outer.Inner.Kind".
                const QString scope = prefix + QString::fromStdString(message->name()) + u'.';
                for (int i = 0; i < message->enum_type_count(); ++i)
                    names << scope + QString::fromStdString(message->enum_type(i)->name());
                for (int i = 0; i < message->nested_type_count(); ++i)
                    nested(message->nested_type(i), scope);
            };
    // Starting from the anchor's file gives the pool that holds the generated schema. A file name
    // the pool does not know comes back as null, and the check below then fails with that name.
    const google::protobuf::DescriptorPool *pool = api::EnumReflectionAnchor_descriptor()->file()->pool();
    for (const char *file : { "messages.proto", "messages_dash.proto", "constants.proto",
                              "serial.proto" }) {
        const google::protobuf::FileDescriptor *descriptor = pool->FindFileByName(file);
        QVERIFY2(descriptor, file);
        for (int i = 0; i < descriptor->enum_type_count(); ++i)
            names << QString::fromStdString(descriptor->enum_type(i)->name());
        for (int i = 0; i < descriptor->message_type_count(); ++i)
            nested(descriptor->message_type(i), QString());
    }
    // Guards the loop below, which would pass without testing anything if the walk collected no
    // names.
    QVERIFY(names.size() > 40);
    QVERIFY(names.contains("CanBitRate"));
    QVERIFY(names.contains("GaugeType"));

    for (const QString &name : std::as_const(names)) {
        model.set_name(name);
        // The expected values come straight from the descriptors, so the model is not checked
        // against itself. Prefixing "api." to the collected name makes the full name the pool
        // expects.
        const EnumDescriptor *type = pool->FindEnumTypeByName(("api." + name).toStdString());
        QVERIFY2(type, qPrintable(name));
        QCOMPARE(model.rowCount(), type->value_count());
        for (int row = 0; row < model.rowCount(); ++row) {
            const int number = model.index(row).data(256).toInt();
            // Two values with different numbers must not share a display text, or the text could
            // not lead back to both numbers.
            const QString text = model.index(row).data(257).toString();
            QCOMPARE(number, type->value(row)->number());
            // Text back to the number, and the number to the text of its first value.
            QVERIFY2(model.textToNumber(text) == number, qPrintable(name + u' ' + text));
            QCOMPARE(model.textToNumber(model.numberToText(number)), number);
            QCOMPARE(model.numberToText(number),
                     ConfigSchema::enumDisplayText(
                             QString::fromStdString(type->FindValueByNumber(number)->name())));
        }
    }
}

void TestConfigEnumListModel::whatResetsTheList()
{
    ConfigurationPresenter config(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    ConfigEnumListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // Unresolved until both a root and a name are set.
    model.set_name("GaugeType");
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.numberToText(1), QString());
    QCOMPARE(model.textToNumber("Bar"), -1);
    // The return value tells whether the root changed: true the first time, false for the same
    // root again.
    QVERIFY(model.set_root(config.root()));
    QVERIFY(!model.set_root(config.root()));
    QCOMPARE(model.rowCount(), api::GaugeType_descriptor()->value_count());
    QCOMPARE(model.numberToText(12), QStringLiteral("Cropped Circular Image"));
    // Drops the resets counted during set-up, so the counts below start from zero.
    resets.clear();

    // The document plays no part.
    config.setBinaryConfiguration(TestSupport::sampleFunctionConfig());
    config.close();
    QCOMPARE(resets.count(), 0);

    model.set_name("NoSuchEnumeration");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.textToNumber("Bar"), -1);
    model.set_name("GaugeType");
    // Clearing the name resets once more. Together with the unknown name and the return to
    // "GaugeType" that makes three.
    model.set_name("");
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 0);

    // A root without a package name or anchor resolves nothing.
    ConfigRoot bare(ConfigurationPresenter::Client, QString(), nullptr);
    // A valid name is put back first, so the empty list below can come only from the bare root and
    // not from the cleared name.
    model.set_name("GaugeType");
    model.set_root(&bare);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestConfigEnumListModel)
#include "tst_configenumlistmodel.moc"

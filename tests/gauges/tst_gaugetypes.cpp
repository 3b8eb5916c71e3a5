// The gauge types as the schema numbers them, the items the scene makes for them, and the names
// under which QML compares them: a type added to the schema, or a name written in QML, that one
// of the others does not know fails here rather than in the editor.
#include "configroot.h"
#include "configrules.h"
#include "configschema.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "gaugeitem.h"
#include "gaugekinds.h"
#include "gaugescene.h"
#include "messages_dash.pb.h"
#include "protobufreflection.h"

#include <memory>

#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

class TestGaugeTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qmlEnumerationFollowsTheSchema_data();
    void qmlEnumerationFollowsTheSchema();
    void sceneMakesTheItemOfEachType_data();
    void sceneMakesTheItemOfEachType();
    void newGaugeKeepsItsRules_data();
    void newGaugeKeepsItsRules();
    void namesWrittenInQmlExist();

private:
    std::unique_ptr<ConfigurationPresenter> m_config;
    QQuickWindow m_window;
};

namespace {

void addSchemaRows()
{
    QTest::addColumn<int>("type");
    const google::protobuf::EnumDescriptor *types = api::GaugeType_descriptor();
    for (int i = 0; i < types->value_count(); ++i) {
        const std::string &name = types->value(i)->name();
        QTest::newRow(name.c_str()) << types->value(i)->number();
    }
}

}

void TestGaugeTypes::initTestCase()
{
    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
}

void TestGaugeTypes::qmlEnumerationFollowsTheSchema_data()
{
    addSchemaRows();
}

// Every type of the schema has its name and number in the enumeration QML reads, and nothing
// else is in it.
void TestGaugeTypes::qmlEnumerationFollowsTheSchema()
{
    QFETCH(int, type);
    const QMetaEnum names = QMetaEnum::fromType<GaugeType::Type>();
    const QByteArray name = QTest::currentDataTag();
    bool found = false;
    QCOMPARE(names.keyToValue(name.constData(), &found), type);
    QVERIFY(found);
    QCOMPARE(names.keyCount(), api::GaugeType_descriptor()->value_count());
}

void TestGaugeTypes::sceneMakesTheItemOfEachType_data()
{
    addSchemaRows();
}

// A screen of one gauge of each type gets the item of that type's own class; no type of the schema
// falls back to the empty frame.
void TestGaugeTypes::sceneMakesTheItemOfEachType()
{
    QFETCH(int, type);

    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->add_gaugeconfigs()->set_type(api::GaugeType(type));
    m_config->setBinaryConfiguration(document);

    GaugeScene scene(m_window.contentItem());
    scene.setRoot(m_config->root());
    scene.setPath(QStringLiteral("screens.screenConfigs[0].gaugeConfigs"));
    QCOMPARE(scene.count(), 1);
    auto *item = qobject_cast<GaugeItem *>(scene.gaugeItem(0));
    QVERIFY(item);
    QCOMPARE(item->gaugeType(), type);

    const GaugeKind *kind = gaugeKind(type);
    if (type == api::NoGauge) {
        QVERIFY(!kind);
        QCOMPARE(item->metaObject(), &GaugeItem::staticMetaObject);
        return;
    }
    QVERIFY2(kind, "a type of the schema with no row in the gauge kinds");
    QVERIFY(item->metaObject() != &GaugeItem::staticMetaObject);

    // A scene that leaves layer groups out draws them as empty frames.
    scene.setShowsLayerGroups(false);
    auto *shown = qobject_cast<GaugeItem *>(scene.gaugeItem(0));
    QVERIFY(shown);
    QCOMPARE(shown->gaugeType(), type == api::LayerGroup ? int(api::NoGauge) : type);
}

void TestGaugeTypes::newGaugeKeepsItsRules_data()
{
    addSchemaRows();
}

// A gauge of each type as adding it, or choosing its type, makes it: the values its type starts
// with (the "sets" rule of the gauge's type in the hint table) over a gauge of zeros. It keeps
// every rule of its fields, so a type whose settings need a value that 0 breaks (a font size of
// at least 1) cannot be added without the start value that a new gauge of it needs.
void TestGaugeTypes::newGaugeKeepsItsRules()
{
    QFETCH(int, type);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    api::DashFunctionConfig document;
    api::GaugeConfig *gauge = document.mutable_screens()->add_screenconfigs()->add_gaugeconfigs();
    gauge->set_type(api::GaugeType(type));
    // Its settings as the display reads them, zeros where nothing set them: a settings message
    // not set would hold nothing for the rules to check.
    for (int i = 0; i < gauge->GetDescriptor()->field_count(); ++i) {
        const auto *field = gauge->GetDescriptor()->field(i);
        if (field->message_type() && !field->is_repeated())
            gauge->GetReflection()->MutableMessage(gauge, field);
    }
    const QString path = QStringLiteral("screens.screenConfigs[0].gaugeConfigs[0]");

    const auto *typeField = api::GaugeConfig::descriptor()->FindFieldByName("type");
    for (const QVariant &each : ConfigSchema::hints(typeField).value(QStringLiteral("sets")).toList()) {
        const QVariantMap rule = each.toMap();
        // The rule names the type by its number or by its name.
        const QVariant when = rule.value(QStringLiteral("whenValue"));
        if (when.typeId() == QMetaType::QString ? when.toString() != name : when.toInt() != type)
            continue;
        const QString target = path + u'.' + rule.value(QStringLiteral("path")).toString();
        google::protobuf::Message *holder =
                ProtobufReflection::resolveMessagePath(&document, target.section(u'.', 0, -2));
        QVERIFY2(holder, qPrintable(target));
        const auto *field = ProtobufReflection::findField(*holder, target.section(u'.', -1));
        QVERIFY2(field, qPrintable(target));
        ProtobufReflection::variantToField(holder, field, rule.value(QStringLiteral("value")));
    }

    QStringList broken;
    for (const ConfigRules::Problem &problem : ConfigRules::problems(document, { path }))
        broken += problem.path + QStringLiteral(": ") + problem.reason;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

// Every `GaugeType.<name>` in the window's QML names a type of the enumeration: a misspelt name
// reads as undefined and would compare unequal to every type without a word.
void TestGaugeTypes::namesWrittenInQmlExist()
{
    const QMetaEnum names = QMetaEnum::fromType<GaugeType::Type>();
    static const QRegularExpression use(QStringLiteral("\\bGaugeType\\.(\\w+)"));
    int uses = 0;
    for (const char *folder : { "qml", "modules" }) {
        QDirIterator files(QStringLiteral(PROJECT_SOURCE_DIR "/") + QLatin1String(folder),
                           { QStringLiteral("*.qml") }, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : use.globalMatch(text)) {
                bool found = false;
                names.keyToValue(match.captured(1).toLatin1().constData(), &found);
                QVERIFY2(found, qPrintable(file.fileName() + QStringLiteral(": ") + match.captured(0)));
                ++uses;
            }
        }
    }
    // The gauge list, the canvas and the settings compare gauge types by these names.
    QVERIFY(uses > 10);
}

QTEST_MAIN(TestGaugeTypes)
#include "tst_gaugetypes.moc"

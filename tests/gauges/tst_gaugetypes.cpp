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
    void sizedByAFieldOfItsOwnSettings_data();
    void sizedByAFieldOfItsOwnSettings();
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

void TestGaugeTypes::sizedByAFieldOfItsOwnSettings_data()
{
    QTest::addColumn<int>("type");
    for (const GaugeKind &kind : gaugeKinds)
        QTest::newRow(kind.qmlName) << kind.type;
}

// The field a gauge kind is sized by is one of its type's own settings and holds what its sizing
// reads: an image's file name, a list of images with theirs, or a list of layer ids. A type sized
// freely names none.
void TestGaugeTypes::sizedByAFieldOfItsOwnSettings()
{
    QFETCH(int, type);
    const GaugeKind *kind = gaugeKind(type);
    QVERIFY(kind);
    const QString sizedBy = QLatin1String(kind->sizedBy);
    if (kind->sizing == GaugeSizing::Free) {
        QVERIFY2(sizedBy.isEmpty(), qPrintable(sizedBy));
        return;
    }
    QString ownSettings = QString::fromStdString(api::GaugeType_Name(api::GaugeType(type)))
            + QStringLiteral("Config.");
    ownSettings[0] = ownSettings[0].toLower();
    QVERIFY2(sizedBy.startsWith(ownSettings), qPrintable(sizedBy));
    const ConfigSchema::Location at = ConfigSchema::locate(api::GaugeConfig::descriptor(), sizedBy);
    QVERIFY2(at.valid && at.field, qPrintable(sizedBy + QStringLiteral(" is no field of a gauge")));
    const auto kindOf = [&](const char *name) {
        const google::protobuf::FieldDescriptor *field =
                at.field->message_type() ? at.field->message_type()->FindFieldByName(name) : nullptr;
        return field ? ConfigSchema::kind(field) : QString();
    };
    switch (kind->sizing) {
    case GaugeSizing::AsImage:
    case GaugeSizing::ToImage:
        QVERIFY(!at.field->is_repeated());
        QCOMPARE(ConfigSchema::kind(at.field), QStringLiteral("image"));
        break;
    case GaugeSizing::ToLargestImage:
        QVERIFY(at.field->is_repeated());
        QCOMPARE(kindOf("fileName"), QStringLiteral("image"));
        break;
    case GaugeSizing::ToLargestLayer:
        QVERIFY(at.field->is_repeated());
        QCOMPARE(kindOf("layerId"), QStringLiteral("layerId"));
        break;
    case GaugeSizing::Free:
        break;
    }
}

// Every `GaugeType.<name>` and `GaugeSizing.<name>` in the window's QML names a value of its
// enumeration: a misspelt name reads as undefined and would compare unequal to every value
// without a word.
void TestGaugeTypes::namesWrittenInQmlExist()
{
    const std::pair<const char *, QMetaEnum> enumerations[] = {
        { "GaugeType", QMetaEnum::fromType<GaugeType::Type>() },
        { "GaugeSizing", QMetaEnum::fromType<GaugeSizing::Sizing>() },
    };
    static const QRegularExpression use(QStringLiteral("\\b(GaugeType|GaugeSizing)\\.(\\w+)"));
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
                for (const auto &[name, values] : enumerations) {
                    if (match.captured(1) == QLatin1String(name))
                        values.keyToValue(match.captured(2).toLatin1().constData(), &found);
                }
                QVERIFY2(found, qPrintable(file.fileName() + QStringLiteral(": ") + match.captured(0)));
                ++uses;
            }
        }
    }
    // The gauge list, the canvas and the settings compare gauge types and sizings by these names.
    QVERIFY(uses > 10);
}

QTEST_MAIN(TestGaugeTypes)
#include "tst_gaugetypes.moc"

// The gauge types as the schema numbers them, the items the scene makes for them, and the names
// under which QML compares them: a type added to the schema, or a name written in QML, that one
// of the others does not know fails here rather than in the editor.
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "gaugeitem.h"
#include "gaugekinds.h"
#include "gaugescene.h"
#include "messages_dash.pb.h"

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

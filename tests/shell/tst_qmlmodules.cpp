// The C++ types of the QML modules, as a page sees them: each name resolves to its class, a type
// QML may not create says why, a singleton is the application's one object, and the enumeration
// holders give their values by name. The architecture's table of what the window reaches names the
// published objects as their list does.

#include "colorpickertypes.h"
#include "gaugetypes.h"
#include "publishednames.h"
#include "tavreltypes.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// Every check goes through create(), which compiles a few lines of QML against one module and
// hands back the object or null with the error text. A type or name counts as working only when an
// engine resolves it from an import, the way a page would. The last test is the exception: it
// compares the macro list of published objects with the text of a document and needs no QML.
class TestQmlModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typeResolvesToItsClass_data();
    void typeResolvesToItsClass();
    void uncreatableTypeSaysWhy_data();
    void uncreatableTypeSaysWhy();
    void singletonIsTheApplicationsObject();
    void enumerationsReadByName_data();
    void enumerationsReadByName();
    void architectureNamesThePublished();

private:
    // Null means the text did not compile or the object was not made. The caller owns the result,
    // and errors may be null when the caller has no use for the text.
    std::unique_ptr<QObject> create(const QString &module, const QString &body, QString *errors);

    // Replaced by init() before every test and data row, and dropped early by
    // singletonIsTheApplicationsObject() to see what outlives it.
    std::unique_ptr<QQmlEngine> m_engine;
};

void TestQmlModules::initTestCase()
{
    // Registration belongs to the process, not to an engine, so once before the first engine is
    // enough for all the tests.
    qml_register_types_Tavrel();
    qml_register_types_Tavrel_Gauges();
    qml_register_types_ColorPicker();
}

void TestQmlModules::init()
{
    // Runs before each data row too, so no row sees types, singletons or errors that an earlier
    // row left in its engine.
    m_engine = std::make_unique<QQmlEngine>();
    // An import is looked up as a folder under this path: Tavrel.Gauges as Tavrel/Gauges below
    // qrc:/modules.
    m_engine->addImportPath(QStringLiteral("qrc:/modules"));
}

std::unique_ptr<QObject> TestQmlModules::create(const QString &module, const QString &body,
                                                QString *errors)
{
    // The component may go at the end of this function; the object it made lives on, owned by the
    // returned pointer.
    QQmlComponent component(m_engine.get());
    // With module Tavrel and body "NumberEntry {}" the text is three lines: import QtQuick, import
    // Tavrel, NumberEntry {}. Both arguments go into one arg() call, so a percent sign in the body
    // is not taken for a place to fill. The URL only gives the text a name and a base; the text
    // itself is what is passed here.
    component.setData(QStringLiteral("import QtQuick\nimport %1\n%2\n").arg(module, body).toUtf8(),
                      QUrl(QStringLiteral("qrc:/test.qml")));
    // create() is called only on a component that compiled. The error text is read after it, so it
    // also holds what went wrong while the object was being built.
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    if (errors)
        *errors = component.errorString();
    return object;
}

void TestQmlModules::typeResolvesToItsClass_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // The QML name comes first, then the C++ class expected behind it. They differ only for
    // ExprHighlighter, whose class is HighlighterWrapper; the other rows still catch a name bound
    // to the wrong class.
    const QList<std::pair<const char *, const char *>> tavrel {
        { "ExprHighlighter", "HighlighterWrapper" },
        { "RealtimeChannelValueModel", "RealtimeChannelValueModel" },
        { "ConfigChannelListModel", "ConfigChannelListModel" },
        { "ConfigEnumListModel", "ConfigEnumListModel" },
        { "ConfigListModel", "ConfigListModel" },
        { "ConfigMapModel", "ConfigMapModel" },
        { "ConfigFieldListModel", "ConfigFieldListModel" },
        { "ConfigModel", "ConfigModel" },
        { "ConfigTableModel", "ConfigTableModel" },
        { "ConfigTableAxisModel", "ConfigTableAxisModel" },
        { "ConfigVariantListModel", "ConfigVariantListModel" },
        { "ConfigNamedIndex", "ConfigNamedIndex" },
        { "ConfigCondition", "ConfigCondition" },
        { "CanFrameLayout", "CanFrameLayout" },
        { "SupportedPids", "SupportedPids" },
        { "BossModelFilter", "BossModelFilter" },
        { "ConfigProblemModel", "ConfigProblemModel" },
        { "ConfigField", "ConfigField" },
        { "ChannelUnits", "ChannelUnits" },
        { "ColorValue", "ColorValue" },
        { "GpuTimePlot", "GpuTimePlot" },
        { "TableSurfacePlot", "TableSurfacePlot" },
        { "PlotXYView", "PlotXYView" },
        { "StaticPlotPresenter", "StaticPlotPresenter" },
        { "PlotConfig", "PlotConfig" },
        { "PlotSeriesConfig", "PlotSeriesConfig" },
        { "PlotAxisConfig", "PlotAxisConfig" },
        { "MapTileCache", "MapTileCache" },
        { "TrackMap", "TrackMap" },
        { "ConfigEdit", "ConfigEdit" },
        { "NumberEntry", "NumberEntry" },
    };
    for (const auto &[name, className] : tavrel)
        QTest::newRow(name) << QStringLiteral("Tavrel") << QString::fromLatin1(name)
                            << QString::fromLatin1(className);
    QTest::newRow("GaugeScene") << QStringLiteral("Tavrel.Gauges") << QStringLiteral("GaugeScene")
                                << QStringLiteral("GaugeScene");
    for (const char *name : { "ColorPickerBackend", "ColorWheel", "TextFieldDoubleValidator" })
        QTest::newRow(name) << QStringLiteral("ColorPicker") << QString::fromLatin1(name)
                            << QString::fromLatin1(name);
}

void TestQmlModules::typeResolvesToItsClass()
{
    QFETCH(QString, module);
    QFETCH(QString, name);
    QFETCH(QString, className);

    QString errors;
    // The body is the bare type with empty braces, so a type listed here has to be creatable with
    // no property set. One that gains a required property fails in this line.
    const std::unique_ptr<QObject> object = create(module, name + QStringLiteral(" {}"), &errors);
    QVERIFY2(object, qPrintable(errors));
    // inherits() compares names along the whole chain of base classes, so an object of a class
    // derived from the expected one passes as well.
    QVERIFY(object->inherits(className.toLatin1().constData()));
}

void TestQmlModules::uncreatableTypeSaysWhy_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("DataLoggerPresenter") << QStringLiteral("Tavrel")
                                         << QStringLiteral("DataLoggerPresenter")
                                         << QStringLiteral("Can not create this class");
    QTest::newRow("HelpPresenter") << QStringLiteral("Tavrel") << QStringLiteral("HelpPresenter")
                                   << QStringLiteral("Can not create this class");
    // Published objects and the document root that pages name by type.
    for (const char *name :
         { "ChannelPreferencesPresenter", "ChannelManager", "LogDownloadPresenter",
           "ReleaseNotesPresenter", "ObjectSerializer", "SettingsPresenter", "FilesPresenter" })
        QTest::newRow(name) << QStringLiteral("Tavrel") << QString::fromLatin1(name)
                            << QStringLiteral("Published by the application");
    QTest::newRow("ConfigRoot") << QStringLiteral("Tavrel") << QStringLiteral("ConfigRoot")
                                << QStringLiteral("Made by the configuration presenter");
    QTest::newRow("AssetFileList") << QStringLiteral("Tavrel") << QStringLiteral("AssetFileList")
                                   << QStringLiteral("Made by the files presenter");
    // Named, without a reason of its own.
    QTest::newRow("ConfigurationPresenter") << QStringLiteral("Tavrel")
                                            << QStringLiteral("ConfigurationPresenter")
                                            << QStringLiteral("Type cannot be created in QML");
    // The item class of every gauge type the scene draws, under the name of its row.
    QTest::newRow("GaugeItem") << QStringLiteral("Tavrel.Gauges") << QStringLiteral("GaugeItem")
                               << QStringLiteral("Made by a GaugeScene");
    // These rows come from the table of gauge kinds itself, so a kind added there is tested
    // without a change here.
    for (const GaugeKind &kind : gaugeKinds)
        QTest::newRow(kind.qmlName) << QStringLiteral("Tavrel.Gauges")
                                    << QString::fromLatin1(kind.qmlName)
                                    << QStringLiteral("Made by a GaugeScene");
}

void TestQmlModules::uncreatableTypeSaysWhy()
{
    QFETCH(QString, module);
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QString errors;
    const std::unique_ptr<QObject> object = create(module, name + QStringLiteral(" {}"), &errors);
    QVERIFY(!object);
    // The engine puts the place in the document before the reason, so the reason is searched for
    // within the text instead of compared with all of it.
    QVERIFY2(errors.contains(reason), qPrintable(errors));
    // Known to the module all the same: a property of the type resolves.
    const std::unique_ptr<QObject> holder =
            create(module, QStringLiteral("QtObject { property %1 held: null }").arg(name),
                   &errors);
    // The property holds null, so the type's name is resolved without an instance being needed. By
    // now errors holds the text of this second attempt, not the refusal checked above.
    QVERIFY2(holder, qPrintable(errors));
}

void TestQmlModules::singletonIsTheApplicationsObject()
{
    QString errors;
    // The properties are declared as plain QtObject so that C++ can read each singleton back as a
    // QObject pointer and compare it.
    const std::unique_ptr<QObject> tavrel = create(
            QStringLiteral("Tavrel"),
            QStringLiteral("QtObject { property QtObject toasts: ToastManager;"
                           " property QtObject schema: ConfigSchema;"
                           " property QtObject notes: NumberNotes }"),
            &errors);
    QVERIFY2(tavrel, qPrintable(errors));
    // Comparing pointers rules out a second ToastManager made by the engine. For the next two
    // singletons only the class is checked.
    QCOMPARE(tavrel->property("toasts").value<QObject *>(), ToastManager::instance());
    QVERIFY(tavrel->property("schema").value<QObject *>()->inherits("ConfigSchema"));
    QVERIFY(tavrel->property("notes").value<QObject *>()->inherits("NumberNotes"));

    const std::unique_ptr<QObject> picker =
            create(QStringLiteral("ColorPicker"),
                   QStringLiteral("QtObject { property QtObject history: ColorHistoryModel }"),
                   &errors);
    QVERIFY2(picker, qPrintable(errors));
    QCOMPARE(picker->property("history").value<QObject *>(), ColorHistoryModel::instance());

    // The engine leaves the application's objects alone when it goes.
    m_engine.reset();
    // metaObject() is a virtual call, so it goes through the object itself and not just the
    // pointer. The two holder objects are still alive here and are destroyed after the engine.
    QVERIFY(ToastManager::instance()->metaObject());
    QVERIFY(ColorHistoryModel::instance()->metaObject());
}

void TestQmlModules::enumerationsReadByName_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("value");

    // The expected numbers are taken from the C++ enumerators, so renumbering an enumeration needs
    // no change here, while renaming a value does.
    QTest::newRow("AccessLevel") << QStringLiteral("Tavrel") << QStringLiteral("AccessLevel.Developer")
                                 << int(AccessLevel::Level::Developer);
    QTest::newRow("ConfigurationCommand") << QStringLiteral("Tavrel")
                                          << QStringLiteral("ConfigurationCommand.Edit")
                                          << int(ConfigurationCommand::Edit);
    // A type that QML may not create still gives its enumeration values by name;
    // uncreatableTypeSaysWhy() has a row for the same type.
    QTest::newRow("ConfigurationPresenter")
            << QStringLiteral("Tavrel") << QStringLiteral("ConfigurationPresenter.Device")
            << int(ConfigurationPresenter::Device);
    QTest::newRow("GaugeType") << QStringLiteral("Tavrel.Gauges")
                               << QStringLiteral("GaugeType.CroppedCircularImage")
                               << int(api::CroppedCircularImage);
}

void TestQmlModules::enumerationsReadByName()
{
    QFETCH(QString, module);
    QFETCH(QString, expression);
    QFETCH(int, value);

    QString errors;
    // The expression is the initial value of an int property, so it is evaluated while the object
    // is made and can be read as soon as create() returns.
    const std::unique_ptr<QObject> object = create(
            module,
            QStringLiteral("QtObject { property int value: %1 }").arg(expression), &errors);
    QVERIFY2(object, qPrintable(errors));
    QCOMPARE(object->property("value").toInt(), value);
}

// The table of ARCHITECTURE.md's "What the window reaches": a row's names (in quotes) and, first in
// its class column, their classes, in the order of LUMARET_PUBLISHED.
void TestQmlModules::architectureNamesThePublished()
{
    QStringList listed;
// Turns one entry of the list into "name Class". A type written Foo * with the name bar gives "bar
// Foo": the star is removed first, then the space it leaves behind.
#define LUMARET_PUBLISHED_ROW(Type, name)                                                          \
    listed.append(QStringLiteral(#name " ") + QStringLiteral(#Type).remove(u'*').trimmed());
    LUMARET_PUBLISHED(LUMARET_PUBLISHED_ROW)
#undef LUMARET_PUBLISHED_ROW

    QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/ARCHITECTURE.md"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    // The line breaks on both sides make this match the whole heading line, not a mention of it in
    // running text or a deeper heading.
    const qsizetype section = text.indexOf(QLatin1String("\n### What the window reaches\n"));
    QVERIFY2(section >= 0, "ARCHITECTURE.md has no section \"What the window reaches\"");
    // The search starts at the section, so a table with the same header earlier in the document is
    // not picked up.
    const qsizetype header = text.indexOf(QLatin1String("\n| Name | Class | Folder |\n"), section);
    QVERIFY2(header >= 0, "The section has no table of names, classes and folders");
    static const QRegularExpression quoted(QStringLiteral("\"(\\w+)\""));
    static const QRegularExpression code(QStringLiteral("`(\\w+)`"));
    QStringList described;
    // The match begins at the line break before the header, hence the 1. The first two lines are
    // then the header and the rule beneath it, which mid(2) skips; the first line that does not
    // start with a bar ends the table.
    const QStringList lines = text.mid(header + 1).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        if (!line.startsWith(u'|'))
            break;
        // The bar that opens a row yields an empty cell 0, so names are in cell 1 and classes in
        // cell 2. A full row of three columns splits into five cells, the last one empty too.
        const QStringList cells = line.split(u'|');
        QVERIFY2(cells.size() >= 4, qPrintable(line));
        QStringList names;
        for (const QRegularExpressionMatch &name : quoted.globalMatch(cells.at(1)))
            names.append(name.captured(1));
        QStringList classes;
        for (const QRegularExpressionMatch &type : code.globalMatch(cells.at(2)))
            classes.append(type.captured(1));
        // Names and classes are paired by position: two names take the first two classes. Further
        // classes in the cell are allowed and ignored, but a name without a class fails with the
        // row's text.
        QVERIFY2(!names.isEmpty() && classes.size() >= names.size(), qPrintable(line));
        for (qsizetype i = 0; i < names.size(); ++i)
            described.append(names.at(i) + u' ' + classes.at(i));
    }
    // Compares whole lists, so a missing, extra or misplaced row fails just as a wrong class does.
    QCOMPARE(described, listed);
}

QTEST_MAIN(TestQmlModules)
#include "tst_qmlmodules.moc"

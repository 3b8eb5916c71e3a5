// The DBC file dialog of the pages: its wording per use, the folder of the setting canPath, the
// proposed file name, and the verb it sends with the file a user chooses in it.

#include "configurationpresenter.h"
#include "constants.pb.h"
#include "dbcexport.h"
#include "dbctestsupport.h"
#include "messages_dash.pb.h"
#include "sampleconfig.h"
#include "rawfile.h"
#include "settingspresenter.h"
#include "tavreltypes.h"
#include "temporarysettings.h"
#include "widgetfiledialog.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace DbcTest;

namespace {

/// The one setting the dialog reads and writes.
const char *const document = R"({
  "canBuses": [ { "receiveGroups": [ { "name": "Chassis" } ],
                  "transmitGroups": [ { "name": "Dash Out", "configs": [ { "canId": 256,
                      "name": "EngineData", "length": 8, "signalConfigs": [
                      { "dbcSignalName": "Rpm", "length": 16, "factor": 1 } ] } ] } ] } ],
  "userEnums": {}, "userChannels": {}, "enumAssociations": {}
})";

}

// Each test places a DbcFileDialog in a small QML page, with the mode and paths given as QML text,
// and checks its properties or runs it through start and a chosen file. The results are read from
// the configuration presenter, the setting canPath and the disk. The folder and the settings last
// for the whole run, while init makes a new presenter and engine for each test or row. The page
// has to outlive the dialog, and the engine has to go before the presenter that its context points
// to.
class TestDbcDialogs : public QObject
{
    Q_OBJECT

private:
    // The folder canPath points to at the start of each test; the export test also writes its file
    // below it.
    QTemporaryDir m_dir;
    std::unique_ptr<ConfigurationPresenter> m_presenter;
    // The application's settings presenter, over settings of the test's own.
    TestSupport::TemporarySettings m_temporarySettings;
    // Lives across all tests, so init sets canPath again after a test whose dialog has moved it.
    // It is declared after the temporary settings, so it is constructed once they are in place.
    SettingsPresenter m_settings;
    std::unique_ptr<QQmlEngine> m_engine;

    // The page that holds the dialog, whose undo history its imports join.
    std::unique_ptr<QObject> m_page;

    // A dialog of the given settings, made the way a page places it.
    std::unique_ptr<QObject> dialog(const QString &settings)
    {
        // The page is compiled from text for each call. The settings replace %1 inside the
        // dialog's braces, so they are QML property assignments separated by semicolons.
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport Tavrel.Dialogs\n"
                                         "Item { id: page; property string undoTag: \"dbc\"\n"
                                         "property QtObject dialog: made\n"
                                         "DbcFileDialog { id: made; context: page; %1 } }")
                                  .arg(settings)
                                  .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/Page.qml")));
        // The page is kept in the member because the dialog refers to it as its context and the
        // import test later undoes through it. A second call replaces the page of the first.
        m_page.reset(component.create());
        if (!m_page) {
            // A mistake in the settings text shows up here with the QML error, and the caller's
            // QVERIFY on the returned pointer fails.
            qWarning() << component.errorString();
            return nullptr;
        }
        QObject *made = m_page->property("dialog").value<QObject *>();
        // Without a parent the dialog belongs to the returned pointer alone; otherwise the page
        // could delete it a second time.
        made->setParent(nullptr);
        return std::unique_ptr<QObject>(made);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Registers the QML types once for the process, before init makes the first engine that
        // imports them.
        qml_register_types_Tavrel();
    }

    void init()
    {
        m_presenter = std::make_unique<ConfigurationPresenter>(
                nullptr, "api", api::EnumReflectionAnchor_descriptor());
        // A new document each time, so an import in one row cannot change the counts the next row
        // starts from.
        m_presenter->setBinaryConfiguration(TestSupport::dashConfig(document));
        m_settings.set_canPath(QUrl::fromLocalFile(m_dir.path()));
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/modules"));
        // The QML code finds both objects under these context names. The context keeps plain
        // pointers and owns neither, so they must live longer than the engine.
        m_engine->rootContext()->setContextProperty("config", m_presenter.get());
        m_engine->rootContext()->setContextProperty("settingsPresenter", &m_settings);
    }

    void cleanup()
    {
        // Goes from user to used: the page needs its engine, and the engine's context still points
        // to the presenter until it is gone.
        m_page.reset();
        m_engine.reset();
        m_presenter.reset();
    }

    void wording_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("saving");
        const QStringList dbc { "DBC files (*.dbc)" };
        // The receive rows leave transmit out, so they also fix receive as the default direction.
        QTest::newRow("export receive") << "mode: \"export\""
                                        << "Export CAN Rx Data Set as DBC" << dbc << true;
        QTest::newRow("export transmit") << "mode: \"export\"; transmit: true"
                                         << "Export CAN Tx Data Set as DBC" << dbc << true;
        QTest::newRow("import receive") << "mode: \"import\""
                                        << "Import CAN Rx Data Set from DBC" << dbc << false;
        QTest::newRow("import transmit") << "mode: \"import\"; transmit: true"
                                         << "Import CAN Tx Data Set from DBC" << dbc << false;
        // Only this mode also offers all files; the data set modes accept the DBC filter alone.
        QTest::newRow("user enumerations")
                << "mode: \"enums\""
                << "Select DBC File" << QStringList { "DBC files (*.dbc)", "All files (*)" }
                << false;
    }

    void wording()
    {
        QFETCH(QString, settings);
        QFETCH(QString, title);
        QFETCH(QStringList, filters);
        QFETCH(bool, saving);
        // The dialog is made but not started, so the wording must follow from the property
        // bindings alone.
        const auto made = dialog(settings);
        QVERIFY(made);
        QCOMPARE(made->property("title").toString(), title);
        QCOMPARE(made->property("nameFilters").toStringList(), filters);
        // Qt.labs.platform FileDialog: OpenFile 0, SaveFile 2.
        QCOMPARE(made->property("fileMode").toInt(), saving ? 2 : 0);
    }

    void exportProposesTheNameAndKeepsTheFolder()
    {
        // The path picks the group to write, while groupName only serves the proposed file name.
        const auto made = dialog(QStringLiteral("mode: \"export\"; transmit: true; "
                                                "path: \"canBuses[0].transmitGroups[0]\"; "
                                                "groupName: \"Dash Out\""));
        QVERIFY(made);
        // invokeMethod returns false when the dialog has no start method, so a renamed verb fails
        // here and not in a later wait.
        QVERIFY(QMetaObject::invokeMethod(made.get(), "start"));
        QCOMPARE(made->property("folder").toUrl(), QUrl::fromLocalFile(m_dir.path()));
        // The name the user finds in the dialog's name field.
        QLineEdit *name = nullptr;
        // The window may appear only after events have run, so the search repeats until it
        // succeeds or the wait times out.
        QVERIFY(QTest::qWaitFor([&name] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // Looks for the widget form of the dialog, and in it for the name field by the
                // object name Qt gives it.
                if (window->isVisible() && qobject_cast<QFileDialog *>(window))
                    name = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            }
            return name != nullptr;
        }));
        // The group name Dash Out gets the suffix .dbc and keeps its space.
        QCOMPARE(name->text(), QStringLiteral("Dash Out.dbc"));

        // The user types a file in another folder: the file is written there, and the folder
        // becomes the next dialog's.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("out")));
        // Another folder than the one in the setting; with the same folder the last check could
        // not tell a kept folder from an untouched one.
        const QString file = m_dir.filePath(QStringLiteral("out/dash.dbc"));
        QVERIFY(TestSupport::chooseInFileDialog(file));
        const auto *config =
                static_cast<const api::DashFunctionConfig *>(m_presenter->root()->message());
        // The expected text is made without a catalogue. The sample's signal names no channel, so
        // its name comes from dbcSignalName.
        QCOMPARE(TestSupport::readRaw(file),
                 dbcTextOfGroup(config->canbuses(0).transmitgroups(0), nullptr));
        QCOMPARE(m_settings.canPath(), QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("out"))));
    }

    void importsWhatTheUserChooses_data()
    {
        // The column before is the size of the list in the sample document: one receive group, one
        // transmit group, no enumerations.
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("before");
        QTest::newRow("receive data set") << "mode: \"import\"; path: \"canBuses[0].receiveGroups\""
                                          << "canBuses[0].receiveGroups" << 1;
        QTest::newRow("transmit data set")
                << "mode: \"import\"; transmit: true; path: \"canBuses[0].transmitGroups\""
                << "canBuses[0].transmitGroups" << 1;
        QTest::newRow("user enumerations") << "mode: \"enums\""
                                           << "userEnums.enums" << 0;
    }

    void importsWhatTheUserChooses()
    {
        QFETCH(QString, settings);
        QFETCH(QString, list);
        QFETCH(int, before);
        const auto made = dialog(settings);
        QVERIFY(made);
        QVERIFY(QMetaObject::invokeMethod(made.get(), "start"));
        // Every mode starts in the folder of the setting.
        const QUrl folder = m_settings.canPath();
        QCOMPARE(made->property("folder").toUrl(), folder);
        // All rows choose the same file, so it has to offer both messages for a data set and value
        // tables for enumerations.
        QVERIFY(TestSupport::chooseInFileDialog(
                dataFile(QStringLiteral("edges/value-tables.dbc"))));
        // The file is read off the window's thread and lands a little later.
        QTRY_VERIFY(m_presenter->size(list) > before);
        // The imported group is appended, so it stands at [1] behind the sample's own group and is
        // named after the file without its suffix. For enumerations only the count is checked.
        if (list != u"userEnums.enums")
            QCOMPARE(m_presenter->read(list + QStringLiteral("[1].name")),
                     QVariant(QStringLiteral("value-tables")));
        // The import keeps the chosen file's folder too, for the next dialog of DBC files.
        QCOMPARE(m_settings.canPath(),
                 QUrl::fromLocalFile(QFileInfo(dataFile(QStringLiteral("edges/value-tables.dbc"))).absolutePath()));
        m_settings.set_canPath(folder);
        // The page's undo takes the import back.
        m_presenter->undo(qobject_cast<QQuickItem *>(m_page.get()));
        QCOMPARE(m_presenter->size(list), before);
    }
};

// The dialogs are widgets, so this test needs a full application object, not the one without a GUI
// that the other two use.
QTEST_MAIN(TestDbcDialogs)
#include "tst_dbcdialogs.moc"

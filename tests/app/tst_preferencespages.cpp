#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "channelroles.h"
#include "colorpickertypes.h"
#include "communications.h"
#include "configurationpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "rawfile.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "tvquickview.h"
#include "widgetfiledialog.h"
#include "windowfixture.h"

#include <memory>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

using TestSupport::readRaw;
using TestSupport::waitForState;

namespace {

TavrelId::Raw fixed(quint16 base, quint8 index = 0)
{
    return TavrelId::make(base, index, true).raw();
}

const TavrelId::Raw Coolant = fixed(1101);
const TavrelId::Raw OilTemperature = fixed(1102);

}

/// The channel preferences page and the developer page's query console of the whole
/// application, against the display simulator on loopback, used through their own controls.
class TestPreferencesPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void filtersNarrowTheList_data();
    void filtersNarrowTheList();
    void rowEditors();
    void bulkChangeAndFilterReset();
    void unitPickerOfOneChannel();
    void unitPickerOffersWhatTheBaseReaches_data();
    void unitPickerOffersWhatTheBaseReaches();
    void transfersToTheDisplayAndFiles();
    void queryConsole();

private:
    QObject *find(const char *objectName) const;
    QObject *showPreferences();
    /// The list's row of a channel, once the view has made it.
    QQuickItem *row(TavrelId::Raw id) const;
    QQuickItem *inRow(TavrelId::Raw id, const char *objectName) const;
    QStringList shownNames() const;
    /// The names shown in the current unit of each row with that unit.
    int rowsInUnit(const QString &unit) const;
    static QObject *child(QObject *parent, const QString &objectName);
    static bool click(QObject *button);
    /// Replaces a text field's text as a user does, then presses Return.
    void type(QObject *field, const QString &text);
    /// Clicks the middle of an item with the mouse.
    bool clickItem(QObject *object);
    /// Checks the title and filter of the file dialog that is open, then chooses a path in it.
    bool chooseInPreferencesDialog(const QString &path);
    std::unique_ptr<QQuickItem> createDeveloperPage();

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    DeviceSimulator &m_sim = m_app.sim;
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
    QObject *m_page = nullptr;
};

using TestSupport::WindowFixture;

void TestPreferencesPages::initTestCase()
{
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());
    QVERIFY(m_app.startConnectedApplication());
    QVERIFY(m_app.activate());

    // Connected and read: the display's channel database is the catalogue.
    WAIT_VERIFY(m_graph->channelManager->ready());
    QVERIFY(m_graph->channelPreferences->channels()->rowCount() > 100);
}

void TestPreferencesPages::init()
{
    // A file dialog of an earlier test may have taken the activation.
    QVERIFY(m_app.activate());
    WindowFixture::failOnQmlWarnings();
    // Every test starts from no preferences at all.
    m_graph->channelManager->loadPreferencesFromDatabaseData({});
    WAIT_VERIFY(m_graph->channelManager->ready());
    m_page = nullptr;
}

void TestPreferencesPages::cleanup()
{
    m_graph->pagePresenter->reset();
    m_page = nullptr;
}

void TestPreferencesPages::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QObject *TestPreferencesPages::find(const char *objectName) const
{
    return m_app.find(objectName);
}

QObject *TestPreferencesPages::child(QObject *parent, const QString &objectName)
{
    if (!parent)
        return nullptr;
    if (QObject *found = parent->findChild<QObject *>(objectName))
        return found;
    // A view's delegates hang in the item tree only.
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *childItem : children) {
            if (childItem->objectName() == objectName)
                return childItem;
            if (QObject *found = child(childItem, objectName))
                return found;
        }
    }
    return nullptr;
}

QObject *TestPreferencesPages::showPreferences()
{
    m_graph->pagePresenter->setPage(QStringLiteral("preferences"));
    QObject *loader = find("pageLoader");
    m_page = loader ? loader->property("item").value<QObject *>() : nullptr;
    return m_page;
}

QQuickItem *TestPreferencesPages::row(TavrelId::Raw id) const
{
    return qobject_cast<QQuickItem *>(
            child(child(m_page, QStringLiteral("channelPreferencesList")),
                  QStringLiteral("channelRow_%1").arg(id)));
}

QQuickItem *TestPreferencesPages::inRow(TavrelId::Raw id, const char *objectName) const
{
    return qobject_cast<QQuickItem *>(child(row(id), QString::fromUtf8(objectName)));
}

QStringList TestPreferencesPages::shownNames() const
{
    QObject *list = child(m_page, QStringLiteral("channelPreferencesList"));
    auto *model = list ? list->property("model").value<QAbstractItemModel *>() : nullptr;
    QStringList names;
    for (int i = 0; model && i < model->rowCount(); ++i)
        names << model->index(i, 0).data(ChannelRoles::Name).toString();
    names.sort();
    return names;
}

int TestPreferencesPages::rowsInUnit(const QString &unit) const
{
    QAbstractItemModel *channels = m_graph->channelPreferences->channels();
    int count = 0;
    for (int i = 0; i < channels->rowCount(); ++i)
        count += channels->index(i, 0).data(ChannelRoles::Units).toString() == unit;
    return count;
}

bool TestPreferencesPages::click(QObject *button)
{
    return button && button->property("enabled").toBool()
            && button->property("visible").toBool()
            && QMetaObject::invokeMethod(button, "clicked");
}

bool TestPreferencesPages::clickItem(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

void TestPreferencesPages::type(QObject *field, const QString &text)
{
    auto *item = qobject_cast<QQuickItem *>(field);
    QVERIFY(item);
    item->forceActiveFocus();
    WAIT_VERIFY(item->hasActiveFocus());
    QTest::keyClick(m_graph->view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_graph->view.get(), Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(m_graph->view.get(), c.toLatin1());
    QTest::keyClick(m_graph->view.get(), Qt::Key_Return);
}

bool TestPreferencesPages::chooseInPreferencesDialog(const QString &path)
{
    QFileDialog *dialog = nullptr;
    const bool shown = waitForState([&dialog] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            dialog = qobject_cast<QFileDialog *>(window);
            if (dialog && dialog->isVisible())
                return true;
        }
        return false;
    });
    if (!shown)
        return false;
    if (dialog->windowTitle() != QStringLiteral("Load Tavrel Preferences")
        || dialog->nameFilters() != QStringList { QStringLiteral("Tavrel Preference File (*.tvpref)") }) {
        qWarning() << "Unexpected dialog" << dialog->windowTitle() << dialog->nameFilters();
        dialog->reject();
        return false;
    }
    return TestSupport::chooseInFileDialog(path);
}

void TestPreferencesPages::filtersNarrowTheList_data()
{
    QTest::addColumn<QString>("namePattern");
    QTest::addColumn<QString>("unitPattern");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one name")
            << "coolant temp" << "" << QStringList { "Coolant Temperature" };
    QTest::newRow("consecutive words anywhere")
            << "oil temp" << "" << QStringList { "Gearbox Oil Temperature", "Oil Temperature" };
    // "L" begins "L/h" too; the event "Low Fuel Warning" is no channel.
    QTest::newRow("both filters")
            << "fuel" << "L"
            << QStringList { "Fuel Flow", "Fuel Level", "Fuel Per Lap", "Fuel Tank Capacity",
                             "Fuel Used", "Low Fuel Threshold" };
    QTest::newRow("no unit matches") << "coolant" << "psi" << QStringList {};
}

void TestPreferencesPages::filtersNarrowTheList()
{
    QFETCH(QString, namePattern);
    QFETCH(QString, unitPattern);
    QFETCH(QStringList, expected);

    QVERIFY(showPreferences());
    QObject *list = child(m_page, QStringLiteral("channelPreferencesList"));
    QVERIFY(list->property("visible").toBool());
    const int all = m_graph->channelPreferences->channels()->rowCount();
    QCOMPARE(list->property("count").toInt(), all);

    child(m_page, QStringLiteral("nameFilter"))->setProperty("text", namePattern);
    child(m_page, QStringLiteral("unitFilter"))->setProperty("text", unitPattern);
    WAIT_COMPARE(shownNames(), expected);
    QCOMPARE(list->property("count").toInt(), expected.size());

    // Cleared, every channel is back.
    child(m_page, QStringLiteral("nameFilter"))->setProperty("text", QString());
    child(m_page, QStringLiteral("unitFilter"))->setProperty("text", QString());
    WAIT_COMPARE(list->property("count").toInt(), all);
}

void TestPreferencesPages::rowEditors()
{
    ChannelManager *catalogue = m_graph->channelManager.get();
    QVERIFY(showPreferences());
    child(m_page, QStringLiteral("nameFilter"))->setProperty("text", QStringLiteral("coolant"));
    WAIT_VERIFY(row(Coolant));
    QCOMPARE(catalogue->decPlaces(Coolant), 0);
    QCOMPARE(inRow(Coolant, "decimalPlacesField")->property("text").toString(), QStringLiteral("0"));
    QCOMPARE(inRow(Coolant, "lowpassField")->property("text").toString(), QStringLiteral("1"));

    // Decimal places: 0 to 12 only; a number above is brought to 12, and the field's note says
    // so while it shows that number.
    type(inRow(Coolant, "decimalPlacesField"), QStringLiteral("13"));
    WAIT_COMPARE(catalogue->decPlaces(Coolant), 12);
    QObject *placesNote = child(inRow(Coolant, "decimalPlacesField"), QStringLiteral("configNote"));
    QVERIFY(placesNote);
    WAIT_VERIFY(placesNote->property("visible").toBool());
    QCOMPARE(placesNote->property("text").toString(),
             QStringLiteral("Changed 13 to 12: Decimal Places must be 0 to 12"));
    type(inRow(Coolant, "lowpassField"), QStringLiteral("1"));
    WAIT_COMPARE(inRow(Coolant, "decimalPlacesField")->property("text").toString(),
                 QStringLiteral("12"));
    type(inRow(Coolant, "decimalPlacesField"), QStringLiteral("4"));
    WAIT_COMPARE(catalogue->decPlaces(Coolant), 4);
    QCOMPARE(inRow(Coolant, "decimalPlacesField")->property("text").toString(), QStringLiteral("4"));
    // A number typed anew ends the note.
    QVERIFY(!placesNote->property("visible").toBool());
    QVERIFY(click(inRow(Coolant, "resetDecimalPlacesButton")));
    WAIT_COMPARE(catalogue->decPlaces(Coolant), 0);
    WAIT_COMPARE(inRow(Coolant, "decimalPlacesField")->property("text").toString(),
                 QStringLiteral("0"));

    // The low-pass filter in hertz, and back to the channel's own.
    type(inRow(Coolant, "lowpassField"), QStringLiteral("2.5"));
    WAIT_COMPARE(catalogue->lowpassFrequency(Coolant), 2.5);
    QCOMPARE(inRow(Coolant, "lowpassField")->property("text").toString(), QStringLiteral("2.5"));
    QCOMPARE(catalogue->lowpassFrequency(OilTemperature), 1.0);
    QVERIFY(click(inRow(Coolant, "clearLowpassButton")));
    WAIT_COMPARE(catalogue->lowpassFrequency(Coolant), 1.0);
    WAIT_COMPARE(inRow(Coolant, "lowpassField")->property("text").toString(), QStringLiteral("1"));

    // The export flag follows the box both ways.
    QVERIFY(clickItem(inRow(Coolant, "exportCheckBox")));
    WAIT_VERIFY(catalogue->exportEnabled(Coolant));
    QVERIFY(inRow(Coolant, "exportCheckBox")->property("checked").toBool());
    QVERIFY(clickItem(inRow(Coolant, "exportCheckBox")));
    WAIT_VERIFY(!catalogue->exportEnabled(Coolant));

    // One button per unit the channel converts into; the chosen unit shows in bold.
    QCOMPARE(inRow(Coolant, "unitText")->property("font").value<QFont>().bold(), false);
    QVERIFY(click(inRow(Coolant, "unitButton_°F")));
    WAIT_COMPARE(catalogue->units(Coolant), QStringLiteral("°F"));
    WAIT_COMPARE(inRow(Coolant, "unitText")->property("text").toString(), QStringLiteral("°F"));
    QVERIFY(inRow(Coolant, "unitText")->property("font").value<QFont>().bold());
    QCOMPARE(inRow(Coolant, "baseUnitText")->property("text").toString(), QStringLiteral("°C"));
    // Now offered the units reachable from °F.
    WAIT_VERIFY(inRow(Coolant, "unitButton_°C"));
    QVERIFY(!inRow(Coolant, "unitButton_°F"));
    QVERIFY(click(inRow(Coolant, "unitButton_°C")));
    WAIT_COMPARE(catalogue->units(Coolant), QStringLiteral("°C"));
}

void TestPreferencesPages::bulkChangeAndFilterReset()
{
    ChannelManager *catalogue = m_graph->channelManager.get();
    QVERIFY(showPreferences());
    const int celsius = rowsInUnit(QStringLiteral("°C"));
    QVERIFY(celsius > 5);
    QCOMPARE(rowsInUnit(QStringLiteral("K")), 0);

    // Every unit of the database, in alphabetical order.
    QObject *current = child(m_page, QStringLiteral("bulkCurrentUnit"));
    QObject *target = child(m_page, QStringLiteral("bulkChangeToUnit"));
    QStringList offered;
    for (int i = 0; i < current->property("count").toInt(); ++i) {
        QString text;
        QVERIFY(QMetaObject::invokeMethod(current, "textAt", Q_RETURN_ARG(QString, text),
                                          Q_ARG(int, i)));
        offered << text;
    }
    QStringList units = catalogue->allUnits()->stringList();
    QVERIFY(units.size() > 10);
    units.sort(Qt::CaseInsensitive);
    QCOMPARE(offered, units);

    // Choosing the current unit offers only what it converts into.
    int index = -1;
    QVERIFY(QMetaObject::invokeMethod(current, "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, QStringLiteral("°C"))));
    QVERIFY(index >= 0);
    current->setProperty("currentIndex", index);
    WAIT_COMPARE(target->property("count").toInt(), 2);
    QVERIFY(QMetaObject::invokeMethod(target, "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, QStringLiteral("K"))));
    QVERIFY(index >= 0);
    target->setProperty("currentIndex", index);
    QVERIFY(click(child(m_page, QStringLiteral("bulkUpdateButton"))));
    WAIT_COMPARE(rowsInUnit(QStringLiteral("K")), celsius);
    QCOMPARE(rowsInUnit(QStringLiteral("°C")), 0);
    QCOMPARE(catalogue->units(Coolant), QStringLiteral("K"));

    // A unit with no conversions offers nothing and cannot be sent.
    QVERIFY(QMetaObject::invokeMethod(current, "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, QStringLiteral("rpm"))));
    QVERIFY(index >= 0);
    current->setProperty("currentIndex", index);
    WAIT_COMPARE(target->property("count").toInt(), 0);
    QVERIFY(!child(m_page, QStringLiteral("bulkUpdateButton"))->property("enabled").toBool());

    // Every low-pass filter goes back to the channel's own.
    ChannelPreferencesPresenter *presenter = m_graph->channelPreferences.get();
    presenter->overrideLowpassFilterHz(Coolant, 7);
    presenter->overrideLowpassFilterHz(fixed(100), 3);
    QCOMPARE(catalogue->lowpassFrequency(Coolant), 7.0);
    QVERIFY(click(child(m_page, QStringLiteral("resetFiltersButton"))));
    WAIT_COMPARE(catalogue->lowpassFrequency(Coolant), 1.0);
    QCOMPARE(catalogue->lowpassFrequency(fixed(100)), 20.0);
}

void TestPreferencesPages::unitPickerOfOneChannel()
{
    ChannelManager *catalogue = m_graph->channelManager.get();
    const TavrelId::Raw frontRight = fixed(1109, 106);
    const TavrelId::Raw frontLeft = fixed(1109, 105);
    QCOMPARE(catalogue->units(frontRight), QStringLiteral("°C"));

    // No page places the picker; it is made as the window's own engine would.
    QQmlComponent component(m_graph->view->engine());
    component.setData("import Tavrel.Misc\nConfigChannelUnitsPicker { }", QUrl());
    std::unique_ptr<QObject> picker(component.create());
    QVERIFY2(picker, qPrintable(component.errorString()));
    picker->setProperty("channelId", frontRight);
    WAIT_COMPARE(picker->property("displayText").toString(), QStringLiteral("°C"));
    // The base unit and the two it converts into.
    QCOMPARE(picker->property("count").toInt(), 3);

    // The choice goes to the base channel: every instance shows it.
    int index = -1;
    QVERIFY(QMetaObject::invokeMethod(picker.get(), "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, QStringLiteral("°F"))));
    QVERIFY(index >= 0);
    QVERIFY(QMetaObject::invokeMethod(picker.get(), "activated", Q_ARG(int, index)));
    WAIT_COMPARE(catalogue->units(frontRight), QStringLiteral("°F"));
    QCOMPARE(catalogue->units(frontLeft), QStringLiteral("°F"));
    WAIT_COMPARE(picker->property("displayText").toString(), QStringLiteral("°F"));
    // The base unit stays offered, to go back to.
    QVERIFY(QMetaObject::invokeMethod(picker.get(), "find", Q_RETURN_ARG(int, index),
                                      Q_ARG(QString, QStringLiteral("°C"))));
    QVERIFY(index >= 0);
}

void TestPreferencesPages::unitPickerOffersWhatTheBaseReaches_data()
{
    QTest::addColumn<quint32>("base");
    // The unit set before the picker is used, and every unit the picker must then offer.
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("offered");
    // A unit the current one converts into that the base unit does not reach.
    QTest::addColumn<QString>("unreachable");
    QTest::newRow("altitude in km") << quint32(1803) << "km" << QStringList { "ft", "km", "m" } << "mi";
    QTest::newRow("temperature in K") << quint32(1101) << "K" << QStringList { "K", "°C", "°F" } << QString();
}

// The unit picker of one channel offers what the channel's base unit converts into, whatever unit
// the channel shows now, and each unit it offers is the one the channel then shows.
void TestPreferencesPages::unitPickerOffersWhatTheBaseReaches()
{
    QFETCH(quint32, base);
    QFETCH(QString, current);
    QFETCH(QStringList, offered);
    QFETCH(QString, unreachable);
    ChannelManager *catalogue = m_graph->channelManager.get();
    const TavrelId::Raw channel = fixed(quint16(base));
    const QString baseUnit = catalogue->availableUnits(channel).value(0);
    const auto restore = qScopeGuard([&] { catalogue->setUnitOverride(base, baseUnit); });
    catalogue->setUnitOverride(base, current);
    QCOMPARE(catalogue->units(channel), current);

    QQmlComponent component(m_graph->view->engine());
    component.setData("import Tavrel.Misc\nConfigChannelUnitsPicker { }", QUrl());
    std::unique_ptr<QObject> picker(component.create());
    QVERIFY2(picker, qPrintable(component.errorString()));
    picker->setProperty("channelId", channel);
    WAIT_COMPARE(picker->property("displayText").toString(), current);
    QStringList shown;
    for (int i = 0; i < picker->property("count").toInt(); ++i) {
        QString text;
        QVERIFY(QMetaObject::invokeMethod(picker.get(), "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i)));
        shown.append(text);
    }
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, offered);
    if (!unreachable.isEmpty())
        QVERIFY2(!shown.contains(unreachable), qPrintable(unreachable));

    // Each one chosen is the unit shown then.
    for (const QString &unit : std::as_const(offered)) {
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(picker.get(), "find", Q_RETURN_ARG(int, index), Q_ARG(QString, unit)));
        QVERIFY(QMetaObject::invokeMethod(picker.get(), "activated", Q_ARG(int, index)));
        WAIT_COMPARE(catalogue->units(channel), unit);
        WAIT_COMPARE(picker->property("displayText").toString(), unit);
    }
}

void TestPreferencesPages::transfersToTheDisplayAndFiles()
{
    ChannelManager *catalogue = m_graph->channelManager.get();
    ChannelPreferencesPresenter *presenter = m_graph->channelPreferences.get();
    QVERIFY(showPreferences());

    // Written to the display: it holds this installation's preference database.
    presenter->overrideDecimalPlaces(Coolant, 3);
    presenter->overrideChannelUnit(OilTemperature, QStringLiteral("°F"));
    const QByteArray withOverrides = catalogue->preferencesDatabaseFileData();
    QVERIFY(withOverrides.startsWith("SQLite format 3"));
    QVERIFY(click(child(m_page, QStringLiteral("writePreferencesButton"))));
    WAIT_COMPARE(m_sim.preferences(), withOverrides);

    // Read back after the local ones went: the display's preferences apply again.
    presenter->resetDecimalPlaces(Coolant);
    presenter->overrideChannelUnit(OilTemperature, QStringLiteral("°C"));
    QCOMPARE(catalogue->decPlaces(Coolant), 0);
    QVERIFY(click(child(m_page, QStringLiteral("readPreferencesButton"))));
    WAIT_COMPARE(catalogue->decPlaces(Coolant), 3);
    WAIT_COMPARE(catalogue->units(OilTemperature), QStringLiteral("°F"));

    // Saved to a file: the suffix comes with the dialog, the bytes are the database's.
    const QString file = m_files.filePath(QStringLiteral("mine.tvpref"));
    QVERIFY(click(child(m_page, QStringLiteral("savePreferencesButton"))));
    QVERIFY(chooseInPreferencesDialog(m_files.filePath(QStringLiteral("mine"))));
    WAIT_VERIFY(QFileInfo::exists(file));
    QCOMPARE(readRaw(file), catalogue->preferencesDatabaseFileData());

    // Loaded from the file after a change: the file's preferences are back.
    presenter->resetDecimalPlaces(Coolant);
    QCOMPARE(catalogue->decPlaces(Coolant), 0);
    QVERIFY(click(child(m_page, QStringLiteral("loadPreferencesButton"))));
    QVERIFY(chooseInPreferencesDialog(file));
    WAIT_COMPARE(catalogue->decPlaces(Coolant), 3);
    QCOMPARE(catalogue->units(OilTemperature), QStringLiteral("°F"));
    // The page's list follows the reload.
    QObject *list = child(m_page, QStringLiteral("channelPreferencesList"));
    WAIT_VERIFY(list->property("visible").toBool());
    QCOMPARE(list->property("count").toInt(), presenter->channels()->rowCount());
}

std::unique_ptr<QQuickItem> TestPreferencesPages::createDeveloperPage()
{
    // No menu leads to the developer page; it is made as the window's own engine would.
    QQmlComponent component(m_graph->view->engine(),
                            QUrl(QStringLiteral("qrc:/qml/pages/Developer.qml")));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.create()));
    if (!page) {
        qWarning().noquote() << component.errorString();
        return page;
    }
    page->setParentItem(m_graph->view->rootObject());
    page->setSize(QSizeF(1200, 700));
    page->setZ(1000);
    // The console has a tab of its own beside the style editor.
    if (!clickItem(child(page.get(), QStringLiteral("sqlConsoleTab"))))
        page.reset();
    return page;
}

void TestPreferencesPages::queryConsole()
{
    ChannelManager *catalogue = m_graph->channelManager.get();
    std::unique_ptr<QQuickItem> page = createDeveloperPage();
    QVERIFY(page);
    m_page = page.get();
    QObject *field = child(m_page, QStringLiteral("sqlQueryField"));
    QObject *table = child(m_page, QStringLiteral("sqlResultTable"));
    QObject *status = child(m_page, QStringLiteral("sqlErrorText"));
    QVERIFY(field && table && status);
    QCOMPARE(field->property("text").toString(), QString());

    // Rows and column names of the channel database, counted independently.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("judge"));
    db.setDatabaseName(QStringLiteral(FIXTURE_CHANNELS_DB));
    QVERIFY(db.open());
    int units = 0;
    {
        QSqlQuery count(QStringLiteral("SELECT count(*) FROM units"), db);
        QVERIFY(count.next());
        units = count.value(0).toInt();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("judge"));
    QVERIFY(units > 10);

    const QString select = QStringLiteral("SELECT id, symbol FROM units ORDER BY id");
    type(field, select);
    WAIT_COMPARE(status->property("text").toString(), QStringLiteral("OK"));
    WAIT_COMPARE(table->property("rows").toInt(), units);
    QCOMPARE(table->property("columns").toInt(), 2);
    auto *result = table->property("model").value<QAbstractItemModel *>();
    QCOMPARE(result->headerData(1, Qt::Horizontal).toString(), QStringLiteral("symbol"));
    QObject *header = child(m_page, QStringLiteral("sqlResultHeader"));
    WAIT_COMPARE(header->property("columns").toInt(), 2);

    // A failing statement shows the driver's error and no rows; the button runs it again.
    type(field, QStringLiteral("SELECT colour FROM units"));
    WAIT_VERIFY(status->property("text").toString().contains(QStringLiteral("no such column")));
    WAIT_COMPARE(table->property("rows").toInt(), 0);
    // The preference database is attached to the same connection.
    field->setProperty("text", QStringLiteral("SELECT count(*) AS exported FROM prefs.export_enabled"));
    QVERIFY(click(child(m_page, QStringLiteral("sqlExecuteButton"))));
    WAIT_COMPARE(status->property("text").toString(), QStringLiteral("OK"));
    QCOMPARE(catalogue->sqlError(), QStringLiteral("OK"));
    WAIT_COMPARE(table->property("rows").toInt(), 1);

    // A long answer arrives whole as the table is scrolled to its end.
    type(field, QStringLiteral("SELECT a.id, b.id FROM units a, units b"));
    WAIT_COMPARE(status->property("text").toString(), QStringLiteral("OK"));
    WAIT_VERIFY(table->property("rows").toInt() > 0);
    const auto scrolledToTheEnd = [&] {
        table->setProperty("contentY", table->property("contentHeight").toDouble()
                                               - table->property("height").toDouble());
        return table->property("rows").toInt();
    };
    WAIT_COMPARE(scrolledToTheEnd(), units * units);

    // The last statement typed is kept, and comes back when the console opens again.
    type(field, select);
    QCOMPARE(QSettings().value(QStringLiteral("miscSetting/lastSqlQuery")).toString(), select);
    page.reset();
    m_page = nullptr;
    page = createDeveloperPage();
    QVERIFY(page);
    QCOMPARE(child(page.get(), QStringLiteral("sqlQueryField"))->property("text").toString(), select);
}

int main(int argc, char *argv[])
{
    return TestSupport::runWindowTest<TestPreferencesPages>(argc, argv);
}

#include "tst_preferencespages.moc"

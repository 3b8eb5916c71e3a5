/*
 * Runs the QML components in one shared engine and drives them from C++ through properties,
 * signals and functions called by name. A fresh toast overlay is built before each test and
 * deleted after it, while the toast manager is a single object that lives on. A toast asked for
 * there reaches the overlay, whose list models are read back through cell and messages, with row 0
 * the newest. Other tests build a small component from inline QML. Where work waits for timers or
 * background creation the checks run the event loop; where it must be immediate they do not.
 */
#include "messagehandler.h"
#include "rowsahead.h"
#include "statuspresenter.h"
#include "toastmanager.h"

#include <memory>

#include <QAbstractListModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestUiComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newestFirstWithTheirTypes();
    void atMostFiveOldestLeavesFirst();
    void typeOutsideTheRangeIsInfo();
    void qmlCallTakesTheDefaults();
    void eachToastLeavesAfterItsOwnDuration();
    void closeButtonRemovesOnlyThatToast();
    void warningsAndErrorsAreLogged();
    void logKeepsTheLatestFifty();
    void badgeCountsWhileTheLogIsClosed();
    void heldNoticesShowOnceReleased();
    void moduleCarriesTheChannelIds();
    void menuLinesAreMadeWhenFirstWanted_data();
    void menuLinesAreMadeWhenFirstWanted();
    void lateLoaderMakesItsItemWhenWanted_data();
    void lateLoaderMakesItsItemWhenWanted();
    void qmlTellsTheUserAsCppDoes();
    void scrollBarTakesClicksOnlyWhenItScrolls_data();
    void scrollBarTakesClicksOnlyWhenItScrolls();

private:
    QAbstractListModel *model(const char *name) const;
    QList<QQuickItem *> drawnToasts() const;
    QVariant cell(const char *modelName, int row, const QByteArray &role) const;
    QStringList messages(const char *modelName) const;

    QQmlEngine m_engine;
    // Declared after the engine and so destroyed before it; QML objects must not outlive their
    // engine.
    std::unique_ptr<QObject> m_overlay;
};

// QML's way of telling the user takes the same road as C++'s: the banner for news and failures,
// and failures on to the error notices.
void TestUiComponents::qmlTellsTheUserAsCppDoes()
{
    StatusPresenter status;
    AppLog::installMessageHandler();
    AppLog::setStatusPresenter(&status);
    // create() runs Component.onCompleted, so the presenter and both spies must be in place before
    // it.
    QSignalSpy banner(&status, &StatusPresenter::newMessage);
    QSignalSpy failures(&status, &StatusPresenter::newFailure);

    QQmlComponent component(&m_engine);
    component.setData("import QtQml\nimport Tavrel.UIComponents\n"
                      "QtObject { Component.onCompleted: {\n"
                      "    UserMessage.notice(\"Reading\")\n"
                      "    UserMessage.failure(\"The file could not be saved.\")\n"
                      "} }\n",
                      QUrl(QStringLiteral("qrc:/test/Tell.qml")));
    std::unique_ptr<QObject> teller(component.create());
    // Unset before the checks: a failing QVERIFY2 returns from the function at once, and the log
    // would be left with a pointer to a local presenter that is gone.
    AppLog::setStatusPresenter(nullptr);
    QVERIFY2(teller, qPrintable(component.errorString()));

    QCOMPARE(banner.size(), 2);
    QCOMPARE(banner.at(0).at(0).toString(), QStringLiteral("Reading"));
    QCOMPARE(banner.at(1).at(0).toString(), QStringLiteral("The file could not be saved."));
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("The file could not be saved."));
}

void TestUiComponents::initTestCase()
{
    m_engine.addImportPath(QStringLiteral("qrc:/modules"));
    // QML gets the very object the tests call show on, so both sides feed the same overlay. The
    // engine does not own it.
    qmlRegisterSingletonInstance("Tavrel", 1, 0, "ToastManager", ToastManager::instance());
    // The lists of the components follow their models' rows.
    qmlRegisterUncreatableType<RowsAhead>("Tavrel", 1, 0, "RowsAhead",
                                          QStringLiteral("RowsAhead is an attached property"));
}

void TestUiComponents::init()
{
    // QtTest calls this before each test function and each data row, so a test begins with empty
    // lists and an unseen count of zero, whatever ran before.
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tavrel\nimport Tavrel.UIComponents\n"
                      "TvToastOverlay { width: 1250; height: 720 }\n",
                      QUrl(QStringLiteral("qrc:/test/Overlay.qml")));
    m_overlay.reset(component.create());
    QVERIFY2(m_overlay, qPrintable(component.errorString()));
}

void TestUiComponents::cleanup()
{
    // Called even after a failed test, and needed because the toast manager lives on: an old
    // overlay would go on taking in the toasts of later tests.
    m_overlay.reset();
}

QAbstractListModel *TestUiComponents::model(const char *name) const
{
    // The property is looked up by name at run time; a misspelt name or a property of another type
    // gives null, so callers must pass the name of a list model.
    return qobject_cast<QAbstractListModel *>(m_overlay->property(name).value<QObject *>());
}

QList<QQuickItem *> TestUiComponents::drawnToasts() const
{
    QList<QQuickItem *> toasts;
    QList<QQuickItem *> pending { qobject_cast<QQuickItem *>(m_overlay.get()) };
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // QML names a generated type after its file plus a suffix, as in TvToast_QMLTYPE_12; the
        // underscore in the prefix keeps TvToastOverlay from matching.
        if (QString::fromLatin1(item->metaObject()->className())
                    .startsWith(QLatin1String("TvToast_")))
            toasts << item;
        pending << item->childItems();
    }
    return toasts;
}

QVariant TestUiComponents::cell(const char *modelName, int row, const QByteArray &role) const
{
    QAbstractListModel *list = model(modelName);
    // The model chooses its own role numbers, so the number is looked up backwards from the role's
    // name in roleNames.
    return list->data(list->index(row), list->roleNames().key(role));
}

QStringList TestUiComponents::messages(const char *modelName) const
{
    QStringList texts;
    for (int row = 0; row < model(modelName)->rowCount(); ++row)
        texts << cell(modelName, row, "message").toString();
    return texts;
}

void TestUiComponents::newestFirstWithTheirTypes()
{
    ToastManager::instance()->show(QStringLiteral("saved"), ToastManager::Success);
    ToastManager::instance()->show(QStringLiteral("slow"), ToastManager::Warning, 8000);
    ToastManager::instance()->show(QStringLiteral("failed"), ToastManager::Error);
    ToastManager::instance()->show(QStringLiteral("hello"));

    // The rows run against the order of the calls: "hello" came last and stands in row 0, "slow"
    // is row 2 and keeps its 8000 ms. The call without a type gives Info.
    QCOMPARE(messages("toasts"), (QStringList { "hello", "failed", "slow", "saved" }));
    QCOMPARE(cell("toasts", 0, "type").toInt(), int(ToastManager::Info));
    QCOMPARE(cell("toasts", 1, "type").toInt(), int(ToastManager::Error));
    QCOMPARE(cell("toasts", 2, "type").toInt(), int(ToastManager::Warning));
    QCOMPARE(cell("toasts", 2, "durationMs").toInt(), 8000);
    QCOMPARE(cell("toasts", 3, "type").toInt(), int(ToastManager::Success));
}

void TestUiComponents::atMostFiveOldestLeavesFirst()
{
    for (int i = 1; i <= 7; ++i)
        ToastManager::instance()->show(QStringLiteral("toast %1").arg(i));
    // Seven toasts against a limit of five push out 1 and 2. The drawn items are counted as well,
    // so a toast dropped from the model must also leave the screen.
    QCOMPARE(messages("toasts"),
             (QStringList { "toast 7", "toast 6", "toast 5", "toast 4", "toast 3" }));
    QCOMPARE(drawnToasts().size(), 5);
}

void TestUiComponents::typeOutsideTheRangeIsInfo()
{
    // Emitting the signal directly goes round show and its enum type, so numbers outside the enum
    // reach the overlay. Both 9 and -1 come out as Info, and Info does not go into the log.
    emit ToastManager::instance()->toastRequested(QStringLiteral("odd"), 9, 6000);
    emit ToastManager::instance()->toastRequested(QStringLiteral("negative"), -1, 6000);
    QCOMPARE(cell("toasts", 0, "type").toInt(), int(ToastManager::Info));
    QCOMPARE(cell("toasts", 1, "type").toInt(), int(ToastManager::Info));
    QCOMPARE(model("notificationLog")->rowCount(), 0);
}

void TestUiComponents::qmlCallTakesTheDefaults()
{
    QQmlExpression one(qmlContext(m_overlay.get()), m_overlay.get(),
                       QStringLiteral("ToastManager.show(\"from QML\")"));
    one.evaluate();
    // A QML error does not stop evaluate; it shows only in hasError, so this is checked before the
    // lists are read.
    QVERIFY2(!one.hasError(), qPrintable(one.error().toString()));
    QQmlExpression two(qmlContext(m_overlay.get()), m_overlay.get(),
                       QStringLiteral("ToastManager.show(\"careful\", ToastManager.Warning)"));
    two.evaluate();
    QVERIFY2(!two.hasError(), qPrintable(two.error().toString()));

    QCOMPARE(messages("toasts"), (QStringList { "careful", "from QML" }));
    QCOMPARE(cell("toasts", 1, "type").toInt(), int(ToastManager::Info));
    QCOMPARE(cell("toasts", 1, "durationMs").toInt(), 6000);
    QCOMPARE(cell("toasts", 0, "type").toInt(), int(ToastManager::Warning));
    QCOMPARE(cell("toasts", 0, "durationMs").toInt(), 6000);
}

void TestUiComponents::eachToastLeavesAfterItsOwnDuration()
{
    // The durations lie far apart to make the order of leaving clear: 80 ms, then 400 ms, while
    // 60000 ms outlasts the test. "long" is also the oldest, so removing toasts by age would fail
    // here.
    ToastManager::instance()->show(QStringLiteral("long"), ToastManager::Info, 60000);
    ToastManager::instance()->show(QStringLiteral("short"), ToastManager::Info, 80);
    ToastManager::instance()->show(QStringLiteral("medium"), ToastManager::Info, 400);

    // QTRY_COMPARE runs the event loop while it waits, up to five seconds by default; the toasts'
    // timers could not fire without it.
    QTRY_COMPARE(messages("toasts"), (QStringList { "medium", "long" }));
    QTRY_COMPARE(messages("toasts"), (QStringList { "long" }));
    // A toast shown after them leaves in its turn; the long one is still there after it.
    ToastManager::instance()->show(QStringLiteral("later"), ToastManager::Info, 80);
    QCOMPARE(messages("toasts"), (QStringList { "later", "long" }));
    QTRY_COMPARE(messages("toasts"), (QStringList { "long" }));
}

void TestUiComponents::closeButtonRemovesOnlyThatToast()
{
    for (const char *text : { "first", "second", "third" })
        ToastManager::instance()->show(QString::fromLatin1(text));
    QQuickItem *second = nullptr;
    for (QQuickItem *item : drawnToasts()) {
        if (item->property("message").toString() == QLatin1String("second"))
            second = item;
    }
    QVERIFY(second);
    // Invoking dismissed by name needs no mouse event, so this covers what follows it. The middle
    // toast is chosen so that removing the first or last row by mistake would show.
    QVERIFY(QMetaObject::invokeMethod(second, "dismissed"));
    QCOMPARE(messages("toasts"), (QStringList { "third", "first" }));
}

void TestUiComponents::warningsAndErrorsAreLogged()
{
    ToastManager::instance()->show(QStringLiteral("ok"), ToastManager::Success);
    ToastManager::instance()->show(QStringLiteral("watch out"), ToastManager::Warning, 50);
    ToastManager::instance()->show(QStringLiteral("info"), ToastManager::Info);
    ToastManager::instance()->show(QStringLiteral("broken"), ToastManager::Error);

    QCOMPARE(messages("notificationLog"), (QStringList { "broken", "watch out" }));
    QCOMPARE(cell("notificationLog", 0, "type").toInt(), int(ToastManager::Error));
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY(clock.match(cell("notificationLog", 0, "time").toString()).hasMatch());

    // The log outlives the toast.
    QTRY_COMPARE(messages("toasts").size(), 3);
    // Only the warning has left, after its 50 ms. The other toasts have the default 6000 ms,
    // longer than the five-second wait, so three of the four are still there.
    QCOMPARE(model("notificationLog")->rowCount(), 2);

    QVERIFY(QMetaObject::invokeMethod(m_overlay.get(), "clearLog"));
    QCOMPARE(model("notificationLog")->rowCount(), 0);
}

void TestUiComponents::logKeepsTheLatestFifty()
{
    for (int i = 1; i <= 55; ++i)
        ToastManager::instance()->show(QStringLiteral("error %1").arg(i), ToastManager::Error);
    const QStringList log = messages("notificationLog");
    QCOMPARE(log.size(), 50);
    // Of 55 errors the first five are dropped, so the log runs from error 55 down to error 6. The
    // limit of five toasts does not touch it.
    QCOMPARE(log.first(), QStringLiteral("error 55"));
    QCOMPARE(log.last(), QStringLiteral("error 6"));
}

void TestUiComponents::badgeCountsWhileTheLogIsClosed()
{
    QCOMPARE(m_overlay->property("badgeText").toString(), QStringLiteral("0"));
    for (int i = 0; i < 9; ++i)
        ToastManager::instance()->show(QStringLiteral("warning"), ToastManager::Warning);
    ToastManager::instance()->show(QStringLiteral("fine"), ToastManager::Success);
    // The nine warnings count and the success does not, so the badge shows 9; the error that
    // follows makes ten, which is shown as "9+".
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 9);
    QCOMPARE(m_overlay->property("badgeText").toString(), QStringLiteral("9"));
    ToastManager::instance()->show(QStringLiteral("error"), ToastManager::Error);
    QCOMPARE(m_overlay->property("badgeText").toString(), QStringLiteral("9+"));

    QVERIFY(QMetaObject::invokeMethod(m_overlay.get(), "setLogOpen", Q_ARG(bool, true)));
    // Opening the log marks everything as seen, and entries that arrive while it is open are not
    // counted. After closing, the count starts again from zero, so one warning gives 1.
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 0);
    ToastManager::instance()->show(QStringLiteral("seen at once"), ToastManager::Error);
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 0);

    QVERIFY(QMetaObject::invokeMethod(m_overlay.get(), "setLogOpen", Q_ARG(bool, false)));
    ToastManager::instance()->show(QStringLiteral("later"), ToastManager::Warning);
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 1);
}

void TestUiComponents::heldNoticesShowOnceReleased()
{
    // A pop-up covers the window: notices wait for it to close, then show in the order they came.
    m_overlay->setProperty("held", true);
    ToastManager::instance()->show(QStringLiteral("Firmware update available: 1.2.0"));
    ToastManager::instance()->show(QStringLiteral("Could not save"), ToastManager::Error);
    QCOMPARE(messages("toasts"), QStringList());
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 0);

    m_overlay->setProperty("held", false);
    // The notices are released in the order they came, so the later one ends in row 0. Of the two
    // only the error counts as unseen, which gives 1 below.
    QCOMPARE(messages("toasts"),
             QStringList({ "Could not save", "Firmware update available: 1.2.0" }));
    QCOMPARE(cell("toasts", 0, "type").toInt(), int(ToastManager::Error));
    QCOMPARE(cell("toasts", 1, "durationMs").toInt(), 6000);
    QCOMPARE(m_overlay->property("unseenCount").toInt(), 1);

    // Released, a notice shows at once; held again, nothing already shown goes away.
    ToastManager::instance()->show(QStringLiteral("Saved"), ToastManager::Success);
    QCOMPARE(messages("toasts").size(), 3);
    m_overlay->setProperty("held", true);
    QCOMPARE(messages("toasts").size(), 3);
}

void TestUiComponents::moduleCarriesTheChannelIds()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\nimport Tavrel.UIComponents\n"
                      "QtObject { property var speed: TavrelIds.idEngineSpeed }\n",
                      QUrl(QStringLiteral("qrc:/test/Ids.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // A name the module does not know would be undefined in QML and turn into 0 here, so a value
    // above 0 shows that the id was found.
    QVERIFY(object->property("speed").toLongLong() > 0);
}

namespace {

// Opened skips the background step, InBackground waits for it to finish, and
// OpenedWhileInBackground starts it and then opens the menu before the event loop has run.
enum class Start { Opened, InBackground, OpenedWhileInBackground };

}

void TestUiComponents::menuLinesAreMadeWhenFirstWanted_data()
{
    QTest::addColumn<Start>("start");
    QTest::newRow("opened") << Start::Opened;
    QTest::newRow("in the background") << Start::InBackground;
    QTest::newRow("opened while made in the background") << Start::OpenedWhileInBackground;
}

// A menu's lines are made once, in their order, whether the menu opens first or they are made in
// the background between frames; a menu opening meanwhile has them at once.
void TestUiComponents::menuLinesAreMadeWhenFirstWanted()
{
    QFETCH(Start, start);

    // The window drives the background making.
    QQuickView view(&m_engine, nullptr);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tavrel.UIComponents\n"
                      "TvMenu {\n"
                      "    lines: Component {\n"
                      "        TvMenuLines {\n"
                      "            TvMenuItem { objectName: \"first\"; text: \"First\" }\n"
                      "            TvMenuSeparator {}\n"
                      "            TvMenu { objectName: \"sub\"; title: \"Sub\" }\n"
                      "            TvMenuItem { objectName: \"last\"; text: \"Last\" }\n"
                      "        }\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/test/Menu.qml")));
    std::unique_ptr<QObject> menu(component.create());
    QVERIFY2(menu, qPrintable(component.errorString()));
    QVERIFY(!menu->property("populated").toBool());
    QCOMPARE(menu->property("count").toInt(), 0);
    QVERIFY(!menu->findChild<QObject *>(QStringLiteral("first")));

    if (start != Start::Opened)
        QVERIFY(QMetaObject::invokeMethod(menu.get(), "populate", Q_ARG(bool, true)));
    // Only this case runs the event loop. In the other two aboutToShow has to finish the lines
    // before it returns, which the check after it proves by not waiting.
    if (start == Start::InBackground)
        QTRY_VERIFY(menu->property("populated").toBool());
    else
        QVERIFY(QMetaObject::invokeMethod(menu.get(), "aboutToShow"));
    QVERIFY(menu->property("populated").toBool());
    // Asked again, it makes nothing more.
    QVERIFY(QMetaObject::invokeMethod(menu.get(), "populate", Q_ARG(bool, false)));

    // Item, separator, submenu and item make four; lines made a second time would give eight.
    QCOMPARE(menu->property("count").toInt(), 4);
    // The menu is held as a plain QObject, so itemAt is reached by name through the meta-object,
    // with argument and return types that must fit the declared ones.
    const auto itemAt = [&menu](int index) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(menu.get(), "itemAt", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, index));
        return item;
    };
    QCOMPARE(itemAt(0)->objectName(), QStringLiteral("first"));
    QCOMPARE(itemAt(3)->objectName(), QStringLiteral("last"));
    // A submenu is not itself an entry: Qt Quick Controls puts a menu item in its place, and that
    // item's subMenu property leads to the menu.
    auto *subMenu = itemAt(2)->property("subMenu").value<QObject *>();
    QVERIFY(subMenu);
    QCOMPARE(subMenu->objectName(), QStringLiteral("sub"));
    QCOMPARE(menu->findChildren<QObject *>(QStringLiteral("first")).size(), 1);
}

void TestUiComponents::lateLoaderMakesItsItemWhenWanted_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("needed");
    QTest::newRow("wanted before the first frame") << false << true;
    QTest::newRow("after the first frame") << true << false;
    // Here the background making has already been started when need is called, so need has to
    // finish it within the call.
    QTest::newRow("wanted while made after the first frame") << true << true;
}

// The item waits for the window's first frame, then is made in the background; asked for before
// it is there, it is made at once.
void TestUiComponents::lateLoaderMakesItsItemWhenWanted()
{
    QFETCH(bool, windowShown);
    QFETCH(bool, needed);

    // The view is not shown in this test. It gives the engine the incubation controller that
    // advances background creation, and setting windowShown by hand takes the place of a first
    // frame.
    QQuickView view(&m_engine, nullptr);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tavrel.UIComponents\n"
                      "TvLateLoader { sourceComponent: Rectangle { objectName: \"made\" } }\n",
                      QUrl(QStringLiteral("qrc:/test/Late.qml")));
    std::unique_ptr<QObject> loader(component.create());
    QVERIFY2(loader, qPrintable(component.errorString()));
    QVERIFY(!loader->property("item").value<QObject *>());

    loader->setProperty("windowShown", windowShown);
    if (needed) {
        QVariant made;
        QVERIFY(QMetaObject::invokeMethod(loader.get(), "need", Q_RETURN_ARG(QVariant, made)));
        QVERIFY(made.value<QObject *>());
        QCOMPARE(made.value<QObject *>()->objectName(), QStringLiteral("made"));
    } else {
        // Setting windowShown may only start the making; the item comes once the event loop has
        // run, which the next line allows.
        QVERIFY(!loader->property("item").value<QObject *>());
        QTRY_VERIFY(loader->property("item").value<QObject *>());
    }
    QCOMPARE(loader->property("item").value<QObject *>()->objectName(), QStringLiteral("made"));
}

void TestUiComponents::scrollBarTakesClicksOnlyWhenItScrolls_data()
{
    QTest::addColumn<int>("contentWidth");
    QTest::addColumn<bool>("fieldTakesTheClick");
    // The view is 300 wide, so content of 300 leaves nothing to scroll, while content of 900 does.
    QTest::newRow("nothing to scroll") << 300 << true;
    QTest::newRow("wider than the view") << 900 << false;
}

// A field at the bottom of a view that cannot scroll sideways takes a click on its lower edge,
// where the sideways scroll bar lies unseen; a bar that scrolls shows and takes it.
void TestUiComponents::scrollBarTakesClicksOnlyWhenItScrolls()
{
    QFETCH(int, contentWidth);
    QFETCH(bool, fieldTakesTheClick);

    QQuickView view(&m_engine, nullptr);
    QQmlComponent component(&m_engine);
    component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                     "import Tavrel.UIComponents\n"
                                     "Flickable {\n"
                                     "    width: 300; height: 200\n"
                                     "    contentWidth: %1; contentHeight: 200\n"
                                     "    ScrollBar.horizontal: TvScrollBar { objectName: \"bar\" }\n"
                                     "    TextField { objectName: \"field\"; y: 200 - height; width: 300 }\n"
                                     "}\n").arg(contentWidth).toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/Scroll.qml")));
    // The view takes over this item in setContent and deletes it at the end, so no unique_ptr
    // holds it.
    auto *area = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(area, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, area);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *field = area->findChild<QQuickItem *>(QStringLiteral("field"));
    auto *bar = area->findChild<QQuickItem *>(QStringLiteral("bar"));
    QVERIFY(field && bar);
    QTRY_VERIFY(bar->width() > 0 && bar->height() > 0);

    // The field's last pixels but one, inside the bar's strip.
    const QPoint edge = field->mapToScene(QPointF(field->width() / 2, field->height() - 2)).toPoint();
    // The point, at x = 150 and y = 198, must lie in both the field and the bar. Without this
    // check a thinner bar could let the test pass with no overlap to decide.
    QVERIFY(bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).contains(edge));
    QTest::mousePress(&view, Qt::LeftButton, {}, edge);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, edge);
    // A text field takes active focus when it is pressed, so the focus tells which of the two got
    // the click.
    QCOMPARE(field->hasActiveFocus(), fieldTakesTheClick);
    QCOMPARE(bar->isVisible(), !fieldTakesTheClick);
}

QTEST_MAIN(TestUiComponents)

#include "tst_uicomponents.moc"

// What an item is, of the kinds whose C++ classes Qt Quick keeps among its private headers (a
// popup's item, a Flickable, a control), as the window's keys, undo and scrolling ask
// QuickInternals: the same answers whether the library reaches Qt's own state or was built
// without it (-DLUMARET_QUICK_INTERNALS=OFF), where it tells them by the properties their QML
// types document. Every kind of popup, view and control the window shows is a row.

#include "quickinternals.h"
#include "statewait.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
Item {
    width: 600; height: 600
    Popup { objectName: "popup"; Rectangle { objectName: "inPopup"; width: 10; height: 10 } }
    Dialog {
        objectName: "dialog"; title: "Title"; standardButtons: Dialog.Ok
        Column { TextField { objectName: "inDialog" } }
    }
    Menu { objectName: "menu"; MenuItem { objectName: "inMenu"; text: "Line" } }
    Drawer { objectName: "drawer"; width: 100; height: 300; Button { objectName: "inDrawer" } }
    ComboBox { objectName: "choices"; model: ["one", "two"] }
    Rectangle { objectName: "plain"; width: 10; height: 10 }
    Text { objectName: "text"; text: "Text" }
    Flickable { objectName: "flickable"; width: 50; height: 50; contentHeight: 200 }
    ListView { objectName: "list"; width: 50; height: 50; model: 3; delegate: Text { text: "row" } }
    GridView { objectName: "grid"; width: 50; height: 50; model: 3; delegate: Text { text: "cell" } }
    TableView { objectName: "table"; width: 50; height: 50 }
    ScrollView { objectName: "scrolled"; width: 50; height: 50; Item { implicitHeight: 200 } }
    Button { objectName: "button"; text: "Button" }
    SpinBox { objectName: "spin" }
    Slider { objectName: "slider" }
    TextField { objectName: "field" }
    TextArea { objectName: "area" }
}
)";

}

class TestQuickInternals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void popupItemOfAnItem_data();
    void popupItemOfAnItem();
    void kindOfAnItem_data();
    void kindOfAnItem();

private:
    QObject *named(const QString &name) const { return m_root->findChild<QObject *>(name); }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;
};

void TestQuickInternals::initTestCase()
{
    QQmlComponent component(&m_engine);
    component.setData(scene, QUrl());
    m_root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(600, 600);
    m_root->setParentItem(m_window->contentItem());
    m_root->setParent(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestQuickInternals::cleanupTestCase()
{
    m_window.reset();
}

void TestQuickInternals::popupItemOfAnItem_data()
{
    // The popup shown (none for an item of the window's own) and an item declared in it; a
    // choice list's popup is its "popup", and its list is that popup's content.
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("inside");
    QTest::newRow("popup") << "popup" << "inPopup";
    QTest::newRow("dialog") << "dialog" << "inDialog";
    QTest::newRow("menu") << "menu" << "inMenu";
    QTest::newRow("drawer") << "drawer" << "inDrawer";
    QTest::newRow("choice list") << "choices" << "";
    QTest::newRow("the window's own item") << "" << "plain";
    QTest::newRow("the window's own control") << "" << "button";
}

// An item in a popup lies in the popup's item, whose QObject parent is the popup, and that item
// is the only one there that is a popup's: not the popup's content, not the item declared in it.
// An item of the window's own lies in none.
void TestQuickInternals::popupItemOfAnItem()
{
    QFETCH(QString, popup);
    QFETCH(QString, inside);
    if (popup.isEmpty()) {
        auto *item = qobject_cast<QQuickItem *>(named(inside));
        QVERIFY(item);
        QCOMPARE(QuickInternals::popupItemOf(item), nullptr);
        QVERIFY(!QuickInternals::isPopupItem(item));
        QVERIFY(!QuickInternals::isPopupItem(m_root));
        QVERIFY(!QuickInternals::isPopupItem(m_window->contentItem()));
        return;
    }
    QObject *shown = named(popup);
    QVERIFY(shown);
    if (inside.isEmpty())
        shown = shown->property("popup").value<QObject *>();
    QVERIFY(shown);
    QMetaObject::invokeMethod(shown, "open");
    WAIT_VERIFY(shown->property("opened").toBool());
    auto *content = shown->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    auto *item = inside.isEmpty() ? content : qobject_cast<QQuickItem *>(named(inside));
    QVERIFY(item);

    QQuickItem *popupItem = QuickInternals::popupItemOf(item);
    QVERIFY2(popupItem, qPrintable(popup + QStringLiteral(": no popup's item holds ") + inside));
    QCOMPARE(popupItem->parent(), shown);
    QVERIFY(QuickInternals::isPopupItem(popupItem));
    QCOMPARE(QuickInternals::popupItemOf(popupItem), popupItem);
    QCOMPARE(QuickInternals::popupItemOf(content), popupItem);
    QVERIFY(!QuickInternals::isPopupItem(content));
    QVERIFY(!QuickInternals::isPopupItem(item));
    // Whatever holds the popup's item in the window is none.
    QCOMPARE(QuickInternals::popupItemOf(popupItem->parentItem()), nullptr);

    QMetaObject::invokeMethod(shown, "close");
    WAIT_VERIFY(!shown->property("visible").toBool());
}

void TestQuickInternals::kindOfAnItem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("flickable");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("textEditor");
    QTest::newRow("rectangle") << "plain" << false << false << false;
    QTest::newRow("text") << "text" << false << false << false;
    QTest::newRow("flickable") << "flickable" << true << false << false;
    QTest::newRow("list") << "list" << true << false << false;
    QTest::newRow("grid") << "grid" << true << false << false;
    QTest::newRow("table") << "table" << true << false << false;
    // A scrolled pane is a control; the Flickable it scrolls is its content.
    QTest::newRow("scrolled pane") << "scrolled" << false << true << false;
    QTest::newRow("button") << "button" << false << true << false;
    QTest::newRow("spin box") << "spin" << false << true << false;
    QTest::newRow("slider") << "slider" << false << true << false;
    QTest::newRow("choice list") << "choices" << false << true << false;
    // Text inputs of the controls, not controls themselves.
    QTest::newRow("text field") << "field" << false << false << true;
    QTest::newRow("text area") << "area" << false << false << true;
}

void TestQuickInternals::kindOfAnItem()
{
    QFETCH(QString, name);
    QFETCH(bool, flickable);
    QFETCH(bool, control);
    QFETCH(bool, textEditor);
    auto *item = qobject_cast<QQuickItem *>(named(name));
    QVERIFY(item);
    QCOMPARE(QuickInternals::isFlickable(item), flickable);
    QCOMPARE(QuickInternals::isControl(item), control);
    QCOMPARE(QuickInternals::isTextEditor(item), textEditor);
    QVERIFY(!QuickInternals::isPopupItem(item));
    if (name == QLatin1String("scrolled")) {
        auto *content = item->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QVERIFY(QuickInternals::isFlickable(content));
        QVERIFY(!QuickInternals::isControl(content));
    }
    // The input of a spin box is its content item, no control of its own.
    if (name == QLatin1String("spin")) {
        auto *input = item->property("contentItem").value<QQuickItem *>();
        QVERIFY(input);
        QVERIFY(!QuickInternals::isControl(input));
        QVERIFY(!QuickInternals::isFlickable(input));
        QVERIFY(QuickInternals::isTextEditor(input));
    }
}

QTEST_MAIN(TestQuickInternals)
#include "tst_quickinternals.moc"

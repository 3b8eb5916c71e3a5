// The walk from a dialog's or a popup's window to the windows it was opened over, where those
// windows name each other in a ring: it ends, and the keys go where they would go without one.
#include "dialogwindows.h"

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// A top-level window that keeps the text of the keys it is given.
class KeyWindow : public QWindow
{
public:
    QString typed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        typed += event->text();
        event->accept();
    }
};

void type(QObject *receiver, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(receiver, &release);
}

// The objects given key presses, one entry a press, in their order.
class KeyCount : public QObject
{
public:
    QList<QObject *> pressed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressed.append(watched);
        return false;
    }
};

// A popup window of widgets holding one field.
struct Popup
{
    Popup()
    {
        window = std::make_unique<QWidget>(nullptr, Qt::Popup);
        field = new QLineEdit(window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(field);
    }
    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
};

}

class TestDialogWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysOfAClosedDialogPassARing();
    void popupsInARingStayShown_data();
    void popupsInARingStayShown();
};

void TestDialogWindows::initTestCase()
{
    DialogWindows::install(QCoreApplication::instance());
}

// A dialog that closed over a window opened over it in turn: a key typed into the closed one goes
// to the one that shows, and the walk past it to the windows under it ends at the closed one.
void TestDialogWindows::keysOfAClosedDialogPassARing()
{
    KeyWindow shown;
    QWindow closed;
    shown.resize(200, 100);
    closed.resize(200, 100);
    closed.setTransientParent(&shown);
    shown.setTransientParent(&closed);
    shown.show();
    shown.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&shown));

    type(&closed, Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(shown.typed, QStringLiteral("a"));
    // Its own keys stay its own.
    type(&shown, Qt::Key_B, QStringLiteral("b"));
    QCOMPARE(shown.typed, QStringLiteral("ab"));
}

void TestDialogWindows::popupsInARingStayShown_data()
{
    // How many popups complete a field of the next one's window, the last the first's.
    QTest::addColumn<int>("popups");
    QTest::newRow("its own window") << 1;
    QTest::newRow("each other's windows") << 2;
    QTest::newRow("three in a ring") << 3;
}

// Popups that complete fields of each other's windows, all shown: none is taken for one left
// over a window that closed, and a key typed into one goes on as Qt hands it, neither held back
// nor handed on again: once, to the popup shown last, which has the keyboard (to its focus widget
// where it has one), and to nothing else; no field of another popup shows it.
void TestDialogWindows::popupsInARingStayShown()
{
    QFETCH(int, popups);
    std::vector<Popup> ring(popups);
    KeyCount keys;
    for (Popup &popup : ring) {
        popup.window->installEventFilter(&keys);
        popup.field->installEventFilter(&keys);
        popup.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.window.get()));
    }
    for (int i = 0; i < popups; ++i)
        ring[i].window->setFocusProxy(ring[(i + 1) % popups].field);

    // Where Qt hands a key typed while popups show: the focus widget of the popup shown last.
    QWidget *active = QApplication::activePopupWidget();
    QCOMPARE(active, ring.back().window.get());
    QWidget *receiver = active->focusWidget() ? active->focusWidget() : active;

    type(ring[0].window->windowHandle(), Qt::Key_A, QStringLiteral("a"));
    QCoreApplication::sendPostedEvents();
    for (const Popup &popup : ring)
        QVERIFY(popup.window->isVisible());
    QCOMPARE(keys.pressed, QList<QObject *> { receiver });
    for (const Popup &popup : ring)
        QCOMPARE(popup.field->text(), popup.field == receiver ? QStringLiteral("a") : QString());
}

QTEST_MAIN(TestDialogWindows)
#include "tst_dialogwindows.moc"

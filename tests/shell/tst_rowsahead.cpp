// A list or grid view's account of the row it is still making ahead of those it shows follows
// its model (RowsAhead): once the model has taken that row away, the view no longer waits for it,
// and when it drops its rows later (its model replaced, the view destroyed) it asks the model to
// take back no row at a place the model no longer has. The rows the view makes ahead are made
// between frames; here they wait until the test lets them be made, so that the model's change
// comes while they are being made, as under load.

#include "heldincubation.h"
#include "quickinternals.h"
#include "rowsahead.h"
#include "statewait.h"

#include <memory>

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

void qml_register_types_Tavrel();

namespace {

// A list of numbered rows.
class Rows : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    QVariant data(const QModelIndex &index, int) const override { return index.row(); }

    void take(int first, int count)
    {
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        m_rows -= count;
        endRemoveRows();
    }
    void add(int count)
    {
        beginInsertRows(QModelIndex(), m_rows, m_rows + count - 1);
        m_rows += count;
        endInsertRows();
    }

private:
    int m_rows = 1000;
};

const QRegularExpression cancelOutOfRange(QStringLiteral("DelegateModel::cancel: index out range"));

}

class TestRowsAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowBeingMadeTakenAway_data();
    void rowBeingMadeTakenAway();
};

void TestRowsAhead::initTestCase()
{
    qml_register_types_Tavrel();
}

void TestRowsAhead::rowBeingMadeTakenAway_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("followed");
    // What the view does once the model took away every row but those shown: "model replaced",
    // "view destroyed", or "rows put back" (the model holds them again, and is replaced).
    QTest::addColumn<QString>("then");

    for (const bool followed : { true, false }) {
        const char *how = followed ? "followed" : "not followed";
        QTest::addRow("list, the model replaced, %s", how) << "ListView" << followed << "model replaced";
        QTest::addRow("list, the view destroyed, %s", how) << "ListView" << followed << "view destroyed";
        QTest::addRow("grid, the model replaced, %s", how) << "GridView" << followed << "model replaced";
    }
    QTest::newRow("list, the rows put back, followed") << "ListView" << true << "rows put back";
}

void TestRowsAhead::rowBeingMadeTakenAway()
{
    QFETCH(QString, view);
    QFETCH(bool, followed);
    QFETCH(QString, then);

    QQmlEngine engine;
    TestSupport::HeldIncubation incubation(&engine);
    Rows rows;
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), &rows);
    QQmlComponent component(&engine);
    // Five rows of 20 pixels shown at once.
    const QString cells = view == QLatin1String("GridView") ? QStringLiteral("cellWidth: 100; cellHeight: 20")
                                                            : QString();
    component.setData(QStringLiteral("import QtQuick\nimport Tavrel\n%1 {\n"
                                     "    width: 100; height: 100\n"
                                     "    %3\n"
                                     "    model: rows\n"
                                     "    delegate: Rectangle { width: 100; height: 20 }\n"
                                     "    RowsAhead.enabled: %2\n"
                                     "}\n")
                              .arg(view, followed ? QStringLiteral("true") : QStringLiteral("false"), cells)
                              .toUtf8(),
                      QUrl());
    QQuickWindow window;
    QPointer<QQuickItem> list(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(list, qPrintable(component.errorString()));
    list->setParentItem(window.contentItem());
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::stateTimeoutMs()));

    // Rows 500 to 504 shown, the rows before and after them being made.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 500), Q_ARG(int, 0));
    WAIT_VERIFY(incubation.incubatingObjectCount() > 0);

    // Without RowsAhead, Qt asks the model to take back the row it waited for where the model
    // no longer has it: the fault this mends, where Qt Quick's state is reached.
    const bool faultComes = (!followed || !QuickInternals::reached()) && then != QLatin1String("rows put back");
    if (faultComes)
        QTest::ignoreMessage(QtWarningMsg, cancelOutOfRange);
    else
        QTest::failOnWarning(cancelOutOfRange);

    // The model keeps the rows shown alone, as a search narrows a list.
    rows.take(505, 495);
    rows.take(0, 500);
    if (then == QLatin1String("model replaced")) {
        list->setProperty("model", QVariant());
    } else if (then == QLatin1String("view destroyed")) {
        delete list;
    } else {
        rows.add(995);
        list->setProperty("model", QVariant());
    }
    incubation.letGo();
    QCoreApplication::processEvents();
    delete list;
}

QTEST_MAIN(TestRowsAhead)
#include "tst_rowsahead.moc"

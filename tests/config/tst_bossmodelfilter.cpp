// The pick lists' search filter: which texts a pattern accepts, the order it ranks them in, the
// delay before a re-filter (and the pick lists' delay of none), the hidden ids and the empty-value
// rule, and its row conversions.

#include "bossmodelfilter.h"
#include "statewait.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

namespace {

enum Role { TextRole = Qt::UserRole + 1, IdRole, UnitsRole };

// Rows of (text, id, units) with the roles named as the channel lists name theirs.
std::unique_ptr<QStandardItemModel> channels(const QList<std::tuple<QString, int, QString>> &rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({ { Qt::DisplayRole, "display" },
                              { TextRole, "name" },
                              { IdRole, "channelId" },
                              { UnitsRole, "units" } });
    for (const auto &[text, id, units] : rows) {
        auto *item = new QStandardItem;
        item->setData(QStringLiteral("display ") + text, Qt::DisplayRole);
        item->setData(text, TextRole);
        item->setData(id, IdRole);
        item->setData(units, UnitsRole);
        model->appendRow(item);
    }
    return model;
}

const QList<std::tuple<QString, int, QString>> oilChannels = {
    { "Engine Oil", 1, "" }, { "Fuel Level", 2, "" }, { "Oil Temp", 3, "" }, { "Oil", 4, "" }
};

// A filter on the rows' names, which the model tester checks at every change while it lives.
struct CheckedFilter
{
    explicit CheckedFilter(const QList<std::tuple<QString, int, QString>> &rows)
        : source(channels(rows)),
          tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        filter.set_filterTextRoleName("name");
        filter.setSourceModel(source.get());
    }

    std::unique_ptr<QStandardItemModel> source;
    BossModelFilter filter;
    QAbstractItemModelTester tester;
};

QStringList shown(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data(TextRole).toString();
    return texts;
}

}

class TestBossModelFilter : public QObject
{
    Q_OBJECT

private slots:
    void wordPrefixes_data();
    void wordPrefixes();
    void ranking_data();
    void ranking();
    void typingReordersAtOnceAndFiltersAfterTheDelay();
    void delayIsAPropertyOfItsOwn();
    void withoutDelayEachPatternAppliesAtOnce_data();
    void withoutDelayEachPatternAppliesAtOnce();
    void refilterKeepsTheRowsThatStay_data();
    void refilterKeepsTheRowsThatStay();
    void removedIdsAndEmptyValuesOnlyWhileSearching();
    void textRoleFallsBackToDisplay();
    void emptyValueRuleSetBeforeTheSource();
    void emptyValueRuleFromQml();
    void rowConversions();
};

void TestBossModelFilter::wordPrefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("accepted");

    const QString text = QStringLiteral("Engine Oil Pressure");
    QTest::newRow("first word") << text << "eng" << true;
    QTest::newRow("two words from the middle") << text << "oil pr" << true;
    QTest::newRow("case") << text << "OIL" << true;
    QTest::newRow("last word") << text << "pressure" << true;
    QTest::newRow("every word") << text << "en oi pr" << true;
    QTest::newRow("extra spaces") << text << "  oil   pres " << true;
    QTest::newRow("wrong order") << text << "oil eng" << false;
    QTest::newRow("not at a word start") << text << "gine" << false;
    QTest::newRow("not consecutive") << text << "engine pressure" << false;
    QTest::newRow("more words than the text") << text << "engine oil pressure x" << false;
    QTest::newRow("spaces only") << text << "   " << true;
    QTest::newRow("spaces only, text of spaces") << "   " << " " << false;
    QTest::newRow("other separators are no word breaks") << "Oil/Water Temp" << "water" << false;
}

void TestBossModelFilter::wordPrefixes()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, accepted);
    QCOMPARE(BossModelFilter::matchesWordPrefixes(text, pattern), accepted);
}

void TestBossModelFilter::ranking_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("whole-pattern prefix first, shortest first")
            << QStringList { "Oil Temp", "Oil", "Engine Oil", "Fuel" } << "oil"
            << QStringList { "Oil", "Oil Temp", "Engine Oil" };
    QTest::newRow("the rest in source order")
            << QStringList { "Gearbox Oil Temp", "Engine Oil Temp", "Oil Temp Diff", "Oil Temp" }
            << "oil te"
            << QStringList { "Oil Temp", "Oil Temp Diff", "Gearbox Oil Temp", "Engine Oil Temp" };
    QTest::newRow("the prefix includes spaces")
            << QStringList { "Oil  Pressure", "Oil Pressure Raw", "Oil Pressure" } << "oil p"
            << QStringList { "Oil Pressure", "Oil Pressure Raw", "Oil  Pressure" };
    QTest::newRow("empty pattern keeps source order")
            << QStringList { "Speed", "", "Oil" } << "" << QStringList { "Speed", "", "Oil" };
    QTest::newRow("empty text never matches a pattern")
            << QStringList { "Speed", "", "Oil" } << " " << QStringList { "Speed", "Oil" };
}

void TestBossModelFilter::ranking()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, pattern);
    QFETCH(QStringList, order);

    QList<std::tuple<QString, int, QString>> rows;
    for (const QString &text : texts)
        rows.append({ text, int(rows.size()), "bar" });
    CheckedFilter checked(rows);
    BossModelFilter &filter = checked.filter;
    filter.set_filterDelayMs(0);
    filter.set_pattern(pattern);
    QCOMPARE(shown(filter), order);
}

// The filter as a search box drives it: a key typed reorders the rows shown at once,
// and only a pause in typing as long as the delay changes which rows are shown.
void TestBossModelFilter::typingReordersAtOnceAndFiltersAfterTheDelay()
{
    CheckedFilter checked(oilChannels);
    BossModelFilter &filter = checked.filter;
    QCOMPARE(filter.filterDelayMs(), 400);
    auto *timer = filter.findChild<QTimer *>();
    QVERIFY(timer);

    // No event loop runs between a key and the check, well inside the delay: the rows are those
    // of the empty pattern, already in the new order, and the wait for the pause has begun.
    filter.set_pattern("oil");
    QCOMPARE(shown(filter), QStringList({ "Oil", "Oil Temp", "Engine Oil", "Fuel Level" }));
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 400);
    WAIT_COMPARE(shown(filter), QStringList({ "Oil", "Oil Temp", "Engine Oil" }));

    // Each key starts the wait again; the rows of the last pattern that filtered stay until then.
    filter.set_pattern("oil t");
    filter.set_pattern("oil te");
    QCOMPARE(shown(filter), QStringList({ "Oil Temp", "Engine Oil", "Oil" }));
    QVERIFY(timer->isActive());
    WAIT_COMPARE(shown(filter), QStringList({ "Oil Temp" }));

    // Back to the empty pattern: source order at once, every row after the delay.
    filter.set_pattern("");
    QCOMPARE(shown(filter), QStringList({ "Oil Temp" }));
    WAIT_COMPARE(shown(filter), QStringList({ "Engine Oil", "Fuel Level", "Oil Temp", "Oil" }));
}

void TestBossModelFilter::delayIsAPropertyOfItsOwn()
{
    BossModelFilter filter;
    auto *timer = filter.findChild<QTimer *>();
    QVERIFY(timer);
    QSignalSpy changed(&filter, &BossModelFilter::filterDelayMsChanged);
    QVERIFY(filter.set_filterDelayMs(150));
    QVERIFY(!filter.set_filterDelayMs(150));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), 150);
    QCOMPARE(filter.filterDelayMs(), 150);
    QCOMPARE(timer->interval(), 150);

    // Set from QML, as a pick list sets it.
    qmlRegisterType<BossModelFilter>("Tavrel", 1, 0, "BossModelFilter");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tavrel 1.0\nBossModelFilter { filterDelayMs: 0 }",
                      QUrl("qrc:/test/Filter.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("filterDelayMs").toInt(), 0);
}

void TestBossModelFilter::withoutDelayEachPatternAppliesAtOnce_data()
{
    // The patterns typed one after the other, and the rows the last one shows.
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("a first word") << QStringList { "oil" }
                                  << QStringList { "Oil", "Oil Temp", "Engine Oil" };
    QTest::newRow("narrowed key by key") << QStringList { "oil", "oil t", "oil te" }
                                         << QStringList { "Oil Temp" };
    QTest::newRow("widened again") << QStringList { "oil te", "oil t", "oil" }
                                   << QStringList { "Oil", "Oil Temp", "Engine Oil" };
    QTest::newRow("another word") << QStringList { "oil", "fu" } << QStringList { "Fuel Level" };
    QTest::newRow("cleared") << QStringList { "oil te", "" }
                             << QStringList { "Engine Oil", "Fuel Level", "Oil Temp", "Oil" };
    QTest::newRow("matching nothing") << QStringList { "oil", "oil x" } << QStringList {};
    QTest::newRow("cleared after matching nothing")
            << QStringList { "3", "32", "" }
            << QStringList { "Engine Oil", "Fuel Level", "Oil Temp", "Oil" };
}

// With the pick lists' delay of 0, the rows a pattern shows are there as soon as it is set, with
// no event loop between, and nothing changes them after: a click already on its way lands on the
// row it was aimed at. A re-filter by a timer of no interval would come after such a click.
void TestBossModelFilter::withoutDelayEachPatternAppliesAtOnce()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, rows);
    CheckedFilter checked(oilChannels);
    BossModelFilter &filter = checked.filter;
    filter.set_filterDelayMs(0);
    for (const QString &pattern : std::as_const(patterns))
        filter.set_pattern(pattern);
    QCOMPARE(shown(filter), rows);

    QSignalSpy reset(&filter, &QAbstractItemModel::modelReset);
    QSignalSpy laidOut(&filter, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&filter, &QAbstractItemModel::rowsInserted);
    // What a turn of the event loop would have done after the last key.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(shown(filter), rows);
    QCOMPARE(reset.size() + laidOut.size() + removed.size() + inserted.size(), 0);
}

void TestBossModelFilter::refilterKeepsTheRowsThatStay_data()
{
    // The pattern shown, the next one, and how many rows the view then makes and drops.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("dropped");

    QTest::newRow("narrowed") << "oil" << "oil t" << 0 << 2;
    QTest::newRow("widened") << "oil te" << "oil" << 2 << 0;
    QTest::newRow("another word") << "oil" << "fu" << 1 << 3;
    QTest::newRow("cleared") << "oil te" << "" << 3 << 0;
    QTest::newRow("matching nothing") << "oil" << "oil x" << 0 << 3;
}

// A view over the filter, as a pick list's: a new pattern takes out the rows it no longer shows
// and puts in those it shows now, and the rows that stay keep what the view made for them. The
// whole model laid out anew (invalidate) would have the view drop every row and make each again,
// the ones under a click among them.
void TestBossModelFilter::refilterKeepsTheRowsThatStay()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    CheckedFilter checked(oilChannels);
    BossModelFilter &filter = checked.filter;
    filter.set_filterDelayMs(0);
    filter.set_pattern(from);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport QtQml.Models\n"
                      "Instantiator { delegate: QtObject {} }",
                      QUrl("qrc:/test/View.qml"));
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));
    view->setProperty("model", QVariant::fromValue<QObject *>(&filter));
    QCOMPARE(view->property("count").toInt(), filter.rowCount());

    QSignalSpy made(view.get(), SIGNAL(objectAdded(int,QObject*)));
    QSignalSpy dropped(view.get(), SIGNAL(objectRemoved(int,QObject*)));
    filter.set_pattern(to);
    QCOMPARE(view->property("count").toInt(), filter.rowCount());
    QTEST(int(made.size()), "made");
    QTEST(int(dropped.size()), "dropped");
}

void TestBossModelFilter::removedIdsAndEmptyValuesOnlyWhileSearching()
{
    auto source = channels({ { "Oil Pressure", 11, "bar" }, { "Oil Temp", 12, "" },
                             { "Oil Level", 13, "%" } });
    BossModelFilter filter;
    filter.set_filterTextRoleName("name");
    filter.set_idRoleName("channelId");
    filter.set_ignoreEmptyRoleName("units");
    filter.setSourceModel(source.get());
    filter.set_filterDelayMs(0);
    filter.set_removedIds({ 13 });
    QCOMPARE(shown(filter), QStringList({ "Oil Pressure", "Oil Temp", "Oil Level" }));

    filter.set_pattern("oil");
    QCOMPARE(shown(filter), QStringList({ "Oil Pressure" }));
    // A change of the hidden ids applies at once.
    filter.set_removedIds({ 11 });
    QCOMPARE(shown(filter), QStringList({ "Oil Level" }));
    filter.set_ignoreEmptyRoleName("");
    QCOMPARE(shown(filter), QStringList({ "Oil Temp", "Oil Level" }));
}

void TestBossModelFilter::textRoleFallsBackToDisplay()
{
    auto source = channels({ { "Speed", 1, "" }, { "Gear", 2, "" } });
    BossModelFilter filter;
    filter.setSourceModel(source.get());
    filter.set_filterDelayMs(0);
    filter.set_filterTextRoleName("noSuchRole");
    filter.set_pattern("display ge");
    QCOMPARE(shown(filter), QStringList({ "Gear" }));
    QCOMPARE(filter.roleNameToRole("noSuchRole"), -1);
    QCOMPARE(filter.roleNameToRole("units"), int(UnitsRole));
}

void TestBossModelFilter::emptyValueRuleSetBeforeTheSource()
{
    // The role names are set before the source exists; the rule must still apply once it does.
    BossModelFilter filter;
    filter.set_filterTextRoleName("name");
    filter.set_ignoreEmptyRoleName("units");
    filter.set_filterDelayMs(0);
    auto source = channels({ { "Oil Pressure", 11, "bar" }, { "Oil Temp", 12, "" } });
    filter.setSourceModel(source.get());
    filter.set_pattern("oil");
    QCOMPARE(shown(filter), QStringList({ "Oil Pressure" }));
}

void TestBossModelFilter::emptyValueRuleFromQml()
{
    qmlRegisterType<BossModelFilter>("Tavrel", 1, 0, "BossModelFilter");
    auto source = channels({ { "Oil Pressure", 11, "bar" }, { "Oil Temp", 12, "" } });
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Tavrel 1.0\n"
                      "BossModelFilter { ignoreEmptyRoleName: \"units\"; "
                      "filterTextRoleName: \"name\"; filterDelayMs: 0; sourceModel: source }",
                      QUrl("qrc:/test/Filter.qml"));
    QQmlContext context(&engine);
    context.setContextProperty("source", source.get());
    std::unique_ptr<QObject> object(component.create(&context));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *filter = qobject_cast<BossModelFilter *>(object.get());
    filter->set_pattern("oil");
    QCOMPARE(shown(*filter), QStringList({ "Oil Pressure" }));
}

void TestBossModelFilter::rowConversions()
{
    BossModelFilter filter;
    QCOMPARE(filter.filteredRowToSourceRow(0), -1);
    QCOMPARE(filter.sourceRowToFilteredRow(3), 3);
    QCOMPARE(filter.indexOfValue(12, IdRole), -1);
    QCOMPARE(filter.roleNameToRole("name"), -1);

    auto source = channels({ { "Speed", 10, "" }, { "Oil Temp", 11, "" }, { "Oil", 12, "" } });
    filter.set_filterTextRoleName("name");
    filter.setSourceModel(source.get());
    filter.set_filterDelayMs(0);
    filter.set_pattern("oil");
    QCOMPARE(filter.rowCount(), 2);
    QCOMPARE(filter.filteredRowToSourceRow(0), 2);
    QCOMPARE(filter.filteredRowToSourceRow(1), 1);
    QCOMPARE(filter.filteredRowToSourceRow(2), -1);
    QCOMPARE(filter.sourceRowToFilteredRow(2), 0);
    QCOMPARE(filter.sourceRowToFilteredRow(0), -1);
    QCOMPARE(filter.sourceRowToFilteredRow(7), -1);
    // A hidden row is found by its source row.
    QCOMPARE(filter.indexOfValue(10, IdRole), 0);
    QCOMPARE(filter.indexOfValue(QStringLiteral("Oil"), TextRole), 2);
    QCOMPARE(filter.indexOfValue(99, IdRole), -1);
}

QTEST_MAIN(TestBossModelFilter)
#include "tst_bossmodelfilter.moc"

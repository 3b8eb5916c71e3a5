/*
 * Drives a SortFilterProxyModel declared in QML and checks the rows, order and roles it yields.
 * Each test passes a snippet of QML to create(), which wraps it in a scene around a fixed list of
 * five people, and then reads the result back through column() or the model's own calls. Later
 * changes reach the list through small helpers, and reach filters and sorters by object name or
 * through a property their expressions read. The engine and the current scene are shared members,
 * and a new scene replaces the former one, so a successful create() must come first in every test.
 */
#include "sortfilterproxymodel.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML plugin has to be named here, or the import of SortFilterProxyModel in
// create() would not find its types.
Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

// Five people; "label" sorts differently as plain text and as numbers.
const char *const people = R"(
    ListModel {
        id: people
        ListElement { name: "Ada"; age: 36; team: "red"; label: "gauge 10" }
        ListElement { name: "bob"; age: 25; team: "blue"; label: "gauge 9" }
        ListElement { name: "Cy"; age: 41; team: "red"; label: "Gauge 2" }
        ListElement { name: "dee"; age: 25; team: "green"; label: "gauge 1" }
        ListElement { name: "Eve"; age: 19; team: "blue"; label: "gauge 100" }
    }
)";

}

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once per row of it.
class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void filtersAndSorters_data();
    void filtersAndSorters();
    void proxyRoles_data();
    void proxyRoles();
    void followsChangesOfFiltersAndSource();
    void expressionsFollowWhatTheyRead();
    void delayedAppliesOnTheNextTurn();
    void rowsAndRolesByName();
    void passesTheModelTester();

private:
    /// A root item holding the people and a SortFilterProxyModel over them with `declarations`.
    QObject *create(const QByteArray &declarations);
    // Reads m_root without a check, as source() does, so both need a create() that succeeded. The
    // pointers they return die with the scene at the next create().
    sfpm::ProxyModel *proxy() const;
    QObject *source() const;
    QStringList column(const QString &role = QStringLiteral("name")) const;
    // Positions here and in the next two helpers are rows of the source list, not of the proxy.
    // The returned bool says only that the method was found and called.
    bool insertPerson(int index, const QString &name, int age, const QString &team);
    bool removePerson(int index);
    bool setRole(int index, const QString &role, const QVariant &value);

    // Declared before m_root, so it is destroyed after it: the scene must not outlive the engine
    // that runs its bindings.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

// Splices the declarations into the body of the proxy element, so they may set any of its
// properties and may refer to the ids root, people and proxy. The result stays owned by m_root. It
// is null when the QML does not compile, which is why callers wrap the call in QVERIFY and stop
// there.
QObject *TestSortFilterProxyModel::create(const QByteArray &declarations)
{
    QQmlComponent component(&m_engine);
    // The two functions exist because ListModel's insert() takes a script object, which is
    // simplest to hand over from inside QML. The aliases make the inner objects readable as
    // properties of the root, since ids are not visible from C++.
    component.setData("import QtQuick\nimport SortFilterProxyModel 0.2\n"
                      "Item {\n id: root\n property int minimumAge: 0\n"
                      "function insertPerson(index, person) { people.insert(index, person) }\n"
                      "function removePerson(index) { people.remove(index) }\n"
                      "property alias source: people\n property alias proxy: proxy\n"
                      + QByteArray(people) + "SortFilterProxyModel {\n id: proxy\n"
                      "sourceModel: people\n" + declarations + "\n}\n}\n",
                      QUrl(QStringLiteral("qrc:/test/Proxy.qml")));
    // Destroys the scene of the previous data row or test, along with every pointer taken from it.
    m_root.reset(component.create());
    if (!m_root)
        qWarning().noquote() << component.errorString();
    return m_root.get();
}

sfpm::ProxyModel *TestSortFilterProxyModel::proxy() const
{
    // The property arrives as a plain QObject pointer, and the cast gives null if it is not the
    // expected model type.
    return qobject_cast<sfpm::ProxyModel *>(m_root->property("proxy").value<QObject *>());
}

QObject *TestSortFilterProxyModel::source() const
{
    return m_root->property("source").value<QObject *>();
}

// Walks the proxy from top to bottom, so the list shows filtering and sorting at once. Values are
// turned into strings, so an age of 19 reads "19" and a missing value reads as an empty string.
QStringList TestSortFilterProxyModel::column(const QString &role) const
{
    QStringList values;
    for (int row = 0; row < proxy()->rowCount(); ++row)
        values.append(proxy()->get(row, role).toString());
    return values;
}

bool TestSortFilterProxyModel::insertPerson(int index, const QString &name, int age,
                                            const QString &team)
{
    // The label is given too, so that a new row has the same four roles as the rows declared in
    // QML.
    const QVariantMap person { { "name", name }, { "age", age }, { "team", team }, { "label", "" } };
    // A QML function with untyped parameters is seen from C++ as taking QVariant, so both
    // arguments must be passed as QVariant for the call to match.
    return QMetaObject::invokeMethod(m_root.get(), "insertPerson", Q_ARG(QVariant, index),
                                     Q_ARG(QVariant, person));
}

bool TestSortFilterProxyModel::removePerson(int index)
{
    return QMetaObject::invokeMethod(m_root.get(), "removePerson", Q_ARG(QVariant, index));
}

bool TestSortFilterProxyModel::setRole(int index, const QString &role, const QVariant &value)
{
    // Unlike insert(), ListModel's setProperty() has a typed C++ signature, so it can be called
    // directly, with exactly these argument types.
    return QMetaObject::invokeMethod(source(), "setProperty", Q_ARG(int, index),
                                     Q_ARG(QString, role), Q_ARG(QVariant, value));
}

// Each row holds declarations for the proxy and the names expected from it, in order. The first
// part covers filters, where the names keep their source order, and the second covers sorters.
void TestSortFilterProxyModel::filtersAndSorters_data()
{
    QTest::addColumn<QByteArray>("declarations");
    QTest::addColumn<QStringList>("names");

    const QStringList all { "Ada", "bob", "Cy", "dee", "Eve" };
    QTest::newRow("nothing declared keeps the source") << QByteArray() << all;
    QTest::newRow("value")
            << QByteArray("filters: ValueFilter { roleName: 'team'; value: 'red' }")
            << QStringList { "Ada", "Cy" };
    // Written as 25.0, the value must still equal the ages of bob and dee.
    QTest::newRow("value, a number of another type")
            << QByteArray("filters: ValueFilter { roleName: 'age'; value: 25.0 }")
            << QStringList { "bob", "dee" };
    QTest::newRow("value inverted")
            << QByteArray("filters: ValueFilter { roleName: 'team'; value: 'red'; inverted: true }")
            << QStringList { "bob", "dee", "Eve" };
    // A disabled filter must let everything through, not reject everything.
    QTest::newRow("disabled filter")
            << QByteArray("filters: ValueFilter { roleName: 'team'; value: 'red'; enabled: false }")
            << all;
    // No row has a role x, so nothing can equal 1 and the proxy is empty.
    QTest::newRow("unknown role") << QByteArray("filters: ValueFilter { roleName: 'x'; value: 1 }")
                                  << QStringList();
    QTest::newRow("regexp ignoring case")
            << QByteArray("filters: RegExpFilter { roleName: 'name'; pattern: '^[a-c]';"
                          " caseSensitivity: Qt.CaseInsensitive }")
            << QStringList { "Ada", "bob", "Cy" };
    QTest::newRow("regexp minding case")
            << QByteArray("filters: RegExpFilter { roleName: 'name'; pattern: '^[a-c]' }")
            << QStringList { "bob" };
    // A lone opening bracket is not a valid regular expression. It has to give an empty result,
    // not an error or the whole list.
    QTest::newRow("regexp still being typed matches nothing")
            << QByteArray("filters: RegExpFilter { roleName: 'name'; pattern: '(' }")
            << QStringList();
    QTest::newRow("range inclusive")
            << QByteArray("filters: RangeFilter { roleName: 'age'; minimumValue: 25;"
                          " maximumValue: 36 }")
            << QStringList { "Ada", "bob", "dee" };
    // Ages must lie strictly between 25 and 41. That drops bob and dee at the lower bound and Cy
    // at the upper one, leaving Ada with 36.
    QTest::newRow("range exclusive")
            << QByteArray("filters: RangeFilter { roleName: 'age'; minimumValue: 25;"
                          " minimumInclusive: false; maximumValue: 41; maximumInclusive: false }")
            << QStringList { "Ada" };
    QTest::newRow("range with one bound")
            << QByteArray("filters: RangeFilter { roleName: 'age'; maximumValue: 24 }")
            << QStringList { "Eve" };
    // Ada also is over 30 and in the red team, but sits at index 0, so the last condition leaves
    // only Cy. A role can be read by its bare name or through model.
    QTest::newRow("expression sees roles, model and index")
            << QByteArray("filters: ExpressionFilter { expression: age > 30 && model.team === 'red'"
                          " && index > 0 }")
            << QStringList { "Cy" };
    // With five rows, -2 counts back to index 3, so indexes 1 to 3 remain.
    QTest::newRow("index, negative from the end")
            << QByteArray("filters: IndexFilter { minimumIndex: 1; maximumIndex: -2 }")
            << QStringList { "bob", "Cy", "dee" };
    QTest::newRow("any of")
            << QByteArray("filters: AnyOf { ValueFilter { roleName: 'team'; value: 'red' }"
                          " ValueFilter { roleName: 'age'; value: 19 } }")
            << QStringList { "Ada", "Cy", "Eve" };
    // With no enabled child there is nothing to match, and the group must then accept every row.
    // Plain "any" logic over an empty set would reject them all.
    QTest::newRow("any of, nothing enabled")
            << QByteArray("filters: AnyOf { ValueFilter { roleName: 'age'; value: 1;"
                          " enabled: false } }")
            << all;
    QTest::newRow("all of")
            << QByteArray("filters: AllOf { ValueFilter { roleName: 'team'; value: 'blue' }"
                          " ValueFilter { roleName: 'age'; value: 25 } }")
            << QStringList { "bob" };
    // Ada and Cy are red, and only Cy with 41 reaches the minimum of 40.
    QTest::newRow("filters together all apply")
            << QByteArray("filters: [ ValueFilter { roleName: 'team'; value: 'red' },"
                          " RangeFilter { roleName: 'age'; minimumValue: 40 } ]")
            << QStringList { "Cy" };
    QTest::newRow("role name and pattern")
            << QByteArray("filterRoleName: 'team'; filterPattern: '^b'")
            << QStringList { "bob", "Eve" };
    QTest::newRow("role name and pattern ignoring case")
            << QByteArray("filterRoleName: 'name'; filterPattern: '^e';"
                          " filterCaseSensitivity: Qt.CaseInsensitive")
            << QStringList { "Eve" };
    QTest::newRow("role name and value")
            << QByteArray("filterRoleName: 'age'; filterValue: 25")
            << QStringList { "bob", "dee" };

    // bob and dee are both 25 and keep the order they have in the source. The descending case
    // below expects the same, so reversing the sorted list would not be enough.
    QTest::newRow("role, ascending, ties in source order")
            << QByteArray("sorters: RoleSorter { roleName: 'age' }")
            << QStringList { "Eve", "bob", "dee", "Ada", "Cy" };
    QTest::newRow("role, descending")
            << QByteArray("sorters: RoleSorter { roleName: 'age'; sortOrder: Qt.DescendingOrder }")
            << QStringList { "Cy", "Ada", "bob", "dee", "Eve" };
    // Capital letters come before small ones, so "Gauge 2" leads. The rest compare character by
    // character: "gauge 1", "gauge 10", "gauge 100", "gauge 9".
    QTest::newRow("role as plain text")
            << QByteArray("sorters: RoleSorter { roleName: 'label' }")
            << QStringList { "Cy", "dee", "Ada", "Eve", "bob" };
    // The numbers now count as numbers and case is ignored, giving 1, 2, 9, 10, 100. The locale is
    // fixed so the result does not depend on the machine's settings.
    QTest::newRow("string with numbers")
            << QByteArray("sorters: StringSorter { roleName: 'label'; numericMode: true;"
                          " caseSensitivity: Qt.CaseInsensitive; locale: Qt.locale('en_GB') }")
            << QStringList { "dee", "Cy", "bob", "Ada", "Eve" };
    QTest::newRow("sort role name descending")
            << QByteArray("sortRoleName: 'age'; ascendingSortOrder: false")
            << QStringList { "Cy", "Ada", "bob", "dee", "Eve" };
    // The team sorter is declared last but has the higher priority, so the teams go blue, green,
    // red. Names only decide within a team, where "Eve" precedes "bob" because capitals sort
    // first.
    QTest::newRow("higher priority first")
            << QByteArray("sorters: [ RoleSorter { roleName: 'name' },"
                          " RoleSorter { roleName: 'team'; priority: 1 } ]")
            << QStringList { "Eve", "bob", "dee", "Ada", "Cy" };
    QTest::newRow("disabled sorter")
            << QByteArray("sorters: RoleSorter { roleName: 'age'; enabled: false }") << all;
    // The filter removes nothing here. Rows it accepts move to the front, and both groups keep
    // their source order.
    QTest::newRow("accepted rows first")
            << QByteArray("sorters: FilterSorter { ValueFilter { roleName: 'team';"
                          " value: 'blue' } }")
            << QStringList { "bob", "Eve", "Ada", "Cy", "dee" };
    // The last digits of the ages are 6, 5, 1, 5 and 9 in source order. The expression is false
    // both ways for bob and dee, so they count as equal and keep their order.
    QTest::newRow("expression")
            << QByteArray("sorters: ExpressionSorter { expression: modelLeft.age % 10"
                          " < modelRight.age % 10 }")
            << QStringList { "Cy", "bob", "dee", "Ada", "Eve" };
    // The decades are 30, 20, 40, 20 and 10. Eve falls below 20, and the others sort by a value
    // that exists only in the proxy.
    QTest::newRow("filter and sort on a proxy role")
            << QByteArray("proxyRoles: ExpressionRole { name: 'decade';"
                          " expression: Math.floor(age / 10) * 10 }\n"
                          "filters: RangeFilter { roleName: 'decade'; minimumValue: 20 }\n"
                          "sorters: RoleSorter { roleName: 'decade'; sortOrder: Qt.DescendingOrder }")
            << QStringList { "Cy", "Ada", "bob", "dee" };
}

void TestSortFilterProxyModel::filtersAndSorters()
{
    QFETCH(QByteArray, declarations);
    QFETCH(QStringList, names);

    QVERIFY(create(declarations));
    QCOMPARE(column(), names);
    // The count property seen by QML has to agree with the rows actually read.
    QCOMPARE(proxy()->property("count").toInt(), names.size());
}

// Each row declares one proxy role named extra and lists its expected value for the five people in
// source order, as no filter or sorter is set.
void TestSortFilterProxyModel::proxyRoles_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QVariantList>("values");

    QTest::newRow("join") << QByteArray("JoinRole { name: 'extra'; roleNames: ['name', 'team'];"
                                        " separator: '/' }")
                          << QVariantList { "Ada/red", "bob/blue", "Cy/red", "dee/green",
                                            "Eve/blue" };
    // Ages of 25 give bob and dee "young", the name gives Cy "cy", and Ada and Eve match neither
    // filter, so they fall back to their team.
    QTest::newRow("switch, default role")
            << QByteArray("SwitchRole { name: 'extra'; defaultRoleName: 'team';"
                          " ValueFilter { roleName: 'age'; value: 25; SwitchRole.value: 'young' }"
                          " ValueFilter { roleName: 'name'; value: 'Cy'; SwitchRole.value: 'cy' }"
                          " }")
            << QVariantList { "red", "young", "cy", "young", "blue" };
    // Ada at 36 and Cy at 41 satisfy both ranges, and the first one declared decides, giving 2.
    // Eve at 19 satisfies neither and gets the default 0.
    QTest::newRow("switch, first match and default value")
            << QByteArray("SwitchRole { name: 'extra'; defaultValue: 0;"
                          " RangeFilter { roleName: 'age'; minimumValue: 30;"
                          " SwitchRole.value: 2 }"
                          " RangeFilter { roleName: 'age'; minimumValue: 20;"
                          " SwitchRole.value: 1 } }")
            << QVariantList { 2, 1, 2, 1, 0 };
    // The role object has a name property of its own, set to extra. Had the expression picked that
    // one up, every row would read "EXTRA".
    QTest::newRow("expression reads the row's name, not its own")
            << QByteArray("ExpressionRole { name: 'extra'; expression: name.toUpperCase() }")
            << QVariantList { "ADA", "BOB", "CY", "DEE", "EVE" };
    QTest::newRow("filter") << QByteArray("FilterRole { name: 'extra'; RangeFilter {"
                                          " roleName: 'age'; minimumValue: 30 } }")
                            << QVariantList { true, false, true, false, false };
    // The role falls back to itself, which could recurse without end. The expected outcome is an
    // invalid QVariant in every row.
    QTest::newRow("a role that reads itself has no value")
            << QByteArray("SwitchRole { name: 'extra'; defaultRoleName: 'extra' }")
            << QVariantList { {}, {}, {}, {}, {} };
}

void TestSortFilterProxyModel::proxyRoles()
{
    QFETCH(QByteArray, role);
    QFETCH(QVariantList, values);

    QVERIFY(create("proxyRoles: " + role));
    const int roleId = proxy()->roleForName(QStringLiteral("extra"));
    // Proxy roles get ids above the source's, so they cannot collide. The check also fails when
    // the role is missing, since an unknown name gives -1.
    QVERIFY(roleId > proxy()->roleForName(QStringLiteral("name")));
    QCOMPARE(proxy()->roleNames().value(roleId), QByteArray("extra"));
    QVariantList actual;
    // Reads through data() with the role id, the path a view takes, instead of the get() used by
    // column().
    for (int row = 0; row < proxy()->rowCount(); ++row)
        actual.append(proxy()->data(proxy()->index(row, 0), roleId));
    QCOMPARE(actual, values);
}

// Changes a filter and then the source step by step in one live scene. Each check depends on the
// state left by the steps before it.
void TestSortFilterProxyModel::followsChangesOfFiltersAndSource()
{
    QVERIFY(create("filters: ValueFilter { id: byTeam; objectName: 'byTeam'; roleName: 'team';"
                   " value: 'red' }\n"
                   "sorters: RoleSorter { roleName: 'age' }\n"
                   "proxyRoles: JoinRole { name: 'extra'; roleNames: ['name', 'age'] }"));
    // Counts changes in the number of rows. It must exist before the first change to catch them
    // all.
    QSignalSpy counts(proxy(), SIGNAL(countChanged()));
    QCOMPARE(column(), (QStringList { "Ada", "Cy" }));

    auto *filter = m_root->findChild<QObject *>(QStringLiteral("byTeam"));
    QVERIFY(filter);
    filter->setProperty("value", QStringLiteral("blue"));
    QCOMPARE(column(), (QStringList { "Eve", "bob" }));
    QCOMPARE(counts.size(), 0); // still two rows

    // A new row, a changed age that moves a row, a removed row.
    QVERIFY(insertPerson(5, QStringLiteral("Fay"), 30, QStringLiteral("blue")));
    // Fay is 30, so the age sorter puts her after bob with 25 although the source appended her.
    QCOMPARE(column(), (QStringList { "Eve", "bob", "Fay" }));
    QCOMPARE(counts.size(), 1);
    // Source row 1 is bob. At 50 he moves behind Fay, and the joined role must show the new age
    // too.
    QVERIFY(setRole(1, QStringLiteral("age"), 50));
    QCOMPARE(column(), (QStringList { "Eve", "Fay", "bob" }));
    QCOMPARE(column(QStringLiteral("extra")), (QStringList { "Eve 19", "Fay 30", "bob 50" }));
    // Leaving the blue team takes bob out of the proxy while he stays in the source, so Eve is
    // still source row 4 for the removal below.
    QVERIFY(setRole(1, QStringLiteral("team"), QStringLiteral("red")));
    QCOMPARE(column(), (QStringList { "Eve", "Fay" }));
    QVERIFY(removePerson(4));
    QCOMPARE(column(), (QStringList { "Fay" }));
    QCOMPARE(proxy()->property("count").toInt(), 1);
    // Fay arriving, bob leaving and Eve being removed make three changes. Moving bob by age
    // changed no count.
    QCOMPARE(counts.size(), 3);
}

// The filter and the role both read a property of the root item, not of the model, so a change
// there must reevaluate them without any signal from the source.
void TestSortFilterProxyModel::expressionsFollowWhatTheyRead()
{
    QVERIFY(create("filters: ExpressionFilter { expression: age >= root.minimumAge }\n"
                   "proxyRoles: ExpressionRole { name: 'extra';"
                   " expression: age >= root.minimumAge ? 'in' : 'out' }"));
    QCOMPARE(column().size(), 5);
    QSignalSpy changes(proxy(), &QAbstractItemModel::dataChanged);

    m_root->setProperty("minimumAge", 30);
    QCOMPARE(column(), (QStringList { "Ada", "Cy" }));
    QCOMPARE(column(QStringLiteral("extra")), (QStringList { "in", "in" }));
    QVERIFY(!changes.isEmpty());
    const int extra = proxy()->roleForName(QStringLiteral("extra"));
    // The third argument of dataChanged lists the affected roles. Views that show the proxy role
    // refresh only if its id is reported.
    QVERIFY(changes.last().at(2).value<QList<int>>().contains(extra));

    m_root->setProperty("minimumAge", 40);
    QCOMPARE(column(), (QStringList { "Cy" }));
}

// In delayed mode, changes to filters and sorters wait for the event loop, so several of them take
// effect together.
void TestSortFilterProxyModel::delayedAppliesOnTheNextTurn()
{
    QVERIFY(create("delayed: true\n"
                   "filters: ValueFilter { objectName: 'byTeam'; roleName: 'team'; value: 'red' }\n"
                   "sorters: RoleSorter { objectName: 'byAge'; roleName: 'age'; enabled: false }"));
    QCOMPARE(column(), (QStringList { "Ada", "Cy" }));

    auto *filter = m_root->findChild<QObject *>(QStringLiteral("byTeam"));
    auto *sorter = m_root->findChild<QObject *>(QStringLiteral("byAge"));
    filter->setProperty("value", QStringLiteral("blue"));
    sorter->setProperty("enabled", true);
    filter->setProperty("value", QStringLiteral("green"));
    filter->setProperty("value", QStringLiteral("blue"));
    // No event loop has run since the changes, so the old rows are still in place.
    QCOMPARE(column(), (QStringList { "Ada", "Cy" }));
    // This macro processes events while it waits, which lets the pending update run. Only the last
    // filter value counts, and the sorter enabled meanwhile puts Eve with 19 before bob with 25.
    QTRY_COMPARE(column(), (QStringList { "Eve", "bob" }));

    // Leaving delayed mode applies what is pending at once.
    filter->setProperty("value", QStringLiteral("red"));
    // The result is checked straight after this call with no event processing between, so the
    // update has to happen inside it.
    proxy()->setDelayed(false);
    QCOMPARE(column(), (QStringList { "Ada", "Cy" }));
}

void TestSortFilterProxyModel::rowsAndRolesByName()
{
    QVERIFY(create("filters: ValueFilter { roleName: 'team'; value: 'blue' }\n"
                   "sorters: RoleSorter { roleName: 'age' }"));
    // Eve (source row 4), bob (source row 1).
    QCOMPARE(proxy()->get(0).value(QStringLiteral("name")).toString(), QStringLiteral("Eve"));
    QCOMPARE(proxy()->get(0).value(QStringLiteral("age")).toInt(), 19);
    QCOMPARE(proxy()->get(1, QStringLiteral("team")).toString(), QStringLiteral("blue"));
    // Rows past the end, negative rows and unknown roles must give empty or invalid results and
    // not fail.
    QVERIFY(proxy()->get(2).isEmpty());
    QVERIFY(!proxy()->get(-1, QStringLiteral("name")).isValid());
    QVERIFY(!proxy()->get(0, QStringLiteral("nothing")).isValid());
    // Rows map in both directions between proxy and source. A row past the end, or a source row
    // the filter rejects, such as Ada at 0, maps to -1.
    QCOMPARE(proxy()->mapToSource(0), 4);
    QCOMPARE(proxy()->mapToSource(1), 1);
    QCOMPARE(proxy()->mapToSource(2), -1);
    QCOMPARE(proxy()->mapFromSource(1), 1);
    QCOMPARE(proxy()->mapFromSource(0), -1);
    QCOMPARE(proxy()->roleForName(QStringLiteral("nothing")), -1);
}

void TestSortFilterProxyModel::passesTheModelTester()
{
    QVERIFY(create("filters: RangeFilter { roleName: 'age'; minimumValue: 20 }\n"
                   "sorters: StringSorter { roleName: 'name'; caseSensitivity: Qt.CaseInsensitive }\n"
                   "proxyRoles: JoinRole { name: 'extra'; roleNames: ['team'] }"));
    // Attached before any change, so it can compare the signals the proxy sends with its actual
    // structure. In this mode a mismatch counts as a failure of the running test.
    QAbstractItemModelTester tester(proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(column(), (QStringList { "Ada", "bob", "Cy", "dee" }));
    // Each person goes in at source row 0. The one aged 10 is below the minimum of 20 and never
    // appears; the others sort before Ada because digits precede letters.
    for (int age : { 10, 60, 22 })
        QVERIFY(insertPerson(0, QStringLiteral("a%1").arg(age), age, QStringLiteral("red")));
    QCOMPARE(column(), (QStringList { "a22", "a60", "Ada", "bob", "Cy", "dee" }));
    // The last insertion left a22 at source row 0. The new name moves it to the end of the proxy,
    // exercising a row move under the tester.
    QVERIFY(setRole(0, QStringLiteral("name"), QStringLiteral("zed")));
    QCOMPARE(column().last(), QStringLiteral("zed"));
    // Emptying the source in one step tests removal of all rows at once.
    QVERIFY(QMetaObject::invokeMethod(source(), "clear"));
    QCOMPARE(proxy()->rowCount(), 0);
}

// The scene uses Qt Quick items, so the test needs a GUI application object and not just a core
// one.
QTEST_MAIN(TestSortFilterProxyModel)

#include "tst_sortfilterproxymodel.moc"

/*
 * Exercises list models through the item model interface and through name-based calls, covering
 * QObject elements, shortcut elements and tab items. The cases build a small model, act on it,
 * then compare the stored values and the signals caught by QSignalSpy. Role numbers are written
 * out as literals counted from 256, which is Qt::UserRole, so reordering properties in a model
 * breaks these tests. Rows added straight to an element list are wrapped in a begin and end call,
 * since otherwise nothing announces them.
 */
#include "keyboardshortcuts.h"
#include "listmodel.h"
#include "tvtabbarmodel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// An element type with an inherited property, its own properties and change signals.
class Series : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int decPlaces READ decPlaces WRITE setDecPlaces NOTIFY decPlacesChanged)
    Q_PROPERTY(int readOnly READ readOnly CONSTANT)

public:
    QString name() const { return m_name; }
    // Emits on every call, even for an equal name, so a spy on the signal counts writes and not
    // differences.
    void setName(const QString &name)
    {
        m_name = name;
        emit nameChanged();
    }
    int decPlaces() const { return m_decPlaces; }
    void setDecPlaces(int decPlaces)
    {
        m_decPlaces = decPlaces;
        emit decPlacesChanged();
    }
    // Has a getter but no setter, which gives the tests a property that can be read by role and
    // whose write has to be refused.
    int readOnly() const { return 1; }

signals:
    void nameChanged();
    void decPlacesChanged();

private:
    QString m_name;
    // Elements nobody has written to report 3, the value several tests read back.
    int m_decPlaces = 3;
};

using SeriesList = ListModel<Series, 0>;

// The owner of a shortcut list adds rows as rows, so the map follows.
class ShortcutList : public KeyboardShortcuts
{
public:
    void add(const QString &name, unsigned int key)
    {
        // Name and key are filled in before the row is announced, so whatever reacts to the
        // insertion finds a complete shortcut.
        auto *shortcut = new KeyboardShortcut;
        shortcut->set_name(name);
        shortcut->set_key(key);
        // The new row's index is the size before the append: with two rows present it is 2. First
        // and last row are equal because one row is added.
        const int row = int(m_elements.size());
        beginInsertRows(QModelIndex(), row, row);
        m_elements.append(shortcut);
        endInsertRows();
    }
};

// Qt Test runs the private slots in declaration order. A slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestListModels : public QObject
{
    Q_OBJECT

private slots:
    void rolesAreTheElementsOwnProperties();
    void dataOutsideTheRowsOrRolesIsInvalid_data();
    void dataOutsideTheRowsOrRolesIsInvalid();
    void rowRoleAccessByName();
    void objectElementsAreWrittenInPlace();
    void gadgetElementsAreOnlyRequested();
    void heldElementsAreDeletedWithTheModel();
    void modelsPassTheTester();

    void shortcutMapFollowsRowsNotResets();
    void laterShortcutOfTheSameNameWins();

    void tabRolesAndDisplay();
    void tabIconUpdatesOnlyInRange();

private:
    static SeriesList *makeSeries(int count, QObject *parent);
};

// Builds a model of count elements named s0, s1 and so on. The parent owns the model; with a null
// parent the caller has to delete it. A count of 0 gives an empty model, which is enough for
// reading role names.
SeriesList *TestListModels::makeSeries(int count, QObject *parent)
{
    auto *model = new SeriesList(parent);
    // Appending to the element list emits nothing by itself, so the reset pair is what tells views
    // about the rows.
    model->beginResetModel();
    for (int i = 0; i < count; ++i) {
        auto *series = new Series;
        series->setName(QStringLiteral("s%1").arg(i));
        model->elements().append(series);
    }
    model->endResetModel();
    return model;
}

void TestListModels::rolesAreTheElementsOwnProperties()
{
    QObject owner;
    const QHash<int, QByteArray> objectRoles = makeSeries(0, &owner)->roleNames();
    // Roles follow the declaration order of the properties from 256 up. The objectName inherited
    // from QObject takes no number, otherwise name would not come first.
    QCOMPARE(objectRoles,
             (QHash<int, QByteArray> { { 256, "name" }, { 257, "decPlaces" }, { 258, "readOnly" } }));

    const QHash<int, QByteArray> gadgetRoles = KeyboardShortcuts().roleNames();
    QCOMPARE(gadgetRoles,
             (QHash<int, QByteArray> {
                     { 256, "name" }, { 257, "description" }, { 258, "key" }, { 259, "keyName" } }));
    ShortcutList shortcuts;
    shortcuts.add(QStringLiteral("save"), Qt::Key_S);
    // The row is flagged editable although setData returns false for shortcut elements: an edit
    // leaves the model as a request instead of being stored.
    QCOMPARE(shortcuts.flags(shortcuts.index(0)),
             Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                     | Qt::ItemIsEditable);
}

// Two elements with three properties make rows 0 and 1 and roles 256 to 258 valid. Each data row
// breaks one of these bounds and keeps the other value valid, so a failure points at one check.
void TestListModels::dataOutsideTheRowsOrRolesIsInvalid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::newRow("role 255") << 0 << 255;
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole);
    QTest::newRow("role past the properties") << 0 << 259;
    QTest::newRow("row -1") << -1 << 256;
    QTest::newRow("row = count") << 2 << 256;
}

void TestListModels::dataOutsideTheRowsOrRolesIsInvalid()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QObject owner;
    SeriesList *model = makeSeries(2, &owner);
    // A valid pair is read first, which proves that the refusals below do not come from an empty
    // or broken model.
    QVERIFY(model->data(model->index(0), 256).isValid());
    QVERIFY(!model->data(model->index(row), role).isValid());
    QVERIFY(!model->setData(model->index(row), 5, role));
}

void TestListModels::rowRoleAccessByName()
{
    QObject owner;
    SeriesList *model = makeSeries(2, &owner);
    QCOMPARE(model->getRowRoleData(0, QStringLiteral("decPlaces")), QVariant(3));
    QCOMPARE(model->getRowRoleData(1, QStringLiteral("name")), QVariant(QStringLiteral("s1")));
    // Every QObject has an objectName, but it has no role here, so the lookup treats it like the
    // unknown name colour.
    QVERIFY(!model->getRowRoleData(0, QStringLiteral("objectName")).isValid());
    QVERIFY(!model->getRowRoleData(0, QStringLiteral("colour")).isValid());
    QVERIFY(!model->getRowRoleData(2, QStringLiteral("name")).isValid());

    // QML reaches the same through the base class.
    ListModelSignals *base = model;
    QVariant result;
    // invokeMethod finds the method by name in the meta-object, as QML does. A class template
    // cannot carry Q_OBJECT, so the method has to be declared invokable in the base class.
    QVERIFY(QMetaObject::invokeMethod(base, "getRowRoleData", Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("decPlaces"))));
    QCOMPARE(result, QVariant(3));
}

void TestListModels::objectElementsAreWrittenInPlace()
{
    QObject owner;
    SeriesList *model = makeSeries(2, &owner);
    // The pointer is taken before the write, so reading through it later shows that the same
    // object was changed and not replaced.
    Series *first = model->elements().at(0);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy propertyChanged(first, &Series::decPlacesChanged);

    QVERIFY(model->setRowRoleData(0, 7, QStringLiteral("decPlaces")));
    QCOMPARE(first->decPlaces(), 7);
    // One write gives one signal from the element and one from the model, so neither kind of
    // listener is told twice.
    QCOMPARE(propertyChanged.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model->index(0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model->index(0));
    // An empty role list in dataChanged tells views to treat all roles of the row as changed.
    QVERIFY(changed.first().at(2).value<QList<int>>().isEmpty());

    // Three refusals follow: a row equal to the count, an unknown name, and a property without a
    // setter. None may emit dataChanged, so the spy stays at 1.
    QVERIFY(!model->setRowRoleData(2, 9, QStringLiteral("decPlaces")));
    QVERIFY(!model->setRowRoleData(0, 9, QStringLiteral("nothing")));
    QVERIFY(!model->setRowRoleData(0, 9, QStringLiteral("readOnly")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model->elements().at(1)->decPlaces(), 3);
}

void TestListModels::gadgetElementsAreOnlyRequested()
{
    ShortcutList model;
    for (const char *name : { "save", "open", "undo" })
        model.add(QLatin1String(name), 1);
    QSignalSpy requested(&model, &ListModelSignals::changeRequested);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Role 258 is key. The return value is false because nothing was stored: the key stays 1, and
    // row, property name and value go out in changeRequested for the owner to apply.
    QVERIFY(!model.setData(model.index(2), 90u, 258));
    QCOMPARE(model.elements().at(2)->key(), 1u);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().at(0).toInt(), 2);
    QCOMPARE(requested.first().at(1).toString(), QStringLiteral("key"));
    QCOMPARE(requested.first().at(2), QVariant(90u));
    QCOMPARE(changed.size(), 0);

    QVERIFY(!model.setRowRoleData(0, QStringLiteral("x"), QStringLiteral("keyName")));
    QCOMPARE(requested.size(), 2);
    QCOMPARE(requested.last().at(1).toString(), QStringLiteral("keyName"));
    // Role 255 lies below the first role, so it is refused outright and does not become a request.
    QVERIFY(!model.setData(model.index(0), 1, 255));
    QCOMPARE(requested.size(), 2);
}

void TestListModels::heldElementsAreDeletedWithTheModel()
{
    auto *model = makeSeries(3, nullptr);
    // QPointer turns null when its object is destroyed, which makes the deletion observable
    // without touching freed memory.
    QPointer<Series> held = model->elements().at(0);
    QPointer<Series> dropped = model->elements().at(1);
    model->beginResetModel();
    // Taking an element out of the list does not delete it. From here on it belongs to the test,
    // which deletes it at the end.
    model->elements().removeAt(1);
    // A null entry must survive both the reset and the model's destruction.
    model->elements().append(nullptr);
    model->endResetModel();

    delete model;
    QVERIFY(held.isNull());
    QVERIFY(!dropped.isNull());
    delete dropped.data();
}

void TestListModels::modelsPassTheTester()
{
    QObject owner;
    SeriesList *series = makeSeries(4, &owner);
    // The tester listens to the model's signals and reports inconsistencies as test failures, so
    // it has to be attached before the change it should observe. That is why this test has no
    // checks of its own.
    QAbstractItemModelTester seriesTester(series);
    series->setRowRoleData(3, QStringLiteral("renamed"), QStringLiteral("name"));

    ShortcutList shortcuts;
    QAbstractItemModelTester shortcutTester(&shortcuts);
    shortcuts.add(QStringLiteral("save"), Qt::Key_S);

    TvTabBarModel tabs;
    QAbstractItemModelTester tabTester(&tabs);
    tabs.setTabs({ TvTabBarItem(), TvTabBarItem() });
    tabs.updateRightIcon(1, QStringLiteral("warning.png"), 16);
}

void TestListModels::shortcutMapFollowsRowsNotResets()
{
    ShortcutList model;
    QVERIFY(model.shortcuts().isEmpty());
    QSignalSpy changed(&model, &KeyboardShortcuts::shortcutsChanged);

    model.add(QStringLiteral("save"), Qt::Key_S);
    model.add(QStringLiteral("open"), Qt::Key_O);
    QCOMPARE(changed.size(), 2);
    const QVariantMap expected { { QStringLiteral("save"), uint(Qt::Key_S) },
                                 { QStringLiteral("open"), uint(Qt::Key_O) } };
    QCOMPARE(model.shortcuts(), expected);
    QCOMPARE(changed.last().first().toMap(), expected);
    // QVariant compares numbers across integer types, so an int would pass the map comparison
    // above. The stored type is therefore checked separately.
    QCOMPARE(model.shortcuts().value(QStringLiteral("save")).typeId(), QMetaType::UInt);

    // The owner applies a requested change and reports it; a reset alone is not followed.
    model.elements().at(0)->set_key(Qt::Key_F2);
    model.beginResetModel();
    model.endResetModel();
    // The map is a cached copy: the element already holds F2 while the map still answers S, until
    // dataChanged arrives for the row.
    QCOMPARE(model.shortcuts().value(QStringLiteral("save")).toUInt(), uint(Qt::Key_S));
    emit model.dataChanged(model.index(0), model.index(0));
    QCOMPARE(model.shortcuts().value(QStringLiteral("save")).toUInt(), uint(Qt::Key_F2));
    // Two insertions and one reported change make three signals; the reset added none.
    QCOMPARE(changed.size(), 3);

    // A change that leaves the map as it was emits nothing.
    emit model.dataChanged(model.index(1), model.index(1));
    QCOMPARE(changed.size(), 3);
}

void TestListModels::laterShortcutOfTheSameNameWins()
{
    ShortcutList model;
    model.add(QStringLiteral("save"), Qt::Key_S);
    model.add(QStringLiteral("save"), Qt::Key_F2);
    // The map holds one value per name, so two rows called save collapse into one entry carrying
    // the key of the last row.
    QCOMPARE(model.shortcuts(), (QVariantMap { { QStringLiteral("save"), uint(Qt::Key_F2) } }));
}

void TestListModels::tabRolesAndDisplay()
{
    TvTabBarModel model;
    TvTabBarItem tab;
    tab.leftIconImageFile = QStringLiteral("gauge.png");
    tab.leftIconCodePoint = QStringLiteral("\ue8b8");
    tab.rightIconImageFile = QStringLiteral("warn.png");
    tab.rightIconCodePoint = QStringLiteral("\ue002");
    tab.rightFontIconColor = QStringLiteral("orange");
    tab.name = QStringLiteral("Screens");
    tab.leftIconMaxSize = 18;
    tab.rightIconMaxSize = 14;
    model.setTabs({ tab });

    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), 8);
    // The display role is answered by data() but is not published as a named role.
    QVERIFY(!roles.contains(Qt::DisplayRole));
    const QModelIndex index = model.index(0);
    const QVariantMap byName {
        { "leftIconImageFile", tab.leftIconImageFile },
        { "rightIconImageFile", tab.rightIconImageFile },
        { "name", tab.name },
        { "leftIconMaxSize", 18.0 },
        { "rightIconMaxSize", 14.0 },
        { "leftIconCodePoint", tab.leftIconCodePoint },
        { "rightIconCodePoint", tab.rightIconCodePoint },
        { "rightFontIconColor", tab.rightFontIconColor },
    };
    // Values are matched by role name, so this loop would not notice a renumbering. The two
    // literal checks after it pin the numbers.
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        QCOMPARE(model.data(index, it.key()), byName.value(QString::fromLatin1(it.value())));
    QCOMPARE(roles.key("name"), 258);
    QCOMPARE(roles.key("rightFontIconColor"), 263);
    QCOMPARE(model.data(index, Qt::DisplayRole), model.data(index, 258));
    QVERIFY(!model.data(index, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(1), 258).isValid());
}

void TestListModels::tabIconUpdatesOnlyInRange()
{
    TvTabBarModel model;
    model.setTabs({ TvTabBarItem(), TvTabBarItem() });
    // A successful icon update shows up as a model reset, so the reset count tells whether a call
    // was accepted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    model.updateRightIcon(-1, QStringLiteral("a.png"), 10);
    model.updateRightIcon(2, QStringLiteral("a.png"), 10);
    model.updateRightFontIcon(2, QStringLiteral("\ue002"), QStringLiteral("red"), 10);
    // Rows -1 and 2 lie just outside a model of two tabs. Such calls are dropped without a signal.
    QCOMPARE(resets.size(), 0);

    model.updateRightIcon(1, QStringLiteral("a.png"), 10);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.data(model.index(1), 257).toString(), QStringLiteral("a.png"));
    QCOMPARE(model.data(model.index(1), 260).toDouble(), 10.0);

    // The font icon shares the size role 260 with the image icon, hence 12 is read from the role
    // that held 10 in the other row.
    model.updateRightFontIcon(0, QStringLiteral("\ue002"), QStringLiteral("red"), 12);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.data(model.index(0), 262).toString(), QStringLiteral("\ue002"));
    QCOMPARE(model.data(model.index(0), 263).toString(), QStringLiteral("red"));
    QCOMPARE(model.data(model.index(0), 260).toDouble(), 12.0);
    // Row 1 was not addressed by the last call, so its code point has to stay empty.
    QVERIFY(model.data(model.index(1), 262).toString().isEmpty());
}

QTEST_MAIN(TestListModels)
#include "tst_listmodels.moc"

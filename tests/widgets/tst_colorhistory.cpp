/*
 * Appends, edits, removes and reloads colours in a ColorHistoryModel, and checks both the rows it
 * shows and the list it saves. shown() reads the rows and storedNames() the settings, both as
 * #aarrggbb names, so the two can be compared directly. store() works the other way: it plants a
 * list that a model picks up when it is constructed, so it has to run first. The settings are
 * shared by the whole process, which is why init() empties them before each test.
 */
#include "colorhistorymodel.h"
#include "temporarysettings.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// A new QSettings sees what another one in the same process has set, even before it reaches the
// disk, so a save by the model shows here at once. A missing key reads as an empty list.
QStringList storedNames()
{
    QSettings settings;
    return settings.value(QStringLiteral("ColorPicker/history")).toStringList();
}

void store(const QStringList &names)
{
    QSettings settings;
    settings.setValue(QStringLiteral("ColorPicker/history"), names);
}

// Goes through rowCount(), index() and data() as a view would. The name includes alpha, so entries
// that differ only in alpha stay distinct in the result.
QStringList shown(const ColorHistoryModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row), ColorHistoryModel::ColorRole)
                             .value<QColor>()
                             .name(QColor::HexArgb));
    return names;
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

}

class TestColorHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newestFirstAndCapped();
    void appendingTheFirstColourChangesNothing();
    void knownColourMovesToTheFront();
    void alphaMakesADifferentEntry();
    void invalidColourIsIgnored();
    void lowerCapKeepsEntriesAndTrimsOneAtATime();
    void capBelowOneNeverRemovesFromAnEmptyList();
    void storedAsArgbNamesAndLoadedBack();
    void loadKeepsEveryValidNameUncapped();
    void removeRows_data();
    void removeRows();
    void clearSavesTheEmptyList();
    void editing();
    void modelBasics();
    void oneInstanceForTheProcess();

private:
    TestSupport::TemporarySettings m_settings;
};

void TestColorHistory::initTestCase()
{
    QVERIFY(m_settings.isValid());
}

void TestColorHistory::init()
{
    // Also runs before each data row of removeRows(). Without it a new model would start with
    // colours left by an earlier test.
    QSettings().clear();
}

void TestColorHistory::newestFirstAndCapped()
{
    ColorHistoryModel model;
    QAbstractItemModelTester tester(&model);
    QCOMPARE(model.historySize(), 20);
    // One more than the cap: when the 21st colour arrives grey(1) is the oldest and drops out,
    // leaving grey(21) in row 0 and grey(2) in row 19.
    for (int i = 1; i <= 21; ++i)
        model.append(grey(i));
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(model.data(model.index(0), ColorHistoryModel::ColorRole).value<QColor>(), grey(21));
    QCOMPARE(model.data(model.index(19), ColorHistoryModel::ColorRole).value<QColor>(), grey(2));
    QCOMPARE(storedNames(), shown(model));
}

void TestColorHistory::appendingTheFirstColourChangesNothing()
{
    ColorHistoryModel model;
    model.append(Qt::red);
    model.append(Qt::blue);
    // Wipes what the two appends saved, so a save by the next append would bring the key back and
    // storedNames() would show it.
    QSettings().remove(QStringLiteral("ColorPicker"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.append(QColor::fromRgbF(0, 0, 1)); // the same blue, made another way
    QCOMPARE(inserted.size() + moved.size() + changed.size(), 0);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(storedNames().isEmpty()); // nothing was saved either
}

void TestColorHistory::knownColourMovesToTheFront()
{
    ColorHistoryModel model;
    QAbstractItemModelTester tester(&model);
    for (const QColor &colour : { QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue) })
        model.append(colour);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // The rows are now blue, green, red. This red is held as HSV, which QColor's == tells apart
    // from an RGB red, so the model must match colours in a common form.
    model.append(QColor::fromHsv(0, 255, 255)); // red, third from the front
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().at(1).toInt(), 2);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(shown(model), QStringList({ "#ffff0000", "#ff0000ff", "#ff00ff00" }));
    QCOMPARE(storedNames(), shown(model));
}

void TestColorHistory::alphaMakesADifferentEntry()
{
    ColorHistoryModel model;
    model.append(QColor(10, 20, 30, 255));
    model.append(QColor(10, 20, 30, 128));
    QCOMPARE(shown(model), QStringList({ "#800a141e", "#ff0a141e" }));
}

void TestColorHistory::invalidColourIsIgnored()
{
    ColorHistoryModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append(QColor());
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestColorHistory::lowerCapKeepsEntriesAndTrimsOneAtATime()
{
    ColorHistoryModel model;
    for (int i = 1; i <= 6; ++i)
        model.append(grey(i));
    QSignalSpy sizeChanged(&model, &ColorHistoryModel::historySizeChanged);
    model.setHistorySize(3);
    model.setHistorySize(3);
    QCOMPARE(sizeChanged.size(), 1);
    QCOMPARE(model.rowCount(), 6);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // An append over the cap inserts one row and removes one, so the count stays at 6 instead of
    // falling to 3: greys 6 to 1 become 7 to 2.
    model.append(grey(7));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.data(model.index(5), ColorHistoryModel::ColorRole).value<QColor>(), grey(2));
}

void TestColorHistory::capBelowOneNeverRemovesFromAnEmptyList()
{
    ColorHistoryModel model;
    QAbstractItemModelTester tester(&model);
    // The first append finds no older row to remove and the new colour is kept; the next append
    // replaces it. A cap of 0 or -5 thus acts like a cap of 1.
    model.setHistorySize(0);
    model.append(Qt::red);
    QCOMPARE(model.rowCount(), 1);
    model.append(Qt::green);
    QCOMPARE(shown(model), QStringList({ "#ff00ff00" }));
    model.setHistorySize(-5);
    model.append(Qt::blue);
    QCOMPARE(shown(model), QStringList({ "#ff0000ff" }));
}

void TestColorHistory::storedAsArgbNamesAndLoadedBack()
{
    {
        ColorHistoryModel model;
        // Hue 0.5 at full saturation and value is cyan, 00ffff, and alpha 0.5 becomes 0x80. As the
        // older entry it is stored second.
        model.append(QColor::fromHsvF(0.5f, 1, 1, 0.5f)); // kept as RGB
        model.append(QColor(0x12, 0x34, 0x56));
        QCOMPARE(storedNames(), QStringList({ "#ff123456", "#8000ffff" }));
    }
    ColorHistoryModel loaded;
    QCOMPARE(shown(loaded), QStringList({ "#ff123456", "#8000ffff" }));
    QCOMPARE(loaded.data(loaded.index(1), ColorHistoryModel::ColorRole).value<QColor>().spec(),
             QColor::Rgb);
}

void TestColorHistory::loadKeepsEveryValidNameUncapped()
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(grey(i).name(QColor::HexArgb));
    // Loading skips this name and #12, so grey(4), pushed to place 5 in the stored list, is back
    // in row 4. The 30 that remain exceed the default cap of 20.
    names.insert(4, QStringLiteral("not a colour"));
    names.append(QStringLiteral("#12"));
    store(names);

    ColorHistoryModel model;
    QCOMPARE(model.rowCount(), 30);
    QCOMPARE(model.data(model.index(4), ColorHistoryModel::ColorRole).value<QColor>(), grey(4));
    QCOMPARE(model.data(model.index(29), ColorHistoryModel::ColorRole).value<QColor>(), grey(29));
}

void TestColorHistory::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("childParent");
    QTest::addColumn<QStringList>("left"); // empty: refused
    const QString r = QStringLiteral("#ffff0000"), g = QStringLiteral("#ff00ff00"),
                  b = QStringLiteral("#ff0000ff");
    QTest::newRow("first") << 0 << 1 << false << QStringList { g, r };
    QTest::newRow("last two") << 1 << 2 << false << QStringList { b };
    QTest::newRow("all") << 0 << 3 << false << QStringList {};
    // A range only partly inside the list is refused whole: rows 2 and 3 are asked for, and row 2
    // stays.
    QTest::newRow("runs past the end") << 2 << 2 << false << QStringList { b, g, r };
    QTest::newRow("row at the end") << 3 << 1 << false << QStringList { b, g, r };
    QTest::newRow("negative row") << -1 << 1 << false << QStringList { b, g, r };
    QTest::newRow("count 0") << 0 << 0 << false << QStringList { b, g, r };
    QTest::newRow("child parent") << 0 << 1 << true << QStringList { b, g, r };
}

void TestColorHistory::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, childParent);
    QFETCH(QStringList, left);

    ColorHistoryModel model;
    for (const QColor &colour : { QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue) })
        model.append(colour);
    const QModelIndex parent = childParent ? model.index(0) : QModelIndex();
    const bool removed = model.removeRows(row, count, parent);
    // The expected return value follows from the expected list: fewer than the three appended
    // names means the call must succeed, all three means it must be refused.
    QCOMPARE(removed, left.size() < 3);
    QCOMPARE(shown(model), left);
    QCOMPARE(storedNames(), left);
}

void TestColorHistory::clearSavesTheEmptyList()
{
    ColorHistoryModel model;
    model.append(Qt::red);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(storedNames().isEmpty());
    QCOMPARE(ColorHistoryModel().rowCount(), 0);
}

void TestColorHistory::editing()
{
    ColorHistoryModel model;
    model.append(Qt::red);
    model.append(Qt::green);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 1 is red, since green was appended last. The three edits below are refused for an
    // unchanged colour, a role other than EditRole, and text that names no colour.
    const QModelIndex second = model.index(1);

    QVERIFY(!model.setData(second, QColor(Qt::red), Qt::EditRole)); // already that colour
    QVERIFY(!model.setData(second, QColor(Qt::blue), ColorHistoryModel::ColorRole));
    QVERIFY(!model.setData(second, QStringLiteral("no colour"), Qt::EditRole));
    QCOMPARE(changed.size(), 0);

    QVERIFY(model.setData(second, QStringLiteral("#80123456"), Qt::EditRole));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), second);
    QCOMPARE(storedNames(), QStringList({ "#ff00ff00", "#80123456" }));
}

void TestColorHistory::modelBasics()
{
    ColorHistoryModel model;
    model.append(Qt::red);
    const QModelIndex first = model.index(0);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 257, "colorRole" } }));
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    QVERIFY(model.flags(first) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.rowCount(first), 0);
}

void TestColorHistory::oneInstanceForTheProcess()
{
    // Must come before the first instance() call, because the shared model is made once and keeps
    // the list it loaded. No other test in this class calls instance().
    store({ QStringLiteral("#ff00ff00") });
    ColorHistoryModel *history = ColorHistoryModel::instance();
    QCOMPARE(ColorHistoryModel::instance(), history);
    QCOMPARE(history->rowCount(), 1);
}

QTEST_MAIN(TestColorHistory)
#include "tst_colorhistory.moc"

// The calibration table models: cell colours on the value scale, what each table command tells
// the views (reset, refresh of the cells, header refresh), re-resolution when what holds the table
// changes, an unset table, and the one-row axis model.

#include "configdifferencereporter.h"
#include "configroot.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "logcapture.h"
#include "messages.pb.h"
#include "messages_dash.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <memory>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

using Cmd = ConfigurationCommand::Cmd;

namespace {

// The path names a position, not a particular channel: after a move, removal or paste it reads
// whichever channel is now first. The "~" in the rows of commands_data() expands to it.
const QString tablePath = QStringLiteral("tableChannels.tableChannels[0].table");

// Appends to the arrays without clearing them, so the table must be empty; a second call would
// double the rows while the counts describe only one set. cellColours() clears the table first for
// this reason.
void fillTable(api::Table *table, const QList<QList<double>> &rows,
               const QList<double> &columnHeaders, const QList<double> &rowHeaders)
{
    // The counts are fields of their own, apart from the arrays. The column count comes from the
    // number of column headers, not from the width of the rows, so a caller must pass rows as wide
    // as the header list.
    table->set_rowcount(uint(rows.size()));
    table->set_columncount(uint(columnHeaders.size()));
    for (const QList<double> &values : rows) {
        api::TableRow *row = table->add_rows();
        for (double value : values)
            row->add_columns(value);
    }
    for (double header : columnHeaders)
        table->add_columnheaders(header);
    for (double header : rowHeaders)
        table->add_rowheaders(header);
}

// Two channels with tables and a third whose table is unset.
std::shared_ptr<api::DashFunctionConfig> document()
{
    // Each call builds a new document, so a test may edit it freely. The tests that keep the
    // pointer look at the same message the presenter changes.
    auto config = std::make_shared<api::DashFunctionConfig>();
    auto *channels = config->mutable_tablechannels();
    api::TableChannel *boost = channels->add_tablechannels();
    boost->set_name("Boost by gear");
    // Row headers run downwards (2000, 1000) so that sorting the rows has an effect, while the
    // column headers are already in order so that sorting them has none. The cells span 10 to 50,
    // the range the colour checks in colourStops() count on.
    fillTable(boost->mutable_table(), { { 10, 30, 50 }, { 20, 40, 30 } }, { 0, 100, 200 },
              { 2000, 1000 });
    // Channel ids and the maximum are set here so that later edits go from one set value to
    // another. The second table leaves them unset, so its ids read as 0.
    boost->mutable_table()->set_columnchannelid(5);
    boost->mutable_table()->set_rowchannelid(6);
    boost->mutable_table()->set_maxcolumncount(4);
    api::TableChannel *fuel = channels->add_tablechannels();
    fuel->set_name("Fuel trim");
    // Four rows by two columns, unlike the two by three of the first table, so a model that still
    // reads the wrong table shows it in its counts.
    fillTable(fuel->mutable_table(), { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } }, { 10, 20 },
              { 0, 1000, 2000, 3000 });
    // Setting only the name leaves the table field absent: has_table() is false until a command
    // creates it.
    channels->add_tablechannels()->set_name("Not yet set");
    return config;
}

// Looks up the channel that holds the table and reads the table from there:
// "tableChannels.tableChannels[0].table" is cut at its last dot. An unset table thus gives
// protobuf's default instance rather than null; null means the channel itself was not found. The
// cast checks no type, so the path must end in a field of a TableChannel. Ask again after each
// command, as list elements can move or be replaced.
const api::Table *documentTable(ConfigurationPresenter &presenter, const QString &path)
{
    const int dot = path.lastIndexOf(u'.');
    const auto *holder = static_cast<const api::TableChannel *>(
            presenter.messageAtPath(path.left(dot)));
    return holder ? &holder->table() : nullptr;
}

// What the views can read equals the document's table.
void compareWithDocument(const ConfigTableModel &model, const api::Table &table)
{
    // A failing QCOMPARE leaves only this helper: the test is marked as failed, but the caller
    // goes on with its next line.
    QCOMPARE(model.rowCount(), int(table.rowcount()));
    QCOMPARE(model.columnCount(), int(table.columncount()));
    QCOMPARE(model.columnChannelId(), int(table.columnchannelid()));
    QCOMPARE(model.rowChannelId(), int(table.rowchannelid()));
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            // The declared counts may be larger than the arrays, or a row shorter than its
            // neighbours. Such a cell must read as an invalid QVariant, not as 0.
            const bool inArrays = r < table.rows_size() && c < table.rows(r).columns_size();
            QCOMPARE(model.data(model.index(r, c)),
                     inArrays ? QVariant(table.rows(r).columns(c)) : QVariant());
        }
    }
    // The headers are read without a bounds check, so this helper needs at least as many headers
    // as the counts declare. It does not suit tables such as those in countsBoundedByAnAxis(),
    // whose counts exceed the arrays.
    for (int c = 0; c < model.columnCount(); ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal), QVariant(table.columnheaders(c)));
    for (int r = 0; r < model.rowCount(); ++r)
        QCOMPARE(model.headerData(r, Qt::Vertical), QVariant(table.rowheaders(r)));
}

/// What a table model told its views.
class ViewLog : public QObject
{
public:
    // Each signal adds one line as it arrives, so comparing the list checks the order and the
    // number of signals as well as their content. Create the log after the set-up, or the resets
    // of set-up are recorded too.
    explicit ViewLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { lines << "reset"; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    QStringList names;
                    // Roles are written as plain numbers in the order the model sent them: 0 is
                    // Qt::DisplayRole and 257 is one past Qt::UserRole. A signal without roles
                    // would end in "[]".
                    for (int role : roles)
                        names << QString::number(role);
                    lines << QString("cells %1,%2..%3,%4 [%5]")
                                     .arg(from.row())
                                     .arg(from.column())
                                     .arg(to.row())
                                     .arg(to.column())
                                     .arg(names.join(u','));
                });
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation, int first, int last) {
                    lines << QString("%1 headers %2..%3")
                                     .arg(orientation == Qt::Horizontal ? "column" : "row")
                                     .arg(first)
                                     .arg(last);
                });
    }
    // Public so that a test can clear it between two commands and compare only what the second one
    // caused.
    QStringList lines;
};

}

// Qt Test runs the private slots as tests and calls the slot with the same name plus "_data" first
// to get its rows. Each test builds its own presenter and document, so none depends on the order
// they run in.
class TestConfigTableModel : public QObject
{
    Q_OBJECT

private slots:
    void cellColours_data();
    void cellColours();
    void colourStops();
    void commands_data();
    void commands();
    void unsetTableShowsOnceCreated();
    void pathsThatNameNoTable_data();
    void pathsThatNameNoTable();
    void followsMountAndClose();
    void axis();
    void breakpointHoldingAValue_data();
    void breakpointHoldingAValue();
    void countsBoundedByAnAxis_data();
    void countsBoundedByAnAxis();
    void differencePaths();
};

void TestConfigTableModel::cellColours_data()
{
    QTest::addColumn<QList<double>>("values"); // one row
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");

    // The smallest value maps to the first of five stops and the largest to the last, so the stops
    // lie at 10, 20, 30, 40 and 50. Hence 20 is exactly the second stop and 30 the third.
    const QList<double> tenToFifty { 10, 30, 50, 20, 40 };
    QTest::newRow("smallest: first stop") << tenToFifty << 0 << QColor("aqua") << QColor("black");
    QTest::newRow("largest: last stop, light text")
            << tenToFifty << 2 << QColor("red") << QColor("white");
    QTest::newRow("middle: middle stop, dark text")
            << tenToFifty << 1 << QColor("yellow") << QColor("black");
    QTest::newRow("on a stop") << tenToFifty << 3 << QColor("lime") << QColor("black");
    // 12.5 on a scale of 0 to 100 is 0.125 of the range, or 0.5 of the way from the first stop to
    // the second. Halfway from aqua (0,1,1) to lime (0,1,0) is (0,1,0.5).
    QTest::newRow("between stops")
            << QList<double> { 0, 100, 12.5 } << 2 << QColor::fromRgbF(0, 1, 0.5)
            << QColor("black");
    // With equal values the range is zero and a position on the scale cannot be computed by
    // division; the first stop is expected.
    QTest::newRow("all equal: first stop")
            << QList<double> { 7, 7, 7 } << 1 << QColor("aqua") << QColor("black");
    // The two negative rows catch a largest value that starts from 0: -10 would then sit at 40/50
    // of the scale and miss the last stop.
    QTest::newRow("negative only: lowest")
            << QList<double> { -50, -30, -10 } << 0 << QColor("aqua") << QColor("black");
    QTest::newRow("negative only: highest")
            << QList<double> { -50, -30, -10 } << 2 << QColor("red") << QColor("white");
}

void TestConfigTableModel::cellColours()
{
    QFETCH(QList<double>, values);
    QFETCH(int, column);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);

    auto config = document();
    api::Table *table = config->mutable_tablechannels()->mutable_tablechannels(0)->mutable_table();
    // Clearing also drops the channel ids and headers, leaving one row that holds just the values
    // under test.
    table->Clear();
    // One header per value, because fillTable() takes the column count from the headers.
    QList<double> headers(values.size(), 0.0);
    fillTable(table, { values }, headers, { 0 });
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(config);
    ConfigTableModel model;
    model.setRoot(presenter.root());
    model.set_path(tablePath);

    const QModelIndex cell = model.index(0, column);
    // Compared through rgb(), which has 8 bits per component. QColor keeps 16 bits and its
    // equality is exact, so a blended colour could differ in the last bits and still look the
    // same.
    QCOMPARE(model.data(cell, Qt::BackgroundRole).value<QColor>().rgb(), background.rgb());
    QCOMPARE(model.data(cell, Qt::ForegroundRole).value<QColor>(), foreground);
    // One role carries both colours as a list, background first and text second, and must agree
    // with the two separate roles.
    const QVariantList colours = model.data(cell, ConfigTableModel::CellColorsRole).toList();
    QCOMPARE(colours.size(), 2);
    QCOMPARE(colours.at(0).value<QColor>().rgb(), background.rgb());
    QCOMPARE(colours.at(1).value<QColor>(), foreground);
    QCOMPARE(model.data(cell, Qt::DecorationRole), QVariant());
}

void TestConfigTableModel::colourStops()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    ConfigTableModel model;
    model.setRoot(presenter.root());
    model.set_path(tablePath);
    QCOMPARE(model.tableColors().size(), 5);
    // QML delegates reach roles by these names, so renaming one breaks the bindings that use it.
    QCOMPARE(model.roleNames().value(ConfigTableModel::CellColorsRole), "cellColors");
    QCOMPARE(model.roleNames().value(Qt::BackgroundRole), "background");
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), "display");

    // A sixth stop is appended, never leaving a gap.
    model.setOrAddTableColor(9, QColor("white"));
    // Index 9 with five stops present lands at index 5, right behind the last one.
    QCOMPARE(model.tableColors().size(), 6);
    QCOMPARE(model.tableColors().last(), QColor("white"));
    // A negative index is ignored: it neither adds a stop nor replaces one.
    model.setOrAddTableColor(-1, QColor("blue"));
    QCOMPARE(model.tableColors().size(), 6);
    // The largest value (50) now reads the new last stop; the text colours follow.
    model.set_textColorDark(QColor("navy"));
    // In cellColours() the largest value has light text on red. On the white stop the dark text
    // colour is expected, so the text follows the background and not the position on the scale.
    QCOMPARE(model.data(model.index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor("white"));
    QCOMPARE(model.data(model.index(0, 2), Qt::ForegroundRole).value<QColor>(), QColor("navy"));

    // Without stops there is nothing to pick or blend, and the background falls back to black.
    model.clearTableColors();
    QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor("black"));
    // Created after the clear, so it counts only the two assignments below; the second sets an
    // equal list, returns false and must not signal.
    QSignalSpy colours(&model, &ConfigTableModel::tableColorsChanged);
    QVERIFY(model.set_tableColors({ QColor("green") }));
    QVERIFY(!model.set_tableColors({ QColor("green") }));
    QCOMPARE(colours.count(), 1);
    // With a single stop there is no neighbour to blend with, so the value 40 reads that stop too.
    QCOMPARE(model.data(model.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor("green"));

    // Headers beyond the arrays read as their section.
    QCOMPARE(model.headerData(7, Qt::Horizontal), QVariant(7));
    QCOMPARE(model.headerData(1, Qt::Vertical), QVariant(1000.0));
}

void TestConfigTableModel::commands_data()
{
    // The command travels as an int and is cast back in commands().
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path"); // "~" stands for the table's path
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("told");

    // The whole two by three table is refreshed even when one cell changes, since a new smallest
    // or largest value shifts the colours of the others. Setting a cell to 99.5 replaces 50 as the
    // top of the scale, for example.
    const QString cells = "cells 0,0..1,2 [0,257]";
    QTest::newRow("a cell") << int(Cmd::Edit) << "~.rows[1].columns[0]" << QVariant(99.5)
                            << QStringList { cells };
    QTest::newRow("a cell set to its value")
            << int(Cmd::Edit) << "~.rows[1].columns[0]" << QVariant(20) << QStringList {};
    QTest::newRow("a column header") << int(Cmd::Edit) << "~.columnHeaders[2]" << QVariant(250)
                                     << QStringList { cells, "column headers 0..2" };
    // Sorting keeps the shape of the table, so a refresh of cells and headers is enough and views
    // need no reset.
    QTest::newRow("row headers sorted") << int(Cmd::TableSortRows) << "~" << QVariant()
                                        << QStringList { cells, "row headers 0..1" };
    QTest::newRow("column headers already sorted")
            << int(Cmd::TableSortColumns) << "~" << QVariant() << QStringList {};
    // QSize carries columns as width and rows as height; -1 leaves that count as it is. A changed
    // shape calls for a reset.
    QTest::newRow("more columns")
            << int(Cmd::TableResize) << "~" << QVariant(QSize(4, -1)) << QStringList { "reset" };
    QTest::newRow("rows lengthened by a list verb")
            << int(Cmd::Append) << "~.rows" << QVariant() << QStringList { "reset" };
    // From one set value to another: a value change (a field that becomes set counts as added).
    QTest::newRow("the unread maximum counts as a value")
            << int(Cmd::Edit) << "~.maxColumnCount" << QVariant(8) << QStringList { cells };
    QTest::newRow("the channel on the columns")
            << int(Cmd::Edit) << "~.columnChannelId" << QVariant(9) << QStringList { cells };
    // The same kind of edit under a different channel must not disturb this model.
    QTest::newRow("another channel's table")
            << int(Cmd::Edit) << "tableChannels.tableChannels[1].table.rows[0].columns[0]"
            << QVariant(42) << QStringList {};
    // The name lies in the message that holds the table but not in the table, so a change beside
    // it tells the views nothing.
    QTest::newRow("the channel's name")
            << int(Cmd::Edit) << "tableChannels.tableChannels[0].name" << QVariant("Boost")
            << QStringList {};
    // What holds the table changes: the model reads the table the path now names.
    QTest::newRow("the channel moves down")
            << int(Cmd::Move) << "tableChannels.tableChannels[0]" << QVariant(1)
            << QStringList { "reset" };
    // The later channels move up one place, so the path now names the four by two table.
    QTest::newRow("the channel is removed")
            << int(Cmd::Remove) << "tableChannels.tableChannels[0]" << QVariant()
            << QStringList { "reset" };
    // The pasted channel, copied in commands() before the log starts, becomes the first one, and
    // the path reads its table.
    QTest::newRow("a channel inserted in front")
            << int(Cmd::Paste) << "tableChannels.tableChannels[-9]" << QVariant()
            << QStringList { "reset" };
    QTest::newRow("the table overwritten")
            << int(Cmd::RecursizeOverwrite) << "tableChannels.tableChannels[1]"
            << QVariant("tableChannels.tableChannels[0]") << QStringList { "reset" };
    // Any row change in a list above the table re-reads it: the list may have moved in memory.
    QTest::newRow("a channel appended after")
            << int(Cmd::Append) << "tableChannels.tableChannels" << QVariant()
            << QStringList { "reset" };
}

void TestConfigTableModel::commands()
{
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, told);

    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    ConfigTableModel model;
    // The tester checks the model's consistency as signals arrive and reports breaches as test
    // failures, on top of the comparisons made here.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(presenter.root());
    model.set_path(tablePath);
    QVERIFY(model.valid());
    compareWithDocument(model, *documentTable(presenter, tablePath));
    // Created once the path is set, so the change to 5 during set-up is not counted.
    QSignalSpy columnChannel(&model, &ConfigTableModel::columnChannelIdChanged);

    // The clipboard holds the second channel, for the paste.
    presenter.modify(Cmd::Copy, "tableChannels.tableChannels[1]");
    ViewLog log(&model);
    {
        TestSupport::LogCapture quiet;
        // Rows whose path has no "~" pass through unchanged.
        presenter.modify(Cmd(cmd), path.replace(u'~', tablePath), value);
    }
    QCOMPARE(log.lines, told);
    QVERIFY(model.valid());
    // The table is looked up again because the command may have moved or replaced the message seen
    // before.
    compareWithDocument(model, *documentTable(presenter, tablePath));
    // Exactly one signal when the id differs from 5, be it the edit to 9 or another channel's
    // table without an id, and none otherwise.
    QCOMPARE(columnChannel.count(), model.columnChannelId() == 5 ? 0 : 1);
}

// Shown as the empty default while unset, the table appears once a command creates it.
void TestConfigTableModel::unsetTableShowsOnceCreated()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto config = document();
    presenter.setBinaryConfiguration(config);
    ConfigTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(presenter.root());
    const QString path = "tableChannels.tableChannels[2].table";
    model.set_path(path);
    // An unset table still counts as valid, with no rows or columns: the path names a table field
    // even though nothing is stored there.
    QVERIFY(model.valid());
    QCOMPARE(model.rowCount(), 0);
    // Reading it did not create it.
    QVERIFY(!config->tablechannels().tablechannels(2).has_table());

    // Width 2 and height 3 give two columns and three rows. The edit below then addresses the last
    // cell, which exists only after this resize.
    presenter.modify(Cmd::TableResize, path, QSize(2, 3));
    QVERIFY(config->tablechannels().tablechannels(2).has_table());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    presenter.modify(Cmd::Edit, path + ".rows[2].columns[1]", 7.5);
    QCOMPARE(model.data(model.index(2, 1)), QVariant(7.5));
    compareWithDocument(model, *documentTable(presenter, path));
}

void TestConfigTableModel::pathsThatNameNoTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a text field") << "tableChannels.tableChannels[0].name";
    QTest::newRow("a missing field") << "tableChannels.tableChannels[0].nosuch";
    QTest::newRow("an element past the end") << "tableChannels.tableChannels[9].table";
    QTest::newRow("empty") << "";
}

// Neither a table of the earlier path nor a field of another type read as a table.
void TestConfigTableModel::pathsThatNameNoTable()
{
    QFETCH(QString, path);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    ConfigTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRoot(presenter.root());
    // A working path comes first so that anything left over from the earlier table would show
    // after the switch.
    model.set_path(tablePath);
    QVERIFY(model.valid());
    QSignalSpy valid(&model, &ConfigTableModel::validChanged);
    model.set_path(path);
    QVERIFY(!model.valid());
    // The change to invalid is signalled once, not again for each step of the switch.
    QCOMPARE(valid.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.data(model.index(0, 0)), QVariant());
    // The last channel ids stay.
    QCOMPARE(model.columnChannelId(), 5);
}

void TestConfigTableModel::followsMountAndClose()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    ConfigTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The path is set before the root, and both before a document exists. The model must keep the
    // path and resolve it by itself when one is mounted.
    model.set_path(tablePath);
    model.setRoot(presenter.root());
    QVERIFY(!model.valid());

    presenter.setBinaryConfiguration(document());
    QVERIFY(model.valid());
    compareWithDocument(model, *documentTable(presenter, tablePath));

    auto other = document();
    // After the swap the same path names the table with four rows instead of two, so a model still
    // holding the first document fails on the count.
    other->mutable_tablechannels()->mutable_tablechannels()->SwapElements(0, 1);
    presenter.setBinaryConfiguration(other);
    QCOMPARE(model.rowCount(), 4);
    compareWithDocument(model, *documentTable(presenter, tablePath));

    // Closing must empty the model as well as mark it invalid, so that views stop asking for cells
    // of a document that is gone.
    presenter.close();
    QVERIFY(!model.valid());
    QCOMPARE(model.rowCount(), 0);
}

void TestConfigTableModel::countsBoundedByAnAxis_data()
{
    // The counts a file declares, the columns and rows the views are given, and what the user
    // is told of the cells left out (nothing when none are).
    QTest::addColumn<quint32>("declaredColumns");
    QTest::addColumn<quint32>("declaredRows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("told");
    // The chained arg() calls fill the markers in ascending order: declared columns, declared
    // rows, shown columns, shown rows.
    const QString cut = QStringLiteral("The table declares %1 columns and %2 rows; an axis holds "
                                       "at most 256 cells, so only the first %3 columns and %4 "
                                       "rows are shown.");
    QTest::newRow("as declared") << 3u << 2u << 3 << 2 << "";
    // 256 is still within the bound, so nothing is cut and nothing is told; the next row goes one
    // past it on the columns only.
    QTest::newRow("a full axis") << 256u << 256u << 256 << 256 << "";
    QTest::newRow("one past a full axis") << 257u << 5u << 256 << 5
                                          << cut.arg(257).arg(5).arg(256).arg(5);
    QTest::newRow("the largest int") << 0x7fffffffu << 0x7ffffffeu << 256 << 256
                                     << cut.arg(2147483647).arg(2147483646).arg(256).arg(256);
    // These counts do not fit an int: converted directly, 0xffffffff would typically become -1.
    // The bound has to be applied to the unsigned value first, and the message must give the
    // unsigned numbers.
    QTest::newRow("beyond an int") << 0xffffffffu << 0x80000000u << 256 << 256
                                   << cut.arg(4294967295u).arg(2147483648u).arg(256).arg(256);
    QTest::newRow("none") << 0u << 0u << 0 << 0 << "";
}

// A damaged file may declare any count: the views are given no more cells than an axis holds,
// and never a negative count; the user learns, once, that cells were left out.
void TestConfigTableModel::countsBoundedByAnAxis()
{
    QFETCH(quint32, declaredColumns);
    QFETCH(quint32, declaredRows);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, told);
    auto config = document();
    api::Table *table = config->mutable_tablechannels()->mutable_tablechannels(0)->mutable_table();
    // Only the counts change; the arrays keep their three columns and two rows, as in a file whose
    // counts do not match its data.
    table->set_columncount(declaredColumns);
    table->set_rowcount(declaredRows);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(config);
    const QString path = "tableChannels.tableChannels[0].table";
    // Capture starts before the model gets its path, because the message about cells left out is
    // expected while the table is first read.
    TestSupport::LogCapture log;
    ConfigTableModel model;
    model.setRoot(presenter.root());
    model.set_path(path);
    QCOMPARE(model.columnCount(), columns);
    QCOMPARE(model.rowCount(), rows);
    // An edit of a cell tells nothing again.
    presenter.modify(Cmd::Edit, path + ".rows[0].columns[0]", 99.0);
    QCOMPARE(log.userFailures(), told.isEmpty() ? QStringList() : QStringList { told });
    // Cells past the arrays read as nothing.
    if (columns > 3 && rows > 2)
        QCOMPARE(model.data(model.index(rows - 1, columns - 1)), QVariant());
    // The axis models must apply the same bound as the table. They are made after the log was
    // compared, so nothing they report enters that comparison.
    ConfigTableAxisModel columnAxis;
    columnAxis.setRoot(presenter.root());
    columnAxis.set_path(path);
    QCOMPARE(columnAxis.columnCount(), columns);
    ConfigTableAxisModel rowAxis;
    rowAxis.set_axis(ConfigTableAxisModel::AxisY);
    rowAxis.setRoot(presenter.root());
    rowAxis.set_path(path);
    QCOMPARE(rowAxis.columnCount(), rows);
}

void TestConfigTableModel::breakpointHoldingAValue_data()
{
    // The index of the channel in document(): 0 has unsorted row headers, 1 is sorted on both
    // axes, 2 has no table set.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("section");
    // Columns 10, 20; rows 0, 1000, 2000, 3000.
    QTest::newRow("below every breakpoint: the first") << 1 << int(Qt::Horizontal) << 5.0 << 0;
    QTest::newRow("on the first") << 1 << int(Qt::Horizontal) << 10.0 << 0;
    // 15 lies between 10 and 20 and belongs to the section that starts at 10. A value below the
    // first breakpoint also gives section 0, so -1 is kept for an axis without cells.
    QTest::newRow("between two: the lower") << 1 << int(Qt::Horizontal) << 15.0 << 0;
    QTest::newRow("on the last") << 1 << int(Qt::Horizontal) << 20.0 << 1;
    QTest::newRow("above every breakpoint: the last") << 1 << int(Qt::Horizontal) << 25.0 << 1;
    QTest::newRow("rows by their own breakpoints") << 1 << int(Qt::Vertical) << 2500.0 << 2;
    // Rows 2000, 1000, out of order: the last section at or below the value.
    QTest::newRow("unsorted: the later at or below") << 0 << int(Qt::Vertical) << 2500.0 << 1;
    // Of 2000 and 1000 only the second is at or below 1500. With 2500 both are, and the later one
    // is chosen although 2000 is nearer.
    QTest::newRow("unsorted: only the second below") << 0 << int(Qt::Vertical) << 1500.0 << 1;
    QTest::newRow("no cells") << 2 << int(Qt::Horizontal) << 5.0 << -1;
}

// The section an axis channel's live value falls in, as the editor marks it.
void TestConfigTableModel::breakpointHoldingAValue()
{
    QFETCH(int, table);
    QFETCH(int, orientation);
    QFETCH(double, value);
    QFETCH(int, section);
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    ConfigTableModel model;
    model.setRoot(presenter.root());
    model.set_path(QStringLiteral("tableChannels.tableChannels[%1].table").arg(table));
    QCOMPARE(model.breakpointAt(Qt::Orientation(orientation), value), section);
}

void TestConfigTableModel::axis()
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryConfiguration(document());
    const QString path = "tableChannels.tableChannels[1].table";
    // Without the item model tester: an axis cell answers every role with its value (the colour
    // roles read it too), where the tester wants a size for the size hint.
    ConfigTableAxisModel rows;
    // The other model below keeps the default axis, which is the columns.
    rows.set_axis(ConfigTableAxisModel::AxisY);
    rows.setRoot(presenter.root());
    rows.set_path(path);
    ConfigTableAxisModel columns;
    columns.setRoot(presenter.root());
    columns.set_path(path);

    // The axis is laid out as one row with a cell per breakpoint, so four row headers become four
    // columns here.
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.columnCount(), 4);
    QCOMPARE(rows.data(rows.index(0, 2)), QVariant(2000.0));
    // The header shows a section number counted from 1, while headerValue() returns the breakpoint
    // itself and gives 0 past the end.
    QCOMPARE(rows.headerData(2, Qt::Horizontal), QVariant(3));
    QCOMPARE(rows.headerValue(2), QVariant(2000.0));
    QCOMPARE(rows.headerValue(9), QVariant(0));
    // There is no second row, so the index is invalid and the data empty.
    QCOMPARE(rows.data(rows.index(1, 0)), QVariant());
    QCOMPARE(rows.data(rows.index(0, 3), Qt::BackgroundRole), QVariant(3000.0));
    QCOMPARE(columns.columnCount(), 2);
    QCOMPARE(columns.data(columns.index(0, 1)), QVariant(20.0));
    QCOMPARE(rows.axisChannelId(), 0);

    ViewLog rowLog(&rows);
    ViewLog columnLog(&columns);
    presenter.modify(Cmd::Edit, path + ".rowHeaders[1]", 1500);
    // Both models refresh although only a row header changed, since each reacts to a change
    // anywhere in its table. The header line covers the single row of the axis model, not the
    // breakpoints.
    QCOMPARE(rowLog.lines, QStringList({ "cells 0,0..0,3 [0,257]", "row headers 0..0" }));
    QCOMPARE(columnLog.lines, QStringList({ "cells 0,0..0,1 [0,257]", "row headers 0..0" }));
    QCOMPARE(rows.headerValue(1), QVariant(1500.0));

    rowLog.lines.clear();
    columnLog.lines.clear();
    // Only the columns grow, from 2 to 3, yet both models reset; the row axis keeps its four
    // cells.
    presenter.modify(Cmd::TableResize, path, QSize(3, -1));
    QCOMPARE(rowLog.lines, QStringList { "reset" });
    QCOMPARE(columnLog.lines, QStringList { "reset" });
    QCOMPARE(columns.columnCount(), 3);
    QCOMPARE(rows.columnCount(), 4);

    // The axis is chosen once: changing it tells the views nothing.
    rowLog.lines.clear();
    QVERIFY(rows.set_axis(ConfigTableAxisModel::AxisX));
    QVERIFY(rowLog.lines.isEmpty());
    // The count follows the new axis at once even though no signal was sent, so a view already
    // attached would not learn of it.
    QCOMPARE(rows.columnCount(), 3);
}

void TestConfigTableModel::differencePaths()
{
    api::Table before;
    fillTable(&before, { { 1, 2 }, { 3, 4 } }, { 0, 1 }, { 0, 1 });
    // The copy is changed in four places: a cell, a column header, an extra row and the column
    // count. The row count is left alone, so it must not appear in the report.
    api::Table after(before);
    after.mutable_rows(1)->set_columns(0, 30);
    after.set_columnheaders(1, 5);
    after.add_rows()->add_columns(9);
    after.set_columncount(3);

    ConfigDifferenceReporter reporter;
    google::protobuf::util::MessageDifferencer differencer;
    // The differencer does not take ownership of the reporter, which must therefore outlive it;
    // declaring the reporter first ensures that.
    differencer.ReportDifferencesTo(&reporter);
    QVERIFY(!differencer.Compare(before, after));
    // The paths have the same form as those given to modify(), with field names in camel case and
    // list elements by index.
    QCOMPARE(reporter.modifiedFields(),
             QStringList({ "columnCount", "columnHeaders[1]", "rows[1].columns[0]" }));
    // A new row is reported once as a whole, not also through the cell inside it.
    QCOMPARE(reporter.addedFields(), QStringList { "rows[2]" });
    QVERIFY(reporter.deletedFields().isEmpty());
}

// Generates main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConfigTableModel)
#include "tst_configtablemodel.moc"

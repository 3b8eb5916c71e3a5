/*
 * Loads QML views into real windows, feeds them through C++ models or a simulated device, and
 * checks what the visible items show and what the user actions send out. The view tests share an
 * order: models first, then an engine with its warnings hooked, then context properties, then the
 * window and the view. Warnings gather in one list that is emptied before each test and must still
 * be empty after it, so a broken binding fails a test whose own checks pass. One table-driven test
 * skips QML and calls the CAN send form's parser directly.
 */
#include "canmessagefiltermodel.h"
#include "canmessagelistmodel.h"
#include "cataloguefixture.h"
#include "commsharness.h"
#include "devicestandin.h"
#include "englishcatalogue.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "serialconsolepresenter.h"
#include "tavreltypes.h"
#include "visibleitems.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

/// What a page asks of the device presenter: the connection, and frames sent on the
/// communications thread as the presenter queues them.
class DeviceStandIn : public TestSupport::DeviceStandInBase
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected CONSTANT)

public:
    explicit DeviceStandIn(communications *comms = nullptr) : m_comms(comms) { }
    // Marked CONSTANT in the property, which lets QML bind to it without a notify signal and
    // without the warning that would fail cleanup().
    bool connected() const { return true; }

    Q_INVOKABLE void sendCanMessage(const QString &device, int address, const QList<uint> &data)
    {
        // Recorded on the caller's thread before anything is queued. Bytes are written in decimal,
        // so 01 A0 on can1 with address 416 becomes "can1 416: 1 160".
        sent << QStringLiteral("%1 %2: %3").arg(device).arg(address).arg(
                [&] {
                    QStringList bytes;
                    for (uint b : data)
                        bytes << QString::number(b);
                    return bytes.join(u' ');
                }());
        // The call is looked up by name at run time, so the method name and the three argument
        // types must match the slot exactly. Queuing copies the arguments and runs the slot in the
        // thread that m_comms lives in.
        if (m_comms)
            QMetaObject::invokeMethod(m_comms, "sendCanMessage", Qt::QueuedConnection,
                                      Q_ARG(QString, device), Q_ARG(int, address),
                                      Q_ARG(QList<uint>, data));
    }

    QStringList sent;

private:
    communications *m_comms;
};

// Returns a plain file path built from the compile-time views directory; create() turns it into a
// URL.
QString viewUrl(const char *name)
{
    return QStringLiteral(QML_VIEWS_DIR "/") + QLatin1String(name) + QStringLiteral(".qml");
}

// Searches by objectName through QObject children at any depth, which is not the same tree as
// visual nesting. The result is null when nothing matches, and most callers use it unchecked, so
// renaming an item in a view breaks them.
QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
}

/// Texts of every text item under root, in tree order.
QStringList textsUnder(QQuickItem *root)
{
    QStringList texts;
    for (QQuickItem *item : TestSupport::visibleItems(root)) {
        // An item without a text property yields an invalid variant, which converts to an empty
        // string and is skipped below.
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies rows to the slot of the
// same name, which then runs once for each row.
class TestLivePanels : public QObject
{
    Q_OBJECT

private:
    QStringList m_warnings;
    // Kept as a member because the application does not own an installed translator; destroying it
    // would remove the English texts.
    std::unique_ptr<QTranslator> m_english;

    /// A view in a window of its own, with the engine's warnings collected.
    std::unique_ptr<QQuickItem> create(QQmlEngine &engine, const char *name, QQuickWindow &window)
    {
        // Context properties must be set on the engine before this point, since the view's
        // bindings are first evaluated during create().
        QQmlComponent component(&engine, QUrl::fromLocalFile(viewUrl(name)));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            // Load errors are printed here, and the empty pointer makes the caller's QVERIFY fail.
            qWarning().noquote() << component.errorString();
            return {};
        }
        // The view's root has to be an Item, because the cast result is used at once.
        auto *item = qobject_cast<QQuickItem *>(object.release());
        // This sets only the visual parent. The returned pointer stays the owner, so callers
        // declare the window before the view and the view is destroyed first.
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(900, 600));
        return std::unique_ptr<QQuickItem>(item);
    }

    void setUpEngine(QQmlEngine &engine)
    {
        engine.addImportPath(QStringLiteral("qrc:/modules"));
        // Each handler adds to the shared list, so warnings from any engine in a test end up in
        // the same place.
        connect(&engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
            for (const QQmlError &w : warnings)
                m_warnings << w.toString();
        });
    }

private slots:
    void initTestCase()
    {
        // Redirects the standard paths to test locations, so it comes before anything that might
        // read or write the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        registerLiveValueTypes();
        // Registers the module's QML types before the first view that imports them is loaded.
        qml_register_types_Tavrel();
        // The counted texts read as an English user reads them.
        m_english = TestSupport::installEnglishCatalogue();
        // A failure here makes Qt Test skip all the test functions, as the expected texts depend
        // on the catalogue.
        QVERIFY(m_english);
    }
    void init() { m_warnings.clear(); }
    // Runs after the test function has returned and its locals are gone, so warnings raised while
    // a view or engine is torn down count too.
    void cleanup() { QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n'))); }

    void drawerPanelsShowValuesAndEvents()
    {
        // The models precede the engine and views so that they are destroyed after the bindings
        // that read them.
        CatalogueFixture fx;
        LiveDataListModel values(&fx.channels);
        LiveEventListModel events(&fx.channels);
        QQmlEngine engine;
        setUpEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("liveDataListModel"), &values);
        engine.rootContext()->setContextProperty(QStringLiteral("liveEventListModel"), &events);
        QQuickWindow window;
        auto data = create(engine, "LiveDataPanel", window);
        QVERIFY(data);
        auto eventPanel = create(engine, "LiveEventPanel", window);
        QVERIFY(eventPanel);
        // Both panels are 900 by 600 in one window. Moving the second down by 600 and making the
        // window 1200 high keeps them from overlapping.
        eventPanel->setY(600);
        window.resize(900, 1200);
        window.show();

        values.updateValues(0, { { CatalogueFixture::fixed(100), 3512.4 },
                                 { CatalogueFixture::fixed(1301), 13.756 },
                                 { CatalogueFixture::fixed(1201), 350.0 } });
        events.updateEvents(0, { { CatalogueFixture::event(3001), 92.4 } });
        // Delegates appear only once the event loop has run, so this polls before the snapshot of
        // texts is taken.
        QTRY_VERIFY(textsUnder(data.get()).contains(QStringLiteral("Engine Speed")));
        QStringList texts = textsUnder(data.get());
        // The list lookup compares whole strings, so this also pins the rounding: 3512.4 must read
        // "3512" and 13.756 must read "13.76".
        for (const char *expected : { "Data Channels", "3512", "rpm", "Battery Voltage", "13.76", "V" })
            QVERIFY2(texts.contains(QLatin1String(expected)), expected);
        // A text value longer than the numbers' column is shown whole, not cut to a prefix it
        // shares with another value.
        values.updateValues(0, { { CatalogueFixture::text(1910),
                                   QStringLiteral("Home Circuit (short)") } });
        QTRY_VERIFY(textsUnder(data.get()).contains(QStringLiteral("Home Circuit (short)")));
        const QList<QQuickItem *> shownValues = TestSupport::itemsNamed(data.get(), QStringLiteral("liveValue"));
        // Without this check the loop below would pass when no value item was found.
        QVERIFY(!shownValues.isEmpty());
        for (QQuickItem *value : shownValues)
            QVERIFY2(!value->property("truncated").toBool(),
                     qPrintable(value->property("text").toString()));
        QTRY_VERIFY(textsUnder(eventPanel.get()).contains(QStringLiteral("Lap Completed")));
        QVERIFY(textsUnder(eventPanel.get()).contains(QStringLiteral("just now")));

        // The filter keeps names whose words begin with the typed words.
        data->setProperty("filterText", QStringLiteral("bat vol"));
        QTRY_VERIFY(!textsUnder(data.get()).contains(QStringLiteral("Engine Speed")));
        // Battery Voltage came only from the first update, so the later update with just the text
        // value must have left the earlier rows in place.
        QVERIFY(textsUnder(data.get()).contains(QStringLiteral("Battery Voltage")));

        // Age texts of the event list, one or more of each unit.
        const QList<std::pair<double, QString>> ages {
            { 999, "just now" }, { 1000, "1 second ago" }, { 5000, "5 seconds ago" },
            { 59400, "59 seconds ago" }, { 60000, "1 minute ago" }, { 120000, "2 minutes ago" },
            { 3599999, "60 minutes ago" }, { 3600000, "over an hour ago" } };
        // Ages are in milliseconds. Minutes are not cut down: 3599999 / 60000 is just under 60 and
        // reads "60 minutes ago", while one millisecond more changes the wording.
        for (const auto &[age, text] : ages) {
            QString result;
            // The QML function needs typed parameters and a typed result for this lookup to match.
            // On a mismatch result stays empty and the comparison fails.
            QMetaObject::invokeMethod(eventPanel.get(), "ageText", Q_RETURN_ARG(QString, result),
                                      Q_ARG(double, double(age)));
            QCOMPARE(result, QString(text));
        }
        // Emits the button's signal directly, so no mouse position or focus is involved. The row
        // count is checked at once, so the clearing must be synchronous.
        QMetaObject::invokeMethod(findNamed(eventPanel.get(), QStringLiteral("clearEvents")),
                                  "clicked");
        QCOMPARE(events.rowCount(), 0);
    }

    void serialConsoleChecksumAndColours_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("checksum");
        QTest::newRow("GPGLL") << "GPGLL" << "50";
        QTest::newRow("PAIR062,0") << "PAIR062,0" << "22";
        // 0x41 xor 0x42 is 0x03, which must keep its leading zero.
        QTest::newRow("single digit padded") << "AB" << "03";
        QTest::newRow("one character") << "A" << "41";
        QTest::newRow("GPGGA sentence")
                << "GPGGA,092750.000,5321.6802,N,00630.3372,W,1,8,1.03,61.7,M,55.2,M,," << "76";
        // The checksum runs over UTF-16 units, not encoded bytes: 0x41 xor 0x3A9 is 0x3E8, so the
        // result can be longer than two digits.
        QTest::newRow("beyond Latin-1") << QStringLiteral("A\u03A9") << "3E8";
    }

    void serialConsoleChecksumAndColours()
    {
        QFETCH(QString, body);
        QFETCH(QString, checksum);
        SerialConsolePresenter console;
        QQmlEngine engine;
        setUpEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("serialConsolePresenter"), &console);
        QQuickWindow window;
        auto view = create(engine, "SerialConsoleView", window);
        QVERIFY(view);
        // Checks the C++ function by itself first, which separates a wrong checksum from a fault
        // in the view.
        QCOMPARE(SerialConsolePresenter::nmeaChecksum(body), checksum);

        // The helper sends the trimmed body with "$", "*" and its checksum; the preview follows.
        QQuickItem *field = findNamed(view.get(), QStringLiteral("nmeaBody"));
        QQuickItem *preview = findNamed(view.get(), QStringLiteral("nmeaPreview"));
        // With an empty body the preview shows placeholders rather than a checksum.
        QCOMPARE(preview->property("text").toString(), QStringLiteral("*??"));
        // The added spaces must not enter the checksum or the sent line.
        field->setProperty("text", QStringLiteral("  ") + body + QStringLiteral(" "));
        QCOMPARE(preview->property("text").toString(), "*" + checksum);
        // The spy has to exist before the call, as it records only later emissions.
        QSignalSpy sent(&console, &SerialConsolePresenter::sendDataRequested);
        QMetaObject::invokeMethod(view.get(), "sendNmea");
        QCOMPARE(sent.count(), 1);
        // For GPGLL this is "$GPGLL*50" followed by CR and LF. Expected text goes through the same
        // local encoding as the sent bytes, so the non-Latin row does not depend on the platform's
        // choice.
        QCOMPARE(sent.at(0).at(0).toByteArray(),
                 QStringLiteral("$%1*%2\r\n").arg(body, checksum).toLocal8Bit());
        QCOMPARE(field->property("text").toString(), QString());
    }

    void serialConsoleLineColours()
    {
        SerialConsolePresenter console;
        QQmlEngine engine;
        setUpEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("serialConsolePresenter"), &console);
        QQuickWindow window;
        auto view = create(engine, "SerialConsoleView", window);
        QVERIFY(view);
        // Direction 1 gives green even for a line holding a sentence. Among direction 0 lines the
        // prefix decides, ignoring case as "$gnrmc" shows; "$GQ" stays grey, so a leading G alone
        // is not enough.
        const QList<std::tuple<QString, int, QString>> rows {
            { "> $GPGLL,1", 1, "#80ff80" },   { "< OK", 0, "#bbbbbb" },
            { "< $GPGGA,1*00", 0, "#40c0c0" }, { "< $gnrmc,1", 0, "#40c0c0" },
            { "< $GQ,1", 0, "#bbbbbb" },       { "< $PAIR001,062*3E", 0, "#c080ff" },
            { "< $PMTK001", 0, "#ffaa40" },     { "< $MTKX", 0, "#ffaa40" },
            { "< $PUBX,00", 0, "#40aaff" },     { "< $PSRF*11", 0, "#ff8080" },
            { "< $XYZ", 0, "#bbbbbb" },
        };
        for (const auto &[text, direction, colour] : rows) {
            QString result;
            QMetaObject::invokeMethod(view.get(), "lineColor", Q_RETURN_ARG(QString, result),
                                      Q_ARG(QString, text), Q_ARG(int, direction));
            QCOMPARE(result, colour);
        }
        // The input line is trimmed and sent; an empty one is not.
        QSignalSpy sent(&console, &SerialConsolePresenter::sendDataRequested);
        QQuickItem *input = findNamed(view.get(), QStringLiteral("serialInput"));
        input->setProperty("text", QStringLiteral("   "));
        QMetaObject::invokeMethod(view.get(), "sendInput");
        input->setProperty("text", QStringLiteral(" AT+GMR "));
        QMetaObject::invokeMethod(view.get(), "sendInput");
        // Two calls and one emission: the blank input was dropped after trimming.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray("AT+GMR\r\n"));
        // The sent command is also added to the console's own lines, and the blank one left no
        // row.
        QCOMPARE(console.model()->rowCount(), 1);
    }

    void canMonitorParsesTheSendForm_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("error");

        QTest::newRow("hex") << "can1" << true << "1A0"
                             << "01 a0 FF"
                             << "can1 416: 1 160 255"
                             << "";
        QTest::newRow("decimal") << "can1" << false << "416"
                                 << "1, 160 255"
                                 << "can1 416: 1 160 255"
                                 << "";
        // An empty data field is a valid frame without bytes. The expected text ends in a space,
        // since the byte list after the colon is empty.
        QTest::newRow("no data") << "can1" << true << "7FF"
                                 << ""
                                 << "can1 2047: "
                                 << "";
        QTest::newRow("extended") << "can1" << true << "18FEF100"
                                  << "00"
                                  << "can1 419361024: 0"
                                  << "";
        QTest::newRow("hex in decimal") << "can1" << false << "1A"
                                        << ""
                                        << ""
                                        << "Invalid identifier";
        // 0x1FF is 511, above the 255 a byte can hold, and the message repeats the text as typed.
        QTest::newRow("byte too big") << "can1" << true << "100"
                                      << "1FF"
                                      << ""
                                      << "Invalid data byte: 1FF";
        QTest::newRow("nine bytes") << "can1" << true << "100"
                                    << "1 2 3 4 5 6 7 8 9"
                                    << ""
                                    << "At most 8 data bytes";
        // 0x20000000 is one past 0x1FFFFFFF, the largest 29-bit extended identifier.
        QTest::newRow("id too big") << "can1" << true << "20000000"
                                    << ""
                                    << ""
                                    << "Invalid identifier";
        QTest::newRow("spaces around the id") << "can1" << true << " 1A0 "
                                              << "1"
                                              << "can1 416: 1"
                                              << "";
        // Surrounding spaces are accepted, but the identifier itself must be bare digits: neither
        // a base prefix nor a sign passes.
        QTest::newRow("0x before the id") << "can1" << true << "0x1A0"
                                          << ""
                                          << ""
                                          << "Invalid identifier";
        QTest::newRow("sign before the id") << "can1" << false << "+416"
                                            << ""
                                            << ""
                                            << "Invalid identifier";
        // Twenty hex digits need 80 bits, so the parser must report an error instead of wrapping
        // to some valid identifier.
        QTest::newRow("more digits than a number holds") << "can1" << true << "FFFFFFFFFFFFFFFFFFFF"
                                                         << ""
                                                         << ""
                                                         << "Invalid identifier";
        QTest::newRow("no bus") << "" << true << "1A0"
                                << ""
                                << ""
                                << "Choose a bus";
    }

    void canMonitorParsesTheSendForm()
    {
        QFETCH(QString, bus);
        QFETCH(bool, hex);
        QFETCH(QString, id);
        QFETCH(QString, data);
        QFETCH(QString, sent);
        QFETCH(QString, error);

        const CanFrameEntry frame = DevicePresenter::canFrameOf(bus, id, data, hex);
        QCOMPARE(frame.error, error);
        // Rejected rows leave the expected frame empty, and for them only the error text is
        // compared.
        if (!sent.isEmpty()) {
            QStringList bytes;
            for (const QVariant &b : frame.data)
                bytes << QString::number(b.toUInt());
            QCOMPARE(QStringLiteral("%1 %2: %3")
                             .arg(frame.bus)
                             .arg(frame.address)
                             .arg(bytes.join(u' ')),
                     sent);
        }
    }

    void canMonitorShowsTrafficAndSendsAFrame()
    {
        // The list outlives the harness, whose stream thread hands it frames until it stops.
        CanMessageListModel list;
        CanMessageFilterModel filter;
        filter.setSourceModel(&list);
        CommsHarness harness;
        // Declared after the harness, so it goes away before the communications object it points
        // to.
        DeviceStandIn device(harness.comms);
        // Both connections are direct, so the inner one is in place before the announcing signal
        // returns and no early frame is missed. It also means queueMessage runs on whichever
        // thread emits the frame. This must be set up before startConnected().
        connect(
                harness.comms, &communications::liveDataProducerAvailable, &list,
                [&list](DataStreams *stream) {
                    connect(
                            stream, &DataStreams::canMessageReceived, &list,
                            [&list](const QString &bus, int address, const QList<uint> &data) {
                                list.queueMessage(bus, address, data);
                            },
                            Qt::DirectConnection);
                },
                Qt::DirectConnection);
        QQmlEngine engine;
        setUpEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("canMessageListModel"), &list);
        engine.rootContext()->setContextProperty(QStringLiteral("canMessageFilterModel"), &filter);
        engine.rootContext()->setContextProperty(QStringLiteral("device"), &device);
        QQuickWindow window;
        window.resize(900, 600);
        auto view = create(engine, "CanMonitorView", window);
        QVERIFY(view);
        window.show();

        QVERIFY(harness.startConnected());
        harness.sim.setCanTraffic({ { "can0", "can1" }, 100, 2 });
        // Two buses with two identifiers each make four rows.
        QTRY_COMPARE(list.count(), 4);
        QTRY_COMPARE(findNamed(view.get(), QStringLiteral("rowCount"))->property("text").toString(),
                     QStringLiteral("4 / 4"));
        QTRY_VERIFY(textsUnder(view.get()).contains(QStringLiteral("100")));
        // Data bytes read as two hexadecimal digits each ("0D", never "D").
        QQuickItem *table = findNamed(view.get(), QStringLiteral("canTable"));
        QVERIFY(table);
        QStringList bytes;
        // Walks the visual tree breadth first from the table, because cells are found by their
        // column property and not by name.
        QList<QQuickItem *> cells { table };
        while (!cells.isEmpty()) {
            QQuickItem *cell = cells.takeFirst();
            cells << cell->childItems();
            // Items without a column property read as 0 and are passed over, which leaves the
            // cells from column 2 onwards.
            if (cell->property("column").toInt() >= 2 && cell->isVisible())
                bytes << textsUnder(cell);
        }
        QVERIFY(!bytes.isEmpty());
        static const QRegularExpression twoDigits(QStringLiteral("^[0-9A-F]{2}$"));
        for (const QString &byte : bytes)
            QVERIFY2(twoDigits.match(byte).hasMatch(), qPrintable(byte));

        findNamed(view.get(), QStringLiteral("idFilter"))->setProperty("text", QStringLiteral("101"));
        // The filter model must react to the text at once; only the label in the view is given
        // time to follow.
        QCOMPARE(filter.count(), 2);
        QTRY_COMPARE(findNamed(view.get(), QStringLiteral("rowCount"))->property("text").toString(),
                     QStringLiteral("2 / 4"));

        QQuickItem *bus = findNamed(view.get(), QStringLiteral("sendBus"));
        // Sets the editable text directly, so the bus need not be picked from the list.
        bus->setProperty("editText", QStringLiteral("can1"));
        findNamed(view.get(), QStringLiteral("sendId"))->setProperty("text", QStringLiteral("1A0"));
        findNamed(view.get(), QStringLiteral("sendData"))->setProperty("text", QStringLiteral("01 A0 ff"));
        QMetaObject::invokeMethod(view.get(), "send");
        QTRY_COMPARE(harness.sim.transmittedCanFrames().size(), 1);
        const CanFrame frame = harness.sim.transmittedCanFrames().first();
        QCOMPARE(frame.device, QStringLiteral("can1"));
        // The typed "1A0" is read as hexadecimal, giving 416, and "ff" shows that lower-case
        // digits are accepted as data.
        QCOMPARE(frame.id, 0x1A0u);
        QCOMPARE(frame.data, QByteArray::fromHex("01a0ff"));
        // Replaces the traffic settings with empty ones before the harness and the models are torn
        // down.
        harness.sim.setCanTraffic({});
    }
};

// Supplies main() with an application object. The moc output is included below because classes
// with Q_OBJECT are defined in this source file itself.
QTEST_MAIN(TestLivePanels)
#include "tst_livepanels.moc"

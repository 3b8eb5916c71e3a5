/*
 * Loads a generated QML singleton of channel ids into an engine and checks its properties against
 * a SQLite database and against ids built in C++. initTestCase lays out a temporary import module,
 * creates a small root object and stores the singleton in m_ids; the test slots after it all read
 * that pointer. The database side is read by running the sqlite3 command, so that program must be
 * on the path.
 */
#include "tavrelid.h"

#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the command's standard output without surrounding white space. If the program does not
// start or prints nothing, the result is empty, which toInt and toUInt turn into 0, so the
// comparison with a filled id list fails.
QString sqlite(const QString &statement)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"),
                  { QStringLiteral("-batch"), QStringLiteral(FIXTURE_CHANNELS_DB), statement });
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}

/// The generated channel-id singleton loads in QML and matches the channel database it came from.
class TestTavrelIds : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_imports;
    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed first and does not outlive the engine that
    // made it.
    std::unique_ptr<QObject> m_root;
    // Belongs to the QML engine, not to this class; set once in initTestCase.
    QObject *m_ids = nullptr;

private slots:
    void initTestCase()
    {
        const QString module = m_imports.path() + QStringLiteral("/TestIds");
        QVERIFY(QDir().mkpath(module));
        // The copy must be named TavrelIds.qml, because the qmldir entry written below points to
        // that name.
        QVERIFY(QFile::copy(QStringLiteral(TAVRELIDS_QML),
                            module + QStringLiteral("/TavrelIds.qml")));
        QFile qmldir(module + QStringLiteral("/qmldir"));
        QVERIFY(qmldir.open(QIODevice::WriteOnly));
        qmldir.write("module TestIds\nsingleton TavrelIds 1.0 TavrelIds.qml\n");
        // Closing flushes the text to disk before the engine reads it.
        qmldir.close();

        m_engine.addImportPath(m_imports.path());
        QQmlComponent component(&m_engine);
        component.setData(
                "import QtQml\nimport TestIds 1.0\nQtObject { property QtObject ids: TavrelIds;"
                " property int speed: TavrelIds.idEngineSpeed }",
                QUrl());
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_ids = m_root->property("ids").value<QObject *>();
        QVERIFY(m_ids);
    }

    void channelIds()
    {
        QList<quint32> ids;
        const QMetaObject *mo = m_ids->metaObject();
        // Starting at propertyOffset leaves out inherited properties. The prefix "id" does not
        // catch the index properties, which begin with "in".
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (QByteArray(p.name()).startsWith("id"))
                ids.append(p.read(m_ids).toUInt());
        }
        QCOMPARE(ids.size(), sqlite(QStringLiteral("select count(*) from display_base")).toInt());
        // A set drops repeats, so equal sizes prove that no id occurs twice.
        QCOMPARE(QSet<quint32>(ids.begin(), ids.end()).size(), ids.size());
        int events = 0;
        int strings = 0;
        for (quint32 raw : ids) {
            const TavrelId id(raw);
            QVERIFY(id.version());
            QVERIFY(!id.isUser());
            QCOMPARE(id.device(), quint8(0));
            events += id.isEvent();
            strings += id.isString();
        }
        QCOMPARE(
                events,
                sqlite(QStringLiteral("select count(*) from display_base where is_event")).toInt());
        QCOMPARE(strings,
                 sqlite(QStringLiteral("select count(*) from display_base where is_string"))
                         .toInt());

        QCOMPARE(m_root->property("speed").toUInt(),
                 sqlite(QStringLiteral("select qualified_id from display_base where variable_name "
                                       "= 'engine_speed'"))
                         .toUInt());
        QCOMPARE(m_ids->property("idBrakeTemperatureRR").toUInt(),
                 TavrelId::make(1109, 108, true).raw());
        QCOMPARE(m_ids->property("idDriverMessage").toUInt(),
                 TavrelId::make(3029, 0, true, 0, false, true, true).raw());
    }

    // The ids of the display's own vocabulary: engine speed, the instance indices in their
    // order and the device kinds of the id's device field.
    void fixedIdsIndicesAndDevices()
    {
        // 16777316 is 16777216 + 100, that is 0x01000064: the base id 100 sits in the low bits, as
        // the next check confirms.
        QCOMPARE(m_ids->property("idEngineSpeed").toUInt(), 16777316u);
        QCOMPARE(TavrelId(m_ids->property("idEngineSpeed").toUInt()).baseId(), quint16(100));

        QList<int> indices;
        QList<QByteArray> devices;
        const QMetaObject *mo = m_ids->metaObject();
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            const QByteArray name(p.name());
            if (name.startsWith("index"))
                indices.append(p.read(m_ids).toInt());
            else if (name.startsWith("device"))
                devices.append(name + '=' + QByteArray::number(p.read(m_ids).toInt()));
        }
        // The expected indices are 0 to 63, then 100 to 163 without 155, then 255: 64 + 63 + 1 =
        // 128.
        QList<int> expected;
        for (int i = 0; i <= 163; ++i) {
            if (i < 64 || (i >= 100 && i != 155))
                expected.append(i);
        }
        expected.append(255);
        QCOMPARE(indices.size(), 128);
        QCOMPARE(indices, expected);
        for (int i = 0; i < 64; ++i)
            QCOMPARE(m_ids->property(QByteArray("index") + QByteArray::number(i)).toInt(), i);
        QCOMPARE(m_ids->property("indexActual").toInt(), 100);
        QCOMPARE(m_ids->property("indexCenter").toInt(), 163);
        QCOMPARE(m_ids->property("indexWildcard").toInt(), 255);

        QCOMPARE(devices,
                 (QList<QByteArray> { "deviceNone=0", "deviceECU=1", "deviceLogger=2",
                                      "deviceDisplay=3", "deviceAccessory=4",
                                      "deviceExpander=5" }));
    }

    void enumerations()
    {
        QCOMPARE(m_ids->property("enumEngineStateRunning").toInt(), 2);
        QCOMPARE(m_ids->property("enumFanSpeedHighSpeed").toInt(), 2);
        QCOMPARE(m_ids->property("enumGearR").toInt(), 15);
        QCOMPARE(m_ids->property("enumGNSSFix3DFix").toInt(), 2);
        QCOMPARE(m_ids->property("enumEnum30Enabled").toInt(), 1);
        // property() gives an invalid QVariant for a name that does not exist, so this shows that
        // the singleton has no such property.
        QVERIFY(!m_ids->property("enumReserved").isValid());
    }

    void readOnly()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQml\nimport TestIds 1.0\nQtObject { Component.onCompleted: "
                          "TavrelIds.idEngineSpeed = 1 }",
                          QUrl());
        // The handler runs inside create(), so the expected warning is registered first; the id
        // must keep its value afterwards.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("read-only property")));
        std::unique_ptr<QObject> object(component.create());
        QCOMPARE(m_root->property("speed").toUInt(), m_ids->property("idEngineSpeed").toUInt());
    }
};

QTEST_GUILESS_MAIN(TestTavrelIds)
#include "tst_tavrelids.moc"

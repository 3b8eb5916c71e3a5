/*
 * Checks that ObjectSerializer writes an object's properties to a packed JSON file and reads them
 * back by name. A test saves one object, loads the file into another and compares snapshots of
 * their properties, or writes a file through Packager or writeRaw() and looks at what load() makes
 * of it. init() gives each test and data row an empty folder and a serializer for it, so no test
 * finds another's file. The objects are either Sample, which has plain C++ properties, or QML
 * objects, among them the application's style.
 */
#include "objectserializer.h"
#include "packager.h"
#include "rawfile.h"
#include "temporarysettings.h"

#include <memory>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readRaw;
using TestSupport::TemporarySettings;
using TestSupport::writeRaw;

namespace {

/// Properties of the kinds a style holds, plus a read-only one.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(QColor tint MEMBER m_tint)
    Q_PROPERTY(QStringList names MEMBER m_names)
    Q_PROPERTY(QString fixed READ fixed CONSTANT)

public:
    QString fixed() const { return QStringLiteral("fixed"); }

    // The defaults differ from what the round trip saves, so a property that is not loaded shows
    // in the comparison.
    int m_count = 1;
    double m_ratio = 0.5;
    bool m_enabled = false;
    QString m_label = QStringLiteral("default");
    QColor m_tint = QColor(Qt::black);
    QStringList m_names;
};

/// Every property of an object by name, for before-and-after comparisons.
QVariantMap snapshot(const QObject &object)
{
    QVariantMap values;
    const QMetaObject *meta = object.metaObject();
    // Starts at 0, not at propertyOffset(), so that the inherited objectName is compared too.
    for (int i = 0; i < meta->propertyCount(); ++i)
        values.insert(QLatin1String(meta->property(i).name()), meta->property(i).read(&object));
    return values;
}

}

class TestObjectSerializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTripIntoAFreshObject();
    void styleRoundTripThroughQml();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void membersAreMatchedByName();
    void clearForgetsTheFile();

private:
    // Returns null when the QML does not load, after printing why. The engine must outlive the
    // holder.
    std::unique_ptr<QObject> createStyleHolder(QQmlEngine &engine);

    TemporarySettings m_settings;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ObjectSerializer> m_serializer;
};

void TestObjectSerializer::initTestCase()
{
    QVERIFY(m_settings.isValid());
}

void TestObjectSerializer::init()
{
    // Replacing the QTemporaryDir deletes the previous folder with its files. The serializer is
    // given the folder's path, so it has to be made anew after it.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_serializer = std::make_unique<ObjectSerializer>(m_folder->path());
}

void TestObjectSerializer::roundTripIntoAFreshObject()
{
    Sample saved;
    saved.setObjectName(QStringLiteral("sample"));
    saved.m_count = 42;
    saved.m_ratio = -3.25;
    saved.m_enabled = true;
    saved.m_label = QStringLiteral("Grün \"quoted\"");
    saved.m_tint = QColor(0x12, 0x34, 0x56);
    saved.m_names = { QStringLiteral("a"), QStringLiteral("b") };
    m_serializer->save(&saved, QStringLiteral("style"));

    // The file sits under the name as given, packed around indented JSON with sorted members.
    const QString path = m_folder->path() + QStringLiteral("/style");
    QCOMPARE(m_serializer->filePath(QStringLiteral("style")), path);
    const UnpackedFile unpacked = Packager::unpackFile(path);
    QVERIFY(unpacked.ok);
    // The object name is in the saved data, so finding it in the raw bytes would mean that the
    // file was not packed.
    QVERIFY(!readRaw(path).contains("sample"));
    const QJsonObject json = QJsonDocument::fromJson(unpacked.data).object();
    // The read-only "fixed" and the inherited "objectName" are saved too. QJsonObject::keys()
    // returns the names in sorted order, whatever their order in the file.
    QCOMPARE(json.keys(),
             QStringList({ "count", "enabled", "fixed", "label", "names", "objectName", "ratio",
                           "tint" }));
    QCOMPARE(json.value(QLatin1String("tint")).toString(), QStringLiteral("#123456"));
    QVERIFY(unpacked.data.contains("\n    \""));

    Sample fresh;
    QVERIFY(m_serializer->load(&fresh, QStringLiteral("style")));
    QCOMPARE(snapshot(fresh), snapshot(saved));
}

std::unique_ptr<QObject> TestObjectSerializer::createStyleHolder(QQmlEngine &engine)
{
    // Has to come before setData(), which resolves the imports.
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    QQmlComponent component(&engine);
    // A property holds the singleton, so that the tests can get at it with property().
    component.setData("import QtQuick\nimport Tavrel.UIComponents\n"
                      "QtObject { property QtObject styleObject: Style }\n",
                      QUrl(QStringLiteral("qrc:/test/Holder.qml")));
    std::unique_ptr<QObject> holder(component.create());
    if (!holder)
        qWarning() << component.errorString();
    return holder;
}

void TestObjectSerializer::styleRoundTripThroughQml()
{
    // The application's own style singleton: saved from one engine, loaded into the fresh
    // singleton of another.
    QQmlEngine first;
    const std::unique_ptr<QObject> firstHolder = createStyleHolder(first);
    QVERIFY(firstHolder);
    auto *style = firstHolder->property("styleObject").value<QObject *>();
    QVERIFY(style);
    // Taken before the changes, to show later that the second engine's style starts from the
    // defaults and shares nothing with this one.
    const QVariantMap defaults = snapshot(*style);
    // setProperty() returns false for a name the style does not declare, so a renamed property
    // fails here. The colour is written as #AARRGGBB, with an alpha of 0x80, or 128 of 255.
    QVERIFY(style->setProperty("colorPrimary", QColor(QStringLiteral("#80ff8800"))));
    QVERIFY(style->setProperty("colorError", QColor(QStringLiteral("#010203"))));
    QVERIFY(style->setProperty("dimensionSpacing", 9));
    m_serializer->save(style, QStringLiteral("style"));

    QQmlEngine second;
    const std::unique_ptr<QObject> secondHolder = createStyleHolder(second);
    QVERIFY(secondHolder);
    auto *fresh = secondHolder->property("styleObject").value<QObject *>();
    QVERIFY(fresh && fresh != style);
    QCOMPARE(snapshot(*fresh), defaults);
    QVERIFY(m_serializer->load(fresh, QStringLiteral("style")));
    // The alpha of a translucent colour survives.
    QCOMPARE(fresh->property("colorPrimary").value<QColor>(), QColor(QStringLiteral("#80ff8800")));
    QCOMPARE(snapshot(*fresh), snapshot(*style));

    // Script values (QML "var", such as lists of colours) are neither saved nor loaded.
    QQmlComponent component(&second);
    component.setData("import QtQuick\nQtObject { property var palette: [\"red\"]\n"
                      "property color tint: \"red\"\nproperty font face\nproperty real size: 1 }\n",
                      QUrl(QStringLiteral("qrc:/test/WithScript.qml")));
    const std::unique_ptr<QObject> scripted(component.create());
    QVERIFY2(scripted, qPrintable(component.errorString()));
    QFont face(QStringLiteral("Inconsolata"));
    // A font set in pixels has a point size of -1, so loading must bring back the pixel size
    // itself.
    face.setPixelSize(17);
    scripted->setProperty("face", face);
    scripted->setProperty("size", 2.5);
    m_serializer->save(scripted.get(), QStringLiteral("scripted"));
    const QJsonObject json = QJsonDocument::fromJson(
            Packager::unpackFile(m_folder->path() + QStringLiteral("/scripted")).data).object();
    QVERIFY(!json.contains(QLatin1String("palette")));
    QVERIFY(json.contains(QLatin1String("tint")));

    const std::unique_ptr<QObject> other(component.create());
    QVERIFY(m_serializer->load(other.get(), QStringLiteral("scripted")));
    QCOMPARE(other->property("face").value<QFont>().pixelSize(), 17);
    QCOMPARE(other->property("face").value<QFont>().family(), QStringLiteral("Inconsolata"));
    QCOMPARE(other->property("size").toDouble(), 2.5);
}

void TestObjectSerializer::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("damage");

    // "missing" matches no branch of the test, so no file is written.
    QTest::newRow("never saved") << QByteArray("missing");
    QTest::newRow("damaged JSON inside a sound package") << QByteArray("json");
    QTest::newRow("JSON that is no object") << QByteArray("array");
    QTest::newRow("package altered on disk") << QByteArray("tampered");
    QTest::newRow("plain JSON, not packed") << QByteArray("plain");
}

void TestObjectSerializer::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, damage);
    const QString path = m_serializer->filePath(QStringLiteral("style"));
    const QByteArray good = "{\n    \"count\": 7,\n    \"label\": \"loaded\"\n}\n";
    if (damage == "json") {
        // Cuts the last quote, the brace and the line breaks around it, which leaves the label's
        // string open. The count before it is whole, so a load that kept what it could read would
        // change the object.
        QVERIFY(Packager::packFile(path, good.left(good.size() - 4)));
    } else if (damage == "array") {
        QVERIFY(Packager::packFile(path, "[ { \"count\": 7 } ]"));
    } else if (damage == "tampered") {
        QVERIFY(Packager::packFile(path, good));
        QByteArray bytes = readRaw(path);
        // Flips one bit of the middle byte: an exclusive or with 0x40 is sure to change it, and
        // the length stays the same.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x40);
        writeRaw(path, bytes);
    } else if (damage == "plain") {
        writeRaw(path, good);
    }

    Sample target;
    // Neither the default 1 nor the 7 in the file, so both a load and a reset would show.
    target.m_count = 3;
    const QVariantMap before = snapshot(target);
    QVERIFY(!m_serializer->load(&target, QStringLiteral("style")));
    QCOMPARE(snapshot(target), before);
}

void TestObjectSerializer::membersAreMatchedByName()
{
    // Written by a build whose properties differ: null members, unknown members and values of
    // the wrong kind are passed over; the rest loads.
    QVERIFY(Packager::packFile(m_serializer->filePath(QStringLiteral("style")),
                               "{ \"count\": \"many\", \"label\": null, \"ratio\": 4,"
                               " \"tint\": \"#ff0000\", \"obsolete\": true,"
                               " \"fixed\": \"changed\", \"objectName\": \"loaded\" }"));
    Sample target;
    // Skipped members do not make the load fail: "many" is no number, so count stays 1, while the
    // whole number 4 is taken for the double ratio.
    QVERIFY(m_serializer->load(&target, QStringLiteral("style")));
    QCOMPARE(target.m_count, 1);
    QCOMPARE(target.m_label, QStringLiteral("default"));
    QCOMPARE(target.m_ratio, 4.0);
    QCOMPARE(target.m_tint, QColor(Qt::red));
    QCOMPARE(target.fixed(), QStringLiteral("fixed"));
    QCOMPARE(target.objectName(), QStringLiteral("loaded"));
}

void TestObjectSerializer::clearForgetsTheFile()
{
    Sample saved;
    m_serializer->save(&saved, QStringLiteral("style"));
    QVERIFY(QFile::exists(m_serializer->filePath(QStringLiteral("style"))));
    m_serializer->clear(QStringLiteral("style"));
    QVERIFY(!QFile::exists(m_serializer->filePath(QStringLiteral("style"))));
    Sample target;
    QVERIFY(!m_serializer->load(&target, QStringLiteral("style")));
    // Clearing again, with no file, is quiet.
    m_serializer->clear(QStringLiteral("style"));
}

// QFont and Qt Quick need a QGuiApplication, so a main without the GUI will not do.
QTEST_MAIN(TestObjectSerializer)
#include "tst_objectserializer.moc"

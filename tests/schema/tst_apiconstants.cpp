/*
 * Loads the generated QML constants through a real QML engine and compares them with the
 * descriptors compiled into the program. The set-up builds a throwaway module on disk, imports it
 * and keeps its enums object for the tests that follow. One test walks the descriptors and the
 * JavaScript object side by side; the other evaluates short expressions in the same engine.
 * Changing the schema without generating the QML again makes the two sides differ, and the fixed
 * totals must be updated by hand.
 */
#include "constants.pb.h"

#include <google/protobuf/descriptor.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJSValueIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The iterator gives the properties in the object's own order, so comparing the result as a list
// checks order as well as content.
QStringList keysOf(const QJSValue &object)
{
    QStringList keys;
    QJSValueIterator it(object);
    while (it.next())
        keys.append(it.name());
    return keys;
}

}

/// The pages' generated copy of the schema's shared enumerations agrees with the compiled
/// schema: every enumeration of constants.proto and no other, each value's name and number, all
/// in declaration order.
class TestApiConstants : public QObject
{
    Q_OBJECT

private:
    // The directory comes first and so is removed last. The root object and the JavaScript value
    // come after the engine, because they have to be released before it.
    QTemporaryDir m_imports;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QJSValue m_enums;

private slots:
    void initTestCase()
    {
        // The directory must bear the module's name, since the engine finds "import TestConstants"
        // by looking for that path below its import path.
        const QString module = m_imports.path() + QStringLiteral("/TestConstants");
        QVERIFY(QDir().mkpath(module));
        QVERIFY(QFile::copy(QStringLiteral(APICONSTANTS_QML),
                            module + QStringLiteral("/ApiConstants.qml")));
        QFile qmldir(module + QStringLiteral("/qmldir"));
        QVERIFY(qmldir.open(QIODevice::WriteOnly));
        // The singleton entry lets an expression write ApiConstants.enums directly, without
        // creating an object of that type.
        qmldir.write("module TestConstants\nsingleton ApiConstants 1.0 ApiConstants.qml\n");
        // Closing writes the buffered text to disk before the engine reads it.
        qmldir.close();

        m_engine.addImportPath(m_imports.path());
        QQmlComponent component(&m_engine);
        component.setData("import QtQml\nimport TestConstants 1.0\n"
                          "QtObject { property var enums: ApiConstants.enums }",
                          QUrl());
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        // A "var" property that holds a JavaScript object is read from C++ as a QJSValue.
        m_enums = m_root->property("enums").value<QJSValue>();
        QVERIFY(m_enums.isObject());
    }

    void everyEnumerationWithItsValuesInOrder()
    {
        const google::protobuf::FileDescriptor *file =
                api::EnumReflectionAnchor_descriptor()->file();
        // A fixed count, because the comparison below would also pass if schema and copy had lost
        // the same enumeration.
        QCOMPARE(file->enum_type_count(), 59);
        QStringList expected;
        for (int e = 0; e < file->enum_type_count(); ++e)
            expected.append(QString::fromStdString(file->enum_type(e)->name()));
        // The list comparison fails on a missing, an extra or a moved name.
        QCOMPARE(keysOf(m_enums), expected);

        int values = 0;
        for (int e = 0; e < file->enum_type_count(); ++e) {
            const google::protobuf::EnumDescriptor *enumeration = file->enum_type(e);
            const QJSValue shown = m_enums.property(QString::fromStdString(enumeration->name()));
            QStringList want;
            for (int v = 0; v < enumeration->value_count(); ++v) {
                // Name and number are joined into one text, such as "Solid=0", so a failed
                // comparison shows both at once.
                want.append(QStringLiteral("%1=%2")
                                    .arg(QString::fromStdString(enumeration->value(v)->name()))
                                    .arg(enumeration->value(v)->number()));
            }
            QStringList got;
            QJSValueIterator it(shown);
            while (it.next())
                got.append(QStringLiteral("%1=%2").arg(it.name()).arg(it.value().toInt()));
            QCOMPARE(got, want);
            values += int(got.size());
        }
        QCOMPARE(values, 276);
    }

    // Read as the pages read them.
    void readByName_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("value");
        // Two names may carry the same number, and the copy has to keep both rather than fold them
        // into one.
        QTest::newRow("alias names share 0")
                << "[ApiConstants.enums.VersionNumber.Unknown, ApiConstants.enums.VersionNumber.Major]"
                << QVariant(QVariantList { 0, 0 });
        // Object.keys() follows the order in which the names were added, so the copy must be
        // written in declaration order.
        QTest::newRow("declaration order, not number order")
                << "Object.keys(ApiConstants.enums.LEDMode)"
                << QVariant(QVariantList { "Solid", "SlowFlash", "FastFlash" });
        QTest::newRow("last port declared") << "Object.keys(ApiConstants.enums.ServicePortNums)[10]"
                                            << QVariant(QStringLiteral("ProfilingPort"));
        QTest::newRow("display's system port")
                << "ApiConstants.enums.ServicePortNums.SystemPortVxb" << QVariant(7776);
        QTest::newRow("a name QML could not declare")
                << "ApiConstants.enums.AnalogHwPullup._1kInternal" << QVariant(1);
        QTest::newRow("gap in the numbers")
                << "ApiConstants.enums.EventAction.LogStart" << QVariant(37);
        // Only the enumerations of constants.proto are copied; reading another one gives
        // undefined, not an error.
        QTest::newRow("serial enumerations are not copied")
                << "ApiConstants.enums.CanBitRate === undefined" << QVariant(true);
        // The assignment is ignored without an exception, and the old value 0 is read back.
        QTest::newRow("frozen")
                << "(function() { ApiConstants.enums.LEDMode.Solid = 9;"
                   " return ApiConstants.enums.LEDMode.Solid })()"
                << QVariant(0);
    }

    void readByName()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, value);
        QQmlComponent component(&m_engine);
        component.setData(QByteArray("import QtQml\nimport TestConstants 1.0\nQtObject { "
                                     "property var result: ")
                                  + expression.toUtf8() + " }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVariant result = object->property("result");
        // An array arrives wrapped in a QJSValue and has to be unpacked before it can be compared;
        // plain numbers and texts may arrive unwrapped.
        if (result.canConvert<QJSValue>())
            result = result.value<QJSValue>().toVariant();
        // Lists are compared element by element. Single values are compared as text, so that 7776
        // matches whether the engine gives it as an integer or as a double.
        if (value.typeId() == QMetaType::QVariantList) {
            QCOMPARE(result.toList(), value.toList());
        } else {
            QCOMPARE(result.toString(), value.toString());
        }
    }
};

QTEST_GUILESS_MAIN(TestApiConstants)
#include "tst_apiconstants.moc"

/*
 * Tests the colour picker from its number field up to its QML components. The validator tests feed
 * one text per data row to a new validator with the range 0 to 1, and the backend test counts
 * change signals. The QML tests build small documents in an engine of their own and need the
 * module's types, which initTestCase() registers once before any engine exists. The history model
 * is the state those engines share: it belongs to the process, not to an engine.
 */
#include "colorhistorymodel.h"
#include "colorpickerbackend.h"
#include "colorpickertypes.h"
#include "colorwheel.h"
#include "temporarysettings.h"
#include "textfielddoublevalidator.h"

#include <memory>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

class TestColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void backendSignalsOnlyChanges();
    void moduleTypesAndComponentsLoad_data();
    void moduleTypesAndComponentsLoad();
    void historySingletonOutlivesTheEngines();

private:
    TestSupport::TemporarySettings m_settings;
};

void TestColorPicker::initTestCase()
{
    QVERIFY(m_settings.isValid());
    qml_register_types_ColorPicker();
}

void TestColorPicker::validate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    // Kept as int to match the state column; validate() casts its result the same way before
    // comparing.
    const int invalid = QValidator::Invalid, intermediate = QValidator::Intermediate,
              acceptable = QValidator::Acceptable;
    QTest::newRow("in range") << "C" << "0.5" << acceptable;
    QTest::newRow("bounds included") << "C" << "1" << acceptable;
    QTest::newRow("three decimals") << "C" << "0.125" << acceptable;
    QTest::newRow("above the top") << "C" << "1.5" << intermediate;
    QTest::newRow("below the bottom") << "C" << "-0.5" << intermediate;
    QTest::newRow("four decimals") << "C" << "0.1234" << invalid;
    QTest::newRow("lone minus") << "C" << "-" << intermediate;
    QTest::newRow("empty") << "C" << "" << intermediate;
    QTest::newRow("letters") << "C" << "abc" << invalid;
    QTest::newRow("white space and exponent") << "C" << " 5e-1 " << acceptable;
    QTest::newRow("trailing point") << "C" << "1." << acceptable;
    // An exponent, begun or whole; the places counted are the number's.
    QTest::newRow("exponent begun") << "C" << "1e" << intermediate;
    QTest::newRow("exponent's sign") << "C" << "1e-" << intermediate;
    QTest::newRow("places moved by the exponent") << "C" << "1.5e-1" << acceptable;
    // 1e-4 is 0.0001, four places where three are allowed. The next row has four digits after its
    // point, but 0.0125e1 is 0.125 and fits.
    QTest::newRow("too many places through the exponent") << "C" << "1e-4" << invalid;
    QTest::newRow("places taken by the exponent") << "C" << "0.0125e1" << acceptable;
    // The value is 125, a whole number, so only the range is broken. That gives Intermediate, as
    // for 1.5, because the user may still edit it; too many places give Invalid.
    QTest::newRow("exponent above the top") << "C" << "1.25e2" << intermediate;
    QTest::newRow("exponent without a number") << "C" << "e5" << invalid;
    QTest::newRow("two points") << "C" << "0.1.2" << invalid;
    QTest::newRow("trailing zeros are no places") << "C" << "0.1250" << acceptable;
    QTest::newRow("a whole number through the exponent") << "C" << "10e-1" << acceptable;
    // A point is read as the separator in every locale, and the locale's own as well; the
    // places are counted after either.
    QTest::newRow("comma under a point locale") << "C" << "0,5" << invalid;
    QTest::newRow("point under a comma locale") << "de_DE" << "0.125" << acceptable;
    QTest::newRow("many decimals after a point") << "de_DE" << "0.1234" << invalid;
    QTest::newRow("comma under a comma locale") << "de_DE" << "0,5" << acceptable;
    QTest::newRow("comma and exponent") << "de_DE" << "2,5e-1" << acceptable;
    QTest::newRow("many decimals after a comma") << "de_DE" << "0,12345" << invalid;
}

void TestColorPicker::validate()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, state);

    TextFieldDoubleValidator validator;
    validator.setLocale(QLocale(locale));
    validator.setRange(0, 1, 3);
    int position = 2;
    // validate() takes the text and the cursor position by reference and could change both. The
    // copy keeps the original for comparison, and position 2 must come back unchanged even when
    // the text is shorter, as with a lone minus.
    QString input = text;
    QCOMPARE(int(validator.validate(input, position)), state);
    QCOMPARE(input, text);
    QCOMPARE(position, 2);
}

void TestColorPicker::fixup_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("clamped to the top") << 3 << "2" << "1.000";
    QTest::newRow("clamped to the bottom") << 3 << "-7" << "0.000";
    QTest::newRow("reformatted") << 3 << " .5" << "0.500";
    QTest::newRow("not a number") << 3 << "x1" << "x1";
    // Rounded to the nearest whole number, not cut off: 0.7 becomes 1, which is still inside the
    // range.
    QTest::newRow("no decimals") << 0 << "0.7" << "1";
    // Asking for 40 decimals gives 16 digits after the point: 25 followed by fourteen zeros.
    QTest::newRow("decimals capped at 16") << 40 << "0.25" << "0.2500000000000000";
}

void TestColorPicker::fixup()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, fixed);
    TextFieldDoubleValidator validator;
    validator.setRange(0, 1, decimals);
    QString input = text;
    validator.fixup(input);
    QCOMPARE(input, fixed);
}

void TestColorPicker::backendSignalsOnlyChanges()
{
    ColorPickerBackend backend;
    QCOMPARE(backend.currentColor(), QColor(Qt::white));
    QSignalSpy changed(&backend, &ColorPickerBackend::colorChanged);
    // White is already the current colour, so setting it must stay silent. Only the next call,
    // with a different colour, emits the signal.
    backend.setCurrentColor(Qt::white);
    QCOMPARE(changed.size(), 0);
    backend.setCurrentColor(QColor(1, 2, 3, 4));
    QCOMPARE(changed.size(), 1);
}

void TestColorPicker::moduleTypesAndComponentsLoad_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("backend") << QByteArray("ColorPickerBackend {}");
    QTest::newRow("wheel") << QByteArray("ColorWheel { width: 100; height: 100 }");
    QTest::newRow("validator") << QByteArray("TextFieldDoubleValidator { top: 1; decimals: 3 }");
    // The components that work on a colour get their backend inline, so each row is complete
    // without an outside object.
    QTest::newRow("sampler") << QByteArray("ColorSampler { backend: ColorPickerBackend {} }");
    QTest::newRow("history") << QByteArray("ColorHistory { backend: ColorPickerBackend {} }");
    QTest::newRow("slider") << QByteArray("ColorSlider { label: 'R'; value: 0.5 }");
    QTest::newRow("rgb") << QByteArray("RGBSlider { backend: ColorPickerBackend {} }");
    QTest::newRow("hsv") << QByteArray("HSVSlider { backend: ColorPickerBackend {} }");
}

void TestColorPicker::moduleTypesAndComponentsLoad()
{
    QFETCH(QByteArray, body);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    QStringList warnings;
    // A failing binding is reported through this signal while create() can still return an object.
    // Connecting before create() collects such messages, and any one of them fails the test.
    connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport ColorPicker 1.0\n" + body + "\n", QUrl());
    // The caller owns what create() returns. Being declared last, the object is deleted before the
    // component and the engine it depends on.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestColorPicker::historySingletonOutlivesTheEngines()
{
    QPointer<QObject> first;
    // The engine dies at the end of each round. The second round must find the same instance()
    // again, and the QPointer, which turns null when its object is deleted, must still be set
    // after both engines are gone.
    for (int i = 0; i < 2; ++i) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport ColorPicker\n"
                          "QtObject { property var history: ColorHistoryModel }\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QObject *history = object->property("history").value<QObject *>();
        QCOMPARE(history, ColorHistoryModel::instance());
        first = history;
    }
    QVERIFY(!first.isNull());
}

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"

// The colour picker dialog and a highlighted expression editor in a real window: under the test
// X server when there is one, offscreen otherwise.
#include "colorpickertypes.h"
#include "statewait.h"
#include "tavreltypes.h"
#include "temporarysettings.h"
#include "testdisplay.h"

#include <cmath>
#include <memory>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

namespace {

// Counts the pixels within 8 steps per channel of the colour. QRect's right() and bottom() are the
// last column and row inside it, hence the <=, and an empty rectangle counts 0. The area must lie
// within the image.
int countNear(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) <= 8
                && std::abs(qGreen(pixel) - colour.green()) <= 8
                && std::abs(qBlue(pixel) - colour.blue()) <= 8)
                ++count;
        }
    }
    return count;
}


}

class TestColourWidgetsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickerAndEditorAreDrawn();

private:
    TestSupport::TemporarySettings m_settings;
};

void TestColourWidgetsWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The history is written before the next test loads its QML, so it is in place when the picker
    // is created.
    QSettings().setValue(QStringLiteral("ColorPicker/history"),
                         QStringList { "#ff3d8bfd", "#803fb950", "#ffd29922", "#ffe5534b" });
    qml_register_types_ColorPicker();
    qml_register_types_Tavrel();
}

void TestColourWidgetsWindow::pickerAndEditorAreDrawn()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/modules"));
    QQmlComponent component(&engine);
    component.loadUrl(QUrl::fromLocalFile(QStringLiteral(COLOUR_WIDGETS_QML)));
    std::unique_ptr<QObject> rootObject(component.create());
    auto *root = qobject_cast<QQuickItem *>(rootObject.get());
    // If the QML fails to load, create() returns null and the cast keeps it null, so this check
    // prints the QML errors.
    QVERIFY2(root, qPrintable(component.errorString()));

    QQuickWindow view;
    view.resize(int(root->width()), int(root->height()));
    // This sets the visual parent, not the owner: rootObject still deletes the item. The window is
    // declared later and is therefore destroyed first.
    root->setParentItem(view.contentItem());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TestSupport::stateTimeoutMs()));

    QObject *picker = root->findChild<QObject *>(QStringLiteral("picker"));
    QVERIFY(picker);
    QVERIFY(QMetaObject::invokeMethod(picker, "open"));
    WAIT_VERIFY(picker->property("opened").toBool());

    // Scene coordinates are used as pixel positions in this image from here on, which holds at a
    // device pixel ratio of 1.
    const QImage image = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    // The picture is saved before the colour checks, so a run that fails in them still leaves it
    // behind.
    const QByteArray screenshots = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!screenshots.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(screenshots)).filePath(QStringLiteral("colour-widgets.png")));

    // The expression: keywords, the user's variables, the function call and the comment each
    // show in their colour.
    auto *editor = root->findChild<QQuickItem *>(QStringLiteral("editor"));
    const QRect editorArea = editor->mapRectToScene(editor->boundingRect()).toRect();
    // Antialiasing blends glyph edges into the background, so the check asks for a few nearly pure
    // pixels and not for an exact count.
    for (const char *colour : { "#BB9AF7", "#E5C07B", "#7AA2F7", "#565F89", "#FF9E64", "#9ECE6A" })
        QVERIFY2(countNear(image, editorArea, QColor(QLatin1String(colour))) > 10, colour);

    // The wheel: the ring around the square, cyan opposite the red of the colour.
    auto *wheel = root->findChild<QQuickItem *>(QStringLiteral("wheel"));
    QVERIFY(wheel);
    const QPointF centre = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
    // 0.87 of the half-size is the middle of the ring, which spans about 0.75 to 0.99 of it.
    const double radius = std::min(wheel->width(), wheel->height()) / 2 * 0.87;
    const QRgb cyan = image.pixel((centre + QPointF(-radius, 0)).toPoint());
    QVERIFY2(qRed(cyan) < 40 && qGreen(cyan) > 200 && qBlue(cyan) > 200,
             qPrintable(QColor(cyan).name()));
    // Yellow is at 60 degrees: cos 60 is 1/2 and sin 60 is sqrt(3)/2, negated to point upwards.
    const QRgb yellow = image.pixel((centre + QPointF(radius / 2, -radius * std::sqrt(3.0) / 2)).toPoint());
    QVERIFY2(qRed(yellow) > 200 && qGreen(yellow) > 200 && qBlue(yellow) < 40,
             qPrintable(QColor(yellow).name()));

    // Each slider row shows its component's gradient: red from 0 at the left, green from 0.
    const QRect everything = image.rect();
    // The colour is (0xe5, 0x53, 0x4b). The red gradient starts with red at 0 and the other two
    // unchanged, the green one with green at 0.
    QVERIFY(countNear(image, everything, QColor(0, 0x53, 0x4b)) > 20);
    QVERIFY(countNear(image, everything, QColor(0xe5, 0, 0x4b)) > 20);

    // The sampler shows the current colour.
    auto *sampler = root->findChild<QQuickItem *>(QStringLiteral("sampler"));
    QVERIFY(sampler);
    const QPoint swatch = sampler->mapToScene(QPointF(25, 25)).toPoint();
    QCOMPARE(QColor(image.pixel(swatch)).name(), QStringLiteral("#e5534b"));
}

int main(int argc, char *argv[])
{
    // The helper gets the application's type, not an object, because Qt fixes the platform when
    // the application is constructed.
    return TestSupport::runOnTestDisplay<TestColourWidgetsWindow, QGuiApplication>(argc, argv);
}

#include "tst_colourwidgetswindow.moc"

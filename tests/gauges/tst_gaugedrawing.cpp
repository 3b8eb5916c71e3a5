// The gauges drawn as the display draws them, read back as pixels: on the test X server when
// there is one, offscreen otherwise, with whichever scene graph QT_QUICK_BACKEND names (the
// software one and OpenGL each have a run). Each row draws a small screen of one or two gauges.
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "gaugeassets.h"
#include "gaugescene.h"
#include "messages_dash.pb.h"
#include "statewait.h"
#include "testdisplay.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// The path of the only list that draw() fills. Edits and change signals append to it, as in
// "[0].testValue", so it has to match where draw() puts its screen.
const QString gaugeList = QStringLiteral("screens.screenConfigs[0].gaugeConfigs");
// The window is larger than the screen drawn in it, so that a piece drawn beyond the screen's
// edge or away from its gauge shows.
const QSize windowSize(480, 360);
// The same 400 by 300 that draw() gives the document's screen, so one unit of a gauge's position
// is one pixel in the grabbed image. Changing one without the other shifts the sampled points of
// nearly every test.
const QSize screenSize(400, 300);

// A change made as the editor makes it, through the configuration's verbs and undo history.
using Step = std::function<void(ConfigurationPresenter &, QQuickItem *)>;

// The opacity is set because an unset number in a message is 0, and a gauge at opacity 0 does not
// show (see the "invisible" row of stackingAndOpacity). The Z layer stays 0 unless a test sets it.
api::GaugeConfig gauge(api::GaugeType type, int x, int y, int w, int h, double value = 0)
{
    api::GaugeConfig g;
    g.set_type(type);
    g.set_xpos(x);
    g.set_ypos(y);
    g.set_w(w);
    g.set_h(h);
    g.set_opacity(100);
    g.set_testvalue(value);
    return g;
}

// Compares channel by channel and ignores alpha. The default tolerance takes #060606 for black but
// not #070707, which leaves room for rounding in blending but not for a visible tint.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
            && std::abs(a.blue() - b.blue()) <= tolerance;
}

// QRect's right() and bottom() are the last pixels inside, hence the <= in both loops: a width of
// 300 from 0 ends at 299. The area must lie within the image, since a pixel outside reads as an
// invalid colour, whose channels are 0, and would count as black.
int countNear(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                ++count;
        }
    }
    return count;
}

// Gives the #rrggbb form for failure messages; alpha is left out.
QString describe(const QColor &colour)
{
    return colour.name();
}

}

// Test tables store their columns by meta type, and redrawMatchesFreshDraw_data() has columns that
// are lists of these two types.
Q_DECLARE_METATYPE(api::GaugeConfig)
Q_DECLARE_METATYPE(Step)

class TestGaugeDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the others, each _data
    // slot fills the table for the function of the same name, and cleanup() follows every row. The
    // window, the presenter and usually the scene live on from row to row, so a test must not
    // assume a fresh scene unless it makes one.
    void initTestCase();
    void cleanup();
    void valueColourByThresholds_data();
    void valueColourByThresholds();
    void timeText_data();
    void timeText();
    void textAlignment_data();
    void textAlignment();
    void dialNeedle_data();
    void dialNeedle();
    void barFill_data();
    void barFill();
    void colourFadeBlend_data();
    void colourFadeBlend();
    void entryChosen_data();
    void entryChosen();
    void croppedImage_data();
    void croppedImage();
    void croppedCircularImage_data();
    void croppedCircularImage();
    void croppedCircularExtremes_data();
    void croppedCircularExtremes();
    void drawnAtTheImageSize_data();
    void drawnAtTheImageSize();
    void imageOrItsOutline();
    void cameraPicture();
    void layerGroup_data();
    void layerGroup();
    void stackingAndOpacity_data();
    void stackingAndOpacity();
    void seenThroughWhereClear_data();
    void seenThroughWhereClear();
    void oneEditRedrawsItsGauge();
    void sharedImageOutlivesOneOfItsGauges();
    void redrawMatchesFreshDraw_data();
    void redrawMatchesFreshDraw();
    void newNodesComeWithANewRoot();

private:
    // Loads the gauges as a new document and returns the frame, or a null image when the scene
    // holds another number of gauges than given. The document stays loaded afterwards, so a test
    // can go on to edit it.
    QImage draw(const QList<api::GaugeConfig> &gauges, const QList<api::Layer> &layers = {});
    QImage grab();
    void saveImage(const QString &name, const QSize &size, const QColor &colour);
    /// A new scene over the whole screen, in place of the one there was, drawing `area` pixels
    /// of the document's screen scaled to fit.
    void makeScene(const QSize &area);

    // The folder of the pictures made in initTestCase(); it is deleted with the test object, so
    // nothing is left on disk.
    QTemporaryDir m_images;
    QQuickWindow m_window;
    std::unique_ptr<ConfigurationPresenter> m_config;
    // Taken once from the presenter and used through every document that draw() loads; the tests
    // that edit a message directly also emit its signals.
    ConfigRoot *m_root = nullptr;
    // Null until initTestCase() calls makeScene(), which deletes and replaces it. A pointer to the
    // scene or one of its items must therefore not be kept across a makeScene() call.
    GaugeScene *m_scene = nullptr;
};

// QVERIFY leaves only the function it stands in. A failed save is recorded as a failure, but
// initTestCase() goes on to its next line.
void TestGaugeDrawing::saveImage(const QString &name, const QSize &size, const QColor &colour)
{
    // A format with alpha, so that the half-transparent red of veil.png reaches the file as it is.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(m_images.filePath(name)));
}

void TestGaugeDrawing::initTestCase()
{
    QVERIFY(m_images.isValid());
    // The sizes matter to the tests: the needle's 10 by 80 fits the pivot (5, 75) used by the
    // dials, and the 100 by 100 square equals the gauges that crop it, so it is neither scaled nor
    // moved there.
    saveImage(QStringLiteral("needle.png"), QSize(10, 80), Qt::red);
    saveImage(QStringLiteral("red.png"), QSize(20, 20), Qt::red);
    saveImage(QStringLiteral("blue.png"), QSize(20, 20), Qt::blue);
    saveImage(QStringLiteral("square.png"), QSize(100, 100), Qt::green);
    // Red, but for a clear bottom-right quarter; and red at half alpha throughout.
    QImage corner(20, 20, QImage::Format_ARGB32);
    // Clears pixels 10 to 19 both ways. Stretched over a gauge of 100 by 100 at (100, 100), the
    // clear quarter covers 150 to 200, which is why seenThroughWhereClear() samples (175, 175) for
    // it and (125, 125) for the opaque part.
    corner.fill(Qt::red);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            corner.setPixelColor(x, y, Qt::transparent);
    QVERIFY(corner.save(m_images.filePath(QStringLiteral("corner.png"))));
    // An alpha of 128 is 128/255, about 0.502: over opaque blue it gives 128 red and 255 - 128 =
    // 127 blue, the colour the translucent rows expect.
    saveImage(QStringLiteral("veil.png"), QSize(20, 20), QColor(255, 0, 0, 128));

    m_config = std::make_unique<ConfigurationPresenter>(nullptr, QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    m_root = m_config->root();
    m_window.resize(windowSize);
    // Black stands for "nothing drawn here" in nearly every check below, so the window's ground
    // has to be exactly that.
    m_window.setColor(Qt::black);
    makeScene(screenSize);
    m_window.show();
    // The window must be on screen before the first grab, because the tests count on its running
    // renderer and on what that keeps from one frame to the next.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window, TestSupport::stateTimeoutMs()));
}

// The item always measures 400 by 300; only the area it stands for varies. An area of 800 by 600
// is thus drawn at half size, and one of 400 by 300 pixel for pixel.
void TestGaugeDrawing::makeScene(const QSize &area)
{
    // Deleting null on the first call does nothing. Later the old scene goes before the new one
    // comes, so that two scenes never draw into the window at once.
    delete m_scene;
    m_scene = new GaugeScene(m_window.contentItem());
    m_scene->setSize(screenSize);
    m_scene->setAreaWidth(area.width());
    m_scene->setAreaHeight(area.height());
    // The first folder does not exist while the second holds the pictures, so an image shows only
    // if the search goes on past a folder without it.
    m_scene->setImageFolders({ QStringLiteral("/nonexistent"), m_images.path() });
    // The new scene picks up whatever document the root holds at this moment.
    // redrawMatchesFreshDraw() relies on it: it makes a scene and grabs at once, without loading
    // anything.
    m_scene->setRoot(m_root);
    m_scene->setPath(gaugeList);
}

// Every test function starts on a screen drawn at its own size.
void TestGaugeDrawing::cleanup()
{
    // Only a test that changed the area pays for a new scene. Otherwise the scene is kept, and the
    // next row's document is drawn by a scene that has drawn others before.
    if (m_scene->areaWidth() != screenSize.width() || m_scene->areaHeight() != screenSize.height())
        makeScene(screenSize);
}

// The window as its next frame shows it, drawn by the window's own renderer: the one that
// carries what it drew before into each frame.
QImage TestGaugeDrawing::grab()
{
    // The gauges' image and font files are read off the window's thread as a frame asks for
    // them: the frame drawn once every read has landed.
    for (;;) {
        // One fixed format without alpha, so that whole images can be compared with each other. A
        // frame that starts reads is not returned: the loop waits for them to land and grabs
        // again, until a frame ends with no read under way. If the wait runs out, the frame at
        // hand is returned, and the test fails on its pixels instead of hanging.
        const QImage frame = m_window.grabWindow().convertToFormat(QImage::Format_RGB32);
        if (GaugeAssetReads::instance()->reading() == 0
            || !TestSupport::waitForState([] { return GaugeAssetReads::instance()->reading() == 0; }))
            return frame;
    }
}

// A screen of 400 by 300 holding the gauges, drawn.
QImage TestGaugeDrawing::draw(const QList<api::GaugeConfig> &gauges, const QList<api::Layer> &layers)
{
    // A new document for each call, so nothing of the previous row's gauges or layers remains in
    // it.
    auto document = std::make_shared<api::DashFunctionConfig>();
    api::ScreenConfig *screen = document->mutable_screens()->add_screenconfigs();
    screen->set_screenwidth(400);
    screen->set_screenheight(300);
    for (const api::GaugeConfig &g : gauges)
        *screen->add_gaugeconfigs() = g;
    for (const api::Layer &layer : layers)
        *document->mutable_screens()->add_layers() = layer;
    m_config->setBinaryConfiguration(document);
    // Checked straight after loading, without waiting: the scene has to follow the document within
    // the call. Callers test the returned image for null, which turns a mismatch into a failure of
    // theirs.
    if (m_scene->count() != gauges.size())
        return {};
    return grab();
}

// The thresholds themselves belong to the normal range: 10 and 20 draw white, and only a value
// beyond them changes colour. The last three rows fix that thresholds of 0 are ordinary ones and
// do not mean "unset", so -1 is low and 1 is high.
void TestGaugeDrawing::valueColourByThresholds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QColor>("colour");
    const QColor lowColour(0, 0, 255), norm(255, 255, 255), highColour(255, 0, 0);
    QTest::newRow("below low") << 5.0 << 10.0 << 20.0 << lowColour;
    QTest::newRow("at low") << 10.0 << 10.0 << 20.0 << norm;
    QTest::newRow("between") << 15.0 << 10.0 << 20.0 << norm;
    QTest::newRow("at high") << 20.0 << 10.0 << 20.0 << norm;
    QTest::newRow("above high") << 25.0 << 10.0 << 20.0 << highColour;
    QTest::newRow("zero thresholds, negative") << -1.0 << 0.0 << 0.0 << lowColour;
    QTest::newRow("zero thresholds, zero") << 0.0 << 0.0 << 0.0 << norm;
    QTest::newRow("zero thresholds, positive") << 1.0 << 0.0 << 0.0 << highColour;
}

// The number in the colour the thresholds choose, and in no other.
void TestGaugeDrawing::valueColourByThresholds()
{
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QColor, colour);
    api::GaugeConfig g = gauge(api::Value, 0, 0, 400, 300, value);
    api::GaugeConfigValue *config = g.mutable_valueconfig();
    // Large digits give broad strokes. The smoothed edges blend with the black ground and match no
    // candidate, so the 200 pixels asked for have to come from the solid inside of the strokes.
    config->set_pixelsize(150);
    config->set_colour("#ffffff");
    config->set_lowcolour("#0000ff");
    config->set_lowcolourthreshold(low);
    config->set_highcolour("#ff0000");
    config->set_highcolourthreshold(high);
    config->set_horizalign(api::AlignHCenter);
    config->set_vertalign(api::AlignVCenter);
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // Tries all three colours whatever the row: the expected one must be plentiful and the other
    // two absent to the last pixel, so a number drawn twice in different colours fails as well.
    for (const QColor &candidate : { QColor(0, 0, 255), QColor(255, 255, 255), QColor(255, 0, 0) }) {
        const int count = countNear(image, image.rect(), candidate);
        if (candidate == colour)
            QVERIFY2(count > 200, qPrintable(describe(candidate)));
        else
            QVERIFY2(count == 0, qPrintable(describe(candidate)));
    }
}

// 75.5 seconds are 1 minute and 15.5, written with two digits for the seconds and three for the
// fraction. 3725.042 seconds are 1 hour, 2 minutes and 5.042 seconds; the hour is dropped, which
// leaves "2:05.042".
void TestGaugeDrawing::timeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("75.5 s") << 75.5 << "1:15.500";
    QTest::newRow("negative") << -75.5 << "-1:15.500";
    QTest::newRow("minutes within the hour") << 3725.042 << "2:05.042";
}

// A time gauge draws exactly what a text gauge of its time text draws.
void TestGaugeDrawing::timeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // Both gauges have the same box, pixel size and colour, and leave their alignments unset, so
    // the only thing that can differ between them is the text. The reference stands 150 pixels
    // lower on the same screen, so one frame shows both.
    api::GaugeConfig time = gauge(api::Time, 0, 0, 300, 60, seconds);
    time.mutable_timeconfig()->set_pixelsize(40);
    // Thresholds at zero: a positive time takes the high colour, a negative one the low.
    time.mutable_timeconfig()->set_lowcolour("#ffffff");
    // The two colours are alike so that the sign of the time has no effect on the comparison; the
    // rows test the wording, not the thresholds.
    time.mutable_timeconfig()->set_highcolour("#ffffff");
    api::GaugeConfig reference = gauge(api::Text, 0, 150, 300, 60);
    reference.mutable_textconfig()->set_pixelsize(40);
    reference.mutable_textconfig()->set_colour("#ffffff");
    reference.mutable_textconfig()->set_text(text.toStdString());
    const QImage image = draw({ time, reference });
    QVERIFY(!image.isNull());
    const QImage drawn = image.copy(0, 0, 300, 60);
    // Without this, two empty boxes would compare equal and the test would pass with no text drawn
    // at all.
    QVERIFY(countNear(drawn, drawn.rect(), Qt::white) > 50);
    QCOMPARE(drawn, image.copy(0, 150, 300, 60));
}

// The last two columns give the alignment of a second text that must look the same. For "right and
// bottom" that is the same alignment again, so this row's weight lies in the final check of which
// side the ink is on.
void TestGaugeDrawing::textAlignment_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("sameAsHorizontal");
    QTest::addColumn<int>("sameAsVertical");
    QTest::newRow("none aligns like left and top")
            << int(api::AlignHNone) << int(api::AlignVNone) << int(api::AlignLeft) << int(api::AlignTop);
    QTest::newRow("right and bottom") << int(api::AlignRight) << int(api::AlignBottom)
                                      << int(api::AlignRight) << int(api::AlignBottom);
}

// Alignments place the text alike; an unset colour draws black.
void TestGaugeDrawing::textAlignment()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, sameAsHorizontal);
    QFETCH(int, sameAsVertical);
    // The colour is left unset on purpose, as the test also covers what is drawn then. That text
    // comes out black, which would vanish on the window's ground, hence the white gauge beneath.
    const auto text = [](int y, int h, int v) {
        api::GaugeConfig g = gauge(api::Text, 0, y, 400, 100);
        g.mutable_textconfig()->set_text("Coolant");
        g.mutable_textconfig()->set_pixelsize(30);
        g.mutable_textconfig()->set_horizalign(api::GaugeHAlignment(h));
        g.mutable_textconfig()->set_vertalign(api::GaugeVAlignment(v));
        return g;
    };
    // On a white ground, below the texts.
    api::GaugeConfig ground = gauge(api::ColourFade, 0, 0, 400, 300);
    // The texts keep Z 0, so -1 puts the ground under them although it comes first in the list
    // anyway. Its value and all its bounds stay 0, and the fade then shows its middle colour, the
    // only one set.
    ground.set_zlayer(-1);
    ground.mutable_colourfadeconfig()->set_midcolour("#ffffff");
    const QImage image = draw({ ground, text(0, horizontal, vertical), text(150, sameAsHorizontal, sameAsVertical) });
    QVERIFY(!image.isNull());
    const QImage first = image.copy(0, 0, 400, 100);
    // Makes sure there is ink to compare; two plain white strips would be equal too.
    QVERIFY(countNear(first, first.rect(), Qt::black) > 30);
    QCOMPARE(first, image.copy(0, 150, 400, 100));
    // The ink lies on the side the alignment names.
    const QRect leftHalf(0, 0, 200, 100);
    // The row without an alignment must look like left, so it expects ink in the left half; the
    // right-aligned row expects none there. The word has to be narrower than half of the 400
    // pixels for this to hold.
    const bool right = sameAsHorizontal == api::AlignRight;
    QCOMPARE(countNear(first, leftHalf, Qt::black) == 0, right);
}

// The range 0 to 100 spreads over -90 to 90 degrees, 0 being straight up. 75 gives -90 + 0.75 *
// 180 = 45, turned to -45 when anticlockwise, and 140 stops at the maximum's 90. With the map
// point in force, 50 gives its 60 degrees instead of 0.
void TestGaugeDrawing::dialNeedle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("nonLinear");
    QTest::addColumn<double>("angle");
    QTest::newRow("minimum") << 0.0 << int(api::Clockwise) << false << -90.0;
    QTest::newRow("middle") << 50.0 << int(api::Clockwise) << false << 0.0;
    QTest::newRow("three quarters") << 75.0 << int(api::Clockwise) << false << 45.0;
    QTest::newRow("beyond the maximum") << 140.0 << int(api::Clockwise) << false << 90.0;
    QTest::newRow("anticlockwise") << 75.0 << int(api::AntiClockwise) << false << -45.0;
    QTest::newRow("through the map point") << 50.0 << int(api::Clockwise) << true << 60.0;
}

// The needle, a red bar pivoting near its foot, points at the angle the mapping gives.
void TestGaugeDrawing::dialNeedle()
{
    QFETCH(double, value);
    QFETCH(int, direction);
    QFETCH(bool, nonLinear);
    QFETCH(double, angle);
    // The needle is 10 by 80 with its pivot (5, 75) on the screen's point (200, 150).
    api::GaugeConfig g = gauge(api::Dial, 195, 75, 10, 80, value);
    api::GaugeConfigDial *dial = g.mutable_dialconfig();
    dial->set_filename("needle.png");
    dial->set_minvalue(0);
    dial->set_maxvalue(100);
    dial->set_minangle(-90);
    dial->set_maxangle(90);
    dial->set_pivotx(5);
    dial->set_pivoty(75);
    dial->set_direction(api::GaugeAngularDirection(direction));
    // The map point below is added in every row. The linear rows thereby also show that it is left
    // out of account: "middle" has the same value as the point, 50, and still has to point at 0
    // degrees.
    dial->set_mappingtype(nonLinear ? api::NonLinear : api::Linear);
    api::AngleToValueMap *point = dial->add_map();
    point->set_value(50);
    point->set_angle(60);
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // The pixel at a distance from the pivot along an angle counted clockwise from up. The cosine
    // is subtracted because y grows downwards: 45 degrees at 60 pixels gives (200 + 42, 150 - 42),
    // rounded to (242, 108).
    const auto along = [](double degrees, double distance) {
        const double radians = degrees * std::numbers::pi / 180;
        return QPoint(int(std::lround(200 + distance * std::sin(radians))),
                      int(std::lround(150 - distance * std::cos(radians))));
    };
    // Both distances lie within the 75 pixels of needle above the pivot. Forty degrees aside at 60
    // pixels is about 39 pixels off the needle's middle line, well beyond its half width of 5, so
    // the dark points below stay clear of it for every angle.
    for (const double distance : { 30.0, 60.0 })
        QVERIFY2(near(image.pixelColor(along(angle, distance)), Qt::red),
                 qPrintable(describe(image.pixelColor(along(angle, distance)))));
    // Nowhere else: 40 degrees to either side stays dark.
    for (const double offset : { -40.0, 40.0 })
        QVERIFY(near(image.pixelColor(along(angle + offset, 60)), Qt::black));
}

// Each row gives a point 5 pixels inside the expected edge and one 5 pixels outside it, so a fill
// wrong by more than that is caught. A direction of -1 marks a multi-colour bar, and an inside
// point of (0, 0) means there is no filled part to look at.
void TestGaugeDrawing::barFill_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::addColumn<QColor>("colour");
    // The bar stands at (100, 100) and measures 200 by 100; 25 of 0 to 100 fills a quarter.
    const QColor green(0, 255, 0);
    // A quarter of 200 pixels is 50: growing to the right the fill spans x 100 to 150, and growing
    // to the left 250 to 300. A quarter of the height is 25, so growing up it spans y 175 to 200.
    QTest::newRow("right") << int(api::Right) << false << 25.0 << QPoint(145, 150) << QPoint(155, 150) << green;
    QTest::newRow("left") << int(api::Left) << false << 25.0 << QPoint(255, 150) << QPoint(245, 150) << green;
    QTest::newRow("up") << int(api::Up) << false << 25.0 << QPoint(200, 180) << QPoint(200, 170) << green;
    QTest::newRow("down") << int(api::Down) << false << 25.0 << QPoint(200, 120) << QPoint(200, 130) << green;
    // A diagonal direction shrinks the fill both ways, to 50 by 25 in the bottom right corner for
    // "up left". This row checks its width and the next one its height.
    QTest::newRow("up left") << int(api::UpLeft) << false << 25.0 << QPoint(255, 180) << QPoint(245, 180) << green;
    QTest::newRow("up left, height") << int(api::UpLeft) << false << 25.0 << QPoint(255, 180) << QPoint(255, 170) << green;
    QTest::newRow("down right") << int(api::DownRight) << false << 25.0 << QPoint(145, 120) << QPoint(145, 130) << green;
    // Inverting fills what the value leaves: 25 gives three quarters, x 100 to 250, still growing
    // to the right.
    QTest::newRow("inverted") << int(api::Right) << true << 25.0 << QPoint(245, 150) << QPoint(255, 150) << green;
    QTest::newRow("below the range is empty") << int(api::Right) << false << -10.0 << QPoint(0, 0) << QPoint(102, 150) << green;
    // A multi-colour bar takes its colour from the value, beyond the range too.
    QTest::newRow("bands, full") << -1 << false << 150.0 << QPoint(295, 150) << QPoint(305, 150) << QColor(0, 0, 255);
    // 30 lies in the middle band of 20 to 60, hence green, and fills 60 of the 200 pixels, up to x
    // 160.
    QTest::newRow("bands, middle") << -1 << false << 30.0 << QPoint(155, 150) << QPoint(165, 150) << QColor(0, 255, 0);
}

void TestGaugeDrawing::barFill()
{
    QFETCH(int, direction);
    QFETCH(bool, invert);
    QFETCH(double, value);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    QFETCH(QColor, colour);
    api::GaugeConfig g = gauge(api::Bar, 100, 100, 200, 100, value);
    api::GaugeConfigBar *bar = g.mutable_barconfig();
    bar->set_minvalue(0);
    bar->set_maxvalue(100);
    bar->set_invert(invert);
    bar->set_colour("#00ff00");
    // The multi-colour rows always grow to the right. The green set above as the bar's plain
    // colour must not show in the full row, which expects the blue of the top band.
    if (direction < 0) {
        bar->set_direction(api::Right);
        bar->set_colourtype(api::MultiColour);
        bar->set_midlowervalue(20);
        bar->set_miduppervalue(60);
        bar->set_mincolour("#ff0000");
        bar->set_midcolour("#00ff00");
        bar->set_maxcolour("#0000ff");
    } else {
        bar->set_direction(api::GaugeDirection(direction));
    }
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // Guards the row of the empty bar, whose only check is that nothing shows even 2 pixels from
    // the bar's left edge.
    if (inside != QPoint(0, 0))
        QVERIFY2(near(image.pixelColor(inside), colour), qPrintable(describe(image.pixelColor(inside))));
    QVERIFY2(near(image.pixelColor(outside), Qt::black), qPrintable(describe(image.pixelColor(outside))));
}

// From 0 to 40 the colour runs from red to green, so 20 gives half of each, 127.5 rounded to 128;
// from 60 to 100 it runs from green to blue, with 80 half way. Beyond the range the end colour
// stays.
void TestGaugeDrawing::colourFadeBlend_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");
    // 0 red, 40 to 60 green, 100 blue.
    QTest::newRow("half way to the band") << 20.0 << QColor(128, 128, 0);
    QTest::newRow("in the band") << 50.0 << QColor(0, 255, 0);
    QTest::newRow("half way from the band") << 80.0 << QColor(0, 128, 128);
    QTest::newRow("beyond the maximum") << 300.0 << QColor(0, 0, 255);
}

void TestGaugeDrawing::colourFadeBlend()
{
    QFETCH(double, value);
    QFETCH(QColor, colour);
    api::GaugeConfig g = gauge(api::ColourFade, 50, 50, 100, 100, value);
    api::GaugeConfigColourFade *fade = g.mutable_colourfadeconfig();
    fade->set_minvalue(0);
    fade->set_midlowervalue(40);
    fade->set_miduppervalue(60);
    fade->set_maxvalue(100);
    fade->set_mincolour("#ff0000");
    fade->set_midcolour("#00ff00");
    fade->set_maxcolour("#0000ff");
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // A tolerance of 2 instead of 6, since the blend itself is being tested. The second sample, at
    // x 160, lies just past the gauge, which ends at 150, and shows that the colour stays inside
    // the box.
    QVERIFY2(near(image.pixelColor(100, 100), colour, 2), qPrintable(describe(image.pixelColor(100, 100))));
    QVERIFY(near(image.pixelColor(160, 100), Qt::black));
}

// The values must match exactly: 1.5, between the entries 1 and 2, shows nothing at all instead of
// the nearer or lower entry.
void TestGaugeDrawing::entryChosen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("image of the second entry") << int(api::MultiImage) << 2.0 << QColor(0, 0, 255);
    QTest::newRow("image of the first entry") << int(api::MultiImage) << 1.0 << QColor(255, 0, 0);
    QTest::newRow("no image between entries") << int(api::MultiImage) << 1.5 << QColor(0, 0, 0);
    QTest::newRow("status of the second entry") << int(api::Status) << 2.0 << QColor(0, 0, 255);
    QTest::newRow("first of two equal entries") << int(api::Status) << 1.0 << QColor(255, 0, 0);
    QTest::newRow("no status between entries") << int(api::Status) << 1.5 << QColor(0, 0, 0);
}

// The entry equal to the value, the first such, is the one drawn: an image stretched to the
// gauge, or a status's background.
void TestGaugeDrawing::entryChosen()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(QColor, colour);
    api::GaugeConfig g = gauge(api::GaugeType(type), 100, 100, 100, 100, value);
    // Fills the image entries and the status texts side by side, and the gauge's type decides
    // which list is drawn. The third entry repeats the value 1 with blue, so a search that took
    // the last match would turn the expected red into blue.
    for (const auto &[entryValue, file, background] :
         { std::tuple(1.0, "red.png", "#ff0000"), std::tuple(2.0, "blue.png", "#0000ff"),
           std::tuple(1.0, "blue.png", "#0000ff") }) {
        api::ValueWithFilename *image = g.mutable_multiimageconfig()->add_images();
        image->set_value(entryValue);
        image->set_filename(file);
        api::StatusText *status = g.mutable_statusconfig()->add_texts();
        status->set_value(entryValue);
        status->set_text("On");
        status->set_textcolour("#ffffff");
        status->set_backgroundcolour(background);
    }
    g.mutable_statusconfig()->set_pixelsize(20);
    g.mutable_statusconfig()->set_horizalign(api::AlignHCenter);
    g.mutable_statusconfig()->set_vertalign(api::AlignVCenter);
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // A corner, clear of the status text; the image fills the whole gauge.
    for (const QPoint &at : { QPoint(103, 103), QPoint(196, 196) })
        QVERIFY2(near(image.pixelColor(at), colour), qPrintable(describe(image.pixelColor(at))));
}

// At 50 the image shows over half its width: x 100 to 150 growing right, 150 to 200 growing left.
// At 25 growing up only y 175 to 200 is uncovered, and "down right" uncovers a square of 25 by 25
// in the top left corner.
void TestGaugeDrawing::croppedImage_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("covered");
    // The image is as large as the gauge at (100, 100), so it stays in place.
    QTest::newRow("right, half") << int(api::Right) << 50.0 << QPoint(140, 150) << QPoint(160, 150);
    QTest::newRow("left, half") << int(api::Left) << 50.0 << QPoint(160, 150) << QPoint(140, 150);
    QTest::newRow("up, quarter") << int(api::Up) << 25.0 << QPoint(150, 185) << QPoint(150, 165);
    QTest::newRow("down right, quarter") << int(api::DownRight) << 25.0 << QPoint(110, 110) << QPoint(110, 140);
}

void TestGaugeDrawing::croppedImage()
{
    QFETCH(int, direction);
    QFETCH(double, value);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, covered);
    api::GaugeConfig g = gauge(api::CroppedImage, 100, 100, 100, 100, value);
    api::GaugeConfigCroppedImage *cropped = g.mutable_croppedimageconfig();
    cropped->set_filename("square.png");
    cropped->set_minvalue(0);
    cropped->set_maxvalue(100);
    // The image has the gauge's own size, so only the direction and the value decide which pixels
    // are green; no stretching enters into it.
    cropped->set_direction(api::GaugeDirection(direction));
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    QVERIFY2(near(image.pixelColor(shown), Qt::green), qPrintable(describe(image.pixelColor(shown))));
    QVERIFY2(near(image.pixelColor(covered), Qt::black), qPrintable(describe(image.pixelColor(covered))));
}

// Angles start at twelve o'clock about the centre (150, 150). A value of 50 sweeps 90 degrees:
// from 0 that is the top right quarter, around (175, 125), and from a start of 90 the bottom right
// one, around (175, 175). Anticlockwise at 100 the 180 degrees cover the left half.
void TestGaugeDrawing::croppedCircularImage_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("covered");
    // The image fills the gauge at (100, 100); the full sweep is 180 degrees at 100.
    QTest::newRow("clockwise half") << int(api::Clockwise) << 0.0 << 100.0 << QPoint(175, 150) << QPoint(125, 150);
    QTest::newRow("clockwise quarter") << int(api::Clockwise) << 0.0 << 50.0 << QPoint(175, 125) << QPoint(175, 175);
    QTest::newRow("anticlockwise half") << int(api::AntiClockwise) << 0.0 << 100.0 << QPoint(125, 150) << QPoint(175, 150);
    QTest::newRow("from three o'clock") << int(api::Clockwise) << 90.0 << 50.0 << QPoint(175, 175) << QPoint(175, 125);
}

void TestGaugeDrawing::croppedCircularImage()
{
    QFETCH(int, direction);
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, covered);
    api::GaugeConfig g = gauge(api::CroppedCircularImage, 100, 100, 100, 100, value);
    api::GaugeConfigCroppedCircularImage *circular = g.mutable_croppedcircularimageconfig();
    circular->set_filename("square.png");
    circular->set_minvalue(0);
    circular->set_maxvalue(100);
    circular->set_startangle(start);
    circular->set_sweepangle(180);
    circular->set_direction(api::GaugeAngularDirection(direction));
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    QVERIFY2(near(image.pixelColor(shown), Qt::green), qPrintable(describe(image.pixelColor(shown))));
    QVERIFY2(near(image.pixelColor(covered), Qt::black), qPrintable(describe(image.pixelColor(covered))));
}

// Rows where plain arithmetic on the stored numbers would overflow or yield NaN. Each either names
// a point that must show, with a sound sector behind it, or expects no green in the whole gauge.
void TestGaugeDrawing::croppedCircularExtremes_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QPoint>("covered");
    // With bounds of minus and plus this value, maximum minus minimum overflows to infinity. 0
    // must still come out as one half, 90 degrees of sweep. 1e308 comes to about 0.78, some 140
    // degrees, so three o'clock is shown and nine o'clock is not.
    const double most = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A null shown point: no part of the image shows. The image fills the gauge at (100, 100).
    QTest::newRow("empty range") << 50.0 << 50.0 << 80.0 << 0.0 << 180.0 << QPoint() << QPoint();
    QTest::newRow("middle of a double's whole range")
            << -most << most << 0.0 << 0.0 << 180.0 << QPoint(175, 125) << QPoint(175, 175);
    QTest::newRow("value near a double's limit")
            << -most << most << 1e308 << 0.0 << 180.0 << QPoint(175, 150) << QPoint(125, 150);
    QTest::newRow("maximum not a number") << 0.0 << nan << 50.0 << 0.0 << 180.0 << QPoint() << QPoint();
    QTest::newRow("minimum infinite") << -inf << 100.0 << 50.0 << 0.0 << 180.0 << QPoint() << QPoint();
    QTest::newRow("value not a number") << 0.0 << 100.0 << nan << 0.0 << 180.0 << QPoint() << QPoint();
    QTest::newRow("sweep infinite") << 0.0 << 100.0 << 50.0 << 0.0 << inf << QPoint() << QPoint();
    // A sweep this long covers the full circle, so nine o'clock is green and there is no covered
    // point to name.
    QTest::newRow("sweep at a double's limit")
            << 0.0 << 100.0 << 100.0 << 0.0 << most << QPoint(125, 150) << QPoint();
    QTest::newRow("start not a number") << 0.0 << 100.0 << 100.0 << nan << 180.0 << QPoint() << QPoint();
    // 3.6e12 degrees are exactly 10^10 turns, leaving a start of 90; half of the sweep then runs
    // from 90 to 180 degrees, the bottom right quarter. A double holds this sum exactly.
    QTest::newRow("start many turns on")
            << 0.0 << 100.0 << 50.0 << 3.6e12 + 90 << 180.0 << QPoint(175, 175) << QPoint(175, 125);
}

// Stored values at or beyond a double's limits draw a sound arc or none, and never an arc the
// painter refuses.
void TestGaugeDrawing::croppedCircularExtremes()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(QPoint, shown);
    QFETCH(QPoint, covered);
    // A path given a number that is not finite makes Qt print a warning while the pixels may still
    // look right, so the warning itself fails the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainterPath")));
    api::GaugeConfig g = gauge(api::CroppedCircularImage, 100, 100, 100, 100, value);
    api::GaugeConfigCroppedCircularImage *circular = g.mutable_croppedcircularimageconfig();
    circular->set_filename("square.png");
    circular->set_minvalue(min);
    circular->set_maxvalue(max);
    circular->set_startangle(start);
    circular->set_sweepangle(sweep);
    const QImage image = draw({ g });
    QVERIFY(!image.isNull());
    // QPoint() is (0, 0), which lies outside the gauge and so can safely mean "nothing shows". The
    // whole box is searched then, as a stray sliver could lie anywhere.
    if (shown.isNull()) {
        QCOMPARE(countNear(image, QRect(100, 100, 100, 100), Qt::green), 0);
        return;
    }
    QVERIFY2(near(image.pixelColor(shown), Qt::green), qPrintable(describe(image.pixelColor(shown))));
    if (!covered.isNull())
        QVERIFY2(near(image.pixelColor(covered), Qt::black), qPrintable(describe(image.pixelColor(covered))));
}

// Each size differs from the image's by an even number both ways, which lets the test halve the
// difference without losing half a pixel. A size added here has to keep to that.
void TestGaugeDrawing::drawnAtTheImageSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("held");
    // The needle is 10 by 80, the square 100 by 100; the size the file holds is centred where the
    // image's own would be.
    QTest::newRow("dial in a larger box") << int(api::Dial) << QSize(200, 200);
    QTest::newRow("dial in a wider box") << int(api::Dial) << QSize(110, 80);
    QTest::newRow("dial in a smaller box") << int(api::Dial) << QSize(4, 20);
    QTest::newRow("dial without a size") << int(api::Dial) << QSize(0, 0);
    QTest::newRow("circular image in a larger box") << int(api::CroppedCircularImage) << QSize(300, 300);
    QTest::newRow("circular image in a smaller box") << int(api::CroppedCircularImage) << QSize(40, 40);
    QTest::newRow("circular image in a flat box") << int(api::CroppedCircularImage) << QSize(300, 60);
}

// A dial or a cropped circular image whose file holds another size than its image's draws as one
// that holds the image's: the needle turns about its own pivot, the sector's radius is the image's.
void TestGaugeDrawing::drawnAtTheImageSize()
{
    QFETCH(int, type);
    QFETCH(QSize, held);
    const bool dial = type == api::Dial;
    const QSize image = dial ? QSize(10, 80) : QSize(100, 100);
    const QPoint corner(150, 100);
    const auto gaugeOf = [&](const QSize &size) {
        // Moves the box so that its centre stays where the image's own would be. For a dial held
        // at 200 by 200 that is (150, 100) - (95, 60) = (55, 40), with the centre at (155, 140),
        // as for 10 by 80 at (150, 100). A smaller box moves the other way: 4 by 20 goes to (153,
        // 130).
        const QPoint at = corner - QPoint((size.width() - image.width()) / 2,
                                          (size.height() - image.height()) / 2);
        api::GaugeConfig g = gauge(api::GaugeType(type), at.x(), at.y(), size.width(),
                                   size.height(), 70);
        // Both kinds of settings are filled in and the type picks one, so a single lambda serves
        // all rows. Minimum values are left at 0.
        api::GaugeConfigDial *needle = g.mutable_dialconfig();
        needle->set_filename("needle.png");
        needle->set_maxvalue(100);
        needle->set_minangle(-90);
        needle->set_maxangle(90);
        needle->set_pivotx(5);
        needle->set_pivoty(75);
        api::GaugeConfigCroppedCircularImage *circular = g.mutable_croppedcircularimageconfig();
        circular->set_filename("square.png");
        circular->set_maxvalue(100);
        circular->set_startangle(30);
        circular->set_sweepangle(360);
        return g;
    };
    // The picture to match, drawn with the image's own size. It is checked on its own first, since
    // a gauge that drew nothing would be equal at every size.
    const QImage own = draw({ gaugeOf(image) });
    QVERIFY(!own.isNull());
    // The needle has 800 pixels in all, and turning it smooths its edges, so only half of them are
    // asked to be pure red.
    QVERIFY(countNear(own, own.rect(), dial ? QColor(Qt::red) : QColor(Qt::green)) > 400);
    // At 70 the needle points 36 degrees right of up, about (155, 175); the sector leaves the
    // square's corners covered.
    if (dial)
        QVERIFY(near(own.pixelColor(155 + 24, 175 - 32), Qt::red));
    else
        QVERIFY(near(own.pixelColor(corner + QPoint(2, 97)), Qt::black));
    // The comparison is exact and covers the whole window, so a needle shifted by a pixel or a
    // sector with another radius fails.
    const QImage drawn = draw({ gaugeOf(held) });
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, own);
}

// An image stretched to the gauge; one whose file is missing draws an outline and the name.
void TestGaugeDrawing::imageOrItsOutline()
{
    // Deliberately another shape than the square 20 by 20 file, so the image must be stretched on
    // each axis separately to cover the box.
    api::GaugeConfig present = gauge(api::Image, 20, 20, 150, 60);
    present.mutable_imageconfig()->set_filename("red.png");
    api::GaugeConfig missing = gauge(api::Image, 20, 150, 300, 100);
    missing.mutable_imageconfig()->set_filename("absent.png");
    const QImage image = draw({ present, missing });
    QVERIFY(!image.isNull());
    // Every one of the 9,000 pixels has to be red: no margin kept for the aspect ratio, and no
    // edge faded by the scaling.
    QCOMPARE(countNear(image, QRect(20, 20, 150, 60), Qt::red), 150 * 60);
    // Lit pixels along the outline's edges and inside, where the name is.
    const auto lit = [&image](const QRect &area) {
        // Counts bright pixels of whatever colour, as the outline and the name are tested for
        // being there and not for their exact shade. A lightness of 100 out of 255 leaves out
        // faint smoothing.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y).lightness() > 100 ? 1 : 0;
        return count;
    };
    // The thresholds are well below the edges' lengths, 300 and 100 pixels, so a dashed or partly
    // smoothed line passes too, but an empty box does not.
    QVERIFY(lit(QRect(20, 150, 300, 1)) > 100);
    QVERIFY(lit(QRect(20, 150, 1, 100)) > 30);
    QVERIFY(lit(QRect(60, 180, 220, 40)) > 20);
}

// The camera's test picture fitted with its aspect ratio kept, and mirrored when asked.
void TestGaugeDrawing::cameraPicture()
{
    // Two gauges side by side, one mirrored, so that both come from the same frame and the same
    // picture.
    api::GaugeConfig plain = gauge(api::Camera, 0, 0, 200, 300);
    api::GaugeConfig flipped = gauge(api::Camera, 200, 0, 200, 300);
    flipped.mutable_cameraconfig()->set_fliphorizontal(true);
    const QImage image = draw({ plain, flipped });
    QVERIFY(!image.isNull());
    // 640 by 360 fitted into 200 by 300: 200 by 112.5, from y = 93.75.
    QVERIFY(near(image.pixelColor(100, 80), Qt::black));
    // The picture spans y 93.75 to 206.25, so 150 lies in it, while 80 and 220 fall on the empty
    // strips above and below.
    QVERIFY(!near(image.pixelColor(100, 150), Qt::black));
    QVERIFY(near(image.pixelColor(100, 220), Qt::black));
    // The marker in the picture's top-left corner, and mirrored in the top-right one.
    QVERIFY(near(image.pixelColor(7, 100), Qt::black));
    // Each x is mirrored within its own gauge: 193 is 200 - 7, 393 is 400 - 7 and 207 is 200 + 7.
    // The marker is as black as the ground, so the opposite corner must be seen to be bright for
    // the test to tell the sides apart.
    QVERIFY(!near(image.pixelColor(193, 100), Qt::black));
    QVERIFY(near(image.pixelColor(393, 100), Qt::black));
    QVERIFY(!near(image.pixelColor(207, 100), Qt::black));
}

// In the second row the default entry names layer 8, which the document lacks. In the third,
// marked by -1, the entry names the existing layer 7 but is not flagged as the default. Both must
// draw nothing.
void TestGaugeDrawing::layerGroup_data()
{
    QTest::addColumn<int>("defaultLayer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the default layer") << 7 << true;
    QTest::newRow("a layer that does not exist") << 8 << false;
    QTest::newRow("no default entry") << -1 << false;
}

// The default layer's gauges at the layer's size, from the gauge's corner, cut to the gauge.
void TestGaugeDrawing::layerGroup()
{
    QFETCH(int, defaultLayer);
    QFETCH(bool, shown);
    api::Layer layer;
    layer.set_layerid(7);
    layer.set_width(200);
    layer.set_height(200);
    api::GaugeConfig fill = gauge(api::ColourFade, 0, 0, 200, 200);
    // The gauge's value of 0 lies in the middle band, which runs from the unset 0 to the 100 given
    // below, so the whole layer is plain green.
    fill.mutable_colourfadeconfig()->set_midcolour("#00ff00");
    fill.mutable_colourfadeconfig()->set_miduppervalue(100);
    *layer.add_gaugeconfigs() = fill;

    // The gauge covers x 100 to 200 and y 50 to 150. The layer is twice as large and would reach
    // (300, 250) uncut, so (250, 100) and (150, 200), checked below, would turn green without the
    // cut.
    api::GaugeConfig group = gauge(api::LayerGroup, 100, 50, 100, 100);
    api::LayerConfig *entry = group.mutable_layergroupconfig()->add_layerconfigs();
    entry->set_layerid(defaultLayer < 0 ? 7 : defaultLayer);
    entry->set_isdefaultlayer(defaultLayer >= 0);
    const QImage image = draw({ group }, { layer });
    QVERIFY(!image.isNull());
    // Compares the two truths, so the rows without a layer fail when green shows just as the first
    // fails when it does not.
    QCOMPARE(near(image.pixelColor(150, 100), Qt::green), shown);
    // Cut to the gauge.
    QVERIFY(near(image.pixelColor(250, 100), Qt::black));
    QVERIFY(near(image.pixelColor(150, 200), Qt::black));
}

// The Z layer decides first, then the gauge's type, then the place in the list. At half opacity
// blue over red mixes to (128, 0, 128); at 0 the upper gauge leaves the red untouched.
void TestGaugeDrawing::stackingAndOpacity_data()
{
    QTest::addColumn<int>("firstZ");
    QTest::addColumn<int>("secondZ");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<float>("secondOpacity");
    QTest::addColumn<QColor>("colour");
    // A red bar first in the list, then a blue gauge over the same place.
    QTest::newRow("higher Z on top") << 2 << 1 << int(api::Bar) << 100.f << QColor(255, 0, 0);
    QTest::newRow("equal Z, later in the list") << 1 << 1 << int(api::Bar) << 100.f << QColor(0, 0, 255);
    QTest::newRow("equal Z, higher type") << 1 << 1 << int(api::ColourFade) << 100.f << QColor(0, 0, 255);
    QTest::newRow("half opaque") << 1 << 2 << int(api::Bar) << 50.f << QColor(128, 0, 128);
    QTest::newRow("invisible") << 1 << 2 << int(api::Bar) << 0.f << QColor(255, 0, 0);
}

void TestGaugeDrawing::stackingAndOpacity()
{
    QFETCH(int, firstZ);
    QFETCH(int, secondZ);
    QFETCH(int, secondType);
    QFETCH(float, secondOpacity);
    QFETCH(QColor, colour);
    // Prepares both kinds of gauge at once. As a bar, the value 1 of a maximum of 1 fills the box;
    // as a fade, the same 1 lies in the middle band of 0 to 100 and shows the given colour. Either
    // way the box is one plain colour.
    const auto full = [](api::GaugeType type, int z, const char *colour) {
        api::GaugeConfig g = gauge(type, 100, 100, 100, 100, 1);
        g.set_zlayer(z);
        g.mutable_barconfig()->set_maxvalue(1);
        g.mutable_barconfig()->set_direction(api::Right);
        g.mutable_barconfig()->set_colour(colour);
        g.mutable_colourfadeconfig()->set_midcolour(colour);
        g.mutable_colourfadeconfig()->set_miduppervalue(100);
        return g;
    };
    api::GaugeConfig second = full(api::GaugeType(secondType), secondZ, "#0000ff");
    second.set_opacity(secondOpacity);
    // The ColourFade gauge comes first in the list so that only its type can raise it.
    const QList<api::GaugeConfig> gauges = secondType == api::ColourFade
            ? QList<api::GaugeConfig> { second, full(api::Bar, firstZ, "#ff0000") }
            : QList<api::GaugeConfig> { full(api::Bar, firstZ, "#ff0000"), second };
    const QImage image = draw(gauges);
    QVERIFY(!image.isNull());
    // Samples the middle, where both gauges lie, with a tolerance of 3 that takes up rounding in
    // the half-opaque mix.
    QVERIFY2(near(image.pixelColor(150, 150), colour, 3), qPrintable(describe(image.pixelColor(150, 150))));
}

// Transparency comes from three sources here: the gauge's opacity, the image's own pixels and the
// colour's alpha. "#80ff0000" has its alpha first, 0x80 = 128, so it mixes just like veil.png, to
// 128 red and 127 blue.
void TestGaugeDrawing::seenThroughWhereClear_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fill"); ///< the image's file, or the bar's colour
    QTest::addColumn<float>("opacity");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Over a blue bar filling 100, 100 to 200, 200.
    QTest::newRow("opaque image") << int(api::Image) << "red.png" << 100.f << QPoint(175, 175)
                                  << QColor(255, 0, 0);
    QTest::newRow("opaque image, half opaque gauge")
            << int(api::Image) << "red.png" << 50.f << QPoint(150, 150) << QColor(128, 0, 127);
    // Together with the next row this shows that one image can hide what lies beneath in one place
    // and leave it visible in another.
    QTest::newRow("image's opaque part") << int(api::Image) << "corner.png" << 100.f
                                         << QPoint(125, 125) << QColor(255, 0, 0);
    QTest::newRow("image's clear part") << int(api::Image) << "corner.png" << 100.f
                                        << QPoint(175, 175) << QColor(0, 0, 255);
    QTest::newRow("translucent image") << int(api::Image) << "veil.png" << 100.f
                                       << QPoint(150, 150) << QColor(128, 0, 127);
    QTest::newRow("opaque colour") << int(api::Bar) << "#ff0000" << 100.f << QPoint(150, 150)
                                   << QColor(255, 0, 0);
    QTest::newRow("translucent colour") << int(api::Bar) << "#80ff0000" << 100.f
                                        << QPoint(150, 150) << QColor(128, 0, 127);
}

// What lies beneath shows through the clear and translucent parts of what is drawn over it,
// and nowhere else.
void TestGaugeDrawing::seenThroughWhereClear()
{
    QFETCH(int, type);
    QFETCH(QString, fill);
    QFETCH(float, opacity);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    api::GaugeConfig under = gauge(api::Bar, 100, 100, 100, 100, 1);
    under.mutable_barconfig()->set_maxvalue(1);
    under.mutable_barconfig()->set_direction(api::Right);
    under.mutable_barconfig()->set_colour("#0000ff");
    // Copies the lower gauge's place, value and direction, so the two cover each other fully. The
    // fill goes into both the bar's colour and the image's file name; the type decides which of
    // them is read, and the other has no effect.
    api::GaugeConfig over = under;
    over.set_type(api::GaugeType(type));
    over.set_zlayer(1);
    over.set_opacity(opacity);
    over.mutable_barconfig()->set_colour(fill.toStdString());
    over.mutable_imageconfig()->set_filename(fill.toStdString());
    const QImage image = draw({ under, over });
    QVERIFY(!image.isNull());
    QVERIFY2(near(image.pixelColor(at), colour, 3), qPrintable(describe(image.pixelColor(at))));
}

// An edit of one gauge's test value redraws that gauge and leaves the others' items alone.
void TestGaugeDrawing::oneEditRedrawsItsGauge()
{
    api::GaugeConfig bar = gauge(api::Bar, 0, 0, 200, 100, 25);
    bar.mutable_barconfig()->set_maxvalue(100);
    bar.mutable_barconfig()->set_direction(api::Right);
    bar.mutable_barconfig()->set_colour("#00ff00");
    api::GaugeConfig image = gauge(api::Image, 250, 0, 20, 20);
    image.mutable_imageconfig()->set_filename("red.png");
    // Loads the document and draws it once before anything is remembered, so the item and the
    // revision noted next are those of a finished screen.
    QVERIFY(!draw({ bar, image }).isNull());
    QQuickItem *other = m_scene->gaugeItem(1);
    const int revision = m_scene->itemsRevision();

    // Changes the message directly and then emits the signal by hand, which leaves the presenter's
    // verbs out of it: what is tested is the scene's answer to a single changed path. The signal
    // has to come after the change, as the scene reads the document when told.
    auto *document = static_cast<api::DashFunctionConfig *>(m_root->message());
    document->mutable_screens()->mutable_screenconfigs(0)->mutable_gaugeconfigs(0)->set_testvalue(75);
    emit m_root->dataChanged(gaugeList + QStringLiteral("[0].testValue"));
    const QImage drawn = grab();
    // At 25 the bar ends at x 50, at 75 it ends at 150, so a green pixel at 145 proves the redraw.
    QVERIFY(near(drawn.pixelColor(145, 50), Qt::green));
    // The same pointer and an unchanged revision show that the items were kept and not rebuilt,
    // which the picture alone could not tell.
    QCOMPARE(m_scene->gaugeItem(1), other);
    QCOMPARE(m_scene->itemsRevision(), revision);
    QCOMPARE(m_scene->gaugeItem(0)->property("value").toDouble(), 75.0);
}

// Gauges that draw the same image share it: removing one, or showing another image for a
// while, leaves the others drawing it.
void TestGaugeDrawing::sharedImageOutlivesOneOfItsGauges()
{
    const auto picture = [](int x, const char *fileName) {
        api::GaugeConfig g = gauge(api::Image, x, 0, 50, 50);
        g.mutable_imageconfig()->set_filename(fileName);
        return g;
    };
    // Three gauges on one file, so that one can go and another can change while a third still
    // needs the image.
    QImage image = draw({ picture(0, "red.png"), picture(100, "red.png"), picture(200, "red.png") });
    QVERIFY(!image.isNull());
    for (const int x : { 25, 125, 225 })
        QVERIFY2(near(image.pixelColor(x, 25), Qt::red), qPrintable(describe(image.pixelColor(x, 25))));

    auto *document = static_cast<api::DashFunctionConfig *>(m_root->message());
    auto *gauges = document->mutable_screens()->mutable_screenconfigs(0)->mutable_gaugeconfigs();
    // Sets the file name in the message, then announces that one field. The list pointer above
    // stays usable because these edits change the message in place and never load a new document.
    const auto showAt = [&](int index, const char *fileName) {
        gauges->Mutable(index)->mutable_imageconfig()->set_filename(fileName);
        emit m_root->dataChanged(gaugeList + QStringLiteral("[%1].imageConfig.fileName").arg(index));
    };
    // The message shrinks first and only the end of the removal is announced, so the scene finds
    // the shorter list when it looks. The opposite order would show it three gauges still.
    gauges->RemoveLast();
    emit m_root->endRemoveRows(gaugeList);
    QCOMPARE(m_scene->count(), 2);
    showAt(0, "blue.png");
    image = grab();
    // One gauge has gone and one has turned blue, yet the middle one must still draw red; the
    // removed gauge's place must be black again.
    QVERIFY(near(image.pixelColor(25, 25), Qt::blue));
    QVERIFY(near(image.pixelColor(125, 25), Qt::red));
    QVERIFY(near(image.pixelColor(225, 25), Qt::black));

    // The red image, held by no gauge for a frame, drawn again by both.
    showAt(1, "blue.png");
    // This grab is needed for more than its pixel: it draws a whole frame in which both gauges
    // show blue. Without it the red image would never be without a user before it is asked for
    // again.
    QVERIFY(near(grab().pixelColor(125, 25), Qt::blue));
    showAt(0, "red.png");
    showAt(1, "red.png");
    image = grab();
    QVERIFY2(near(image.pixelColor(25, 25), Qt::red), qPrintable(describe(image.pixelColor(25, 25))));
    QVERIFY2(near(image.pixelColor(125, 25), Qt::red), qPrintable(describe(image.pixelColor(125, 25))));
}

// Each row has starting gauges, the steps to take and whether the final picture differs from the
// first. That last column guards the test itself: a step that had no effect would otherwise pass,
// as an unchanged redraw also matches a fresh one.
void TestGaugeDrawing::redrawMatchesFreshDraw_data()
{
    QTest::addColumn<QList<api::GaugeConfig>>("gauges");
    // Each step drawn before the next.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("changesPicture");

    // An area of 800 by 600 drawn at half its size. The needle (10 by 80, its pivot 5 px from
    // its sides and 75 px from its top) turns about the middle of the area.
    api::GaugeConfig dial = gauge(api::Dial, 395, 225, 10, 80, 30);
    // The box at (395, 225) plus the pivot (5, 75) gives (400, 300), the middle of the area. The
    // value 30 points at -36 degrees, and 80 turns it to 54.
    api::GaugeConfigDial *needle = dial.mutable_dialconfig();
    needle->set_filename("needle.png");
    needle->set_maxvalue(100);
    needle->set_minangle(-90);
    needle->set_maxangle(90);
    needle->set_pivotx(5);
    needle->set_pivoty(75);
    // A bar reaching beyond the area's right edge, empty below its range.
    api::GaugeConfig bar = gauge(api::Bar, 600, 400, 300, 100, -10);
    // At 80 the bar is 240 wide and would end at x 840, past the area's 800, so this gauge also
    // tests the cut at the edge. At its starting value of -10 it draws nothing.
    bar.mutable_barconfig()->set_maxvalue(100);
    bar.mutable_barconfig()->set_direction(api::Right);
    bar.mutable_barconfig()->set_colour("#00ff00");
    // A bar in another place and colour that is full from the start, so that an item taking over
    // from the empty one has everything to change: position, fill and colour.
    api::GaugeConfig fullBar = bar;
    fullBar.set_xpos(100);
    fullBar.set_ypos(100);
    fullBar.set_testvalue(100);
    fullBar.mutable_barconfig()->set_colour("#ff00ff");
    // This gauge and the next start at 0, with nothing uncovered, so the edit has to bring in an
    // image that was not drawn before: 60 of 100 rows for the crop, 270 of 360 degrees for the
    // sector.
    api::GaugeConfig cropped = gauge(api::CroppedImage, 100, 400, 100, 100, 0);
    cropped.mutable_croppedimageconfig()->set_filename("square.png");
    cropped.mutable_croppedimageconfig()->set_maxvalue(100);
    cropped.mutable_croppedimageconfig()->set_direction(api::Up);
    api::GaugeConfig circular = gauge(api::CroppedCircularImage, 250, 400, 100, 100, 0);
    circular.mutable_croppedcircularimageconfig()->set_filename("square.png");
    circular.mutable_croppedcircularimageconfig()->set_maxvalue(100);
    circular.mutable_croppedcircularimageconfig()->set_sweepangle(360);
    // The value 0 matches neither entry, so no image is drawn until the edit sets it to 2, the
    // blue one.
    api::GaugeConfig multi = gauge(api::MultiImage, 500, 50, 100, 100, 0);
    for (const auto &[value, file] : { std::pair(1.0, "red.png"), std::pair(2.0, "blue.png") }) {
        api::ValueWithFilename *entry = multi.mutable_multiimageconfig()->add_images();
        entry->set_value(value);
        entry->set_filename(file);
    }
    api::GaugeConfig status = gauge(api::Status, 100, 50, 300, 80, 3);
    status.mutable_statusconfig()->set_pixelsize(40);
    // The only entry is for the value 1 while the gauge stands at 3, so nothing shows; the step
    // appends the missing entry for 3 and must bring up text and background.
    api::StatusText *other = status.mutable_statusconfig()->add_texts();
    other->set_value(1);
    other->set_text("Off");

    // The step keeps copies of the path and the value, because it runs in the test function, after
    // this one has returned and its locals are gone. A capture by reference would dangle.
    const auto edit = [](const QString &path, const QVariant &value) {
        return Step([path, value](ConfigurationPresenter &config, QQuickItem *context) {
            config.modify(context, ConfigurationCommand::Edit, gaugeList + path, value);
        });
    };
    // Holding edit by reference is fine here, since testValue is only called while this function
    // runs; the step it returns has its own copies.
    const auto testValue = [&edit](double value) {
        return edit(QStringLiteral("[0].testValue"), value);
    };
    const Step undo = [](ConfigurationPresenter &config, QQuickItem *context) {
        config.undo(context);
    };
    // Opens a group that gathers the edits up to endGroup into one undo. In the slider row the
    // values 60, 20 and -5 are written within a group, and a single undo must bring back the full
    // bar's 100.
    const Step startGroup = [](ConfigurationPresenter &config, QQuickItem *context) {
        config.startUndoGroup(context);
    };
    const Step endGroup = [](ConfigurationPresenter &config, QQuickItem *context) {
        config.endUndoGroup(context);
    };
    // Runs two changes as one step, so no frame is drawn between them. The slider row uses it to
    // open and close its group without a frame of its own.
    const auto both = [](const Step &first, const Step &second) {
        return Step([first, second](ConfigurationPresenter &config, QQuickItem *context) {
            first(config, context);
            second(config, context);
        });
    };
    // Takes the second gauge to the top of the list. The other gauge of these rows is an empty
    // bar, so the picture must stay the same while both items swap what they draw.
    const Step moveUp = [](ConfigurationPresenter &config, QQuickItem *context) {
        config.modify(context, ConfigurationCommand::Move, gaugeList + QStringLiteral("[1]"), 0);
    };

    QTest::newRow("needle turned by the test value")
            << QList { dial } << QList { testValue(80) } << true;
    QTest::newRow("bar growing from empty") << QList { bar } << QList { testValue(80) } << true;
    QTest::newRow("cropped image uncovered from nothing")
            << QList { cropped } << QList { testValue(60) } << true;
    QTest::newRow("circular sector growing from nothing")
            << QList { circular } << QList { testValue(75) } << true;
    QTest::newRow("multi-image starting to match")
            << QList { multi } << QList { testValue(2) } << true;
    QTest::newRow("status entry added to its list")
            << QList { status }
            << QList { Step([](ConfigurationPresenter &config, QQuickItem *context) {
                   config.modify(context, ConfigurationCommand::Append,
                                 gaugeList + QStringLiteral("[0].statusConfig.texts"),
                                 QVariantMap { { "value", 3 }, { "text", "Pit" },
                                               { "textColour", "#ffffff" },
                                               { "backgroundColour", "#0000ff" } });
               }) }
            << true;
    // The items stay by place: the first one, an empty bar, takes over the full one.
    QTest::newRow("first gauge removed from the list")
            << QList { bar, fullBar }
            << QList { Step([](ConfigurationPresenter &config, QQuickItem *context) {
                   config.modify(context, ConfigurationCommand::Remove,
                                 gaugeList + QStringLiteral("[0]"));
               }) }
            << false;
    QTest::newRow("gauge moved up the list") << QList { bar, fullBar } << QList { moveUp } << false;
    QTest::newRow("move undone") << QList { bar, fullBar } << QList { moveUp, undo } << false;
    QTest::newRow("test value change undone")
            << QList { dial, bar } << QList { testValue(80), undo } << false;
    // A slider's drag is one undo step; the bar it emptied fills again.
    QTest::newRow("slider drag undone")
            << QList { fullBar, dial }
            << QList { both(startGroup, testValue(60)), testValue(20), both(testValue(-5), endGroup),
                       undo }
            << false;
}

// What a change draws again on the shown screen is what a screen made afresh in that state
// draws: no piece away from its gauge, unscaled or uncut by the area's edge.
void TestGaugeDrawing::redrawMatchesFreshDraw()
{
    QFETCH(QList<api::GaugeConfig>, gauges);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, changesPicture);
    // Twice the shown size, so every piece has to be scaled by one half; a piece placed without
    // the scale would land elsewhere and differ from the fresh picture. cleanup() puts the usual
    // area back.
    makeScene(QSize(800, 600));
    const QImage before = draw(gauges);
    QVERIFY(!before.isNull());

    QImage redrawn;
    // A frame is drawn after every step, so each change builds on what the renderer kept from the
    // one before. Running all steps first would test only the last state. Just the final frame is
    // compared.
    for (const Step &step : steps) {
        step(*m_config, m_scene);
        redrawn = grab();
        QVERIFY(!redrawn.isNull());
    }
    // The new scene reads the document as the steps left it. Calling draw() here instead would
    // load the starting gauges again and undo them.
    makeScene(QSize(800, 600));
    const QImage fresh = grab();
    QVERIFY(!fresh.isNull());

    // At least one pixel must not be black, or two empty screens would count as a match.
    QVERIFY(countNear(fresh, fresh.rect(), Qt::black) < fresh.width() * fresh.height());
    QCOMPARE(fresh != before, changesPicture);
    // Compared by hand instead of with QCOMPARE, so that the failure tells how many pixels differ
    // and where they lie.
    if (redrawn != fresh) {
        int differing = 0;
        // Starts as a null rectangle, which gives way to the first pixel united with it, and grows
        // to the smallest box around all differing pixels.
        QRect where;
        for (int y = 0; y < fresh.height(); ++y) {
            for (int x = 0; x < fresh.width(); ++x) {
                if (redrawn.pixel(x, y) != fresh.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, within (%2, %3) to (%4, %5)")
                                 .arg(differing)
                                 .arg(where.left())
                                 .arg(where.top())
                                 .arg(where.right())
                                 .arg(where.bottom())));
    }
}

// A node added below a root that lies in the window's tree is taken in by the renderer from
// inside the gauge's own update; so a gauge that needs new nodes hands back a new root, which the
// window takes in itself, and changes the nodes it has in place otherwise.
void TestGaugeDrawing::newNodesComeWithANewRoot()
{
    // The value below the range gives a bar without any fill, so the gauge begins with a root and
    // no pieces.
    api::GaugeConfig bar = gauge(api::Bar, 50, 50, 200, 40, -10);
    bar.mutable_barconfig()->set_maxvalue(100);
    bar.mutable_barconfig()->set_direction(api::Right);
    bar.mutable_barconfig()->set_colour("#00ff00");
    QVERIFY(!draw({ bar }).isNull());
    QQuickItem *item = nullptr;
    // Searches the scene's items level by level, since the gauge item may lie at any depth below
    // it. It is known by its class name alone, so renaming that class makes the check after the
    // loop fail.
    QList<QQuickItem *> below = m_scene->childItems();
    while (!item && !below.isEmpty()) {
        QQuickItem *next = below.takeFirst();
        if (next->inherits("GaugeItem"))
            item = next;
        below += next->childItems();
    }
    QVERIFY(item);
    // Asks Qt Quick's private item data anew at each call, because an update may put another node
    // in place. A missing node counts as -1 pieces, which keeps it apart from a root without
    // children.
    const auto paintNode = [item] { return QQuickItemPrivate::get(item)->paintNode; };
    const auto pieces = [&paintNode] { return paintNode() ? paintNode()->childCount() : -1; };
    // An empty gauge still has its root node. The pointer is kept for comparison only and never
    // followed later, since the node may be deleted once another has replaced it.
    const QSGNode *empty = paintNode();
    QVERIFY(empty);
    QCOMPARE(pieces(), 0);

    const QString value = gaugeList + QStringLiteral("[0].testValue");
    // Growing from nothing to 50 needs nodes that do not exist yet, the case in which a new root
    // is expected.
    m_config->modify(ConfigurationCommand::Edit, value, 50.0);
    QVERIFY(!grab().isNull());
    const QSGNode *filled = paintNode();
    QVERIFY(filled != empty);
    // The new root hangs directly below the item's container node, which shows that the window
    // itself has put it into its tree.
    QCOMPARE(filled->parent(), QQuickItemPrivate::get(item)->childContainerNode());
    QVERIFY(pieces() > 0);
    // Noted to be compared with the count at 80, where the same nodes should only change their
    // shape.
    const int filledPieces = pieces();

    // The same pieces, drawn further: the root and its nodes stay.
    m_config->modify(ConfigurationCommand::Edit, value, 80.0);
    QVERIFY(!grab().isNull());
    // The same address as before: the longer fill was drawn by changing nodes in place.
    QCOMPARE(paintNode(), filled);
    QCOMPARE(pieces(), filledPieces);

    // Fewer pieces: the root stays, the nodes it no longer needs go.
    m_config->modify(ConfigurationCommand::Edit, value, -10.0);
    QVERIFY(!grab().isNull());
    // Emptying the bar does not call for a new root, unlike filling it: taking nodes away from a
    // root in the tree is allowed, and only adding them is not. The root returns to the state the
    // test began with, without children.
    QCOMPARE(paintNode(), filled);
    QCOMPARE(pieces(), 0);
}

// QGuiApplication is enough, as the gauges are Qt Quick items and no widget is made.
int main(int argc, char *argv[])
{
    return TestSupport::runOnTestDisplay<TestGaugeDrawing, QGuiApplication>(argc, argv);
}

#include "tst_gaugedrawing.moc"

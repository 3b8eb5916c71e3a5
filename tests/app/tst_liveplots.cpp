// The live plots page of the whole application on the test X server, fed by the display
// simulator on loopback through the live road: the three stacked plots draw the simulator's
// values, and pause, zoom, the cursor and the plot settings act through the page.

#include "channelmanager.h"
#include "colorpickertypes.h"
#include "communications.h"
#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "devicepresenter.h"
#include "devicesimulator.h"
#include "gputimeplot.h"
#include "objectgraph.h"
#include "pagepresenter.h"
#include "statewait.h"
#include "statuspresenter.h"
#include "windowfixture.h"
#include "tvquickview.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SortFilterProxyModelPlugin)

namespace {

// The simulator's engine speed, throttle, vehicle speed and coolant temperature.
constexpr quint32 engineSpeed = 0x01000000 | 100;
constexpr quint32 throttle = 0x01000000 | 1002;
constexpr quint32 vehicleSpeed = 0x01000000 | 1501;
constexpr quint32 coolant = 0x01000000 | 1101;

bool near(QRgb pixel, const QColor &colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance
            && std::abs(qGreen(pixel) - colour.green()) <= tolerance
            && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// Share of the area's columns that hold a pixel of the colour: a line drawn across the area
/// crosses every column, wherever its values put it.
double columnsCrossed(const QImage &image, const QRect &area, const QColor &colour)
{
    int crossed = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool found = false;
        for (int y = area.top(); y <= area.bottom() && !found; ++y)
            found = near(image.pixel(x, y), colour);
        crossed += found ? 1 : 0;
    }
    return double(crossed) / area.width();
}

}

class TestLivePlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threePlotsFollowTheSimulator();
    void pauseZoomAndCursor();
    void plotSettingsAreStored();

private:
    QObject *find(const char *objectName) const;
    GpuTimePlot *plotOf(int number) const;
    /// The plot's area in the window, whole height, in the columns beside the legend and the
    /// time caption.
    QRect drawingArea(int number) const;
    QImage grab(const char *name) const;
    void clickAt(QQuickItem *item, QPointF position) const;

    QTemporaryDir m_files;
    TestSupport::WindowFixture m_app { QStringLiteral(FIXTURE_CHANNELS_DB) };
    std::unique_ptr<ObjectGraph> &m_graph = m_app.graph;
};

using TestSupport::WindowFixture;

void TestLivePlots::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_WITHOUT_TEST_DISPLAY("drawn plots need the test X server (LUMARET_TEST_DISPLAY)");
    WindowFixture::failOnQmlWarnings();
    QVERIFY(m_files.isValid());
    QVERIFY(m_app.startSimulator());

    QSettings settings;
    WindowFixture::writeBaseSettings(settings);
    // The plots' stored settings, as the page writes them: JSON text per key.
    const auto ids = [](std::initializer_list<quint32> list) {
        QStringList entries;
        for (int i = 0; i < 8; ++i)
            entries.append(QString::number(i < int(list.size()) ? *(list.begin() + i) : 0));
        return QStringLiteral("[%1]").arg(entries.join(u','));
    };
    settings.setValue(QStringLiteral("miscSetting/liveplot1ids"), ids({ engineSpeed }));
    settings.setValue(QStringLiteral("miscSetting/liveplot1valueMin"), QStringLiteral("0"));
    settings.setValue(QStringLiteral("miscSetting/liveplot1valueMax"), QStringLiteral("8000"));
    settings.setValue(QStringLiteral("miscSetting/liveplot1autoscaleIndex"), QStringLiteral("-1"));
    settings.setValue(QStringLiteral("miscSetting/liveplot2ids"), ids({ throttle, vehicleSpeed }));
    settings.setValue(QStringLiteral("miscSetting/liveplot2valueMax"), QStringLiteral("250"));
    settings.setValue(QStringLiteral("miscSetting/liveplot2autoscaleIndex"), QStringLiteral("-1"));
    settings.setValue(QStringLiteral("miscSetting/liveplot3ids"), ids({ coolant }));
    settings.setValue(QStringLiteral("miscSetting/liveplot3autoscaleIndex"), QStringLiteral("0"));
    settings.sync();
    QVERIFY(m_app.startApplication());
    m_graph->pagePresenter->setPage(QStringLiteral("liveData"));
    WAIT_VERIFY(plotOf(1) && plotOf(2) && plotOf(3));
}

void TestLivePlots::cleanupTestCase()
{
    QVERIFY(m_app.stop());
}

QObject *TestLivePlots::find(const char *objectName) const
{
    return m_app.find(objectName);
}

GpuTimePlot *TestLivePlots::plotOf(int number) const
{
    QObject *wrapper = find(QStringLiteral("livePlot%1").arg(number).toLatin1());
    return wrapper ? wrapper->findChild<GpuTimePlot *>() : nullptr;
}

QRect TestLivePlots::drawingArea(int number) const
{
    GpuTimePlot *plot = plotOf(number);
    const QRectF whole = plot->mapRectToScene(plot->boundingRect());
    return QRectF(whole.left() + whole.width() * 0.3, whole.top(), whole.width() * 0.6,
                  whole.height())
            .toRect();
}

QImage TestLivePlots::grab(const char *name) const
{
    const QImage image = m_graph->view->grabWindow().convertToFormat(QImage::Format_RGB32);
    const QByteArray folder = qgetenv("LUMARET_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(name) + ".png"));
    return image;
}

void TestLivePlots::clickAt(QQuickItem *item, QPointF position) const
{
    QTest::mouseClick(m_graph->view.get(), Qt::LeftButton, {},
                      item->mapToScene(position).toPoint());
}

void TestLivePlots::threePlotsFollowTheSimulator()
{
    DataLoggerPresenter *presenter = m_graph->dataLoggerPresenter.get();
    WAIT_VERIFY(m_graph->device->connected());
    // A few seconds of the live stream in the window.
    WAIT_VERIFY(m_graph->dataLogger->length() >= 150);
    QVERIFY(presenter->followNewData());

    // The page restored each plot from its settings.
    QCOMPARE(plotOf(1)->plottedIds(), (IdList { engineSpeed, 0, 0, 0, 0, 0, 0, 0 }));
    QCOMPARE(plotOf(1)->valueMax(), 8000.0);
    QCOMPARE(plotOf(1)->autoscaleIndex(), -1);
    QCOMPARE(plotOf(2)->plottedIds().mid(0, 2), (IdList { throttle, vehicleSpeed }));
    QCOMPARE(plotOf(3)->autoscaleIndex(), 0);
    for (int number = 1; number <= 3; ++number)
        WAIT_VERIFY(plotOf(number)->height() > 80);

    // Each plot draws its channels in the slot colours while following: the plots that fall
    // short, on a fresh frame each time, until the stream has filled the checked columns.
    const QColor first = plotOf(1)->plottedColors().at(0);
    const QColor second = plotOf(2)->plottedColors().at(1);
    QImage image;
    const auto plotsShort = [&] {
        image = grab("liveplots-following");
        QStringList shortOf;
        for (int number = 1; number <= 3; ++number) {
            if (columnsCrossed(image, drawingArea(number), first) <= 0.95)
                shortOf << QString::number(number);
        }
        if (columnsCrossed(image, drawingArea(2), second) <= 0.95)
            shortOf << QStringLiteral("2 second");
        return shortOf.join(u' ');
    };
    WAIT_COMPARE(plotsShort(), QString());

    // And the next frames move with the stream.
    const QImage following = image.copy(drawingArea(1));
    WAIT_VERIFY(grab("liveplots-later").copy(drawingArea(1)) != following);

    // Paused, the drawn engine speed is the logged one: at each column's time the line runs
    // between the values of the two samples around that time (on a loaded machine samples can
    // lie many columns apart, the line straight between them). The plot leaves out the newest
    // sample and draws the one before it at the window's end, so the columns after the third
    // newest sample are not checked.
    QVERIFY(find("livePauseButton"));
    clickAt(qobject_cast<QQuickItem *>(find("livePauseButton")), { 10, 10 });
    WAIT_VERIFY(presenter->paused());
    GpuTimePlot *plot = plotOf(1);
    const DataLogger *logger = m_graph->dataLogger.get();
    // The columns the line must pass through, counted on a fresh frame each time: the frame drawn
    // just before the pause took effect may still be on screen on a busy machine.
    const auto unmatchedColumns = [&] {
        const QImage paused = grab("liveplots-paused");
        const QRectF area = plot->mapRectToScene(plot->boundingRect());
        // The samples' times in order: the log is a ring whose oldest sample is at its start.
        QList<TimestampMs> times;
        for (int k = 0; k < logger->length(); ++k)
            times.append(logger->timestamps().at((logger->startIndex() + k) % logger->length()));
        QStringList unmatched;
        int checked = 0;
        for (double fraction = 0.3; fraction < 0.96; fraction += 0.05) {
            const double x = area.width() * fraction;
            const auto time = TimestampMs(presenter->windowStartTimeMs()
                                          + fraction * presenter->windowTotalTimeMs());
            if (times.size() < 3 || time < times.constFirst() || time > times.at(times.size() - 3))
                continue;
            ++checked;
            const auto after = std::upper_bound(times.cbegin(), times.cend(), time);
            const TimestampMs previous = *(after - 1);
            const TimestampMs next = *after;
            const double y1 = area.height() * (1.0 - logger->valueAtTime(engineSpeed, previous) / 8000.0);
            const double y2 = area.height() * (1.0 - logger->valueAtTime(engineSpeed, next) / 8000.0);
            bool found = false;
            for (int y = int(std::min(y1, y2)) - 4; y <= int(std::max(y1, y2)) + 4 && !found; ++y) {
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = near(paused.pixel(int(area.left() + x) + dx, int(area.top()) + y), first);
            }
            if (!found)
                unmatched << QString::number(fraction, 'f', 2);
        }
        return checked < 5 ? QStringLiteral("%1 columns checked").arg(checked)
                           : unmatched.join(QLatin1Char(' '));
    };
    WAIT_COMPARE(unmatchedColumns(), QString());
}

void TestLivePlots::pauseZoomAndCursor()
{
    DataLoggerPresenter *presenter = m_graph->dataLoggerPresenter.get();
    if (!presenter->paused()) {
        clickAt(qobject_cast<QQuickItem *>(find("livePauseButton")), { 10, 10 });
        WAIT_VERIFY(presenter->paused());
    }
    WAIT_VERIFY(find("dataLoggerControls")->property("visible").toBool());
    GpuTimePlot *plot = plotOf(1);

    // The wheel over a plot zooms the window.
    const double before = presenter->windowTotalTimeMs();
    const QPointF centre = plot->mapToScene(QPointF(plot->width() / 2, plot->height() / 2));
    QWheelEvent wheel(centre, m_graph->view->mapToGlobal(centre.toPoint()), {}, { 0, 120 },
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_graph->view.get(), &wheel);
    WAIT_VERIFY(presenter->windowTotalTimeMs() < before);

    // A click puts the cursor there: a yellow line across all three plots, the values at the
    // cursor in the legend.
    const double x = plot->width() * 0.62;
    clickAt(plot, { x, plot->height() / 2 });
    const double expected = presenter->windowStartTimeMs() + 0.62 * presenter->windowTotalTimeMs();
    QVERIFY(std::abs(presenter->cursorTimeMs() - expected) <= presenter->windowTotalTimeMs() / plot->width() + 1);
    // The plots without the line, on a fresh frame each time until the click's frame is drawn.
    const auto withoutCursor = [&] {
        const QImage image = grab("liveplots-cursor");
        const QColor yellow(255, 255, 0);
        QStringList missing;
        for (int number = 1; number <= 3; ++number) {
            GpuTimePlot *each = plotOf(number);
            const QRectF area = each->mapRectToScene(each->boundingRect());
            const int column = int(area.left() + x);
            int yellowRows = 0;
            for (int y = int(area.top() + area.height() * 0.3); y < int(area.bottom()); ++y) {
                bool found = false;
                for (int dx = -1; dx <= 1; ++dx)
                    found = found || near(image.pixel(column + dx, y), yellow);
                yellowRows += found ? 1 : 0;
            }
            if (yellowRows <= area.height() * 0.6)
                missing << QString::number(number);
        }
        return missing.join(u' ');
    };
    WAIT_COMPARE(withoutCursor(), QString());
    QObject *legend = find("livePlot1")->findChild<QObject *>(QStringLiteral("legend"));
    QStringList texts;
    for (QQuickItem *line : qobject_cast<QQuickItem *>(legend)->childItems()) {
        if (line->isVisible() && line->property("text").isValid())
            texts.append(line->property("text").toString());
    }
    const QString value = m_graph->channelManager->displayValue(
            engineSpeed, presenter->getCursorValue(0, engineSpeed), false);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().endsWith(QStringLiteral(": ") + value), qPrintable(texts.first()));

    // The keys move the cursor of the focused plot.
    const double cursor = presenter->cursorTimeMs();
    QTest::keyClick(m_graph->view.get(), Qt::Key_Right);
    QVERIFY(presenter->cursorTimeMs() > cursor);
}

void TestLivePlots::plotSettingsAreStored()
{
    QObject *wrapper = find("livePlot2");
    QObject *button = wrapper->findChild<QObject *>(QStringLiteral("plotSettingsButton"));
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    QObject *popup = wrapper->findChild<QObject *>(QStringLiteral("plotSettingsPopup"));
    WAIT_VERIFY(popup->property("opened").toBool());
    QObject *choice = popup->findChild<QObject *>(QStringLiteral("autoscaleChoice"));
    QVERIFY(choice);
    QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 2)));
    QCOMPARE(plotOf(2)->autoscaleIndex(), 1);
    QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    WAIT_VERIFY(!popup->property("visible").toBool());

    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("miscSetting/liveplot2autoscaleIndex")).toString(),
             QStringLiteral("1"));
    QCOMPARE(settings.value(QStringLiteral("miscSetting/liveplot2valueMax")).toString(),
             QStringLiteral("250"));
    QCOMPARE(settings.value(QStringLiteral("miscSetting/liveplot2ids")).toString(),
             QStringLiteral("[%1,%2,0,0,0,0,0,0]").arg(throttle).arg(vehicleSpeed));
}

int main(int argc, char *argv[])
{
    // Drawn on the test X server, where the plots' pixels can be read.
    return TestSupport::runWindowTest<TestLivePlots>(argc, argv, true);
}

#include "tst_liveplots.moc"

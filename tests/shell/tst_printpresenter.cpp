/*
 * Checks how a PrintPresenter puts a Qt Quick item on a PDF page or hands it to the print dialog,
 * and what it reports through printComplete. showItem() puts a red rectangle in a real window; the
 * layout test prints it, lets poppler's tools read the page size and render the page, and
 * redArea() measures where the red landed. The other tests cover an unwritable target, items that
 * cannot be grabbed and a cancelled dialog. For an item that can be grabbed the PDF result comes
 * through the event loop, so those tests wait for the signal.
 */
#include "printpresenter.h"

#include <memory>

#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr double a4LongMm = 297;
constexpr double a4ShortMm = 210;
constexpr double marginMm = 10;
constexpr int renderDpi = 50;

/// Runs a poppler tool; its standard output, or nothing when it failed.
std::optional<QByteArray> poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    // Empty output still counts as success: pdftoppm, as called below, writes its picture to a
    // file and prints nothing here.
    return process.readAllStandardOutput();
}

/// The bounding box, in millimetres, of the red pixels of a page rendered at renderDpi.
QRectF redArea(const QImage &page)
{
    // Starts as an inside-out box that the first red pixel corrects on all four sides; right stays
    // -1 when there is none.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    const double mmPerPixel = 25.4 / renderDpi;
    // The last pixel belongs to the box, hence the + 1. At 0.508 mm a pixel, columns 20 to 564
    // give a left edge of 10.16 mm and a width of 545 pixels, 276.86 mm.
    return QRectF(left * mmPerPixel, top * mmPerPixel, (right + 1 - left) * mmPerPixel,
                  (bottom + 1 - top) * mmPerPixel);
}

}

class TestPrintPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfPageFitsAndCentres_data();
    void pdfPageFitsAndCentres();
    void unwritablePdfFails();
    void nothingToGrab();
    void cancelledDialogReportsNothing();

private:
    /// A red rectangle of the size in a window of its own, ready to be grabbed.
    QQuickItem *showItem(int width, int height);

    // Holds the window of the item shown last. The next showItem() replaces it, so an item from an
    // earlier call must not be used afterwards.
    std::unique_ptr<QQuickView> m_view;
    QTemporaryDir m_folder;
};

void TestPrintPresenter::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Skipping here skips the whole test class, not just the layout test.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils are not installed");
}

QQuickItem *TestPrintPresenter::showItem(int width, int height)
{
    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeViewToRootObject);
    m_view->setColor(Qt::white);
    QQmlComponent component(m_view->engine());
    component.setData(QStringLiteral("import QtQuick\nRectangle { width: %1; height: %2; color: "
                                     "\"#ff0000\" }\n")
                              .arg(width)
                              .arg(height)
                              .toUtf8(),
                      QUrl(QStringLiteral("qrc:/test/Item.qml")));
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return nullptr;
    m_view->setContent(QUrl(), &component, item);
    m_view->show();
    // The window draws its content once it is exposed, so returning earlier could leave nothing to
    // grab.
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    return item;
}

void TestPrintPresenter::pdfPageFitsAndCentres_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRectF>("expectedMm");

    const double pageW = a4LongMm - 2 * marginMm; // 277
    const double pageH = a4ShortMm - 2 * marginMm; // 190

    // Wider than the page: the page's width limits it, centred from top to bottom.
    const double wideH = pageW * 100 / 400;
    // At 277 mm wide the picture is 69.25 mm high, so its top edge lies at 10 + (190 - 69.25) / 2
    // = 70.375 mm.
    QTest::newRow("wider than the page")
            << 400 << 100
            << QRectF(marginMm, marginMm + (pageH - wideH) / 2, pageW, wideH);
    // Taller: the height limits it, centred from side to side.
    const double tallW = pageH * 100 / 400;
    // At 190 mm high the picture is 47.5 mm wide, so its left edge lies at 10 + (277 - 47.5) / 2 =
    // 124.75 mm.
    QTest::newRow("taller than the page")
            << 100 << 400 << QRectF(marginMm + (pageW - tallW) / 2, marginMm, tallW, pageH);
    // Much smaller than the page: enlarged until it meets two opposite edges.
    const double smallW = pageH * 40 / 30;
    // Filling the width would take 207.75 mm of height, more than the 190 available, so the height
    // decides: about 253.33 mm wide, starting at 21.83 mm.
    QTest::newRow("smaller than the page")
            << 40 << 30 << QRectF(marginMm + (pageW - smallW) / 2, marginMm, smallW, pageH);
}

void TestPrintPresenter::pdfPageFitsAndCentres()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRectF, expectedMm);

    QQuickItem *item = showItem(width, height);
    QVERIFY(item);
    const QString pdf = m_folder.filePath(QStringLiteral("page %1x%2.pdf").arg(width).arg(height));
    PrintPresenter presenter;
    QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
    presenter.printToPdf(item, QUrl::fromLocalFile(pdf));
    // wait() sees only signals that arrive from here on; one sent inside printToPdf() would be
    // missed.
    QVERIFY(complete.wait(10000));
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.first().first().toBool(), true);

    // One A4 page, landscape.
    const std::optional<QByteArray> info = poppler(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY(info);
    // The newline keeps 10 or 12 pages from passing as 1.
    QVERIFY2(info->contains("Pages:           1\n"), info->constData());
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                    .match(QString::fromLatin1(*info));
    QVERIFY(size.hasMatch());
    // PDF sizes are in points, 72 to the inch: 297 mm is about 841.9 and 210 mm about 595.3. The
    // long side coming first makes the page landscape.
    QVERIFY(qAbs(size.captured(1).toDouble() - a4LongMm / 25.4 * 72) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - a4ShortMm / 25.4 * 72) < 1);

    // Where the picture lands, as poppler draws the page.
    const QString prefix = m_folder.filePath(QStringLiteral("render"));
    // With -singlefile the name carries no page number, so the picture is exactly render.png, and
    // each row overwrites the one before.
    QVERIFY(poppler(QStringLiteral("pdftoppm"),
                    { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(renderDpi),
                      QStringLiteral("-singlefile"), pdf, prefix }));
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const QRectF drawn = redArea(page);
    const double tolerance = 1.5; // a pixel at this resolution is 0.5 mm
    QVERIFY2(qAbs(drawn.left() - expectedMm.left()) < tolerance &&
                     qAbs(drawn.top() - expectedMm.top()) < tolerance &&
                     qAbs(drawn.right() - expectedMm.right()) < tolerance &&
                     qAbs(drawn.bottom() - expectedMm.bottom()) < tolerance,
             qPrintable(QStringLiteral("drawn %1,%2 %3x%4 mm, expected %5,%6 %7x%8 mm")
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expectedMm.left())
                                .arg(expectedMm.top())
                                .arg(expectedMm.width())
                                .arg(expectedMm.height())));
}

void TestPrintPresenter::unwritablePdfFails()
{
    QQuickItem *item = showItem(200, 100);
    QVERIFY(item);
    PrintPresenter presenter;
    QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
    // The folders do not exist, so the item can be grabbed but the file cannot be created.
    presenter.printToPdf(item, QUrl::fromLocalFile(m_folder.filePath("missing/folder/page.pdf")));
    QVERIFY(complete.wait(10000));
    QCOMPARE(complete.first().first().toBool(), false);
}

void TestPrintPresenter::nothingToGrab()
{
    PrintPresenter presenter;
    QSignalSpy complete(&presenter, &PrintPresenter::printComplete);

    // No item: nothing happens at all.
    presenter.printToPdf(nullptr, QUrl::fromLocalFile(m_folder.filePath("none.pdf")));
    presenter.print(nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(complete.size(), 0);

    // An item in no window cannot be grabbed: a failure, at once.
    QQuickItem loose;
    loose.setSize(QSizeF(100, 100));
    presenter.printToPdf(&loose, QUrl::fromLocalFile(m_folder.filePath("loose.pdf")));
    presenter.print(&loose);
    // No events were processed since the two calls, so both failures were sent from within them.
    QCOMPARE(complete.size(), 2);
    QCOMPARE(complete.at(0).first().toBool(), false);
    QCOMPARE(complete.at(1).first().toBool(), false);
    QVERIFY(!QFile::exists(m_folder.filePath("loose.pdf")));
}

void TestPrintPresenter::cancelledDialogReportsNothing()
{
    QQuickItem *item = showItem(200, 100);
    QVERIFY(item);
    PrintPresenter presenter;
    QSignalSpy complete(&presenter, &PrintPresenter::printComplete);
    bool sawDialog = false;
    QTimer closer;
    // The dialog is modal and holds up the code that opened it, so a repeating timer closes it
    // from inside the dialog's own event loop. Until the dialog is up, the cast yields null and a
    // tick does nothing.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            // Over the window it prints, which takes the keyboard back as it closes.
            sawDialog = dialog->windowHandle()->transientParent() == item->window();
            dialog->reject();
        }
    });
    closer.start(50);
    presenter.print(item);
    QTRY_VERIFY_WITH_TIMEOUT(sawDialog, 10000);
    // The dialog ran inside the grab's handler; once it is gone, nothing more comes.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCoreApplication::processEvents();
    QCOMPARE(complete.size(), 0);
}

// The print dialog is a widget, so this program needs the full QApplication that QTEST_MAIN
// creates.
QTEST_MAIN(TestPrintPresenter)
#include "tst_printpresenter.moc"

/*
 * Prints a Qt Quick item by first taking a picture of it and then painting that picture on one
 * page. Both slots hand grab() a callback that builds its own QPrinter, so they return before
 * anything is printed and the rest runs when the picture is ready. The outcome arrives through
 * printComplete, which also reports false when no grab could start.
 */
#include "printpresenter.h"

#include <algorithm>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

PrintPresenter::PrintPresenter(QObject *parent) : QObject(parent) { }

bool PrintPresenter::paintImage(QPrinter &printer, const QImage &image)
{
    if (image.isNull())
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width();
    const double height = page.height();
    // The smaller ratio wins so that neither side overflows: a 1500 x 500 image on a 3000 x 2000
    // page has ratios 2 and 4, is scaled by 2 and covers 3000 x 1000.
    const double scale = std::min(width / image.width(), height / image.height());

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The transformations act on the image in reverse order: its centre moves to the origin, it is
    // scaled there, and the origin then moves to the middle of the page. In another order the
    // offsets would be scaled too and the picture would sit off centre.
    painter.translate(width / 2, height / 2);
    painter.scale(scale, scale);
    painter.translate(-image.width() / 2.0, -image.height() / 2.0);
    painter.drawImage(0, 0, image);
    return painter.end();
}

bool PrintPresenter::grab(QQuickItem *item, std::function<void(const QImage &)> done)
{
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return false;
    connect(
            result.data(), &QQuickItemGrabResult::ready, this,
            [result, done = std::move(done)] {
                done(result->image());
                // Released once the signal has returned, not inside its own emission.
                QTimer::singleShot(0, [keep = result] { });
            },
            Qt::SingleShotConnection);
    return true;
}

void PrintPresenter::print(QQuickItem *item)
{
    if (!item)
        return;
    // The window is held weakly because it may be destroyed before the picture is ready; the
    // pointer is then null and the dialog gets no transient parent.
    const bool started = grab(item, [this, window = QPointer<QQuickWindow>(item->window())](
                                            const QImage &image) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, nullptr);
        // Over the window it prints, which takes the keyboard back as it closes.
        dialog.winId();
        dialog.windowHandle()->setTransientParent(window);
        if (dialog.exec() != QDialog::Accepted)
            return;
        emit printComplete(paintImage(printer, image));
    });
    if (!started)
        emit printComplete(false);
}

void PrintPresenter::printToPdf(QQuickItem *item, const QUrl &filepath)
{
    if (!item)
        return;
    const bool started = grab(item, [this, path = filepath.toLocalFile()](const QImage &image) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter,
                                          QMarginsF(0, 0, 0, 0)));
        emit printComplete(paintImage(printer, image));
    });
    if (!started)
        emit printComplete(false);
}

#include "moc_printpresenter.cpp"

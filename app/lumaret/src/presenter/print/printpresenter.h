#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QUrl>

class QPrinter;
class QQuickItem;

/// Prints the picture of a Qt Quick item, scaled to fit the page and centred, on a printer the
/// user picks or into a PDF file.
class PrintPresenter : public QObject
{
    Q_OBJECT

public:
    explicit PrintPresenter(QObject *parent = nullptr);

    /// Draws image on the printer's page, as large as fits with its proportions kept, centred;
    /// whether the painting succeeded.
    static bool paintImage(QPrinter &printer, const QImage &image);

public slots:
    /// Asks for a printer in the system print dialog; nothing is reported when it is cancelled.
    void print(QQuickItem *item);
    /// Writes one A4 landscape page with margins of 10 mm to the local file of filepath.
    void printToPdf(QQuickItem *item, const QUrl &filepath);

signals:
    void printComplete(bool success);

private:
    /// Grabs the item's picture and hands it to done once ready; false when no grab could start.
    bool grab(QQuickItem *item, std::function<void(const QImage &)> done);
};

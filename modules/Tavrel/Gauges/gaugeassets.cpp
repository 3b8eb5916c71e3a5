#include "gaugeassets.h"

#include "assetname.h"

#include <algorithm>
#include <iterator>

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <QUrl>

namespace {

struct CachedImage
{
    QImage image;
    QDateTime modified;
    qint64 size = 0;
};

// Decoded images by path, weighed in kilobytes; a screen's images stay well inside the limit.
QCache<QString, CachedImage> &imageCache()
{
    static QCache<QString, CachedImage> cache(512 * 1024);
    return cache;
}

// The families of each font file loaded so far; empty for a file that did not load.
QHash<QString, QString> &fontFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

}

void GaugeAssets::setImageFolders(const QStringList &folders)
{
    m_imageFolders.clear();
    for (const QString &folder : folders)
        m_imageFolders.append(localFolder(folder));
}

void GaugeAssets::setFontFolder(const QString &folder)
{
    m_fontFolder = localFolder(folder);
}

QString GaugeAssets::localFolder(const QString &folder)
{
    const QUrl url(folder);
    return url.isLocalFile() ? url.toLocalFile() : folder;
}

QImage GaugeAssets::image(const QString &fileName) const
{
    if (!AssetName::isBareFileName(fileName))
        return {};
    for (const QString &folder : m_imageFolders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(fileName);
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        const CachedImage *cached = imageCache().object(path);
        if (cached && cached->modified == info.lastModified() && cached->size == info.size())
            return cached->image;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QImage read = reader.read();
        if (read.isNull())
            continue;
        if (read.format() != QImage::Format_ARGB32_Premultiplied)
            read.convertTo(QImage::Format_ARGB32_Premultiplied);
        auto *entry = new CachedImage { read, info.lastModified(), info.size() };
        imageCache().insert(path, entry, std::max<qsizetype>(1, read.sizeInBytes() / 1024));
        return read;
    }
    return {};
}

QFont GaugeAssets::font(const QString &fileName, int pixelSize) const
{
    QFont font = QGuiApplication::font();
    // No display is larger than this; a wilder size would only cost time.
    font.setPixelSize(std::clamp(pixelSize, 1, 4096));
    if (fileName.isEmpty() || m_fontFolder.isEmpty() || !AssetName::isBareFileName(fileName))
        return font;
    const QString path = QDir(m_fontFolder).filePath(fileName);
    auto found = fontFamilies().find(path);
    if (found == fontFamilies().end()) {
        // A file still on its way is looked for again next time.
        if (!QFileInfo(path).isFile())
            return font;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id)
                                             : QStringList();
        found = fontFamilies().insert(path, families.value(0));
    }
    if (found->isEmpty())
        return font;
    font.setFamilies({ *found });
    const auto says = [](const QString &text, const char *word) {
        return text.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (says(fileName, "bold") && !says(*found, "bold"))
        font.setBold(true);
    if (says(fileName, "italic") && !says(*found, "italic"))
        font.setItalic(true);
    return font;
}

QImage GaugeAssets::testPicture()
{
    static const QImage picture = [] {
        // Colour bars with a marker in the top-left corner, so that a flipped picture shows it.
        QImage image(640, 360, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        const QColor bars[] = { QColor(191, 191, 191), QColor(191, 191, 0), QColor(0, 191, 191),
                                QColor(0, 191, 0),     QColor(191, 0, 191), QColor(191, 0, 0),
                                QColor(0, 0, 191) };
        const int count = int(std::size(bars));
        for (int i = 0; i < count; ++i)
            p.fillRect(QRect(i * 640 / count, 0, 640 / count + 1, 270), bars[i]);
        p.fillRect(QRect(0, 270, 640, 90), QColor(16, 16, 16));
        p.fillRect(QRect(160, 270, 320, 90), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({ QPointF(12, 12), QPointF(92, 12), QPointF(12, 92) }));
        return image;
    }();
    return picture;
}

void GaugeAssets::forgetImages()
{
    imageCache().clear();
}

#include "gaugeassets.h"

#include "assetname.h"
#include "assetuse.h"
#include "backgroundpriority.h"
#include "wholefilereader.h"

#include <algorithm>
#include <iterator>

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QPolygonF>
#include <QUrl>

namespace {

// What tells one version of a file from the next without reading it.
struct Stamp
{
    QDateTime modified;
    qint64 size = 0;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QFileInfo &info)
{
    return { info.lastModified(), info.size() };
}

struct CachedImage
{
    QImage image; ///< null: the file is no image
    Stamp stamp;
};

// Decoded images by path, weighed in kilobytes; a screen's images stay well inside the limit.
QCache<QString, CachedImage> &imageCache()
{
    static QCache<QString, CachedImage> cache(512 * 1024);
    return cache;
}

// The images being read, by path, with the version of the file each read began with.
QHash<QString, Stamp> &imagesReading()
{
    static QHash<QString, Stamp> reading;
    return reading;
}

// The families of each font file loaded so far; empty for a file that did not load.
QHash<QString, QString> &fontFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

// The font files being read.
QSet<QString> &fontsReading()
{
    static QSet<QString> reading;
    return reading;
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
        bool reading = false;
        const QImage found = imageAt(QDir(folder).filePath(fileName), &reading);
        // A file being read stands for itself: the next folder's is not drawn meanwhile.
        if (!found.isNull() || reading)
            return found;
    }
    return {};
}

bool GaugeAssets::isReading(const QString &fileName) const
{
    if (!AssetName::isBareFileName(fileName))
        return false;
    for (const QString &folder : m_imageFolders) {
        if (folder.isEmpty())
            continue;
        bool reading = false;
        if (!imageAt(QDir(folder).filePath(fileName), &reading).isNull() || reading)
            return reading;
    }
    return false;
}

QImage GaugeAssets::imageAt(const QString &path, bool *reading)
{
    *reading = false;
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const Stamp stamp = stampOf(info);
    if (const CachedImage *cached = imageCache().object(path); cached && cached->stamp == stamp)
        return cached->image;
    *reading = true;
    const auto under = imagesReading().constFind(path);
    if (under != imagesReading().cend() && *under == stamp)
        return {};
    imagesReading().insert(path, stamp);
    GaugeAssetReads::instance()->read(path, [path, stamp](const QByteArray &bytes) {
        QImage read = AssetUse::picture(path, bytes);
        if (!read.isNull() && read.format() != QImage::Format_ARGB32_Premultiplied)
            read.convertTo(QImage::Format_ARGB32_Premultiplied);
        return GaugeAssetReads::Landing([path, stamp, read] {
            // Kept under the version the read began with: a file changed meanwhile is read again.
            if (imagesReading().value(path) == stamp)
                imagesReading().remove(path);
            imageCache().insert(path, new CachedImage { read, stamp },
                                std::max<qsizetype>(1, read.sizeInBytes() / 1024));
        });
    });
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
    const auto found = fontFamilies().constFind(path);
    if (found == fontFamilies().cend()) {
        // A file still on its way is looked for again next time.
        if (!QFileInfo(path).isFile() || fontsReading().contains(path))
            return font;
        fontsReading().insert(path);
        GaugeAssetReads::instance()->read(path, [path](const QByteArray &bytes) {
            // The face is cut out here; registering it is the window's, and costs one face.
            const QByteArray face = AssetUse::firstFace(bytes);
            return GaugeAssetReads::Landing([path, face] {
                fontsReading().remove(path);
                const int id = face.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(face);
                const QStringList families =
                        id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
                fontFamilies().insert(path, families.value(0));
            });
        });
        return font;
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

GaugeAssetReads::GaugeAssetReads(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(2);
    m_pool.setObjectName(QStringLiteral("Gauge files"));
}

GaugeAssetReads::~GaugeAssetReads()
{
    m_pool.waitForDone();
}

GaugeAssetReads *GaugeAssetReads::instance()
{
    // The application's, so that it goes, with its reads, before the application does.
    static QPointer<GaugeAssetReads> reads;
    if (!reads)
        reads = new GaugeAssetReads(QCoreApplication::instance());
    return reads;
}

void GaugeAssetReads::read(const QString &path, std::function<Landing(const QByteArray &)> work)
{
    ++m_reading;
    m_pool.start([this, path, work = std::move(work)] {
        lowerCurrentThreadPriority();
        // Only a regular file: a pipe or a device may never end.
        const Landing landing = work(WholeFileReader::readRegular(path).value_or(QByteArray()));
        QMetaObject::invokeMethod(
                this,
                [this, landing] {
                    --m_reading;
                    landing();
                    emit arrived();
                },
                Qt::QueuedConnection);
    });
}

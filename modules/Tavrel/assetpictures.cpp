#include "assetpictures.h"

#include "assetcheck.h"
#include "assetfilemodel.h"
#include "backgroundpriority.h"
#include "filespresenter.h"

#include <atomic>
#include <optional>

#include <QBuffer>
#include <QImageReader>
#include <QRunnable>

#include <memory>

namespace {

/// The picture of one file at the size asked for (either side 0: as the other side scales it),
/// never larger than the file's own image.
QImage picture(const QString &name, const QByteArray &bytes, const QSize &asked)
{
    if (!AssetCheck::decodesWithinBound(name, bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    QSize scaled = full;
    if (full.isValid() && (asked.width() > 0 || asked.height() > 0)) {
        QSize box(asked.width() > 0 ? asked.width() : full.width(),
                  asked.height() > 0 ? asked.height() : full.height());
        scaled = full.scaled(box, Qt::KeepAspectRatio);
        if (scaled.width() >= full.width() || scaled.isEmpty())
            scaled = full;
        // A JPEG's reader decodes at a smaller size, and reads less. Others (a PNG's) read the
        // whole image and scale it as it is, which keeps one bit a pixel in black and white.
        else if (reader.format() == "jpeg")
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    // A picture of one bit or a palette a pixel (a plain image's PNG) is made a colour one before
    // it is scaled.
    if (image.isNull() || image.size() == scaled || scaled.isEmpty())
        return image;
    if (image.depth() < 24)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    return image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Reads one picture on the provider's threads and hands it over; it may outlive the response
/// it was made for, which the window drops once the picture is no longer wanted.
class PictureRead : public QObject, public QRunnable
{
    Q_OBJECT

public:
    PictureRead(FilesPresenter *files, const QString &id, const QSize &asked,
                std::shared_ptr<std::atomic<bool>> cancelled)
        : m_files(files), m_id(id), m_asked(asked), m_cancelled(std::move(cancelled))
    {
    }

    void run() override
    {
        lowerCurrentThreadPriority();
        QImage image;
        if (!*m_cancelled) {
            const std::optional<AssetFileModel::Picture> file = AssetFileModel::pictureOf(m_id);
            std::optional<QByteArray> bytes;
            if (file) {
                bytes = file->library ? m_files->loadLibraryFile(file->relativeName)
                                      : m_files->loadDeviceFile(file->relativeName);
            }
            if (bytes)
                image = picture(file->relativeName, *bytes, m_asked);
        }
        emit read(image);
    }

signals:
    void read(const QImage &image);

private:
    FilesPresenter *m_files;
    QString m_id;
    QSize m_asked;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(FilesPresenter *files, const QString &id, const QSize &asked, QThreadPool &pool)
    {
        auto *read = new PictureRead(files, id, asked, m_cancelled);
        connect(read, &PictureRead::read, this, &PictureResponse::take);
        pool.start(read);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    void cancel() override { *m_cancelled = true; }

private:
    void take(const QImage &image)
    {
        m_image = image;
        // Nothing to show is shown as nothing: one transparent pixel, no error to warn of.
        if (m_image.isNull()) {
            m_image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
        }
        emit finished();
    }

    const std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    QImage m_image;
};

}

AssetPictures::AssetPictures(FilesPresenter *files) : m_files(files)
{
    m_pool.setMaxThreadCount(2);
    m_pool.setObjectName(QStringLiteral("Asset pictures"));
}

AssetPictures::~AssetPictures()
{
    m_pool.waitForDone();
}

QQuickImageResponse *AssetPictures::requestImageResponse(const QString &id,
                                                         const QSize &requestedSize)
{
    return new PictureResponse(m_files, id, requestedSize, m_pool);
}

#include "assetpictures.moc"

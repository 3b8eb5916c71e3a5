#include "assetpictures.h"

#include "assetfilemodel.h"
#include "assetuse.h"
#include "backgroundpriority.h"
#include "filespresenter.h"

#include <atomic>
#include <optional>

#include <QColor>
#include <QMutex>

#include <memory>

namespace {

// The pages' text colour (Style.colorForeground): a font's sample is drawn as its name is.
const QColor sampleColour(0xc8, 0xd0, 0xda);

/// The picture of one file at the size asked for: an image's own, a font's line of sample text.
QImage picture(const QString &name, const QByteArray &bytes, const QSize &asked)
{
    if (name.startsWith(u"fonts/"))
        return AssetUse::fontSample(bytes, asked.height() > 0 ? asked.height() : 24, sampleColour);
    return AssetUse::picture(name, bytes, asked);
}

class PictureResponse;

/// Where a read hands its picture: the response while it stands. The response, on the window's
/// thread, lets go of it as it goes, under the lock, so that a read never posts to a response
/// already deleted.
struct Handover
{
    QMutex mutex;
    PictureResponse *response = nullptr;
    std::atomic<bool> cancelled = false;
};

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(FilesPresenter *files, const QString &id, const QSize &asked, QThreadPool &pool)
    {
        m_handover->response = this;
        // A plain task, deleted on the pool's thread: no object of the window's lives there.
        pool.start([files, id, asked, handover = m_handover] {
            lowerCurrentThreadPriority();
            QImage image;
            if (!handover->cancelled) {
                const std::optional<AssetFileModel::Picture> file = AssetFileModel::pictureOf(id);
                std::optional<QByteArray> bytes;
                if (file) {
                    bytes = file->library ? files->loadLibraryFile(file->relativeName)
                                          : files->loadDeviceFile(file->relativeName);
                }
                if (bytes)
                    image = picture(file->relativeName, *bytes, asked);
            }
            const QMutexLocker locker(&handover->mutex);
            if (PictureResponse *response = handover->response) {
                QMetaObject::invokeMethod(
                        response, [response, image] { response->take(image); },
                        Qt::QueuedConnection);
            }
        });
    }
    ~PictureResponse() override
    {
        const QMutexLocker locker(&m_handover->mutex);
        m_handover->response = nullptr;
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    void cancel() override { m_handover->cancelled = true; }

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

    const std::shared_ptr<Handover> m_handover = std::make_shared<Handover>();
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


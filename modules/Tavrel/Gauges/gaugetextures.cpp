#include "gaugetextures.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>

namespace {

// Whether any pixel lets what lies beneath show through. The images come premultiplied with an
// alpha channel even where every pixel is opaque; such a texture, told so, is drawn without
// blending and hides what lies beneath it from the rest of the frame.
bool seesThrough(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    if (image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_ARGB32)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

}

std::shared_ptr<QSGTexture> GaugeTextures::texture(QQuickWindow *window, const QImage &image)
{
    const qint64 key = image.cacheKey();
    if (std::shared_ptr<QSGTexture> held = m_textures.value(key).lock())
        return held;
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
    if (!QSGRendererInterface::isApiRhiBased(window->rendererInterface()->graphicsApi())) {
        // The software scene graph draws only what changed and gains nothing here; an image it
        // is told is opaque it draws by another path, which shades turned edges differently.
        if (image.hasAlphaChannel())
            options |= QQuickWindow::TextureHasAlphaChannel;
    } else {
        options |= seesThrough(image) ? QQuickWindow::TextureHasAlphaChannel
                                      : QQuickWindow::TextureIsOpaque;
    }
    const std::weak_ptr<GaugeTextures> owner = weak_from_this();
    std::shared_ptr<QSGTexture> made(window->createTextureFromImage(image, options),
                                     [owner, key](QSGTexture *texture) {
                                         if (const auto textures = owner.lock()) {
                                             const auto found = textures->m_textures.constFind(key);
                                             if (found != textures->m_textures.cend() && found->expired())
                                                 textures->m_textures.erase(found);
                                         }
                                         delete texture;
                                     });
    m_textures.insert(key, made);
    return made;
}

#include "gaugetextures.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

std::shared_ptr<QSGTexture> GaugeTextures::texture(QQuickWindow *window, const QImage &image)
{
    const qint64 key = image.cacheKey();
    if (std::shared_ptr<QSGTexture> held = m_textures.value(key).lock())
        return held;
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
    if (image.hasAlphaChannel())
        options |= QQuickWindow::TextureHasAlphaChannel;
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

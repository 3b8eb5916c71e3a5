#pragma once

#include <memory>

#include <QHash>

class QImage;
class QQuickWindow;
class QSGTexture;

/// The textures of one scene's gauges by image: a needle, face or picture that many gauges draw
/// is uploaded once. Used on the render thread only; a texture is freed with its last user.
class GaugeTextures : public std::enable_shared_from_this<GaugeTextures>
{
public:
    /// The texture of the image for the window, made when no gauge holds it yet.
    std::shared_ptr<QSGTexture> texture(QQuickWindow *window, const QImage &image);

private:
    QHash<qint64, std::weak_ptr<QSGTexture>> m_textures;
};

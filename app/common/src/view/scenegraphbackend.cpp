#include "scenegraphbackend.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

SceneGraphBackend::Kind SceneGraphBackend::choose(const QByteArray &quickBackend,
                                                  const QByteArray &alwaysSoftware,
                                                  const std::function<QByteArray()> &probe)
{
    const QByteArray backend = quickBackend.trimmed().toLower();
    if (backend == "software")
        return Software;
    if (backend == "rhi" || backend == "opengl")
        return Rhi;
    // Mesa reads the variable as a boolean; true, it makes every context a software one.
    const QByteArray forced = alwaysSoftware.trimmed().toLower();
    if (forced == "1" || forced == "true" || forced == "yes" || forced == "y")
        return Software;
    return forRenderer(probe());
}

SceneGraphBackend::Kind SceneGraphBackend::forRenderer(const QByteArray &glRenderer)
{
    // Without a context the OpenGL scene graph could not start at all.
    if (glRenderer.trimmed().isEmpty())
        return Software;
    const QByteArray name = glRenderer.toLower();
    for (const char *software : { "llvmpipe", "softpipe", "software rasterizer", "swr" }) {
        if (name.contains(software))
            return Software;
    }
    return Rhi;
}

QByteArray SceneGraphBackend::probeOpenGLRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer(name ? name : "");
    context.doneCurrent();
    return renderer;
}

SceneGraphBackend::Kind SceneGraphBackend::apply()
{
    const Kind kind = choose(qgetenv("QT_QUICK_BACKEND"), qgetenv("LIBGL_ALWAYS_SOFTWARE"),
                             probeOpenGLRenderer);
    if (kind == Software) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    } else {
        qputenv("QSG_RHI_BACKEND", "opengl");
        QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    }
    return kind;
}

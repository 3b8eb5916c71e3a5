#include "scenegraphbackend.h"

#include <thread>

#include <QGuiApplication>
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

namespace {

// The choice under way, on the GUI thread; the probe's thread writes only `renderer`, read once
// it has been joined.
struct Choice
{
    bool begun = false;
    bool settled = false;
    std::optional<SceneGraphBackend::Kind> kind;
    std::thread probe;
    QByteArray renderer;

    // A process that ends before the first window (a second instance) still waits for its probe.
    ~Choice()
    {
        if (probe.joinable())
            probe.join();
    }
};

Choice &choice()
{
    static Choice current;
    return current;
}

void setBackend(SceneGraphBackend::Kind kind)
{
    if (kind == SceneGraphBackend::Software) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    } else {
        qputenv("QSG_RHI_BACKEND", "opengl");
        QQuickWindow::setSceneGraphBackend(QStringLiteral("rhi"));
    }
}

}

SceneGraphBackend::Kind SceneGraphBackend::apply()
{
    startChoosing();
    return *settle();
}

void SceneGraphBackend::startChoosing()
{
    Choice &current = choice();
    if (current.begun)
        return;
    current.begun = true;
    bool probeWanted = false;
    const Kind kind = choose(qgetenv("QT_QUICK_BACKEND"), qgetenv("LIBGL_ALWAYS_SOFTWARE"), [&] {
        probeWanted = true;
        return QByteArray();
    });
    if (!probeWanted) {
        current.kind = kind;
        return;
    }
    // Loading the OpenGL driver to ask for its name is most of the probe. On X11 a context and
    // its offscreen surface (a pbuffer) can be made on any thread, and nothing else uses OpenGL
    // before the first window; elsewhere the surface may be a window, which only the GUI thread
    // may make. (Asking the platform whether it allows threaded OpenGL would itself load the
    // driver on this thread.)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        current.probe = std::thread([&current] { current.renderer = probeOpenGLRenderer(); });
    } else {
        current.renderer = probeOpenGLRenderer();
    }
}

bool SceneGraphBackend::choosing()
{
    const Choice &current = choice();
    return current.begun && !current.settled;
}

std::optional<SceneGraphBackend::Kind> SceneGraphBackend::settle()
{
    Choice &current = choice();
    if (!current.begun)
        return std::nullopt;
    if (!current.settled) {
        if (current.probe.joinable())
            current.probe.join();
        if (!current.kind)
            current.kind = forRenderer(current.renderer);
        setBackend(*current.kind);
        current.settled = true;
    }
    return current.kind;
}

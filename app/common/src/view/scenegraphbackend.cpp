#include "scenegraphbackend.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSurfaceFormat>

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

// The choice under way, on the GUI thread. On X11 the probe runs on a thread of its own, within
// Qt's rules for the classes it uses there: the context is made, made current and destroyed on
// that thread, which it belongs to; the offscreen surface is made and destroyed on the GUI thread,
// once the context (which loads the driver, most of the probe's time) exists, and only used
// there. The thread never outlives the application object: settling, or the application's end,
// answers it and joins it.
struct Choice
{
    bool begun = false;
    bool settled = false;
    std::optional<SceneGraphBackend::Kind> kind;
    std::thread probe;
    // Written by the probe's thread, read once it has been joined.
    QByteArray renderer;

    // The hand-over between the two threads, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    bool contextTried = false;
    bool contextMade = false;
    QSurfaceFormat contextFormat;
    bool answered = false;
    QOffscreenSurface *surface = nullptr;

    // The probe's thread: a context, then the GUI thread's surface to make it current on.
    void runProbe()
    {
        QOpenGLContext context;
        const bool made = context.create();
        QOffscreenSurface *given = nullptr;
        {
            std::unique_lock lock(mutex);
            contextTried = true;
            contextMade = made;
            contextFormat = made ? context.format() : QSurfaceFormat();
            changed.notify_all();
            changed.wait(lock, [this] { return answered; });
            given = surface;
        }
        if (!given || !given->isValid() || !context.makeCurrent(given))
            return;
        const auto *name =
                reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        renderer = QByteArray(name ? name : "");
        context.doneCurrent();
    }

    // On the GUI thread: gives the probe a surface for its context (none when `wanted` is false)
    // and waits for it to end.
    void finishProbe(bool wanted)
    {
        if (!probe.joinable())
            return;
        std::unique_ptr<QOffscreenSurface> made;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return contextTried; });
            if (wanted && contextMade) {
                made = std::make_unique<QOffscreenSurface>();
                made->setFormat(contextFormat);
                made->create();
            }
            surface = made.get();
            answered = true;
            changed.notify_all();
        }
        probe.join();
    }

    // A process that ends before the first window still lets its probe finish first.
    ~Choice() { finishProbe(false); }
};

Choice &choice()
{
    static Choice current;
    return current;
}

// Run as the application object goes: a probe still under way ends while Qt is whole.
void abandonProbe()
{
    choice().finishProbe(false);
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
    // Loading the OpenGL driver to ask for its name is most of the probe. On X11 making the
    // context loads it, on a thread of its own while nothing else uses OpenGL before the first
    // window; the surface it is made current on is made once settling, on this thread, as Qt
    // asks of offscreen surfaces. Elsewhere the whole probe stays here. (Asking the platform
    // whether it allows threaded OpenGL would itself load the driver on this thread.)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        current.probe = std::thread([&current] { current.runProbe(); });
        qAddPostRoutine(abandonProbe);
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
        current.finishProbe(true);
        if (!current.kind)
            current.kind = forRenderer(current.renderer);
        setBackend(*current.kind);
        current.settled = true;
    }
    return current.kind;
}

QByteArray SceneGraphBackend::settledRenderer()
{
    const Choice &current = choice();
    return current.settled ? current.renderer : QByteArray();
}

#pragma once

#include <functional>
#include <optional>

#include <QByteArray>

/// Picks the scene graph the windows are drawn with: Qt Quick's software adaptation where OpenGL
/// is itself drawn by the processor, OpenGL through QRhi otherwise.
///
/// A software OpenGL fills the whole window for every frame, where the software adaptation
/// repaints only the rectangles that changed: beside a display sending live values that is a
/// large share of a core against a few per cent.
class SceneGraphBackend
{
public:
    enum Kind { Rhi, Software };

    /// The choice for the environment's QT_QUICK_BACKEND and LIBGL_ALWAYS_SOFTWARE and for
    /// `probe`, which gives the OpenGL renderer's name (empty when no context could be made);
    /// it is called only when the environment leaves the choice open.
    static Kind choose(const QByteArray &quickBackend, const QByteArray &alwaysSoftware,
                       const std::function<QByteArray()> &probe);

    /// Software when the renderer's name is one of Mesa's software rasterisers, or empty.
    static Kind forRenderer(const QByteArray &glRenderer);

    /// GL_RENDERER of a context made for the question; empty when none could be made. Needs the
    /// QGuiApplication.
    static QByteArray probeOpenGLRenderer();

    /// Chooses from this process's environment and sets the choice; call after the
    /// QGuiApplication is made and before the first window.
    static Kind apply();

    /// Begins what apply() does and returns at once: where the environment leaves the choice
    /// open and the window system lets a thread make contexts of its own, the probe runs on a
    /// thread while the caller goes on making what needs no window. Call after the
    /// QGuiApplication is made; settle() before the first window. A probe still running when the
    /// application object goes is finished before Qt is torn down.
    static void startChoosing();
    /// True between startChoosing() and settle().
    static bool choosing();
    /// Finishes the choice startChoosing() began (waits for its probe) and sets it; later calls
    /// give the same kind again. Nothing when no choice was begun.
    static std::optional<Kind> settle();
    /// The renderer's name the settled choice read; empty when it read none.
    static QByteArray settledRenderer();
};

#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>

namespace TestSupport {

/// What Qt Quick makes between frames (the rows a view makes ahead of those it shows, what a
/// loader loads asynchronously) is made only once the test lets it go, so that a change can come
/// while it is being made, as under load. In place on an engine while the object lives; the
/// engine's own controller (a window's) comes back when it goes, with everything made.
class HeldIncubation : public QQmlIncubationController
{
public:
    explicit HeldIncubation(QQmlEngine *engine) : m_engine(engine), m_previous(engine->incubationController())
    {
        engine->setIncubationController(this);
    }
    ~HeldIncubation()
    {
        letGo();
        if (m_engine)
            m_engine->setIncubationController(m_previous);
    }

    /// Makes everything that waits to be made.
    void letGo()
    {
        while (incubatingObjectCount() > 0)
            incubateFor(50);
    }

private:
    QPointer<QQmlEngine> m_engine;
    QQmlIncubationController *m_previous;
};

}

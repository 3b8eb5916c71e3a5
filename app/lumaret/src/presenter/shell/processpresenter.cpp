/*
 * Samples the process's times and memory on a one-second timer and emits a figure's signal only
 * when its rounded value differs. Load is the difference between two time samples, so m_previous
 * carries state from tick to tick; the constructor takes the first sample.
 */
#include "processpresenter.h"

#include <QCoreApplication>
#include <QTimer>

ProcessPresenter *ProcessPresenter::instance()
{
    static ProcessPresenter *const presenter = [] {
        static ProcessPresenter made;
        // The instance outlives the application object; its timer must stop while the
        // application's event dispatcher is still there.
        qAddPostRoutine([] { instance()->m_timer->stop(); });
        return &made;
    }();
    return presenter;
}

ProcessPresenter::ProcessPresenter(QObject *parent) : ProcessPresenter(Sources(), parent) { }

// m_sources has to stay declared before m_previous, whose initialiser already calls times().
ProcessPresenter::ProcessPresenter(Sources sources, QObject *parent)
    : QObject(parent), m_sources(std::move(sources)), m_previous(m_sources.times()),
      m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ProcessPresenter::update);
    m_timer->setInterval(intervalMs);
    m_timer->start();
}

double ProcessPresenter::cpuPercent(qint64 cpuNs, qint64 clockNs)
{
    if (clockNs <= 0 || cpuNs < 0)
        return 0;
    // Tenths of a percent in integers, so that a half is a half.
    const qint64 tenths = (cpuNs * 2000 + clockNs) / (2 * clockNs);
    // 12.5 ms of 1000 ms is 12.5 tenths; adding clockNs before dividing by twice clockNs gives 13,
    // so 1.3.
    return double(tenths) / 10;
}

double ProcessPresenter::wholeMebibytes(qint64 bytes)
{
    constexpr qint64 mebibyte = 1048576;
    if (bytes <= 0)
        return 0;
    // Adding half a mebibyte before the integer division turns 1.5 MiB into 2.
    return double((bytes + mebibyte / 2) / mebibyte);
}

void ProcessPresenter::update()
{
    const ProcessTimesSample now = m_sources.times();
    const double cpu =
            cpuPercent(now.cpuNs - m_previous.cpuNs, now.clockNs - m_previous.clockNs);
    m_previous = now;

    const std::optional<ProcessMemorySample> memory = m_sources.memory();
    // Memory that could not be read shows as 0, not as the last known figure.
    const double physical = memory ? wholeMebibytes(memory->residentBytes) : 0;
    const double reserved = memory ? wholeMebibytes(memory->privateBytes) : 0;

    if (cpu != m_cpuUsage) {
        m_cpuUsage = cpu;
        emit cpuUsageChanged(cpu);
    }
    if (physical != m_physicalMemUsageMB) {
        m_physicalMemUsageMB = physical;
        emit physicalMemUsageMBChanged(physical);
    }
    if (reserved != m_reservedMemUsageMB) {
        m_reservedMemUsageMB = reserved;
        emit reservedMemUsageMBChanged(reserved);
    }
}

#include "moc_processpresenter.cpp"

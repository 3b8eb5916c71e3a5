#pragma once

#include "processusage.h"

#include <functional>
#include <optional>

#include <QObject>

class QTimer;

/// The application's own processor load and memory use, measured once a second, for a
/// diagnostic display.
class ProcessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(double physicalMemUsageMB READ physicalMemUsageMB NOTIFY physicalMemUsageMBChanged)
    Q_PROPERTY(double reservedMemUsageMB READ reservedMemUsageMB NOTIFY reservedMemUsageMBChanged)

public:
    /// Where the figures come from; the process's own by default.
    struct Sources
    {
        std::function<ProcessTimesSample()> times = readProcessTimes;
        std::function<std::optional<ProcessMemorySample>()> memory = readProcessMemory;
    };

    static constexpr int intervalMs = 1000;

    /// The one instance of the application, made on first use.
    static ProcessPresenter *instance();

    explicit ProcessPresenter(QObject *parent = nullptr);
    explicit ProcessPresenter(Sources sources, QObject *parent = nullptr);

    double cpuUsage() const { return m_cpuUsage; }
    double physicalMemUsageMB() const { return m_physicalMemUsageMB; }
    double reservedMemUsageMB() const { return m_reservedMemUsageMB; }

    /// Processor time over clock time as a percentage of one processor, to one decimal place
    /// (halves away from zero); two busy processors give 200.0.
    static double cpuPercent(qint64 cpuNs, qint64 clockNs);
    /// Bytes in MiB, to the nearest whole number (halves away from zero).
    static double wholeMebibytes(qint64 bytes);

signals:
    void cpuUsageChanged(double cpuUsage);
    void physicalMemUsageMBChanged(double physicalMemUsageMB);
    void reservedMemUsageMBChanged(double reservedMemUsageMB);

private slots:
    void update();

private:
    Sources m_sources;
    ProcessTimesSample m_previous;
    double m_cpuUsage = 0;
    double m_physicalMemUsageMB = 0;
    double m_reservedMemUsageMB = 0;
    QTimer *m_timer;
};

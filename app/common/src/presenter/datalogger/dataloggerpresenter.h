#pragma once

#include "plotdatasource.h"
#include "timestampms.h"

#include <QString>
#include <QThreadPool>
#include <QUrl>

class ChannelManager;
class ChannelManagerCommon;
class DataLogger;

/// The user interface's and the plots' way to the data logger: the visible time window
/// (following the newest data, or a manual window after a pause or a load), the cursor, the
/// follow, record and pause switches, and clearing, saving and loading the recording.
class DataLoggerPresenter : public PlotDataSource
{
    Q_OBJECT
    Q_PROPERTY(bool followNewData READ followNewData WRITE set_followNewData NOTIFY
                       followNewDataChanged)
    Q_PROPERTY(bool recordNewData READ recordNewData WRITE set_recordNewData NOTIFY
                       recordNewDataChanged)
    Q_PROPERTY(bool paused READ paused WRITE set_paused NOTIFY pausedChanged)
    Q_PROPERTY(double resumeTimeMs READ resumeTimeMs NOTIFY resumeTimeMsChanged)
    Q_PROPERTY(double defaultRealTimeWindowMs READ defaultRealTimeWindowMs WRITE
                       set_defaultRealTimeWindowMs NOTIFY defaultRealTimeWindowMsChanged)
    Q_PROPERTY(double loggedStartTimeMs READ loggedStartTimeMs NOTIFY loggedStartTimeMsChanged)
    Q_PROPERTY(double windowStartTimeMs READ windowStartTimeMs NOTIFY windowStartTimeMsChanged)
    Q_PROPERTY(double windowEndTimeMs READ windowEndTimeMs NOTIFY windowEndTimeMsChanged)
    Q_PROPERTY(double loggedEndTimeMs READ loggedEndTimeMs NOTIFY loggedEndTimeMsChanged)
    Q_PROPERTY(double loggedTotalTimeMs READ loggedTotalTimeMs NOTIFY loggedTotalTimeMsChanged)
    Q_PROPERTY(double windowTotalTimeMs READ windowTotalTimeMs NOTIFY windowTotalTimeMsChanged)
    Q_PROPERTY(double timePerDivisionMs READ timePerDivisionMs NOTIFY timePerDivisionMsChanged)
    Q_PROPERTY(bool globalRenderDisable READ globalRenderDisable WRITE set_globalRenderDisable
                       NOTIFY globalRenderDisableChanged)
    Q_PROPERTY(QString lastOpenedLogName READ lastOpenedLogName NOTIFY lastOpenedLogNameChanged)
    /// What is being read off the GUI thread for the user ("Reading run.dlf..."), empty while
    /// nothing is.
    Q_PROPERTY(QString fileReadStage READ fileReadStage NOTIFY fileReadStageChanged)

public:
    DataLoggerPresenter(DataLogger *dataLogger, ChannelManager *channelManager,
                        QObject *parent = nullptr);
    /// Waits for a file being read; what it would report is dropped.
    ~DataLoggerPresenter() override;

    QString fileReadStage() const { return m_fileReadStage; }

    bool followNewData() const { return m_followNewData; }
    bool recordNewData() const { return m_recordNewData; }
    bool paused() const { return m_paused; }
    double resumeTimeMs() const { return m_resumeTimeMs; }
    double defaultRealTimeWindowMs() const { return m_defaultRealTimeWindowMs; }
    double loggedStartTimeMs() const { return m_loggedStartTimeMs; }
    double windowStartTimeMs() const { return m_windowStartTimeMs; }
    double windowEndTimeMs() const { return m_windowEndTimeMs; }
    double loggedEndTimeMs() const { return m_loggedEndTimeMs; }
    double loggedTotalTimeMs() const { return m_loggedTotalTimeMs; }
    double windowTotalTimeMs() const { return m_windowTotalTimeMs; }
    double timePerDivisionMs() const { return m_timePerDivisionMs; }
    bool globalRenderDisable() const { return m_globalRenderDisable; }
    QString lastOpenedLogName() const { return m_lastOpenedLogName; }

    void getTimeSeries(int index, TavrelId::Raw id, TraceData &data) override;
    void getXySeries(int index, TavrelId::Raw xId, TavrelId::Raw yId, TraceData &data) override;
    std::pair<double, double> getValueRange(int index, TavrelId::Raw id) override;
    DataIndices availableDataIndices() override;

    /// The manual window, used while not following.
    qint64 manualStartMs() const { return m_manualStartMs; }
    qint64 manualEndMs() const { return m_manualEndMs; }

public slots:
    bool set_followNewData(bool followNewData);
    bool set_recordNewData(bool recordNewData);
    bool set_paused(bool paused);
    bool set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs);
    bool set_globalRenderDisable(bool globalRenderDisable);

    void pinWindowStartToNow();
    void pinWindowEndToNow();
    void unpinWindow();
    void setCursorFromTimeValue(int index, double time) override;
    void setCursorFromValue(int index, TavrelId::Raw id, double value) override;
    void offsetCursorLogPosition(int index, TavrelId::Raw id, int offset) override;
    double getValueAtTime(int index, TavrelId::Raw id, qint64 time) override;
    double getValueAtValue(int index, TavrelId::Raw id, TavrelId::Raw valueId,
                           double value) override;
    double getCursorValue(int index, TavrelId::Raw id) override;
    QString channelName(TavrelId::Raw id) override;
    QString channelUnits(TavrelId::Raw id) override;
    int decPlaces(TavrelId::Raw id) override;
    void clearDataLogger();
    void setWindow(TimestampMs start, TimestampMs end);
    void pan(double factor);
    void panCursor(double factor);
    void zoom(double factor);
    bool loadFromFile(const QUrl &file);
    /// Why the last loadFromFile refused its file.
    QString loadFailure() const;
    /// The load the window makes: the file is read and checked off the GUI thread, the window
    /// answering meanwhile, then shown as loadFromFile shows it, in the place of the recording
    /// shown when it started and of no other; `dataLogRead` follows. While another file is still
    /// being read the user is told, and nothing is read.
    void readFile(const QUrl &file);
    /// Write the whole recording, or the samples the window shows, to the file; false, with
    /// the user told which file was not written and why, when it could not be written.
    bool saveToFile(const QUrl &file);
    bool saveVisibleWindowToFile(const QUrl &file);

signals:
    void followNewDataChanged(bool followNewData);
    void recordNewDataChanged(bool recordNewData);
    void pausedChanged(bool paused);
    void resumeTimeMsChanged(double resumeTimeMs);
    void defaultRealTimeWindowMsChanged(double defaultRealTimeWindowMs);
    void loggedStartTimeMsChanged(double loggedStartTimeMs);
    void windowStartTimeMsChanged(double windowStartTimeMs);
    void windowEndTimeMsChanged(double windowEndTimeMs);
    void loggedEndTimeMsChanged(double loggedEndTimeMs);
    void loggedTotalTimeMsChanged(double loggedTotalTimeMs);
    void windowTotalTimeMsChanged(double windowTotalTimeMs);
    void timePerDivisionMsChanged(double timePerDivisionMs);
    void globalRenderDisableChanged(bool globalRenderDisable);
    void lastOpenedLogNameChanged(const QString &lastOpenedLogName);
    void fileReadStageChanged();
    /// A read of readFile ended: `loaded` whether the file is shown; `reason` why not, empty when
    /// the presenter told the user itself.
    void dataLogRead(const QUrl &file, bool loaded, const QString &reason);

private slots:
    void onLogFileOpened();

private:
    void updateWindow();
    void updateTimePerDivision();
    void clampToLog();
    void tellSaveFailure(const QUrl &file, const QString &reason) const;
    void setResumeTimeMs(double value);
    void setLoggedStartTimeMs(double value);
    void setLoggedEndTimeMs(double value);
    void setLoggedTotalTimeMs(double value);
    void setWindowStartTimeMs(double value);
    void setWindowEndTimeMs(double value);
    void setWindowTotalTimeMs(double value);
    void setTimePerDivisionMs(double value);
    void setLastOpenedLogName(const QString &value);

    DataLogger *m_dataLogger;
    ChannelManagerCommon *m_channelCatalogue;

    bool m_followNewData = true;
    bool m_recordNewData = true;
    bool m_paused = false;
    double m_resumeTimeMs = 0;
    double m_defaultRealTimeWindowMs = 10000;
    double m_loggedStartTimeMs = 0;
    double m_windowStartTimeMs = 0;
    double m_windowEndTimeMs = 0;
    double m_loggedEndTimeMs = 0;
    double m_loggedTotalTimeMs = 0;
    double m_windowTotalTimeMs = 0;
    double m_timePerDivisionMs = 0;
    bool m_globalRenderDisable = false;
    QString m_lastOpenedLogName;

    qint64 m_manualStartMs = 0;
    qint64 m_manualEndMs = 0;
    bool m_windowStartPinned = false;
    bool m_windowEndPinned = false;

    QString m_fileReadStage;
    // Reads the files the user picks, one at a time, off the GUI thread.
    QThreadPool m_fileReads;
};

#include "dataloggerpresenter.h"

#include "assignproperty.h"
#include "channelmanager.h"
#include "datalogfile.h"
#include "datalogger.h"
#include "displaytouser.h"
#include "filewritefailure.h"

#include <memory>

#include <QDebug>

DataLoggerPresenter::DataLoggerPresenter(DataLogger *dataLogger, ChannelManager *channelManager,
                                         QObject *parent)
    : PlotDataSource(parent), m_dataLogger(dataLogger), m_channelCatalogue(channelManager)
{
    connect(this, &DataLoggerPresenter::followNewDataChanged, this, [this](bool follow) {
        if (follow)
            return;
        // The view freezes where it was when following stops.
        m_manualStartMs = qint64(m_windowStartTimeMs);
        m_manualEndMs = qint64(m_windowEndTimeMs);
    });
    connect(this, &DataLoggerPresenter::pausedChanged, this, [this](bool paused) {
        if (!paused)
            setLastOpenedLogName(QString());
        set_recordNewData(!paused);
        set_followNewData(!paused);
    });
    connect(this, &DataLoggerPresenter::windowStartTimeMsChanged, this,
            [this] { emit updated(WindowChanged); });
    connect(this, &DataLoggerPresenter::windowEndTimeMsChanged, this,
            [this] { emit updated(WindowChanged); });
    connect(m_dataLogger, &DataLogger::newValuesLogged, this,
            [this] { emit updated(NewValuesLogged); });
    connect(m_dataLogger, &DataLogger::newValuesLogged, this, &DataLoggerPresenter::updateWindow);
    // One way only: a load that stops the logger's recording leaves this switch as it is.
    connect(this, &DataLoggerPresenter::recordNewDataChanged, m_dataLogger,
            &DataLogger::set_recordNewData);
    connect(m_dataLogger, &DataLogger::oldestRecordedDataChanged, this,
            [this](TimestampMs time) { setLoggedStartTimeMs(double(time)); });
    connect(m_dataLogger, &DataLogger::newestRecordedDataChanged, this,
            [this](TimestampMs time) { setLoggedEndTimeMs(double(time)); });
    connect(m_dataLogger, &DataLogger::logFileOpened, this, &DataLoggerPresenter::onLogFileOpened);
    connect(m_dataLogger, &DataLogger::resumeTimeChanged, this,
            [this](TimestampMs time) { setResumeTimeMs(double(time)); });
    connect(this, &PlotDataSource::cursorTimeMsChanged, m_dataLogger,
            [this](double time) { m_dataLogger->updateHistoricValues(TimestampMs(time)); });
    setTimePerDivisionMs(1000);
}

DataLoggerPresenter::~DataLoggerPresenter()
{
    m_fileReads.waitForDone();
}

bool DataLoggerPresenter::set_followNewData(bool followNewData)
{
    return assignProperty(this, m_followNewData, followNewData,
                          &DataLoggerPresenter::followNewDataChanged);
}

bool DataLoggerPresenter::set_recordNewData(bool recordNewData)
{
    return assignProperty(this, m_recordNewData, recordNewData,
                          &DataLoggerPresenter::recordNewDataChanged);
}

bool DataLoggerPresenter::set_paused(bool paused)
{
    return assignProperty(this, m_paused, paused, &DataLoggerPresenter::pausedChanged);
}

bool DataLoggerPresenter::set_defaultRealTimeWindowMs(double defaultRealTimeWindowMs)
{
    return assignProperty(this, m_defaultRealTimeWindowMs, defaultRealTimeWindowMs,
                          &DataLoggerPresenter::defaultRealTimeWindowMsChanged);
}

bool DataLoggerPresenter::set_globalRenderDisable(bool globalRenderDisable)
{
    return assignProperty(this, m_globalRenderDisable, globalRenderDisable,
                          &DataLoggerPresenter::globalRenderDisableChanged);
}

void DataLoggerPresenter::setResumeTimeMs(double value)
{
    assignProperty(this, m_resumeTimeMs, value, &DataLoggerPresenter::resumeTimeMsChanged);
}

void DataLoggerPresenter::setLoggedTotalTimeMs(double value)
{
    assignProperty(this, m_loggedTotalTimeMs, value,
                   &DataLoggerPresenter::loggedTotalTimeMsChanged);
}

void DataLoggerPresenter::setWindowStartTimeMs(double value)
{
    assignProperty(this, m_windowStartTimeMs, value,
                   &DataLoggerPresenter::windowStartTimeMsChanged);
}

void DataLoggerPresenter::setWindowEndTimeMs(double value)
{
    assignProperty(this, m_windowEndTimeMs, value, &DataLoggerPresenter::windowEndTimeMsChanged);
}

void DataLoggerPresenter::setWindowTotalTimeMs(double value)
{
    assignProperty(this, m_windowTotalTimeMs, value,
                   &DataLoggerPresenter::windowTotalTimeMsChanged);
}

void DataLoggerPresenter::setTimePerDivisionMs(double value)
{
    assignProperty(this, m_timePerDivisionMs, value,
                   &DataLoggerPresenter::timePerDivisionMsChanged);
}

void DataLoggerPresenter::setLastOpenedLogName(const QString &value)
{
    assignProperty(this, m_lastOpenedLogName, value,
                   &DataLoggerPresenter::lastOpenedLogNameChanged);
}

void DataLoggerPresenter::setLoggedStartTimeMs(double value)
{
    if (m_loggedStartTimeMs == value)
        return;
    m_loggedStartTimeMs = value;
    emit loggedStartTimeMsChanged(value);
    setLoggedTotalTimeMs(m_loggedEndTimeMs - m_loggedStartTimeMs);
}

void DataLoggerPresenter::setLoggedEndTimeMs(double value)
{
    if (m_loggedEndTimeMs == value)
        return;
    m_loggedEndTimeMs = value;
    emit loggedEndTimeMsChanged(value);
    setLoggedTotalTimeMs(m_loggedEndTimeMs - m_loggedStartTimeMs);
}

void DataLoggerPresenter::pinWindowStartToNow()
{
    m_windowStartPinned = true;
    const TimestampMs now = m_dataLogger->currentLogTime(0);
    setWindowStartTimeMs(double(now));
    setWindowEndTimeMs(double(now));
    setWindowTotalTimeMs(0);
}

void DataLoggerPresenter::pinWindowEndToNow()
{
    m_windowEndPinned = true;
    setWindowEndTimeMs(double(m_dataLogger->currentLogTime(0)));
    setWindowTotalTimeMs(m_windowEndTimeMs - m_windowStartTimeMs);
}

void DataLoggerPresenter::unpinWindow()
{
    m_windowStartPinned = false;
    m_windowEndPinned = false;
    updateWindow();
}

void DataLoggerPresenter::updateWindow()
{
    qint64 start;
    qint64 end;
    if (m_followNewData) {
        start = m_dataLogger->currentLogTime(int(-m_defaultRealTimeWindowMs));
        end = m_dataLogger->currentLogTime(0);
        if (m_windowStartPinned)
            start = qint64(m_windowStartTimeMs);
        if (m_windowEndPinned)
            end = qint64(m_windowEndTimeMs);
    } else {
        start = m_manualStartMs;
        end = m_manualEndMs;
    }
    setWindowStartTimeMs(double(start));
    setWindowEndTimeMs(double(end));
    setWindowTotalTimeMs(double(end - start));
}

void DataLoggerPresenter::updateTimePerDivision()
{
    const double span =
            m_paused ? double(m_manualEndMs - m_manualStartMs) : m_defaultRealTimeWindowMs;
    double division;
    if (span < 800)
        division = 10;
    else if (span < 2000)
        division = 100;
    else if (span < 4000)
        division = 200;
    else if (span < 7000)
        division = 500;
    else if (span < 15000)
        division = 1000;
    else
        division = 2000;
    setTimePerDivisionMs(division);
}

void DataLoggerPresenter::clampToLog()
{
    if (m_loggedStartTimeMs > double(m_manualStartMs))
        m_manualStartMs = qint64(m_loggedStartTimeMs);
    if (double(m_manualEndMs) > m_loggedEndTimeMs)
        m_manualEndMs = qint64(m_loggedEndTimeMs);
    if (m_manualStartMs > m_manualEndMs) {
        m_manualStartMs = qint64(m_loggedStartTimeMs);
        if (m_manualEndMs < m_manualStartMs)
            m_manualEndMs = qint64(m_loggedEndTimeMs);
    }
}

void DataLoggerPresenter::setCursorFromTimeValue(int, double time)
{
    setCursorTimeMs(time);
    set_paused(true);
    emit updated(CursorMoved);
}

void DataLoggerPresenter::setCursorFromValue(int, TavrelId::Raw, double)
{
}

void DataLoggerPresenter::offsetCursorLogPosition(int, TavrelId::Raw, int)
{
}

double DataLoggerPresenter::getValueAtTime(int index, TavrelId::Raw id, qint64 time)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0;
    return m_dataLogger->valueAtTime(id, time);
}

double DataLoggerPresenter::getValueAtValue(int index, TavrelId::Raw id, TavrelId::Raw, double)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW || !m_followNewData)
        return 0;
    return m_dataLogger->latestValue(id);
}

double DataLoggerPresenter::getCursorValue(int index, TavrelId::Raw id)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return 0;
    if (m_followNewData)
        return m_dataLogger->latestValue(id);
    return m_dataLogger->valueAtTime(id, qint64(cursorTimeMs()));
}

QString DataLoggerPresenter::channelName(TavrelId::Raw id)
{
    return m_channelCatalogue ? m_channelCatalogue->name(id) : QString();
}

QString DataLoggerPresenter::channelUnits(TavrelId::Raw id)
{
    return m_channelCatalogue ? m_channelCatalogue->units(id) : QString();
}

int DataLoggerPresenter::decPlaces(TavrelId::Raw id)
{
    return m_channelCatalogue ? m_channelCatalogue->decPlaces(id) : 0;
}

void DataLoggerPresenter::clearDataLogger()
{
    qInfo() << "Clearing data log";
    m_dataLogger->clear();
    emit updated(DataCleared);
}

void DataLoggerPresenter::setWindow(TimestampMs start, TimestampMs end)
{
    m_manualStartMs = start;
    m_manualEndMs = end;
    m_windowStartPinned = false;
    updateTimePerDivision();
    updateWindow();
}

void DataLoggerPresenter::pan(double factor)
{
    const double shift = double(m_manualEndMs - m_manualStartMs) * factor / 200.0;
    m_manualStartMs = qint64(double(m_manualStartMs) + shift);
    m_manualEndMs = qint64(double(m_manualEndMs) + shift);
    clampToLog();
    updateWindow();
    emit updated(WindowPannedOrZoomed);
}

void DataLoggerPresenter::panCursor(double factor)
{
    double time = cursorTimeMs() + double(m_manualEndMs - m_manualStartMs) * factor / 200.0;
    if (time < double(m_manualStartMs))
        time = double(m_manualStartMs);
    else if (time > double(m_manualEndMs))
        time = double(m_manualEndMs);
    setCursorFromTimeValue(INDEX_REALTIME_FIXED_WINDOW, time);
}

void DataLoggerPresenter::zoom(double factor)
{
    const double start = double(m_manualStartMs);
    const double end = double(m_manualEndMs);
    const double span = end - start;
    const double amount = span * factor / 100.0;

    double ratio = 0.5;
    const double cursor = cursorTimeMs();
    if (span != 0 && cursor > start && cursor < end)
        ratio = (cursor - start) / span;
    bool apply = true;
    if (amount > 0) {
        // A cursor off the centre pulls the zoom further towards its side.
        if (ratio < 0.45)
            ratio -= 0.25;
        if (ratio > 0.55)
            ratio += 0.25;
        apply = span - 2 * amount > 10;
    }
    if (apply) {
        m_manualStartMs = qint64(start + ratio * amount);
        m_manualEndMs = qint64(end - (1 - ratio) * amount);
    }
    clampToLog();
    updateTimePerDivision();
    updateWindow();
    emit updated(WindowPannedOrZoomed);
}

bool DataLoggerPresenter::loadFromFile(const QUrl &file)
{
    const bool loaded = m_dataLogger->loadDataLogFile(file.toLocalFile());
    // A refused file leaves the recording as it was, and so the name of what is shown.
    if (loaded)
        setLastOpenedLogName(file.fileName(QUrl::FullyDecoded));
    clampToLog();
    return loaded;
}

QString DataLoggerPresenter::loadFailure() const
{
    return m_dataLogger->loadFailure();
}

void DataLoggerPresenter::readFile(const QUrl &file)
{
    if (!m_fileReadStage.isEmpty()) {
        qCWarning(displayToUser).noquote()
                << tr("%1 was not read: another file is still being read.")
                           .arg(file.fileName(QUrl::FullyDecoded));
        emit dataLogRead(file, false, QString());
        return;
    }
    m_fileReadStage = tr("Reading %1...").arg(file.fileName(QUrl::FullyDecoded));
    emit fileReadStageChanged();
    // It takes the place of the recording shown now, and of no other.
    const DocumentIdentity::Ticket replaced = m_dataLogger->recording();
    m_fileReads.start([this, file, replaced] {
        auto content = std::make_shared<DataLogContent>();
        auto reason = std::make_shared<QString>();
        const bool read = DataLogger::readDataLogFile(file.toLocalFile(), *content, reason.get());
        QMetaObject::invokeMethod(
                this,
                [this, file, read, content, reason, replaced] {
                    m_fileReadStage.clear();
                    emit fileReadStageChanged();
                    if (read && m_dataLogger->recording() != replaced) {
                        qCWarning(displayToUser).noquote()
                                << tr("%1 was not opened: the recording shown when it started "
                                      "was cleared or replaced before it finished.")
                                           .arg(file.fileName(QUrl::FullyDecoded));
                        emit dataLogRead(file, false, QString());
                        return;
                    }
                    // As loadFromFile: a refused file leaves the recording and its name.
                    if (read) {
                        m_dataLogger->replaceRecording(std::move(*content), file.toLocalFile());
                        setLastOpenedLogName(file.fileName(QUrl::FullyDecoded));
                    }
                    clampToLog();
                    emit dataLogRead(file, read, *reason);
                },
                Qt::QueuedConnection);
    });
}

bool DataLoggerPresenter::saveToFile(const QUrl &file)
{
    QString error;
    if (m_dataLogger->saveDataLogFile(file.toLocalFile(), &error))
        return true;
    tellSaveFailure(file, error);
    return false;
}

bool DataLoggerPresenter::saveVisibleWindowToFile(const QUrl &file)
{
    QString error;
    if (m_dataLogger->saveDataLogWindow(file.toLocalFile(), TimestampMs(m_windowStartTimeMs),
                                        TimestampMs(m_windowEndTimeMs), &error))
        return true;
    tellSaveFailure(file, error);
    return false;
}

void DataLoggerPresenter::tellSaveFailure(const QUrl &file, const QString &reason) const
{
    qCWarning(displayToUser).noquote()
            << FileWriteFailure::text(tr("Could not save the data log"),
                                      file.isLocalFile() ? file.toLocalFile() : file.toString(),
                                      reason);
}

void DataLoggerPresenter::onLogFileOpened()
{
    set_followNewData(false);
    setWindow(m_dataLogger->oldestRecordedData(), m_dataLogger->newestRecordedData());
}

void DataLoggerPresenter::getTimeSeries(int index, TavrelId::Raw id, TraceData &data)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs start = TimestampMs(m_windowStartTimeMs);
    const TimestampMs end = TimestampMs(m_windowEndTimeMs);
    const TimestampMs total = TimestampMs(m_windowTotalTimeMs);
    if (m_followNewData)
        m_dataLogger->followSeries(id, end, total + 1000, data.yValues, true);
    else
        m_dataLogger->windowSeries(id, start, end, 1000, data.yValues, true);
}

void DataLoggerPresenter::getXySeries(int index, TavrelId::Raw xId, TavrelId::Raw yId,
                                      TraceData &data)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return;
    const TimestampMs start = TimestampMs(m_windowStartTimeMs);
    const TimestampMs end = TimestampMs(m_windowEndTimeMs);
    const TimestampMs total = TimestampMs(m_windowTotalTimeMs);
    if (m_followNewData && !m_windowStartPinned && !m_windowEndPinned) {
        m_dataLogger->followSeries(xId, end, total, data.xValues, false);
        m_dataLogger->followSeries(yId, end, total, data.yValues, false);
    } else if (total != 0) {
        m_dataLogger->windowSeries(xId, start, end, 0, data.xValues, false);
        m_dataLogger->windowSeries(yId, start, end, 0, data.yValues, false);
    }
}

std::pair<double, double> DataLoggerPresenter::getValueRange(int index, TavrelId::Raw id)
{
    if (index != INDEX_REALTIME_FIXED_WINDOW)
        return { 0, 0 };
    return m_dataLogger->valueRange(id);
}

PlotDataSource::DataIndices DataLoggerPresenter::availableDataIndices()
{
    DataIndices indices {};
    indices[INDEX_REALTIME_FIXED_WINDOW] = true;
    return indices;
}

#include "moc_dataloggerpresenter.cpp"

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

/// The user's persistent preferences that the QML pages bind to. Every property is saved under
/// "settings/" + its name whenever any of them changes and read back at construction; free values
/// live under "miscSetting/" + a key.
class SettingsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool liveDrawerClosed READ liveDrawerClosed WRITE set_liveDrawerClosed NOTIFY
                       liveDrawerClosedChanged)
    Q_PROPERTY(double liveDrawerWidth READ liveDrawerWidth WRITE set_liveDrawerWidth NOTIFY
                       liveDrawerWidthChanged)
    Q_PROPERTY(double liveValuesListHeight READ liveValuesListHeight WRITE set_liveValuesListHeight
                       NOTIFY liveValuesListHeightChanged)
    Q_PROPERTY(QUrl configPath READ configPath WRITE set_configPath NOTIFY configPathChanged)
    Q_PROPERTY(
            QUrl firmwarePath READ firmwarePath WRITE set_firmwarePath NOTIFY firmwarePathChanged)
    Q_PROPERTY(QUrl assetsPath READ assetsPath WRITE set_assetsPath NOTIFY assetsPathChanged)
    Q_PROPERTY(QUrl logPath READ logPath WRITE set_logPath NOTIFY logPathChanged)
    Q_PROPERTY(QUrl loggingGroupPath READ loggingGroupPath WRITE set_loggingGroupPath NOTIFY
                       loggingGroupPathChanged)
    Q_PROPERTY(QUrl canPath READ canPath WRITE set_canPath NOTIFY canPathChanged)
    Q_PROPERTY(QUrl screenPath READ screenPath WRITE set_screenPath NOTIFY screenPathChanged)
    Q_PROPERTY(QUrl layerPath READ layerPath WRITE set_layerPath NOTIFY layerPathChanged)
    Q_PROPERTY(QUrl trackSetupPath READ trackSetupPath WRITE set_trackSetupPath NOTIFY
                       trackSetupPathChanged)
    Q_PROPERTY(int mathGroupIndex READ mathGroupIndex WRITE set_mathGroupIndex NOTIFY
                       mathGroupIndexChanged)
    Q_PROPERTY(int alarmIndex READ alarmIndex WRITE set_alarmIndex NOTIFY alarmIndexChanged)
    Q_PROPERTY(int mathExpressionIndex READ mathExpressionIndex WRITE set_mathExpressionIndex NOTIFY
                       mathExpressionIndexChanged)
    Q_PROPERTY(int trackIndex READ trackIndex WRITE set_trackIndex NOTIFY trackIndexChanged)
    Q_PROPERTY(QString locale READ locale WRITE set_locale NOTIFY localeChanged)
    Q_PROPERTY(bool forceLocalhostConnection READ forceLocalhostConnection WRITE
                       set_forceLocalhostConnection NOTIFY forceLocalhostConnectionChanged)

public:
    SettingsPresenter();

    bool liveDrawerClosed() const { return m_liveDrawerClosed; }
    double liveDrawerWidth() const { return m_liveDrawerWidth; }
    double liveValuesListHeight() const { return m_liveValuesListHeight; }
    QUrl configPath() const { return m_configPath; }
    QUrl firmwarePath() const { return m_firmwarePath; }
    QUrl assetsPath() const { return m_assetsPath; }
    QUrl logPath() const { return m_logPath; }
    QUrl loggingGroupPath() const { return m_loggingGroupPath; }
    QUrl canPath() const { return m_canPath; }
    QUrl screenPath() const { return m_screenPath; }
    QUrl layerPath() const { return m_layerPath; }
    QUrl trackSetupPath() const { return m_trackSetupPath; }
    int mathGroupIndex() const { return m_mathGroupIndex; }
    int alarmIndex() const { return m_alarmIndex; }
    int mathExpressionIndex() const { return m_mathExpressionIndex; }
    int trackIndex() const { return m_trackIndex; }
    QString locale() const { return m_locale; }
    bool forceLocalhostConnection() const { return m_forceLocalhostConnection; }

public slots:
    bool set_liveDrawerClosed(bool value);
    bool set_liveDrawerWidth(double value);
    bool set_liveValuesListHeight(double value);
    bool set_configPath(const QUrl &value);
    bool set_firmwarePath(const QUrl &value);
    bool set_assetsPath(const QUrl &value);
    bool set_logPath(const QUrl &value);
    bool set_loggingGroupPath(const QUrl &value);
    bool set_canPath(const QUrl &value);
    bool set_screenPath(const QUrl &value);
    bool set_layerPath(const QUrl &value);
    bool set_trackSetupPath(const QUrl &value);
    bool set_mathGroupIndex(int value);
    bool set_alarmIndex(int value);
    bool set_mathExpressionIndex(int value);
    bool set_trackIndex(int value);
    bool set_locale(const QString &value);
    bool set_forceLocalhostConnection(bool value);

    /// The free value stored under "miscSetting/" + key; invalid when there is none.
    QVariant read(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    /// Where a file dialog meant for a folder opens: the folder, or the nearest one above it that
    /// exists (nothing makes the default folders), or the user's home; never the process's
    /// working folder, where a dialog given a missing folder would open.
    QUrl dialogFolder(const QUrl &folder) const;
    /// Where a file dialog whose folder `setting` keeps opens: the folder property of that name,
    /// or the free value of that name (the configurations' folder while it holds none), as
    /// dialogFolder() gives it. Every dialog of a setting shares the folder.
    QUrl keptFolder(const QString &setting) const;
    /// Keeps the folder of a file chosen or typed in a dialog as `setting`'s folder, for every
    /// dialog of the setting.
    void keepFolder(const QString &setting, const QUrl &file);

signals:
    /// Any property changed; the whole set is saved on it.
    void propertyChanged();
    void liveDrawerClosedChanged(bool liveDrawerClosed);
    void liveDrawerWidthChanged(double liveDrawerWidth);
    void liveValuesListHeightChanged(double liveValuesListHeight);
    void configPathChanged(const QUrl &configPath);
    void firmwarePathChanged(const QUrl &firmwarePath);
    void assetsPathChanged(const QUrl &assetsPath);
    void logPathChanged(const QUrl &logPath);
    void loggingGroupPathChanged(const QUrl &loggingGroupPath);
    void canPathChanged(const QUrl &canPath);
    void screenPathChanged(const QUrl &screenPath);
    void layerPathChanged(const QUrl &layerPath);
    void trackSetupPathChanged(const QUrl &trackSetupPath);
    void mathGroupIndexChanged(int mathGroupIndex);
    void alarmIndexChanged(int alarmIndex);
    void mathExpressionIndexChanged(int mathExpressionIndex);
    void trackIndexChanged(int trackIndex);
    void localeChanged(const QString &locale);
    void forceLocalhostConnectionChanged(bool forceLocalhostConnection);

private:
    void load();
    void save() const;

    bool m_liveDrawerClosed;
    double m_liveDrawerWidth;
    double m_liveValuesListHeight;
    QUrl m_configPath;
    QUrl m_firmwarePath;
    QUrl m_assetsPath;
    QUrl m_logPath;
    QUrl m_loggingGroupPath;
    QUrl m_canPath;
    QUrl m_screenPath;
    QUrl m_layerPath;
    QUrl m_trackSetupPath;
    int m_mathGroupIndex;
    int m_alarmIndex;
    int m_mathExpressionIndex;
    int m_trackIndex;
    QString m_locale;
    bool m_forceLocalhostConnection;
};

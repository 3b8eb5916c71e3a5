/*
 * Holds the preferences as Qt properties and mirrors them in SettingsStore through the
 * meta-object, so the property names are the storage keys. The constructor sets defaults, load()
 * overlays stored values, and only then is propertyChanged connected to save(). From there a
 * setter that changes its value emits its own signal, which is forwarded to propertyChanged and
 * stores the whole set. Free values and dialog folders use the same store, the free ones under a
 * prefix of their own.
 */
#include "settingspresenter.h"

#include "settingsstore.h"
#include "workspacefolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// Two prefixes keep a free value from overwriting a property of the same name.
const QString settingsPrefix = QStringLiteral("settings/");
const QString miscPrefix = QStringLiteral("miscSetting/");

}

// Screens and layers start in the same folder but are separate properties, so they part as soon as
// one is set.
SettingsPresenter::SettingsPresenter()
    : m_liveDrawerClosed(true), m_liveDrawerWidth(350.0), m_liveValuesListHeight(400.0),
      m_configPath(QUrl::fromLocalFile(defaultDisplayConfigsPath())),
      m_firmwarePath(QUrl::fromLocalFile(defaultFirmwarePath())),
      m_assetsPath(QUrl::fromLocalFile(defaultAssetsPath())),
      m_logPath(QUrl::fromLocalFile(defaultLogsPath())),
      m_loggingGroupPath(QUrl::fromLocalFile(defaultLoggingGroupsPath())),
      m_canPath(QUrl::fromLocalFile(defaultCanPath())),
      m_screenPath(QUrl::fromLocalFile(defaultScreensPath())),
      m_layerPath(QUrl::fromLocalFile(defaultScreensPath())),
      m_trackSetupPath(QUrl::fromLocalFile(defaultTracksPath())), m_mathGroupIndex(0),
      m_alarmIndex(0), m_mathExpressionIndex(0), m_trackIndex(0), m_locale(QString()),
      m_forceLocalhostConnection(false)
{
    // The defaults must be in place by now, because load() leaves a property alone when the store
    // has no key for it.
    load();
    connect(this, &SettingsPresenter::propertyChanged, this, &SettingsPresenter::save);
}

void SettingsPresenter::load()
{
    // Each property is loaded before its change signal is wired, so loading never saves.
    const QMetaMethod changed = QMetaMethod::fromSignal(&SettingsPresenter::propertyChanged);
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        // Counting from 0 takes in the inherited objectName as well. A property added to the class
        // is loaded and saved with no change here, while renaming one leaves its stored value
        // behind under the old key.
        const QMetaProperty property = meta->property(i);
        const QString key = settingsPrefix + QLatin1String(property.name());
        if (SettingsStore::has(key))
            property.write(this, SettingsStore::get(key));
        // The notify signals carry a value and propertyChanged none, which Qt allows. A property
        // without a notify signal would be stored only when another one changes.
        if (property.hasNotifySignal())
            connect(this, property.notifySignal(), this, changed);
    }
}

// propertyChanged does not say which property changed, so all of them are written.
void SettingsPresenter::save() const
{
    // Into the session's store, which writes the file once for a burst of changes (a drawer
    // dragged wider changes a property on every frame).
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        SettingsStore::set(settingsPrefix + QLatin1String(property.name()), property.read(this));
    }
}

QVariant SettingsPresenter::read(const QString &key) const
{
    return SettingsStore::get(miscPrefix + key);
}

// Goes straight to the store: no signal is emitted and save() is not involved.
void SettingsPresenter::write(const QString &key, const QVariant &value)
{
    SettingsStore::set(miscPrefix + key, value);
}

QUrl SettingsPresenter::keptFolder(const QString &setting) const
{
    QUrl folder;
    // Only a property of type QUrl counts as a folder. "canPath" reads that property, whereas
    // "locale", a QString property, falls through to the free value "miscSetting/locale". An
    // unknown name gives index -1 and is a free value too.
    if (const int index = metaObject()->indexOfProperty(qPrintable(setting));
        !setting.isEmpty() && index >= 0 && metaObject()->property(index).metaType() == QMetaType::fromType<QUrl>())
        folder = metaObject()->property(index).read(this).toUrl();
    else if (!setting.isEmpty())
        folder = QUrl(read(setting).toString());
    return dialogFolder(folder.isEmpty() ? m_configPath : folder);
}

void SettingsPresenter::keepFolder(const QString &setting, const QUrl &file)
{
    if (setting.isEmpty() || !file.isLocalFile() || file.toLocalFile().isEmpty())
        return;
    // absolutePath() drops the last part of the path: "/data/can/bus.dbc" keeps "/data/can".
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
    // The test has to match the one in keptFolder(), or a folder would be kept in one place and
    // looked up in another. Writing the property runs its setter and so saves; a free folder is
    // stored as text, the form keptFolder() parses back.
    if (const int index = metaObject()->indexOfProperty(qPrintable(setting));
        index >= 0 && metaObject()->property(index).metaType() == QMetaType::fromType<QUrl>())
        metaObject()->property(index).write(this, folder);
    else
        write(setting, folder.toString());
}

QUrl SettingsPresenter::dialogFolder(const QUrl &folder) const
{
    // cleanPath() removes a trailing slash, without which the first step up from "/a/b/" would
    // give "/a/b" again. A URL that is not a local file becomes an empty path and ends at the home
    // folder.
    QString path = folder.isLocalFile() ? QDir::cleanPath(folder.toLocalFile()) : QString();
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QUrl::fromLocalFile(QDir::homePath());
    // If only "/data" exists, "/data/x/y" climbs to "/data/x" and then to "/data". A path that
    // names a file climbs to the folder holding it.
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // A root is its own parent, so without this check a missing drive would keep the loop
        // running for ever.
        if (parent == path)
            return QUrl::fromLocalFile(QDir::homePath());
        path = parent;
    }
    return QUrl::fromLocalFile(path);
}

// The pattern of all the setters: an equal value returns false and emits nothing, which also
// avoids a needless save. The member is assigned before the signal, because save() runs from that
// signal and reads the value back through the getter.
bool SettingsPresenter::set_liveDrawerClosed(bool value)
{
    if (m_liveDrawerClosed == value)
        return false;
    m_liveDrawerClosed = value;
    emit liveDrawerClosedChanged(m_liveDrawerClosed);
    return true;
}

bool SettingsPresenter::set_liveDrawerWidth(double value)
{
    // The comparison is exact, so the smallest step of a drag counts as a change.
    if (m_liveDrawerWidth == value)
        return false;
    m_liveDrawerWidth = value;
    emit liveDrawerWidthChanged(m_liveDrawerWidth);
    return true;
}

bool SettingsPresenter::set_liveValuesListHeight(double value)
{
    if (m_liveValuesListHeight == value)
        return false;
    m_liveValuesListHeight = value;
    emit liveValuesListHeightChanged(m_liveValuesListHeight);
    return true;
}

// The folder is kept as given, existing or not; dialogFolder() looks for an existing one when a
// dialog opens.
bool SettingsPresenter::set_configPath(const QUrl &value)
{
    if (m_configPath == value)
        return false;
    m_configPath = value;
    emit configPathChanged(m_configPath);
    return true;
}

bool SettingsPresenter::set_firmwarePath(const QUrl &value)
{
    if (m_firmwarePath == value)
        return false;
    m_firmwarePath = value;
    emit firmwarePathChanged(m_firmwarePath);
    return true;
}

bool SettingsPresenter::set_assetsPath(const QUrl &value)
{
    if (m_assetsPath == value)
        return false;
    m_assetsPath = value;
    emit assetsPathChanged(m_assetsPath);
    return true;
}

bool SettingsPresenter::set_logPath(const QUrl &value)
{
    if (m_logPath == value)
        return false;
    m_logPath = value;
    emit logPathChanged(m_logPath);
    return true;
}

bool SettingsPresenter::set_loggingGroupPath(const QUrl &value)
{
    if (m_loggingGroupPath == value)
        return false;
    m_loggingGroupPath = value;
    emit loggingGroupPathChanged(m_loggingGroupPath);
    return true;
}

bool SettingsPresenter::set_canPath(const QUrl &value)
{
    if (m_canPath == value)
        return false;
    m_canPath = value;
    emit canPathChanged(m_canPath);
    return true;
}

bool SettingsPresenter::set_screenPath(const QUrl &value)
{
    if (m_screenPath == value)
        return false;
    m_screenPath = value;
    emit screenPathChanged(m_screenPath);
    return true;
}

bool SettingsPresenter::set_layerPath(const QUrl &value)
{
    if (m_layerPath == value)
        return false;
    m_layerPath = value;
    emit layerPathChanged(m_layerPath);
    return true;
}

bool SettingsPresenter::set_trackSetupPath(const QUrl &value)
{
    if (m_trackSetupPath == value)
        return false;
    m_trackSetupPath = value;
    emit trackSetupPathChanged(m_trackSetupPath);
    return true;
}

// No range is applied to the index, so a restored one may not fit the list it is used with.
bool SettingsPresenter::set_mathGroupIndex(int value)
{
    if (m_mathGroupIndex == value)
        return false;
    m_mathGroupIndex = value;
    emit mathGroupIndexChanged(m_mathGroupIndex);
    return true;
}

bool SettingsPresenter::set_alarmIndex(int value)
{
    if (m_alarmIndex == value)
        return false;
    m_alarmIndex = value;
    emit alarmIndexChanged(m_alarmIndex);
    return true;
}

bool SettingsPresenter::set_mathExpressionIndex(int value)
{
    if (m_mathExpressionIndex == value)
        return false;
    m_mathExpressionIndex = value;
    emit mathExpressionIndexChanged(m_mathExpressionIndex);
    return true;
}

bool SettingsPresenter::set_trackIndex(int value)
{
    if (m_trackIndex == value)
        return false;
    m_trackIndex = value;
    emit trackIndexChanged(m_trackIndex);
    return true;
}

// Only keeps and announces the value; this class does not apply the language itself.
bool SettingsPresenter::set_locale(const QString &value)
{
    if (m_locale == value)
        return false;
    m_locale = value;
    emit localeChanged(m_locale);
    return true;
}

// Setting true twice emits and saves once; the second call returns false.
bool SettingsPresenter::set_forceLocalhostConnection(bool value)
{
    if (m_forceLocalhostConnection == value)
        return false;
    m_forceLocalhostConnection = value;
    emit forceLocalhostConnectionChanged(m_forceLocalhostConnection);
    return true;
}

#include "moc_settingspresenter.cpp"

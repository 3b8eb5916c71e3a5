#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class ChannelManagerCommon;
class ConfigurationPresenter;

/// The user's preferences as a workspace file carries them: text out and text back in.
class WorkspacePreferences
{
public:
    virtual ~WorkspacePreferences() = default;
    virtual QString preferencesText() const = 0;
    virtual void setPreferencesText(const QString &text) = 0;
};

/// Saves and loads a workspace file: the client configuration document together with the
/// user's preferences and the channel-preference database, where the document's type has
/// fields for them.
class WorkspacePresenter : public QObject
{
    Q_OBJECT

public:
    /// None of the three is owned.
    WorkspacePresenter(ConfigurationPresenter *configuration, WorkspacePreferences *preferences,
                       ChannelManagerCommon *channels);
    ~WorkspacePresenter() override;

public slots:
    void loadFromFile(const QUrl &path);
    void saveToFile(const QUrl &path);

private:
    ConfigurationPresenter *m_configuration;
    WorkspacePreferences *m_preferences;
    ChannelManagerCommon *m_channels;
};

#pragma once

#include <QIdentityProxyModel>

class ChannelPreferencesPresenter;

/// The fixed channels with the user's preferences beside them: the units a channel can switch
/// to, its low-pass filter, its decimal places and its export flag.
class ChannelPreferencesListModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    enum Role {
        AvailableUnitsRole = 284,
        LowpassFilterHzRole,
        DecimalPlacesRole,
        ExportEnabledRole
    };

    ChannelPreferencesListModel(ChannelPreferencesPresenter *presenter, QObject *parent = nullptr);
    ~ChannelPreferencesListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ChannelPreferencesPresenter *m_presenter;
};

#pragma once

#include "configlistmodel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>

/// The user channels or events of a configuration document under the channel roles of the
/// catalogue's channel lists, so that one delegate shows both kinds of channel.
class ConfigChannelListModel : public ConfigListModel
{
    Q_OBJECT

public:
    explicit ConfigChannelListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QList<int> presentedRoles(const QList<int> &fieldRoles) const override;

private:
    void buildRoleMaps() const;
    QVariant idBits(int row, int role) const;

    // Rebuilt from the base's role table whenever it changes and whenever a view asks for roles.
    mutable QHash<int, QByteArray> m_baseRoleNames;
    mutable QMap<int, int> m_channelToField;
    mutable QMap<int, QList<int>> m_fieldToChannel;
};

#pragma once

#include "channeldefinition.h"
#include "rowchanges.h"

#include <QAbstractListModel>
#include <QList>

/// Lists catalogue records with the shared channel roles. The records belong to the catalogue;
/// the model shows them in place, as many as it last announced.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT
    friend struct RowChanges;

public:
    explicit ChannelListModel(QObject *parent = nullptr);

    /// Called by the catalogue whenever it has rebuilt the list: the rows at the end are taken out
    /// or put in, the others changed.
    void setChannels(const QList<ChannelDefinition> *channels);
    /// Announces that the catalogue changed the record of this row in place.
    void notifyRowChanged(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QList<ChannelDefinition> *m_channels = nullptr;
    // The rows announced: the catalogue rebuilds the list before it tells the model.
    int m_rows = 0;
};

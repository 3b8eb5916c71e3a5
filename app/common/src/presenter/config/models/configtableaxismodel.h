#pragma once

#include "configtablemodel.h"

/// The breakpoints of one axis of a calibration table as a model of one row whose cells are the
/// axis's header values. Everything but the geometry and the reads is the table model's.
class ConfigTableAxisModel : public ConfigTableModel
{
    Q_OBJECT
    Q_PROPERTY(int axis READ axis WRITE set_axis NOTIFY axisChanged)
    Q_PROPERTY(int axisChannelId READ axisChannelId NOTIFY axisChannelIdChanged)

public:
    enum TableAxis {
        AxisX = 0, ///< the columns: columnCount, columnHeaders
        AxisY = 1, ///< the rows: rowCount, rowHeaders
    };
    Q_ENUM(TableAxis)

    explicit ConfigTableAxisModel(QObject *parent = nullptr);
    ~ConfigTableAxisModel() override;

    int axis() const;
    /// Always 0: the axis's channel is the table's columnChannelId or rowChannelId.
    int axisChannelId() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// Axis cells are labelled from 1.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    /// The axis is meant to be chosen once: changing it neither re-reads nor resets the model.
    bool set_axis(int axis);
    /// The value of axis cell `index`, or 0 outside the axis.
    QVariant headerValue(int index) const;

signals:
    void axisChanged(int axis);
    void axisChannelIdChanged(int axisChannelId);

private:
    int m_axis = AxisX;
    int m_axisChannelId = 0;
};

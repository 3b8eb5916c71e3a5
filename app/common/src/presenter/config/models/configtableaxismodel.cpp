/*
 * Presents one axis of a table as a single row of header values. The chosen axis decides which
 * header list and which count of the shown table are read; any other axis value gives no columns
 * and no values. The table itself comes from the base class.
 */
#include "configtableaxismodel.h"

#include "messages.pb.h"

namespace {

const google::protobuf::RepeatedField<double> *axisHeaders(const api::Table &table, int axis)
{
    switch (axis) {
    case ConfigTableAxisModel::AxisX:
        return &table.columnheaders();
    case ConfigTableAxisModel::AxisY:
        return &table.rowheaders();
    }
    return nullptr;
}

}

ConfigTableAxisModel::ConfigTableAxisModel(QObject *parent) : ConfigTableModel(parent)
{
}

ConfigTableAxisModel::~ConfigTableAxisModel() = default;

int ConfigTableAxisModel::axis() const
{
    return m_axis;
}

int ConfigTableAxisModel::axisChannelId() const
{
    return m_axisChannelId;
}

bool ConfigTableAxisModel::set_axis(int axis)
{
    if (m_axis == axis)
        return false;
    m_axis = axis;
    emit axisChanged(m_axis);
    return true;
}

int ConfigTableAxisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

// Follows the table's size, not the length of the header list.
int ConfigTableAxisModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    switch (m_axis) {
    case AxisX:
        return axisCells(shownTable().columncount());
    case AxisY:
        return axisCells(shownTable().rowcount());
    }
    return 0;
}

QVariant ConfigTableAxisModel::data(const QModelIndex &index, int) const
{
    const auto *headers = axisHeaders(shownTable(), m_axis);
    // The header list may be shorter than the row of cells; a cell past its end gives an empty
    // variant.
    if (!headers || !index.isValid() || index.row() != 0 || index.column() < 0 ||
        index.column() >= headers->size())
        return {};
    return headers->Get(index.column());
}

QVariant ConfigTableAxisModel::headerData(int section, Qt::Orientation, int) const
{
    // Counts from 1: section 0 is labelled 1.
    return section + 1;
}

QVariant ConfigTableAxisModel::headerValue(int index) const
{
    const auto *headers = axisHeaders(shownTable(), m_axis);
    // Out of range gives 0, where data gives an empty variant, so the caller gets a number either
    // way.
    if (!headers || index < 0 || index >= headers->size())
        return 0;
    return headers->Get(index);
}

#include "moc_configtableaxismodel.cpp"

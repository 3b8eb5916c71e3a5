/*
 * Finds an api::Table in a configuration document by its path and shows a private copy of it to
 * views as rows and columns. A new root, a new path or a replaced message goes through resolve(),
 * which looks the table up again inside a model reset. Smaller changes arrive at
 * rootDataChanged(), which compares the copy with the document and signals either a reset or
 * changed cells. The views read only the copy, m_shownTable; m_table points into the document and
 * has to be dropped before a structural change can free what it points to.
 */
#include "configtablemodel.h"

#include "colorscale.h"
#include "configchange.h"
#include "configdifferencereporter.h"
#include "configurationpresenter.h"
#include "displaytouser.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <algorithm>
#include <limits>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <QCoreApplication>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace ProtobufReflection;

namespace {

const QList<QColor> &defaultTableColors()
{
    static const QList<QColor> colors { QColor(u"aqua"), QColor(u"lime"), QColor(u"yellow"),
                                        QColor(u"orange"), QColor(u"red") };
    return colors;
}

bool anyContains(const QStringList &texts, QLatin1String word)
{
    // A substring match, so an entry such as columnHeaders[3] is found by the field name alone,
    // whatever stands around it.
    return std::any_of(texts.cbegin(), texts.cend(),
                       [word](const QString &text) { return text.contains(word); });
}

}

ConfigTableModel::ConfigTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_textColorLight(u"white"), m_textColorDark(u"black"),
      m_tableColors(defaultTableColors()), m_shownTable(std::make_unique<api::Table>())
{
    // set_path() has no call to resolve() of its own; this connection is what makes a new path
    // take effect.
    connect(this, &ConfigTableModel::pathChanged, this, &ConfigTableModel::resolve);
}

// Defined here because deleting the unique_ptr's api::Table needs the complete type, which the
// header only forward-declares.
ConfigTableModel::~ConfigTableModel() = default;

ConfigRoot *ConfigTableModel::root() const
{
    return m_root;
}

void ConfigTableModel::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (root) {
        connect(root, &ConfigRoot::messageChanged, this, &ConfigTableModel::resolve);
        connect(root, &ConfigRoot::dataChanged, this, &ConfigTableModel::rootDataChanged);
        // Rows added or removed above the table may free the element that holds it; rows added
        // or removed inside it change its shape.
        connect(root, &ConfigRoot::beginInsertRows, this, &ConfigTableModel::rootBeginRowChange);
        connect(root, &ConfigRoot::beginRemoveRows, this, &ConfigTableModel::rootBeginRowChange);
        connect(root, &ConfigRoot::endInsertRows, this, &ConfigTableModel::rootEndRowChange);
        connect(root, &ConfigRoot::endRemoveRows, this, &ConfigTableModel::rootEndRowChange);
    }
    emit rootChanged(root);
    resolve();
}

QString ConfigTableModel::path() const
{
    return m_path;
}

bool ConfigTableModel::valid() const
{
    return m_valid;
}

int ConfigTableModel::columnChannelId() const
{
    return m_columnChannelId;
}

int ConfigTableModel::rowChannelId() const
{
    return m_rowChannelId;
}

QColor ConfigTableModel::textColorLight() const
{
    return m_textColorLight;
}

QColor ConfigTableModel::textColorDark() const
{
    return m_textColorDark;
}

QList<QColor> ConfigTableModel::tableColors() const
{
    return m_tableColors;
}

bool ConfigTableModel::set_path(const QString &path)
{
    if (m_path == path)
        return false;
    m_path = path;
    emit pathChanged(m_path);
    return true;
}

bool ConfigTableModel::set_textColorLight(const QColor &textColorLight)
{
    if (m_textColorLight == textColorLight)
        return false;
    m_textColorLight = textColorLight;
    emit textColorLightChanged(m_textColorLight);
    return true;
}

bool ConfigTableModel::set_textColorDark(const QColor &textColorDark)
{
    if (m_textColorDark == textColorDark)
        return false;
    m_textColorDark = textColorDark;
    emit textColorDarkChanged(m_textColorDark);
    return true;
}

bool ConfigTableModel::set_tableColors(const QList<QColor> &tableColors)
{
    if (m_tableColors == tableColors)
        return false;
    m_tableColors = tableColors;
    emit tableColorsChanged(m_tableColors);
    return true;
}

void ConfigTableModel::setOrAddTableColor(int index, const QColor &color)
{
    if (index < 0)
        return;
    if (index < m_tableColors.size())
        m_tableColors[index] = color;
    else
        m_tableColors.append(color);
}

void ConfigTableModel::clearTableColors()
{
    m_tableColors.clear();
}

const api::Table &ConfigTableModel::shownTable() const
{
    return *m_shownTable;
}

int ConfigTableModel::axisCells(quint32 declared)
{
    // Limited while still unsigned: a declared count of 4000000000 cast to int first would turn
    // negative and slip under the limit.
    return int(std::min<quint32>(declared, ConfigurationPresenter::maximumTableAxisCells));
}

int ConfigTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children, so a valid parent has no rows. The count is the declared one,
    // limited; data() copes with arrays shorter than that.
    return parent.isValid() ? 0 : axisCells(m_shownTable->rowcount());
}

int ConfigTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : axisCells(m_shownTable->columncount());
}

QVariant ConfigTableModel::data(const QModelIndex &index, int role) const
{
    // The arrays' real lengths bound the reads, not the table's counts.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
        index.row() >= m_shownTable->rows_size())
        return {};
    const api::TableRow &row = m_shownTable->rows(index.row());
    // Rows may differ in length: in a table declaring 4 columns, a row holding 3 values gives an
    // empty variant at column 3.
    if (index.column() >= row.columns_size())
        return {};
    const double value = row.columns(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return value;
    case Qt::BackgroundRole:
        return cellBackground(value);
    case Qt::ForegroundRole:
        return cellForeground(cellBackground(value));
    case CellColorsRole: {
        const QColor background = cellBackground(value);
        return QVariantList { background, cellForeground(background) };
    }
    }
    return {};
}

QVariant ConfigTableModel::headerData(int section, Qt::Orientation orientation, int) const
{
    const auto &headers = orientation == Qt::Horizontal ? m_shownTable->columnheaders()
                                                        : m_shownTable->rowheaders();
    // Without a stored header the section number itself is returned, so section 3 of a table with
    // 2 column headers is labelled 3.
    if ((orientation == Qt::Horizontal || orientation == Qt::Vertical) && section >= 0 &&
        section < headers.size())
        return headers.Get(section);
    return section;
}

int ConfigTableModel::breakpointAt(Qt::Orientation orientation, double value) const
{
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (count == 0)
        return -1;
    // Starts at 0 so that a value below the first breakpoint lands in the first section. With
    // breakpoints 500, 1000 and 2000, a value of 1500 gives 1, 300 gives 0 and 9000 gives 2. The
    // scan has no early exit, so the result is a true interval only when the breakpoints ascend.
    int found = 0;
    for (int section = 0; section < count; ++section) {
        if (headerData(section, orientation).toDouble() <= value)
            found = section;
    }
    return found;
}

QHash<int, QByteArray> ConfigTableModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractTableModel::roleNames();
    roles.insert(Qt::BackgroundRole, QByteArrayLiteral("background"));
    roles.insert(Qt::ForegroundRole, QByteArrayLiteral("foreground"));
    roles.insert(CellColorsRole, QByteArrayLiteral("cellColors"));
    return roles;
}

QColor ConfigTableModel::cellBackground(double value) const
{
    return colorScaleColor(m_maximum, m_minimum, m_tableColors, value);
}

QColor ConfigTableModel::cellForeground(const QColor &background) const
{
    return contrastingTextColor(background, m_textColorDark, m_textColorLight);
}

// Opens a model reset that resolve() closes. The flag keeps the two paired: a row change and the
// resolve() ending it, or several begins in a row, give one beginResetModel() and one
// endResetModel(). Until then m_table is null, which makes rootDataChanged() ignore changes
// reported in between.
void ConfigTableModel::beginPendingReset()
{
    if (m_resetPending)
        return;
    beginResetModel();
    m_resetPending = true;
    // What the pointer leads to may go with the change.
    m_table = nullptr;
}

const api::Table *ConfigTableModel::lookUp() const
{
    const Message *document = m_root ? m_root->message() : nullptr;
    if (m_path.isEmpty() || !document)
        return nullptr;
    const PathParts parts = splitPath(m_path);
    const Message *message = findMessage(document, parts.messagePath);
    if (!message)
        return nullptr;
    const FieldDescriptor *field = findField(*message, parts.segment);
    // Read-only access: an unset table is shown as the empty default, not created. A field of
    // another type is no table.
    if (!field || field->is_repeated() || field->message_type() != api::Table::descriptor())
        return nullptr;
    // For an unset field GetMessage() returns the default instance, so the result can be non-null
    // with nothing stored in the document; rootDataChanged() tests for that address.
    return google::protobuf::DynamicCastToGenerated<api::Table>(
            &message->GetReflection()->GetMessage(*message, field));
}

void ConfigTableModel::resolve()
{
    beginPendingReset();
    m_table = lookUp();
    if (m_table) {
        copyChannelIds();
        m_shownTable->CopyFrom(*m_table);
        updateRange();
        tellOfCutAxes();
    } else {
        m_shownTable->Clear();
        m_minimum = 0.0;
        m_maximum = 0.0;
    }
    m_resetPending = false;
    endResetModel();
    // Reported after the reset has ended, so a handler of validChanged reads the new contents.
    const bool valid = m_table != nullptr;
    if (m_valid != valid) {
        m_valid = valid;
        emit validChanged(m_valid);
    }
}

void ConfigTableModel::tellOfCutAxes()
{
    const std::pair<quint32, quint32> declared { m_table->columncount(), m_table->rowcount() };
    constexpr quint32 most = ConfigurationPresenter::maximumTableAxisCells;
    if (declared.first <= most && declared.second <= most) {
        // Forgetting the counts once the table fits lets the same cut be told again if it comes
        // back. The pair 0, 0 can't be mistaken for a cut, since a cut has a count above the
        // limit.
        m_toldCut = { 0, 0 };
        return;
    }
    if (declared == m_toldCut)
        return;
    m_toldCut = declared;
    qCWarning(displayToUser).noquote()
            << QCoreApplication::translate("ConfigTableModel",
                                           "The table declares %1 columns and %2 rows; an axis "
                                           "holds at most %3 cells, so only the first %4 columns "
                                           "and %5 rows are shown.")
                       .arg(declared.first)
                       .arg(declared.second)
                       .arg(most)
                       .arg(axisCells(declared.first))
                       .arg(axisCells(declared.second));
}

void ConfigTableModel::copyChannelIds()
{
    const int columnChannelId = int(m_table->columnchannelid());
    if (m_columnChannelId != columnChannelId) {
        m_columnChannelId = columnChannelId;
        emit columnChannelIdChanged(m_columnChannelId);
    }
    const int rowChannelId = int(m_table->rowchannelid());
    if (m_rowChannelId != rowChannelId) {
        m_rowChannelId = rowChannelId;
        emit rowChannelIdChanged(m_rowChannelId);
    }
}

void ConfigTableModel::updateRange()
{
    // Starting from the opposite ends makes the first value set both: the values 3, 7 and 5 give 3
    // and 7. NaN cells leave the range alone, as comparisons with them are false. With no values
    // the range stays inverted, but then there is no cell to colour with it.
    double minimum = std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::lowest();
    for (const api::TableRow &row : m_table->rows()) {
        for (const double value : row.columns()) {
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    }
    m_minimum = minimum;
    m_maximum = maximum;
}

void ConfigTableModel::rootDataChanged(const QString &path)
{
    if (!m_root || !m_table || path.isEmpty())
        return;
    const QString normalised = normalisePath(m_root->message(), path);
    switch (comparePaths(normalised, m_path)) {
    // A change above the table may have swapped the object m_table points to, so it is looked up
    // again.
    case ParentPath:
    case GrandparentPath:
    case HigherPath:
        resolve();
        return;
    case SiblingPath:
    case UnrelatedPath:
        return;
    default:
        break;
    }
    // Shown while the field was unset, the default table never changes: the command may have
    // created the field since. A table put back as it was (an undo) may have been taken away or
    // made anew: the one held is read only while it is still the one the path names.
    if (m_table == &api::Table::default_instance() || lookUp() != m_table) {
        resolve();
        return;
    }
    copyChannelIds();

    ConfigDifferenceReporter reporter;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesTo(&reporter);
    // The copy goes first, so added and deleted are seen from what the views show towards the
    // document's new state.
    differencer.Compare(*m_shownTable, *m_table);
    const QStringList modified = reporter.modifiedFields();
    const bool structural = anyContains(modified, QLatin1String("columnCount")) ||
            anyContains(modified, QLatin1String("rowCount")) ||
            !reporter.addedFields().isEmpty() || !reporter.deletedFields().isEmpty();
    // An added or removed array element counts as structural too, even with the declared counts
    // unchanged; only changed values inside the same shape go on below.
    if (structural) {
        beginResetModel();
        m_shownTable->CopyFrom(*m_table);
        updateRange();
        endResetModel();
        tellOfCutAxes();
        return;
    }
    const int rows = rowCount();
    const int columns = columnCount();
    if (modified.isEmpty() || rows <= 0 || columns <= 0)
        return;
    // Copy and range are renewed before the signal, since views may read back at once. All cells
    // are reported because one can shift the whole scale: with a maximum of 100, raising one cell
    // to 120 may recolour the others. In a table of 8 rows and 16 columns the block runs from 0, 0
    // to 7, 15.
    m_shownTable->CopyFrom(*m_table);
    updateRange();
    emit dataChanged(index(0, 0), index(rows - 1, columns - 1), { Qt::DisplayRole, CellColorsRole });
    if (anyContains(modified, QLatin1String("columnHeaders")))
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (anyContains(modified, QLatin1String("rowHeaders")))
        emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

void ConfigTableModel::rootBeginRowChange(const QString &path)
{
    // The reset has to open before the rows change, while the element holding the table still
    // exists.
    if (m_root && ConfigChange::holds(m_root->message(), path, m_path))
        beginPendingReset();
}

void ConfigTableModel::rootEndRowChange(const QString &path)
{
    // Not pending means the begin step found the table not held by the changed rows, so the path
    // is tested like that of any other data change.
    if (m_resetPending)
        resolve();
    else
        rootDataChanged(path);
}

#include "moc_configtablemodel.cpp"

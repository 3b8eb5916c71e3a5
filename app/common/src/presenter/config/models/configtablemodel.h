#pragma once

#include "configroot.h"

#include <memory>

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

namespace api {
class Table;
}

/// One calibration table of a configuration document (an api.Table) as a table model: cell values,
/// header values, and per cell a colour on a scale from the table's smallest to its largest value
/// with a text colour readable on it. A view only: edits are commands of the presenter.
class ConfigTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int columnChannelId READ columnChannelId NOTIFY columnChannelIdChanged)
    Q_PROPERTY(int rowChannelId READ rowChannelId NOTIFY rowChannelIdChanged)
    Q_PROPERTY(QColor textColorLight READ textColorLight WRITE set_textColorLight NOTIFY
                       textColorLightChanged)
    Q_PROPERTY(QColor textColorDark READ textColorDark WRITE set_textColorDark NOTIFY
                       textColorDarkChanged)
    Q_PROPERTY(QList<QColor> tableColors READ tableColors WRITE set_tableColors NOTIFY
                       tableColorsChanged)

public:
    enum Roles { CellColorsRole = Qt::UserRole + 1 };

    explicit ConfigTableModel(QObject *parent = nullptr);
    ~ConfigTableModel() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const;
    bool valid() const;
    int columnChannelId() const;
    int rowChannelId() const;
    QColor textColorLight() const;
    QColor textColorDark() const;
    QList<QColor> tableColors() const;

    /// The cells an axis the table declares `declared` cells for shows: no more than an axis
    /// holds, whatever a damaged file declares.
    static int axisCells(quint32 declared);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The section of the axis whose interval holds `value`: the last breakpoint at or below it,
    /// the first where none is; -1 on an axis without cells.
    Q_INVOKABLE int breakpointAt(Qt::Orientation orientation, double value) const;

public slots:
    bool set_path(const QString &path);
    bool set_textColorLight(const QColor &textColorLight);
    bool set_textColorDark(const QColor &textColorDark);
    bool set_tableColors(const QList<QColor> &tableColors);
    /// Replaces stop `index`, or appends the colour when the index is past the last stop.
    void setOrAddTableColor(int index, const QColor &color);
    void clearTableColors();

signals:
    void pathChanged(const QString &path);
    void validChanged(bool valid);
    void columnChannelIdChanged(int columnChannelId);
    void rowChannelIdChanged(int rowChannelId);
    void textColorLightChanged(const QColor &textColorLight);
    void textColorDarkChanged(const QColor &textColorDark);
    void tableColorsChanged(const QList<QColor> &tableColors);
    void rootChanged(ConfigRoot *root);

protected slots:
    void rootDataChanged(const QString &path);

protected:
    /// The table as the views last saw it.
    const api::Table &shownTable() const;

private slots:
    void rootBeginRowChange(const QString &path);
    void rootEndRowChange(const QString &path);

private:
    void resolve();
    // The table the path names now, read without creating it; null where it names none.
    const api::Table *lookUp() const;
    void beginPendingReset();
    void copyChannelIds();
    void updateRange();
    // Tells the user once when the table declares more cells on an axis than are shown.
    void tellOfCutAxes();
    QColor cellBackground(double value) const;
    QColor cellForeground(const QColor &background) const;

    QString m_path;
    bool m_valid = false;
    int m_columnChannelId = 0;
    int m_rowChannelId = 0;
    QColor m_textColorLight;
    QColor m_textColorDark;
    QList<QColor> m_tableColors;
    // The table inside the mounted document; valid until the document's structure changes.
    const api::Table *m_table = nullptr;
    std::unique_ptr<api::Table> m_shownTable;
    QPointer<ConfigRoot> m_root;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    // A row change above the path has begun: views were told of a reset that its end completes.
    bool m_resetPending = false;
    // The declared counts last told of as cut, so that one table is told of once.
    std::pair<quint32, quint32> m_toldCut { 0, 0 };
};

#pragma once

#include "configroot.h"
#include "gaugeassets.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class GaugeItem;

namespace api {
class GaugeConfig;
}

/// The gauges of one screen or layer drawn as the display draws them: one drawing item per
/// gauge, at the area's own size scaled to fit the scene and cut to the area. Follows the
/// document: an edit of one gauge redraws that gauge alone.
class GaugeScene : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(int areaWidth READ areaWidth WRITE setAreaWidth NOTIFY areaWidthChanged)
    Q_PROPERTY(int areaHeight READ areaHeight WRITE setAreaHeight NOTIFY areaHeightChanged)
    Q_PROPERTY(QStringList imageFolders READ imageFolders WRITE setImageFolders NOTIFY
                       imageFoldersChanged)
    Q_PROPERTY(QString fontFolder READ fontFolder WRITE setFontFolder NOTIFY fontFolderChanged)
    Q_PROPERTY(bool showsLayerGroups READ showsLayerGroups WRITE setShowsLayerGroups NOTIFY
                       showsLayerGroupsChanged)
    Q_PROPERTY(qreal scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int itemsRevision READ itemsRevision NOTIFY itemsRevisionChanged)

public:
    explicit GaugeScene(QQuickItem *parent = nullptr);
    ~GaugeScene() override;

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    void setPath(const QString &path);
    int areaWidth() const { return m_areaWidth; }
    void setAreaWidth(int width);
    int areaHeight() const { return m_areaHeight; }
    void setAreaHeight(int height);
    QStringList imageFolders() const { return m_imageFolders; }
    void setImageFolders(const QStringList &folders);
    QString fontFolder() const { return m_fontFolder; }
    void setFontFolder(const QString &folder);
    /// False for the drawing of a layer inside a layer group, so that layers never nest.
    bool showsLayerGroups() const { return m_showsLayerGroups; }
    void setShowsLayerGroups(bool shows);
    /// Scene pixels per pixel of the area.
    qreal scaleFactor() const { return m_scaleFactor; }
    int count() const { return int(m_items.size()); }
    /// Changes whenever an index comes to be drawn by another item.
    int itemsRevision() const { return m_itemsRevision; }

    const GaugeAssets &assets() const { return m_assets; }

    /// The gauge drawn topmost at a point of the scene, -1 for none.
    Q_INVOKABLE int gaugeAt(qreal x, qreal y) const;
    /// The item that draws the gauge of that index, or null.
    Q_INVOKABLE QQuickItem *gaugeItem(int index) const;
    /// Shows the gauge at another place and size of the area until restoreGauge, as a drag
    /// moves or sizes it.
    Q_INVOKABLE void previewRect(int index, qreal x, qreal y, qreal width, qreal height);
    /// Shows the gauge as the document has it again.
    Q_INVOKABLE void restoreGauge(int index);
    /// Reads the image and font files again, after they changed.
    Q_INVOKABLE void reloadAssets();
    /// Draws every gauge again, for a new scale or new files.
    void redrawGauges();

signals:
    void rootChanged();
    void pathChanged();
    void areaWidthChanged();
    void areaHeightChanged();
    void imageFoldersChanged();
    void fontFolderChanged();
    void showsLayerGroupsChanged();
    void scaleFactorChanged();
    void countChanged();
    void itemsRevisionChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    const api::GaugeConfig *gaugeConfig(int index) const;
    int gaugeCount() const;
    /// Brings every item in line with the list: same-type items take their gauge's fields,
    /// others are made anew.
    void sync();
    void updateGauge(int index);
    void refreshLayerGroups();
    void rootDataChanged(const QString &path);
    void rootRowsChanged(const QString &path);
    /// What a changed path means here.
    enum class Change { None, Whole, OneGauge, Layers };
    Change classify(const QString &path, int *index) const;
    void updateScale();
    GaugeItem *makeItem(int type);

    QPointer<ConfigRoot> m_root;
    QString m_path;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    QStringList m_imageFolders;
    QString m_fontFolder;
    bool m_showsLayerGroups = true;
    qreal m_scaleFactor = 1;
    int m_itemsRevision = 0;
    GaugeAssets m_assets;
    QQuickItem *m_content;
    QList<GaugeItem *> m_items;
};

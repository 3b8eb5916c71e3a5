/*
 * Keeps a list of drawing items in step with a repeated field of gauge messages, found by its path
 * in the document, and scales them together to fit the scene. Item i of m_items draws gauge i of
 * that field, and hit tests, previews and single updates all rely on this pairing. The document
 * reports changes as paths; classify() sorts them, and sync(), updateGauge() or
 * refreshLayerGroups() then does the work. Items take their fields from the document through
 * setGauge(), so a preview lasts just until the next update of that gauge.
 */
#include "gaugescene.h"

#include "configroot.h"
#include "gaugeitem.h"
#include "gaugekinds.h"
#include "gaugetextures.h"
#include "layergroupgauge.h"
#include "messages.pb.h"
#include "protobufreflection.h"

#include <algorithm>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

const QString layersPath = QStringLiteral("screens.layers");

// Whether `path` is `base` or lies below it.
bool isAtOrBelow(const QString &path, const QString &base)
{
    if (!path.startsWith(base))
        return false;
    if (path.size() == base.size())
        return true;
    // A shared prefix is not enough: "screens.layers[2]" lies below "screens.layers", but
    // "screens.layersOld" does not.
    const QChar next = path.at(base.size());
    return next == u'.' || next == u'[';
}

}

GaugeScene::GaugeScene(QQuickItem *parent)
    : QQuickItem(parent), m_textures(std::make_shared<GaugeTextures>()), m_content(new QQuickItem(this))
{
    // Items scale about their centre by default; from the top left corner, the area's (0, 0) stays
    // on the scene's (0, 0) at every scale.
    m_content->setTransformOrigin(QQuickItem::TopLeft);
    m_content->setClip(true);
    // An image or font read off the window's thread has come: the gauges waiting for it draw it.
    connect(GaugeAssetReads::instance(), &GaugeAssetReads::arrived, this,
            &GaugeScene::redrawGauges);
}

GaugeScene::~GaugeScene() = default;

ConfigRoot *GaugeScene::root() const
{
    return m_root;
}

void GaugeScene::setRoot(ConfigRoot *root)
{
    if (!ConfigRoot::rebind(m_root, root, this))
        return;
    if (m_root) {
        connect(m_root, &ConfigRoot::messageChanged, this, &GaugeScene::sync);
        connect(m_root, &ConfigRoot::dataChanged, this, &GaugeScene::rootDataChanged);
        connect(m_root, &ConfigRoot::endInsertRows, this, &GaugeScene::rootRowsChanged);
        connect(m_root, &ConfigRoot::endRemoveRows, this, &GaugeScene::rootRowsChanged);
    }
    // Runs for a null root too: gaugeCount() is then 0, so sync() deletes all the items.
    sync();
    emit rootChanged();
}

void GaugeScene::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    sync();
    emit pathChanged();
}

void GaugeScene::setAreaWidth(int width)
{
    if (m_areaWidth == width)
        return;
    m_areaWidth = width;
    updateScale();
    emit areaWidthChanged();
}

void GaugeScene::setAreaHeight(int height)
{
    if (m_areaHeight == height)
        return;
    m_areaHeight = height;
    updateScale();
    emit areaHeightChanged();
}

void GaugeScene::setImageFolders(const QStringList &folders)
{
    if (m_imageFolders == folders)
        return;
    m_imageFolders = folders;
    m_assets.setImageFolders(folders);
    redrawGauges();
    emit imageFoldersChanged();
}

void GaugeScene::setFontFolder(const QString &folder)
{
    if (m_fontFolder == folder)
        return;
    m_fontFolder = folder;
    m_assets.setFontFolder(folder);
    redrawGauges();
    emit fontFolderChanged();
}

void GaugeScene::setShowsLayerGroups(bool shows)
{
    if (m_showsLayerGroups == shows)
        return;
    m_showsLayerGroups = shows;
    sync();
    emit showsLayerGroupsChanged();
}

int GaugeScene::gaugeAt(qreal x, qreal y) const
{
    // Item positions are in pixels of the area, so the scene's point is mapped into the content
    // first, which undoes the scale. A point outside the area finds nothing, even where a gauge
    // reaches past the edge, as that part is cut off.
    const QPointF point = mapToItem(m_content, QPointF(x, y));
    if (!QRectF(0, 0, m_content->width(), m_content->height()).contains(point))
        return -1;
    int found = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        const GaugeItem *item = m_items.at(i);
        const QRectF rect(item->position(), item->size());
        // Later items of the same Z position lie above earlier ones.
        if (rect.contains(point) && (found < 0 || item->z() >= m_items.at(found)->z()))
            found = i;
    }
    return found;
}

QQuickItem *GaugeScene::gaugeItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void GaugeScene::previewRect(int index, qreal x, qreal y, qreal width, qreal height)
{
    if (index < 0 || index >= m_items.size())
        return;
    // Changes the item alone, not the document. A drag past the opposite edge gives a negative
    // width or height, which becomes 0.
    m_items.at(index)->setPosition(QPointF(x, y));
    m_items.at(index)->setSize(QSizeF(std::max(0.0, width), std::max(0.0, height)));
}

void GaugeScene::restoreGauge(int index)
{
    updateGauge(index);
}

void GaugeScene::reloadAssets()
{
    GaugeAssets::forgetImages();
    redrawGauges();
}

void GaugeScene::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateScale();
}

void GaugeScene::updateScale()
{
    // The size is set before the early return below, because an area can change without changing
    // the scale: in a scene of 400 x 300, areas of 800 x 480 and 800 x 400 both give min(0.5, ...)
    // = 0.5. An area without width or height counts as scale 1, which also avoids a division by
    // zero.
    m_content->setSize(QSizeF(std::max(0, m_areaWidth), std::max(0, m_areaHeight)));
    const qreal scale = m_areaWidth > 0 && m_areaHeight > 0
            ? std::min(width() / m_areaWidth, height() / m_areaHeight)
            : 1.0;
    if (qFuzzyCompare(scale, m_scaleFactor))
        return;
    m_scaleFactor = scale;
    m_content->setScale(scale);
    // What is painted ahead of time is painted for the new scale.
    redrawGauges();
    emit scaleFactorChanged();
}

void GaugeScene::redrawGauges()
{
    for (GaugeItem *item : std::as_const(m_items))
        item->redraw();
}

int GaugeScene::gaugeCount() const
{
    if (!m_root || !m_root->message() || m_path.isEmpty())
        return 0;
    const ProtobufReflection::PathParts parts = ProtobufReflection::splitPath(m_path);
    const Message *holder =
            ProtobufReflection::resolveMessagePath(m_root->message(), parts.messagePath);
    if (!holder)
        return 0;
    const FieldDescriptor *field = ProtobufReflection::findField(*holder, parts.segment);
    // A path that names some other field counts as no gauges. The cast in gaugeConfig() rests on
    // this check of the message type.
    if (!field || !field->is_repeated() || field->message_type() != api::GaugeConfig::descriptor())
        return 0;
    return holder->GetReflection()->FieldSize(*holder, field);
}

// Checks nothing itself: the index must be below gaugeCount(), which also proves that root, holder
// and field exist. The pointer leads into the document, so use it at once and do not keep it
// across an edit.
const api::GaugeConfig *GaugeScene::gaugeConfig(int index) const
{
    const ProtobufReflection::PathParts parts = ProtobufReflection::splitPath(m_path);
    const Message *holder =
            ProtobufReflection::resolveMessagePath(m_root->message(), parts.messagePath);
    const FieldDescriptor *field = ProtobufReflection::findField(*holder, parts.segment);
    return static_cast<const api::GaugeConfig *>(
            &holder->GetReflection()->GetRepeatedMessage(*holder, field, index));
}

GaugeItem *GaugeScene::makeItem(int type)
{
    const GaugeKind *kind = gaugeKind(type);
    if (kind && (type != api::LayerGroup || m_showsLayerGroups))
        return kind->make(this, m_content);
    // An unknown type or a hidden layer group still gets an item, so that the indices of the
    // gauges after it stay right.
    return new GaugeItem(api::NoGauge, this, m_content);
}

void GaugeScene::sync()
{
    const int count = gaugeCount();
    const int before = int(m_items.size());
    bool replaced = false;
    // Gauges are matched by index, not by identity. Putting a bar before a dial and a text makes
    // all three items anew: the types at 0 and 1 no longer match, and index 2 is appended.
    for (int i = 0; i < count; ++i) {
        const api::GaugeConfig *gauge = gaugeConfig(i);
        int type = gauge->type();
        // Must agree with makeItem(): a hidden layer group is drawn by a NoGauge item, and
        // comparing that with LayerGroup would remake it on every sync.
        if (type == api::LayerGroup && !m_showsLayerGroups)
            type = api::NoGauge;
        if (i < m_items.size() && m_items.at(i)->gaugeType() == type) {
            m_items.at(i)->setGauge(*gauge);
            continue;
        }
        // A new item starts as the last sibling, above the others of its Z position, so one that
        // replaces an earlier item has to be moved back into its place.
        GaugeItem *item = makeItem(type);
        if (i < m_items.size()) {
            delete m_items.at(i);
            m_items[i] = item;
        } else {
            m_items.append(item);
        }
        // Siblings stack in list order.
        if (i > 0)
            item->stackAfter(m_items.at(i - 1));
        else if (m_items.size() > 1)
            item->stackBefore(m_items.at(1));
        item->setGauge(*gauge);
        replaced = true;
    }
    while (m_items.size() > count) {
        delete m_items.takeLast();
        replaced = true;
    }
    // Signalled after the list is complete, so that handlers calling gaugeItem() find every index
    // in its final state.
    if (replaced) {
        ++m_itemsRevision;
        emit itemsRevisionChanged();
    }
    if (before != m_items.size())
        emit countChanged();
}

void GaugeScene::updateGauge(int index)
{
    if (index < 0 || index >= m_items.size() || index >= gaugeCount()) {
        sync();
        return;
    }
    const api::GaugeConfig *gauge = gaugeConfig(index);
    GaugeItem *item = m_items.at(index);
    const int type = gauge->type() == api::LayerGroup && !m_showsLayerGroups ? int(api::NoGauge)
                                                                             : gauge->type();
    // An item's class is fixed when it is made, so a changed type needs a new item, which sync()
    // puts in place.
    if (item->gaugeType() != type)
        sync();
    else
        item->setGauge(*gauge);
}

void GaugeScene::refreshLayerGroups()
{
    for (GaugeItem *item : std::as_const(m_items)) {
        if (auto *group = qobject_cast<LayerGroupGauge *>(item))
            group->refresh();
    }
}

GaugeScene::Change GaugeScene::classify(const QString &path, int *index) const
{
    if (m_path.isEmpty() || !m_root || !m_root->message())
        return Change::None;
    const QString normal = ProtobufReflection::normalisePath(m_root->message(), path);
    if (isAtOrBelow(m_path, normal))
        return Change::Whole;
    // With m_path "screens.main[0].gauges", a change at "screens.main[0].gauges[3].x" gives index
    // 3. A change at "screens.main[0]" was already taken as Whole above, since it holds the list.
    if (normal.startsWith(m_path) && normal.size() > m_path.size() && normal.at(m_path.size()) == u'[') {
        const qsizetype close = normal.indexOf(u']', m_path.size());
        bool ok = false;
        *index = QStringView(normal).mid(m_path.size() + 1, close - m_path.size() - 1).toInt(&ok);
        return ok ? Change::OneGauge : Change::Whole;
    }
    if (isAtOrBelow(normal, layersPath))
        return Change::Layers;
    return Change::None;
}

void GaugeScene::rootDataChanged(const QString &path)
{
    int index = -1;
    switch (classify(path, &index)) {
    case Change::Whole:
        sync();
        // A path such as "screens" covers the layers as well as this list, so what the groups show
        // may have changed too.
        refreshLayerGroups();
        break;
    case Change::OneGauge:
        updateGauge(index);
        break;
    case Change::Layers:
        refreshLayerGroups();
        break;
    case Change::None:
        break;
    }
}

void GaugeScene::rootRowsChanged(const QString &path)
{
    rootDataChanged(path);
}

#include "moc_gaugescene.cpp"

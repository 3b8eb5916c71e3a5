#pragma once

#include "loopbackhttpserver.h"

#include <QColor>

/// A street-map tile server: "GET /tiles/<zoom>/<x>/<y>.png" answers a 256 x 256 PNG tile of a
/// made-up town (blocks, streets and parks drawn from the tile's place in the world), or of one
/// plain colour that a test sets.
class MapTileService : public LoopbackHttpServer
{
    Q_OBJECT

public:
    explicit MapTileService(QObject *parent = nullptr);

    /// Every tile in this colour; an invalid colour draws the town.
    void setPlainColour(const QColor &colour) { m_plainColour = colour; }

protected:
    bool serve(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    QColor m_plainColour;
};

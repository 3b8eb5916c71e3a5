#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

class QIODevice;

/// What the window makes of an asset file's bytes, off its thread: an image's picture, a font's
/// sample line, the one face of a font the gauges register. Each does work bounded by the
/// file's bytes, whatever its chunks, tables or counts ask for, so that a file that passed the
/// check (or lies unchecked in the user's library folder) never holds a thread for long.
namespace AssetUse {

/// The picture of the image `bytes` (its kind by the ending of `name`) at the size asked for
/// (either side 0: as the other side scales it; both 0: its own size), never larger than the
/// image; null when it does not decode or its decoding asks for more work than its bytes allow.
/// A PNG's text chunks are left unread: nothing drawn needs them, and each may inflate a
/// thousandfold.
QImage picture(QStringView name, const QByteArray &bytes, const QSize &asked = QSize());

/// A line of sample text drawn in the first face of the font `bytes`, `height` pixels tall, in
/// `colour` on transparency; null when the font does not load. Registers nothing.
QImage fontSample(const QByteArray &bytes, int height, const QColor &colour);

/// The sample text of fontSample.
QString sampleText();

/// The font file of the first face of `bytes`: a collection's first face as a font of its own,
/// any other font as it is; empty when a collection's first face lies outside its bytes. What
/// the window registers, so that a collection of thousands of faces costs it one.
QByteArray firstFace(const QByteArray &bytes);

/// The size an image file's header gives, read from the open `file`: a PNG's from its first
/// chunk alone (the decoder's header read would inflate every text chunk before its image
/// data), a JPEG's by the decoder, which reads its marks up to the first scan; invalid when it
/// gives none.
QSize imageSize(QIODevice &file);

}

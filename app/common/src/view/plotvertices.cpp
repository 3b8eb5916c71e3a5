/*
 * Packs plot vertices into a flat list of 32-bit words and joins separate parts into one line
 * strip. A part starts with its first vertex appended and openStrip() called, goes on with
 * append() or appendPairs(), and ends with closeStrip().
 */
#include "plotvertices.h"

#include <cmath>

namespace PlotVertices {

quint32 packColour(const QColor &colour)
{
    if (!colour.isValid())
        return 0x000000FFu;
    // Opaque red, (255, 0, 0, 255), packs as 0xFF0000FF.
    return quint32(colour.red()) << 24 | quint32(colour.green()) << 16
            | quint32(colour.blue()) << 8 | quint32(colour.alpha());
}

Edges safeEdges(float low, float high)
{
    if (low == high)
        return { low - 0.5f, high + 0.5f };
    return { low, high };
}

double safeWindow(double windowTotalMs)
{
    // The comparison is also false for NaN, so that gives 1 too.
    return windowTotalMs > 0 ? windowTotalMs : 1.0;
}

void append(QList<quint32> &words, float x, float y, quint32 colour)
{
    words.append(std::bit_cast<quint32>(x));
    words.append(std::bit_cast<quint32>(y));
    words.append(colour);
}

void appendPairs(QList<quint32> &words, const float *pairs, qsizetype count, quint32 colour)
{
    if (count <= 0)
        return;
    // Growing may move the storage, so pairs must not point into words.
    const qsizetype start = words.size();
    words.resize(start + count * wordsPerVertex);
    quint32 *out = words.data() + start;
    for (qsizetype i = 0; i < count; ++i, out += wordsPerVertex) {
        out[0] = std::bit_cast<quint32>(pairs[2 * i]);
        out[1] = std::bit_cast<quint32>(pairs[2 * i + 1]);
        out[2] = colour;
    }
}

void appendPairs(QList<quint32> &words, const QList<float> &pairs, quint32 colour)
{
    // The division drops an odd value at the end: 5 floats make 2 pairs.
    appendPairs(words, pairs.constData(), pairs.size() / 2, colour);
}

void openStrip(QList<quint32> &words)
{
    // A single vertex has no part before it to join, so it stays as it is.
    if (words.size() < 4)
        return;
    const qsizetype last = words.size() - wordsPerVertex;
    const quint32 x = words.at(last);
    const quint32 y = words.at(last + 1);
    const quint32 colour = words.at(last + 2);
    // After A, B an appended C becomes a transparent C followed by a coloured C. With B closed by
    // a transparent copy, the run from B to C has alpha 0 at both ends.
    words[last + 2] = 0;
    words.append(x);
    words.append(y);
    words.append(colour);
}

void closeStrip(QList<quint32> &words)
{
    if (words.size() < 4)
        return;
    const qsizetype last = words.size() - wordsPerVertex;
    const quint32 x = words.at(last);
    const quint32 y = words.at(last + 1);
    words.append(x);
    words.append(y);
    words.append(0);
}

}

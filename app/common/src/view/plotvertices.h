#pragma once

#include <bit>

#include <QColor>
#include <QList>

/// The vertex words the GPU plots draw: per vertex x and y as 32-bit floats and the colour
/// packed as red << 24 | green << 16 | blue << 8 | alpha. Parts of one line strip are joined by
/// transparent vertices, so the runs between them change no pixel.
namespace PlotVertices {

/// Words per vertex, and the bytes of one vertex.
constexpr int wordsPerVertex = 3;
constexpr int vertexStride = wordsPerVertex * 4;

/// Opaque yellow of the cursor line.
constexpr quint32 cursorColour = 0xFFFF00FFu;
/// How far beyond the visible area the connecting runs of the grid lie.
constexpr float beyond = 1000.0f;

/// An invalid colour packs as opaque black.
quint32 packColour(const QColor &colour);

/// Both edges of an axis, never equal: equal edges would divide by zero in the vertex stage,
/// so they are widened by half a unit each way.
struct Edges
{
    float low;
    float high;
};
Edges safeEdges(float low, float high);

/// A window of no length (or a nonsense one) is drawn as 1 ms, for the same reason.
double safeWindow(double windowTotalMs);

void append(QList<quint32> &words, float x, float y, quint32 colour);
/// Appends (x, y) pairs, all in one colour.
void appendPairs(QList<quint32> &words, const QList<float> &pairs, quint32 colour);
void appendPairs(QList<quint32> &words, const float *pairs, qsizetype count, quint32 colour);
/// Turns the vertex just appended into the transparent start of a new part and appends it again
/// in its own colour.
void openStrip(QList<quint32> &words);
/// Ends a part with a transparent copy of its last vertex.
void closeStrip(QList<quint32> &words);

/// The parts of vertex number vertex.
inline float x(const QList<quint32> &words, int vertex)
{
    return std::bit_cast<float>(words.at(vertex * wordsPerVertex));
}
inline float y(const QList<quint32> &words, int vertex)
{
    return std::bit_cast<float>(words.at(vertex * wordsPerVertex + 1));
}
inline quint32 colour(const QList<quint32> &words, int vertex)
{
    return words.at(vertex * wordsPerVertex + 2);
}

}


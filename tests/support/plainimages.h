#pragma once

// Images of one plain colour as image programs write them for a background: a PNG of one bit a
// pixel with a palette, and a progressive JPEG that keeps its colour at full resolution (no
// chroma subsampling), which Qt's writer does not make. Programs that link this link libjpeg.

#include <cstdio>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <jpeglib.h>

namespace TestSupport {

/// A PNG of `width` x `height` pixels all of `colour`: one bit a pixel, its palette of two.
inline QByteArray plainPalettePng(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({ colour.rgb(), qRgb(255, 255, 255) });
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// A progressive JPEG of `width` x `height` pixels all of `colour`, each of its three
/// components at full resolution, of quality 92, in libjpeg's usual ten scans.
inline QByteArray plainProgressiveJpeg(int width, int height, const QColor &colour)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3] = JSAMPLE(colour.red());
        row[size_t(x) * 3 + 1] = JSAMPLE(colour.green());
        row[size_t(x) * 3 + 2] = JSAMPLE(colour.blue());
    }
    JSAMPROW rows[1] = { row.data() };
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    free(out);
    return bytes;
}

}

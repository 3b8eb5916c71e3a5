#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

/// Whether a file's bytes are what its name says it is: a track record, a PNG or JPEG image, a
/// font, or a WAV, MP3 or MP4 file. Every file that enters the library or the display's files
/// is checked here first, so that nothing the display cannot use reaches it. Each check's work,
/// and the work of the readers the file meets after it (a font opened for every font it holds,
/// an image decoded with its texts), grows with the file's bytes alone, whatever sizes, offsets
/// or counts they give.
class AssetCheck
{
    Q_DECLARE_TR_FUNCTIONS(AssetCheck)

public:
    /// Why `data` cannot be the file `name` (a relative name such as "images/logo.png", or a
    /// bare file name, whose kind its ending tells), in words for the user ("it holds no
    /// readable track record"); empty when it is what its name says, or when no collection takes
    /// the name at all (the collections refuse it themselves). The image and font
    /// readers are Qt's own, so this needs the GUI application; safe from any thread.
    static QString refusal(QStringView name, QByteArrayView data);

    /// What the check made of a file: why it is refused (empty: taken), and the steps of work it
    /// did for it, counted as they are taken: for a font every record, directory and subtable
    /// read and the steps of opening its first font; for a PNG every chunk walked, every byte of
    /// text or profile inflated and the bytes of image inflated and made; for a JPEG every visit
    /// of a block of 8 x 8 samples. Other kinds count none.
    struct Verdict
    {
        QString refusal;
        quint64 steps = 0;
    };
    static Verdict verdict(QStringView name, QByteArrayView data);

    /// The steps the check of a file named `name` of `bytes` bytes may take, and the readers
    /// that use it after: no file is taken whose decoding or opening would take more.
    static quint64 stepsAllowed(QStringView name, qsizetype bytes);

    /// Whether decoding the image `data` (its kind by the ending of `name`) asks no more work
    /// than its bytes allow, as the check does before it decodes: a PNG whose image data or
    /// compressed texts inflate to far more than a file of its size can need is not (its texts
    /// are inflated here to tell), nor a JPEG whose scans visit its blocks far more often. For a reader of files that were not checked on their way in (the
    /// user's library folder); true for other kinds.
    static bool decodesWithinBound(QStringView name, QByteArrayView data);
};

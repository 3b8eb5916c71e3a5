#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

/// Whether a file's bytes are what its name says it is: a track record, a PNG or JPEG image, a
/// font, or a WAV, MP3 or MP4 file. Every file that enters the library or the display's files
/// is checked here first, so that nothing the display cannot use reaches it.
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
};

#pragma once

#include "filecollection.h"
#include "filespresenter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

/// The user's library and the device file cache in a folder of their own, with a sentinel file
/// beside them that nothing may ever touch.
struct Collections
{
    Collections()
        : library(root.filePath(QStringLiteral("library"))),
          device(root.filePath(QStringLiteral("device"))), files(&library, &device)
    {
        QFile sentinel(sentinelPath());
        if (sentinel.open(QIODevice::WriteOnly))
            sentinel.write(sentinelBytes());
    }

    QString sentinelPath() const { return root.filePath(QStringLiteral("x")); }
    static QByteArray sentinelBytes() { return QByteArrayLiteral("sentinel"); }
    bool sentinelUntouched() const
    {
        QFile sentinel(sentinelPath());
        return sentinel.open(QIODevice::ReadOnly) && sentinel.readAll() == sentinelBytes();
    }
    /// Every file under the root, relative to it.
    QStringList everything() const
    {
        QStringList found;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(root.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
    QMap<QString, QByteArray> cache() const
    {
        QMap<QString, QByteArray> contents;
        for (const QString &name : device.allFiles())
            contents.insert(name, device.loadFile(name).value_or(QByteArray("?")));
        return contents;
    }

    QTemporaryDir root;
    FileCollection library;
    FileCollection device;
    FilesPresenter files;
};

// The whole-file writer: a file is replaced by complete new contents or not at all, whatever
// fails (a full disk part way, a folder that cannot be written), and nothing is left beside it.
// The same holds for each file of a batch, whose files change only at its commit.

#include "filepermissions.h"
#include "filesizelimit.h"
#include "rawfile.h"
#include "wholefilebatch.h"
#include "wholefilewriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::readRaw;
using TestSupport::writeRaw;

class TestWholeFileWriter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList folderEntries() const
    {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void replacesAndCreates()
    {
        QVERIFY(writeRaw(path("a.bin"), "old contents"));
        QVERIFY(WholeFileWriter::replace(path("a.bin"), "new"));
        QCOMPARE(readRaw(path("a.bin")), QByteArray("new"));
        QVERIFY(WholeFileWriter::replace(path("b.bin"), QByteArray()));
        QCOMPARE(readRaw(path("b.bin")), QByteArray());
        QCOMPARE(folderEntries(), QStringList({ "a.bin", "b.bin" }));
    }

    void keepsPermissionsAndLinks()
    {
        QVERIFY(writeRaw(path("script.sh"), "echo old"));
        QVERIFY(::chmod(QFile::encodeName(path("script.sh")).constData(), 0750) == 0);
        QVERIFY(WholeFileWriter::replace(path("script.sh"), "echo new"));
        QCOMPARE(QFileInfo(path("script.sh")).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup);

        // Through a link: the file it points at changes, the link stays a link.
        QVERIFY(QFile::link(path("script.sh"), path("link.sh")));
        QVERIFY(WholeFileWriter::replace(path("link.sh"), "echo linked"));
        QVERIFY(QFileInfo(path("link.sh")).isSymLink());
        QCOMPARE(readRaw(path("script.sh")), QByteArray("echo linked"));
    }

    void failuresKeepTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<qint64>("limit");
        // Both below and above the buffer size of Qt's file classes, whose flush at the end can
        // fail unseen.
        QTest::newRow("small file, disk full at once") << QByteArray(4000, 's') << qint64(0);
        QTest::newRow("small file, disk full part way") << QByteArray(4000, 's') << qint64(1000);
        QTest::newRow("large file, disk full part way")
                << QByteArray(300'000, 'l') << qint64(100'000);
    }

    void failuresKeepTheOldFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(qint64, limit);
        QVERIFY(writeRaw(path("kept.bin"), "the old file"));
        bool replaced = true;
        QString error;
        {
            const TestSupport::FileSizeLimit full { rlim_t(limit) };
            QVERIFY(full.active());
            replaced = WholeFileWriter::replace(path("kept.bin"), contents, &error);
        }
        QVERIFY(!replaced);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readRaw(path("kept.bin")), QByteArray("the old file"));
        QCOMPARE(folderEntries(), QStringList { "kept.bin" });
    }

    void unwritableFolderKeepsTheOldFile()
    {
        QVERIFY(writeRaw(path("kept.bin"), "old"));
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555) == 0);
        bool replaced = true;
        {
            TestSupport::ScopedFilePermissionChecks checks;
            replaced = WholeFileWriter::replace(path("kept.bin"), "new");
        }
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        QVERIFY(!replaced);
        QCOMPARE(readRaw(path("kept.bin")), QByteArray("old"));
        QCOMPARE(folderEntries(), QStringList { "kept.bin" });

        // A folder is not a file to replace, nor is a path in a folder that does not exist.
        QVERIFY(QDir().mkpath(path("folder")));
        QVERIFY(!WholeFileWriter::replace(path("folder"), "x"));
        QVERIFY(QFileInfo(path("folder")).isDir());
        QVERIFY(!WholeFileWriter::replace(path("missing/x.bin"), "x"));
    }

    void writtenInPiecesOrThroughTheDescriptor()
    {
        QVERIFY(writeRaw(path("log.bin"), "old"));
        {
            WholeFileWriter file(path("log.bin"));
            QVERIFY(file.open());
            QVERIFY(file.write("one "));
            QVERIFY(::write(file.handle(), "two ", 4) == 4);
            QVERIFY(file.write("three"));
            // The new contents can be read where they wait; the old file is still there.
            QCOMPARE(readRaw(file.temporaryPath()), QByteArray("one two three"));
            QCOMPARE(readRaw(path("log.bin")), QByteArray("old"));
            QVERIFY(file.commit());
            QCOMPARE(file.temporaryPath(), QString());
        }
        QCOMPARE(readRaw(path("log.bin")), QByteArray("one two three"));

        {
            // Dropped, explicitly or by going out of scope: the old file stays.
            WholeFileWriter dropped(path("log.bin"));
            QVERIFY(dropped.open());
            QVERIFY(dropped.write("never"));
            WholeFileWriter forgotten(path("log.bin"));
            QVERIFY(forgotten.open());
            QVERIFY(forgotten.write("never either"));
            dropped.discard();
            QVERIFY(!dropped.commit());
        }
        QCOMPARE(readRaw(path("log.bin")), QByteArray("one two three"));
        QCOMPARE(folderEntries(), QStringList { "log.bin" });
    }

    void batchTakesEffectAtCommit()
    {
        QVERIFY(writeRaw(path("a.bin"), "old a"));
        {
            WholeFileBatch batch;
            QVERIFY(batch.add(path("a.bin"), "new a"));
            QVERIFY(batch.add(path("b.bin"), QByteArray(300'000, 'b')));
            QCOMPARE(batch.size(), 2);
            QCOMPARE(batch.path(1), path("b.bin"));
            // Nothing changes before the commit.
            QCOMPARE(readRaw(path("a.bin")), QByteArray("old a"));
            QVERIFY(!QFileInfo::exists(path("b.bin")));
            QCOMPARE(batch.commit(), 2);
            QVERIFY(batch.isEmpty());
        }
        QCOMPARE(readRaw(path("a.bin")), QByteArray("new a"));
        QCOMPARE(readRaw(path("b.bin")), QByteArray(300'000, 'b'));

        {
            // Dropped, explicitly or by going out of scope: the old files stay.
            WholeFileBatch dropped;
            QVERIFY(dropped.add(path("a.bin"), "never"));
            dropped.discard();
            QCOMPARE(dropped.commit(), 0);
            WholeFileBatch forgotten;
            QVERIFY(forgotten.add(path("a.bin"), "never either"));
            QVERIFY(forgotten.add(path("c.bin"), "never either"));
        }
        QCOMPARE(readRaw(path("a.bin")), QByteArray("new a"));
        QCOMPARE(folderEntries(), QStringList({ "a.bin", "b.bin" }));
    }

    // A read of a display with many files: each file is written out while the next ones come,
    // without keeping them all open (a display's files could outnumber the descriptors a
    // process may hold), and every one takes its name at the commit, or none after a discard.
    void longBatchKeepsFewFilesOpen_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::newRow("committed") << true;
        QTest::newRow("discarded") << false;
    }

    void longBatchKeepsFewFilesOpen()
    {
        QFETCH(bool, committed);
        const auto openDescriptors = [] {
            return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
        };
        const qsizetype before = openDescriptors();
        constexpr int count = 400;
        {
            WholeFileBatch batch;
            for (int i = 0; i < count; ++i)
                QVERIFY(batch.add(path(QStringLiteral("f%1.bin").arg(i)),
                                  QByteArray(1000 + i, char('a' + i % 26))));
            QVERIFY2(openDescriptors() - before <= 80,
                     qPrintable(QString::number(openDescriptors() - before)));
            if (committed)
                QCOMPARE(batch.commit(), count);
            else
                batch.discard();
            QCOMPARE(openDescriptors(), before);
        }
        QCOMPARE(folderEntries().size(), committed ? count : 0);
        if (committed) {
            for (int i = 0; i < count; i += 37)
                QCOMPARE(readRaw(path(QStringLiteral("f%1.bin").arg(i))),
                         QByteArray(1000 + i, char('a' + i % 26)));
        }
    }

    void batchFailuresKeepTheOldFiles()
    {
        QVERIFY(writeRaw(path("kept.bin"), "the old file"));
        QVERIFY(writeRaw(path("third.bin"), "old third"));
        WholeFileBatch batch;
        QVERIFY(batch.add(path("first.bin"), "first"));
        {
            // The disk fills part way: that file is not added, the others stay in the batch.
            const TestSupport::FileSizeLimit full { rlim_t(1000) };
            QVERIFY(full.active());
            QVERIFY(!batch.add(path("kept.bin"), QByteArray(4000, 'k')));
        }
        QVERIFY(!batch.errorString().isEmpty());
        QVERIFY(batch.add(path("second.bin"), "second"));
        QVERIFY(batch.add(path("third.bin"), "new third"));
        QCOMPARE(batch.size(), 3);
        // A name that cannot be taken at commit stops it there; the files after it keep their
        // old contents.
        QVERIFY(QDir().mkpath(path("second.bin/inside")));
        QCOMPARE(batch.commit(), 1);
        QVERIFY(!batch.errorString().isEmpty());
        QCOMPARE(readRaw(path("first.bin")), QByteArray("first"));
        QCOMPARE(readRaw(path("kept.bin")), QByteArray("the old file"));
        QCOMPARE(readRaw(path("third.bin")), QByteArray("old third"));
        QCOMPARE(folderEntries(), QStringList({ "first.bin", "kept.bin", "third.bin" }));
    }
};

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"

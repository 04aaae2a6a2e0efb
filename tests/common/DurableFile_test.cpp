#include "common/DurableFile.h"

#include "common/testing/FailingFlush.h"
#include "common/testing/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

class DurableFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray BytesOf(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Every file of the folder, hidden ones included.
    QStringList Files() const {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder_;
};

const QString kFileTooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

// A disk that fills up at every point of the file: before the first byte,
// inside a block, at the last byte; with room for the last byte the file is
// whole. The earlier file stays until the new one is complete.
TEST_F(DurableFileTest, AWriteTheDiskDoesNotTakeKeepsTheEarlierFileAndSaysWhy) {
    const QByteArray content = QByteArray(50000, 'x') + "fin";
    for (const qint64 room : {qint64(0), qint64(4096), content.size() - 1, content.size()}) {
        Put("LIBRO.TXT", "anterior");
        DurableFile file(PathOf("LIBRO.TXT"));
        bool written = false;
        {
            const FileSizeLimit disk(room);
            written = file.Open() && file.Write(content.first(1000)) && file.Write(content.sliced(1000)) && file.Commit();
        }
        if (room == content.size()) {
            EXPECT_TRUE(written) << file.ErrorString().toStdString();
            EXPECT_EQ(BytesOf("LIBRO.TXT"), content);
        } else {
            EXPECT_FALSE(written) << room;
            EXPECT_EQ(file.ErrorString(), kFileTooLarge) << room;
            EXPECT_EQ(BytesOf("LIBRO.TXT"), "anterior") << room;
        }
        EXPECT_EQ(Files(), QStringList{"LIBRO.TXT"}) << room;
    }
}

// A disk that takes every byte and fails only when the file must reach it:
// the file is reported as not written, with the system's reason, and the
// earlier file stays whole, whether the new one replaces it or was to take
// a name of its own; no temporary file is left.
TEST_F(DurableFileTest, AFlushToTheDiskThatFailsAfterTheWritesKeepsTheEarlierFileAndSaysWhy) {
    const QByteArray content = QByteArray(50000, 'x') + "fin";
    for (const QString& name : {QStringLiteral("LIBRO.TXT"), QStringLiteral("NUEVO.TXT")}) {
        Put("LIBRO.TXT", "anterior");
        DurableFile file(PathOf(name));
        ASSERT_TRUE(file.Open() && file.Write(content.first(1000)) && file.Write(content.sliced(1000)))
            << file.ErrorString().toStdString();
        bool committed = true;
        int failedFlushes = 0;
        {
            const FailingFlush disk;
            committed = name == "LIBRO.TXT" ? file.Commit() : file.CommitAsNew();
            failedFlushes = disk.Failed();
        }
        EXPECT_GE(failedFlushes, 1) << name.toStdString();
        EXPECT_FALSE(committed) << name.toStdString();
        EXPECT_EQ(file.ErrorString(), QString::fromLocal8Bit(std::strerror(EIO))) << name.toStdString();
        EXPECT_EQ(BytesOf("LIBRO.TXT"), "anterior") << name.toStdString();
        EXPECT_EQ(Files(), QStringList{"LIBRO.TXT"}) << name.toStdString();
    }
}

TEST_F(DurableFileTest, ANewFileKeepsTheEarlierOnesPermissionsAndAFolderIsRefused) {
    Put("LIBRO.TXT", "anterior");
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("LIBRO.TXT")).constData(), 0640), 0);
    DurableFile file(PathOf("LIBRO.TXT"));
    ASSERT_TRUE(file.Open() && file.Write("nuevo") && file.Commit()) << file.ErrorString().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("LIBRO.TXT")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(BytesOf("LIBRO.TXT"), "nuevo");

    ASSERT_TRUE(QDir(folder_.path()).mkdir("CARPETA"));
    DurableFile folder(PathOf("CARPETA"));
    EXPECT_FALSE(folder.Open());
    EXPECT_EQ(folder.ErrorString(), QString::fromLocal8Bit(std::strerror(EISDIR)));
}

TEST_F(DurableFileTest, AnUnfinishedFileLeavesNothingBehind) {
    Put("LIBRO.TXT", "anterior");
    {
        DurableFile file(PathOf("LIBRO.TXT"));
        ASSERT_TRUE(file.Open() && file.Write("a medias"));
    }
    EXPECT_EQ(BytesOf("LIBRO.TXT"), "anterior");
    EXPECT_EQ(Files(), QStringList{"LIBRO.TXT"});
}

// On one file system the move is a rename that never replaces a file
// already under the name (also one taken after any check the caller made).
TEST_F(DurableFileTest, AMoveNeverReplacesAFileUnderTheName) {
    Put("libro.xlsx", "libro");
    Put("Libro.xlsx", "del usuario");
    QString reason;
    EXPECT_EQ(MoveIntoPlace(PathOf("libro.xlsx"), PathOf("Libro.xlsx"), &reason), MoveResult::NameTaken);
    EXPECT_EQ(BytesOf("Libro.xlsx"), "del usuario");
    EXPECT_EQ(BytesOf("libro.xlsx"), "libro");

    EXPECT_EQ(MoveIntoPlace(PathOf("libro.xlsx"), PathOf("Libro (2).xlsx"), &reason), MoveResult::Moved);
    EXPECT_EQ(BytesOf("Libro (2).xlsx"), "libro");
    EXPECT_EQ(Files(), (QStringList{"Libro (2).xlsx", "Libro.xlsx"}));

    EXPECT_EQ(MoveIntoPlace(PathOf("falta.xlsx"), PathOf("Otro.xlsx"), &reason), MoveResult::Failed);
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// A book finished in the temporary folder whose flush to the disk fails
// takes no name in the user's folder, and the reason is the system's.
TEST_F(DurableFileTest, AMoveWhoseFlushToTheDiskFailsLeavesTheNameFree) {
    Put("libro.xlsx", "libro");
    QString reason;
    MoveResult moved = MoveResult::Moved;
    {
        const FailingFlush disk;
        moved = MoveIntoPlace(PathOf("libro.xlsx"), PathOf("Libro.xlsx"), &reason);
    }
    EXPECT_EQ(moved, MoveResult::Failed);
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_EQ(Files(), QStringList{"libro.xlsx"});
}

}  // namespace

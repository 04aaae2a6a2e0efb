#include "common/DurableFile.h"

#include "common/testing/FailingFlush.h"
#include "common/testing/FileSizeLimit.h"
#include "common/testing/PausedProgram.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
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

// The system's reasons as the suite's users read them.
const QString kFileTooLarge = QStringLiteral("El archivo es demasiado grande");
const QString kDiskError = QStringLiteral("Error de lectura o escritura en el disco");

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
        EXPECT_EQ(file.ErrorString(), kDiskError) << name.toStdString();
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
    EXPECT_EQ(folder.ErrorString(), "Es una carpeta");
}

// Whatever keeps a file from being made, the reason reads in Spanish.
TEST_F(DurableFileTest, AFileThatCannotBeMadeSaysWhyInSpanish) {
    Put("ARCHIVO", "no es una carpeta");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("LIBRO.TXT"));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {PathOf("FALTA/LIBRO.TXT"), "No existe el archivo o la carpeta"},
        {PathOf("ARCHIVO/LIBRO.TXT"), "Una parte de la ruta no es una carpeta"},
        {PathOf("LIBRO.TXT"), "Es una carpeta"},
        {PathOf(QString(300, QLatin1Char('L'))), "El nombre del archivo es demasiado largo"},
    };
    for (const auto& c : cases) {
        DurableFile file(c.path);
        EXPECT_FALSE(file.Open()) << c.path.toStdString();
        EXPECT_EQ(file.ErrorString(), c.reason) << c.path.toStdString();
    }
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
    EXPECT_EQ(reason, "No existe el archivo o la carpeta");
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
    EXPECT_EQ(reason, kDiskError);
    EXPECT_EQ(Files(), QStringList{"libro.xlsx"});
}

// A book finished on another file system (the temporary folder on its own
// disk) is copied: a copy the disk does not take leaves no file under the
// name, keeps the book where it was, and says why.
TEST_F(DurableFileTest, ACopyToAnotherDiskThatDoesNotFitSaysWhyAndLeavesTheNameFree) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/durable-XXXXXX"));
    struct stat here {}, there {};
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(folder_.path()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to copy from";
    const QString book = elsewhere.filePath("libro.xlsx");
    const QByteArray content = QByteArray(3 << 20, 'x') + "fin";
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    QString reason;
    MoveResult moved = MoveResult::Moved;
    {
        const FileSizeLimit disk(1 << 20);
        moved = MoveIntoPlace(book, PathOf("Libro.xlsx"), &reason);
    }
    EXPECT_EQ(moved, MoveResult::Failed);
    EXPECT_EQ(reason, kFileTooLarge);
    EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
    EXPECT_TRUE(QFile::exists(book));

    EXPECT_EQ(MoveIntoPlace(book, PathOf("Libro.xlsx"), &reason), MoveResult::Moved) << reason.toStdString();
    EXPECT_EQ(BytesOf("Libro.xlsx"), content);
    EXPECT_FALSE(QFile::exists(book));
}

// Another program saving a file: it opens it, writes and waits, to be
// killed there or let finish its save.
std::unique_ptr<PausedProgram> AnotherSave(const QString& path, const QByteArray& bytes) {
    auto file = std::make_shared<DurableFile>(path);
    return std::make_unique<PausedProgram>([=] { return file->Open() && file->Write(bytes); },
                                           [=] { return file->Commit(); });
}

// A save killed half-way leaves its hidden temporary file; the next save of
// the same file removes it. What is not certainly a leftover of that file's
// saves stays: the temporary of a save still going on, and names that only
// look like one.
TEST_F(DurableFileTest, TheNextSaveOfAFileRemovesWhatAKilledSaveOfItLeft) {
    Put("LIBRO.TXT", "anterior");
    const QStringList lookAlikes = {".LIBRO.TXT.0123abc",  ".LIBRO.TXT.0123abcde", ".LIBRO.TXT.0123abcg",
                                    ".LIBRO.TXT.0123ABCD", ".LIBRO.TXT.0123abcd~", ".OTRO.TXT.0123abcd",
                                    "LIBRO.TXT.0123abcd",  ".LIBRO.TXT0123abcd",   "..LIBRO.TXT.0123abcd"};
    for (const QString& name : lookAlikes) Put(name, "ajeno");
    const QStringList before = Files();

    const auto killed = AnotherSave(PathOf("LIBRO.TXT"), "a medias");
    ASSERT_TRUE(killed->Paused());
    killed->Kill();
    ASSERT_EQ(Files().size(), before.size() + 1) << "the killed save left its temporary file";

    const QStringList withLeftover = Files();
    // A forked program starts from the test's random numbers: they move on,
    // so that this save names its temporary otherwise, as two programs do.
    QRandomGenerator::global()->generate();
    const auto going = AnotherSave(PathOf("LIBRO.TXT"), "la otra");
    ASSERT_TRUE(going->Paused());
    QStringList expected = before;
    for (const QString& name : Files())
        if (!withLeftover.contains(name)) expected << name;   // the temporary of the save going on

    DurableFile next(PathOf("LIBRO.TXT"));
    ASSERT_TRUE(next.Open() && next.Write("nuevo") && next.Commit()) << next.ErrorString().toStdString();
    expected.sort();
    EXPECT_EQ(Files().join(", ").toStdString(), expected.join(", ").toStdString());
    EXPECT_EQ(BytesOf("LIBRO.TXT"), "nuevo");

    EXPECT_TRUE(going->Finish());
    EXPECT_EQ(BytesOf("LIBRO.TXT"), "la otra");
    for (const QString& name : lookAlikes) EXPECT_EQ(BytesOf(name), "ajeno") << name.toStdString();
}

}  // namespace

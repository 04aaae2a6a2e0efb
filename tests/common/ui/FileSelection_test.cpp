// The real file dialog over a folder that holds the company database: it
// neither reads nor offers the database, and a program that used it keeps
// its log when another program closes the database last.
#include "common/ui/FileSelection.h"

#include "common/data/Database.h"
#include "common/data/FileManager.h"
#include "common/testing/MessageResponder.h"
#include "common/testing/OtherProgram.h"
#include "tests/common/data/TestTables.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file of the folder that some process opens while it is watched.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~OpenedFiles() { ::close(fd_); }

    QStringList Names() const {
        QStringList names;
        alignas(inotify_event) char buffer[16384];
        ssize_t length;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0) names << QString::fromLocal8Bit(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_ = -1;
};

// The person at the file dialog: at each opening, once the folder's files
// are listed and shown, does the next thing given, and records the names
// the dialog shows.
class DialogUser {
public:
    using Act = std::function<void(QFileDialog&)>;

    DialogUser(QString folder, int filesInFolder, std::vector<Act> acts)
        : folder_(std::move(folder)), filesInFolder_(filesInFolder), acts_(std::move(acts)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
        waited_.start();
    }

    const QStringList& Shown() const { return shown_; }

    static void Press(QWidget& widget, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
    }

private:
    void Look() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (next_ >= acts_.size() || waited_.hasExpired(10000)) {
            ADD_FAILURE() << "the file dialog opened with nothing left to do, or never listed the folder";
            dialog->reject();
            return;
        }
        const auto* files = dialog->findChild<QFileSystemModel*>();
        if (!files || files->rowCount(files->index(folder_)) < filesInFolder_) return;
        dialog->grab();   // painted as on a screen: every listed file's icon and type
        shown_ = ShownNames(*dialog);
        waited_.restart();
        acts_[next_++](*dialog);
    }

    static QStringList ShownNames(QFileDialog& dialog) {
        QStringList names;
        const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
            names << model->index(row, 0, list->rootIndex()).data().toString();
        return names;
    }

    QString folder_;
    int filesInFolder_;
    std::vector<Act> acts_;
    std::size_t next_ = 0;
    QStringList shown_;
    QTimer timer_;
    QElapsedTimer waited_;
};

void Cancel(QFileDialog& dialog) { DialogUser::Press(dialog, Qt::Key_Escape); }

FileRequest FormatRequest(const QString& folder) {
    FileRequest request;
    request.title = QStringLiteral("Seleccione el archivo del formato");
    request.folder = folder;
    request.filters = {QStringLiteral("All Files (*.*)")};
    return request;
}

class FileSelectionTest : public ::testing::Test {
protected:
    FileSelectionTest() {
        settings_.folder = folder_.path();
        QFile format(folder_.filePath(QStringLiteral("Factura.frm")));
        EXPECT_TRUE(format.open(QIODevice::WriteOnly));
    }

    // The company database of this program, with a row in its log.
    std::unique_ptr<Database> OpenDatabase(const QString& code) {
        auto db = std::make_unique<Database>(settings_);
        EXPECT_TRUE(db->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        db->MakeCurrent();
        Insert(*db, code);
        return db;
    }

    static void Insert(Database& db, const QString& code) {
        TST = TSTCODES{};
        TST.CODIGO = code;
        EXPECT_EQ(Access(TST, &db).Insert(), Level::Benign);
    }

    // Another program that opens the database, counts its rows and closes it.
    std::function<bool()> CountsRows(int expected) const {
        return [settings = settings_, expected] {
            Database other(settings);
            return other.Open({&TSTCODES::Def()}) && Access(TST, &other).Records() == expected;
        };
    }

    // Meridan.db, its -wal and -shm, and the format.
    static constexpr int kFilesInFolder = 4;

    QTemporaryDir folder_;
    ConnectionSettings settings_;
};

TEST_F(FileSelectionTest, TheDialogNeitherReadsNorOffersTheDatabaseOrItsSideFiles) {
    const auto db = OpenDatabase(QStringLiteral("A1"));
    const OpenedFiles opened(folder_.path());
    DialogUser user(folder_.path(), kFilesInFolder, {Cancel});
    EXPECT_EQ(AskFile(FormatRequest(folder_.path())), QString());

    EXPECT_EQ(user.Shown(), QStringList{QStringLiteral("Factura.frm")});
    for (const QString& name : opened.Names()) EXPECT_FALSE(name.startsWith(QLatin1String("Meridan.db"))) << name.toStdString();
}

TEST_F(FileSelectionTest, TheDatabaseTypedByItsNameIsRefusedAndTheDialogStaysOpen) {
    const auto db = OpenDatabase(QStringLiteral("A1"));
    MessageResponder messages;
    const auto typeName = [](const QString& typed) {
        return [typed](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            DialogUser::Press(*name, Qt::Key_Return);
        };
    };
    DialogUser user(folder_.path(), kFilesInFolder, {typeName("Meridan.db-wal"), typeName("Factura.frm")});
    EXPECT_EQ(AskFile(FormatRequest(folder_.path())), QDir::toNativeSeparators(folder_.filePath(QStringLiteral("Factura.frm"))));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.contains(QLatin1String("Meridan.db-wal")));
    EXPECT_TRUE(messages.Messages()[0].text.contains(QLatin1String("base de datos de la empresa")));
}

// The sequence a user ran: a format chosen in Quillon's parameters (the
// dialog lists the working folder), then the portal started and closed in
// the same folder while Quillon goes on. Quillon's log must still be the
// one on disk, and what it writes afterwards must reach the other programs.
TEST_F(FileSelectionTest, AfterTheDialogAnotherProgramClosingTheDatabaseLeavesThisProgramsLog) {
    OtherProgram portal(CountsRows(1));
    OtherProgram reader(CountsRows(2));
    const auto db = OpenDatabase(QStringLiteral("A1"));
    const QByteArray log = QFile::encodeName(db->FilePath() + QStringLiteral("-wal"));
    struct stat before {};
    ASSERT_EQ(::stat(log.constData(), &before), 0);
    {
        DialogUser user(folder_.path(), kFilesInFolder, {Cancel});
        AskFile(FormatRequest(folder_.path()));
    }

    ASSERT_TRUE(portal.Run());
    for (const char* side : {"-wal", "-shm"}) EXPECT_TRUE(QFile::exists(db->FilePath() + QLatin1String(side))) << side;
    struct stat after {};
    ASSERT_EQ(::stat(log.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    Insert(*db, QStringLiteral("A2"));
    EXPECT_TRUE(reader.Run());
}

}  // namespace

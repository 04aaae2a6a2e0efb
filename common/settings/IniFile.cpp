#include "common/settings/IniFile.h"

#include "common/DurableFile.h"
#include "common/SystemError.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <optional>

namespace {

// One line of a settings file, with what it means for lookups. A line read
// from the file keeps its bytes and its own line end, so a rewrite leaves
// every line the program did not change exactly as it was, in whatever
// encoding it was written.
struct IniLine {
    enum class Kind { Other, Section, Key };
    QString text;
    Kind kind = Kind::Other;
    QString name;        // section or key name, trimmed
    QString value;       // key value, trimmed
    std::optional<QByteArray> bytes;   // as read; none for a line the program wrote
    std::optional<QByteArray> ending;  // as read ("" for a last line without one)
};

// Windows tools write values in double quotes (Nombre="Mi Empresa"); Windows
// reads them without the quotes, and so do we.
QString Unquoted(const QString& value) {
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

IniLine ParseLine(const QString& text) {
    IniLine line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = IniLine::Kind::Section;
            line.name = trimmed.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) return line;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals > 0) {
        line.kind = IniLine::Kind::Key;
        line.name = trimmed.left(equals).trimmed();
        line.value = Unquoted(trimmed.mid(equals + 1).trimmed());
    }
    return line;
}

bool SameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// One line's bytes as text: UTF-8 when they are valid UTF-8, else
// Windows-1252 (a line written on a Windows workstation), so one stray byte
// never changes how the other lines read.
class LineDecoder {
public:
    QString Decode(const QByteArray& bytes) {
        QString text = utf8_(bytes);
        if (!utf8_.hasError()) return text;
        utf8_.resetState();
        // Qt reaches Windows-1252 through ICU; a Qt built without it still
        // gets every letter but the few of 0x80-0x9F right from Latin-1.
        if (!windows1252_) windows1252_.emplace("windows-1252", QStringDecoder::Flag::Stateless);
        return windows1252_->isValid() ? QString(windows1252_->decode(bytes)) : QString::fromLatin1(bytes);
    }

private:
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    std::optional<QStringDecoder> windows1252_;
};

// A whole settings file. Lookups use the first section of a name and the
// first key of a name inside it, the same one a write replaces.
class IniDocument {
public:
    // CRLF, LF and a bare CR all end a line, as Windows reads them. Lines
    // are read one by one; a line the program adds takes the file's first
    // kind of line end.
    static IniDocument FromBytes(const QByteArray& bytes) {
        IniDocument doc;
        qsizetype start = 0;
        if (bytes.startsWith(kByteOrderMark)) {
            doc.bom_ = true;
            start = kByteOrderMark.size();
        }
        LineDecoder decoder;
        while (start < bytes.size()) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
            qsizetype next = end;
            if (next < bytes.size()) next += bytes.mid(next, 2) == "\r\n" ? 2 : 1;
            IniLine line = ParseLine(decoder.Decode(bytes.mid(start, end - start)));
            line.bytes = bytes.mid(start, end - start);
            line.ending = bytes.mid(end, next - end);
            if (doc.lineBreak_.isEmpty()) doc.lineBreak_ = *line.ending;
            doc.lines_.append(std::move(line));
            start = next;
        }
        return doc;
    }

    std::optional<QString> Value(const QString& section, const QString& key) const {
        const auto [begin, end] = SectionRange(section);
        if (begin < 0) return std::nullopt;
        const qsizetype at = KeyLine(begin, end, key);
        if (at < 0) return std::nullopt;
        return lines_[at].value;
    }

    // False when the key already held the value: the line stays as it is.
    bool Set(const QString& section, const QString& key, const QString& value) {
        const auto [begin, end] = SectionRange(section);
        if (begin < 0) {
            AppendSection(section, key, value);
            return true;
        }
        const qsizetype at = KeyLine(begin, end, key);
        if (at >= 0) {
            IniLine changed = ParseLine(KeyText(lines_[at].name, value));
            if (changed.value == lines_[at].value) return false;
            changed.ending = lines_[at].ending;
            lines_[at] = std::move(changed);
            return true;
        }
        // After the section's last non-blank line, so the blank lines that
        // separate it from the next section stay where they are.
        qsizetype insertAt = end;
        while (insertAt > begin + 1 && lines_[insertAt - 1].text.trimmed().isEmpty()) --insertAt;
        lines_.insert(insertAt, ParseLine(KeyText(key, value)));
        return true;
    }

    // Lines the program changed or added are written in UTF-8.
    QByteArray ToBytes() const {
        const QByteArray lineBreak = lineBreak_.isEmpty() ? QByteArray("\n") : lineBreak_;
        QByteArray bytes = bom_ ? kByteOrderMark.toByteArray() : QByteArray();
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const IniLine& line = lines_[i];
            bytes += line.bytes ? *line.bytes : line.text.toUtf8();
            // A last line read without a line end stays without one.
            const bool last = i + 1 == lines_.size();
            bytes += line.ending && (last || !line.ending->isEmpty()) ? *line.ending : lineBreak;
        }
        return bytes;
    }

private:
    static QString KeyText(const QString& key, const QString& value) {
        return key + QLatin1Char('=') + value;
    }

    // [header line, one past the section's last line), or {-1, -1}.
    std::pair<qsizetype, qsizetype> SectionRange(const QString& section) const {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            if (lines_[i].kind != IniLine::Kind::Section || !SameName(lines_[i].name, section)) continue;
            qsizetype end = i + 1;
            while (end < lines_.size() && lines_[end].kind != IniLine::Kind::Section) ++end;
            return {i, end};
        }
        return {-1, -1};
    }

    qsizetype KeyLine(qsizetype begin, qsizetype end, const QString& key) const {
        for (qsizetype i = begin + 1; i < end; ++i)
            if (lines_[i].kind == IniLine::Kind::Key && SameName(lines_[i].name, key)) return i;
        return -1;
    }

    void AppendSection(const QString& section, const QString& key, const QString& value) {
        if (!lines_.isEmpty() && !lines_.last().text.trimmed().isEmpty()) lines_.append(ParseLine(QString()));
        lines_.append(ParseLine(QLatin1Char('[') + section + QLatin1Char(']')));
        lines_.append(ParseLine(KeyText(key, value)));
    }

    QList<IniLine> lines_;
    QByteArray lineBreak_;   // empty: none read yet
    bool bom_ = false;       // the file starts with UTF-8's byte order mark
};

// Identifies one version of a file on disk. A rewrite renames a new file into
// place, so even a same-size rewrite within the clock's resolution changes
// the inode.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

enum class FileState { Missing, Present, Unusable };

FileStamp StampOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

FileState StampOf(const QString& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unusable;
    if (!S_ISREG(info.st_mode)) return FileState::Unusable;
    stamp = StampOf(info);
    return FileState::Present;
}

// Every write replaces the file with a new one, so a lock on the file itself
// would be left behind on the old one: programs writing a settings file
// lock its own lock file beside it (".Meridan.ini.lock"), kept for good.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        const QFileInfo info(path);
        const QString lockPath = info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1String(".lock"));
        fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        int result = fd_ < 0 ? -1 : 0;
        if (fd_ >= 0)
            while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {}
        if (result != 0)
            errorText_ = QStringLiteral("No se pudo grabar el archivo %1: no se pudo reservar %2: %3")
                             .arg(path, lockPath, SystemErrorText(errno));
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);   // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return errorText_.isEmpty(); }
    const QString& ErrorText() const { return errorText_; }

private:
    int fd_ = -1;
    QString errorText_;
};

struct CachedFile {
    FileStamp stamp;
    std::shared_ptr<const IniDocument> document;
};

// The parsed files of the process, by absolute path.
class IniCache {
public:
    struct Loaded {
        std::shared_ptr<const IniDocument> document;   // null when unreadable
        QString errorText;
    };

    // The file as it is on disk now; a missing file is an empty document.
    Loaded Load(const QString& path) {
        QMutexLocker lock(&mutex_);
        return LoadLocked(path);
    }

    // Read, change and rewrite under one lock, so two threads or two
    // programs writing keys of the same file never lose one another's change.
    // Under the lock the file is read afresh, never taken from the cache.
    // With Keys::FillBlank a key the file already holds, blank aside, keeps
    // its value; `held`, when given, receives each key with the value the file
    // holds afterwards, decided under the same lock.
    enum class Keys { Replace, FillBlank };
    QString Update(const QString& path, bool ownerOnly, const QList<IniFile::Entry>& entries,
                   Keys keys = Keys::Replace, QList<IniFile::Entry>* held = nullptr) {
        QMutexLocker lock(&mutex_);
        const FileLock fileLock(path);
        if (!fileLock.Held()) return fileLock.ErrorText();
        files_.remove(path);
        const Loaded loaded = LoadLocked(path);
        if (!loaded.document) return loaded.errorText;
        auto changed = std::make_shared<IniDocument>(*loaded.document);
        bool anyChange = false;
        for (const IniFile::Entry& e : entries) {
            if (keys == Keys::FillBlank && !IsBlank(changed->Value(e.section, e.key).value_or(QString()))) continue;
            if (changed->Set(e.section, e.key, e.value)) anyChange = true;
        }
        if (held)
            for (const IniFile::Entry& e : entries)
                held->append({e.section, e.key, changed->Value(e.section, e.key).value_or(QString())});
        // A file that already says all of it is not written again: a program
        // that notes the same setting at every start waits on no disk for
        // it. A file asked to become its owner's alone is still rewritten.
        if (!anyChange && !ownerOnly) return QString();
        FileStamp stamp;
        if (const QString error = Save(path, ownerOnly, changed->ToBytes(), stamp); !error.isEmpty()) return error;
        files_.insert(path, {stamp, std::move(changed)});
        return QString();
    }

private:
    Loaded LoadLocked(const QString& path) {
        FileStamp stamp;
        switch (StampOf(path, stamp)) {
        case FileState::Missing:
            files_.remove(path);
            return {std::make_shared<IniDocument>(), QString()};
        case FileState::Unusable:
            files_.remove(path);
            return {nullptr, QStringLiteral("No se puede leer el archivo %1").arg(path)};
        case FileState::Present:
            break;
        }
        if (const auto cached = files_.constFind(path); cached != files_.constEnd() && cached->stamp == stamp)
            return {cached->document, QString()};
        QString reason;
        const std::optional<QByteArray> bytes = ReadWholeFile(path, &reason);
        if (!bytes) {
            files_.remove(path);
            return {nullptr, QStringLiteral("No se puede leer el archivo %1: %2").arg(path, reason)};
        }
        auto document = std::make_shared<const IniDocument>(IniDocument::FromBytes(*bytes));
        files_.insert(path, {stamp, document});
        return {document, QString()};
    }

    // Qt's saved file takes its name even when the flush to the disk
    // failed; ours reports that flush, and the earlier file stays. The
    // stamp is the new file's own, taken before it is renamed into place,
    // so a change another program makes right after is never taken for
    // ours.
    static QString Save(const QString& path, bool ownerOnly, const QByteArray& bytes, FileStamp& stamp) {
        DurableFile file(path);
        // Owner-only before any byte is written, so a password never sits
        // in a file others can read.
        if (!file.Open(ownerOnly ? DurableFile::Rights::OwnerOnly : DurableFile::Rights::Kept) || !file.Write(bytes) ||
            !file.Commit())
            return QStringLiteral("No se pudo grabar el archivo %1: %2").arg(path, file.ErrorString());
        stamp = StampOf(file.Stored());
        return QString();
    }

    QMutex mutex_;
    QHash<QString, CachedFile> files_;
};

IniCache& Cache() {
    static IniCache cache;
    return cache;
}

// Writes a value on one line whatever it holds. A value that itself begins
// and ends with a double quote gets one more pair, which a read takes off.
QString StoredValue(const QString& value) {
    QString line = value;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line = line.trimmed();
    if (Unquoted(line) != line) return QLatin1Char('"') + line + QLatin1Char('"');
    return line;
}

}  // namespace

qint64 SettingsNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // The magnitude saturates at what a qint64 of that sign can hold.
    const quint64 cap = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
        const unsigned digit = t[i].unicode() - u'0';
        magnitude = magnitude > (cap - digit) / 10 ? cap : magnitude * 10 + digit;
    }
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

IniFile::IniFile(QString path) : path_(QFileInfo(path).absoluteFilePath()) {}

QString IniFile::Read(const QString& section, const QString& key, const QString& defaultValue) const {
    const auto loaded = Cache().Load(path_);
    if (!loaded.document) return defaultValue;
    return loaded.document->Value(section.trimmed(), key.trimmed()).value_or(defaultValue);
}

void IniFile::Read(const QString& section, const QString& key, Byte& into, const QString& defaultValue) const {
    into = static_cast<Byte>(SettingsNumber(Read(section, key, defaultValue)));
}

void IniFile::Read(const QString& section, const QString& key, Short& into, const QString& defaultValue) const {
    into = static_cast<Short>(SettingsNumber(Read(section, key, defaultValue)));
}

void IniFile::Read(const QString& section, const QString& key, Long& into, const QString& defaultValue) const {
    into = static_cast<Long>(SettingsNumber(Read(section, key, defaultValue)));
}

bool IniFile::RestrictToOwner() {
    errorText_.clear();
    QString reason;
    if (::RestrictToOwner(path_, &reason)) return true;
    errorText_ = QStringLiteral("No se pudo proteger el archivo %1: %2").arg(path_, reason);
    return false;
}

void IniFile::Batch::Set(const QString& section, const QString& key, const QString& value) {
    entries_.append({section.trimmed(), key.trimmed(), StoredValue(value)});
}

void IniFile::Batch::Set(const QString& section, const QString& key, qint64 number) {
    Set(section, key, QString::number(number));
}

void IniFile::Batch::Set(const QString& section, const QString& key, const Decimal& number) {
    Set(section, key, number.ToString());
}

bool IniFile::Write(const Batch& batch) {
    errorText_ = Cache().Update(path_, ownerOnly_, batch.entries_);
    return errorText_.isEmpty();
}

bool IniFile::WriteMissing(const Batch& batch, QList<Entry>* held) {
    errorText_ = Cache().Update(path_, ownerOnly_, batch.entries_, IniCache::Keys::FillBlank, held);
    return errorText_.isEmpty();
}

bool IniFile::Write(const QString& section, const QString& key, const QString& value) {
    Batch batch;
    batch.Set(section, key, value);
    return Write(batch);
}

bool IniFile::Write(const QString& section, const QString& key, qint64 number) {
    return Write(section, key, QString::number(number));
}

bool IniFile::Write(const QString& section, const QString& key, const Decimal& number) {
    return Write(section, key, number.ToString());
}

QString GetIni(const QString& section, const QString& key, const QString& defaultValue, const QString& path) {
    return IniFile(path).Read(section, key, defaultValue);
}

bool PutIni(const QString& section, const QString& key, const QString& value, const QString& path,
            QString* errorText) {
    IniFile file(path);
    const bool written = file.Write(section, key, value);
    if (errorText) *errorText = file.ErrorText();
    return written;
}

#pragma once
// Settings files in the Windows profile style: "[Section]" lines open a
// section, "Key=Value" lines follow. Section and key names match without
// regard to letter case; values are text, trimmed of the blanks around them.
//
// Reading never fails: a missing or unreadable file, section or key gives the
// caller's default. Writing replaces keys in place and keeps every other
// line byte for byte; the new file is written beside the old one and renamed
// over it, so a crash never leaves half a file, and a failed write is
// reported. A batch of many keys is one such write: after a crash the file
// holds all the old values or all the new ones. Each write re-reads the file
// under a lock that every program writing it takes, so two programs writing
// at once never lose one another's keys.
//
// Files are read line by line: a line that is valid UTF-8 is UTF-8, any
// other (one written on a Windows workstation) Windows-1252, so one stray
// byte never changes how the other lines read. Lines a write changes or adds
// are written in UTF-8; the others keep their bytes. As Windows reads them, a
// value in double quotes is read without them (Nombre="Mi Empresa" is
// Mi Empresa), and CRLF, LF and a bare CR all end a line.
//
// Parsed files are cached per path and reused while the file on disk is the
// same one (same inode, size and modification time), because the settings
// loader reads a couple of hundred keys one at a time. Safe to use from
// several threads.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

#include <QList>
#include <QString>

// The number the text spells, as settings are read into number variables:
// leading blanks and one sign are skipped, then the leading decimal digits are
// taken ("12abc" is 12, "12.7" is 12); text that starts with no digit (blank,
// "abc") is 0. Digits beyond the range of 64 bits saturate.
qint64 SettingsNumber(const QString& text);

class IniFile {
public:
    // The one default of the settings files: a single blank, which counts as
    // empty text and as the number 0.
    static inline const QString BlankDefault = QStringLiteral(" ");

    explicit IniFile(QString path);

    const QString& Path() const { return path_; }

    // For files that hold passwords: files this object creates or rewrites
    // are readable and writable by their owner only. (A rewrite without the
    // flag keeps the permissions the file already has.)
    void SetOwnerOnly(bool ownerOnly) { ownerOnly_ = ownerOnly; }
    bool OwnerOnly() const { return ownerOnly_; }
    // Takes group's and others' rights off the file as it is (one an older
    // installation left readable by everyone); a missing file is left
    // missing. False, with ErrorText(), when the rights cannot be changed.
    bool RestrictToOwner();

    // The key's text, or the default when the file, section or key is missing.
    QString Read(const QString& section, const QString& key,
                 const QString& defaultValue = BlankDefault) const;

    // Reads into the receiving variable, converted the way its type takes text:
    // fixed texts are cut (and padded) to their width; numbers take
    // SettingsNumber() and keep its low-order bits when it does not fit the
    // type, as an assignment does ("300" into a Byte is 44, "-1" is 255);
    // dates are Long day numbers and read the same way; decimals take
    // Decimal::FromText, so only a whole decimal text counts ("8.2x" is 0)
    // and are rounded to the variable's places.
    template <int N, bool Padded>
    void Read(const QString& section, const QString& key, FixedText<N, Padded>& into,
              const QString& defaultValue = BlankDefault) const {
        into = Read(section, key, defaultValue);
    }
    void Read(const QString& section, const QString& key, Byte& into,
              const QString& defaultValue = BlankDefault) const;
    void Read(const QString& section, const QString& key, Short& into,
              const QString& defaultValue = BlankDefault) const;
    void Read(const QString& section, const QString& key, Long& into,
              const QString& defaultValue = BlankDefault) const;
    template <int Digits, int Places>
    void Read(const QString& section, const QString& key, Dec<Digits, Places>& into,
              const QString& defaultValue = BlankDefault) const {
        into = Decimal::FromText(Read(section, key, defaultValue));
    }

    // Keys to write together, in order; a later value of a key replaces an
    // earlier one. Values are written as the one-key Write() writes them.
    struct Entry {
        QString section, key, value;
    };
    class Batch {
    public:
        void Set(const QString& section, const QString& key, const QString& value);
        void Set(const QString& section, const QString& key, qint64 number);
        void Set(const QString& section, const QString& key, const Decimal& number);
        template <int Digits, int Places>
        void Set(const QString& section, const QString& key, const Dec<Digits, Places>& number) {
            Set(section, key, number.Value());
        }
        template <int N, bool Padded>
        void Set(const QString& section, const QString& key, const FixedText<N, Padded>& text) {
            Set(section, key, text.Str());
        }

    private:
        friend class IniFile;
        QList<Entry> entries_;
    };
    // Writes every key of the batch in one rewrite of the file; false, with
    // ErrorText(), when it could not be written, and then no key is.
    bool Write(const Batch& batch);
    // Writes only the keys of the batch that the file lacks or holds blank,
    // decided afresh under the lock every writer takes, so that a key another
    // program wrote meanwhile keeps its value. `held`, when given, receives
    // each key of the batch with the value the file holds afterwards. False,
    // with ErrorText(), when it could not be written, and then no key is.
    bool WriteMissing(const Batch& batch, QList<Entry>* held = nullptr);

    // Sets the key's value, creating the file and the section when missing;
    // the first key of that name in the section is replaced in place. A blank
    // value is written too ("Key="). Line breaks inside a value would split it
    // into further lines, so they are written as blanks. Returns false, with
    // ErrorText(), when the file could not be read or written; the file on
    // disk is then unchanged.
    bool Write(const QString& section, const QString& key, const QString& value);
    // Numbers as plain decimal digits ("0", "12", "-3").
    bool Write(const QString& section, const QString& key, qint64 number);
    // Decimals as their plain decimal text ("8.2").
    bool Write(const QString& section, const QString& key, const Decimal& number);
    template <int Digits, int Places>
    bool Write(const QString& section, const QString& key, const Dec<Digits, Places>& number) {
        return Write(section, key, number.Value());
    }
    template <int N, bool Padded>
    bool Write(const QString& section, const QString& key, const FixedText<N, Padded>& text) {
        return Write(section, key, text.Str());
    }

    // Why the last write failed ("" after a good one), in Spanish, naming the file.
    const QString& ErrorText() const { return errorText_; }

private:
    QString path_;
    bool ownerOnly_ = false;
    QString errorText_;
};

// One-call forms for a single key.
QString GetIni(const QString& section, const QString& key, const QString& defaultValue,
               const QString& path);
// errorText, when given, receives why the write failed.
bool PutIni(const QString& section, const QString& key, const QString& value,
            const QString& path, QString* errorText = nullptr);

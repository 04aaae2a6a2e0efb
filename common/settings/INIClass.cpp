#include "common/settings/INIClass.h"

#include <QDir>

void INIClass::Init(const QString& fileName) {
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    file_ = std::make_unique<IniFile>(QDir::current().absoluteFilePath(QDir::cleanPath(name)));
    pending_.clear();
    errorText_.clear();
}

QString INIClass::Fetch(const QString& section, const QString& key, const QString& defaultValue) const {
    const auto it = pending_.constFind({section.toLower(), key.toLower()});
    if (it != pending_.constEnd()) return it->value;
    return file_ ? file_->Read(section, key, defaultValue) : defaultValue;
}

void INIClass::Update(const QString& section, const QString& key, const QString& value) {
    pending_.insert({section.toLower(), key.toLower()}, Pending{section, key, value});
}

bool INIClass::Update() {
    errorText_.clear();
    if (!file_) return pending_.isEmpty();
    if (pending_.isEmpty()) return true;
    IniFile::Batch batch;
    for (const Pending& p : pending_) batch.Set(p.section, p.key, p.value);
    if (!file_->Write(batch)) {
        errorText_ = file_->ErrorText();
        return false;
    }
    pending_.clear();
    return true;
}

void INIClass::Kill() {
    file_.reset();
    pending_.clear();
}

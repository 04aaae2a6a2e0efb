#include "platform/Libraries.h"

#include <QMap>

namespace {

struct Managers {
    ErrorManager* errors = nullptr;
    INIClass* settings = nullptr;
};

// What each library holds between its two entries. A library ended after the
// global library (the fixed order ends the global library first) only drops
// its own references, so it never reaches into what is already gone.
QMap<QString, Managers>& Held() {
    static QMap<QString, Managers> held;
    return held;
}

void Init(const char* name, ErrorManager& errors, INIClass& settings) {
    Held().insert(QString::fromLatin1(name), Managers{&errors, &settings});
    LibraryJournal().append(QString::fromLatin1(name) + QStringLiteral(":INIT"));
}

void Kill(const char* name) {
    Held().remove(QString::fromLatin1(name));
    LibraryJournal().append(QString::fromLatin1(name) + QStringLiteral(":KILL"));
}

}  // namespace

QStringList& LibraryJournal() {
    static QStringList journal;
    return journal;
}

bool LibraryReady(const QString& name) {
    const auto it = Held().constFind(name);
    return it != Held().constEnd() && it->errors && it->settings;
}

#define MERIDAN_LIBRARY(NAME)                                                          \
    namespace NAME {                                                                   \
    void INIT(ErrorManager& errors, INIClass& settings) { Init(#NAME, errors, settings); } \
    void KILL() { Kill(#NAME); }                                                       \
    }

MERIDAN_SUITE_LIBRARIES(MERIDAN_LIBRARY)
#undef MERIDAN_LIBRARY

const std::vector<LibraryEntry>& SuiteLibraries() {
#define MERIDAN_LIBRARY_ENTRY(NAME) {#NAME, NAME::INIT, NAME::KILL},
    static const std::vector<LibraryEntry> libraries = {MERIDAN_SUITE_LIBRARIES(MERIDAN_LIBRARY_ENTRY)};
#undef MERIDAN_LIBRARY_ENTRY
    return libraries;
}

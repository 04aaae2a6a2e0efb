#pragma once
// The suite's libraries as the administrative program starts and ends them:
// the global library and the twelve business modules, each with its
// initialisation entry (error manager, settings manager) and its
// termination entry. Each keeps the managers it was given while it is
// initialised and records its entries in a journal, so the order of a run
// can be checked.
#include <QString>
#include <QStringList>
#include <vector>

class ErrorManager;
class INIClass;

struct LibraryEntry {
    const char* name;
    void (*INIT)(ErrorManager& errors, INIClass& settings);
    void (*KILL)();
};

// In the order the program body initialises and terminates them.
const std::vector<LibraryEntry>& SuiteLibraries();

// "QORGLOBAL:INIT", "QORBANCOS:KILL", ... in the order called.
QStringList& LibraryJournal();

// True while the named library holds the managers of an initialisation.
bool LibraryReady(const QString& name);

// The twelve business modules, in the order the program body initialises
// them; the global library comes before them all.
#define MERIDAN_BUSINESS_LIBRARIES(X)                                                             \
    X(QORBANCOS) X(QORCOMPRAS) X(QORCXC) X(QORCXP) X(QORINVENTARIO) X(QORPROCESOS) X(QORREPORTES) \
    X(QORVENTAS) X(QORCONSULTAS) X(QORCONTABILIZAR) X(QORCAJA) X(QORVENTASPOS)
#define MERIDAN_SUITE_LIBRARIES(X) X(QORGLOBAL) MERIDAN_BUSINESS_LIBRARIES(X)

#define MERIDAN_LIBRARY(NAME)                                \
    namespace NAME {                                         \
    void INIT(ErrorManager& errors, INIClass& settings);     \
    void KILL();                                             \
    }
MERIDAN_SUITE_LIBRARIES(MERIDAN_LIBRARY)
#undef MERIDAN_LIBRARY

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

#define MERIDAN_LIBRARY(NAME)                                \
    namespace NAME {                                         \
    void INIT(ErrorManager& errors, INIClass& settings);     \
    void KILL();                                             \
    }

MERIDAN_LIBRARY(QORGLOBAL)
MERIDAN_LIBRARY(QORBANCOS)
MERIDAN_LIBRARY(QORCOMPRAS)
MERIDAN_LIBRARY(QORCXC)
MERIDAN_LIBRARY(QORCXP)
MERIDAN_LIBRARY(QORINVENTARIO)
MERIDAN_LIBRARY(QORPROCESOS)
MERIDAN_LIBRARY(QORREPORTES)
MERIDAN_LIBRARY(QORVENTAS)
MERIDAN_LIBRARY(QORCONSULTAS)
MERIDAN_LIBRARY(QORCONTABILIZAR)
MERIDAN_LIBRARY(QORCAJA)
MERIDAN_LIBRARY(QORVENTASPOS)

#undef MERIDAN_LIBRARY

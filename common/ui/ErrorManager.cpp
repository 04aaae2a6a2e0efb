/*
 * Keeps the names of the running procedures as a stack in one shared instance; the last name is
 * the current one.
 */
#include "common/ui/ErrorManager.h"

ErrorManager& ErrorManager::Instance() {
    static ErrorManager manager;
    return manager;
}

void ErrorManager::SetProcedureName(const QString& name) { names_.append(name); }

void ErrorManager::PreviousProcedureName() {
    if (!names_.isEmpty()) names_.removeLast();
}

QString ErrorManager::ProcedureName() const { return names_.isEmpty() ? QString() : names_.last(); }

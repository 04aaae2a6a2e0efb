#pragma once
// While it lives, the program's modules (platform/Modules.h) are looked for
// in an empty folder: a test sees the program as it runs where they are
// not installed.
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

class WithoutModules {
public:
    WithoutModules() { QCoreApplication::setLibraryPaths({empty_.path()}); }
    ~WithoutModules() { QCoreApplication::setLibraryPaths(kept_); }
    WithoutModules(const WithoutModules&) = delete;
    WithoutModules& operator=(const WithoutModules&) = delete;

private:
    const QStringList kept_ = QCoreApplication::libraryPaths();
    QTemporaryDir empty_;
};

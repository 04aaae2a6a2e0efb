#pragma once
// The heavy parts of the programs (the embedded web engine of the map viewer,
// the PDF renderer of the report preview) are modules of their own: shared
// libraries installed beside the programs and loaded the first time a
// window needs them, so that no program pays for them at start. Each module
// offers one interface, named by its Qt plugin identifier; a module that is
// missing or cannot be loaded gives nothing, and the window then hands its
// work to the desktop.
#include <QPluginLoader>
#include <QtPlugin>

// The module's interface object, or null when the module is not there. The
// module stays loaded for the rest of the run; the search covers the
// program's own folder and the rest of QCoreApplication::libraryPaths().
template <class Interface>
Interface* LoadModule(const char* name) {
    QPluginLoader loader(QString::fromLatin1(name));
    return qobject_cast<Interface*>(loader.instance());
}

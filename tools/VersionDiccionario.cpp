// Run by the build: writes the source of sql::DictionaryVersion(), the
// schema version of the whole dictionary, so that the programs compare it
// with a database's without describing every table at each start. The file
// is rewritten only when the version changes, which recompiles nothing else.
//   VersionDiccionario OUTPUT.cpp
#include "common/data/Dictionary.h"
#include "common/data/SchemaDigest.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QByteArray source = "// Written by tools/VersionDiccionario.cpp when the suite is built.\n"
                              "#include \"common/data/SchemaDigest.h\"\n\n"
                              "QByteArray sql::DictionaryVersion() { return QByteArrayLiteral(\"" +
                              sql::SchemaVersion(AllTables()) + "\"); }\n";
    const QString path = QFile::decodeName(argv[1]);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == source) return 0;
    existing.close();
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() || !output.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

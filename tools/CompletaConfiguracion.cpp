// CompletaConfiguracion ARCHIVO SECCION CLAVE VALOR [SECCION CLAVE VALOR]...
// Gives the settings file each key it lacks, through the programs' own
// settings layer; the installation script calls it so that it never edits
// the file by hand. Ends with status 1 and the reason on a failed write, 2 on
// wrong arguments.
#include "common/settings/CompletaConfiguracion.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList argumentos = application.arguments().mid(1);
    if (argumentos.size() < 4 || (argumentos.size() - 1) % 3 != 0) {
        std::fputs("uso: CompletaConfiguracion ARCHIVO SECCION CLAVE VALOR [SECCION CLAVE VALOR]...\n", stderr);
        return 2;
    }
    QList<IniFile::Entry> valores;
    for (qsizetype i = 1; i < argumentos.size(); i += 3)
        valores.append({argumentos[i], argumentos[i + 1], argumentos[i + 2]});
    const QString motivo = CompletaConfiguracion(argumentos[0], valores);
    if (motivo.isEmpty()) return 0;
    std::fprintf(stderr, "%s\n", motivo.toLocal8Bit().constData());
    return 1;
}

// Prepares a working folder for Quillon on its own: the company record and
// the installation's first user (with every right of the administrative
// program) in an empty company database. Tables that hold records are left
// as they are.
//
//   PreparaInstalacion <working folder>
#include "common/GlobalLibrary.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

bool AddCompany() {
    if (Access<PARAMEML>().Records() != 0) return true;
    PAR = PARAMEML();
    PAR.NUMEMPRESA = 1;
    PAR.NOMBRE = QStringLiteral("Mi Empresa, C.A.");
    PAR.NUMFISCAL = QStringLiteral("J-00000000-0");
    PAR.FECCIERRE = DateOf(YearOf(Clock::Today()), MonthOf(Clock::Today()), 1) - 1;
    return Access<PARAMEML>().Insert() == Level::Benign;
}

bool AddFirstUser() {
    if (Access<SECUSUML>().Records() != 0) return true;
    const Installation installation = LeeInstalacion();
    SEC = SECUSUML();
    for (const FieldDef& field : SECUSUML::Def().Fields())
        if (field.kind == FieldKind::Integer && field.length == 1) field.set(&SEC, qlonglong(1));
    SEC.SOLOFAC = 0;      // not restricted to invoicing
    SEC.FACTIPPOS = 0;    // invoices on the ordinary window
    SEC.VENCE = 0;        // the first password does not expire
    SEC.PRORROGAS = 0;
    SEC.CODUSER = installation.usuarioInicial;
    SEC.DESCRIP = QStringLiteral("Administrador del sistema");
    SEC.CLAVE = installation.claveInicial;
    SEC.PERFIL = QStringLiteral("Basico");
    return Access<SECUSUML>().Insert() == Level::Benign;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "uso: PreparaInstalacion <carpeta de trabajo>\n");
        return 2;
    }
    IniciaLibreriaGlobal();
    if (!AbreBaseEmpresa() || !AddCompany() || !AddFirstUser()) {
        std::fprintf(stderr, "No se pudo preparar la base de datos. Error: %s\n", qPrintable(LastErrorText()));
        return 1;
    }
    CierraBaseEmpresa();
    return 0;
}

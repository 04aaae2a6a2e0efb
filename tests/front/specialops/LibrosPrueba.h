#pragma once
// What the spreadsheet export tests share: a workstation with its company,
// a recording sheet sink, a recording opener whose folder is temporary, the
// tax's short name "IVA", and builders for documents, suppliers and products.
#include "common/data/FileManager.h"
#include "common/data/tables/CPDOCUML.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/PROCLIML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "platform/testing/RecordingSheetSink.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class LibrosExcelPrueba : public WorkstationTest {
protected:
    LibrosExcelPrueba() {
        AddCompany(QStringLiteral("Comercial Los Andes, C.A."));
        GLO::IDIMPUESTO = "IVA";
    }

    static Decimal Monto(const char* texto) { return *Decimal::Parse(QString::fromLatin1(texto)); }

    // A document with its identifying texts taken from `numero`.
    static CPDOCUML Documento(Byte lado, const char* tipo, Long fecha, const char* numero) {
        CPDOCUML d;
        d.TIPOPRO = lado;
        d.TIPODOC = tipo;
        d.FECHAEMI = fecha;
        d.NUMERO = numero;
        d.NUMERONOTA = QStringLiteral("NOTA-") + numero;
        d.NUMCOMPROBANTE = QStringLiteral("COMP-") + numero;
        d.RIF = QStringLiteral("J-") + numero;
        d.NOMBRE = QStringLiteral("Proveedor ") + numero;
        d.CODPROCLI = QStringLiteral("P-") + numero;
        d.MONTO = Monto("116.00");
        d.BASEIMPONIBLE = Monto("100.00");
        d.ALICUOTA = Monto("16.00");
        d.MONTOIVA = Monto("16.00");
        return d;
    }

    static void Agrega(const CPDOCUML& documento) {
        CPD = documento;
        ASSERT_EQ(Access<CPDOCUML>().Insert(), Level::Benign);
    }

    static void AgregaProveedor(const QString& codigo, Byte tipoProveedor, Byte tipo = 0) {
        PRO = PROCLIML();
        PRO.TIPO = tipo;
        PRO.CODIGO = codigo;
        PRO.DESCRIP = QStringLiteral("Proveedor ") + codigo;
        PRO.TIPOPROVEEDOR = tipoProveedor;
        ASSERT_EQ(Access<PROCLIML>().Insert(), Level::Benign);
    }

    // Removes a table behind the program's back, so that reading it fails.
    void QuitaTabla(const QString& tabla) {
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quita-tabla"));
            base.setDatabaseName(PathOf(QStringLiteral("Meridan.db")));
            ASSERT_TRUE(base.open());
            QSqlQuery(base).exec(QStringLiteral("DROP TABLE ") + tabla);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("quita-tabla"));
    }

    QTemporaryDir documentos;
    RecordingSpreadsheetOpener abridor{documentos.path()};
    RecordingSheetSink hoja;
};

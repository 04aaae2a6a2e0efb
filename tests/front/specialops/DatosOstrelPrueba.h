/*
 * Builds the records the Ostrel tests export and reads back the files that come out. The small
 * static helpers fill one record each: some insert it at once through Agrega, while Parte,
 * Documento and Producto hand it back so that the caller can change fields before inserting it.
 * AgregaDatosMaestros combines them into the master data. After an export, Lee, Lineas and Seccion
 * give ever finer views of a written file, and Golden reads the expected bytes to compare it with.
 */
#pragma once
// What the tests of the two text files for Ostrel share: a workstation
// whose program folder receives the files, a small company database with
// one or two records of every kind the files hold (and of the kinds they
// leave out), and the golden files beside these tests.
#include "common/data/FileManager.h"
#include "common/data/tables/CPDOCUML.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/SERIALES.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

class DatosOstrelPrueba : public WorkstationTest {
protected:
    // The parse result is dereferenced unchecked, so the text must be a valid decimal such as
    // "10.50".
    static Decimal Monto(const char* texto) { return *Decimal::Parse(QString::fromLatin1(texto)); }

    // Insert takes its values from the table's buffer, so the record is copied there first and
    // replaces whatever the buffer held. A failed assertion leaves only this helper; the calling
    // test runs on, already marked as failed and with the table's name in the message.
    template <class T>
    static void Agrega(const T& registro) {
        T::Buffer() = registro;
        ASSERT_EQ(Access<T>().Insert(), Level::Benign) << T::Def().Name().toStdString();
    }

    static void Departamento(const char* codigo, const char* nombre) {
        DEPARTML d;
        d.CODDEP = QString::fromUtf8(codigo);
        d.DESCRIP = QString::fromUtf8(nombre);
        Agrega(d);
    }
    static void Grupo(const char* nombre) {
        GRUPOS g;
        g.DESCRIP = QString::fromUtf8(nombre);
        Agrega(g);
    }
    static void Linea(const char* nombre) {
        LINEAS l;
        l.DESCRIP = QString::fromUtf8(nombre);
        Agrega(l);
    }
    // The record is returned, not inserted. Callers pass tipo 0 for a supplier and 1 for a client,
    // and override the defaults, price 1 and credit 30, where a case needs other values.
    static PROCLIML Parte(Byte tipo, const char* codigo, const char* nombre) {
        PROCLIML p;
        p.TIPO = tipo;
        p.CODIGO = QString::fromUtf8(codigo);
        p.DESCRIP = QString::fromUtf8(nombre);
        p.DIRECC1 = QStringLiteral("Av. Principal, Local 3");
        p.NUMTEL = QStringLiteral("0212-5551234");
        p.RIF = QStringLiteral("J-30123456-7");
        p.PRECIO = 1;
        p.CREDITO = 30;
        return p;
    }
    // Nothing is inserted here. The caller sets any further fields and passes the record to
    // Agrega.
    static CPDOCUML Documento(Byte lado, const char* tipo, const char* parte, const char* numero, Long emision,
                              const char* saldo) {
        CPDOCUML d;
        d.TIPOPRO = lado;
        d.TIPODOC = QString::fromLatin1(tipo);
        d.CODPROCLI = QString::fromUtf8(parte);
        d.NUMERO = QString::fromLatin1(numero);
        d.FECHAEMI = emision;
        d.SALDO = Monto(saldo);
        return d;
    }
    // The department, group and line named here are ones AgregaDatosMaestros creates, so a product
    // made from these defaults refers to existing records.
    static INVENTML Producto(const char* codigo, const char* descripcion) {
        INVENTML p;
        p.CODPRO = QString::fromLatin1(codigo);
        p.CODIGO = QStringLiteral("DEP1");
        p.CODGRU = QStringLiteral("Bebidas");
        p.CODLIN = QStringLiteral("Gaseosas");
        p.DESCRIP1 = QString::fromUtf8(descripcion);
        p.COSPRO = Monto("10.50");
        p.PRECIO1 = Monto("15.00");
        p.PRECIO2 = Monto("14.00");
        p.PRECIO3 = Monto("13.00");
        p.IMPPOR = Monto("16.00");
        return p;
    }
    static void Serial(const char* producto, const char* serial) {
        SERIALES s;
        s.CODPRO = QString::fromLatin1(producto);
        s.SERIAL = QString::fromLatin1(serial);
        Agrega(s);
    }

    // The master data both files hold, and those they leave out.
    void AgregaDatosMaestros() {
        Departamento("DEP1", "Víveres");
        Departamento("DEP2", "Limpieza y artículos del hogar, con un nombre tan largo que no cabe");
        Grupo("Bebidas");
        Grupo("Golosinas y dulces");
        Linea("Gaseosas");
        // Price 3 and credit 45 differ from Parte's defaults, so a supplier's values cannot be
        // mistaken for a client's.
        PROCLIML proveedor = Parte(0, "P-001", "Distribuidora El Peñón");
        proveedor.PRECIO = 3;
        proveedor.CREDITO = 45;
        Agrega(proveedor);
        Agrega(Parte(1, "..........", "Comercial Los Andes, C.A."));
        PROCLIML largo = Parte(1, "C-12345678901234567890", "Cliente de código largo");
        largo.PRECIO = 12;   // two digits move the credit one column
        Agrega(largo);
        // Written out unchanged, the CR LF inside this name would split the record in two, and
        // Lineas would count an extra line. The tax number below starts with blanks for a similar
        // reason: it shows how padding is treated.
        PROCLIML renglones = Parte(1, "C-2", "Nombre en\r\ndos renglones");
        renglones.RIF = QStringLiteral("  V-12345678");
        Agrega(renglones);
        INVENTML producto = Producto("A-100", "Refresco de cola 2 l");
        producto.DESCRIP2 = QStringLiteral("Retornable");
        // The three stocks have different numbers of decimals, and the third and fourth are left
        // unset, so both the sum and the rounding of the quantities show.
        producto.EXISTEN1 = Monto("1.005");
        producto.EXISTEN2 = Monto("2");
        producto.EXISTEN5 = Monto("0.5");
        producto.USASERIAL = 1;
        Agrega(producto);
        INVENTML exento = Producto("A-200", "Agua mineral");
        exento.EXENTO = 1;
        exento.IMPPOR = Monto("0");
        Agrega(exento);
        // This product differs from the defaults in TIPINV alone, and X-100 below in EXCLUYE2
        // alone, so a change in how either is treated points to that one field.
        INVENTML servicio = Producto("S-100", "Instalación");
        servicio.TIPINV = 1;
        Agrega(servicio);
        INVENTML apartado = Producto("X-100", "Apartado de los archivos");
        apartado.EXCLUYE2 = 1;
        Agrega(apartado);
        Serial("A-100", "SN-0001");
        // This serial belongs to S-100, for which USASERIAL is not set, unlike A-100 above.
        Serial("S-100", "SN-0002");
    }

    QString Ruta(const char* nombre) const { return PathOf(QString::fromLatin1(nombre)); }

    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    QByteArray Lee(const char* nombre) const {
        QFile archivo(Ruta(nombre));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    // The lines of a file, without their CR LF.
    QList<QByteArray> Lineas(const char* nombre) const {
        // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece. The empty piece is dropped,
        // then one byte is cut from each line, leaving "a" and "b". The cut assumes every line
        // ends in CR LF.
        QList<QByteArray> lineas = Lee(nombre).split('\n');
        if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
        for (QByteArray& linea : lineas) linea.chop(1);
        return lineas;
    }

    // The data lines of one section.
    QList<QByteArray> Seccion(const char* nombre, const char* numero) const {
        // The blank is part of the prefix, so section "1" does not also collect the lines of
        // section "10".
        QList<QByteArray> lineas;
        for (const QByteArray& linea : Lineas(nombre))
            if (linea.startsWith(QByteArray(numero) + ' ')) lineas << linea;
        return lineas;
    }

    static QByteArray Golden(const char* nombre) {
        QFile archivo(QStringLiteral(MERIDAN_SOURCE_DIR "/tests/front/specialops/golden/") + QString::fromLatin1(nombre));
        return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    }

    // Removes a table behind the program's back, so that reading it fails.
    void QuitaTabla(const QString& tabla) {
        {
            // A connection with its own name leaves the program's connection as it is. The inner
            // block matters: Qt wants every QSqlDatabase and QSqlQuery on a connection gone before
            // removeDatabase is called.
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quita-tabla"));
            base.setDatabaseName(PathOf(QStringLiteral("Meridan.db")));
            ASSERT_TRUE(base.open());
            // The table name is joined into the statement because SQL cannot bind an identifier as
            // a parameter.
            QSqlQuery(base).exec(QStringLiteral("DROP TABLE ") + tabla);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("quita-tabla"));
    }
};

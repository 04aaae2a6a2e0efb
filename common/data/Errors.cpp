/*
 * Keeps the outcome of the last data operation for the calling thread and turns its number into
 * the Spanish text shown to the user. The setters all go through SetError, which overwrites the
 * whole status, and the special ones then add their reason or mark on top. Readers must therefore
 * ask before the thread's next operation replaces or clears it. ReportFileError passes the current
 * status to the one installed reporter.
 */
#include "common/data/Errors.h"

#include <QHash>

namespace {
// reasonInText says that text already ends with detail, so that LastErrorAndReason does not append
// it a second time.
struct ErrorStatus {
    int code = 0;
    QString text;
    QString detail;
    bool reasonInText = false;
    bool unreachable = false;
    bool diskFull = false;
};

thread_local ErrorStatus status;
// One for the whole process, unlike the status; it runs on the thread whose operation failed.
FileErrorReporter reporter;

const QHash<int, QString>& SpanishTexts() {
    static const QHash<int, QString> texts = {
        {2, QStringLiteral("El archivo no existe")},
        {3, QStringLiteral("El path no existe")},
        {4, QStringLiteral("Demasiados archivos abiertos")},
        {5, QStringLiteral("Acceso denegado")},
        {7, QStringLiteral("Corrupcion de la memoria")},
        {8, QStringLiteral("Memoria insuficiente")},
        {30, QStringLiteral("La clave no se encuentra")},
        {32, QStringLiteral("El archivo aun esta LOCKeado")},
        {33, QStringLiteral("El registro no esta disponible")},
        {35, QStringLiteral("El registro no se encuentra")},
        {36, QStringLiteral("Archivo con datos invalidos")},
        {37, QStringLiteral("El archivo no esta abierto")},
        {38, QStringLiteral("Archivo con claves invalidas")},
        {40, QStringLiteral("Cracion de claves duplicadas")},
        {43, QStringLiteral("El registro aun esta HOLDeado")},
        {45, QStringLiteral("Nombre de archivo invalido")},
        {46, QStringLiteral("Se debe reconstruir el archivo de claves")},
        {47, QStringLiteral("El registro no coincide con su definicion")},
        {48, QStringLiteral("Imposible registrar la transaccion")},
        {52, QStringLiteral("El archivo ya esta abierto")},
        {53, QStringLiteral("Archivo DBase con header corrupto")},
        {54, QStringLiteral("El archivo no tiene el atributo CREATE")},
        {56, QStringLiteral("Ya hay una transaccion en progreso")},
        {57, QStringLiteral("Archivo MEMO invalido")},
        {63, QStringLiteral("Se necesita acceso exclusivo")},
        {64, QStringLiteral("Violacion de acceso compartido")},
        {65, QStringLiteral("Imposible hacer un ROLLBACK")},
        {73, QStringLiteral("El archivo MEMO no existe")},
        {75, QStringLiteral("Descriptor de tipo de campo invalido")},
        {76, QStringLiteral("Argumento del BUILD invalido")},
        {77, QStringLiteral("Imposible acceder al indice")},
        {78, QStringLiteral("Cantidad de argumento invalida en EVALUATE")},
        {79, QStringLiteral("Tipo de dato no soportado para este archivo")},
        {80, QStringLiteral("Funcion no soportada para este archivo")},
        {81, QStringLiteral("FileDriver: Error desconocido")},
        {88, QStringLiteral("Longitud invalida de la clave")},
        {89, QStringLiteral("El registro fue modificado desde otra terminal")},
        {90, QStringLiteral("FileDriver: Error")},
        {800, QStringLiteral("Expresion ilegal en el EVALUATE")},
        {801, QStringLiteral("No existe una variable en el EVALUATE")},
    };
    return texts;
}
}  // namespace

// Code 2 gives "El archivo no existe", a number without an entry such as 12 gives "Error 12", and
// 0 gives a null string, which ClearError relies on.
QString ErrorText(int code) {
    if (code == 0) return {};
    return SpanishTexts().value(code, QStringLiteral("Error %1").arg(code));
}

int ErrorCode() { return status.code; }
QString LastErrorText() { return status.text; }
QString LastErrorDetail() { return status.detail; }
QString LastErrorAndReason() {
    return status.detail.isEmpty() || status.reasonInText ? status.text : status.text + QLatin1Char('|') + status.detail;
}

// Resets the marks as well, so a plain error never inherits "unreachable" or "disk full" from the
// one before.
void SetError(int code, const QString& detail) {
    status.code = code;
    status.text = ErrorText(code);
    status.detail = detail;
    status.reasonInText = false;
    status.unreachable = false;
    status.diskFull = false;
}

void SetErrorWithReason(int code, const QString& reason) {
    SetError(code, reason);
    // Must follow SetError, which rewrites the text and drops the mark set below.
    status.text += QLatin1Char('|') + reason;
    status.reasonInText = true;
}

void SetUnreachable(const QString& detail) {
    SetErrorWithReason(FileError::DriverError, detail);
    // Set last, since the call above clears it.
    status.unreachable = true;
}

bool DatabaseUnreachable() { return status.unreachable; }

void SetDiskFull(const QString& reason) {
    SetErrorWithReason(FileError::DriverError, reason);
    status.diskFull = true;
}

bool DiskFull() { return status.diskFull; }

// Called after every row a walk reads: nothing to do when nothing is set.
void ClearError() {
    // Tests for null, not empty: SetError(0) leaves both strings null, so repeated calls after a
    // success stop at this test and write nothing.
    if (status.code != 0 || !status.text.isNull() || !status.detail.isNull() || status.reasonInText ||
        status.unreachable || status.diskFull)
        SetError(0);
}

void SetFileErrorReporter(FileErrorReporter newReporter) { reporter = std::move(newReporter); }

void ReportFileError(const QString& table) {
    // The text is handed over by reference to this thread's status, so a reporter that runs a file
    // operation itself must copy it first. FileManager's Fail also reads ErrorCode() after this
    // returns to choose its level.
    if (reporter && status.code != 0) reporter(table, status.code, status.text);
}

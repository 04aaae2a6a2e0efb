#include "common/settings/CompletaConfiguracion.h"

#include "common/text/FixedText.h"

QString CompletaConfiguracion(const QString& archivo, const QList<IniFile::Entry>& valores,
                              QList<IniFile::Entry>* quedan) {
    IniFile file(archivo);
    file.SetOwnerOnly(true);
    QList<IniFile::Entry> leidos;
    bool alguna = false;
    for (const IniFile::Entry& valor : valores) {
        leidos.append({valor.section, valor.key, file.Read(valor.section, valor.key, QString())});
        alguna |= IsBlank(leidos.back().value);
    }
    if (!alguna) {
        if (quedan) *quedan = leidos;
        return QString();
    }
    // Another program may write the same keys between this read and the
    // write: the write decides again, under the file's lock, which are
    // missing, and what it leaves in the file is what the caller is given.
    IniFile::Batch todos;
    for (const IniFile::Entry& valor : valores) todos.Set(valor.section, valor.key, valor.value);
    if (quedan) quedan->clear();
    if (file.WriteMissing(todos, quedan)) return QString();
    return file.ErrorText();
}

#include "common/settings/CompletaConfiguracion.h"

#include "common/text/FixedText.h"

QString CompletaConfiguracion(const QString& archivo, const QList<IniFile::Entry>& valores) {
    IniFile file(archivo);
    file.SetOwnerOnly(true);
    IniFile::Batch faltan;
    bool alguna = false;
    for (const IniFile::Entry& valor : valores) {
        if (!IsBlank(file.Read(valor.section, valor.key, QString()))) continue;
        faltan.Set(valor.section, valor.key, valor.value);
        alguna = true;
    }
    if (!alguna || file.Write(faltan)) return QString();
    return file.ErrorText();
}

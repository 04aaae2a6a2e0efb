#include "common/UsuarioNomina.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"

namespace {
constexpr int kLargoNomina = decltype(ZNNOMSEC::CODUSER)::Capacity;
}

QString CodigoNomina(const QString& codigo) { return codigo.trimmed().left(kLargoNomina); }

DuenoNomina DuenoDeNomina(const QString& codigo) {
    const QString propio = codigo.trimmed();
    if (propio.size() <= kLargoNomina) return DuenoNomina::Propia;
    SECUSUML otro;
    const long long otros = Access(otro).Records({{QStringLiteral("CODUSER"), Op::StartsWith, CodigoNomina(propio)},
                                                 {QStringLiteral("CODUSER"), Op::NotEqual, propio}});
    if (otros < 0) return DuenoNomina::Fallo;
    return otros == 0 ? DuenoNomina::Propia : DuenoNomina::Ajena;
}

QString AvisoNominaAjena(const QString& codigo) {
    return QStringLiteral("El usuario de nómina %1 lo comparte otro usuario cuyo código empieza igual "
                          "(la nómina guarda solo 8 caracteres).|No se actualizó en la nómina.")
        .arg(CodigoNomina(codigo));
}

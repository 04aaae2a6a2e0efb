#include "portal/EspejosUsuario.h"

#include "common/BajaUsuario.h"
#include "common/UsuarioNomina.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"

#include <optional>

namespace portal {
namespace {

constexpr Byte kNivelAdministrador = 9;
constexpr Byte kNivelUsuario = 8;

QString Mayusculas(const QString& texto) { return texto.toUpper(); }

// Found (true), missing (false, with the record cleared and keyed for an
// add) or failed (nullopt).
template <class T>
std::optional<bool> BuscaFila(const KeyName& key, const QString& codigo) {
    T& fila = T::Buffer();
    fila = T();
    fila.CODUSER = codigo;
    if (Access<T>().TryFetch(key) == Level::Benign) return true;
    if (ErrorCode() != FileError::RecordNotFound) return std::nullopt;
    fila = T();
    return false;
}

Espejos Resultado(Level level) { return level == Level::Benign ? Espejos::Hechos : Espejos::Fallo; }

Espejos ActualizaNomina(const QString& codigo, const SECUSUML& usuario) {
    switch (DuenoDeNomina(codigo)) {
    case DuenoNomina::Propia: break;
    case DuenoNomina::Ajena: return Espejos::NominaAjena;
    case DuenoNomina::Fallo: return Espejos::Fallo;
    }
    const std::optional<bool> hallada = BuscaFila<ZNNOMSEC>(ZNNOMSEC::KEYSEC01, codigo);
    if (!hallada) return Espejos::Fallo;
    CopiaEnNomina(usuario, SEC1, !*hallada);
    return Resultado(*hallada ? Access<ZNNOMSEC>().TryUpdate() : Access<ZNNOMSEC>().TryInsert());
}

Espejos ActualizaContabilidad(const QString& codigo, const SECUSUML& usuario) {
    const std::optional<bool> hallada = BuscaFila<CWCONUSU>(CWCONUSU::KEYPWD01, codigo);
    if (!hallada) return Espejos::Fallo;
    CopiaEnContabilidad(usuario, PWD, !*hallada || ContabilidadSinDueno(PWD));
    return Resultado(*hallada ? Access<CWCONUSU>().TryUpdate() : Access<CWCONUSU>().TryInsert());
}

}  // namespace

void CopiaEnNomina(const SECUSUML& usuario, ZNNOMSEC& fila, bool nueva) {
    if (nueva) fila.CODUSER = Mayusculas(usuario.CODUSER.Str());
    fila.DESCRIP = Mayusculas(usuario.DESCRIP.Str());
    fila.CLAVE = Mayusculas(usuario.CLAVE.Str());
    fila.ACCEUSU = usuario.ACCEUSU;
}

void CopiaEnContabilidad(const SECUSUML& usuario, CWCONUSU& fila, bool nueva) {
    if (nueva) {
        fila.CODUSER = Mayusculas(usuario.CODUSER.Str());
        fila.NIVEL = usuario.ACCEUSU == 1 ? kNivelAdministrador : kNivelUsuario;
    }
    fila.DESCRIP = Mayusculas(usuario.DESCRIP.Str());
    fila.CLAVE = Mayusculas(usuario.CLAVE.Str());
}

Espejos ActualizaEspejos(const QString& codigo, const SECUSUML& usuario) {
    const Espejos nomina = ActualizaNomina(codigo, usuario);
    if (nomina == Espejos::Fallo) return nomina;
    const Espejos contabilidad = ActualizaContabilidad(codigo, usuario);
    return contabilidad == Espejos::Fallo ? contabilidad : nomina;
}

Espejos BorraEspejos(const QString& codigo) {
    const Pertenencias borradas = BorraPertenenciasUsuario(codigo);
    if (!borradas) return Espejos::Fallo;
    return borradas.nomina == DuenoNomina::Ajena ? Espejos::NominaAjena : Espejos::Hechos;
}

}  // namespace portal

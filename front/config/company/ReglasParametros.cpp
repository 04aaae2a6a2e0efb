#include "front/config/company/ReglasParametros.h"

#include "common/RegistroEmpresa.h"
#include "common/globals.h"
#include "front/config/notifications/ReglasNotificacion.h"
#include "front/startup/EspejoEmpresa.h"

#include <array>

namespace admin {

namespace {

std::array<Long*, 10> Observaciones(PARAMEML& p) {
    return {&p.LNGOBS01, &p.LNGOBS02, &p.LNGOBS03, &p.LNGOBS04, &p.LNGOBS05,
            &p.LNGOBS06, &p.LNGOBS07, &p.LNGOBS08, &p.LNGOBS09, &p.LNGOBS10};
}
std::array<Long*, 10> Descripciones(PARAMEML& p) {
    return {&p.DESAMP01, &p.DESAMP02, &p.DESAMP03, &p.DESAMP04, &p.DESAMP05,
            &p.DESAMP06, &p.DESAMP07, &p.DESAMP08, &p.DESAMP09, &p.DESAMP10};
}

void Completa(CString<20>& campo, const char* valor) {
    if (campo.Blank()) campo = QString::fromUtf8(valor);
}

}   // namespace

void CorrigeLongitudes(PARAMEML& par) {
    if (!LongitudObservacionValida(par.LNGOBS01))
        for (Long* longitud : Observaciones(par)) *longitud = 60;
    if (!LongitudDescripcionValida(par.DESAMP01))
        for (Long* longitud : Descripciones(par)) *longitud = 80;
}

void CompletaObservaciones(PARAMEML& par) {
    CString<21>* const captions[] = {&par.NOMOBSERV02, &par.NOMOBSERV03, &par.NOMOBSERV04,
                                     &par.NOMOBSERV05, &par.NOMOBSERV06, &par.NOMOBSERV07,
                                     &par.NOMOBSERV08, &par.NOMOBSERV09, &par.NOMOBSERV10};
    for (int i = 0; i < 9; ++i)
        if (captions[i]->Blank()) *captions[i] = QStringLiteral("Observacion %1").arg(i + 2, 2, 10, QLatin1Char('0'));
}

void CompletaValoresVacios(PARAMEML& par) {
    if (par.PREFIJO_MOVIL1.Blank()) par.PREFIJO_MOVIL1 = QStringLiteral("414");
    if (par.PREFIJO_MOVIL2.Blank()) par.PREFIJO_MOVIL2 = QStringLiteral("414");
    Completa(par.NOMDETDIR1, "País:");
    Completa(par.NOMDETDIR2, "Estado:");
    Completa(par.NOMDETDIR3, "Ciudad:");
    Completa(par.LEER_CAN_PRE_EN, "Codigo");
}

void ApagaRegimenSinFacturacion(PARAMEML& par) {
    if (par.FACXREGIMEN == 1) return;
    par.FACXREGIMEN = 0;
    par.NOMREGIMEN1 = QString();
}

void ValoresAlAbrir(PARAMEML& par, const QString& logoPorDefecto) {
    CompletaObservaciones(par);
    CorrigeLongitudes(par);
    ApagaRegimenSinFacturacion(par);
    if (par.CONESPECIAL == 0) par.PORRETIMP = Decimal(0);
    if (par.LOGOEMPRESA.Blank()) par.LOGOEMPRESA = logoPorDefecto;
    CompletaValoresVacios(par);
}

QString RotuloFactura(const PARAMEML& par) {
    if (par.FACXREGIMEN != 1) return QStringLiteral("Factura:");
    return par.NOMREGIMEN1.Clipped() + QLatin1Char(':');
}

Contadores ContadoresDe(const PARAMEML& par) {
    return {{par.NROINIFAC, par.NROINIPRE, par.NROINIDEV, par.NROININD, par.NROININC, par.NROINITRA, par.NROINIDES,
             par.NROINICAR, par.NROINIAJU, par.NROINITRAS}};
}

bool IgtfSinValor(const IGTFCONFIG& igtf) {
    const QString valor = igtf.VALOR.Clipped().trimmed();
    return valor.isEmpty() || Decimal::FromText(valor) == Decimal(0);
}

void IgtfValoresIniciales(IGTFCONFIG& igtf) {
    igtf.CODIGO = QStringLiteral("00");
    igtf.DESCRIPCION = QStringLiteral("Dolar");
    igtf.TIPOOPERACION = QStringLiteral("1");
    igtf.VALOR = Decimal::FromText(QStringLiteral("5.04")).ToString();
}

bool AnoCierreValido(Long fechaCierre, int anoActual) {
    const int ano = fechaCierre == 0 ? 0 : YearOf(fechaCierre);
    return ano >= 2000 && ano <= anoActual;
}

Rechazo ValidaParametros(PARAMEML& par, int anoActual) {
    if (par.APLICAESTADPROD == 1) {
        if (par.FEC_PER_INI == 0 || par.FEC_PER_FIN == 0)
            return {CampoRechazo::FechaPeriodoInicial, QStringLiteral("No indicó las fechas del periodo actual")};
    } else {
        par.FEC_PER_INI = 0;
        par.FEC_PER_FIN = 0;
    }
    if (par.CAT1 == 1 && par.NOMCAT1.Blank())
        return {CampoRechazo::Categoria1, QStringLiteral("Debe indicar el nombre de la categoria 1")};
    if (par.NOMCAT2.Blank())
        return {CampoRechazo::Categoria2, QStringLiteral("Debe indicar el nombre de la categoria 2")};
    if (par.NOMCAT3.Blank())
        return {CampoRechazo::Categoria3, QStringLiteral("Debe indicar el nombre de la categoria 3")};
    if (!AnoCierreValido(par.FECCIERRE, anoActual)) return {CampoRechazo::FechaCierre, AnoNoValido};
    return {};
}

void LimpiaImpuestosInactivos(PARAMEML& par) {
    if (par.ACTIMP2 == 0) {
        par.IDIMPUESTO2 = QString();
        par.IMPPOR2 = Decimal(0);
    }
    if (par.ACTIMP3 == 0) {
        par.IDIMPUESTO3 = QString();
        par.IMPPOR3 = Decimal(0);
    }
    if (par.ACTIVARIVAREDUCIDO == 0) {
        par.MONTOMAXDCTOIVA = Decimal(0);
        par.MONTOMAXDCTOIVA2 = Decimal(0);
    }
}

void RefrescaEmpresaTrasParametros() {
    RefrescaEmpresaEspejo();
    DCT::CONTRIFORMAL = PAR.CONTRIFORMAL;
    PublicaClasificadorDocumentos();
}

Retiro DecideRetiro(Long idDravik, const QString& token, Long nroRegistro) {
    if (idDravik == 0)
        return {true, false,
                QStringLiteral("Dravik no registrado, solo se eliminará el registro de la tabla de destinatarios")};
    if (!SesionAbierta(token))
        return {false, false,
                QStringLiteral("Dravik sin incio de sesión, no se pude proceder a eliminar el destinatario")};
    if (nroRegistro == 0)
        return {
            true, false,
            QStringLiteral(
                "Destinatario no registrado en Dravik, solo se eliminará el registro de la tabla de destinatarios")};
    return {true, true, QString()};
}

}   // namespace admin

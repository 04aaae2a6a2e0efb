#pragma once
// The main menu's commands as data: for each command its control number, the
// document-kind globals it sets before its call, and either the procedure it
// calls or the steps of the frame it runs. A command's group is the menu it
// sits in; the frame offers a chosen control to the groups in a fixed order.
#include "common/date/Date.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace admin {

// The document a shared sales or purchase window is opened for.
struct Documento {
    std::optional<Byte> movimiento, tipSalida, tipCompra, tipReg, compraVenta;
    // Sets those given into GLO::MOVIMIENTO, GLO::TIPSALIDA, GLO::TIPCOMPRA,
    // GLO::TIPREG and DCT::COMPRAVENTA; the others keep their values.
    void Aplica() const;
};

// Commands of more than one step, which the frame runs itself.
enum class Pasos {
    Ninguno,              // the procedure alone
    ParametrosGenerales,
    ParametrosEstacion,
    Usuarios,
    DisenoFormatos,
    Denominaciones,
    AbrirCaja,
    Facturacion,
    CierreMensual,
    CorteX,               // also ReporteCorteX
    CorteZ,               // also ReporteCorteZ
    MigrarDatos,
    Contabilizacion,
    ConsultaServicios,
    InformacionProducto,
    Mapas,
};

struct Comando {
    int feq;
    const char* procedimiento;   // the name called, as published
    void (*llamada)();           // the call, for a command without steps
    Documento documento;
    Pasos pasos = Pasos::Ninguno;
};

// Every command of the menu, by control number.
const std::vector<Comando>& TablaComandos();
const Comando* ComandoDe(int feq);

// The 21 command groups (menu bar first, then each menu in the tree's order).
const std::array<int, 21>& OrdenGrupos();
// The group (menu) a command belongs to.
int GrupoDe(int feq);

// Offers `feq` to every group in order; a group answers its stop flag, and a
// raised flag ends the offering at once. Answers the flag that ended it, or 0.
Byte OfreceAGrupos(int feq, const std::function<Byte(int grupo, int feq)>& grupo);

}  // namespace admin

/*
 * Turns the point-of-sale settings into ini keys and back. One ordered list of button keys, built
 * once, drives both directions: the reader walks it and stores each text through FijaBoton, the
 * writer walks it and takes each text through ValorBoton. The page labels and the cash-flow switch
 * follow the buttons in both. A key therefore has to be added or renamed in the list alone to stay
 * the same for reading and writing. The picture dialog is worked out separately, from the button's
 * position and the folders.
 */
#include "front/config/station/ClavesPuntoVenta.h"

#include "common/settings/ClavesSistemas.h"

#include <QDir>

namespace admin {
namespace {

QString Prefijo(CampoBoton campo) {
    switch (campo) {
    case CampoBoton::Imagen: return QStringLiteral("Imagen_pos");
    case CampoBoton::Producto: return QStringLiteral("Producto_pos");
    case CampoBoton::Descripcion: return QStringLiteral("Descrip_pos");
    }
    return {};
}

// Appends the 25 keys of one field on one page, in button order. For Producto on page 2 the
// seventh is "Producto_pos_2_7"; the page and button are kept beside the text so that nobody has
// to parse it again.
void AgregaFamilia(QList<ClaveBoton>& claves, int pagina, CampoBoton campo) {
    for (int boton = 1; boton <= BotonesPorPagina; ++boton)
        claves << ClaveBoton{QStringLiteral("%1_%2_%3").arg(Prefijo(campo)).arg(pagina).arg(boton), pagina, boton,
                             campo};
}

// Six runs of 25 make the 150 keys. The order of these calls is the order in the file, so moving
// one changes how the settings are written.
QList<ClaveBoton> ArmaClaves() {
    QList<ClaveBoton> claves;
    AgregaFamilia(claves, 1, CampoBoton::Imagen);
    AgregaFamilia(claves, 2, CampoBoton::Imagen);
    AgregaFamilia(claves, 1, CampoBoton::Producto);
    AgregaFamilia(claves, 1, CampoBoton::Descripcion);
    AgregaFamilia(claves, 2, CampoBoton::Producto);
    AgregaFamilia(claves, 2, CampoBoton::Descripcion);
    return claves;
}

QString Etiqueta(int pagina) { return QStringLiteral("Etiqueta%1").arg(pagina); }

}  // namespace

const QList<ClaveBoton>& ClavesBotones() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const QList<ClaveBoton> claves = ArmaClaves();
    return claves;
}

QString ValorBoton(const ParametrosPOS& parametros, const ClaveBoton& clave) {
    // Boton does not check its arguments: pages count from 1 to 2 and buttons from 1 to 25, so
    // page 2, button 7 is botones[1][6]. Keys taken from ClavesBotones keep within that range.
    const BotonPOS& boton = parametros.Boton(clave.pagina, clave.boton);
    switch (clave.campo) {
    case CampoBoton::Imagen: return boton.imagen.Str();
    case CampoBoton::Producto: return boton.producto.Str();
    case CampoBoton::Descripcion: return boton.descripcion.Str();
    }
    return {};
}

void FijaBoton(ParametrosPOS& parametros, const ClaveBoton& clave, const QString& valor) {
    BotonPOS& boton = parametros.Boton(clave.pagina, clave.boton);
    switch (clave.campo) {
    case CampoBoton::Imagen: boton.imagen = valor; break;
    case CampoBoton::Producto: boton.producto = valor; break;
    case CampoBoton::Descripcion: boton.descripcion = valor; break;
    }
}

ParametrosPOS LeeParametrosPOS(const IniFile& ini) {
    ParametrosPOS parametros;
    for (const ClaveBoton& clave : ClavesBotones())
        FijaBoton(parametros, clave, ini.Read(SeccionSistemas, clave.clave));
    for (int pagina = 1; pagina <= PaginasPOS; ++pagina)
        ini.Read(SeccionSistemas, Etiqueta(pagina), parametros.etiquetas[pagina - 1]);
    ini.Read(SeccionSistemas, ClaveControlFlujoEfectivo, parametros.controlFlujoEfectivo);
    return parametros;
}

// Only collects the keys in the caller's batch; nothing reaches the file until that batch is
// written.
void AgregaParametrosPOS(IniFile::Batch& claves, const ParametrosPOS& parametros) {
    for (const ClaveBoton& clave : ClavesBotones())
        claves.Set(SeccionSistemas, clave.clave, ValorBoton(parametros, clave));
    for (int pagina = 1; pagina <= PaginasPOS; ++pagina)
        claves.Set(SeccionSistemas, Etiqueta(pagina), parametros.etiquetas[pagina - 1]);
    claves.Set(SeccionSistemas, ClaveControlFlujoEfectivo, qint64(parametros.controlFlujoEfectivo));
}

bool BotonBuscaProducto(int boton) { return boton >= 1 && boton <= 20; }

FileRequest DialogoImagen(int pagina, int boton, const QString& carpetaDatos, const QString& carpetaPrograma) {
    FileRequest pedido;
    // Backslashes become slashes so that QDir splits the folder the same way on every platform.
    const QString datos = QString(carpetaDatos).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    // QDir::filePath leaves an absolute path as it is and joins a relative one: with the program
    // in "/prog", "Datos" gives "/prog/Datos/Imagenes_pos", while "/datos" gives
    // "/datos/Imagenes_pos".
    pedido.folder = QDir(QDir(carpetaPrograma).filePath(datos)).filePath(QStringLiteral("Imagenes_pos"));
    pedido.proposedName = QStringLiteral("*.jpg");
    // Buttons 21 to 25 get their own title and a single filter, and leave here.
    if (boton > 20) {
        pedido.title = QStringLiteral("Seleccione imagen");
        pedido.filters = {QStringLiteral("Todas las imagenes (*.*)")};
        return pedido;
    }
    pedido.title = QStringLiteral("Seleccionar Imagen");
    pedido.filters = {QStringLiteral("Todas (*.*)")};
    // Only the first button of page 1 offers the three picture types besides the general filter.
    if (pagina == 1 && boton == 1)
        pedido.filters << QStringLiteral("JPG (*.jpg)") << QStringLiteral("BMP (*.bmp)") << QStringLiteral("GIF (*.gif)");
    return pedido;
}

}  // namespace admin

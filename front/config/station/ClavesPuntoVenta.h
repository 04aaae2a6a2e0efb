#pragma once
// What the point-of-sale form keeps in Meridan.ini, section "Sistemas": the
// two pages of 25 quick-sale buttons (picture, product and caption of each),
// the pages' labels and the cash-flow switch; the keys in the order they are
// read and written, the buttons whose product is looked up, and the picture
// dialog of each button.
#include "common/settings/IniFile.h"
#include "common/text/FixedText.h"
#include "common/ui/FileSelection.h"

#include <QList>
#include <QString>

namespace admin {

inline constexpr int PaginasPOS = 2;
inline constexpr int BotonesPorPagina = 25;

struct BotonPOS {
    CString<121> imagen;
    CString<16> producto;
    CString<16> descripcion;
};

struct ParametrosPOS {
    BotonPOS botones[PaginasPOS][BotonesPorPagina];   // [page - 1][button - 1]
    CString<20> etiquetas[PaginasPOS];
    Byte controlFlujoEfectivo = 0;

    BotonPOS& Boton(int pagina, int boton) { return botones[pagina - 1][boton - 1]; }
    const BotonPOS& Boton(int pagina, int boton) const { return botones[pagina - 1][boton - 1]; }
};

enum class CampoBoton { Imagen, Producto, Descripcion };

// One key of a button: "Imagen_pos_2_7" is the picture of button 7 of page 2.
struct ClaveBoton {
    QString clave;
    int pagina;
    int boton;
    CampoBoton campo;
};

// The 150 button keys in reading and writing order: pictures of page 1,
// pictures of page 2, products of page 1, captions of page 1, products of
// page 2, captions of page 2, each page from button 1 to 25.
const QList<ClaveBoton>& ClavesBotones();

// The text of a key's field, and setting it.
QString ValorBoton(const ParametrosPOS& parametros, const ClaveBoton& clave);
void FijaBoton(ParametrosPOS& parametros, const ClaveBoton& clave, const QString& valor);

// The button keys, then "Etiqueta1", "Etiqueta2" and "CONTROLFLUJOEFECTIVO"
// (a number), read with the file's default.
ParametrosPOS LeeParametrosPOS(const IniFile& ini);
// The same keys in the same order, to write; empty fields are written empty.
void AgregaParametrosPOS(IniFile::Batch& claves, const ParametrosPOS& parametros);

// Buttons 1 to 20 take only products the inventory holds; 21 to 25 take
// their code as typed.
bool BotonBuscaProducto(int boton);

// The picture dialog of a button: it starts in "Imagenes_pos" of the data
// folder (a relative data folder lies in the working folder) proposing
// "*.jpg".
FileRequest DialogoImagen(int pagina, int boton, const QString& carpetaDatos, const QString& carpetaPrograma);

}  // namespace admin

/*
 * Checks how the point-of-sale button settings go between the settings file and ParametrosPOS, and
 * how the picture dialog of a button is set up. ClavesBotones gives the list of keys with their
 * page and button; reading, writing and ValorBoton are all held against that list and against an
 * order written out separately here. Values go out to a temporary file, are read into the
 * structure, and are written to a second file whose lines are compared one by one. The remaining
 * tests cover missing keys, the product lookup range and the starting folder.
 */
#include "front/config/station/ClavesPuntoVenta.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using admin::ClaveBoton;
using admin::ParametrosPOS;

// The reading order as the settings file's documentation lists it, written
// out here on its own: pictures 1, pictures 2, products 1, captions 1,
// products 2, captions 2.
QStringList OrdenDocumentado() {
    QStringList claves;
    const std::pair<const char*, int> familias[] = {{"Imagen_pos", 1},   {"Imagen_pos", 2},  {"Producto_pos", 1},
                                                    {"Descrip_pos", 1},  {"Producto_pos", 2}, {"Descrip_pos", 2}};
    // Six families of 25 buttons make 150 keys, a whole family before the next: Imagen_pos_1_25 is
    // followed by Imagen_pos_2_1.
    for (const auto& [familia, pagina] : familias)
        for (int boton = 1; boton <= 25; ++boton)
            claves << QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(familia)).arg(pagina).arg(boton);
    return claves;
}

// A value that names its own key, so that a swap of page and button shows.
QString ValorDe(const QString& clave) { return clave.mid(clave.indexOf(QLatin1Char('_'))); }

// A file that cannot be opened gives an empty list. Skipping empty parts drops the piece after the
// last line break, while a line such as Etiqueta2= stays, since it still holds the key.
QStringList LineasDe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(ClavesPuntoVentaTest, TheButtonKeysComeInTheDocumentedOrder) {
    QStringList claves;
    for (const ClaveBoton& c : admin::ClavesBotones()) claves << c.clave;
    EXPECT_EQ(claves, OrdenDocumentado());
}

TEST(ClavesPuntoVentaTest, EveryKeyNamesItsOwnPageAndButton) {
    for (const ClaveBoton& c : admin::ClavesBotones())
        EXPECT_TRUE(c.clave.endsWith(QStringLiteral("_%1_%2").arg(c.pagina).arg(c.boton))) << c.clave.toStdString();
}

TEST(ClavesPuntoVentaTest, EachFieldReadsItsOwnKeyAndIsWrittenBackUnderIt) {
    QTemporaryDir carpeta;
    IniFile ini(carpeta.filePath(QStringLiteral("Meridan.ini")));
    IniFile::Batch claves;
    // The value is the key from its first underscore on: Imagen_pos_2_24 is stored with the value
    // _pos_2_24.
    for (const QString& clave : OrdenDocumentado()) claves.Set("Sistemas", clave, ValorDe(clave));
    claves.Set("Sistemas", "Etiqueta1", "Bebidas");
    claves.Set("Sistemas", "Etiqueta2", "Comidas");
    claves.Set("Sistemas", "CONTROLFLUJOEFECTIVO", "1");
    ASSERT_TRUE(ini.Write(claves));

    const ParametrosPOS leidos = admin::LeeParametrosPOS(ini);
    EXPECT_EQ(leidos.Boton(2, 24).imagen.Str(), "_pos_2_24");
    EXPECT_EQ(leidos.Boton(2, 25).imagen.Str(), "_pos_2_25");
    EXPECT_EQ(leidos.Boton(1, 7).producto.Str(), "_pos_1_7");
    EXPECT_EQ(leidos.Boton(2, 7).descripcion.Str(), "_pos_2_7");
    EXPECT_EQ(leidos.etiquetas[0].Str(), "Bebidas");
    EXPECT_EQ(leidos.etiquetas[1].Str(), "Comidas");
    EXPECT_EQ(leidos.controlFlujoEfectivo, 1);
    // Goes through the whole list by way of ValorBoton, where the checks above pick single fields
    // by hand.
    for (const ClaveBoton& c : admin::ClavesBotones())
        EXPECT_EQ(admin::ValorBoton(leidos, c), ValorDe(c.clave)) << c.clave.toStdString();

    IniFile copia(carpeta.filePath(QStringLiteral("Copia.ini")));
    IniFile::Batch escritas;
    admin::AgregaParametrosPOS(escritas, leidos);
    ASSERT_TRUE(copia.Write(escritas));
    QStringList esperadas;
    for (const QString& clave : OrdenDocumentado()) esperadas << clave + '=' + ValorDe(clave);
    esperadas << "Etiqueta1=Bebidas" << "Etiqueta2=Comidas" << "CONTROLFLUJOEFECTIVO=1";
    // The first line is the section heading and is skipped. The comparison is by position, so the
    // order of writing counts: the button keys, then the two labels, then the cash flow switch.
    EXPECT_EQ(LineasDe(copia.Path()).mid(1), esperadas);
}

TEST(ClavesPuntoVentaTest, MissingKeysReadAsBlankAndBlankFieldsAreWrittenEmpty) {
    QTemporaryDir carpeta;
    // Falta.ini is never created, so what is read here are the defaults. The text is trimmed
    // before the check because a blank field may consist of spaces.
    const ParametrosPOS leidos = admin::LeeParametrosPOS(IniFile(carpeta.filePath(QStringLiteral("Falta.ini"))));
    EXPECT_TRUE(leidos.Boton(1, 1).imagen.Str().trimmed().isEmpty());
    EXPECT_EQ(leidos.controlFlujoEfectivo, 0);

    ParametrosPOS vacios;
    IniFile ini(carpeta.filePath(QStringLiteral("Meridan.ini")));
    IniFile::Batch claves;
    admin::AgregaParametrosPOS(claves, vacios);
    ASSERT_TRUE(ini.Write(claves));
    const QStringList lineas = LineasDe(ini.Path());
    EXPECT_TRUE(lineas.contains("Producto_pos_2_25=")) << lineas.join('|').toStdString();
    EXPECT_TRUE(lineas.contains("Etiqueta2="));
    EXPECT_TRUE(lineas.contains("CONTROLFLUJOEFECTIVO=0"));
    // One section heading, 150 button keys and the three single settings: 154 lines, so a blank
    // field still gets its line.
    EXPECT_EQ(lineas.size(), 1 + 150 + 3);
}

TEST(ClavesPuntoVentaTest, OnlyButtonsOneToTwentyLookTheirProductUp) {
    // Both sides of the upper limit are tried, 20 and 21, and 0 as a number below the first
    // button.
    const std::pair<int, bool> casos[] = {{1, true}, {20, true}, {21, false}, {25, false}, {0, false}};
    for (const auto& [boton, busca] : casos) EXPECT_EQ(admin::BotonBuscaProducto(boton), busca) << boton;
}

TEST(ClavesPuntoVentaTest, EachButtonsPictureDialogHasItsTitleAndFilters) {
    struct Caso {
        int pagina, boton;
        const char* titulo;
        QStringList filtros;
    };
    const QStringList todas{"Todas (*.*)"};
    // Button 1 of page 1 alone offers the four filters; button 1 of page 2 has just the general
    // one. From button 21 on, both the title and the filter text are worded differently, so the
    // rows take cases from either side of that limit.
    const Caso casos[] = {
        {1, 1, "Seleccionar Imagen", {"Todas (*.*)", "JPG (*.jpg)", "BMP (*.bmp)", "GIF (*.gif)"}},
        {1, 2, "Seleccionar Imagen", todas},
        {1, 20, "Seleccionar Imagen", todas},
        {2, 1, "Seleccionar Imagen", todas},
        {2, 20, "Seleccionar Imagen", todas},
        {1, 21, "Seleccione imagen", {"Todas las imagenes (*.*)"}},
        {2, 25, "Seleccione imagen", {"Todas las imagenes (*.*)"}},
    };
    for (const Caso& c : casos) {
        const FileRequest pedido = admin::DialogoImagen(c.pagina, c.boton, "/datos", "/programa");
        EXPECT_EQ(pedido.title, QString::fromUtf8(c.titulo)) << c.pagina << "_" << c.boton;
        EXPECT_EQ(pedido.filters, c.filtros) << c.pagina << "_" << c.boton;
        EXPECT_EQ(pedido.proposedName, "*.jpg");
        EXPECT_EQ(pedido.folder, "/datos/Imagenes_pos");
        EXPECT_FALSE(pedido.save);
    }
}

TEST(ClavesPuntoVentaTest, APictureDialogStartsUnderTheDataFolderWhereverItIsGiven) {
    // An absolute data folder is used as it is. A relative one is placed under the program folder
    // with its backslashes turned into slashes, and a blank one leaves the program folder itself.
    const std::pair<const char*, const char*> casos[] = {
        {"/srv/datos", "/srv/datos/Imagenes_pos"},
        {"datos\\tienda", "/programa/datos/tienda/Imagenes_pos"},
        {" ", "/programa/Imagenes_pos"},
    };
    for (const auto& [datos, carpeta] : casos)
        EXPECT_EQ(admin::DialogoImagen(1, 3, QString::fromLatin1(datos), "/programa").folder, QString::fromLatin1(carpeta))
            << datos;
}

}  // namespace

/*
 * Tests the saving of the workstation settings to Meridan.ini in the working folder. The tests
 * save from the globals and then read the file back, either as raw text, to check the order of the
 * keys, or through GetIni, to check values. They also cover what a save must leave alone, how a
 * failure is reported and the print-format queue that a save rebuilds.
 */
#include "front/startup/GrabaConfiguracionEstacion.h"

#include "common/settings/IniFile.h"
#include "tests/front/startup/EntornoEstacion.h"

#include <QRegularExpression>

using namespace admin;

namespace {

// The keys of each section of a settings file, in file order.
QMap<QString, QStringList> ClavesPorSeccion(const QString& texto) {
    // The map sorts its sections by name, but each list keeps the order of the file. Lines without
    // an equals sign, such as comments, are passed over.
    QMap<QString, QStringList> secciones;
    QString actual;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        if (l.startsWith(QLatin1Char('[')))
            actual = l.mid(1, l.size() - 2);
        else if (l.contains(QLatin1Char('=')))
            secciones[actual] << l.section(QLatin1Char('='), 0, 0);
    }
    return secciones;
}

using GrabaEstacion = EntornoEstacion;

TEST_F(GrabaEstacion, PrimeraGrabacionEscribeTodasLasClavesEnSuOrden) {
    ASSERT_TRUE(GrabaConfiguracionEstacion());
    const QMap<QString, QStringList> secciones = ClavesPorSeccion(LeeArchivo("Meridan.ini"));

    QStringList sistemas;
    // The expected list comes from the saver's own table, so this checks the file against the
    // table; the fixed positions further down check the table itself.
    for (const ClaveEstacion& c : ClavesEnOrdenDeGrabacion())
        if (c.seccion == SeccionSistemas) sistemas << c.clave;
    EXPECT_EQ(secciones.value("Sistemas"), sistemas);
    EXPECT_EQ(secciones.value("Factura Electronica"), QStringList{"Activa"});
    // The one added is Activa, which is written to its own section.
    EXPECT_EQ(sistemas.size() + 1, 214);

    for (const char* carpeta : {"RutaDatos", "Colombia", "Reportes", "Towind"})
        EXPECT_FALSE(secciones.value("Sistemas").contains(carpeta)) << carpeta;
    const QStringList& orden = secciones["Sistemas"];
    EXPECT_EQ(orden.indexOf("factura2"), orden.indexOf("factura") + 1);
    EXPECT_EQ(orden.indexOf("usane"), orden.indexOf("factura2") + 1);
    EXPECT_EQ(orden.first(), "Impfiscal");
    EXPECT_EQ(orden.last(), "AF12");
}

TEST_F(GrabaEstacion, LoQueNoEsDeLaEstacionSobreviveALaGrabacion) {
    EscribeArchivo("Meridan.ini",
                   "; notas de la instalacion\n"
                   "[Sistemas]\nReportes=/srv/reportes\nRutaDatos=/srv/datos\npais=57\nEstacion=01\n"
                   "[Instalacion]\nModoPortal=1\n");
    // Differs from the 01 in the file, which proves that the save really replaced the station's
    // key while keeping the others.
    DCT::ESTACION = "05";
    ASSERT_TRUE(GrabaConfiguracionEstacion());
    const QString ini = Ruta("Meridan.ini");
    EXPECT_EQ(GetIni("Sistemas", "Reportes", " ", ini), "/srv/reportes");
    EXPECT_EQ(GetIni("Sistemas", "RutaDatos", " ", ini), "/srv/datos");
    EXPECT_EQ(GetIni("Sistemas", "pais", " ", ini), "57");
    EXPECT_EQ(GetIni("Instalacion", "ModoPortal", " ", ini), "1");
    EXPECT_EQ(GetIni("Sistemas", "Estacion", " ", ini), "05");
    EXPECT_TRUE(LeeArchivo("Meridan.ini").contains("; notas de la instalacion"));
}

TEST_F(GrabaEstacion, UnaGrabacionFallidaSeInformaYNoSeDaPorHecha) {
    // A folder with the file's name makes the write fail on any platform.
    ASSERT_TRUE(QDir(Carpeta()).mkdir("Meridan.ini"));
    EXPECT_FALSE(GrabaConfiguracionEstacion());
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_TRUE(Mensajes()[0].text.startsWith("No se pudo grabar la configuración de la estación. Error: "));
    // Longer than the fixed prefix, so some reason must follow it.
    EXPECT_GT(Mensajes()[0].text.size(), QString("No se pudo grabar la configuración de la estación. Error: ").size());
    EXPECT_EQ(Mensajes()[0].caption, "Mensaje de Error");
    EXPECT_EQ(Mensajes()[0].icon, Icon::Stop);
}

TEST_F(GrabaEstacion, LaColaDeFormatosSeRehaceAntesDeGrabar) {
    GLO::RUTAREPORTES = "/r";
    DCT::FACTURA = "/r/factura.frm";
    DCT::IMPFACTURA = "Laser";
    // Starts from an empty queue, so the entry found afterwards must have been added by the save.
    DCT::COLAFORMATOS.clear();
    ASSERT_TRUE(GrabaConfiguracionEstacion());
    ASSERT_EQ(DCT::COLAFORMATOS.size(), 1);
    // The queue holds the format's name without the reports folder: /r/factura.frm under /r
    // becomes factura.frm.
    EXPECT_EQ(DCT::COLAFORMATOS[0].REPORTE, "factura.frm");
    EXPECT_EQ(DCT::COLAFORMATOS[0].IMPRESORA, "Laser");
}

}  // namespace

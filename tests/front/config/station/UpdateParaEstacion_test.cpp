/*
 * Tests the main settings form of a workstation, whose confirm touches three stores: Meridan.ini,
 * the company record and the fiscal printer record. The fixture gives each of them known contents,
 * so a test can tell which ones a confirm, a refusal or a cancel has changed. Steps for the form
 * and its pickers are queued first and run when admin::UpdateParaEstacion is called; printers,
 * file dialogs, messages and started programs are answered or recorded by the test's own objects.
 * Several tests change the company record in the middle of the script, as another station would,
 * to check what the save keeps and what it refuses.
 */
#include "front/config/station/UpdateParaEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "platform/testing/ScriptedPrinterChooser.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/DocumentosEstacion.h"
#include "front/config/station/ReglasEstacion.h"
#include "front/config/station/TiposImpresora_Brw.h"
#include "platform/testing/RecordingProgramLauncher.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {

namespace Feq = admin::UpdateParaEstacionFeq;
namespace Tipos = admin::TiposImpresora_BrwFeq;

// Turns the name of a settings key into the row number of its document, from which the form
// derives the field numbers of that row's format, printer, labels and buttons.
int Fila(const char* clave) { return admin::DocumentoDeClave(QString::fromLatin1(clave)); }

// The user clicks a tab of the sheet.
Script::Step Pestana(int pestana) {
    // The tab number is copied into the step, because the step runs later, when the form is open
    // and this function has long returned.
    return [pestana](WindowManager& window) {
        auto* hoja = qobject_cast<QTabWidget*>(window.Window().Find(Feq::Hoja)->Widget());
        hoja->setCurrentWidget(window.Window().Find(pestana)->Widget());
    };
}

// Asks the application which widget has the focus, so a field in a window that is not active
// counts as not having it.
bool TieneFoco(WindowManager& window, int feq) {
    return QApplication::focusWidget() == window.Window().Find(feq)->Widget();
}

// The tests tell the printer families apart by the maker's name given here, and pick types by row,
// so the order in which they are added matters to the scripts.
void AgregaTipo(Byte modelo, const char* nombre, const char* fabricante, const char* pais = "Venezuela") {
    TIPOSIMPRESORA tipo;
    tipo.MODELOIMPFISCAL = modelo;
    tipo.NOMBREIMPFISCAL = QString::fromUtf8(nombre);
    tipo.FABRICANTE = QString::fromUtf8(fabricante);
    tipo.PAISIMPFISCAL = QString::fromUtf8(pais);
    EXPECT_EQ(Access<TIPOSIMPRESORA>(tipo).Insert(), Level::Benign);
}

// Another workstation changes the company record while the form is open.
void OtraEstacionCambiaEmpresa(const std::function<void(PARAMEML&)>& cambio) {
    PARAMEML otra;
    otra.NUMEMPRESA = 1;
    // ASSERT_EQ leaves only this helper, not the test that called it; a failed read still marks
    // the test as failed and skips the change and the update. The separate record keeps the form's
    // own copy as it was when it opened.
    ASSERT_EQ(Access<PARAMEML>(otra).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    cambio(otra);
    ASSERT_EQ(Access<PARAMEML>(otra).Update(), Level::Benign);
}

// Reads the table into a local record instead of using PAR, which the form may have changed in
// memory. A failed read marks the test as failed and returns a record with little more than its
// key set.
PARAMEML EmpresaGuardada() {
    PARAMEML empresa;
    empresa.NUMEMPRESA = 1;
    EXPECT_EQ(Access<PARAMEML>(empresa).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    return empresa;
}

CONFIGFISCAL FiscalGuardado() {
    CONFIGFISCAL fiscal;
    fiscal.CODIGO = "1";
    EXPECT_EQ(Access<CONFIGFISCAL>(fiscal).Fetch(CONFIGFISCAL::KEYCFI01), Level::Benign);
    return fiscal;
}

class UpdateParaEstacionTest : public WorkstationTest {
protected:
    // The date in the middle of the month makes a confirm write the company record, since closing
    // dates are moved to the month's end. The second invoice gets a format and a printer so that
    // tests can see whether a save keeps or empties them.
    UpdateParaEstacionTest() {
        AgregaEmpresa(DateOf(2024, 3, 15));
        AgregaFiscal();
        Estacion("Estacion", "01");
        Estacion("Impfiscal", "1");
        Estacion("factura2", "/formatos/factura2.frm");
        Estacion("impfactura2", "Laser 2");
        impresoras.SetCurrentPrinter({"Oficina", "USB001", "1", "Letter"});
    }

    void Estacion(const char* clave, const QString& valor) {
        SetStation(QStringLiteral("Sistemas"), QString::fromLatin1(clave), valor);
    }
    // The default tells a key absent from the file from one stored empty; tests of a cancelled or
    // refused save look for "(sin clave)".
    QString Clave(const char* clave, const QString& siFalta = QStringLiteral("(sin clave)")) const {
        return IniFile(PathOf("Meridan.ini")).Read(QStringLiteral("Sistemas"), QString::fromLatin1(clave), siFalta);
    }
    QByteArray Archivo() const {
        QFile file(PathOf("Meridan.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Position of a key's line in the settings file, -1 when missing.
    int Linea(const char* clave) const {
        QFile file(PathOf("Meridan.ini"));
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QStringList lineas = QString::fromUtf8(file.readAll()).split('\n');
        // The '=' keeps a key from matching a longer one that begins with it, such as impfactura
        // and impfactura2.
        for (int i = 0; i < lineas.size(); ++i)
            if (lineas.at(i).startsWith(QString::fromLatin1(clave) + '=')) return i;
        return -1;
    }

    // Fills the global PAR and inserts it through Access without an argument. The counter
    // NROINIFAC has a value of its own, 100, so that a save which resets or overwrites it is
    // noticed.
    void AgregaEmpresa(Long cierre) {
        PAR = PARAMEML();
        PAR.NUMEMPRESA = 1;
        PAR.NOMBRE = "Comercial Los Andes, C.A.";
        PAR.IDIMPUESTO = "IVA";
        PAR.MONEDA = "Bs.";
        PAR.TITPRECIO1 = "Detal";
        PAR.FECCIERRE = cierre;
        PAR.NROINIFAC = 100;
        EXPECT_EQ(Access<PARAMEML>().Insert(), Level::Benign);
    }

    void AgregaFiscal() {
        CFI = CONFIGFISCAL();
        CFI.CODIGO = "1";
        CFI.NROCOLUMNAS = 40;
        CFI.PUERTOSERIAL = 2;
        CFI.BAUDIOS = 6;
        CFI.BITSDATOS = 3;
        CFI.MODELOIMPFISCAL = 0;
        CFI.SERIALIMP = "Z1B8001234";
        // A confirm turns this value into 0, so a 1 found afterwards shows that the fiscal record
        // was not written.
        CFI.DOSLINEASDESCRIP = 1;
        EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
    }

    // Members of the fixture, so they outlive the objects a test body creates; the choosers
    // further down depend on that when they hand control back to this one.
    ScriptedPrinterChooser impresoras;
    RecordingProgramLauncher programas;
};

TEST_F(UpdateParaEstacionTest, ConfirmSavesTheStationMovesTheClosingDateToMonthEndAndRefreshesTheCompany) {
    user.When("UpdateParaEstacion")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Formatos por tipo transacción");
            EXPECT_EQ(window.Window().TextOf(Feq::NombreEmpresa), "Comercial Los Andes, C.A.");
            EXPECT_EQ(window.Window().TextOf(Feq::Estacion), "01");
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());

    EXPECT_TRUE(messages.Messages().empty());
    // The 15th of March moves to the 31st, the month's end. The process period is then the whole
    // month after it, from the 1st to the 30th of April.
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 3, 31));
    EXPECT_EQ(EmpresaGuardada().NROINIFAC, 100);
    EXPECT_EQ(GLO::FECCIERRE, DateOf(2024, 3, 31));
    EXPECT_EQ(GLO::FECPRODES, DateOf(2024, 4, 1));
    EXPECT_EQ(GLO::FECPROHAS, DateOf(2024, 4, 30));
    EXPECT_EQ(GLO::IDIMPUESTO.Str(), "IVA");
    EXPECT_EQ(GLO::TITPRECIO1.Str(), "Detal");
    EXPECT_EQ(FiscalGuardado().DOSLINEASDESCRIP, 0);
    EXPECT_EQ(FiscalGuardado().NROCOLUMNAS, 40);
    EXPECT_EQ(DCT::NROCOLUMNAS, 40);
    EXPECT_EQ(DCT::BAUDIOS, 6);

    // Without invoicing by tax regime the second invoice is stored empty.
    EXPECT_EQ(Clave("factura2"), "");
    EXPECT_EQ(Clave("impfactura2"), "");
    EXPECT_EQ(Clave("Codenfacfis"), "0");
    EXPECT_EQ(Clave("isRigazsa"), "0");
    EXPECT_EQ(Clave("isVMax"), "0");
    EXPECT_EQ(Clave("ipAddressFiscal"), "");
    // The form's own keys go first, in its order; the saver's keys after them.
    const int codenfacfis = Linea("Codenfacfis");
    // Needed before the comparisons: a missing key has position -1, which would be less than any
    // real line and let the first comparison pass.
    ASSERT_GE(codenfacfis, 0);
    EXPECT_LT(codenfacfis, Linea("NumItems"));
    EXPECT_LT(Linea("NumItems"), Linea("NumTotales"));
    EXPECT_LT(Linea("NumTotales"), Linea("ipAddressFiscal"));
    EXPECT_LT(Linea("ipAddressFiscal"), Linea("portFiscal"));
    EXPECT_LT(Linea("portFiscal"), Linea("isRigazsa"));
    EXPECT_LT(Linea("isRigazsa"), Linea("isVMax"));
    EXPECT_LT(Linea("isVMax"), Linea("Gaveta"));
}

// With a closing date of 31 January there is nothing to move, so the company record stays
// unwritten and the other station's counter, 250, remains. The period after it is February, which
// ends on the 29th because 2024 is a leap year.
TEST_F(UpdateParaEstacionTest, AClosingDateOnItsMonthsEndIsNotWrittenAndGivesFebruary) {
    PARAMEML empresa = EmpresaGuardada();
    empresa.FECCIERRE = DateOf(2024, 1, 31);
    ASSERT_EQ(Access<PARAMEML>(empresa).Update(), Level::Benign);
    user.When("UpdateParaEstacion")
        .Do([](WindowManager&) { OtraEstacionCambiaEmpresa([](PARAMEML& otra) { otra.NROINIFAC = 250; }); })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 1, 31));
    EXPECT_EQ(EmpresaGuardada().NROINIFAC, 250);
    EXPECT_EQ(GLO::FECPRODES, DateOf(2024, 2, 1));
    EXPECT_EQ(GLO::FECPROHAS, DateOf(2024, 2, 29));
}

TEST_F(UpdateParaEstacionTest, AnotherStationsCounterSurvivesTheSave) {
    // Here the company record must be written, because the 15th moves to the 31st, yet the form
    // read the counter as 100 before the other station raised it to 512. The save has to bring in
    // its own date and leave the counter at 512.
    user.When("UpdateParaEstacion")
        .Do([](WindowManager&) { OtraEstacionCambiaEmpresa([](PARAMEML& otra) { otra.NROINIFAC = 512; }); })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 3, 31));
    EXPECT_EQ(EmpresaGuardada().NROINIFAC, 512);
}

TEST_F(UpdateParaEstacionTest, AnotherStationsClosingDateRefusesTheSaveAndKeepsTheWindowOpen) {
    user.When("UpdateParaEstacion")
        .Do([](WindowManager&) {
            // This time the other station changes the very field the form is about to write.
            // Unlike a changed counter this cannot be merged, so the save is refused and 30 April
            // stays.
            OtraEstacionCambiaEmpresa([](PARAMEML& otra) { otra.FECCIERRE = DateOf(2024, 4, 30); });
        })
        .Press(Feq::Aceptar)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& shown = messages.Messages().front();
            EXPECT_EQ(shown.caption, "Mensaje de Error");
            EXPECT_EQ(shown.icon, Icon::Stop);
            EXPECT_TRUE(shown.text.startsWith("Error grabando los parámetros de la empresa. Error: "));
            EXPECT_TRUE(shown.text.contains("modificado desde otra terminal")) << shown.text.toStdString();
            EXPECT_FALSE(window.Ending());
        })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 4, 30));
    // The company record is settled before the rest: after its refusal neither the settings file
    // nor the fiscal record may show a trace of the save.
    EXPECT_EQ(Clave("isRigazsa"), "(sin clave)");
    EXPECT_EQ(FiscalGuardado().DOSLINEASDESCRIP, 1);
}

// A confirm that stops writes nothing: the product-code key edited on the
// way stays as the file had it.
TEST_F(UpdateParaEstacionTest, AnEmptyStationNumberStopsTheConfirmAndWritesNothing) {
    // Replaces the "01" set by the fixture, since the station number is what the confirm asks for.
    Estacion("Estacion", "");
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Press(Feq::CodigoEnFactura)
        .Press(Feq::Aceptar)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& shown = messages.Messages().front();
            EXPECT_EQ(shown.text, "No ha indicado el numero de la estación.");
            EXPECT_EQ(shown.caption, "Mensaje la usuario");
            EXPECT_EQ(shown.icon, Icon::Exclamation);
            // The confirm was pressed from the fiscal printer's tab, while the station number is
            // on another one, so the form has to bring that tab forward before the field can take
            // the focus.
            EXPECT_TRUE(TieneFoco(window, Feq::Estacion));
        })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("Codenfacfis"), "(sin clave)");
    EXPECT_EQ(Clave("NumItems"), "(sin clave)");
    EXPECT_EQ(Clave("isVMax"), "(sin clave)");
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 3, 15));
    EXPECT_EQ(FiscalGuardado().DOSLINEASDESCRIP, 1);
}

// The form's keys and the station's are one save of the file: a save the
// company record refuses half-way leaves Meridan.ini byte for byte as it
// was, though the fiscal printer's keys were changed before the refusal.
TEST_F(UpdateParaEstacionTest, ASaveRefusedHalfWayLeavesTheSettingsFileAsItWas) {
    // Read after the fixture has written its keys, so it is the exact state the refused save must
    // leave behind.
    const QByteArray antes = Archivo();
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Press(Feq::CodigoEnFactura)
        .Type(Feq::IpAddress, "192.168.100.250")
        .Do(Pestana(Feq::Datos))
        .Type(Feq::Estacion, "07")
        .Do([](WindowManager&) {
            OtraEstacionCambiaEmpresa([](PARAMEML& otra) { otra.FECCIERRE = DateOf(2024, 4, 30); });
        })
        .Press(Feq::Aceptar)
        .Do([this, &antes](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_TRUE(messages.Messages().front().text.startsWith("Error grabando los parámetros de la empresa."));
            EXPECT_FALSE(window.Ending());
            // Checked while the form is still open and again after Cancelar, because the edited
            // values could reach the file at either moment.
            EXPECT_EQ(Archivo(), antes);
        })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Archivo(), antes);
}

TEST_F(UpdateParaEstacionTest, SwitchingTheFiscalPrinterOffZeroesTheRecordAndItsCopiesAndKeepsTheFourKeys) {
    // Seeded with values that differ from zero and blank, so that finding them after the save
    // shows they were kept and not rewritten from emptied fields.
    Estacion("NumItems", "2.5");
    Estacion("NumTotales", "3");
    Estacion("ipAddressFiscal", "192.168.100.250");
    Estacion("portFiscal", "9100");
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Do([](WindowManager& window) {
            EXPECT_FALSE(window.Window().Hidden(Feq::GrupoFiscal));
            EXPECT_EQ(window.Window().TextOf(Feq::IpAddress), "192.168.100.250");
            EXPECT_EQ(window.Window().TextOf(Feq::NumItems).trimmed(), "2.5");
        })
        .Press(Feq::UsaImpresoraFiscal)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().Hidden(Feq::GrupoFiscal)); })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty());
    const CONFIGFISCAL fiscal = FiscalGuardado();
    // The fields differ in type, and the braced list needs a single one, hence the conversions to
    // Long. The serial number checked next is not among the values set to zero.
    for (Long valor : {fiscal.NROCOLUMNAS, Long(fiscal.PUERTOSERIAL), Long(fiscal.BAUDIOS), Long(fiscal.BITSDATOS),
                       Long(fiscal.MODELOIMPFISCAL)})
        EXPECT_EQ(valor, 0);
    EXPECT_EQ(fiscal.SERIALIMP.Str(), "Z1B8001234");
    // The copies in DCT must follow the record, or the running program would go on using the old
    // columns and port settings until it is started again.
    EXPECT_EQ(DCT::NROCOLUMNAS, 0);
    EXPECT_EQ(DCT::BAUDIOS, 0);
    EXPECT_EQ(DCT::BITSDATOS, 0);
    EXPECT_EQ(Clave("Impfiscal"), "0");
    EXPECT_EQ(Clave("NumItems"), "2.5");
    EXPECT_EQ(Clave("NumTotales"), "3");
    EXPECT_EQ(Clave("ipAddressFiscal"), "192.168.100.250");
    EXPECT_EQ(Clave("portFiscal"), "9100");
}

TEST_F(UpdateParaEstacionTest, AWholeIpAddressIsKeptAndWritten) {
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Type(Feq::IpAddress, "192.168.100.250")
        .Type(Feq::Port, "9100")
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // At 15 characters this is as long as a dotted IPv4 address gets, so a field or a key that
    // cuts its text would lose the end of it.
    EXPECT_EQ(Clave("ipAddressFiscal"), "192.168.100.250");
    EXPECT_EQ(Clave("portFiscal"), "9100");
}

// The station's own numbers fill their pictures: 20 characters of an
// authorization or an emission point, 5 of the station, show whole.
TEST_F(UpdateParaEstacionTest, TheStationsNumbersShowEveryCharacterTheirPictureHolds) {
    struct Caso {
        int campo;
        const char* texto;
    };
    // The texts fill their fields completely: 20 characters for the authorization and the emission
    // point, 5 for the station. W and M are wide letters in a proportional font, which makes the
    // short ones demanding too.
    const Caso casos[] = {
        {Feq::NroAutoriza, "AUT-2024-0000123456X"},
        {Feq::NroAutoriza, "98765432109876543210"},
        {Feq::NroPtoEmision, "PTO-EMISION-00000099"},
        {Feq::Estacion, "WW088"},
        {Feq::Sucursal, "M09"},
    };
    // The reference stays attached to the queued script, so the loop can go on adding steps to it
    // before the form is opened.
    Script& guion = user.When("UpdateParaEstacion");
    for (const Caso& caso : casos)
        guion.Type(caso.campo, QString::fromUtf8(caso.texto)).Do([caso](WindowManager& w) {
            auto* entrada = qobject_cast<QLineEdit*>(w.Window().Find(caso.campo)->Widget());
            EXPECT_EQ(entrada->text(), QString::fromUtf8(caso.texto));
            // The room left for text is the width of the field less its frame on both sides and
            // four more pixels. The text's own width, measured in the field's font, has to fit in
            // that.
            const int visible = entrada->width() - 2 * entrada->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
            EXPECT_LE(entrada->fontMetrics().horizontalAdvance(entrada->text()), visible) << caso.texto;
        }).Key(Qt::Key_Tab);   // on to the next: a field typed twice is reached afresh
    guion.Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
}

// A port shows its digits alone, with no mark between its thousands: as the
// file holds it, and as a person types it over the one shown.
TEST_F(UpdateParaEstacionTest, APortShowsItsDigitsWithoutThousandsSeparators) {
    // The largest port there is, with five digits, so a thousands separator would show if the
    // field used one.
    Estacion("portFiscal", "65535");
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Feq::Port).trimmed(), "65535"); })
        .Focus(Feq::Port)
        .Key(Qt::Key_End)
        .Key(Qt::SHIFT | Qt::Key_Home)
        .TypeKeys("8080")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Feq::Port).trimmed(), "8080"); })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("portFiscal"), "8080");
}

TEST_F(UpdateParaEstacionTest, APortBeyondWhatANetworkHoldsIsRefusedNeverCut) {
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Type(Feq::Port, "65536")   // the first port past the last one
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "El número indicado debe estar entre 0 y 65535.");
            EXPECT_TRUE(window.Window().HasFocus(Feq::Port));
            EXPECT_EQ(window.Window().TextOf(Feq::Port), "65536") << "what was typed stays to be mended";
            // Emptied after each refusal, so that the next step can expect exactly one message and
            // the end of the test none at all.
            messages.Clear();
        })
        .Type(Feq::Port, "9100x")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager&) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "El número indicado no es válido.");
            messages.Clear();
        })
        .Type(Feq::Port, "65535")
        .Press(Feq::Aceptar);
    // The accepted 65535 is the last value of the range, so the limit is tested from both sides.
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Clave("portFiscal"), "65535");
}

// A person who gives up on the form leaves by Cancelar or Esc at once, even
// with a date still wrong in its field: leaving asks for no valid value, and
// what was typed right is kept as any leaving keeps it.
TEST_F(UpdateParaEstacionTest, CancelAndEscLeaveAtOnceOverADateNotValid) {
    // Two ways out, kept as functions that add the last step to the script, so that both are held
    // to the same expectations.
    const std::function<void(Script&)> salidas[] = {
        [](Script& guion) { guion.Key(Qt::Key_Escape); },
        [](Script& guion) { guion.Click(Feq::Cancelar); },
    };
    for (const auto& salir : salidas) {
        // Cleared for each round, so that the "07" found at the end comes from this round's typing
        // and not from the one before.
        DCT::ESTACION = "";
        Script& guion = user.When("UpdateParaEstacion")
                            .Type(Feq::Estacion, "07")
                            .Key(Qt::Key_Tab)
                            .Type(Feq::FechaAutoriza, "31/02/2026");
        salir(guion);
        admin::UpdateParaEstacion(LeeInstalacion());
        // The text after << is evaluated only when the expectation fails, and then there is at
        // least one message, so front() is never called on an empty list.
        EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
        EXPECT_EQ(WindowManager::Top(), nullptr) << "the form closed";
        EXPECT_EQ(DCT::ESTACION.Str(), "07");
        // The date that was not valid must not reach the variable, while the station typed and
        // accepted before it does.
        EXPECT_EQ(DCT::FECHAAUTORIZA, 0);
        EXPECT_EQ(Clave("FechaAutoriza"), "(sin clave)");
        messages.Clear();
    }
}

// A number entry takes no more digits than it shows: a third digit typed
// into the two of the copies is not taken, rather than kept out of sight
// and the whole refused as a number the person cannot see.
TEST_F(UpdateParaEstacionTest, TheCopiesTakeNoMoreDigitsThanTheyShow) {
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Focus(Feq::Copias)
        .Key(Qt::Key_End)
        .Key(Qt::SHIFT | Qt::Key_Home)
        .TypeKeys("123")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Feq::Copias), "12"); })
        .Key(Qt::Key_Tab)
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
    EXPECT_EQ(GLO::COPIAS, 12);
}

// A tab reached by its Alt letter brings the person to its first field as
// the keyboard does, with what it holds selected: a digit typed there
// replaces the copies shown.
TEST_F(UpdateParaEstacionTest, TheFirstFieldOfATabReachedByItsLetterIsTypedOver) {
    // The starting digit exposes a missing selection: the typed 3 would join it and give 23 or 32
    // instead of 3.
    Estacion("Copias", "2");
    user.When("UpdateParaEstacion")
        .Focus(Feq::Estacion)
        .Key(Qt::ALT | Qt::Key_V)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(Feq::Copias)); })
        .TypeKeys("3")
        .Key(Qt::Key_Tab)
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
    EXPECT_EQ(GLO::COPIAS, 3);
}

TEST_F(UpdateParaEstacionTest, CancelWritesNothingAndLeavesTheEditsInTheVariables) {
    // Tab makes the form accept the value before the cancel. The variable then holds 99 while the
    // file keeps 01, so the two differ until the settings are read again.
    user.When("UpdateParaEstacion").Type(Feq::Estacion, "99").Key(Qt::Key_Tab).Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(DCT::ESTACION.Str(), "99");
    EXPECT_EQ(Clave("Estacion"), "01");
    EXPECT_EQ(Clave("Codenfacfis"), "(sin clave)");
    EXPECT_EQ(EmpresaGuardada().FECCIERRE, DateOf(2024, 3, 15));
    EXPECT_EQ(FiscalGuardado().DOSLINEASDESCRIP, 1);
}

TEST_F(UpdateParaEstacionTest, ACancelledPrinterDialogChangesNothingAndAConfirmedOneOnlyTheRow) {
    const int factura = Fila("impfactura");
    const PrinterSettings oficina{"Oficina", "USB001", "1", "Letter"};
    // One answer for each press of the button: the first dialog is cancelled, the second confirmed
    // with another printer.
    impresoras.Cancel();
    impresoras.Confirm({"Epson TM-U220", "LPT1", "2", "A4"});
    DCT::IMPFACTURA = "Anterior";
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Press(Feq::BotonImpresora(factura))
        .Do([&](WindowManager& window) {
            EXPECT_EQ(DCT::IMPFACTURA.Str(), "Anterior");
            EXPECT_EQ(window.Window().TextOf(Feq::Impresora(factura)), "Anterior");
            // The dialog changes the program's current printer, so the form keeps the old one
            // aside and puts it back. It must be the office printer again after a cancelled dialog
            // and after a confirmed one.
            EXPECT_EQ(impresoras.CurrentPrinter(), oficina);
        })
        .Press(Feq::BotonImpresora(factura))
        .Do([&](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Impresora(factura)), "Epson TM-U220");
            EXPECT_EQ(impresoras.CurrentPrinter(), oficina);
        })
        .Press(Feq::Cancelar);
    // Set after the script is queued but still in time, because the steps run only when the form
    // opens below. The file has to agree with the variable for the row to show "Anterior".
    Estacion("impfactura", "Anterior");
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(impresoras.Titles(), QStringList({"Selección de impresora", "Selección de impresora"}));
    // A confirmed dialog fills four variables of the row, name, port, copies and paper; they stay
    // changed although the form itself is cancelled.
    EXPECT_EQ(DCT::IMPFACTURA.Str(), "Epson TM-U220");
    EXPECT_EQ(DCT::IMPFACPUERTO.Str(), "LPT1");
    EXPECT_EQ(DCT::IMPFACCOPIA.Str(), "2");
    EXPECT_EQ(DCT::IMPFACPAPEL.Str(), "A4");
}

// Answers as the scripted dialog does, and notes, call by call, the
// program-wide pointer the form showed: while it kept the current printer
// aside and while each dialog waited for the user.
class PointerAtPrinterDialog final : public PrinterChooser {
public:
    explicit PointerAtPrinterDialog(ScriptedPrinterChooser& answers) : answers_(answers) {
        PrinterChooser::Install(this);
    }
    ~PointerAtPrinterDialog() override { PrinterChooser::Install(&answers_); }
    PrinterSettings CurrentPrinter() override {
        // The note is taken before the call is passed on, so it shows the pointer as the form left
        // it and not as the call may change it.
        pointers << QStringLiteral("impresora actual: %1").arg(Pointer());
        return answers_.CurrentPrinter();
    }
    void SetCurrentPrinter(const PrinterSettings& printer) override { answers_.SetCurrentPrinter(printer); }
    bool Choose(const QString& title) override {
        pointers << QStringLiteral("diálogo: %1").arg(Pointer());
        return answers_.Choose(title);
    }
    // No override cursor means that each window shows its own pointer, which is reported as the
    // desktop's. Only an override can cover the whole program with the hourglass.
    static QString Pointer() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor) return QStringLiteral("el del escritorio");
        return cursor->shape() == Qt::WaitCursor ? QStringLiteral("reloj") : QStringLiteral("otro");
    }
    // Notes in the order of the calls; the order is part of what the test compares.
    QStringList pointers;

private:
    ScriptedPrinterChooser& answers_;
};

// The hourglass covers the form's own work before the printer dialog (the
// print runtime loads on its first use); the dialog waits for the user
// under the desktop's pointer, which stays once it has closed.
TEST_F(UpdateParaEstacionTest, ThePrinterDialogWaitsForTheUserUnderTheDesktopsPointer) {
    const int factura = Fila("impfactura");
    impresoras.Cancel();
    impresoras.Confirm({"Epson TM-U220", "LPT1", "2", "A4"});
    PointerAtPrinterDialog dialogo(impresoras);
    // Looks at both places a pointer can come from: the override for the whole program and the
    // window's own cursor. An hourglass left in either would be seen by the user after the dialog.
    const auto flechaDeNuevo = [](WindowManager& window) {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(window.Window().cursor().shape(), Qt::ArrowCursor);
    };
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Press(Feq::BotonImpresora(factura))
        .Do(flechaDeNuevo)
        .Press(Feq::BotonImpresora(factura))
        .Do(flechaDeNuevo)
        .Do([&](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Impresora(factura)), "Epson TM-U220");
        })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // The cancelled press leaves two notes, the look at the current printer under the hourglass
    // and the dialog without it. The confirmed press leaves the same two and a third, because the
    // form then reads the printer that was chosen, with the hourglass already gone.
    EXPECT_EQ(dialogo.pointers, QStringList({"impresora actual: reloj", "diálogo: el del escritorio",
                                             "impresora actual: reloj", "diálogo: el del escritorio",
                                             "impresora actual: el del escritorio"}))
        << dialogo.pointers.join(", ").toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A look at the current printer that has something to tell (the print
// runtime missing beside the program) tells it in a message box.
class PrinterReadThatTells final : public PrinterChooser {
public:
    explicit PrinterReadThatTells(ScriptedPrinterChooser& answers) : answers_(answers) {
        PrinterChooser::Install(this);
    }
    ~PrinterReadThatTells() override { PrinterChooser::Install(&answers_); }
    PrinterSettings CurrentPrinter() override {
        Message(QStringLiteral("No se encontró el módulo de impresión junto al programa."),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return answers_.CurrentPrinter();
    }
    void SetCurrentPrinter(const PrinterSettings& printer) override { answers_.SetCurrentPrinter(printer); }
    bool Choose(const QString& title) override { return answers_.Choose(title); }

private:
    ScriptedPrinterChooser& answers_;
};

// The message boxes themselves, answered by the person, who notes the
// program-wide pointer each shows under; the test's responder is back after.
class BoxesAsShown {
public:
    explicit BoxesAsShown(MessageResponder& responder) : responder_(responder) {
        // Removing the responder makes messages show as real boxes instead of being collected; the
        // destructor installs it again, so the responder must outlive this object.
        MessagePresenter::Install(nullptr);
        atTheBox_.setInterval(20);
        QObject::connect(&atTheBox_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer also fires when no box is up or one is only being built. It then does
            // nothing and tries again 20 milliseconds later.
            if (!box || !box->isVisible() || !box->defaultButton()) return;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            // An override set to the arrow counts the same as no override, since the user sees an
            // arrow over the box in both cases.
            pointers << (!cursor || cursor->shape() == Qt::ArrowCursor ? QStringLiteral("flecha")
                         : cursor->shape() == Qt::WaitCursor          ? QStringLiteral("reloj")
                                                                      : QStringLiteral("otro"));
            // The click ends the box's loop and lets the form go on. Without it the test would
            // wait for a person.
            box->defaultButton()->click();
        });
        atTheBox_.start();
    }
    ~BoxesAsShown() { MessagePresenter::Install(&responder_); }
    QStringList pointers;

private:
    MessageResponder& responder_;
    // The timer's function uses this object, and as a member the timer goes away together with it,
    // so it cannot fire on a destroyed object.
    QTimer atTheBox_;
};

// The form's hourglass while it keeps the current printer aside never
// covers a message that look has to give: the person reads it under the
// arrow, and the desktop's pointer is back once all is done.
TEST_F(UpdateParaEstacionTest, AMessageWhileThePrinterIsKeptAsideShowsUnderTheArrow) {
    const int factura = Fila("impfactura");
    // With the dialog cancelled the form looks at the printer only once, before the dialog, so a
    // single box and a single note are expected.
    impresoras.Cancel();
    PrinterReadThatTells lectura(impresoras);
    BoxesAsShown cajas(messages);
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Press(Feq::BotonImpresora(factura))
        .Do([](WindowManager&) { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // One entry proves two things: the box did appear, and it appeared under the arrow although
    // the form had set its hourglass for that call.
    EXPECT_EQ(cajas.pointers, QStringList{"flecha"}) << cajas.pointers.join(", ").toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UpdateParaEstacionTest, FileButtonAndF2ChooseTheRowsFormatAndACancelLeavesItAsItWas) {
    const int compra = Fila("compra");
    const int cierre = Fila("RptCierreD");
    Estacion("compra", "/formatos/compra.frm");
    // Two answers only: the button's dialog is cancelled, and F2 on the same row chooses the
    // second file.
    files.Answer(QString());
    files.Answer(QStringLiteral("/formatos/compra2.frm"));
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Compras))
        .Press(Feq::BotonFormato(compra))
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Formato(Fila("compra"))), "/formatos/compra.frm");
        })
        .Focus(Feq::Formato(compra))
        .Key(Qt::Key_F2)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Formato(Fila("compra"))), "/formatos/compra2.frm");
        })
        .Do(Pestana(Feq::BancosCaja))
        .Focus(Feq::Formato(cierre))
        .Key(Qt::Key_F2)
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // F2 was pressed on two rows, but the one on RptCierreD asks for no file, so the dialogs are
    // the button's and the first F2's.
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_EQ(files.Requests().front().folder, Folder());
    EXPECT_EQ(files.Requests().front().filters, QStringList({"All Files (*.*)"}));
    EXPECT_EQ(Clave("compra"), "/formatos/compra2.frm");
}

TEST_F(UpdateParaEstacionTest, InvoicingByTaxRegimeNamesAndShowsTheSecondInvoice) {
    // With invoicing by regime on, the two invoice rows take the regimes' names as labels and the
    // second row becomes visible. Its format and printer come from the fixture and must survive
    // the save, whereas with the setting off they are emptied.
    DCT::FACXREGIMEN = 1;
    DCT::NOMREGIMEN1 = "Régimen general";
    DCT::NOMREGIMEN2 = "Zona franca";
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Do([](WindowManager& window) {
            const int factura = Fila("factura");
            const int factura2 = Fila("factura2");
            EXPECT_EQ(window.Window().TextOf(Feq::RotuloFormato(factura)), "Régimen general:");
            EXPECT_EQ(window.Window().TextOf(Feq::RotuloImpresora(factura)), "Régimen general:");
            EXPECT_EQ(window.Window().TextOf(Feq::RotuloFormato(factura2)), "Zona franca:");
            EXPECT_FALSE(window.Window().Hidden(Feq::Formato(factura2)));
            EXPECT_FALSE(window.Window().Hidden(Feq::BotonImpresora(factura2)));
            EXPECT_EQ(window.Window().TextOf(Feq::Formato(factura2)), "/formatos/factura2.frm");
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("factura2"), "/formatos/factura2.frm");
    EXPECT_EQ(Clave("impfactura2"), "Laser 2");
}

TEST_F(UpdateParaEstacionTest, TheDeliveryNoteFormatRowFollowsItsCheckBox) {
    Estacion("usane", "0");
    const int notaEntrega = Fila("nefac");
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Ventas))
        .Do([notaEntrega](WindowManager& window) {
            EXPECT_TRUE(window.Window().Hidden(Feq::Formato(notaEntrega)));
            EXPECT_TRUE(window.Window().Hidden(Feq::RotuloFormato(notaEntrega)));
            // Only the format part of the row depends on the check box; the printer entry stays
            // visible, because it was not hidden to begin with.
            EXPECT_FALSE(window.Window().Hidden(Feq::Impresora(notaEntrega)));
        })
        .Press(Feq::UsaNotaEntrega)
        .Do([notaEntrega](WindowManager& window) {
            EXPECT_FALSE(window.Window().Hidden(Feq::Formato(notaEntrega)));
            EXPECT_FALSE(window.Window().Hidden(Feq::BotonFormato(notaEntrega)));
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("usane"), "1");
}

TEST_F(UpdateParaEstacionTest, AProgrammedKeyShowsItsProductAndRefusesAnUnknownCode) {
    INVENTML producto;
    producto.CODPRO = "P001";
    producto.DESCRIP1 = "Harina precocida de maíz blanco 1 kg, empaque de papel";
    ASSERT_EQ(Access<INVENTML>(producto).Insert(), Level::Benign);
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Teclas))
        .Type(Feq::Tecla(5), "P001")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            // The first 40 characters of the product's description, cut in the middle of a word.
            EXPECT_EQ(window.Window().TextOf(Feq::DescripcionTecla(5)), "Harina precocida de maíz blanco 1 kg, em");
        })
        .Type(Feq::Tecla(6), "NOEXISTE")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text, "El producto seleccionado no existe en el inventario.");
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
            // The unknown code is removed and the focus stays, so the user can type another.
            // Aceptar then finds a blank field, which is valid and is written as an empty key.
            EXPECT_EQ(window.Window().TextOf(Feq::Tecla(6)), "");
            EXPECT_TRUE(TieneFoco(window, Feq::Tecla(6)));
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("AF5"), "P001");
    EXPECT_EQ(Clave("AF6"), "");
}

TEST_F(UpdateParaEstacionTest, DownAndUpMoveBetweenFieldsOnceAProgrammedKeyHadTheFocus) {
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::Teclas))
        .Focus(Feq::Tecla(3))
        .Key(Qt::Key_Down)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Feq::Tecla(4))); })
        .Key(Qt::Key_Down)
        .Key(Qt::Key_Up)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneFoco(window, Feq::Tecla(4))); })
        .Key(Qt::Key_Escape)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneFoco(window, Feq::Tecla(3)));
            EXPECT_FALSE(window.Ending());
        })
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
}

TEST_F(UpdateParaEstacionTest, AModelNoTypeHasOpensTheListAndACloseKeepsTheModel) {
    AgregaTipo(3, "Hasar SMH/P-441F", "Hasar", "Argentina");
    // A single answer is queued because only model 7 may open the list: 3 is a known type, 300 is
    // refused by its range and 0 is accepted without a type.
    user.When("TiposImpresora_Brw").Press(Tipos::Cerrar);
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Type(Feq::Modelo, "3")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::NombreModelo), "Hasar SMH/P-441F");
        })
        .Type(Feq::Modelo, "7")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneFoco(window, Feq::Modelo));
            // Closing the list without a choice puts back 3, the last accepted model, and keeps
            // the focus on the field.
            EXPECT_EQ(window.Window().TextOf(Feq::Modelo).trimmed(), "3");
        })
        .Type(Feq::Modelo, "300")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            // The range is checked before the list is offered. In the one byte of the model 300
            // would turn into 44.
            EXPECT_EQ(messages.Messages().front().text, admin::ModeloFueraDeRango);
            EXPECT_TRUE(TieneFoco(window, Feq::Modelo));
        })
        .Type(Feq::Modelo, "0")
        .Key(Qt::Key_Tab)
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(user.OpenedWindows().count("TiposImpresora_Brw"), 1);
    EXPECT_EQ(FiscalGuardado().MODELOIMPFISCAL, 0);
}

TEST_F(UpdateParaEstacionTest, ATypeChosenInTheListBecomesTheModel) {
    AgregaTipo(1, "Rigazsa PF-220", "Rigazsa");
    // Row 0 is the only type in the table, model 1, which has to replace the 9 that no type has.
    user.When("TiposImpresora_Brw").PickRow(Tipos::Lista, 0).Press(Tipos::Seleccionar);
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Type(Feq::Modelo, "9")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Modelo).trimmed(), "1");
            EXPECT_EQ(window.Window().TextOf(Feq::NombreModelo), "Rigazsa PF-220");
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(FiscalGuardado().MODELOIMPFISCAL, 1);
    EXPECT_EQ(DCT::MODELOIMPFISCAL, 1);
    // Only the look-up button sets the family.
    EXPECT_EQ(Clave("isRigazsa"), "0");
}

TEST_F(UpdateParaEstacionTest, TheLookUpButtonSetsTheFamilyOfTheChosenType) {
    // Two types of different makers, so the test shows that the chosen one sets its own key and
    // leaves the other at 0.
    AgregaTipo(1, "Rigazsa PF-220", "Rigazsa");
    AgregaTipo(2, "VMax Serie 2", "VMax");
    user.When("TiposImpresora_Brw").PickRow(Tipos::Lista, 0).Press(Tipos::Seleccionar);
    user.When("UpdateParaEstacion").Do(Pestana(Feq::ImpresoraFiscal)).Press(Feq::BuscaModelo).Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(FiscalGuardado().MODELOIMPFISCAL, 1);
    EXPECT_EQ(Clave("isRigazsa"), "1");
    EXPECT_EQ(Clave("isVMax"), "0");
}

TEST_F(UpdateParaEstacionTest, AfterTheLookUpTheFamilyComesFromTheModelsTypeNotTheRowLeftHighlighted) {
    AgregaTipo(1, "Aclas PP9", "Aclas");
    AgregaTipo(2, "Rigazsa PF-220", "Rigazsa");
    // The station starts with model 1, whose maker belongs to neither family. If the form took the
    // maker from the highlighted row, isRigazsa would come out as 1.
    CONFIGFISCAL fiscal = FiscalGuardado();
    fiscal.MODELOIMPFISCAL = 1;
    ASSERT_EQ(Access<CONFIGFISCAL>(fiscal).Update(), Level::Benign);
    // The user highlights the Rigazsa type, model 2, and closes without choosing.
    user.When("TiposImpresora_Brw").PickRow(Tipos::Lista, 1).Press(Tipos::Cerrar);
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::ImpresoraFiscal))
        .Press(Feq::BuscaModelo)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(Feq::Modelo).trimmed(), "1");
            EXPECT_EQ(window.Window().TextOf(Feq::NombreModelo), "Aclas PP9");
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("isRigazsa"), "0");
    EXPECT_EQ(Clave("isVMax"), "0");
}

TEST_F(UpdateParaEstacionTest, TheDisplayTestsSendTheirLinesToThePoleDisplayProgram) {
    Estacion("Gaveta", "1");
    Estacion("Visor", "1");
    Estacion("PuertoVisor", "2");
    Estacion("MsgVisorL1", "BIENVENIDOS");
    user.When("UpdateParaEstacion")
        .Do(Pestana(Feq::GavetaVisor))
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Feq::MensajeLinea1), "BIENVENIDOS"); })
        .Press(Feq::SeparadorComa)
        .Type(Feq::PrecioPrueba, "1234.5")
        .Type(Feq::NombreProductoPrueba, "Harina PAN")
        .Press(Feq::TestProducto)
        .Press(Feq::SeparadorPunto)
        .Press(Feq::TestProducto)
        .Type(Feq::MensajeLinea2, "GRACIAS")
        .Press(Feq::TestMensaje)
        .Press(Feq::TestGaveta)
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // Four test buttons were pressed but three programs started: two for the product and one for
    // the message. The drawer's test starts none.
    ASSERT_EQ(programas.starts.size(), 3u);
    EXPECT_TRUE(programas.starts[0].program.endsWith("Brisvel"));
    EXPECT_FALSE(programas.starts[0].waited);
    // The price is padded on the left to 12 characters and given two decimals, so 1234.5 becomes
    // four blanks and 1.234,50. The 2 after it is the port of the display, from PuertoVisor.
    EXPECT_EQ(programas.starts[0].arguments, QStringList({"Muestra/    1.234,50/2/Harina PAN"}));
    EXPECT_EQ(programas.starts[1].arguments, QStringList({"Muestra/    1,234.50/2/Harina PAN"}));
    EXPECT_EQ(programas.starts[2].arguments, QStringList({"Iniciar/2/BIENVENIDOS/GRACIAS"}));
    EXPECT_EQ(DCT::MSGVISORL2.Str(), "GRACIAS");
}

TEST_F(UpdateParaEstacionTest, ControlShiftFStartsTheFinancialCalculatorWithTheLaunchCodeAndWaits) {
    // The code is read from the Instalacion section and handed to the calculator as an argument
    // with a slash in front.
    SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoA"), QStringLiteral("K7Q2Z9"));
    user.When("UpdateParaEstacion")
        .Key(Qt::CTRL | Qt::SHIFT | Qt::Key_F)
        .Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    ASSERT_EQ(programas.starts.size(), 1u);
    EXPECT_EQ(programas.starts[0].program, QDir(Folder()).filePath(ExecutableName("QorCalcBC")));
    EXPECT_EQ(programas.starts[0].arguments, QStringList({"/K7Q2Z9"}));
    // The form waits for the calculator to end, unlike the display program, which is started and
    // left to run.
    EXPECT_TRUE(programas.starts[0].waited);
}

TEST_F(UpdateParaEstacionTest, EveryConfirmWritesTheFamilyKeysZeroUnlessTheLookUpSetThem) {
    // Both keys start at 1, so the zeros afterwards show that the confirm really wrote them and
    // did not just leave them absent.
    Estacion("isRigazsa", "1");
    Estacion("isVMax", "1");
    user.When("UpdateParaEstacion").Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(Clave("isRigazsa"), "0");
    EXPECT_EQ(Clave("isVMax"), "0");
}

TEST_F(UpdateParaEstacionTest, ControlShiftCStartsTheDesktopCalculatorAndWaits) {
    const QByteArray path = qgetenv("PATH");
    // An empty file with the execute permission is enough, because the launcher only records the
    // start. With PATH reduced to the test's folder, the search cannot find a calculator installed
    // on the machine.
    QFile calculadora(PathOf("gnome-calculator"));
    ASSERT_TRUE(calculadora.open(QIODevice::WriteOnly));
    calculadora.close();
    calculadora.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", Folder().toLocal8Bit());
    user.When("UpdateParaEstacion").Key(Qt::CTRL | Qt::SHIFT | Qt::Key_C).Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the tests after
    // it would run with the reduced PATH.
    qputenv("PATH", path);
    ASSERT_EQ(programas.starts.size(), 1u);
    EXPECT_EQ(programas.starts[0].program, PathOf("gnome-calculator"));
    EXPECT_TRUE(programas.starts[0].waited);
}

TEST_F(UpdateParaEstacionTest, EveryTabFitsTheScreen) {
    // These keys and records give the tabs contents to show, such as printer names, a product's
    // description and the drawer and display settings, so the sizes are measured on a form in use.
    Estacion("Gaveta", "1");
    Estacion("Visor", "1");
    Estacion("PuertoVisor", "1");
    Estacion("factura", "/formatos/factura.frm");
    Estacion("impfactura", "Epson TM-U220");
    Estacion("AF3", "P001");
    INVENTML producto;
    producto.CODPRO = "P001";
    producto.DESCRIP1 = "Harina precocida de maíz blanco 1 kg";
    ASSERT_EQ(Access<INVENTML>(producto).Insert(), Level::Benign);
    AgregaTipo(1, "Rigazsa PF-220", "Rigazsa");
    CONFIGFISCAL fiscal = FiscalGuardado();
    fiscal.MODELOIMPFISCAL = 1;
    ASSERT_EQ(Access<CONFIGFISCAL>(fiscal).Update(), Level::Benign);
    const std::pair<int, const char*> pestanas[] = {
        {Feq::Datos, "UpdateParaEstacion_Datos"},         {Feq::Ventas, "UpdateParaEstacion_Ventas"},
        {Feq::Compras, "UpdateParaEstacion_Compras"},     {Feq::Inventario, "UpdateParaEstacion_Inventario"},
        {Feq::CxcCxp, "UpdateParaEstacion_CxcCxp"},       {Feq::BancosCaja, "UpdateParaEstacion_BancosCaja"},
        {Feq::Teclas, "UpdateParaEstacion_Teclas"},       {Feq::ImpresoraFiscal, "UpdateParaEstacion_ImpresoraFiscal"},
        {Feq::GavetaVisor, "UpdateParaEstacion_GavetaVisor"},
    };
    Script& script = user.When("UpdateParaEstacion");
    for (const auto& [pestana, nombre] : pestanas) {
        script.Do(Pestana(pestana)).Screenshot(QString::fromLatin1(nombre)).Do([](WindowManager& window) {
            const QSize tamano = window.Window().frameGeometry().size();
            EXPECT_LE(tamano.width(), 1366);
            // The screen allowed for is 1366 by 768, with 40 rows kept for a desktop panel, which
            // leaves 728 for the window with its frame.
            EXPECT_LE(tamano.height(), 768 - 40);
            // The minimum height is checked as well, since a layout that needs more than this
            // would push the window past the limit when it is laid out again.
            EXPECT_LE(window.Window().minimumSizeHint().height(), 768 - 40);
        });
    }
    script.Press(Feq::Cancelar);
    admin::UpdateParaEstacion(LeeInstalacion());
}

}  // namespace

namespace {

TEST_F(UpdateParaEstacionTest, ACompanyRecordThatCannotBeReadIsToldAndNeverWritten) {
    PARAMEML empresa = EmpresaGuardada();
    ASSERT_EQ(Access<PARAMEML>(empresa).Delete(), Level::Benign);
    // A date the form would not compute by itself. Finding it unchanged shows that no process
    // period was derived from a company record that could not be read.
    GLO::FECPRODES = DateOf(2020, 1, 1);
    user.When("UpdateParaEstacion")
        .Do([this](WindowManager&) {
            // The message comes when the form opens, before the user does anything, and the count
            // after the form has closed shows that Aceptar added no second one.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_TRUE(messages.Messages().front().text.startsWith(
                "Error leyendo los parámetros de la empresa; no se grabarán. Error: "));
            EXPECT_EQ(messages.Messages().front().icon, Icon::Stop);
        })
        .Press(Feq::Aceptar);
    admin::UpdateParaEstacion(LeeInstalacion());
    EXPECT_EQ(messages.Messages().size(), 1u);
    PARAMEML ninguna;
    // The save must not create the company record anew from the empty copy in memory, while the
    // settings file and the fiscal record are still saved as usual.
    EXPECT_EQ(Access<PARAMEML>(ninguna).Records(), 0);
    EXPECT_EQ(GLO::FECPRODES, DateOf(2020, 1, 1));
    EXPECT_EQ(Clave("isVMax"), "0");
    EXPECT_EQ(FiscalGuardado().DOSLINEASDESCRIP, 0);
}

}  // namespace

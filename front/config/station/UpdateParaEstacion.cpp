// The window edits the station's shared variables in place. What it reads
// and writes besides them: company record 1 (only its closing date, moved to
// its month's end) and fiscal record "1", both written field by field
// against the record as read, so that counters another station advanced
// meanwhile are kept; a record that could not be read is never written.
#include "front/config/station/UpdateParaEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FileSelection.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormButtons.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/TextWidth.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/DocumentosEstacion.h"
#include "front/config/station/ReglasEstacion.h"
#include "front/config/station/TiposImpresora_Brw.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/GrabaConfiguracionEstacion.h"
#include "front/startup/LeeConfiguracionEstacion.h"
#include "front/startup/ProgramasExternos.h"
#include "platform/PrinterSelection.h"
#include "platform/ProgramLauncher.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace admin {
namespace {

using namespace UpdateParaEstacionFeq;
using namespace Layout;

const QString kUsuario = QStringLiteral("Mensaje la usuario");
const QString kError = QStringLiteral("Mensaje de Error");
const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");

// Gives each text its position as the stored code, counting from 0: in the list of speeds "100" is
// 0 and "9600" is 6. Inserting or reordering texts would therefore change the meaning of codes
// already saved in the fiscal record; new ones belong at the end.
DropItems Codigos(std::initializer_list<const char*> textos) {
    DropItems items;
    int codigo = 0;
    for (const char* texto : textos) items.append({QString::fromUtf8(texto), QString::number(codigo++)});
    return items;
}

// Answers a reference to the shared variable, so the entry and AceptaTecla change the station's
// own code. The number n must be from 3 to 12: F3 is element 0 and F12 element 9, and nothing here
// checks the range.
CString<16>& CodigoTecla(int n) {
    CString<16>* const teclas[] = {&DCT::AF3, &DCT::AF4, &DCT::AF5, &DCT::AF6,  &DCT::AF7,
                                   &DCT::AF8, &DCT::AF9, &DCT::AF10, &DCT::AF11, &DCT::AF12};
    return *teclas[n - 3];
}

// The product's description, or empty text when the code is empty or unknown.
std::optional<QString> DescripcionProducto(const QString& codigo) {
    // A blank code and an unknown one answer differently: blank gives empty text, which
    // AceptaTecla accepts as a key without a product, and unknown gives no value, which it
    // refuses. A code that isn't blank is looked up through the INV buffer, so whatever product
    // was there is replaced.
    if (IsBlank(codigo)) return QString();
    INV.CODPRO = codigo;
    if (Access<INVENTML>().TryFetch(INVENTML::KEYINV01) != Level::Benign) return std::nullopt;
    return INV.DESCRIP1.Str().left(40);
}

// Most entries are bound directly to the global variables or to CFI; the members hold what needs
// checking first, goes only to Meridan.ini or is just for trying the display. Init reads and
// builds, Open completes the fiscal printer's values, TakeAccepted sends each control to its
// action, and Confirma saves the records and then the file.
class UpdateParaEstacionWindow final : public WindowManager {
public:
    explicit UpdateParaEstacionWindow(const Installation& instalacion) : codigoArranque_(instalacion.codigoA) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateParaEstacion"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // The records are read before the form is built and the settings loaded. A failed read
        // does not stop the window: its flag stays false and GrabaRegistros later skips that
        // record.
        LeeRegistros();
        Build();
        LeeConfiguracionEstacion();
        // The copy is taken after the settings loader has run, so that whatever the loader leaves
        // in CFI counts as the starting point. Taken earlier, the loader's own changes would look
        // like the user's and be written on confirm.
        if (fiscalLeido_) fiscalComoLeido_ = CFI;
        // The two display lines are edited in copies; they return to the shared variables when a
        // line is accepted, when the message is tested and on confirm.
        mensaje1_ = DCT::MSGVISORL1;
        mensaje2_ = DCT::MSGVISORL2;
        AplicaRegimen();
        LeeDescripcionesTeclas();
        MuestraGrupos();
        Window().Display();
        return Level::Benign;
    }

    // --- Opening.

    void LeeRegistros() {
        const LecturaEmpresa empresa = LeeRegistroEmpresa();
        empresaLeida_ = empresa.leida;
        // This copy is what GrabaRegistros later compares the closing date with and passes to the
        // update as the record as read.
        if (empresaLeida_) empresaComoLeida_ = PAR;
        else
            Message(QStringLiteral("Error leyendo los parámetros de la empresa; no se grabarán. Error: ") +
                        empresa.error, kError, Icon::Stop);
        // A failed read of the fiscal record is told by the settings loader.
        CFI.CODIGO = "1";
        fiscalLeido_ = Access<CONFIGFISCAL>().TryFetch(CONFIGFISCAL::KEYCFI01) == Level::Benign;
    }

    void AplicaRegimen() {
        const int factura = DocumentoDeClave(QStringLiteral("factura"));
        const int factura2 = DocumentoDeClave(QStringLiteral("factura2"));
        ::Window& w = Window();
        // With the value 1 the station has an invoice format and printer per regime, and both rows
        // are captioned with the regime names: a name stored as "General" followed by spaces shows
        // as "General:". With other values the second invoice's rows disappear.
        if (DCT::FACXREGIMEN == 1) {
            const QString regimen1 = Clip(DCT::NOMREGIMEN1.Str()) + QLatin1Char(':');
            const QString regimen2 = Clip(DCT::NOMREGIMEN2.Str()) + QLatin1Char(':');
            w.SetText(RotuloFormato(factura), regimen1);
            w.SetText(RotuloImpresora(factura), regimen1);
            w.SetText(RotuloFormato(factura2), regimen2);
            w.SetText(RotuloImpresora(factura2), regimen2);
            for (int feq : FilaFormato(factura2)) w.Unhide(feq);
            for (int feq : FilaImpresora(factura2)) w.Unhide(feq);
            return;
        }
        w.SetText(RotuloFormato(factura2), QString());
        w.SetText(RotuloImpresora(factura2), QString());
        for (int feq : FilaFormato(factura2)) w.Hide(feq);
        for (int feq : FilaImpresora(factura2)) w.Hide(feq);
        // The hidden row's variables are emptied too, so that no second format or printer stays
        // behind where the user can no longer see or change it.
        DCT::FACTURA2 = QString();
        DCT::IMPFACTURA2 = QString();
    }

    // The controls of a row are hidden and shown together through this list; a control added to
    // the row in DocumentoFormato must be added here, or it would stay visible alone.
    static std::vector<int> FilaFormato(int fila) {
        return {RotuloFormato(fila), Formato(fila), BotonFormato(fila), MarcaFormato(fila)};
    }
    static std::vector<int> FilaImpresora(int fila) {
        return {RotuloImpresora(fila), Impresora(fila), BotonImpresora(fila)};
    }

    void LeeDescripcionesTeclas() {
        // On opening, a code with no product just shows an empty name; the warning, and the
        // clearing of the code, wait until the user accepts that key's field in AceptaTecla.
        for (int n = 3; n <= 12; ++n) nombres_[n - 3] = DescripcionProducto(CodigoTecla(n)).value_or(QString());
    }

    // Matches what is visible to the four check boxes. It runs once on opening and again whenever
    // one of them is accepted. It changes visibility and no values: the fiscal fields are zeroed
    // only in Confirma, so switching the printer off and on again before that loses nothing typed.
    void MuestraGrupos() {
        const int notaEntrega = DocumentoDeClave(QStringLiteral("nefac"));
        for (int feq : FilaFormato(notaEntrega)) Muestra(feq, DCT::USANE != 0);
        Muestra(GrupoFiscal, GLO::IMPFISCAL != 0);
        Muestra(GrupoGaveta, GLO::GAVETA != 0);
        Muestra(GrupoVisor, GLO::VISOR != 0);
    }

    void Muestra(int feq, bool visible) {
        if (visible) Window().Unhide(feq);
        else Window().Hide(feq);
    }

    void Open() override {
        WindowManager::Open();
        // Starts without key aliases; TakeSelected adds them when a field that needs them is
        // selected, and Cierra clears them again.
        Window().ClearAliases();
        AbreImpresoraFiscal();
    }

    void AbreImpresoraFiscal() {
        // Set after Init has copied the record, so a record that held another value here differs
        // from its copy and the 0 is written on confirm.
        CFI.DOSLINEASDESCRIP = 0;
        const IniFile ini(ArchivoMeridanIni());
        ini.Read(SeccionSistemas, ClaveCodenfacfis, DCT::CODENFACFIS, QStringLiteral("0"));
        // The item counts and the type's name are looked up only for a station with a fiscal
        // printer; without one they start empty. The address and the port are read in both cases.
        if (GLO::IMPFISCAL == 1) {
            ini.Read(SeccionSistemas, ClaveNumItems, numItems_);
            ini.Read(SeccionSistemas, ClaveNumTotales, numTotales_);
            MuestraTipo(CFI.MODELOIMPFISCAL);
        } else {
            numItems_ = Decimal();
            numTotales_ = Decimal();
            nombreModelo_ = QString();
        }
        // The edited model starts equal to the record's. Confirma relies on this: a difference
        // between the two means that a model was typed but never settled.
        modelo_ = CFI.MODELOIMPFISCAL;
        ini.Read(SeccionSistemas, ClaveIpAddressFiscal, ipAddress_);
        ini.Read(SeccionSistemas, ClavePortFiscal, port_);
        Window().Display();
    }

    // Reads the printer type of a model; true when there is one. Its name
    // shows beside the model, or nothing when there is none.
    bool MuestraTipo(Byte modelo) {
        // The lookup goes through the TIMP buffer, so after a true answer the whole type is there
        // for the caller; BuscaTipo takes the manufacturer from it. After a false answer TIMP must
        // not be used as a type.
        TIMP.MODELOIMPFISCAL = modelo;
        const bool existe = Access<TIPOSIMPRESORA>().TryFetch(TIPOSIMPRESORA::KEYTIMP01) == Level::Benign;
        nombreModelo_ = existe ? TIMP.NOMBREIMPFISCAL.Str() : QString();
        return existe;
    }

    // --- Building: the form's table.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Formatos por tipo transacción"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-system")));
        QTabWidget* hoja = w.Sheet(Hoja);
        Page(w, Datos, Hoja, "  &Datos  ", DatosEstacion());
        Page(w, Ventas, Hoja, "  &Ventas  ", DocumentosVentas());
        Page(w, Compras, Hoja, "  C&ompras  ", {Documentos(PestanaEstacion::Compras, "Formatos de Compra"), Stretch()});
        Page(w, Inventario, Hoja, "  &Inventario  ",
             {Documentos(PestanaEstacion::Inventario, "Formatos Inventario"), Stretch()});
        Page(w, CxcCxp, Hoja, "  Venta C&xC- Compras CxP  ", {Documentos(PestanaEstacion::CxcCxp, "Formatos"), Stretch()});
        Page(w, BancosCaja, Hoja, "  &Bancos y Caja", DocumentosBancos());
        Page(w, Teclas, Hoja, "  Teclas programadas  ", TeclasProgramadas());
        Page(w, ImpresoraFiscal, Hoja, "  Impresora fiscal  ", Fiscal());
        Page(w, GavetaVisor, Hoja, "Gaveta y Visor Serial", GavetaYVisor());
        // A network port: a number up to 65535, refused rather than cut to
        // what a four-character text holds, and shown as its digits alone.
        w.SetRange(Port, Decimal(0), Decimal(65535));
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        // These two combinations are alerted for the whole window and arrive in TakeWindowEvent;
        // F2 is alerted on single format entries and arrives in TakeFieldEvent.
        w.Alert(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        w.Alert(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        w.resize(1240, 560);
    }

    static Items DatosEstacion() {
        return {
            Labelled(0, "Nombre Empresa:", {Widget([](::Window& w) { return NombreDeEmpresa(w); })}),
            Labelled(0, "¿ Imprime cheque al momento de facturar (cobro en cheque)?:",
                     {Check(ChequeFactura, {}, GLO::CHEQUEFACTURA)}),
            Numero(Estacion, "Nro. estación:", DCT::ESTACION, "@s5", 8,
                   "Indique el numero o identificador único\n"
                   "de esta estación. Es su responsabilidad el asignar\n"
                   "un identificador que no este repetido en otra estación\n"
                   "de lo contrario se pueden ocacionar problemas\n"
                   "irreversibles."),
            Numero(Sucursal, "Nro. Sucursal:", DCT::SUCURSAL, "@s3", 6),
            Numero(NroAutoriza, "Nro. autorización:", DCT::NROAUTORIZA, "@s20", 22),
            Numero(FechaAutoriza, "Fecha autorización:", DCT::FECHAAUTORIZA, "@d06b", 12),
            Numero(NroPtoEmision, "Nro. punto de emisión:", DCT::NROPTOEMISION, "@s20", 22),
            Stretch(),
        };
    }

    static QWidget* NombreDeEmpresa(::Window& w) {
        QLineEdit* nombre = w.DisplayBox(NombreEmpresa, PAR.NOMBRE, QStringLiteral("@s100"));
        nombre->setMinimumWidth(WidthFor(*nombre, 70));
        return nombre;
    }

    // A number of the station, sized by a digit with room for the letters
    // wider than one that it may hold: it shows every character its picture
    // holds.
    static Item Numero(int feq, const char* rotulo, const Binding& campo, const char* picture, int digitos,
                       const QString& tip = {}) {
        // The lambda copies its arguments because the control is made later, when the page is laid
        // out and this function has already returned. The picture is copied as a bare pointer, so
        // callers must pass text that outlives the call, as string literals do.
        return Labelled(0, QString::fromUtf8(rotulo), {Widget([=](::Window& w) {
                            QLineEdit* numero = w.Entry(feq, campo, QString::fromLatin1(picture));
                            numero->setFixedWidth(WidthFor(*numero, digitos, Glyph::Digit));
                            if (!tip.isEmpty()) w.SetTooltip(feq, tip);
                            return numero;
                        })});
    }

    Items DocumentosVentas() {
        return {Line({Caption(0, "Cantidad de copias factura:"), Entry(Copias, GLO::COPIAS, "@n02"),
                      Check(UsaNotaEntrega, "¿Usa nota entrega con factura?", DCT::USANE)}),
                Documentos(PestanaEstacion::Ventas, "Formatos de Venta", "Impresoras:"), Stretch()};
    }

    // A tab's documents, one row each as the table of documents lists them:
    // formats on the left, printers on the right.
    Item Documentos(PestanaEstacion pestana, const QString& formatos, const QString& impresoras = "Impresoras") {
        Items filasFormato, filasImpresora;
        const QList<DocumentoEstacion>& documentos = DocumentosEstacion();
        for (int i = 0; i < documentos.size(); ++i) {
            const DocumentoEstacion& d = documentos.at(i);
            // The row number i is the document's position in the whole table, not within its tab.
            // That keeps control numbers distinct across tabs and lets FilaDeBoton get back from a
            // control to its document.
            if (d.pestana != pestana) continue;
            // A document may have a format, a printer or both; a missing key leaves out that half,
            // so the two columns can differ in length.
            if (!d.claveFormato.isEmpty()) Agrega(filasFormato, DocumentoFormato(i));
            if (!d.claveImpresora.isEmpty()) Agrega(filasImpresora, DocumentoImpresora(i));
        }
        return Wide([=](::Window& w) {
            auto* caja = new QWidget;
            auto* fila = new QHBoxLayout(caja);
            fila->setContentsMargins(0, 0, 0, 0);
            fila->addWidget(Grupo(w, formatos, filasFormato), 1);
            fila->addWidget(Grupo(w, impresoras, filasImpresora), 1);
            return caja;
        });
    }

    static QWidget* Grupo(::Window& w, const QString& titulo, const Items& filas) {
        return Make(w, Group(0, titulo, filas, 2));
    }

    // Puts the name of the tax where the caption has %1: with IDIMPUESTO holding "IVA", a caption
    // "Libro %1" reads "Libro IVA". A caption without %1 is unchanged.
    QString RotuloDe(const QString& texto) const { return QString(texto).replace("%1", Clip(GLO::IDIMPUESTO.Str())); }

    // A document's caption: most on one line, the longest wrap.
    Item RotuloDocumento(int feq, const QString& texto) const {
        // The text is completed now, while the table of items is put together, and the finished
        // caption is stored in the lambda. A later change of the tax name does not reach the
        // label; AplicaRegimen sets its captions through SetText instead.
        return Widget([feq, texto = RotuloDe(texto)](::Window& w) {
            QLabel* rotulo = w.String(feq, texto);
            rotulo->setWordWrap(true);
            rotulo->setMinimumWidth(WidthFor(*rotulo, 26));
            return rotulo;
        });
    }

    // A document's format: its caption, the file, the button that looks
    // for it and the mark of a format; four cells of a row of two pairs.
    Items DocumentoFormato(int fila) const {
        const DocumentoEstacion& d = DocumentosEstacion().at(fila);
        // The closing report's entry accepts 250 characters instead of 124 and gets no F2 key.
        // FilaDeFormato leaves out the same key, so the two tests must be changed together; its
        // button still opens the file dialog.
        const bool cierre = d.claveFormato == QLatin1String("RptCierreD");
        const QString picture = cierre ? QStringLiteral("@s250") : QStringLiteral("@s124");
        Binding variable = VariableDeClave(d.claveFormato);
        return {Pair({RotuloDocumento(RotuloFormato(fila), d.rotuloFormato)}, Wide([=](::Window& w) {
                         QLineEdit* campo = w.Entry(Formato(fila), variable, picture);
                         campo->setMinimumWidth(WidthFor(*campo, 24));
                         if (!cierre) w.Alert(Qt::Key_F2, Formato(fila));
                         return campo;
                     })),
                Pair({Widget([fila](::Window& w) {
                         QPushButton* boton = w.Button(BotonFormato(fila), QStringLiteral("..."));
                         boton->setToolTip(QStringLiteral("Buscar el archivo del formato"));
                         boton->setMaximumWidth(WidthFor(*boton, QStringLiteral("....")));
                         return boton;
                     })},
                     Text("*", MarcaFormato(fila)))};
    }

    // A document's printer: its caption, the printer and the button that
    // chooses it.
    Items DocumentoImpresora(int fila) const {
        const DocumentoEstacion& d = DocumentosEstacion().at(fila);
        // The document's key must be one ImpresoraDeClave knows, since its pointer is followed
        // here at once. The name is shown in a display box, not an entry: device, port, copies and
        // paper belong together and change only through EligeImpresora.
        Binding variable = *ImpresoraDeClave(d.claveImpresora).impresora;
        return {Pair({RotuloDocumento(RotuloImpresora(fila), d.rotuloImpresora)}, Wide([=](::Window& w) {
                         QLineEdit* campo = w.DisplayBox(Impresora(fila), variable, QStringLiteral("@s124"));
                         campo->setMinimumWidth(WidthFor(*campo, 20));
                         return campo;
                     })),
                PushButton(BotonImpresora(fila), {}, "printer", "Seleccionar la impresora")};
    }

    static void Agrega(Items& filas, const Items& celdas) { filas.insert(filas.end(), celdas.begin(), celdas.end()); }

    // The closing report's printers, then its format on a line of its own.
    Items DocumentosBancos() const {
        Items impresoras, formato;
        const QList<DocumentoEstacion>& documentos = DocumentosEstacion();
        for (int i = 0; i < documentos.size(); ++i) {
            if (documentos.at(i).pestana != PestanaEstacion::BancosCaja) continue;
            // On this tab a document with a printer adds a printer row, and one without supplies
            // the format. There is room for one format: a second such document would replace the
            // first.
            if (!documentos.at(i).claveImpresora.isEmpty()) Agrega(impresoras, DocumentoImpresora(i));
            else formato = DocumentoFormato(i);
        }
        return {Group(0, "Impresoras", impresoras, 2), Layout::Table(formato, 2), Stretch()};
    }

    Items TeclasProgramadas() {
        Items teclas;
        for (int n = 3; n <= 12; ++n)
            teclas.push_back(Labelled(0, QStringLiteral("F%1:").arg(n),
                                      {Entry(Tecla(n), CodigoTecla(n), "@s15"),
                                       Echo(DescripcionTecla(n), nombres_[n - 3], "@s40")}));
        teclas.push_back(Widget([](::Window&) {
            auto* nota = new QLabel(QStringLiteral(
                "Por cada tecla, indique el código del producto que desea sea activado al oprimir la tecla "
                "relacionada. Estas teclas programadas están disponibles en el módulo de facturación."));
            nota->setWordWrap(true);
            return nota;
        }));
        teclas.push_back(Stretch());
        return teclas;
    }

    Items Fiscal() {
        const Items puerto = {
            Labelled(0, "Nro: columnas:", {Entry(NroColumnas, CFI.NROCOLUMNAS, "@n5")}),
            Labelled(0, "Puerto serial:",
                     {DropList(PuertoSerial, CFI.PUERTOSERIAL,
                               Codigos({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"}))}),
            Labelled(0, "Baudios:",
                     {DropList(Baudios, CFI.BAUDIOS,
                               Codigos({"100", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400",
                                        "56000", "57600", "115200", "128000", "256000"}))}),
            Labelled(0, "Paridad:", {DropList(Paridad, CFI.PARIDAD, Codigos({"None", "Odd", "Even"}))}),
            Labelled(0, "Bits parada:", {DropList(BitsParada, CFI.BITSPARADA, Codigos({"None", "Half", "Two"}))}),
            Labelled(0, "Bits datos:", {DropList(BitsDatos, CFI.BITSDATOS, Codigos({"5", "6", "7", "8"}))}),
            Labelled(0, "Serial impresora:", {Entry(SerialImpresora, CFI.SERIALIMP, "@s19")}),
            Labelled(0, "String Gaveta o cajón de dinero:", {Entry(StringGavetaFiscal, CFI.STRGAVETA, "@s20")}),
            Check(UsaCajon, "¿Usa gaveta o cajón de dinero?", CFI.USACAJON),
            Labelled(0, "Modelo impresora:",
                     {Entry(Modelo, modelo_, "@n3"), Widget([](::Window& w) { return BuscaTipoImpresora(w); }),
                      Widget([this](::Window& w) { return NombreDelModelo(w); })}),
        };
        // The counts, address and port below are bound to members, not to CFI: they are read from
        // Meridan.ini in AbreImpresoraFiscal and go back there through ClavesDelFormulario.
        const Items impresion = {
            Check(CodigoEnFactura, "¿Código de productos en impresión? ", DCT::CODENFACFIS),
            Labelled(0, "Número de items:", {Entry(NumItems, numItems_, "@n-5.1")}),
            Labelled(0, "Números totales:", {Entry(NumTotales, numTotales_, "@n-5.1")}),
            Labelled(0, "ip Address:", {Entry(IpAddress, ipAddress_, "@s15")}),
            Labelled(0, "Port:", {Entry(Port, port_, "@n_6b")}),
            Stretch(),
        };
        // The check box stays outside the group it controls; inside, it would vanish with the
        // group and the printer could not be switched on again. The drawer and the display follow
        // the same layout.
        return {Check(UsaImpresoraFiscal, "¿ Impresora fiscal en ésta estación ?:", GLO::IMPFISCAL),
                Group(GrupoFiscal, {}, {Beside({puerto, impresion})}), Stretch()};
    }

    static QPushButton* BuscaTipoImpresora(::Window& w) {
        QPushButton* busca =
            w.Button(BuscaModelo, QString(), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\buscar1.ico")));
        busca->setToolTip(QStringLiteral("Impresoras disponibles"));
        return busca;
    }

    QLabel* NombreDelModelo(::Window& w) {
        QLabel* nombre = w.String(NombreModelo, nombreModelo_, QStringLiteral("@s60"));
        nombre->setMinimumWidth(WidthFor(*nombre, 40));
        return nombre;
    }

    Items GavetaYVisor() {
        const QString aviso = QStringLiteral(
            "Use esta configuración unicamente si su visor esta conectado independiente a un puerto serial y no "
            "es parte integral de impresoras fiscales.");
        const Items gaveta = {
            Line({Check(UsaGaveta, "¿Usa gaveta esta estación ?:", GLO::GAVETA), Aviso(aviso)}),
            Group(GrupoGaveta, {},
                  {Puertos(PuertoGaveta, GLO::PUERTOGAVETA),
                   Labelled(0, "String Gaveta  o cajón de dinero:", {Entry(StringGaveta, DCT::STRINGAVETA, "@s10")}),
                   Pair({}, PushButton(TestGaveta, "&Test"))}),
            Stretch(),
        };
        const Items visor = {
            Line({Check(UsaVisor, "¿Usa Visor esta estación ?:", GLO::VISOR), Aviso(aviso)}),
            Group(GrupoVisor, {},
                  {Puertos(PuertoVisor, GLO::PUERTOVISOR),
                   Labelled(0, "Separador de decimales del visor:",
                            {Option(SeparadorVisor, {}, DCT::VISORCOMAPUNTO,
                                    {{SeparadorPunto, "Punto(.)", "0"}, {SeparadorComa, "Coma(,)", "1"}},
                                    Qt::Horizontal)}),
                   Labelled(0, "Mensaje Línea 1:", {Entry(MensajeLinea1, mensaje1_, "@s20")}),
                   Pair({}, PushButton(TestMensaje, "Test mensaje")),
                   Labelled(0, "Mensaje Línea 2:", {Entry(MensajeLinea2, mensaje2_, "@s20")}),
                   Labelled(0, "Precio:", {Entry(PrecioPrueba, precio_, "@n18.2")}),
                   Labelled(0, "Nombre producto:", {Entry(NombreProductoPrueba, nombreProducto_, "@s40")}),
                   Pair({}, PushButton(TestProducto, "T&est producto"))}),
            Stretch(),
        };
        return {Beside({gaveta, visor})};
    }

    // Words beside a check box, wrapped to the room the line leaves.
    static Item Aviso(const QString& texto) {
        return Wide([texto](::Window&) {
            auto* aviso = new QLabel(texto);
            aviso->setWordWrap(true);
            return aviso;
        });
    }

    static Item Puertos(int opcion, String<20>& variable) {
        // Each choice uses the control number opcion + n, so the four numbers after opcion must be
        // free. COM3 is stored as the text "3", unlike the fiscal printer's drop list, where the
        // code counts from 0 and COM3 is 2.
        std::vector<Radio> radios;
        for (int n = 1; n <= 4; ++n) radios.push_back({opcion + n, QStringLiteral("COM%1").arg(n), QString::number(n)});
        return Option(opcion, {}, variable, radios, Qt::Horizontal);
    }

    // --- Events.

    Level TakeWindowEvent() override {
        if (Event() == Event::AlertKey) return TakeHotKey(Keycode());
        // Closing the window by its frame gives the same answer as Cancelar; the event then still
        // goes on to the base class.
        if (Event() == Event::CloseWindow) Cierra(RequestCancelled);
        return WindowManager::TakeWindowEvent();
    }

    Level TakeFieldEvent() override {
        // F2 ends here even when the field has no format to choose, in which case FilaDeFormato
        // gives -1 and nothing opens. Other field events go to the base class.
        if (Event() == Event::AlertKey && Keycode() == Qt::Key_F2) {
            if (const int fila = FilaDeFormato(Field()); fila >= 0) EligeFormato(fila);
            return Level::Benign;
        }
        return WindowManager::TakeFieldEvent();
    }

    Level TakeHotKey(int key) {
        // Keycode is a plain number, so the Qt key combination is folded into one with toCombined
        // before comparing.
        if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined()) AbreCalculadora(&Window());
        else if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined()) AbreCalculadoraFinanciera();
        return Level::Benign;
    }

    void AbreCalculadoraFinanciera() {
        const QString programa = QDir(GLO::RUTAPROG).filePath(ExecutableName(QStringLiteral("QorCalcBC")));
        // The call below waits until the calculator ends, so the window takes no input meanwhile.
        // It is enabled again whatever the result, and before a failure message is shown.
        Window().setEnabled(false);
        QString motivo;
        const bool iniciada = ProgramLauncher::Current().RunAndWait(
            programa, {QLatin1Char('/') + codigoArranque_}, GLO::RUTAPROG, &motivo);
        Window().setEnabled(true);
        if (!iniciada) ShowStartFailure(programa, motivo);
    }

    Level TakeSelected(int feq) override {
        // In these fields the arrow keys walk through the entries and Escape goes back one field.
        // The key range test relies on the numbers from Tecla(3) to Tecla(12) being consecutive.
        if (feq == Copias || (feq >= Tecla(3) && feq <= Tecla(12))) {
            Window().Alias(Qt::Key_Up, Keys::ShiftTab);
            Window().Alias(Qt::Key_Down, Keys::Tab);
            Window().Alias(Qt::Key_Escape, Keys::ShiftTab);
        }
        return WindowManager::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        if (feq == Aceptar) return Confirma();
        if (feq == Cancelar) return Cierra(RequestCancelled);
        // There is one button per document, so their numbers are looked up in the table instead of
        // being listed in the switch; -1 means the control is no such button and the search goes
        // on.
        if (const int fila = FilaDeBoton(feq, BotonFormato); fila >= 0) return EligeFormato(fila);
        if (const int fila = FilaDeBoton(feq, BotonImpresora); fila >= 0) return EligeImpresora(fila);
        // Subtracting Tecla(0) gives back the key's number, as the controls rise by one per key:
        // Tecla(5) becomes 5, meaning F5.
        if (feq >= Tecla(3) && feq <= Tecla(12)) return AceptaTecla(feq - Tecla(0));
        switch (feq) {
        case UsaNotaEntrega:
        case UsaImpresoraFiscal:
        case UsaGaveta:
        case UsaVisor: MuestraGrupos(); break;
        // An unsettled model answers Notify and skips the base class; AceptaModelo has by then put
        // the focus back on the field.
        case Modelo: return AceptaModelo() ? Level::Benign : Level::Notify;
        case BuscaModelo: BuscaTipo(); break;
        case MensajeLinea1: DCT::MSGVISORL1 = mensaje1_; break;
        case MensajeLinea2: DCT::MSGVISORL2 = mensaje2_; break;
        case TestProducto: PruebaProducto(); break;
        case TestMensaje: PruebaMensaje(); break;
        default: break;
        }
        return WindowManager::TakeAccepted(feq);
    }

    // Reverses a numbering function: it tries each row until the function gives the control asked
    // for. Passing the function in lets buttons and format entries share one search.
    static int FilaDeBoton(int feq, int (*boton)(int)) {
        for (int i = 0; i < DocumentosEstacion().size(); ++i)
            if (boton(i) == feq) return i;
        return -1;
    }

    static int FilaDeFormato(int feq) {
        const int fila = FilaDeBoton(feq, Formato);
        if (fila < 0 || DocumentosEstacion().at(fila).claveFormato == QLatin1String("RptCierreD")) return -1;
        return fila;
    }

    // A cancelled selection answers empty text: the format stays as it was.
    Level EligeFormato(int fila) {
        // Takes what is on the screen into the variables first; otherwise the Display at the end
        // would replace text typed but not yet stored.
        Update();
        FileRequest pedido;
        pedido.title = QStringLiteral("Seleccione el archivo del formato");
        pedido.folder = GLO::RUTAPROG;
        pedido.filters = {QStringLiteral("All Files (*.*)")};
        const QString archivo = AskFile(pedido);
        // The binding leads to the shared variable of that format, so the chosen file is stored
        // there directly and Display shows it.
        if (!archivo.isEmpty()) VariableDeClave(DocumentosEstacion().at(fila).claveFormato).SetText(archivo);
        Window().Display();
        return Level::Benign;
    }

    Level EligeImpresora(int fila) {
        const ImpresoraDocumento destino = ImpresoraDeClave(DocumentosEstacion().at(fila).claveImpresora);
        if (SeleccionaImpresora()) {
            // After a confirmed dialog the chooser's current printer is the one just picked. Its
            // four values have to be copied before RestauraImpresora puts the program's own
            // printer back.
            const PrinterSettings elegida = PrinterChooser::Current().CurrentPrinter();
            *destino.impresora = elegida.device;
            *destino.puerto = elegida.port;
            *destino.copias = elegida.copies;
            *destino.papel = elegida.paper;
        }
        RestauraImpresora();
        Window().Display();
        return Level::Benign;
    }

    // The current printer is kept aside while the user chooses, so that
    // choosing a document's printer never changes the program's printer.
    bool SeleccionaImpresora() {
        GuardaImpresoraActual();
        // The answer is also remembered for RestauraImpresora, which has something to undo only
        // when a printer was really chosen.
        dialogoConfirmado_ = PrinterChooser::Current().Choose(QStringLiteral("Selección de impresora"));
        return dialogoConfirmado_;
    }

    // The first look at the printer loads the print runtime: the hourglass
    // covers that work and is gone before the dialog waits for the user.
    void GuardaImpresoraActual() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        impresoraActual_ = PrinterChooser::Current().CurrentPrinter();
        QApplication::restoreOverrideCursor();
    }

    void RestauraImpresora() {
        if (dialogoConfirmado_) PrinterChooser::Current().SetCurrentPrinter(impresoraActual_);
    }

    Level AceptaTecla(int n) {
        // The test is whether there is an answer, not whether it has text: a blank code yields
        // empty text, so clearing a key's field is accepted and clears its name too.
        if (const std::optional<QString> descripcion = DescripcionProducto(CodigoTecla(n))) {
            nombres_[n - 3] = *descripcion;
            Window().Display();
            return Level::Benign;
        }
        Message(QStringLiteral("El producto seleccionado no existe en el inventario."), kAdvertencia,
                Icon::Exclamation);
        // The refused code is removed along with its name before the focus returns, so a key never
        // keeps a code that was reported as unknown.
        CodigoTecla(n) = QString();
        nombres_[n - 3] = QString();
        Window().Display();
        Select(Tecla(n));
        return Level::Notify;
    }

    // The model typed must be a printer type's; one that no type has opens
    // the list to choose from. False (focus back on the field) when the
    // model stays unsettled.
    bool AceptaModelo() {
        // Reads the text on the screen and not modelo_, so that the range check sees exactly what
        // was typed. Blank text counts as model 0.
        const std::optional<Byte> modelo = ModeloDeTexto(Window().TextOf(Modelo));
        if (!modelo) {
            Message(ModeloFueraDeRango, kAdvertencia, Icon::Exclamation);
            Select(Modelo);
            return false;
        }
        // Model 0 means no model and is accepted without a lookup. For other numbers MuestraTipo
        // does two jobs: it tells whether the type exists and loads its name for the form.
        if (*modelo == 0 || MuestraTipo(*modelo)) {
            CFI.MODELOIMPFISCAL = *modelo;
            if (*modelo == 0) nombreModelo_ = QString();
            MuestraModelo();
            return true;
        }
        // Run leads to the list through CallProcedure and asks for a selection; when it completes,
        // TIMP holds the chosen type, from which model and name are taken.
        if (Run(ProcedimientoTipos, SelectRecord) == RequestCompleted) {
            CFI.MODELOIMPFISCAL = TIMP.MODELOIMPFISCAL;
            nombreModelo_ = TIMP.NOMBREIMPFISCAL.Str();
            MuestraModelo();
            return true;
        }
        // The failed lookup has blanked the name and the list may have moved TIMP, so the last
        // settled model is read again to show its own name. The focus then returns to the field.
        MuestraTipo(CFI.MODELOIMPFISCAL);
        MuestraModelo();
        Select(Modelo);
        return false;
    }

    void MuestraModelo() {
        // Makes the edited model equal to the record's again, which marks it as settled for the
        // comparison in Confirma.
        modelo_ = CFI.MODELOIMPFISCAL;
        Window().Display();
    }

    // The family flags come from the type of the model the field holds
    // once the list has closed, read again by its model.
    void BuscaTipo() {
        Update();
        TiposImpresora_Brw();
        // The list may close without a choice and leave TIMP on some other row, which is why the
        // type is fetched again. A "VMax" type with model 1 sets the vmax flag; with model 2, or
        // when the model has no type, both flags are 0.
        familia_ = MuestraTipo(CFI.MODELOIMPFISCAL) ? FamiliaDe(TIMP.FABRICANTE.Str(), CFI.MODELOIMPFISCAL)
                                                    : FamiliaImpresora{};
        MuestraModelo();
    }

    void CallProcedure(int number) override {
        if (number == ProcedimientoTipos) TiposImpresora_Brw();
    }

    void PruebaProducto() {
        Update();
        // The separator has two settings, 0 for the point and 1 for the comma; with a higher value
        // nothing is sent to the display.
        if (DCT::VISORCOMAPUNTO <= 1)
            EnviaVisor(LineaVisorMuestra(precio_.Value(), GLO::PUERTOVISOR.Str(), nombreProducto_.Str(),
                                         DCT::VISORCOMAPUNTO));
        Window().Display();
    }

    void PruebaMensaje() {
        Update();
        // The messages are copied here as well, since the button may be pressed before a line's
        // own accept has stored it.
        DCT::MSGVISORL1 = mensaje1_;
        DCT::MSGVISORL2 = mensaje2_;
        EnviaVisor(LineaVisorIniciar(GLO::PUERTOVISOR.Str(), mensaje1_.Str(), mensaje2_.Str()));
        Window().Display();
    }

    // --- Confirm: each step that fails has told the user and keeps the
    // window open. Meridan.ini is written once, at the end, with every key
    // of the form and of the station: a confirm that stops, or a program
    // killed half-way, leaves the file as it was.

    Level Confirma() {
        // If the screen cannot be taken into the variables, nothing after this line runs. The
        // checks that need the user come next, and writing starts once they have passed.
        if (!Update()) return Level::Notify;
        DCT::MSGVISORL1 = mensaje1_;
        DCT::MSGVISORL2 = mensaje2_;
        // Catches a model typed but never accepted in its field, for instance when Aceptar is
        // reached by its key. It goes through the same check as in the field and may open the
        // list.
        if (modelo_ != CFI.MODELOIMPFISCAL && !AceptaModelo()) return Level::Notify;
        if (IsBlank(DCT::ESTACION.Str())) {
            Message(QStringLiteral("No ha indicado el numero de la estación."), kUsuario, Icon::Exclamation);
            Select(Estacion);
            return Level::Notify;
        }
        // Must come before GrabaRegistros, which saves CFI: without a fiscal printer the device
        // fields are zeroed, otherwise they are copied to the DCT variables as they stand.
        if (GLO::IMPFISCAL == 0) ApagaImpresoraFiscal(CFI);
        else CopiaImpresoraFiscal(CFI);
        // The records go first and the file last. If the file cannot be written the window stays
        // open with the records already saved, and a new confirm continues from the refreshed
        // copies.
        if (!GrabaRegistros()) return Level::Notify;
        RefrescaEmpresa();
        if (!GrabaConfiguracionEstacion(ClavesDelFormulario())) return Level::Notify;
        return Cierra(RequestCompleted);
    }

    // The fiscal printer's keys and its family, before the station's keys.
    IniFile::Batch ClavesDelFormulario() const {
        IniFile::Batch claves;
        claves.Set(SeccionSistemas, ClaveCodenfacfis, qint64(DCT::CODENFACFIS));
        // Without a fiscal printer its group is hidden and these four keys are left out of the
        // batch; the product code setting and the family flags are included either way.
        if (GLO::IMPFISCAL != 0) {
            claves.Set(SeccionSistemas, ClaveNumItems, numItems_);
            claves.Set(SeccionSistemas, ClaveNumTotales, numTotales_);
            claves.Set(SeccionSistemas, ClaveIpAddressFiscal, ipAddress_);
            claves.Set(SeccionSistemas, ClavePortFiscal, qint64(port_));
        }
        claves.Set(SeccionSistemas, QStringLiteral("isRigazsa"), qint64(familia_.rigazsa ? 1 : 0));
        claves.Set(SeccionSistemas, QStringLiteral("isVMax"), qint64(familia_.vmax ? 1 : 0));
        return claves;
    }

    // Only the fields this window changed are written, each checked against
    // its value as read: another station's change of the same field refuses
    // the save, its changes of other fields are kept.
    bool GrabaRegistros() {
        if (empresaLeida_) {
            // A closing date of 15 February 2024 becomes 29 February 2024, and one already at its
            // month's end stays put, so repeating the step is harmless. No date stays 0. The
            // record is written only if the result differs from the date as read.
            PAR.FECCIERRE = CierreAFinDeMes(PAR.FECCIERRE);
            if (PAR.FECCIERRE != empresaComoLeida_.FECCIERRE) {
                if (Access<PARAMEML>().TryUpdateChanged(empresaComoLeida_) != Level::Benign)
                    return FallaGrabacion(QStringLiteral("Error grabando los parámetros de la empresa. Error: "));
                // The saved record becomes the new starting point. Should a later step fail, the
                // next confirm compares with what is now stored instead of mistaking this save for
                // another station's change.
                empresaComoLeida_ = PAR;
            }
        }
        if (fiscalLeido_) {
            if (Access<CONFIGFISCAL>().TryUpdateChanged(fiscalComoLeido_) != Level::Benign)
                return FallaGrabacion(QStringLiteral("Error grabando la configuración fiscal. Error: "));
            fiscalComoLeido_ = CFI;
        }
        return true;
    }

    // Answers false so that a failing step can tell the user and stop in a single return; the
    // error text is fetched here, before another file access could replace it.
    bool FallaGrabacion(const QString& texto) {
        Message(texto + LastErrorText(), kError, Icon::Stop);
        return false;
    }

    void RefrescaEmpresa() {
        if (!empresaLeida_) return;
        // The company is read again after saving so that the station's copies include what other
        // stations changed. A failure is reported but does not stop the confirm, because the
        // records are already written.
        if (const LecturaEmpresa empresa = LeeRegistroEmpresa(); !empresa) {
            Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + empresa.error, kError,
                    Icon::Stop);
            return;
        }
        RefrescaEmpresaEstacion();
        // Comes after the refresh so that the period follows the closing date now in
        // GLO::FECCIERRE: a closing on 31 March makes April the period.
        FijaPeriodoProceso(GLO::FECCIERRE);
    }

    // The common way out for confirm, cancel and the window's frame. It sets the answer before
    // ending the window and puts none of the shared variables back.
    Level Cierra(int respuesta) {
        Window().ClearAliases();
        SetResponse(respuesta);
        End();
        return Level::Benign;
    }

    // Kept from the installation because the financial calculator is started with it, after a
    // slash, as its argument.
    const QString codigoArranque_;
    bool empresaLeida_ = false;
    bool fiscalLeido_ = false;
    // The records as last read or saved. TryUpdateChanged needs them to tell this window's changes
    // from other stations', so they must not be touched while the user edits.
    PARAMEML empresaComoLeida_;
    CONFIGFISCAL fiscalComoLeido_;
    FamiliaImpresora familia_;
    // The program's own printer while a document's is being chosen; it is valid between
    // GuardaImpresoraActual and RestauraImpresora.
    PrinterSettings impresoraActual_;
    bool dialogoConfirmado_ = false;
    // Names of the products on the keys, F3 at 0 up to F12 at 9; DescripcionProducto cuts each to
    // 40 characters.
    CString<41> nombres_[10];
    // Wider than the record's one-byte model, so a typed 300 stays 300 until it is refused instead
    // of turning into 44.
    Long modelo_ = 0;
    CString<61> nombreModelo_;
    Dec<5, 1> numItems_;
    Dec<5, 1> numTotales_;
    CString<16> ipAddress_;
    Long port_ = 0;
    CString<40> mensaje1_;
    CString<40> mensaje2_;
    // The price and the product name below serve only to try out the display in PruebaProducto;
    // they are not saved.
    Dec<18, 2> precio_;
    CString<41> nombreProducto_;
};

}  // namespace

void UpdateParaEstacion(const Installation& instalacion) { UpdateParaEstacionWindow(instalacion).Run(); }

}  // namespace admin

// The window edits the station's shared variables in place. What it reads
// and writes besides them: company record 1 (only its closing date, moved to
// its month's end) and fiscal record "1", both written field by field
// against the record as read, so that counters another station advanced
// meanwhile are kept; a record that could not be read is never written.
#include "front/config/UpdateParaEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FileSelection.h"
#include "common/ui/FormButtons.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/PrinterSelection.h"
#include "common/ui/WindowManager.h"
#include "front/config/DocumentosEstacion.h"
#include "front/config/ReglasEstacion.h"
#include "front/config/TiposImpresora_Brw.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/GrabaConfiguracionEstacion.h"
#include "front/startup/LeeConfiguracionEstacion.h"
#include "front/startup/ProgramasExternos.h"
#include "platform/ProgramLauncher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace admin {
namespace {

using namespace UpdateParaEstacionFeq;

const QString kUsuario = QStringLiteral("Mensaje la usuario");
const QString kError = QStringLiteral("Mensaje de Error");
const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");

QLabel* Rotulo(const QString& texto) { return new QLabel(texto); }

// Each caption's stored code is its position counted from 0: among the baud rates "100" is 0 and
// "9600" is 6. Inserting or reordering captions would change the meaning of codes already saved in
// the fiscal record.
DropItems Codigos(std::initializer_list<const char*> textos) {
    DropItems items;
    int codigo = 0;
    for (const char* texto : textos) items.append({QString::fromUtf8(texto), QString::number(codigo++)});
    return items;
}

// Gives the shared variable itself, not a copy, so the entry bound to it and the clearing in
// AceptaTecla act on DCT directly. n must lie between 3 and 12: F3 is index 0 and F12 index 9, and
// nothing here checks the range.
CString<16>& CodigoTecla(int n) {
    CString<16>* const teclas[] = {&DCT::AF3, &DCT::AF4, &DCT::AF5, &DCT::AF6,  &DCT::AF7,
                                   &DCT::AF8, &DCT::AF9, &DCT::AF10, &DCT::AF11, &DCT::AF12};
    return *teclas[n - 3];
}

// The product's description, or empty text when the code is empty or unknown.
std::optional<QString> DescripcionProducto(const QString& codigo) {
    if (IsBlank(codigo)) return QString();
    // The search goes through the global INV buffer, so each lookup replaces the product it held.
    INV.CODPRO = codigo;
    // An unknown code gives nullopt, which lets AceptaTecla tell it from an empty code and refuse
    // it. LeeDescripcionesTeclas has no user to warn and turns it into empty text.
    if (Access<INVENTML>().TryFetch(INVENTML::KEYINV01) != Level::Benign) return std::nullopt;
    return INV.DESCRIP1.Str().left(40);
}

// Most controls are bound straight to the shared GLO and DCT variables or to the fiscal buffer
// CFI, so an edit reaches them without a copying step. The members hold what needs more care: the
// records as read, against which the save is checked, the model number and display messages until
// they are accepted, and values that live only in the INI file. Init reads and builds,
// TakeAccepted reacts to each control, and Confirma writes everything in a fixed order.
class UpdateParaEstacionWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateParaEstacion"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        LeeRegistros();
        Build();
        LeeConfiguracionEstacion();
        // The baseline is taken after the settings loader, which also deals with the fiscal
        // record, so that it matches CFI as the user starts to edit it. Without a successful read
        // there is no baseline, and GrabaRegistros skips the record.
        if (fiscalLeido_) fiscalComoLeido_ = CFI;
        // The messages are edited in private copies; they go back to DCT when a field is accepted,
        // when the message is tested and on confirming.
        mensaje1_ = DCT::MSGVISORL1;
        mensaje2_ = DCT::MSGVISORL2;
        // These steps read shared settings and change controls by number, so they must follow both
        // the loading of the settings and Build.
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
        // PAR is copied as the baseline for TryUpdateChanged. If the read fails, the flag stays
        // false, and both the saving of the company record and its refresh after the save are
        // skipped.
        if (empresaLeida_) empresaComoLeida_ = PAR;
        else
            Message(QStringLiteral("Error leyendo los parámetros de la empresa; no se grabarán. Error: ") +
                        empresa.error, kError, Icon::Stop);
        // A failed read of the fiscal record is told by the settings loader.
        CFI.CODIGO = "1";
        fiscalLeido_ = Access<CONFIGFISCAL>().TryFetch(CONFIGFISCAL::KEYCFI01) == Level::Benign;
    }

    // With FACXREGIMEN at 1 there are two invoice documents, each captioned with its regime's
    // name: a NOMREGIMEN1 of "General" shows as "General:". With other values the second invoice's
    // format and printer rows disappear and the first keeps the captions it was built with.
    void AplicaRegimen() {
        const int factura = DocumentoDeClave(QStringLiteral("factura"));
        const int factura2 = DocumentoDeClave(QStringLiteral("factura2"));
        ::Window& w = Window();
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
        // The values are emptied as well as hidden, so that no format or printer stays set in a
        // row the user cannot see.
        DCT::FACTURA2 = QString();
        DCT::IMPFACTURA2 = QString();
    }

    // Lists the controls that make up one document's format row, so that they are shown and hidden
    // together. fila is the document's index in DocumentosEstacion(), not its place on the tab.
    static std::vector<int> FilaFormato(int fila) {
        return {RotuloFormato(fila), Formato(fila), BotonFormato(fila), MarcaFormato(fila)};
    }
    static std::vector<int> FilaImpresora(int fila) {
        return {RotuloImpresora(fila), Impresora(fila), BotonImpresora(fila)};
    }

    void LeeDescripcionesTeclas() {
        for (int n = 3; n <= 12; ++n) nombres_[n - 3] = DescripcionProducto(CodigoTecla(n)).value_or(QString());
    }

    // Makes visibility follow the current check box values. It runs once from Init and again
    // whenever one of the four check boxes involved is accepted, so a new dependent group belongs
    // here and in that switch.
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
        Window().ClearAliases();
        AbreImpresoraFiscal();
    }

    void AbreImpresoraFiscal() {
        // No control of this window edits this field; it is set to 0 in the same buffer that
        // GrabaRegistros later compares with the baseline and writes.
        CFI.DOSLINEASDESCRIP = 0;
        const IniFile ini(ArchivoMeridanIni());
        ini.Read(SeccionSistemas, QStringLiteral("Codenfacfis"), DCT::CODENFACFIS, QStringLiteral("0"));
        // The item and total counts and the type's name matter only with a fiscal printer, so
        // otherwise they are blanked rather than left from before. The address and port are read
        // in both cases.
        if (GLO::IMPFISCAL == 1) {
            ini.Read(SeccionSistemas, QStringLiteral("NumItems"), numItems_);
            ini.Read(SeccionSistemas, QStringLiteral("NumTotales"), numTotales_);
            MuestraTipo(CFI.MODELOIMPFISCAL);
        } else {
            numItems_ = Decimal();
            numTotales_ = Decimal();
            nombreModelo_ = QString();
        }
        // The entry works on modelo_, so it has to be loaded from the record here; Confirma takes
        // a difference between the two as a model not yet settled.
        modelo_ = CFI.MODELOIMPFISCAL;
        ini.Read(SeccionSistemas, QStringLiteral("ipAddressFiscal"), ipAddress_);
        ini.Read(SeccionSistemas, QStringLiteral("portFiscal"), port_);
        Window().Display();
    }

    // Reads the printer type of a model; true when there is one. Its name
    // shows beside the model, or nothing when there is none.
    bool MuestraTipo(Byte modelo) {
        // Leaves the type found in the global TIMP buffer, which BuscaTipo relies on to read the
        // maker right after the call.
        TIMP.MODELOIMPFISCAL = modelo;
        const bool existe = Access<TIPOSIMPRESORA>().TryFetch(TIPOSIMPRESORA::KEYTIMP01) == Level::Benign;
        nombreModelo_ = existe ? TIMP.NOMBREIMPFISCAL.Str() : QString();
        return existe;
    }

    // --- Building.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Formatos por tipo transacción"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-system")));
        QTabWidget* hoja = w.Sheet(Hoja);
        BuildDatos(w.Tab(Datos, Hoja, QStringLiteral("  &Datos  ")));
        BuildVentas(w.Tab(Ventas, Hoja, QStringLiteral("  &Ventas  ")));
        // The three plain document tabs share one builder; the tab value passed selects which
        // entries of the document table land on the page.
        BuildDocumentos(w.Tab(Compras, Hoja, QStringLiteral("  C&ompras  ")), PestanaEstacion::Compras,
                        QStringLiteral("Formatos de Compra"), QStringLiteral("Impresoras"));
        BuildDocumentos(w.Tab(Inventario, Hoja, QStringLiteral("  &Inventario  ")), PestanaEstacion::Inventario,
                        QStringLiteral("Formatos Inventario"), QStringLiteral("Impresoras"));
        BuildDocumentos(w.Tab(CxcCxp, Hoja, QStringLiteral("  Venta C&xC- Compras CxP  ")), PestanaEstacion::CxcCxp,
                        QStringLiteral("Formatos"), QStringLiteral("Impresoras"));
        BuildBancos(w.Tab(BancosCaja, Hoja, QStringLiteral("  &Bancos y Caja")));
        BuildTeclas(w.Tab(Teclas, Hoja, QStringLiteral("  Teclas programadas  ")));
        BuildFiscal(w.Tab(ImpresoraFiscal, Hoja, QStringLiteral("  Impresora fiscal  ")));
        BuildGavetaVisor(w.Tab(GavetaVisor, Hoja, QStringLiteral("Gaveta y Visor Serial")));
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        // Both combinations arrive as AlertKey events of the window and are told apart in
        // TakeHotKey.
        w.Alert(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        w.Alert(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        w.resize(1240, 560);
    }

    void BuildDatos(QWidget* pagina) {
        ::Window& w = Window();
        auto* grid = new QGridLayout(pagina);
        int fila = 0;
        // Adds one caption and field per call and moves fila on to the next row. A width of 0
        // leaves the field's own size; the station's 8 gives the width of eight zeros plus 16
        // pixels for the frame.
        const auto agrega = [&](const char* rotulo, QWidget* campo, int ancho) {
            grid->addWidget(Rotulo(QString::fromUtf8(rotulo)), fila, 0);
            // Sized by a digit, which is wider than the average character:
            // a field shows every character its picture holds.
            if (ancho > 0)
                campo->setFixedWidth(campo->fontMetrics().horizontalAdvance(QString(ancho, QLatin1Char('0'))) + 16);
            grid->addWidget(campo, fila++, 1, Qt::AlignLeft);
        };
        QLineEdit* nombre = w.DisplayBox(NombreEmpresa, PAR.NOMBRE, QStringLiteral("@s100"));
        nombre->setMinimumWidth(nombre->fontMetrics().averageCharWidth() * 70);
        agrega("Nombre Empresa:", nombre, 0);
        agrega("¿ Imprime cheque al momento de facturar (cobro en cheque)?:",
               w.Check(ChequeFactura, QString(), GLO::CHEQUEFACTURA), 0);
        QLineEdit* estacion = w.Entry(Estacion, DCT::ESTACION, QStringLiteral("@s5"));
        agrega("Nro. estación:", estacion, 8);
        w.SetTooltip(Estacion, QStringLiteral("Indique el numero o identificador único\n"
                                              "de esta estación. Es su responsabilidad el asignar\n"
                                              "un identificador que no este repetido en otra estación\n"
                                              "de lo contrario se pueden ocacionar problemas\n"
                                              "irreversibles."));
        agrega("Nro. Sucursal:", w.Entry(Sucursal, DCT::SUCURSAL, QStringLiteral("@s3")), 6);
        agrega("Nro. autorización:", w.Entry(NroAutoriza, DCT::NROAUTORIZA, QStringLiteral("@s20")), 22);
        agrega("Fecha autorización:", w.Entry(FechaAutoriza, DCT::FECHAAUTORIZA, QStringLiteral("@d06b")), 12);
        agrega("Nro. punto de emisión:", w.Entry(NroPtoEmision, DCT::NROPTOEMISION, QStringLiteral("@s20")), 22);
        // After seven fields fila is 7, the first empty row. It takes the spare height, and column
        // 2 the spare width, so the fields stay together at the top left.
        grid->setRowStretch(fila, 1);
        grid->setColumnStretch(2, 1);
    }

    void BuildVentas(QWidget* pagina) {
        ::Window& w = Window();
        auto* columna = new QVBoxLayout(pagina);
        auto* extra = new QHBoxLayout;
        extra->addWidget(Rotulo(QStringLiteral("Cantidad de copias factura:")));
        QLineEdit* copias = w.Entry(Copias, GLO::COPIAS, QStringLiteral("@n02"));
        copias->setMaximumWidth(copias->fontMetrics().averageCharWidth() * 4 + 16);
        extra->addWidget(copias);
        extra->addSpacing(24);
        extra->addWidget(w.Check(UsaNotaEntrega, QStringLiteral("¿Usa nota entrega con factura?"), DCT::USANE));
        extra->addStretch(1);
        columna->addLayout(extra);
        columna->addLayout(Documentos(PestanaEstacion::Ventas, QStringLiteral("Formatos de Venta"),
                                      QStringLiteral("Impresoras:")));
        columna->addStretch(1);
    }

    void BuildDocumentos(QWidget* pagina, PestanaEstacion pestana, const QString& formatos,
                         const QString& impresoras) {
        auto* columna = new QVBoxLayout(pagina);
        columna->addLayout(Documentos(pestana, formatos, impresoras));
        columna->addStretch(1);
    }

    // A tab's documents: formats on the left, printers on the right.
    QHBoxLayout* Documentos(PestanaEstacion pestana, const QString& formatos, const QString& impresoras) {
        auto* grupoFormatos = new QGroupBox(formatos);
        auto* gridFormatos = new QGridLayout(grupoFormatos);
        auto* grupoImpresoras = new QGroupBox(impresoras);
        auto* gridImpresoras = new QGridLayout(grupoImpresoras);
        const QList<DocumentoEstacion>& documentos = DocumentosEstacion();
        // The loop passes on the index in the whole table, because control numbers are derived
        // from it and FilaDeBoton looks the document up by it again. Renumbering from 0 within
        // each tab would give two tabs the same control numbers.
        for (int i = 0; i < documentos.size(); ++i) {
            const DocumentoEstacion& d = documentos.at(i);
            if (d.pestana != pestana) continue;
            // A document may have a format, a printer or both; an empty key means that side gets
            // no row. The two grids therefore fill independently, and their rows need not line up.
            if (!d.claveFormato.isEmpty()) AgregaFormato(gridFormatos, i);
            if (!d.claveImpresora.isEmpty()) AgregaImpresora(gridImpresoras, i);
        }
        gridFormatos->setColumnStretch(1, 1);
        gridImpresoras->setColumnStretch(1, 1);
        auto* fila = new QHBoxLayout;
        fila->addWidget(grupoFormatos, 1);
        fila->addWidget(grupoImpresoras, 1);
        return fila;
    }

    // Puts the tax's name in place of "%1": with IDIMPUESTO holding "IVA", "Libro %1:" becomes
    // "Libro IVA:". replace() is used on every caption because it leaves one without the mark
    // unchanged, whereas arg() would log a warning.
    QString RotuloDe(const QString& texto) const { return QString(texto).replace("%1", Clip(GLO::IDIMPUESTO.Str())); }

    // Most captions on one line; the longest wrap.
    static void AnchoDeRotulo(QLabel* rotulo) {
        rotulo->setWordWrap(true);
        rotulo->setMinimumWidth(rotulo->fontMetrics().averageCharWidth() * 26);
    }

    void AgregaFormato(QGridLayout* grid, int fila) {
        ::Window& w = Window();
        const DocumentoEstacion& d = DocumentosEstacion().at(fila);
        // rowCount() gives the next free row, so callers need not count. An empty QGridLayout
        // already reports one row, so the first document lands in row 1 and row 0 stays empty
        // without taking space.
        const int row = grid->rowCount();
        const QString picture = d.claveFormato == QLatin1String("RptCierreD") ? QStringLiteral("@s250")
                                                                               : QStringLiteral("@s124");
        QLabel* rotulo = w.String(RotuloFormato(fila), RotuloDe(d.rotuloFormato));
        AnchoDeRotulo(rotulo);
        grid->addWidget(rotulo, row, 0);
        // The entry is bound to the shared variable that the key names, so typing a path and
        // choosing one with the button change the same value.
        QLineEdit* campo = w.Entry(Formato(fila), VariableDeClave(d.claveFormato), picture);
        campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 24);
        grid->addWidget(campo, row, 1);
        QPushButton* boton = w.Button(BotonFormato(fila), QStringLiteral("..."));
        boton->setToolTip(QStringLiteral("Buscar el archivo del formato"));
        boton->setMaximumWidth(boton->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        grid->addWidget(boton, row, 2);
        grid->addWidget(w.String(MarcaFormato(fila), QStringLiteral("*")), row, 3);
        // F2 is offered on the same fields that FilaDeFormato accepts. RptCierreD is left out in
        // both places, and the two conditions have to stay in step.
        if (d.claveFormato != QLatin1String("RptCierreD")) w.Alert(Qt::Key_F2, Formato(fila));
    }

    void AgregaImpresora(QGridLayout* grid, int fila) {
        ::Window& w = Window();
        const DocumentoEstacion& d = DocumentosEstacion().at(fila);
        const int row = grid->rowCount();
        QLabel* rotulo = w.String(RotuloImpresora(fila), RotuloDe(d.rotuloImpresora));
        AnchoDeRotulo(rotulo);
        grid->addWidget(rotulo, row, 0);
        // The printer is displayed rather than typed, because EligeImpresora sets its port, copies
        // and paper together with the name. The key lookup returns pointers to those shared
        // variables, hence the dereference.
        QLineEdit* campo = w.DisplayBox(Impresora(fila), *ImpresoraDeClave(d.claveImpresora).impresora,
                                        QStringLiteral("@s124"));
        campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 20);
        grid->addWidget(campo, row, 1);
        QPushButton* boton = w.Button(BotonImpresora(fila), QString(), ThemeIcon(QStringLiteral("printer")));
        boton->setToolTip(QStringLiteral("Seleccionar la impresora"));
        grid->addWidget(boton, row, 2);
    }

    void BuildBancos(QWidget* pagina) {
        auto* columna = new QVBoxLayout(pagina);
        auto* grupo = new QGroupBox(QStringLiteral("Impresoras"));
        auto* grid = new QGridLayout(grupo);
        const QList<DocumentoEstacion>& documentos = DocumentosEstacion();
        // Finds the tab's document that has no printer key; its format row goes below the printers
        // in a grid of its own. The table must contain such a document, since AgregaFormato uses
        // this index directly and -1 is not a valid one.
        int cierre = -1;
        for (int i = 0; i < documentos.size(); ++i) {
            if (documentos.at(i).pestana != PestanaEstacion::BancosCaja) continue;
            if (!documentos.at(i).claveImpresora.isEmpty()) AgregaImpresora(grid, i);
            else cierre = i;
        }
        grid->setColumnStretch(1, 1);
        auto* fila = new QHBoxLayout;
        fila->addWidget(grupo, 1);
        fila->addStretch(1);
        columna->addLayout(fila);
        auto* gridCierre = new QGridLayout;
        AgregaFormato(gridCierre, cierre);
        gridCierre->setColumnStretch(1, 1);
        columna->addLayout(gridCierre);
        columna->addStretch(1);
    }

    void BuildTeclas(QWidget* pagina) {
        ::Window& w = Window();
        auto* grid = new QGridLayout(pagina);
        // Key n sits in row n - 3, the same offset CodigoTecla and nombres_ use: F3 is row 0 and
        // F12 row 9. That leaves row 10 for the note and row 11 for the spare height.
        for (int n = 3; n <= 12; ++n) {
            const int row = n - 3;
            grid->addWidget(Rotulo(QStringLiteral("F%1:").arg(n)), row, 0);
            QLineEdit* codigo = w.Entry(Tecla(n), CodigoTecla(n), QStringLiteral("@s15"));
            codigo->setMaximumWidth(codigo->fontMetrics().averageCharWidth() * 17 + 16);
            grid->addWidget(codigo, row, 1);
            QLabel* descripcion = w.String(DescripcionTecla(n), nombres_[row], QStringLiteral("@s40"));
            descripcion->setMinimumWidth(descripcion->fontMetrics().averageCharWidth() * 42);
            grid->addWidget(descripcion, row, 2);
        }
        auto* nota = Rotulo(QStringLiteral(
            "Por cada tecla, indique el código del producto que desea sea activado al oprimir la tecla "
            "relacionada. Estas teclas programadas están disponibles en el módulo de facturación."));
        nota->setWordWrap(true);
        grid->addWidget(nota, 10, 0, 1, 4);
        grid->setColumnStretch(3, 1);
        grid->setRowStretch(11, 1);
    }

    void BuildFiscal(QWidget* pagina) {
        ::Window& w = Window();
        auto* columna = new QVBoxLayout(pagina);
        // The check box stays outside the group that MuestraGrupos hides; inside it, switching the
        // printer off would also hide the means of switching it on again.
        columna->addWidget(w.Check(UsaImpresoraFiscal, QStringLiteral("¿ Impresora fiscal en ésta estación ?:"),
                                   GLO::IMPFISCAL));
        QGroupBox* grupo = w.Group(GrupoFiscal, QString());
        auto* grid = new QGridLayout(grupo);
        const auto campo = [&](int row, int col, const char* rotulo, QWidget* control, int ancho = 0) {
            grid->addWidget(Rotulo(QString::fromUtf8(rotulo)), row, col);
            if (ancho > 0) control->setMaximumWidth(control->fontMetrics().averageCharWidth() * ancho + 16);
            grid->addWidget(control, row, col + 1);
        };
        campo(0, 0, "Nro: columnas:", w.Entry(NroColumnas, CFI.NROCOLUMNAS, QStringLiteral("@n5")), 7);
        // Here a port is stored as its position from 0, so COM1 is 0 and COM4 is 3. The drawer and
        // display ports built by Puertos store the port's own number instead, so the two kinds of
        // value must not be mixed.
        campo(1, 0, "Puerto serial:",
              w.DropList(PuertoSerial, CFI.PUERTOSERIAL,
                         Codigos({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"})));
        campo(2, 0, "Baudios:",
              w.DropList(Baudios, CFI.BAUDIOS,
                         Codigos({"100", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400",
                                  "56000", "57600", "115200", "128000", "256000"})));
        campo(3, 0, "Paridad:", w.DropList(Paridad, CFI.PARIDAD, Codigos({"None", "Odd", "Even"})));
        campo(4, 0, "Bits parada:", w.DropList(BitsParada, CFI.BITSPARADA, Codigos({"None", "Half", "Two"})));
        campo(5, 0, "Bits datos:", w.DropList(BitsDatos, CFI.BITSDATOS, Codigos({"5", "6", "7", "8"})));
        campo(6, 0, "Serial impresora:", w.Entry(SerialImpresora, CFI.SERIALIMP, QStringLiteral("@s19")), 21);
        campo(7, 0, "String Gaveta o cajón de dinero:",
              w.Entry(StringGavetaFiscal, CFI.STRGAVETA, QStringLiteral("@s20")), 22);
        grid->addWidget(w.Check(UsaCajon, QStringLiteral("¿Usa gaveta o cajón de dinero?"), CFI.USACAJON), 8, 0, 1, 2);
        grid->addWidget(Rotulo(QStringLiteral("Modelo impresora:")), 9, 0);
        auto* modelo = new QHBoxLayout;
        // Bound to modelo_ and not to the record: CFI.MODELOIMPFISCAL changes only once
        // AceptaModelo has settled the number typed.
        QLineEdit* codigo = w.Entry(Modelo, modelo_, QStringLiteral("@n3"));
        codigo->setMaximumWidth(codigo->fontMetrics().averageCharWidth() * 5 + 16);
        modelo->addWidget(codigo);
        QPushButton* busca = w.Button(BuscaModelo, QString(), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\buscar1.ico")));
        busca->setToolTip(QStringLiteral("Impresoras disponibles"));
        modelo->addWidget(busca);
        QLabel* nombre = w.String(NombreModelo, nombreModelo_, QStringLiteral("@s60"));
        nombre->setMinimumWidth(nombre->fontMetrics().averageCharWidth() * 40);
        modelo->addWidget(nombre, 1);
        grid->addLayout(modelo, 9, 1, 1, 3);
        grid->addWidget(w.Check(CodigoEnFactura, QStringLiteral("¿Código de productos en impresión? "),
                                DCT::CODENFACFIS), 0, 2, 1, 2);
        campo(1, 2, "Número de items:", w.Entry(NumItems, numItems_, QStringLiteral("@n-5.1")), 7);
        campo(2, 2, "Números totales:", w.Entry(NumTotales, numTotales_, QStringLiteral("@n-5.1")), 7);
        campo(3, 2, "ip Address:", w.Entry(IpAddress, ipAddress_, QStringLiteral("@s15")), 16);
        // A network port: a number up to 65535, refused rather than cut to
        // what a four-character text holds.
        campo(4, 2, "Port:", w.Entry(Port, port_, QStringLiteral("@n6b")), 7);
        w.SetRange(Port, Decimal(0), Decimal(65535));
        grid->setColumnStretch(4, 1);
        columna->addWidget(grupo);
        columna->addStretch(1);
    }

    void BuildGavetaVisor(QWidget* pagina) {
        ::Window& w = Window();
        const QString aviso = QStringLiteral(
            "Use esta configuración unicamente si su visor esta conectado independiente a un puerto serial y no "
            "es parte integral de impresoras fiscales.");
        auto* columna = new QHBoxLayout(pagina);
        auto* gaveta = new QVBoxLayout;
        gaveta->addLayout(CasillaConAviso(
            w.Check(UsaGaveta, QStringLiteral("¿Usa gaveta esta estación ?:"), GLO::GAVETA), aviso));
        QGroupBox* grupoGaveta = w.Group(GrupoGaveta, QString());
        auto* gridGaveta = new QGridLayout(grupoGaveta);
        gridGaveta->addWidget(Puertos(PuertoGaveta, GLO::PUERTOGAVETA), 0, 0, 1, 2);
        gridGaveta->addWidget(Rotulo(QStringLiteral("String Gaveta  o cajón de dinero:")), 1, 0);
        gridGaveta->addWidget(w.Entry(StringGaveta, DCT::STRINGAVETA, QStringLiteral("@s10")), 1, 1);
        gridGaveta->addWidget(w.Button(TestGaveta, QStringLiteral("&Test")), 2, 1, Qt::AlignRight);
        gaveta->addWidget(grupoGaveta);
        gaveta->addStretch(1);
        columna->addLayout(gaveta, 1);
        auto* visor = new QVBoxLayout;
        visor->addLayout(CasillaConAviso(
            w.Check(UsaVisor, QStringLiteral("¿Usa Visor esta estación ?:"), GLO::VISOR), aviso));
        QGroupBox* grupoVisor = w.Group(GrupoVisor, QString());
        BuildVisor(new QGridLayout(grupoVisor));
        visor->addWidget(grupoVisor);
        visor->addStretch(1);
        columna->addLayout(visor, 1);
    }

    QHBoxLayout* CasillaConAviso(QCheckBox* casilla, const QString& aviso) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(casilla);
        QLabel* texto = Rotulo(aviso);
        texto->setWordWrap(true);
        fila->addWidget(texto, 1);
        return fila;
    }

    QGroupBox* Puertos(int opcion, String<20>& variable) {
        ::Window& w = Window();
        QGroupBox* grupo = w.Option(opcion, QString(), variable, Qt::Horizontal);
        // Radio n takes control number opcion + n and stores the text "1" to "4". The four numbers
        // after each option's own must therefore stay free of other controls.
        for (int n = 1; n <= 4; ++n) w.Radio(opcion + n, opcion, QStringLiteral("COM%1").arg(n), QString::number(n));
        return grupo;
    }

    void BuildVisor(QGridLayout* grid) {
        ::Window& w = Window();
        grid->addWidget(Puertos(PuertoVisor, GLO::PUERTOVISOR), 0, 0, 1, 3);
        grid->addWidget(Rotulo(QStringLiteral("Separador de decimales del visor:")), 1, 0);
        // The option is created first so that its two radios can name it as their parent; it is
        // then fetched by number to be placed in the grid. The stored values are 0 for a point and
        // 1 for a comma, the only ones PruebaProducto sends.
        w.Option(SeparadorVisor, QString(), DCT::VISORCOMAPUNTO, Qt::Horizontal);
        w.Radio(SeparadorPunto, SeparadorVisor, QStringLiteral("Punto(.)"), QStringLiteral("0"));
        w.Radio(SeparadorComa, SeparadorVisor, QStringLiteral("Coma(,)"), QStringLiteral("1"));
        grid->addWidget(w.Find(SeparadorVisor)->Widget(), 1, 1, 1, 2);
        grid->addWidget(Rotulo(QStringLiteral("Mensaje Línea 1:")), 2, 0);
        grid->addWidget(w.Entry(MensajeLinea1, mensaje1_, QStringLiteral("@s20")), 2, 1);
        grid->addWidget(w.Button(TestMensaje, QStringLiteral("Test mensaje")), 3, 2);
        grid->addWidget(Rotulo(QStringLiteral("Mensaje Línea 2:")), 4, 0);
        grid->addWidget(w.Entry(MensajeLinea2, mensaje2_, QStringLiteral("@s20")), 4, 1);
        grid->addWidget(Rotulo(QStringLiteral("Precio:")), 5, 0);
        grid->addWidget(w.Entry(PrecioPrueba, precio_, QStringLiteral("@n18.2")), 5, 1);
        grid->addWidget(Rotulo(QStringLiteral("Nombre producto:")), 6, 0);
        grid->addWidget(w.Entry(NombreProductoPrueba, nombreProducto_, QStringLiteral("@s40")), 6, 1);
        grid->addWidget(w.Button(TestProducto, QStringLiteral("T&est producto")), 7, 2);
        grid->setColumnStretch(1, 1);
    }

    // --- Events.

    Level TakeWindowEvent() override {
        // Hot keys end here and do not reach the base class. Closing the window sets the cancelled
        // response first and then still lets the base class handle the event.
        if (Event() == Event::AlertKey) return TakeHotKey(Keycode());
        if (Event() == Event::CloseWindow) Cierra(RequestCancelled);
        return WindowManager::TakeWindowEvent();
    }

    Level TakeFieldEvent() override {
        // F2 is consumed in either case; it opens the file choice only when the field is a format
        // that FilaDeFormato recognises.
        if (Event() == Event::AlertKey && Keycode() == Qt::Key_F2) {
            if (const int fila = FilaDeFormato(Field()); fila >= 0) EligeFormato(fila);
            return Level::Benign;
        }
        return WindowManager::TakeFieldEvent();
    }

    Level TakeHotKey(int key) {
        // Keycode() gives a plain int, while or-ing modifiers with a key gives a QKeyCombination,
        // so the latter is turned into its combined number before comparing.
        if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined()) AbreCalculadora(&Window());
        else if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined()) AbreCalculadoraFinanciera();
        return Level::Benign;
    }

    void AbreCalculadoraFinanciera() {
        const QString programa = QDir(GLO::RUTAPROG).filePath(ExecutableName(QStringLiteral("QorCalcBC")));
        // The window is disabled while the other program runs, so nothing can be edited during the
        // wait, and enabled again before a start failure is shown. The installation code is passed
        // with a slash in front: "05" goes as "/05".
        Window().setEnabled(false);
        QString motivo;
        const bool iniciada = ProgramLauncher::Current().RunAndWait(
            programa, {QLatin1Char('/') + LeeInstalacion().codigoA}, GLO::RUTAPROG, &motivo);
        Window().setEnabled(true);
        if (!iniciada) ShowStartFailure(programa, motivo);
    }

    Level TakeSelected(int feq) override {
        // Selecting the copies field or a key's product code makes Up and Escape act as Shift+Tab
        // and Down as Tab, so the column can be walked with the arrows.
        if (feq == Copias || (feq >= Tecla(3) && feq <= Tecla(12))) {
            Window().Alias(Qt::Key_Up, Keys::ShiftTab);
            Window().Alias(Qt::Key_Down, Keys::Tab);
            Window().Alias(Qt::Key_Escape, Keys::ShiftTab);
        }
        return WindowManager::TakeSelected(feq);
    }

    // The buttons and product keys are recognised by number first and return their own result. The
    // cases in the switch that only update something break out, so the base class still sees the
    // event; the model returns directly because Notify has to refuse it.
    Level TakeAccepted(int feq) override {
        if (feq == Aceptar) return Confirma();
        if (feq == Cancelar) return Cierra(RequestCancelled);
        if (const int fila = FilaDeBoton(feq, BotonFormato); fila >= 0) return EligeFormato(fila);
        if (const int fila = FilaDeBoton(feq, BotonImpresora); fila >= 0) return EligeImpresora(fila);
        // Control numbers of the keys run consecutively, so subtracting Tecla(0) gives the key's
        // number: Tecla(5) yields 5.
        if (feq >= Tecla(3) && feq <= Tecla(12)) return AceptaTecla(feq - Tecla(0));
        switch (feq) {
        case UsaNotaEntrega:
        case UsaImpresoraFiscal:
        case UsaGaveta:
        case UsaVisor: MuestraGrupos(); break;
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

    // Finds the document whose control has this number by trying the numbering function on every
    // index, and answers -1 when none matches. The same search serves format buttons, printer
    // buttons and format fields, and needs no knowledge of how the numbers are laid out.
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
        // What is typed goes into the variables first, because Display later redraws the window
        // from them.
        Update();
        FileRequest pedido;
        pedido.title = QStringLiteral("Seleccione el archivo del formato");
        pedido.folder = GLO::RUTAPROG;
        pedido.filters = {QStringLiteral("All Files (*.*)")};
        const QString archivo = AskFile(pedido);
        if (!archivo.isEmpty()) VariableDeClave(DocumentosEstacion().at(fila).claveFormato).SetText(archivo);
        Window().Display();
        return Level::Benign;
    }

    Level EligeImpresora(int fila) {
        // Holds pointers to the document's four shared variables, so the assignments below store
        // the choice directly; after a cancelled dialog none of them is touched.
        const ImpresoraDocumento destino = ImpresoraDeClave(DocumentosEstacion().at(fila).claveImpresora);
        if (SeleccionaImpresora()) {
            const PrinterSettings elegida = PrinterChooser::Current().CurrentPrinter();
            *destino.impresora = elegida.device;
            *destino.puerto = elegida.port;
            *destino.copias = elegida.copies;
            *destino.papel = elegida.paper;
        }
        // Runs after a cancelled choice too, because the wait cursor set by SeleccionaImpresora
        // has to be taken off either way.
        RestauraImpresora();
        Window().Display();
        return Level::Benign;
    }

    // The current printer is kept aside while the user chooses, so that
    // choosing a document's printer never changes the program's printer.
    bool SeleccionaImpresora() {
        impresoraActual_ = PrinterChooser::Current().CurrentPrinter();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The answer is kept in a member because RestauraImpresora needs it afterwards to decide
        // whether the program's printer must be put back.
        dialogoConfirmado_ = PrinterChooser::Current().Choose(QStringLiteral("Selección de impresora"));
        return dialogoConfirmado_;
    }

    void RestauraImpresora() {
        if (dialogoConfirmado_) PrinterChooser::Current().SetCurrentPrinter(impresoraActual_);
        // Qt stacks override cursors, so each setOverrideCursor needs exactly one restore; a
        // missing one would leave the wait cursor on for the whole program.
        QApplication::restoreOverrideCursor();
    }

    Level AceptaTecla(int n) {
        // An empty code is accepted and gives an empty description, which is how a key is freed.
        // Only a code that the product lookup cannot find goes on to the warning.
        if (const std::optional<QString> descripcion = DescripcionProducto(CodigoTecla(n))) {
            nombres_[n - 3] = *descripcion;
            Window().Display();
            return Level::Benign;
        }
        Message(QStringLiteral("El producto seleccionado no existe en el inventario."), kAdvertencia,
                Icon::Exclamation);
        // Code and description are cleared together, so the shared variable does not keep the
        // refused code; then the focus returns to the field.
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
        // Works from the text in the field, so that input such as "300" is seen as typed and
        // refused instead of being squeezed into the Byte of the record.
        const std::optional<Byte> modelo = ModeloDeTexto(Window().TextOf(Modelo));
        if (!modelo) {
            Message(ModeloFueraDeRango, kAdvertencia, Icon::Exclamation);
            Select(Modelo);
            return false;
        }
        // Model 0 means no type and is accepted without a lookup. For the rest, MuestraTipo both
        // checks that the type exists and fills in its name.
        if (*modelo == 0 || MuestraTipo(*modelo)) {
            CFI.MODELOIMPFISCAL = *modelo;
            if (*modelo == 0) nombreModelo_ = QString();
            MuestraModelo();
            return true;
        }
        // Run reaches the list through CallProcedure with a request to select; when it is
        // completed, the chosen type is in TIMP.
        if (Run(ProcedimientoTipos, SelectRecord) == RequestCompleted) {
            CFI.MODELOIMPFISCAL = TIMP.MODELOIMPFISCAL;
            nombreModelo_ = TIMP.NOMBREIMPFISCAL.Str();
            MuestraModelo();
            return true;
        }
        // The failed lookup has blanked the name, so the type of the model still in the record is
        // read again before number and name are shown as they were.
        MuestraTipo(CFI.MODELOIMPFISCAL);
        MuestraModelo();
        Select(Modelo);
        return false;
    }

    // Brings the field back to the record's model, whether a new one was settled or the old one
    // kept; afterwards modelo_ and CFI agree, which is what Confirma tests.
    void MuestraModelo() {
        modelo_ = CFI.MODELOIMPFISCAL;
        Window().Display();
    }

    // The family flags come from the type of the model the field holds
    // once the list has closed, read again by its model.
    void BuscaTipo() {
        Update();
        TiposImpresora_Brw();
        // The lookup runs first because FamiliaDe needs the maker it leaves in TIMP. Model 1 made
        // by "Rigazsa" sets only that flag; a model without a type clears both.
        familia_ = MuestraTipo(CFI.MODELOIMPFISCAL) ? FamiliaDe(TIMP.FABRICANTE.Str(), CFI.MODELOIMPFISCAL)
                                                    : FamiliaImpresora{};
        MuestraModelo();
    }

    void CallProcedure(int number) override {
        if (number == ProcedimientoTipos) TiposImpresora_Brw();
    }

    void PruebaProducto() {
        Update();
        // The sample goes out only when the separator is 0 or 1, the values its two radios can
        // store.
        if (DCT::VISORCOMAPUNTO <= 1)
            EnviaVisor(LineaVisorMuestra(precio_.Value(), GLO::PUERTOVISOR.Str(), nombreProducto_.Str(),
                                         DCT::VISORCOMAPUNTO));
        Window().Display();
    }

    void PruebaMensaje() {
        Update();
        // The test stores the messages in DCT as well, the same as accepting their fields does.
        DCT::MSGVISORL1 = mensaje1_;
        DCT::MSGVISORL2 = mensaje2_;
        EnviaVisor(LineaVisorIniciar(GLO::PUERTOVISOR.Str(), mensaje1_.Str(), mensaje2_.Str()));
        Window().Display();
    }

    // --- Confirm: each step that fails has told the user and keeps the
    // window open.

    Level Confirma() {
        // An Update that refuses the input stops here, before anything is written. The messages
        // are then copied again in case their fields were changed without being accepted.
        if (!Update()) return Level::Notify;
        DCT::MSGVISORL1 = mensaje1_;
        DCT::MSGVISORL2 = mensaje2_;
        // A difference means a model was typed but never settled, for instance when confirming
        // straight from the field. AceptaModelo then checks it, and may open the list, before it
        // can be saved.
        if (modelo_ != CFI.MODELOIMPFISCAL && !AceptaModelo()) return Level::Notify;
        IniFile ini(ArchivoMeridanIni());
        if (!Graba(ini, QStringLiteral("Codenfacfis"), QString::number(DCT::CODENFACFIS))) return Level::Notify;
        if (IsBlank(DCT::ESTACION.Str())) {
            Message(QStringLiteral("No ha indicado el numero de la estación."), kUsuario, Icon::Exclamation);
            Select(Estacion);
            return Level::Notify;
        }
        // The printer step must come before the records: with the printer off it zeroes CFI, and
        // GrabaRegistros then writes those zeros. The short-circuit keeps the records untouched
        // when an INI write fails.
        if (!GrabaImpresoraFiscal(ini) || !GrabaRegistros()) return Level::Notify;
        // The shared variables are refreshed only after the records are saved, so that they show
        // what is stored. The station's settings are written last, and the window answers
        // completed only if that succeeds too.
        RefrescaEmpresa();
        if (!GrabaFamilia(ini) || !GrabaConfiguracionEstacion()) return Level::Notify;
        return Cierra(RequestCompleted);
    }

    // Writes one value and tells the user about a failure itself, so callers only pass the false
    // on and need no message of their own.
    bool Graba(IniFile& ini, const QString& clave, const QString& valor) {
        if (ini.Write(SeccionSistemas, clave, valor)) return true;
        Message(QStringLiteral("No se pudo grabar la configuración de la estación. Error: ") + ini.ErrorText(),
                kError, Icon::Stop);
        return false;
    }

    bool GrabaImpresoraFiscal(IniFile& ini) {
        if (GLO::IMPFISCAL == 0) {
            // With the printer off, the record and its DCT mirror are cleared and the INI keys
            // below keep their earlier values.
            ApagaImpresoraFiscal(CFI);
            return true;
        }
        CopiaImpresoraFiscal(CFI);
        // The chain stops at the first write that fails, so the user gets one message and the
        // remaining keys are not attempted.
        return Graba(ini, QStringLiteral("NumItems"), numItems_.Value().ToString()) &&
               Graba(ini, QStringLiteral("NumTotales"), numTotales_.Value().ToString()) &&
               Graba(ini, QStringLiteral("ipAddressFiscal"), ipAddress_.Str()) &&
               Graba(ini, QStringLiteral("portFiscal"), QString::number(port_));
    }

    bool GrabaFamilia(IniFile& ini) {
        return Graba(ini, QStringLiteral("isRigazsa"), familia_.rigazsa ? QStringLiteral("1") : QStringLiteral("0")) &&
               Graba(ini, QStringLiteral("isVMax"), familia_.vmax ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Only the fields this window changed are written, each checked against
    // its value as read: another station's change of the same field refuses
    // the save, its changes of other fields are kept.
    bool GrabaRegistros() {
        if (empresaLeida_) {
            // The date is moved in the buffer first and compared afterwards, so the record is
            // written only if that changed it: 15 March becomes 31 March and is saved, 31 March
            // needs no write.
            PAR.FECCIERRE = CierreAFinDeMes(PAR.FECCIERRE);
            if (PAR.FECCIERRE != empresaComoLeida_.FECCIERRE) {
                if (Access<PARAMEML>().TryUpdateChanged(empresaComoLeida_) != Level::Benign)
                    return FallaGrabacion(QStringLiteral("Error grabando los parámetros de la empresa. Error: "));
                // The baseline moves on to what has just been stored. If a later step fails and
                // the user confirms again, the old one would make this window's own save look like
                // another station's change.
                empresaComoLeida_ = PAR;
            }
        }
        if (fiscalLeido_) {
            if (Access<CONFIGFISCAL>().TryUpdateChanged(fiscalComoLeido_) != Level::Benign)
                return FallaGrabacion(QStringLiteral("Error grabando la configuración fiscal. Error: "));
            // Renewed for the same reason as the company's baseline; here the comparison is left
            // entirely to TryUpdateChanged.
            fiscalComoLeido_ = CFI;
        }
        return true;
    }

    bool FallaGrabacion(const QString& texto) {
        Message(texto + LastErrorText(), kError, Icon::Stop);
        return false;
    }

    void RefrescaEmpresa() {
        if (!empresaLeida_) return;
        // A failed read at this point only warns: the records are already saved, so confirming
        // goes on and the shared company variables keep their earlier values.
        if (const LecturaEmpresa empresa = LeeRegistroEmpresa(); !empresa) {
            Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + empresa.error, kError,
                    Icon::Stop);
            return;
        }
        // The refresh goes first because the processing period is worked out from GLO::FECCIERRE
        // rather than from PAR.
        RefrescaEmpresaEstacion();
        FijaPeriodoProceso(GLO::FECCIERRE);
    }

    // Accepting, cancelling and closing the window all leave through here. The key aliases set in
    // TakeSelected are dropped, and the response is set before End.
    Level Cierra(int respuesta) {
        Window().ClearAliases();
        SetResponse(respuesta);
        End();
        return Level::Benign;
    }

    bool empresaLeida_ = false;
    bool fiscalLeido_ = false;
    // Both copies hold the records as last read or saved and are meaningful only while the
    // matching flag above is true.
    PARAMEML empresaComoLeida_;
    CONFIGFISCAL fiscalComoLeido_;
    FamiliaImpresora familia_;
    PrinterSettings impresoraActual_;
    bool dialogoConfirmado_ = false;
    // Index 0 belongs to F3 and index 9 to F12. The labels are bound to these texts, so changing
    // one needs a Display to show it.
    CString<41> nombres_[10];
    // Wider than the record's Byte, so a three-digit number above 255 can be held without wrapping
    // until AceptaModelo judges it.
    Long modelo_ = 0;
    CString<61> nombreModelo_;
    Dec<5, 1> numItems_;
    Dec<5, 1> numTotales_;
    CString<16> ipAddress_;
    // A Long holds the whole range up to 65535 that SetRange allows on the entry.
    Long port_ = 0;
    CString<40> mensaje1_;
    CString<40> mensaje2_;
    Dec<18, 2> precio_;
    CString<41> nombreProducto_;
};

}  // namespace

// Each call builds a new window object, so flags, baselines and test fields start from their
// defaults and nothing carries over from an earlier opening.
void UpdateParaEstacion() { UpdateParaEstacionWindow().Run(); }

}  // namespace admin

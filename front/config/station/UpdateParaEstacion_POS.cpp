// The form runs as a change of company record 1 only to show the company;
// it edits none of its fields, so completing it writes nothing there and a
// record other stations changed meanwhile keeps their changes. Everything
// it edits lives in Meridan.ini and in the Alt+F globals, which the Alt+F
// entries change in place: an accepted code is in force at once, and
// reaches the file only through Aceptar.
#include "front/config/station/UpdateParaEstacion_POS.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/ZELBARPOSSERIALDEVICES.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FileSelection.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "common/ui/Message.h"
#include "common/ui/TextWidth.h"
#include "common/windows/ZELBARPOSDEVICESERIAL.h"
#include "front/config/station/ClavesPuntoVenta.h"
#include "front/config/station/SeleccInventario_POS.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/GrabaConfiguracionEstacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace admin {
namespace {

using namespace UpdateParaEstacion_POSFeq;
using namespace Layout;

const QString kError = QStringLiteral("Mensaje de Error");
const QString kClaveDispositivo = QStringLiteral("deviceserial");
constexpr int kFilasPorColumna = 13;   // a page's 25 buttons in two columns
constexpr int kRoomPath = 20;          // digits a button's picture path shows at least

CString<16>& CodigoTecla(int n) {
    CString<16>* const teclas[] = {&DCT::AF1, &DCT::AF2, &DCT::AF3, &DCT::AF4, &DCT::AF5,  &DCT::AF6,
                                   &DCT::AF7, &DCT::AF8, &DCT::AF9, &DCT::AF10, &DCT::AF11, &DCT::AF12};
    return *teclas[n - 1];
}

// The entries of the keys Alt+F3 to Alt+F12, the ones this form edits.
bool EsTeclaAlt(int feq) { return feq >= Tecla(3) && feq <= Tecla(12); }

bool ProductoExiste(const CString<16>& codigo) {
    INV.CODPRO = codigo;
    return Access<INVENTML>().TryFetch(INVENTML::KEYINV01) == Level::Benign;
}

class UpdateParaEstacionPOSWindow final : public FormManager {
public:
    UpdateParaEstacionPOSWindow() : FormManager(PAR) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateParaEstacion_POS"));
        Window().SetEnterMode(EnterMode::Station);
        GLOBALREQUEST = ChangeRecord;
        LeeEmpresa();
        LeeDescripcionesTeclas();
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetRequestTitle(ChangeRecord, QStringLiteral("Parámetros Locales para la Estación"));
        return FormManager::Init();
    }

    // The company is only shown, and nothing here writes it: a record that
    // cannot be read is told, and the station's settings are edited all the same.
    static void LeeEmpresa() {
        if (const LecturaEmpresa empresa = LeeRegistroEmpresa(); !empresa)
            Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + empresa.error, kError,
                    Icon::Stop);
    }

    void LeeDescripcionesTeclas() {
        for (int n = 3; n <= 12; ++n) LeeDescripcionTecla(n);
    }

    // The product's description beside its Alt key, or none for a blank
    // code or one the inventory does not hold.
    void LeeDescripcionTecla(int n) {
        const CString<16>& codigo = CodigoTecla(n);
        nombres_[n - 1] = !IsBlank(codigo.Str()) && ProductoExiste(codigo) ? INV.DESCRIP1.Str().left(40) : QString();
    }

    void Open() override {
        FormManager::Open();
        Window().ClearAliases();
        zelbarpos_ = DCT::ZELBARPOS;
        LeeDispositivo();
        MuestraDispositivo(zelbarpos_ == 1);
        parametros_ = LeeParametrosPOS(IniFile(ArchivoMeridanIni()));
        Window().Display();
    }

    // A device that no row matches shows nothing.
    void LeeDispositivo() {
        ZPSD = ZELBARPOSSERIALDEVICES();
        IniFile(ArchivoMeridanIni()).Read(SeccionSistemas, kClaveDispositivo, ZPSD.SERIALCONTROL);
        if (Access<ZELBARPOSSERIALDEVICES>().TryFetch(ZELBARPOSSERIALDEVICES::KEY01_BYSERIALCONTROL) != Level::Benign) {
            const Long control = ZPSD.SERIALCONTROL;
            ZPSD = ZELBARPOSSERIALDEVICES();
            ZPSD.SERIALCONTROL = control;
        }
    }

    // --- Building.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Mantenimiento parámetros del POS"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-system")));
        QTabWidget* hoja = w.Sheet(Hoja);
        BuildDatos(w.Tab(Datos, Hoja, QStringLiteral("  &Datos  ")));
        BuildTeclas(w.Tab(Teclas, Hoja, QStringLiteral("  Teclas programadas ([Alt]")));
        BuildPagina(w.Tab(Pagina1, Hoja, QStringLiteral("Pelorin")), 1);
        BuildPagina(w.Tab(Pagina2, Hoja, QStringLiteral("Pelorin (cont..)")), 2);
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(::Window::ButtonRow(
            {w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
             w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel")))}));
    }

    // The company is only shown here.
    void BuildDatos(QWidget* pagina) {
        ::Window& w = Window();
        Fill(w, pagina,
             {Labelled(0, "Nombre Empresa:", {Shown(Nombre, PAR.NOMBRE, "@s60")}, "Indique el Nombre de la Empresa"),
              Labelled(0, "Dirección:", {Shown(Direccion1, PAR.DIRECC1, "@s40")},
                       "Indique la primera linea de la dirección"),
              Labelled(0, {}, {Shown(Direccion2, PAR.DIRECC2, "@s40")}, "Indique la segunda linea de la dirección"),
              Labelled(0, "Teléfono:", {Shown(Telefono, PAR.NUMTEL, "@s40")}, "Ingrese los números teléfonicos"),
              Labelled(0, "Nro.Fiscal:", {Shown(NumFiscal, PAR.NUMFISCAL, "@s20")},
                       "Ingrese Número de Identificador Fiscal"),
              Labelled(0, {},
                       {Check(ControlFlujo, "¿Control de flujo de efectivo?", parametros_.controlFlujoEfectivo)}),
              Labelled(0, {}, {Check(ManejaPuntoVenta, "¿Maneja punto de venta?", zelbarpos_)}),
              Labelled(0, {},
                       {PushButton(Modify, "Modify", "document-edit"),
                        Layout::Table({Echo(SerialDevice, serialDevice_, "@s19"),
                               Echo(SerialDeviceName, serialDeviceName_, "@s25")})}),
              Stretch()});
        const std::pair<int, const char*> estados[] = {{Nombre, "Nombre Empresa"},
                                                        {Direccion1, "Dirección"},
                                                        {Direccion2, "Dirección"},
                                                        {Telefono, "Números Teléfonicos"},
                                                        {NumFiscal, "Número de Identificador Fiscal"}};
        for (const auto& [feq, estado] : estados) w.Find(feq)->Widget()->setStatusTip(QString::fromUtf8(estado));
    }

    // Alt+F1 and Alt+F2 are reserved: their rows are never shown.
    void BuildTeclas(QWidget* pagina) {
        ::Window& w = Window();
        Items filas = {FilaTecla(1, "F1:", "(Reservado para las ayudas del sistema)"),
                       FilaTecla(2, "F2:", "(Reservado para busqueda)")};
        for (int n = 3; n <= 12; ++n) filas.push_back(FilaTecla(n, QStringLiteral("([Alt]F%1:").arg(n), {}));
        filas.push_back(Wide([](::Window&) {
            auto* nota = new QLabel(
                QStringLiteral("Por cada tecla, indique el código del producto que desea sea activado al oprimir la "
                               "tecla relacionada. Estas teclas programadas están disponibles en el módulo de "
                               "facturación."));
            nota->setWordWrap(true);
            return nota;
        }));
        filas.push_back(Stretch());
        Fill(w, pagina, filas);
        for (int n = 1; n <= 2; ++n)
            for (int feq : {RotuloTecla(n), Tecla(n), DescripcionTecla(n)}) w.Hide(feq);
    }

    Item FilaTecla(int n, const QString& rotulo, const QString& reservado) {
        return Labelled(RotuloTecla(n), rotulo,
                        {Entry(Tecla(n), CodigoTecla(n), "@s15"),
                         reservado.isEmpty() ? Echo(DescripcionTecla(n), nombres_[n - 1], "@s40")
                                             : Text(reservado, DescripcionTecla(n))},
                        "Indique el código del producto");
    }

    // Buttons 1 to 13 on the left, 14 to 25 on the right; Tab goes from a
    // button's product to its caption and on to the next button.
    void BuildPagina(QWidget* pagina, int p) {
        ::Window& w = Window();
        auto* columna = new QVBoxLayout(pagina);
        columna->addWidget(Make(w, Layout::Field(Etiqueta(p), 0, "Etiqueta:", parametros_.etiquetas[p - 1], "@s19")));
        auto* botones = new QGridLayout;
        botones->setVerticalSpacing(2);
        for (int lado = 0; lado < 2; ++lado) {
            botones->addWidget(new QLabel(QStringLiteral("Imagen:")), 0, lado * 6 + 1);
            botones->addWidget(new QLabel(QStringLiteral("Producto:")), 0, lado * 6 + 3);
            botones->addWidget(new QLabel(QStringLiteral("Descripción:")), 0, lado * 6 + 4);
        }
        for (int b = 1; b <= BotonesPorPagina; ++b) FilaBoton(botones, p, b);
        botones->setColumnMinimumWidth(5, 24);
        botones->setColumnStretch(1, 1);
        botones->setColumnStretch(7, 1);
        columna->addLayout(botones);
        columna->addStretch(1);
    }

    // The picture and its finder are reached with the mouse alone.
    void FilaBoton(QGridLayout* grid, int p, int b) {
        ::Window& w = Window();
        BotonPOS& boton = parametros_.Boton(p, b);
        const int fila = 1 + (b - 1) % kFilasPorColumna;
        const int columna = (b - 1) / kFilasPorColumna * 6;
        grid->addWidget(new QLabel(QString::number(b)), fila, columna, Qt::AlignRight);
        QWidget* imagen = Make(w, Entry(Imagen(p, b), boton.imagen, "@s120"));
        imagen->setFocusPolicy(Qt::ClickFocus);
        // A picture's path comes from the finder, reached by the mouse alone:
        // its entry gives up room so that every product code beside it shows
        // whole on a small screen, and takes what the row has to spare.
        imagen->setMinimumWidth(WidthFor(*imagen, kRoomPath, Glyph::Digit));
        grid->addWidget(imagen, fila, columna + 1);
        QPushButton* busca = w.Button(BuscaImagen(p, b), QStringLiteral("..."));
        busca->setFocusPolicy(Qt::ClickFocus);
        busca->setToolTip(QStringLiteral("Seleccionar la imagen del botón"));
        busca->setMaximumWidth(WidthFor(*busca, QStringLiteral("....")));
        grid->addWidget(busca, fila, columna + 2);
        grid->addWidget(Make(w, Entry(Producto(p, b), boton.producto, "@s15")), fila, columna + 3);
        grid->addWidget(Make(w, Entry(Descripcion(p, b), boton.descripcion, "@s15")), fila, columna + 4);
    }

    // --- Events.

    Level TakeSelected(int feq) override {
        if (EsTeclaAlt(feq)) {
            Window().Alias(Qt::Key_Up, Keys::ShiftTab);
            Window().Alias(Qt::Key_Down, Keys::Tab);
            Window().Alias(Qt::Key_Escape, Keys::ShiftTab);
        }
        return FormManager::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        if (feq == Aceptar) return Confirma();
        if (feq == Modify) return EligeDispositivo();
        if (feq == ManejaPuntoVenta) MuestraDispositivo(zelbarpos_ == 1);
        if (const std::optional<std::pair<int, int>> boton = BotonDe(feq, BuscaImagen)) {
            EligeImagen(boton->first, boton->second);
            return Level::Benign;
        }
        if (CString<16>* codigo = CodigoQueSeBusca(feq)) {
            const Level buscado = BuscaProducto(feq, *codigo);
            if (EsTeclaAlt(feq)) MuestraDescripcionTecla(feq - Tecla(0));
            if (buscado != Level::Benign) return Level::Notify;
        }
        return FormManager::TakeAccepted(feq);
    }

    // The description follows the code as soon as the code is accepted,
    // typed or chosen in the picker.
    void MuestraDescripcionTecla(int n) {
        LeeDescripcionTecla(n);
        Window().Display(DescripcionTecla(n));
    }

    static std::optional<std::pair<int, int>> BotonDe(int feq, int (*control)(int, int)) {
        for (int p = 1; p <= PaginasPOS; ++p)
            for (int b = 1; b <= BotonesPorPagina; ++b)
                if (control(p, b) == feq) return std::make_pair(p, b);
        return std::nullopt;
    }

    // The code an entry holds when it is one of those looked up in the
    // inventory: the Alt+F3 to Alt+F12 keys and buttons 1 to 20.
    CString<16>* CodigoQueSeBusca(int feq) {
        if (EsTeclaAlt(feq)) return &CodigoTecla(feq - Tecla(0));
        const auto boton = BotonDe(feq, Producto);
        if (!boton || !BotonBuscaProducto(boton->second)) return nullptr;
        return &parametros_.Boton(boton->first, boton->second).producto;
    }

    // A code the inventory does not hold opens the picker; without a choice
    // the entry keeps what was typed and the focus.
    Level BuscaProducto(int feq, CString<16>& codigo) {
        if (IsBlank(codigo.Str()) || ProductoExiste(codigo)) return Level::Benign;
        if (Run(SelectorProductos, SelectRecord) == RequestCompleted) {
            codigo = INV.CODPRO;
            Window().Display();
            return Level::Benign;
        }
        Window().Display();
        Window().Select(PestanaDe(feq));
        Select(feq);
        return Level::Notify;
    }

    static int PestanaDe(int feq) {
        if (feq >= Tecla(1) && feq <= Tecla(12)) return Teclas;
        return feq >= Producto(2, 1) ? Pagina2 : Pagina1;
    }

    void CallProcedure(int) override { SeleccInventario_POS(); }

    // A cancelled dialog answers nothing: the picture stays as it was.
    void EligeImagen(int p, int b) {
        Update();
        const QString archivo = AskFile(DialogoImagen(p, b, GLO::RUTADATOS.Str(), GLO::RUTAPROG));
        if (!archivo.isEmpty()) parametros_.Boton(p, b).imagen = archivo;
        Window().Display();
    }

    void MuestraDispositivo(bool visible) {
        for (int feq : {Modify, SerialDevice, SerialDeviceName}) {
            if (visible) Window().Unhide(feq);
            else Window().Hide(feq);
        }
        serialDevice_ = ZPSD.SERIALDEVICE;
        serialDeviceName_ = ZPSD.DEVICENAME;
        Window().Display();
    }

    Level EligeDispositivo() {
        Update();
        ZELBARPOSDEVICESERIAL();
        if (GLOBALRESPONSE == RequestCompleted) {
            dispositivoElegido_ = true;
            controlElegido_ = ZPSD.SERIALCONTROL;
        }
        MuestraDispositivo(true);
        return Level::Benign;
    }

    // --- Aceptar: nothing is written until every looked-up code is known;
    // the form's keys and the station's go in one write, and a write that
    // fails is told and keeps the window open.

    Level Confirma() {
        if (!Update() || !ProductosConocidos()) return Level::Notify;
        Window().ClearAliases();
        const bool grabada = GrabaConfiguracionEstacion(ClavesDelFormulario());
        Window().ClearAliases();
        if (!grabada) return Level::Notify;
        DCT::ZELBARPOS = zelbarpos_;
        return FormManager::TakeAccepted(Aceptar);
    }

    bool ProductosConocidos() {
        for (int n = 3; n <= 12; ++n)
            if (BuscaProducto(Tecla(n), CodigoTecla(n)) != Level::Benign) return false;
        for (int p = 1; p <= PaginasPOS; ++p)
            for (int b = 1; b <= BotonesPorPagina; ++b)
                if (BotonBuscaProducto(b) && BuscaProducto(Producto(p, b), parametros_.Boton(p, b).producto) != Level::Benign)
                    return false;
        return true;
    }

    // The device is the station's only when it was chosen here and the
    // station drives the device family.
    IniFile::Batch ClavesDelFormulario() const {
        IniFile::Batch claves;
        claves.Set(SeccionSistemas, ClaveZelbarpos, qint64(zelbarpos_));
        if (zelbarpos_ == 1 && dispositivoElegido_) claves.Set(SeccionSistemas, kClaveDispositivo, qint64(controlElegido_));
        AgregaParametrosPOS(claves, parametros_);
        return claves;
    }

    ParametrosPOS parametros_;
    Byte zelbarpos_ = 0;
    String<19> serialDevice_;
    String<25> serialDeviceName_;
    CString<41> nombres_[12];
    bool dispositivoElegido_ = false;
    Long controlElegido_ = 0;
};

}  // namespace

void UpdateParaEstacion_POS() { UpdateParaEstacionPOSWindow().Run(); }

}  // namespace admin

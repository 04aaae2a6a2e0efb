// The general-parameters form. The company record changes all day at other
// stations (its counters advance with every document), so the save writes
// only the fields edited here, checked against them as read; the tax
// record and the station keys are written in the same step, and a write
// that fails undoes the others and keeps the window open. A company record
// that could not be read is told and never written.
#include "front/config/UpdateParameML.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/RutaLogoEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/IGTFCONFIG.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/globals_factelec.h"
#include "common/settings/IniFile.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormManager.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/RangeCheck.h"
#include "front/config/BorraDestinatario.h"
#include "front/config/ConfiguracionFacElec.h"
#include "front/config/ReglasEstacion.h"
#include "front/config/ReglasParametros.h"
#include "front/config/Update_USU_NotiFy.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/ProgramasExternos.h"
#include "platform/BusinessModules.h"
#include "platform/CorvelNotificationCli.h"
#include "platform/ProgramLauncher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace admin {
namespace {

using namespace UpdateParameMLFeq;

// The two error titles below differ in one letter's case and are used apart: kErrorServicio heads
// the messages about the notification service, kError those about the record, the tax and the
// station's file.
const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");
const QString kErrorServicio = QStringLiteral("Mensaje de error");
const QString kError = QStringLiteral("Mensaje de Error");
// Picture shared by the document counters that Contador() builds. Changing it changes how every
// counter on the first tab is typed and shown.
const QString kContador = QStringLiteral("@n06");
// The application's code at the notification service.
const QString kCodigoAplicacion = QStringLiteral("12");
// The set bits are in the low byte. In Qt's own 0xRRGGBB order the same number would be blue, so
// it goes to Window().SetColor() and must not be handed to a QColor as it is.
constexpr std::uint32_t kRojo = 0xFF;

// Kept as text because each entry serves both as the caption and as the stored value of a drop
// list. The order here is the order offered to the user: 414 and 424 come first, the rest ascend.
const char* const kPrefijosMovil[] = {
    "414", "424", "212", "234", "235", "237", "238", "239", "240", "241", "242", "243", "244", "245", "246",
    "247", "248", "249", "251", "252", "253", "255", "256", "257", "258", "259", "261", "262", "263", "264",
    "265", "266", "267", "268", "269", "271", "272", "273", "274", "275", "276", "277", "278", "279", "281",
    "282", "283", "284", "285", "286", "287", "288", "289", "291", "292", "293", "294", "295", "296"};

// Builds a fresh list at each call, so the two drop lists of the SMS tab each receive their own.
// The caption and the value of an item are the same text.
DropItems Prefijos() {
    DropItems items;
    for (const char* prefijo : kPrefijosMovil)
        items.append({QString::fromLatin1(prefijo), QString::fromLatin1(prefijo)});
    return items;
}

// Caps the width at that many capital M's of the widget's own font plus 12 pixels for frame and
// margin: with an M of 10 pixels, 8 characters give 92. It sets a maximum only, so a layout may
// still make the field narrower. The same widget comes back, which lets the calls nest around
// Entry() and Spin().
QWidget* Ancho(QWidget* widget, int caracteres) {
    widget->setMaximumWidth(widget->fontMetrics().horizontalAdvance(QLatin1Char('M')) * caracteres + 12);
    return widget;
}

// Gives the numbered record fields an index, so the observations tab can be built in a loop. n
// runs from 1 to 10 and is used as n - 1 with no check; 0 or 11 would read outside the array. The
// result is a reference into PAR, so the control bound to it edits the record itself.
Long& LongitudObservacion(int n) {
    Long* const campos[] = {&PAR.LNGOBS01, &PAR.LNGOBS02, &PAR.LNGOBS03, &PAR.LNGOBS04, &PAR.LNGOBS05,
                            &PAR.LNGOBS06, &PAR.LNGOBS07, &PAR.LNGOBS08, &PAR.LNGOBS09, &PAR.LNGOBS10};
    return *campos[n - 1];
}
// Same scheme and same 1 to 10 range as LongitudObservacion(), for the lengths of the product
// description lines.
Long& LongitudDescripcion(int n) {
    Long* const campos[] = {&PAR.DESAMP01, &PAR.DESAMP02, &PAR.DESAMP03, &PAR.DESAMP04, &PAR.DESAMP05,
                            &PAR.DESAMP06, &PAR.DESAMP07, &PAR.DESAMP08, &PAR.DESAMP09, &PAR.DESAMP10};
    return *campos[n - 1];
}
// Same scheme for the names of the observation lines. The type must stay CString<21>, that of the
// record fields, because the pointers are to the fields themselves.
CString<21>& NombreObservacion(int n) {
    CString<21>* const campos[] = {&PAR.NOMOBSERV01, &PAR.NOMOBSERV02, &PAR.NOMOBSERV03, &PAR.NOMOBSERV04,
                                   &PAR.NOMOBSERV05, &PAR.NOMOBSERV06, &PAR.NOMOBSERV07, &PAR.NOMOBSERV08,
                                   &PAR.NOMOBSERV09, &PAR.NOMOBSERV10};
    return *campos[n - 1];
}

// The row a list highlights, read into a record of its table.
template <class T>
std::optional<T> Resaltada(const BrowseClass& lista) {
    // The row is copied into a local record, so the shared SEC and SECN buffers are not disturbed
    // by looking at it. Without a highlighted row the result is empty, and the two drop handlers
    // then do no more than refresh the lists.
    const auto fila = lista.HighlightedRow();
    if (!fila) return std::nullopt;
    T registro;
    RecordHandle(registro).Set(&registro, *fila);
    return registro;
}

// Tells the twenty line-length spins from the other controls. It relies on LngObs(1) to LngObs(10)
// and DesAmp(1) to DesAmp(10) being two unbroken runs of control numbers; another control numbered
// inside either run would be sent to ReglaLongitud() by mistake.
bool EsLongitud(int feq) { return (feq >= LngObs(1) && feq <= LngObs(10)) || (feq >= DesAmp(1) && feq <= DesAmp(10)); }

// A grid of captioned fields filled row by row in pairs of columns.
class Rejilla {
public:
    // The fields keep to the left; the room left stays on the right.
    Rejilla(::Window& w, QWidget* en, int pares = 1) : Rejilla(w, new QGridLayout(en), pares) {}
    // Each pair takes two columns, caption and field, so the first column past them is 2 * pares_:
    // with three pairs the fields use columns 0 to 5 and column 6 takes the spare width. A caller
    // that wants the fields to widen has to undo this stretch, as Build() does for the heading.
    Rejilla(::Window& w, QGridLayout* grid, int pares = 1) : w_(w), grid_(grid), pares_(pares) {
        grid_->setColumnStretch(2 * pares_, 1);
    }

    // The caption is a control of its own, numbered Prompt(feq). That number is what later lets
    // Muestra() hide it with its field and SetText() reword it. In the second pair, columna_ 1,
    // the caption goes to column 2 and the field to column 3.
    void Campo(int feq, const QString& rotulo, QWidget* campo) {
        grid_->addWidget(w_.Prompt(Prompt(feq), rotulo), fila_, 2 * columna_);
        grid_->addWidget(campo, fila_, 2 * columna_ + 1);
        Avanza();
    }
    // For captions that are widgets already, such as an echo of another field or a text with an
    // echo at its end. The caller gives them their control number, since none is assigned here.
    void CampoCon(QWidget* rotulo, QWidget* campo) {
        grid_->addWidget(rotulo, fila_, 2 * columna_);
        grid_->addWidget(campo, fila_, 2 * columna_ + 1);
        Avanza();
    }
    // Moves on by one pair whatever columnas says. A widget that spans two pairs therefore leaves
    // the second one counted as free, and the caller has to fill it before the next field, as
    // BuildSms() does with an empty label.
    void Solo(QWidget* campo, int columnas = 2) {
        grid_->addWidget(campo, fila_, 2 * columna_, 1, columnas);
        Avanza();
    }
    // To be called after the last field: it gives the spare height to a row below the current one,
    // so the fields stay packed at the top. The row number is fixed at the time of the call, and
    // fields added later would run into the stretched row.
    void Estira() { grid_->setRowStretch(fila_ + 1, 1); }
    QGridLayout* Grid() const { return grid_; }

private:
    // Steps to the next pair, or to the first pair of the next row when the row is full. With two
    // pairs the places go (row 0, pair 0), (0, 1), (1, 0), (1, 1).
    void Avanza() {
        if (++columna_ < pares_) return;
        columna_ = 0;
        ++fila_;
    }
    ::Window& w_;
    // Not owned here. The widget it was created on, or the layout it is later added to, takes it
    // over, so a Rejilla can be a local that ends with the function that fills it.
    QGridLayout* grid_;
    int pares_;
    int fila_ = 0;
    int columna_ = 0;
};

// Init() reads the company record, builds the tabs and opens; AlAbrir() finishes the work once the
// window is open; TakeAccepted() carries out what each field changes in the others;
// TakeCompleted() validates and saves. Most controls are bound straight to the program's shared
// records (PAR, IGT1, DCT, GLO), so an accepted value is already in them before any save. The
// exceptions are the three rates and the operation type, which live in members of this class until
// they are written out.
class UpdateParameMLWindow final : public FormManager {
public:
    UpdateParameMLWindow() : FormManager(PAR) {}

private:
    // --- Opening.

    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateParameML"));
        // There is one company record and this form does nothing but change it, so the request is
        // fixed here and replaces whatever was left in the global.
        GLOBALREQUEST = ChangeRecord;
        // Has to come before FormManager::Init(), which takes PAR as the record read. The result
        // is kept because a failed read does not stop the window from opening; TakeCompleted()
        // looks at it and refuses to save.
        empresaLeida_ = LeeEmpresa();
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetRequestTitle(ChangeRecord, QStringLiteral("Mantenimiento parámetros generales"));
        // Attaches the tax record and the station keys to the write of the company record. Any
        // result but Level::Benign from this step counts as a failed write.
        SetAfterWrite([this] { return GrabaIgtfYEstacion(); });
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        PreparaListas();
        LeeEstacion();
        // Taken after the opening values are in PAR, so a counter filled in by the program is not
        // later mistaken for one the user changed. TakeCompleted() compares against this copy to
        // decide whether to ask for confirmation.
        contadores_ = ContadoresDe(PAR);
        MuestraIgtf();
        RotulaPrecios();
        AplicaVisibilidad();
        ::Window& w = Window();
        // These two shortcuts are answered in TeclaVentana(). A new one has to be added in both
        // places, since a key that is not alerted here does not arrive there as an alert.
        w.Alert(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        w.Alert(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        // Alerted on the first address line alone, where TakeFieldEvent() turns them into closing
        // the window. In the other fields Up and Esc are substituted by Remapea() and simply go
        // back one field.
        for (const int tecla : {Keys::ShiftTab, Keys::Esc, int(Qt::Key_Up)}) w.Alert(tecla, Direcc1);
        w.SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) w.Alert(Keys::Enter);
        w.Display();
        return Level::Benign;
    }

    // The result speaks of the read alone: when the record was read but its opening values could
    // not be written, the user is told by GrabaValoresAlAbrir() and the answer is still true, so
    // the form can save.
    static bool LeeEmpresa() {
        const LecturaEmpresa lectura = LeeRegistroEmpresa();
        if (lectura) {
            GrabaValoresAlAbrir();
            return true;
        }
        Message(QStringLiteral("Error leyendo los parámetros de la empresa; no se podrán grabar. Error: ") +
                    lectura.error,
                kError, Icon::Stop);
        return false;
    }

    // The values the form fills on opening are written into the record
    // before the form takes it as read, as the start does with the company's
    // other defaults: they never count as this user's changes, so the save
    // of another station that wrote them first is not refused for them. A
    // station that wrote them meanwhile is read again and its values stand.
    static void GrabaValoresAlAbrir() {
        // A second round exists for the case where another station writes the record between our
        // read and our write. The first write is then refused with RecordChanged, the record is
        // read again into PAR, and the values are filled over that newer content. Any other error,
        // or a failed read, ends the loop at once and goes to the message.
        for (int intento = 0; intento < 2; ++intento) {
            // The copy must be taken before ValoresAlAbrir() touches PAR, because
            // TryUpdateChanged() compares it with PAR to find what to write and checks the stored
            // record against it.
            const PARAMEML leida = PAR;
            ValoresAlAbrir(PAR, LogoPorDefecto());
            if (Access<PARAMEML>().TryUpdateChanged(leida) == Level::Benign) return;
            if (ErrorCode() != FileError::RecordChanged || !LeeRegistroEmpresa()) break;
        }
        Message(QStringLiteral("Error grabando los valores iniciales de los parámetros de la empresa. Error: ") +
                    LastErrorText(),
                kError, Icon::Stop);
    }

    static QString LogoPorDefecto() {
        return RutaLogoEmpresa(
            IniFile(ArchivoMeridanIni()).Read(SeccionSistemas, QStringLiteral("Reportes")));
    }

    void LeeEstacion() {
        // The same list of keys, built from the same three rates, is used for writing in
        // GrabaIgtfYEstacion(). A key added to ClavesParametrosGenerales() is therefore both read
        // here and saved there, with no change in this form.
        LeeClaves(IniFile(ArchivoMeridanIni()), ClavesParametrosGenerales(porA_, porB_, porC_));
        // A station that invoices electronically does not use the fiscal printer.
        LeeInterruptoresFacElec();
        if (GLO::IMPELECTRONICA == 1) GLO::IMPFISCAL = 0;
    }

    // Runs after FormManager::Init(). The two lists are crossed: each marks the rows dragged out
    // of it with its own mark and accepts the mark of the other. A row of the users list carries
    // Pase1 and is taken by the recipients list, which calls AgregaDestinatario(); the way back
    // uses Pase2 and calls RetiraDestinatario(). Changing a mark in one list means changing the
    // matching OnDrop() in the other.
    void PreparaListas() {
        usuarios_.AddColumn(QStringLiteral("Usuario"), QStringLiteral("CODUSER"), QStringLiteral("@s10"));
        usuarios_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"));
        usuarios_.SetStepLocator(usuarios_.AddSortOrder(SECUSUML::KEYSEC02), QStringLiteral("DESCRIP"));
        usuarios_.SetAlternateShading(true);
        usuarios_.SetDragMark(QStringLiteral("Pase1"));
        usuarios_.OnDrop(QStringLiteral("Pase2"), [this] { RetiraDestinatario(); });
        destinatarios_.AddColumn(QStringLiteral("Usuario"), QStringLiteral("CODUSER"), QStringLiteral("@s10"));
        destinatarios_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"));
        destinatarios_.SetStepLocator(destinatarios_.AddSortOrder(SECUSUNOTIFY::KEYSECN02), QStringLiteral("DESCRIP"));
        destinatarios_.SetAlternateShading(true);
        destinatarios_.SetDragMark(QStringLiteral("Pase2"));
        destinatarios_.OnDrop(QStringLiteral("Pase1"), [this] { AgregaDestinatario(); });
        // Insert, change and delete below the recipients list run procedure ProcDestinatario,
        // which CallProcedure() answers with Update_USU_NotiFy(). The users list has no such
        // buttons, so the application's users cannot be edited from here.
        destinatarios_.SetUpdateButtons(ProcDestinatario, Agregar, Modificar, Borrar);
    }

    // The tax-transaction record is read by number 1; only when there is
    // none is it created, with its first values. A stored record whose value
    // is blank or zero takes them in the buffer, and the save stores them.
    void LeeIgtf() {
        IGT1.NUMERO = 1;
        const Level leido = Access<IGTFCONFIG>().TryFetch(IGTFCONFIG::KEY01);
        igtfLeido_ = leido == Level::Benign;
        // Copied before the initial values are put in, so it holds what the file holds. When the
        // stored value is blank, the filled fields then differ from this copy, and that difference
        // is what makes the save write them.
        if (igtfLeido_) igtfComoLeido_ = IGT1;
        if (igtfLeido_ && !IgtfSinValor(IGT1)) return;
        if (igtfLeido_) {
            IgtfValoresIniciales(IGT1);
            return;
        }
        // A read that failed for any reason other than a missing record must not lead to an
        // insert. igtfLeido_ stays false, and the save then leaves the tax record alone while
        // still writing the rest.
        if (ErrorCode() != FileError::RecordNotFound) {
            Message(QStringLiteral("Error leyendo la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return;
        }
        // Starts from an empty record so nothing left in the shared buffer, by this read or an
        // earlier use, gets into the new one. That also clears the number, which is why it is set
        // again.
        IGT1 = IGTFCONFIG();
        IGT1.NUMERO = 1;
        IgtfValoresIniciales(IGT1);
        if (Access<IGTFCONFIG>().TryInsert() != Level::Benign) {
            Message(QStringLiteral("Error creando la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return;
        }
        // From here the created record is treated like one that was read: the buffer and the copy
        // are equal, so a save without edits finds no difference in it.
        igtfLeido_ = true;
        igtfComoLeido_ = IGT1;
    }

    // First pass, made before the window is shown. Several groups are settled again in AlAbrir(),
    // but not all: the groups of taxes 2 and 3 and the additional client fields get their state
    // only in this pass, while the withholding and currency fields get theirs only in AlAbrir(). A
    // new optional group needs its opening state in one of the two and, if a check box governs it,
    // a case in CampoAceptado().
    void AplicaVisibilidad() {
        Muestra({Prompt(ContadorSer), ContadorSer}, PAR.NROAUTOSER == 1);
        Muestra({GrupoRegimen}, PAR.FACXREGIMEN == 1);
        Muestra({Prompt(FecPerIni), FecPerIni, Prompt(FecPerFin), FecPerFin}, PAR.APLICAESTADPROD == 1);
        MuestraDescuento();
        Muestra({GrupoImp2}, PAR.ACTIMP2 == 1);
        Muestra({GrupoImp3}, PAR.ACTIMP3 == 1);
        MuestraCamposAdicionales();
        Muestra({GrupoSms}, PAR.ACT_MSN == 1);
        Muestra({GrupoServicio}, PAR.ACTIVARDRAVIK == 1);
        Muestra({Prompt(NomCat1), NomCat1}, PAR.CAT1 == 1);
    }

    // Captions have numbers of their own, so a caller lists Prompt(x) beside x; leaving it out
    // would leave a caption with no field next to it. Hiding changes only what is seen: the bound
    // values stay in the record as they are.
    void Muestra(std::initializer_list<int> feqs, bool visible) {
        for (int feq : feqs) {
            if (visible) Window().Unhide(feq);
            else Window().Hide(feq);
        }
    }

    // The steps that follow the window's opening.
    void AlAbrir() {
        Muestra({GrupoRegimen}, PAR.FACXREGIMEN == 1);
        // The caption of the invoice counter depends on the record, so the fixed text given in
        // BuildCorrelativos() is replaced here. Accepting NomRegimen1 replaces it again with the
        // new name and a colon.
        Window().SetText(Prompt(NroIniFac), RotuloFactura(PAR));
        Muestra({Prompt(FecPerIni), FecPerIni, Prompt(FecPerFin), FecPerFin}, PAR.APLICAESTADPROD == 1);
        Muestra({Prompt(NomCat1), NomCat1}, PAR.CAT1 == 1);
        MuestraRetenciones(PAR.CONESPECIAL != 0);
        Muestra({Prompt(ContadorSer), ContadorSer}, PAR.NROAUTOSER == 1);
        MuestraReconversion();
        Muestra({GrupoSms}, PAR.ACT_MSN == 1);
        Muestra({GrupoServicio}, PAR.ACTIVARDRAVIK == 1);
        MuestraDescuento();
        // The tax record is read now and not in Init(), so its controls were built on an IGT1 not
        // yet filled. The Display() that ends this function is what brings the values onto the
        // screen.
        LeeIgtf();
        // The record keeps the operation as text, while the option works on a number. "1 " becomes
        // 1 and selects Multiplica; blank text or text that is no number becomes 0, which matches
        // neither of the two radio buttons. GrabaIgtfYEstacion() turns the number back into text.
        igtfTipo_ = IGT1.TIPOOPERACION.Clipped().trimmed().toInt();
        Remapea();
        Window().Display();
    }

    // In the first address line Esc and Up close the window (their alerts
    // there), so only Down keeps its substitution.
    void DejaTeclasCierre() {
        // The clearing is needed because Remapea() was in force in the previous field: without it
        // Up and Esc would still be turned into Shift+Tab. TakeSelected() picks one of the two key
        // sets each time a field gets the focus.
        Window().ClearAliases();
        Window().Alias(Qt::Key_Down, Keys::Tab);
    }

    // Up and Esc act as Shift+Tab and Down as Tab while the window is open.
    void Remapea() {
        Window().Alias(Qt::Key_Up, Keys::ShiftTab);
        Window().Alias(Qt::Key_Down, Keys::Tab);
        Window().Alias(Qt::Key_Escape, Keys::ShiftTab);
    }

    // The two parts lie on different tabs: the default percentage is under taxes and the voucher
    // counter under document numbers. They are switched together, with the tax-name echoes that
    // end their captions, so neither tab shows half of the withholding data.
    void MuestraRetenciones(bool visible) {
        Muestra({Prompt(PorRetImp), PorRetImp, EcoPorRetImp, Prompt(NroRetImp), NroRetImp, EcoRetImp}, visible);
    }

    void MuestraReconversion() {
        // Values 2 and 3 leave the currency fields just as they were. Going from 1 to 2 keeps them
        // in view, going from 0 to 2 keeps them hidden; only 0 and 1 change anything.
        if (PAR.RECONVERSION > 1) return;
        Muestra({Prompt(NombreMoneda), NombreMoneda, Prompt(FactorConversion), FactorConversion, MultiplicaDivide},
                PAR.RECONVERSION == 1);
    }

    // Besides showing the group, this rewords the captions of rates B and C. With the discount
    // active the means of payment, PagoB and PagoC, appear beside the rates, and the captions
    // change to name the two reduced rates as 1 and 2. The entries themselves are the same in both
    // states.
    void MuestraDescuento() {
        const bool activo = PAR.ACTIVARIVAREDUCIDO == 1;
        Muestra({GrupoDescuento, PagoA, PagoB, PagoC}, activo);
        Window().SetText(Prompt(PorB), activo ? QStringLiteral("(Reducido 1)") : QStringLiteral("-B (Reducido):"));
        Window().SetText(Prompt(PorC), activo ? QStringLiteral("(Reducido 2)") : QStringLiteral("-C (Reducido):"));
    }

    void MuestraCamposAdicionales() {
        Muestra({GrupoCamposAdd, Prompt(NombreTablaAdic), NombreTablaAdic}, PAR.USACAMPOSADD == 1);
    }

    // The switch is the station's DCT::IGTF and not a field of the tax record, so the tax record
    // is read and saved in the same way whether or not its fields are in view.
    void MuestraIgtf() {
        Muestra({IgtfPorcentaje, IgtfSigno, Prompt(IgtfValor), IgtfValor, Prompt(IgtfDescripcion), IgtfDescripcion,
                 IgtfTipoOperacion},
                DCT::IGTF == 1);
    }

    // The radio buttons for the default price and the lowest price are built with empty captions
    // and get them here, from the price titles of the record. It runs on opening and again when a
    // title is accepted. The first radio of each option, PrecioVentaD1 and PvpMenor1, has to be
    // numbered one after its option, because BuildFinancieros() creates them as PrecioVentaD + 1
    // to + 3 and PvpMenor + 1 to + 3.
    void RotulaPrecios() {
        const QString titulos[] = {PAR.TITPRECIO1.Clipped(), PAR.TITPRECIO2.Clipped(), PAR.TITPRECIO3.Clipped()};
        for (int i = 0; i < 3; ++i) {
            Window().SetText(PrecioVentaD1 + i, titulos[i]);
            Window().SetText(PvpMenor1 + i, titulos[i]);
        }
    }

    // --- Building.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Mantenimiento parámetros generales"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-system")));
        // Two rows: the name beside the address, the telephones beside the
        // address's second line, whose ditto mark stands under "Dirección:".
        // The keyboard goes name, address, its second line, telephones.
        auto* cabecera = new QGridLayout;
        Rejilla empresa(w, cabecera, 2);
        QLineEdit* nombre = w.Entry(Nombre, PAR.NOMBRE, QStringLiteral("@s60"));
        QLineEdit* direccion = w.Entry(Direcc1, PAR.DIRECC1, QStringLiteral("@s40"));
        QLineEdit* segundaLinea = w.Entry(Direcc2, PAR.DIRECC2, QStringLiteral("@s40"));
        QLineEdit* telefonos = w.Entry(NumTel, PAR.NUMTEL, QStringLiteral("@s40"));
        empresa.Campo(Nombre, QStringLiteral("Nombre empresa:"), nombre);
        empresa.Campo(Direcc1, QStringLiteral("Dirección:"), direccion);
        empresa.Campo(NumTel, QStringLiteral("Teléfonos:"), telefonos);
        empresa.Campo(Direcc2, QStringLiteral("\""), segundaLinea);
        // With two pairs the Rejilla gave the spare width to column 4. That is taken back here so
        // the name and address columns share it instead, three parts to the left one and two to
        // the right.
        cabecera->setColumnStretch(4, 0);
        cabecera->setColumnStretch(1, 3);
        cabecera->setColumnStretch(3, 2);
        w.Body()->addLayout(cabecera);
        QWidget::setTabOrder(nombre, direccion);
        QWidget::setTabOrder(direccion, segundaLinea);
        QWidget::setTabOrder(segundaLinea, telefonos);
        // The sheet is created before its tabs because each Tab() call refers to it by its number,
        // Hoja.
        QTabWidget* hoja = w.Sheet(Hoja);
        BuildCorrelativos(w.Tab(TabCorrelativos, Hoja, QStringLiteral("  &Correlativos  ")));
        BuildFinancieros(w.Tab(TabFinancieros, Hoja, QStringLiteral("  Financieros - Otros")));
        BuildImpuestos(w.Tab(TabImpuestos, Hoja, QStringLiteral("  &Impuestos  ")));
        BuildClasificadores(w.Tab(TabClasificadores, Hoja, QStringLiteral("  Clasificadores de inventario-Ent.Geog.")));
        BuildOtraMoneda(w.Tab(TabOtraMoneda, Hoja, QStringLiteral("  Consulta otra moneda")));
        BuildCamposAdicionales(w.Tab(TabCamposAdicionales, Hoja, QStringLiteral("Campos Adicionales Clientes")));
        BuildObservaciones(w.Tab(TabObservaciones, Hoja, QStringLiteral("  Observaciones  ")));
        BuildSms(w.Tab(TabSms, Hoja, QStringLiteral("SMS")));
        BuildDravik(w.Tab(TabDravik, Hoja, QStringLiteral("Dravik")));
        // Stretch 1 gives the sheet the height left over, so the heading and the buttons keep
        // their natural size when the window grows.
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        w.SetDefault(Aceptar);
        w.resize(1320, 660);
    }

    // The cast is sound because Ancho() hands back the very widget it was given, here the line
    // edit made by Entry(). The field is bound by reference: an accepted number goes straight into
    // the record.
    QLineEdit* Contador(int feq, Long& campo) {
        return static_cast<QLineEdit*>(Ancho(Window().Entry(feq, campo, kContador), 8));
    }

    void BuildCorrelativos(QWidget* pagina) {
        ::Window& w = Window();
        auto* todo = new QVBoxLayout(pagina);
        auto* arriba = new QGridLayout;
        Rejilla id(w, arriba, 3);
        id.Campo(IdFiscal, QStringLiteral("ID Fiscal:"),
                 Ancho(w.Entry(IdFiscal, PAR.IDFISCAL, QStringLiteral("@s8")), 9));
        // The caption of the number is itself an echo of the ID typed to its left, so renaming the
        // ID renames the caption at the next Display(). The second pair of fields works the same
        // way with IDFISCAL2.
        id.CampoCon(w.String(EcoIdFiscal, PAR.IDFISCAL, QStringLiteral("@s8")),
                    w.Entry(NumFiscal, PAR.NUMFISCAL, QStringLiteral("@s20")));
        id.Campo(NroEstablecimiento, QStringLiteral("Nro. establecimiento:"),
                 w.Entry(NroEstablecimiento, PAR.NROESTABLECIMIENTO, QStringLiteral("@s20")));
        id.Campo(IdFiscal2, QStringLiteral("ID Fiscal:"),
                 Ancho(w.Entry(IdFiscal2, PAR.IDFISCAL2, QStringLiteral("@s8")), 9));
        id.CampoCon(w.String(EcoIdFiscal2, PAR.IDFISCAL2, QStringLiteral("@s8")),
                    w.Entry(NumFiscal2, PAR.NUMFISCAL2, QStringLiteral("@s20")));
        id.Campo(Moneda, QStringLiteral("Moneda:"), Ancho(w.Entry(Moneda, PAR.MONEDA, QStringLiteral("@s10")), 11));
        id.Solo(w.Check(CodProAu, QStringLiteral("¿Código automático productos?:"), PAR.CODPROAU));
        id.Solo(w.Check(NroAutoSer, QStringLiteral("¿Código automático servicios?"), PAR.NROAUTOSER));
        id.Campo(ContadorSer, QStringLiteral("Próximo código servicio:"), Contador(ContadorSer, PAR.CONTADORSER));
        todo->addLayout(arriba);
        auto* filaRegimen = new QHBoxLayout;
        filaRegimen->addWidget(
            w.Check(FacXRegimen, QStringLiteral("¿Facturación por régimen especial?"), PAR.FACXREGIMEN));
        QGroupBox* regimen = w.Group(GrupoRegimen, QString());
        Rejilla r(w, regimen, 3);
        r.Campo(NomRegimen1, QStringLiteral("Etiqueta régimen 1:"),
                w.Entry(NomRegimen1, PAR.NOMREGIMEN1, QStringLiteral("@s15")));
        r.Campo(NomRegimen2, QStringLiteral("Etiqueta régimen 2:"),
                w.Entry(NomRegimen2, PAR.NOMREGIMEN2, QStringLiteral("@s15")));
        r.CampoCon(
            Rotulo(NroIniFac2, "Próximo numero ", w.String(EcoNomRegimen2, PAR.NOMREGIMEN2, QStringLiteral("@s20"))),
            Contador(NroIniFac2, PAR.NROINIFAC2));
        filaRegimen->addWidget(regimen, 1);
        todo->addLayout(filaRegimen);
        // Places in this grid are given by hand as row, column, row span and column span. Sales
        // fills rows 0 and 1 of the first column with CxP below it; the second column holds CxC,
        // purchases and the inventory adjustment; in the third, the bank and cash group fills rows
        // 1 and 2 under the inventory one. A group added here must not land on a spanned cell.
        auto* grupos = new QGridLayout;
        grupos->addWidget(
            GrupoContadores(QStringLiteral("Próximo numero ventas"),
                            {{NroIniFac, "Factura:", &PAR.NROINIFAC},
                             {NroIniPre, "Cotización:", &PAR.NROINIPRE},
                             {NroPedCli, "Pedidos de clientes:", &PAR.NROPEDCLI},
                             {NroIniTra, "Nota de entrega o remisión:", &PAR.NROINITRA},
                             {NroIniDev, "Devolución notas de entrega:", &PAR.NROINIDEV},
                             {NroNcDevVentas, "N/C que afectan libro (Devolución en ventas):", &PAR.NRO_NC_DEV_VENTAS},
                             {NroIniNc, "N/C especiales que no afectan el libro:", &PAR.NROININC}}),
            0, 0, 2, 1);
        grupos->addWidget(GrupoContadores(QStringLiteral("Próximo numero CxC"),
                                          {{NroIniRec, "Pago o abono:", &PAR.NROINIREC},
                                           {NroNdLibroCxc, "N/D que afectan libro:", &PAR.NRO_ND_LIBRO_CXC},
                                           {NroIniNd, "N/D especiales que no afectan el libro:", &PAR.NROININD}}),
                          0, 1);
        grupos->addWidget(
            GrupoContadores(QStringLiteral("Próximo numero compras"),
                            {{NroIniSol, "Solicitud de precios:", &PAR.NROINISOL},
                             {NroIniOdc, "Orden de compra:", &PAR.NROINIODC},
                             {NroRetImp, "N/D comprobante retención", &PAR.NRORETIMP},
                             {NroRetImpIslr, "N/D comprobantes de retención (ISLR-OTROS):", &PAR.NRORETIMPISLR},
                             {NroNdDevCompras, "N/D generadas en CxP:", &PAR.NRO_ND_DEV_COMPRAS}}),
            1, 1);
        grupos->addWidget(GrupoContadores(QStringLiteral("Próximo numero CxP"),
                                          {{NroPagoCxp, "Pago, abono, anticipo:", &PAR.NROPAGOCXP}}),
                          2, 0);
        grupos->addWidget(GrupoContadores(QStringLiteral("Próximo numero transacciones inventario"),
                                          {{NroIniDes, "Descargos:", &PAR.NROINIDES},
                                           {NroIniCar, "Cargos:", &PAR.NROINICAR},
                                           {NroIniTras, "Traslados o traspasos:", &PAR.NROINITRAS}}),
                          0, 2);
        grupos->addWidget(GrupoContadores(QStringLiteral("Próximo numero banco y caja"),
                                          {{NroIniBanChe, "Comprobante cheque:", &PAR.NROINIBANCHE},
                                           {NroIniBanNd, "Comprobante ND:", &PAR.NROINIBANND},
                                           {NroIniBanDep, "Comprobante depósito:", &PAR.NROINIBANDEP},
                                           {NroIniBanNc, "Comprobante NC:", &PAR.NROINIBANNC},
                                           {ContadorCaja, "Movimiento manual caja:", &PAR.CONTADORCAJA},
                                           {ContCierreDia, "Próximo cierre de caja:", &PAR.CONTCIERREDIA}}),
                          1, 2, 2, 1);
        auto* ajustes = new QHBoxLayout;
        ajustes->addWidget(w.Prompt(Prompt(NroIniAju), QStringLiteral("Próximo Nro. Ajustes Inventario:")));
        ajustes->addWidget(Contador(NroIniAju, PAR.NROINIAJU));
        ajustes->addStretch(1);
        grupos->addLayout(ajustes, 2, 1);
        todo->addLayout(grupos);
        todo->addStretch(1);
    }

    // A caption followed by an echo of another field.
    QWidget* Rotulo(int feq, const char* texto, QLabel* eco) {
        auto* caja = new QWidget;
        auto* fila = new QHBoxLayout(caja);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->setSpacing(2);
        // Numbered as the prompt of feq, like the captions made by Campo(), so hiding that field's
        // prompt works here too. The echo is a separate control and has to be hidden by its own
        // number, as MuestraRetenciones() does with EcoRetImp.
        fila->addWidget(Window().Prompt(Prompt(feq), QString::fromUtf8(texto)));
        fila->addWidget(eco);
        fila->addStretch(1);
        return caja;
    }

    // One line of a counter group. The texts are UTF-8 literals and campo points into the shared
    // company record, so both outlive the braced list they are passed in.
    struct FilaContador {
        int feq;
        const char* rotulo;
        Long* campo;
    };

    QGroupBox* GrupoContadores(const QString& titulo, std::initializer_list<FilaContador> filas) {
        // A plain group box with no control number, unlike those made with w.Group(). It cannot be
        // hidden through Muestra(), which none of the counter groups needs.
        QGroupBox* grupo = new QGroupBox(titulo);
        Rejilla r(Window(), grupo);
        r.Grid()->setVerticalSpacing(2);
        r.Grid()->setContentsMargins(6, 4, 6, 4);
        for (const FilaContador& f : filas) {
            // The withholding voucher's caption ends with the main tax's name.
            if (f.feq == NroRetImp)
                r.CampoCon(Rotulo(f.feq, f.rotulo, Window().String(EcoRetImp, PAR.IDIMPUESTO, QStringLiteral("@s8"))),
                           Contador(f.feq, *f.campo));
            else
                r.Campo(f.feq, QString::fromUtf8(f.rotulo), Contador(f.feq, *f.campo));
        }
        return grupo;
    }

    void BuildFinancieros(QWidget* pagina) {
        ::Window& w = Window();
        auto* columnas = new QHBoxLayout(pagina);
        auto* izquierda = new QWidget;
        Rejilla a(w, izquierda);
        QCheckBox* ajustes = w.Check(ImpCompras, QStringLiteral("Activar Ajustes en inventario:"), PAR.IMPCOMPRAS);
        ajustes->setToolTip(QStringLiteral("Marque para indicar que Utiliza Impuesto en Compras"));
        a.Solo(ajustes);
        a.Solo(w.Check(ContriFormal, QStringLiteral("¿Contribuyente formal?"), PAR.CONTRIFORMAL));
        // Bound to a global of the program and not to the company record, so the comparison and
        // write of PAR do not include it.
        a.Campo(Copias, QStringLiteral("Cantidad de copias:"),
                Ancho(w.Entry(Copias, GLO::COPIAS, QStringLiteral("@n02")), 3));
        a.Campo(DiasVen, QStringLiteral("Días vencimiento:"),
                Ancho(w.Entry(DiasVen, PAR.DIASVEN, QStringLiteral("@n3")), 4));
        // The last argument of each radio is the value stored, and it is one less than its control
        // offset: the third button, Redondeo + 3, stores "2". Reordering the buttons must keep
        // each caption with its value, since stored records hold the values.
        QGroupBox* redondeo = w.Option(Redondeo, QStringLiteral("Tipo redondeo precio"), PAR.REDONDEO);
        w.Radio(Redondeo + 1, Redondeo, QStringLiteral("No redondeo"), QStringLiteral("0"));
        w.Radio(Redondeo + 2, Redondeo, QStringLiteral("A entero menor"), QStringLiteral("1"));
        w.Radio(Redondeo + 3, Redondeo, QStringLiteral("A entero mayor"), QStringLiteral("2"));
        w.Radio(Redondeo + 4, Redondeo, QStringLiteral("Decimal .05"), QStringLiteral("3"));
        a.Solo(redondeo);
        a.Solo(new QLabel(QStringLiteral("Títulos de precios:")));
        a.Campo(TitPrecio1, QStringLiteral("Precio 1:"),
                Ancho(w.Entry(TitPrecio1, PAR.TITPRECIO1, QStringLiteral("@s10")), 11));
        a.Campo(TitPrecio2, QStringLiteral("Precio 2:"),
                Ancho(w.Entry(TitPrecio2, PAR.TITPRECIO2, QStringLiteral("@s10")), 11));
        a.Campo(TitPrecio3, QStringLiteral("Precio 3:"),
                Ancho(w.Entry(TitPrecio3, PAR.TITPRECIO3, QStringLiteral("@s10")), 11));
        // Filled here among the controls of the left column but placed in the right one, under the
        // automatic service group, at the end of this function.
        QGroupBox* barra = new QGroupBox(QStringLiteral("Lectura de codigo de barra compuesta en producto"));
        Rejilla b(w, barra);
        QGroupBox* leer = w.Option(LeerCanPreEn, QStringLiteral("Leer cantidad o precio en código de barra en:"),
                                   PAR.LEER_CAN_PRE_EN, Qt::Horizontal);
        // Here the option stores the word itself, not a number, so the second pair of texts is
        // data. Correcting its spelling would leave existing records matching no button.
        w.Radio(LeerCanPreEn + 1, LeerCanPreEn, QStringLiteral("Codigo"), QStringLiteral("Codigo"));
        w.Radio(LeerCanPreEn + 2, LeerCanPreEn, QStringLiteral("Referencia"), QStringLiteral("Referencia"));
        b.Solo(leer);
        b.Campo(PosInicialCodRef, QStringLiteral("Posición inicial codigo o referencia:"),
                Ancho(w.Entry(PosInicialCodRef, PAR.POS_INICIAL_CODREF, QStringLiteral("@n2")), 3));
        b.Campo(LargoCodRef, QStringLiteral("Tamaño del codigo o referencia:"),
                Ancho(w.Entry(LargoCodRef, PAR.LARGO_CODREF, QStringLiteral("@n2")), 3));
        b.Campo(PosInicialMedida, QStringLiteral("Posición inicial cantidad o precio:"),
                Ancho(w.Entry(PosInicialMedida, PAR.POS_INICIAL_MEDIDA, QStringLiteral("@n2")), 3));
        b.Campo(LargoMedida, QStringLiteral("Tamaño de la cantidad o precio:"),
                Ancho(w.Entry(LargoMedida, PAR.LARGO_MEDIDA, QStringLiteral("@n2")), 3));
        a.Estira();
        columnas->addWidget(izquierda);

        auto* centro = new QWidget;
        Rejilla c(w, centro);
        auto* cierre = new QHBoxLayout;
        // The user types month and year without a day. The year is checked when the field is
        // accepted, and TakeCompleted() settles the day through CierreAFinDeMes() before the
        // write.
        cierre->addWidget(Ancho(w.Entry(FecCierre, PAR.FECCIERRE, QStringLiteral("@d14")), 8));
        cierre->addWidget(new QLabel(QStringLiteral("mmaaaa *")));
        auto* cierreCaja = new QWidget;
        cierreCaja->setLayout(cierre);
        c.Campo(FecCierre, QStringLiteral("Fecha  último cierre mensual:"), cierreCaja);
        c.Solo(w.Check(AplicaEstadProd, QStringLiteral("¿Aplicar estadisticas?"), PAR.APLICAESTADPROD));
        c.Campo(FecPerIni, QStringLiteral("Fecha ini periodo:"),
                Ancho(w.Entry(FecPerIni, PAR.FEC_PER_INI, QStringLiteral("@d06b")), 10));
        c.Campo(FecPerFin, QStringLiteral("Fecha fin periodo:"),
                Ancho(w.Entry(FecPerFin, PAR.FEC_PER_FIN, QStringLiteral("@d06b")), 10));
        c.Solo(w.Option(PrecioVentaD, QStringLiteral("Precio venta por defecto al usar precio libre"), PAR.PRECIOVENTAD,
                        Qt::Horizontal));
        // Left without captions on purpose: RotulaPrecios() gives them the price titles of the
        // record. The stored values are 1 to 3, the same as the offset of each button from its
        // option.
        for (int i = 1; i <= 3; ++i) w.Radio(PrecioVentaD + i, PrecioVentaD, QString(), QString::number(i));
        c.Solo(w.Option(PvpMenor, QStringLiteral("Indique cual es el precio menor"), PAR.PVPMENOR, Qt::Horizontal));
        for (int i = 1; i <= 3; ++i) w.Radio(PvpMenor + i, PvpMenor, QString(), QString::number(i));
        // What is stored is the numeric picture as text: choosing two decimals puts "@n-12.2" in
        // the record. The captions may be reworded freely, the pictures may not without changing
        // what the record says.
        QGroupBox* decimales = w.Option(MaskDecCant, QStringLiteral("¿Cuántos decimales usar en el campo Cantidad?"),
                                        PAR.MASKDECCANT, Qt::Horizontal);
        w.Radio(MaskDecCant + 1, MaskDecCant, QStringLiteral("Sin decimales"), QStringLiteral("@n-12"));
        w.Radio(MaskDecCant + 2, MaskDecCant, QStringLiteral("Un decimal"), QStringLiteral("@n-12.1"));
        w.Radio(MaskDecCant + 3, MaskDecCant, QStringLiteral("Dos decimales"), QStringLiteral("@n-12.2"));
        w.Radio(MaskDecCant + 4, MaskDecCant, QStringLiteral("Tres decimales"), QStringLiteral("@n-12.3"));
        c.Solo(decimales);
        c.Solo(w.Check(UsaOperaciones, QStringLiteral("¿Usar clasificador de documentos?"), PAR.USAOPERACIONES));
        c.Solo(w.Check(OperObliga, QStringLiteral("¿Clasificador de documentos obligatorio?"), PAR.OPEROBLIGA));
        c.Solo(w.Check(ActividadAutomotriz, QStringLiteral("¿Activar actividad automotríz en ventas?"),
                       PAR.ACTIVIDADAUTOMOTRIZ));
        c.Estira();
        columnas->addWidget(centro);

        QGroupBox* servicio = new QGroupBox(QStringLiteral("Uso de servicio automático en facturación"));
        Rejilla s(w, servicio);
        auto* codigo = new QHBoxLayout;
        codigo->addWidget(Ancho(w.Entry(CodPro, PAR.CODPRO, QStringLiteral("@s15")), 16));
        QPushButton* busca = w.Button(BuscaServicio, QString(), ThemeIcon(QStringLiteral("edit-find")));
        busca->setToolTip(QStringLiteral("Buscar servicio"));
        codigo->addWidget(busca);
        codigo->addStretch(1);
        auto* codigoCaja = new QWidget;
        codigoCaja->setLayout(codigo);
        s.Campo(CodPro, QStringLiteral("Servicio:"), codigoCaja);
        s.Solo(
            w.Check(CodProAle, QStringLiteral("Mensaje de alerta si no lo aplicaron en facturación?"), PAR.CODPROALE));
        // The formula box is limited to five lines of its own font, so it does not push the
        // bar-code group below it off the tab.
        QPlainTextEdit* formula = w.TextBox(CodProFor, PAR.CODPROFOR);
        formula->setMaximumHeight(formula->fontMetrics().height() * 5);
        s.Campo(CodProFor, QStringLiteral("Formula:"), formula);
        s.Solo(
            new QLabel(QStringLiteral("Variables de formula:\nMONTOPRODUCTOS\nMONTOSERVICIOS\nMONTOIMPUESTO\n"
                                      "MONTOTOTALFACTURA")));
        auto* derecha = new QVBoxLayout;
        derecha->addWidget(servicio);
        derecha->addWidget(barra);
        derecha->addStretch(1);
        columnas->addLayout(derecha);
    }

    void BuildImpuestos(QWidget* pagina) {
        ::Window& w = Window();
        auto* columnas = new QHBoxLayout(pagina);
        auto* izquierda = new QWidget;
        Rejilla a(w, izquierda);
        a.Campo(IdImpuesto, QStringLiteral("Nombre impuesto principal:"),
                Ancho(w.Entry(IdImpuesto, PAR.IDIMPUESTO, QStringLiteral("@s8")), 9));
        a.Campo(ImpPor, QStringLiteral("Por defecto % de"),
                ConEco(Ancho(w.Entry(ImpPor, PAR.IMPPOR, QStringLiteral("@n6.2")), 7), EcoImpPor));
        a.Solo(w.Check(ActivarIvaReducido, QStringLiteral("¿Activar descuento de impuesto?"), PAR.ACTIVARIVAREDUCIDO));
        QGroupBox* descuento = w.Group(GrupoDescuento, QString());
        Rejilla d(w, descuento);
        d.Campo(
            MontoMaxDctoIva, QStringLiteral("Monto max. descuento"),
            ConEco(Ancho(w.Entry(MontoMaxDctoIva, PAR.MONTOMAXDCTOIVA, QStringLiteral("@n-23.2")), 20), EcoMontoMax));
        d.Campo(MontoMaxDctoIva2, QStringLiteral("Monto max. descuento"),
                ConEco(Ancho(w.Entry(MontoMaxDctoIva2, PAR.MONTOMAXDCTOIVA2, QStringLiteral("@n-23.2")), 20),
                       EcoMontoMax2));
        a.Solo(descuento);
        // The three rates are bound to members of this class, not to the company record.
        // LeeEstacion() fills them from the station's file and GrabaIgtfYEstacion() writes them
        // there, so they can differ from one station to another.
        a.Campo(PorA, QStringLiteral("-A (Normal):"),
                ConPago(Ancho(w.Entry(PorA, porA_, QStringLiteral("@n6.2")), 7), PagoA, "(Pago efectivo)"));
        a.Campo(PorB, QStringLiteral("-B (Reducido):"),
                ConPago(Ancho(w.Entry(PorB, porB_, QStringLiteral("@n6.2")), 7), PagoB, "(Pago electrónico)"));
        a.Campo(PorC, QStringLiteral("-C (Reducido):"),
                ConPago(Ancho(w.Entry(PorC, porC_, QStringLiteral("@n6.2")), 7), PagoC, "(Pago electrónico)"));
        a.Solo(w.Check(ActImp2, QStringLiteral("Activar impuesto 2:"), PAR.ACTIMP2));
        QGroupBox* imp2 = w.Group(GrupoImp2, QString());
        Rejilla i2(w, imp2);
        i2.Campo(IdImpuesto2, QStringLiteral("Nombre impuesto 2:"),
                 Ancho(w.Entry(IdImpuesto2, PAR.IDIMPUESTO2, QStringLiteral("@s8")), 9));
        i2.Campo(ImpPor2, QStringLiteral("Porcentaje de"),
                 ConEco(Ancho(w.Entry(ImpPor2, PAR.IMPPOR2, QStringLiteral("@n6.2")), 7), EcoImpPor2,
                        PAR.IDIMPUESTO2));
        a.Solo(imp2);
        a.Solo(w.Check(ActImp3, QStringLiteral("Activar impuesto 3:"), PAR.ACTIMP3));
        QGroupBox* imp3 = w.Group(GrupoImp3, QString());
        Rejilla i3(w, imp3);
        i3.Campo(IdImpuesto3, QStringLiteral("Nombre impuesto 3:"),
                 Ancho(w.Entry(IdImpuesto3, PAR.IDIMPUESTO3, QStringLiteral("@s8")), 9));
        i3.Campo(ImpPor3, QStringLiteral("Porcentaje de"),
                 ConEco(Ancho(w.Entry(ImpPor3, PAR.IMPPOR3, QStringLiteral("@n6.2")), 7), EcoImpPor3,
                        PAR.IDIMPUESTO3));
        a.Solo(imp3);
        a.Estira();
        columnas->addWidget(izquierda);

        auto* derecha = new QWidget;
        Rejilla b(w, derecha);
        b.Solo(w.Check(ConEspecial, QStringLiteral("Contribuyente especial ?:"), PAR.CONESPECIAL));
        b.Campo(PorRetImp, QStringLiteral("% de retención por defecto a proveedores sobre"),
                ConEco(Ancho(w.Entry(PorRetImp, PAR.PORRETIMP, QStringLiteral("@n6.2")), 7), EcoPorRetImp));
        b.Campo(PorRetImpCli, QStringLiteral("% de retención por defecto de clientes sobre"),
                ConEco(Ancho(w.Entry(PorRetImpCli, PAR.PORRETIMPCLI, QStringLiteral("@n6.2")), 7), EcoPorRetImpCli));
        auto* igtf = new QHBoxLayout;
        igtf->addWidget(w.Check(Igtf, QStringLiteral("¿IGTF?"), DCT::IGTF));
        // Kept as text in the station's file, as the other programs read it,
        // but typed as the number it is.
        igtf->addWidget(Ancho(w.Entry(IgtfPorcentaje, DCT::IGTFPORCENTAJE, QStringLiteral("@n3")), 4));
        igtf->addWidget(w.String(IgtfSigno, QStringLiteral("%")));
        igtf->addStretch(1);
        auto* igtfCaja = new QWidget;
        igtfCaja->setLayout(igtf);
        b.Solo(igtfCaja);
        // Bound to the shared tax record while it is still to be read. LeeIgtf() fills it once the
        // window opens, and AlAbrir() then redraws.
        b.Campo(IgtfValor, QStringLiteral("Valor:"),
                Ancho(w.Entry(IgtfValor, IGT1.VALOR, QStringLiteral("@n-23.2")), 16));
        b.Campo(IgtfDescripcion, QStringLiteral("Descripción:"),
                w.Entry(IgtfDescripcion, IGT1.DESCRIPCION, QStringLiteral("@s24")));
        // The option works on igtfTipo_, a number, because the record holds this value as text; it
        // is converted on opening and again on saving.
        QGroupBox* operacion =
            w.Option(IgtfTipoOperacion, QStringLiteral("Tipo Operación:"), igtfTipo_, Qt::Horizontal);
        w.Radio(IgtfTipoOperacion + 1, IgtfTipoOperacion, QStringLiteral("Multiplica"), QStringLiteral("1"));
        w.Radio(IgtfTipoOperacion + 2, IgtfTipoOperacion, QStringLiteral("Divide"), QStringLiteral("2"));
        b.Solo(operacion);
        b.Estira();
        columnas->addWidget(derecha);
        // Names all the percentage entries of this tab, on both columns. One added later has to be
        // listed here too to be handled as the others are.
        for (const int porcentaje : {ImpPor, PorA, PorB, PorC, ImpPor2, ImpPor3, PorRetImp, PorRetImpCli, IgtfPorcentaje})
            w.SetPercentage(porcentaje);
    }

    // A field after a tax's name (the main tax's unless another is named),
    // which ends the field's caption.
    QWidget* ConEco(QWidget* campo, int eco, CString<9>& impuesto = PAR.IDIMPUESTO) {
        // The name is taken by reference, so the echo shows the current content of the field and
        // not a copy made when the tab was built. After a tax is renamed, the Display() at the end
        // of CampoAceptado() updates every caption that ends with it.
        auto* caja = new QWidget;
        auto* fila = new QHBoxLayout(caja);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(Window().String(eco, impuesto, QStringLiteral("@s8")));
        fila->addWidget(campo);
        fila->addStretch(1);
        return caja;
    }

    QWidget* ConPago(QWidget* campo, int feq, const char* texto) {
        // The text beside the rate gets its own control number, which is how MuestraDescuento()
        // can hide it while the rate stays in view.
        auto* caja = new QWidget;
        auto* fila = new QHBoxLayout(caja);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(campo);
        fila->addWidget(Window().String(feq, QString::fromUtf8(texto)));
        fila->addStretch(1);
        return caja;
    }

    void BuildClasificadores(QWidget* pagina) {
        ::Window& w = Window();
        Rejilla r(w, pagina);
        r.Solo(new QLabel(QStringLiteral("Para Inventario:")));
        // Of the three categories this one alone can be hidden: it depends on CAT1 in the record,
        // which no control of this form edits, so its state is set on opening and does not change
        // afterwards.
        r.Campo(NomCat1, QStringLiteral("Nombre de categoria 1 de inventario:"),
                Ancho(w.Entry(NomCat1, PAR.NOMCAT1, QStringLiteral("@s20")), 21));
        r.Campo(NomCat2, QStringLiteral("Nombre de categoria 2 de inventario:"),
                Ancho(w.Entry(NomCat2, PAR.NOMCAT2, QStringLiteral("@s20")), 21));
        r.Campo(NomCat3, QStringLiteral("Nombre de categoria 3 de inventario:"),
                Ancho(w.Entry(NomCat3, PAR.NOMCAT3, QStringLiteral("@s20")), 21));
        r.Solo(new QLabel(QStringLiteral("Para entidad geográfica clientes-proveedores:")));
        r.Campo(NomDetDir1, QStringLiteral("Nombre entidad geografia 1 (ejemplo: Estado:):"),
                Ancho(w.Entry(NomDetDir1, PAR.NOMDETDIR1, QStringLiteral("@s19")), 20));
        r.Campo(NomDetDir2, QStringLiteral("Nombre entidad geografia 2 (ejemplo: Ciudad:):"),
                Ancho(w.Entry(NomDetDir2, PAR.NOMDETDIR2, QStringLiteral("@s19")), 20));
        r.Campo(NomDetDir3, QStringLiteral("Nombre entidad geografia 3 (ejemplo: Municipio:):"),
                Ancho(w.Entry(NomDetDir3, PAR.NOMDETDIR3, QStringLiteral("@s19")), 20));
        r.Estira();
    }

    void BuildOtraMoneda(QWidget* pagina) {
        ::Window& w = Window();
        Rejilla r(w, pagina);
        QGroupBox* reconversion =
            w.Option(Reconversion, QStringLiteral("Reconversión"), PAR.RECONVERSION, Qt::Horizontal);
        // MuestraReconversion() depends on these values: 0 hides the currency fields below, 1
        // shows them, and 2 and 3 leave them as they are.
        w.Radio(Reconversion + 1, Reconversion, QStringLiteral("Normal"), QStringLiteral("0"));
        w.Radio(Reconversion + 2, Reconversion, QStringLiteral("Consultas en otras monedas"), QStringLiteral("1"));
        w.Radio(Reconversion + 3, Reconversion, QStringLiteral("Fase II"), QStringLiteral("2"));
        w.Radio(Reconversion + 4, Reconversion, QStringLiteral("Fase III"), QStringLiteral("3"));
        r.Solo(reconversion);
        r.Campo(NombreMoneda, QStringLiteral("Nombre otra moneda:"),
                Ancho(w.Entry(NombreMoneda, PAR.NOMBREMONEDA, QStringLiteral("@s19")), 20));
        r.Campo(FactorConversion, QStringLiteral("Monto (factor):"),
                Ancho(w.Entry(FactorConversion, PAR.FACTORCONVERSION, QStringLiteral("@n-15.2")), 16));
        QGroupBox* operacion =
            w.Option(MultiplicaDivide, QStringLiteral("Tipo operación"), PAR.MULTIPLICA_DIVIDE, Qt::Horizontal);
        // The record stores the operator sign itself, "*" or "/", unlike the tax's operation type,
        // which is stored as "1" or "2".
        w.Radio(MultiplicaDivide + 1, MultiplicaDivide, QStringLiteral("Multiplica"), QStringLiteral("*"));
        w.Radio(MultiplicaDivide + 2, MultiplicaDivide, QStringLiteral("Divide"), QStringLiteral("/"));
        r.Solo(operacion);
        r.Estira();
    }

    void BuildCamposAdicionales(QWidget* pagina) {
        ::Window& w = Window();
        auto* todo = new QVBoxLayout(pagina);
        auto* arriba = new QGridLayout;
        Rejilla a(w, arriba, 2);
        // The check box stands outside the group it governs. Inside it, turning the option off
        // would hide the box as well and leave no way to turn it on again. The SMS and Dravik tabs
        // follow the same arrangement.
        a.Solo(w.Check(UsaCamposAdd, QStringLiteral("¿Campos adicionales en clientes?"), PAR.USACAMPOSADD));
        a.Campo(NombreTablaAdic, QStringLiteral("Nombre para la tabla adicional:"),
                Ancho(w.Entry(NombreTablaAdic, PAR.NOMBRETABLAADIC, QStringLiteral("@s15")), 16));
        todo->addLayout(arriba);
        QGroupBox* grupo = w.Group(GrupoCamposAdd, QString());
        auto* grid = new QGridLayout(grupo);
        // ver and visible go together: both set, or both null when the field has no check box of
        // its own. The pointers are to fields of the shared company record.
        struct Fila {
            const char* nombre;
            CString<16>* campo;
            const char* ver;
            Byte* visible;
        };
        // The position in this array gives the control number: entry n - 1 becomes
        // CampoAdicional(n) and VerCampoAdicional(n). Inserting a line in the middle would shift
        // the numbers of those after it, and the loop below has to cover exactly as many lines as
        // there are here.
        const Fila filas[] = {
            {"Nombre campo de texto 01:", &PAR.NOMCAMPTEX01, nullptr, nullptr},
            {"Nombre campo de texto 02:", &PAR.NOMCAMPTEX02, "Ver Campo texto 02", &PAR.VERCAMPTEXTADD02},
            {"Nombre campo de texto 03:", &PAR.NOMCAMPTEX03, "Ver campo texto 03", &PAR.VERCAMPTEXTADD03},
            {"Nombre campo de texto 04:", &PAR.NOMCAMPTEX04, "Ver campo texto 04", &PAR.VERCAMPTEXTADD04},
            {"Nombre campo de texto 05:", &PAR.NOMCAMPTEX05, "Ver campo texto 05", &PAR.VERCAMPTEXTADD05},
            {"Nombre campo de texto 06:", &PAR.NOMCAMPTEX06, "Ver campo texto 06", &PAR.VERCAMPTEXTADD06},
            {"Nombre campo de fecha 01:", &PAR.NOMCAMPFEC01, "Ver campo fecha 01", &PAR.VERCAMPFECADD01},
            {"Nombre campo de fecha 02:", &PAR.NOMCAMPFEC02, "Ver campo fecha 02", &PAR.VERCAMPFECADD02},
            {"Nombre campo numérico 01:", &PAR.NOMCAMPNUM01, "Ver campo número 01", &PAR.VERCAMPNUMADD01},
            {"Nombre campo numérico 02:", &PAR.NOMCAMPNUM02, "Ver campo número 02", &PAR.VERCAMPNUMADD02},
        };
        for (int n = 1; n <= 10; ++n) {
            const Fila& f = filas[n - 1];
            grid->addWidget(w.Prompt(Prompt(CampoAdicional(n)), QString::fromUtf8(f.nombre)), n - 1, 0);
            grid->addWidget(Ancho(w.Entry(CampoAdicional(n), *f.campo, QStringLiteral("@s15")), 16), n - 1, 1);
            // Text field 01 has no check box to show or hide it, so its line leaves the third
            // column empty.
            if (f.visible)
                grid->addWidget(w.Check(VerCampoAdicional(n), QString::fromUtf8(f.ver), *f.visible), n - 1, 2);
        }
        grid->setColumnStretch(3, 1);
        todo->addWidget(grupo);
        todo->addStretch(1);
    }

    void BuildObservaciones(QWidget* pagina) {
        ::Window& w = Window();
        auto* columnas = new QHBoxLayout(pagina);
        auto* lineas = new QGridLayout;
        for (int n = 1; n <= 10; ++n) {
            // The number is padded to two digits in base 10, so the lines read 01 to 10 and match
            // the numbering of the record's fields.
            lineas->addWidget(new QLabel(QStringLiteral("Línea de observación %1").arg(n, 2, 10, QLatin1Char('0'))),
                              n - 1, 0);
            lineas->addWidget(Ancho(w.Entry(NomObserv(n), NombreObservacion(n), QStringLiteral("@s15")), 16), n - 1, 1);
            lineas->addWidget(w.Prompt(Prompt(LngObs(n)), QStringLiteral("Longitud:")), n - 1, 2);
            // The spin allows far more than the field does. The real limit is the rule of the data
            // dictionary, checked by ReglaLongitud() when the value is accepted, and the wide
            // range lets a stored value outside that rule be shown as it is.
            lineas->addWidget(Ancho(w.Spin(LngObs(n), LongitudObservacion(n), -9999, 9999), 6), n - 1, 3);
        }
        lineas->setRowStretch(10, 1);
        columnas->addLayout(lineas);
        QGroupBox* grupo = w.Group(GrupoDescripcion, QStringLiteral("Líneas de descripcion adicional de productos"));
        auto* grid = new QGridLayout(grupo);
        for (int n = 1; n <= 10; ++n) {
            grid->addWidget(
                w.Prompt(Prompt(DesAmp(n)), QStringLiteral("Longitud de línea %1:").arg(n, 2, 10, QLatin1Char('0'))),
                n - 1, 0);
            // Also wider than the rule, for the same reason as the lengths of the observation
            // lines.
            grid->addWidget(Ancho(w.Spin(DesAmp(n), LongitudDescripcion(n), -999, 9999), 6), n - 1, 1);
        }
        columnas->addWidget(grupo);
        columnas->addStretch(1);
    }

    void BuildSms(QWidget* pagina) {
        ::Window& w = Window();
        auto* todo = new QVBoxLayout(pagina);
        todo->addWidget(w.Check(ActMsn, QStringLiteral("¿Activar envio de mensajes de texto?"), PAR.ACT_MSN));
        QGroupBox* grupo = w.Group(GrupoSms, QString());
        Rejilla r(w, grupo, 2);
        // The text covers both pairs of columns, four in all, but Solo() advances by one pair. The
        // empty label that follows uses up the second pair, so the next field starts a new row:
        // the position goes from (row 0, pair 0) to (0, 1) and then to (1, 0).
        r.Solo(new QLabel(QStringLiteral("Envias mensajes de texto usando la siguiente cuenta:")), 4);
        r.Solo(new QLabel);
        // The user and password are the same two record fields that the Dravik tab shows as
        // UsuarioEmpresa and ClaveEmpresa. Editing them in either tab changes the single stored
        // value, used for messages and for registering the application.
        r.Campo(UsuarioSms, QStringLiteral("Usuario empresa:"),
                Ancho(w.Entry(UsuarioSms, PAR.USUARIO_SMS_EMP, QStringLiteral("@s20")), 21));
        r.Campo(ClaveSms, QStringLiteral("Contraseña empresa:"),
                Ancho(w.Password(ClaveSms, PAR.CLAVE_SMS_EMP, QStringLiteral("@s20")), 21));
        r.Solo(new QLabel(QStringLiteral("Envias mensajes de texto automáticos a los telefonos:")), 4);
        r.Solo(new QLabel);
        r.Campo(PrefijoMovil1, QStringLiteral("Prefijo:"),
                Ancho(w.DropList(PrefijoMovil1, PAR.PREFIJO_MOVIL1, Prefijos()), 6));
        r.Campo(NumeroMovil1, QStringLiteral("Numero:"),
                Ancho(w.Entry(NumeroMovil1, PAR.NUMERO_MOVIL1, QStringLiteral("@s10")), 11));
        r.Campo(PrefijoMovil2, QStringLiteral("Prefijo:"),
                Ancho(w.DropList(PrefijoMovil2, PAR.PREFIJO_MOVIL2, Prefijos()), 6));
        r.Campo(NumeroMovil2, QStringLiteral("Numero:"),
                Ancho(w.Entry(NumeroMovil2, PAR.NUMERO_MOVIL2, QStringLiteral("@s10")), 11));
        todo->addWidget(grupo);
        todo->addStretch(1);
    }

    void BuildDravik(QWidget* pagina) {
        ::Window& w = Window();
        auto* todo = new QVBoxLayout(pagina);
        QGroupBox* alertas = w.Group(GrupoAlertas, QStringLiteral("Envío de correos de alertas de transacciones"));
        auto* fila = new QHBoxLayout(alertas);
        fila->addWidget(w.Button(Limpiar, QStringLiteral("Limpiar"), ThemeIcon(QStringLiteral("edit-clear"))));
        // Kept in the upper group, which stays in view, because it shows and hides the lower one
        // with all the service data.
        fila->addWidget(w.Check(ActivarDravik, QStringLiteral("¿Activar Dravik?"), PAR.ACTIVARDRAVIK));
        fila->addStretch(1);
        todo->addWidget(alertas);
        QGroupBox* servicio = w.Group(GrupoServicio, QString());
        auto* grid = new QGridLayout(servicio);
        Rejilla datos(w, grid, 3);
        // Shown but not typed: the number comes from the service in RegistraAplicacion() and is
        // set to zero by LimpiaRegistro().
        datos.Campo(IdDravik, QStringLiteral("ID app:"),
                    Ancho(w.DisplayBox(IdDravik, PAR.IDDRAVIK, QStringLiteral("@n9b")), 10));
        // Bound to a station value, not to the company record. It is filled by PreguntaSesion()
        // when a session starts and emptied by LimpiaRegistro().
        datos.Campo(Token, QStringLiteral("ID sesión:"),
                    Ancho(w.Password(Token, DCT::TOKENDRAVIK, QStringLiteral("@s40")), 20));
        datos.Campo(Host, QStringLiteral("Host:"), w.Entry(Host, PAR.HOSTNOTIFY, QStringLiteral("@s100")));
        datos.Campo(Puerto, QStringLiteral("Puerto:"),
                    Ancho(w.Entry(Puerto, PAR.PUERTONOTIFY, QStringLiteral("@n8")), 9));
        datos.Campo(UsuarioEmpresa, QStringLiteral("Usuario empresa:"),
                    Ancho(w.Entry(UsuarioEmpresa, PAR.USUARIO_SMS_EMP, QStringLiteral("@s20")), 21));
        datos.Campo(ClaveEmpresa, QStringLiteral("Contraseña empresa:"),
                    Ancho(w.Password(ClaveEmpresa, PAR.CLAVE_SMS_EMP, QStringLiteral("@s20")), 21));
        auto* listas = new QGridLayout;
        listas->addWidget(new QLabel(QStringLiteral("Usuarios de la aplicación:")), 0, 0);
        listas->addWidget(new QLabel(QStringLiteral("Destinatarios de notificaciones:")), 0, 1);
        listas->addWidget(usuarios_.View(), 1, 0);
        listas->addWidget(destinatarios_.View(), 1, 1);
        auto* botones = new QHBoxLayout;
        botones->addWidget(
            w.Button(Registrar, QStringLiteral("Registrar aplicación"), ThemeIcon(QStringLiteral("network-connect"))));
        botones->addStretch(1);
        listas->addLayout(botones, 2, 0);
        auto* actualiza = new QHBoxLayout;
        actualiza->addStretch(1);
        actualiza->addWidget(w.Button(Agregar, QStringLiteral("&Insertar"), ThemeIcon(QStringLiteral("list-add"))));
        actualiza->addWidget(
            w.Button(Modificar, QStringLiteral("Ca&mbiar"), ThemeIcon(QStringLiteral("document-edit"))));
        actualiza->addWidget(w.Button(Borrar, QStringLiteral("&Borrar"), ThemeIcon(QStringLiteral("list-remove"))));
        listas->addLayout(actualiza, 2, 1);
        // The six fields above, three pairs to a row, take rows 0 and 1, so row 3 is free for the
        // lists. They span the six columns used by those pairs.
        grid->addLayout(listas, 3, 0, 1, 6);
        grid->setColumnStretch(5, 1);
        todo->addWidget(servicio, 1);
    }

    // --- Events.

    Level TakeWindowEvent() override {
        // Runs before the base class handles the same event, so the captions, hidden groups and
        // tax record are in place when its own opening steps run.
        if (Event() == Event::OpenWindow) AlAbrir();
        if (Event() == Event::AlertKey) TeclaVentana(Keycode());
        return FormManager::TakeWindowEvent();
    }

    // Both programs are started with the program's directory as their working directory. The
    // second also gets one argument, a slash followed by the installation's code, read from the
    // installation data at each use.
    void TeclaVentana(int key) {
        if (key == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined())
            StartProgram(ProgramaCalculadora(), {}, GLO::RUTAPROG);
        else if (key == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined())
            StartProgram(QDir(GLO::RUTAPROG).filePath(ExecutableName(QStringLiteral("QorCalcBC"))),
                         {QLatin1Char('/') + LeeInstalacion().codigoA}, GLO::RUTAPROG);
    }

    // Esc, Up and Shift+Tab in the first address line leave the window as
    // its close button does.
    Level TakeFieldEvent() override {
        // The test does not look at which key was pressed. Alerting one more key on this field in
        // Init() would make that key close the form too, so such a key would need its own check
        // here. The answer is RequestCancelled, and the base class is not called for the event.
        if (Event() == Event::AlertKey && Field() == Direcc1) {
            SetResponse(RequestCancelled);
            End();
            return Level::Benign;
        }
        return FormManager::TakeFieldEvent();
    }

    Level TakeSelected(int feq) override {
        if (feq == Direcc1)
            DejaTeclasCierre();
        else
            Remapea();
        return FormManager::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        // OK is dealt with entirely here and does not reach the base class as an accepted control.
        // The pending text of the field being edited is taken first, because pressing the button
        // by its shortcut can leave it uncommitted; if it is refused, nothing is saved.
        if (feq == Aceptar) {
            // An OK pressed while leaving a field that was just refused is
            // no attempt to save: the user has just been told what is wrong.
            if (recienDetenido_) return Level::Notify;
            // Only what the user typed is taken: a counter wider than its
            // entry keeps its stored value unless edited.
            if (!Window().CommitPending()) return Level::Notify;
            return TakeCompleted();
        }
        // The save does not check the line lengths again: a stored length
        // outside its rule (one the opening left alone) never blocks it.
        if (EsLongitud(feq)) return guardando_ ? Level::Benign : ReglaLongitud(feq);
        // The base class goes first and can refuse the value. Only an accepted one goes on to
        // CampoAceptado(), so the dependent groups and captions do not follow a value that was
        // turned down.
        if (const Level level = FormManager::TakeAccepted(feq); level != Level::Benign) return level;
        return CampoAceptado(feq);
    }

    Level CampoAceptado(int feq) {
        ::Window& w = Window();
        // A case that ends in break goes on to the Display() at the bottom, which redraws the
        // echoes and hidden controls. A case that returns has either redrawn by itself or refused
        // the value, and controls not listed change nothing else on the form.
        switch (feq) {
        case UsaOperaciones:
            // A document classifier cannot be compulsory when it is not in use, so turning the
            // first off clears the second in the record, and the redraw below clears its box.
            if (PAR.USAOPERACIONES == 0) PAR.OPEROBLIGA = 0;
            break;
        case ConEspecial: MuestraRetenciones(PAR.CONESPECIAL != 0); break;
        case NroAutoSer: Muestra({Prompt(ContadorSer), ContadorSer}, PAR.NROAUTOSER == 1); break;
        case FacXRegimen: Muestra({GrupoRegimen}, PAR.FACXREGIMEN == 1); break;
        case NomRegimen1: w.SetText(Prompt(NroIniFac), PAR.NOMREGIMEN1.Clipped() + QLatin1Char(':')); break;
        case TitPrecio1:
        case TitPrecio2:
        case TitPrecio3: RotulaPrecios(); break;
        case FecCierre:
            // The same year rule is part of the checks in TakeCompleted(), which cover the case
            // where the date was never touched. Here it stops the user at the field, and Detiene()
            // keeps an OK pressed in the same moment from starting a save.
            if (!AnoCierreValido(PAR.FECCIERRE, YearOf(Clock::Today()))) return Detiene(Refuse(FecCierre, AnoNoValido));
            break;
        case AplicaEstadProd:
            Muestra({Prompt(FecPerIni), FecPerIni, Prompt(FecPerFin), FecPerFin}, PAR.APLICAESTADPROD == 1);
            break;
        case CodPro: return AceptaServicio();
        case BuscaServicio: BuscaServicios(); break;
        case ActivarIvaReducido: MuestraDescuento(); break;
        // Nothing to compute: these cases exist so that the redraw below is reached, since the
        // echoes read the record directly. Falling to the default would return without it.
        case IdImpuesto:
        case IdImpuesto2:
        case IdImpuesto3: break;   // the captions that end with the tax's name
        case ActImp2: Muestra({GrupoImp2}, PAR.ACTIMP2 == 1); break;
        case ActImp3: Muestra({GrupoImp3}, PAR.ACTIMP3 == 1); break;
        case Igtf: MuestraIgtf(); break;
        case UsaCamposAdd: MuestraCamposAdicionales(); break;
        case ActMsn: Muestra({GrupoSms}, PAR.ACT_MSN == 1); break;
        case Reconversion: MuestraReconversion(); break;
        case ActivarDravik: Muestra({GrupoServicio}, PAR.ACTIVARDRAVIK == 1); break;
        case Limpiar: LimpiaRegistro(); break;
        case Registrar: RegistraAplicacion(); break;
        default: return Level::Benign;
        }
        w.Display();
        return Level::Benign;
    }

    Level TakeNewSelection(int feq) override {
        // Choosing another button changes the currency fields at once, without waiting for the
        // option to be accepted when the user leaves it. CampoAceptado() repeats the step on
        // acceptance, with the same result.
        if (feq == Reconversion) MuestraReconversion();
        return FormManager::TakeNewSelection(feq);
    }

    // A line length outside its dictionary rule turns red and keeps the
    // focus; back within the rule it takes its colour again.
    Level ReglaLongitud(int feq) {
        // Rebuilds the record field's name from the control number: the control DesAmp(3) gives
        // "DESAMP03" and LngObs(10) gives "LNGOBS10". Testing against DesAmp(1) alone is enough
        // only while the DesAmp numbers lie above the LngObs ones.
        const QString campo = feq >= DesAmp(1)
                                  ? QStringLiteral("DESAMP%1").arg(feq - DesAmp(1) + 1, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("LNGOBS%1").arg(feq - LngObs(1) + 1, 2, 10, QLatin1Char('0'));
        QWidget* control = Window().Find(feq)->Widget();
        // The rule is taken from the table's definition and applied to the value already in the
        // record buffer, so the limits are not repeated in this form. Any result but zero means
        // the value breaks the rule.
        if (Table().OnBuffer().ValidateField(Table().FieldNumber(campo)) != 0) {
            // The colours are saved at the first failure alone. On a second failure in a row the
            // control is already red, and saving again would make red the colour to restore.
            if (!fallidos_.count(feq)) fallidos_[feq] = control->palette();
            Window().SetColor(feq, kRojo);
            Select(feq);
            return Detiene(Level::Notify);
        }
        // The saved entry is removed once used, so a later failure of the same control saves its
        // colours anew.
        if (const auto fallido = fallidos_.find(feq); fallido != fallidos_.end()) {
            control->setPalette(fallido->second);
            fallidos_.erase(fallido);
        }
        return Level::Benign;
    }

    // The service code must be an inventory code; an unknown one opens the
    // services list, and leaving it without a choice keeps the focus here.
    Level AceptaServicio() {
        // The automatic service is optional, so an empty code is accepted without a search.
        if (PAR.CODPRO.Blank()) return Level::Benign;
        // The search goes through the shared inventory record, which is also where the services
        // list leaves its choice. Line by line: the typed code is looked up; if unknown, the list
        // opens; if the user picks a row, its code replaces the typed one.
        INV.CODPRO = PAR.CODPRO.Str();
        if (Access<INVENTML>().TryFetch(INVENTML::KEYINV01) == Level::Benign) return Level::Benign;
        if (Run(ProcServicios, SelectRecord) == RequestCompleted) {
            PAR.CODPRO = INV.CODPRO.Str();
            Window().Display();
            return Level::Benign;
        }
        // Reached when the list was left without a choice. The typed code stays in the field for
        // correction, the focus returns to it, and Detiene() keeps an OK pressed meanwhile from
        // saving it.
        Window().Display();
        Select(CodPro);
        return Detiene(Level::Notify);
    }

    Level Detiene(Level level) {
        // Raises a flag that lasts only for the events now being handled. A zero timer fires once
        // the pending events are done, so an OK click that caused the field to be left still finds
        // the flag up and is ignored, while a later click finds it down. The window is the timer's
        // context: if it is destroyed first, the lambda is not called and does not touch a dead
        // object.
        recienDetenido_ = true;
        QTimer::singleShot(0, &Window(), [this] { recienDetenido_ = false; });
        return level;
    }

    void BuscaServicios() {
        // Unlike AceptaServicio(), the list opens whether or not the code is known, and leaving it
        // without a choice changes nothing and holds no focus. The redraw comes from
        // CampoAceptado() after this returns.
        Update();
        INV.CODPRO = PAR.CODPRO.Str();
        if (Run(ProcServicios, SelectRecord) == RequestCompleted) PAR.CODPRO = INV.CODPRO.Str();
    }

    // Reached through Run() with one of this form's procedure numbers, and by the buttons of the
    // recipients list. A number that is not handled here does nothing, so a new list or form needs
    // its branch in this function.
    void CallProcedure(int number) override {
        if (number == ProcServicios)
            QORINVENTARIO::SERVICIOS_BRW();
        else if (number == ProcDestinatario)
            Update_USU_NotiFy();
    }

    // --- Notification service.

    void LimpiaRegistro() {
        // Forgets the registration on this side alone; the service is not told. The emptied number
        // belongs to the company record, so it is stored when the form is saved and not before.
        Update();
        PAR.IDDRAVIK = 0;
        DCT::TOKENDRAVIK = QString();
    }

    void RegistraAplicacion() {
        Update();
        // Host and port are required only while the service is active. The check comes before the
        // waiting window opens, so returning here leaves nothing open.
        if (PAR.ACTIVARDRAVIK == 1 && (PAR.HOSTNOTIFY.Blank() || PAR.PUERTONOTIFY == 0)) {
            Message(QStringLiteral("No indicó la información del host."), kErrorServicio, Icon::Stop);
            Select(Host);
            return;
        }
        GLO::MENSAJE = QStringLiteral("Un momento por favor registrando Dravik...");
        // From here on there is no early return: every path has to reach the Close() at the end,
        // or the waiting window would stay over the form.
        WINDOW_MEN.Open();
        WINDOW_MEN.Display();
        // The service calls take host and port from these station values, here and in
        // PreguntaSesion() and Retira(). Copying them now makes the call use what was just typed,
        // even though the record has not been saved.
        DCT::HOSTNOTIFY = PAR.HOSTNOTIFY;
        DCT::PUERTONOTIFY = PAR.PUERTONOTIFY;
        // Cleared before the call so that the number of an earlier registration is not left
        // standing beside a new attempt. It gets a value again only if the service answers 0, its
        // code for success.
        PAR.IDDRAVIK = 0;
        const RegistroAplicacion app{PAR.IDINSTALACION1.Clipped(),  PAR.IDINSTALACION2.Clipped(),
                                     PAR.NOMBRE.Clipped(),          kCodigoAplicacion,
                                     PAR.USUARIO_SMS_EMP.Clipped(), PAR.CLAVE_SMS_EMP.Clipped()};
        long registro = 0;
        const int resultado =
            CorvelNotificationCli::Current().registerApp(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY, app, &registro);
        if (resultado != 0) {
            Message(QStringLiteral("Ocurrió un error al intentar registrar la aplicación. Error: ") +
                        QString::number(resultado),
                    kErrorServicio, Icon::Stop);
            PAR.IDDRAVIK = 0;
        } else {
            PAR.IDDRAVIK = static_cast<Long>(registro);
            // Asked only after a successful registration, because starting a session needs the
            // number just stored in PAR.IDDRAVIK.
            PreguntaSesion();
        }
        Window().Display();
        WINDOW_MEN.Close();
    }

    void PreguntaSesion() {
        // No is the default button, so pressing Enter without reading does not start a session.
        // Declining leaves the new registration in place.
        const int respuesta =
            Message(QStringLiteral("Proceso culminado con exito, ¿Desea iniciar sesión de Dravik?"),
                    QStringLiteral("Mensaje de confirmación"), Icon::Question, Button::Yes | Button::No, Button::No);
        if (respuesta != Button::Yes) return;
        GLO::MENSAJE = QStringLiteral("Iniciando sesión de Dravik....");
        WINDOW_MEN.Display();
        // Replaced in both outcomes: by the session's token when the service answers 0, by an
        // empty text when it fails. No earlier token survives an attempt.
        DCT::TOKENDRAVIK = QStringLiteral("0");
        QString token;
        const int resultado = CorvelNotificationCli::Current().initSession(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY,
                                                                           PAR.IDDRAVIK, &token);
        if (resultado != 0) {
            Message(QStringLiteral("Error en inicio de sesión. Error: ") + QString::number(resultado), kErrorServicio,
                    Icon::Stop);
            DCT::TOKENDRAVIK = QString();
            return;
        }
        DCT::TOKENDRAVIK = token;
    }

    // A user dropped on the recipients list becomes a recipient kept here
    // only; the recipient form registers it at the service.
    void AgregaDestinatario() {
        if (const std::optional<SECUSUML> fila = Resaltada<SECUSUML>(usuarios_)) {
            SECUSUML usuario;
            // Only the code is taken from the list's row. The user is then read again from the
            // table, because the recipient also needs CLAVE, which is not among the list's
            // columns, and because the row may be older than the stored user. If the user no
            // longer exists, nothing is added.
            usuario.CODUSER = fila->CODUSER.Str();
            if (Access<SECUSUML>(usuario).TryFetch(SECUSUML::KEYSEC01) == Level::Benign) {
                // An empty record first, so the service number or any other field of a recipient
                // handled earlier does not pass to the new one.
                SECN = SECUSUNOTIFY();
                SECN.CODUSER = usuario.CODUSER.Str();
                SECN.DESCRIP = usuario.DESCRIP.Str();
                SECN.CLAVE = usuario.CLAVE.Str();
                Access<SECUSUNOTIFY>().TryInsert();
            }
        }
        Refresca();
    }

    // A recipient dropped on the users list stops being one, here and, when
    // the program has a session, at the service (after the local rows).
    void RetiraDestinatario() {
        if (const std::optional<SECUSUNOTIFY> fila = Resaltada<SECUSUNOTIFY>(destinatarios_)) {
            SECUSUNOTIFY destinatario;
            destinatario.CODUSER = fila->CODUSER.Str();
            if (Access<SECUSUNOTIFY>(destinatario).TryFetch(SECUSUNOTIFY::KEYSECN01) == Level::Benign) {
                // Retira() works on the shared SECN record, so the recipient just read is put
                // there before the call. If it was removed meanwhile the read fails, and the lists
                // are merely refreshed.
                SECN = destinatario;
                Retira();
            }
        }
        Refresca();
    }

    void Retira() {
        // The decision depends on the application's number, the session token and the recipient's
        // own service number. It yields three independent answers: a notice to show, whether to
        // delete here, and whether the service has to be told.
        const Retiro retiro = DecideRetiro(PAR.IDDRAVIK, DCT::TOKENDRAVIK.Str(), SECN.NROREGISTRO);
        if (!retiro.aviso.isEmpty()) Message(retiro.aviso, kError, Icon::Stop);
        // The order of the conditions is the order of the work. The local deletion runs only if
        // allowed, and the service is called only if that deletion succeeded and the decision asks
        // for it.
        if (!retiro.borraLocal || BorraDestinatario() != Level::Benign || !retiro.llamaServicio) return;
        // SECN still has to hold the deleted recipient at this point, since its service number
        // identifies the user to remove. A failure here is told to the user but does not bring the
        // local rows back.
        const int resultado = CorvelNotificationCli::Current().delUser(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY,
                                                                       DCT::TOKENDRAVIK.Str(), SECN.NROREGISTRO);
        if (resultado != 0)
            Message(QStringLiteral("Ocurrió un error al intentar eliminar el usuario en servicio de notificaciones. "
                                   "Error: ") +
                        QString::number(resultado),
                    kErrorServicio, Icon::Stop);
    }

    void Refresca() {
        // Both lists are read again whichever way the row was dragged, and also when nothing was
        // changed, so they show what the tables now hold.
        usuarios_.Refresh();
        destinatarios_.Refresh();
        Window().Display();
    }

    // --- Saving.

    Level TakeCompleted() override {
        // The window opens even when the company record could not be read, and its fields then do
        // not reflect the stored company. This test is what keeps them from being written over it.
        if (!empresaLeida_) {
            Message(QStringLiteral("Los parámetros de la empresa no pudieron leerse al abrir; no se grabarán."), kError,
                    Icon::Stop);
            return Level::Notify;
        }
        // The checks come before anything in the record is altered, so a refused save leaves the
        // user's values as typed. The rules name a field of their own kind, which CampoDe() turns
        // into the control to return to.
        if (const Rechazo rechazo = ValidaParametros(PAR, YearOf(Clock::Today())); rechazo.Hay())
            return Refuse(CampoDe(rechazo.campo), rechazo.texto);
        if (!CheckRange(Window(), Decimal(PAR.FEC_PER_INI), Decimal(PAR.FEC_PER_FIN), FecPerIni)) return Level::Notify;
        // The comparison is with the copy taken on opening, not with the file, so numbers that
        // other stations advanced in the meantime do not raise the question. Changing a counter
        // from 120 to 125 does; typing 120 again does not. Answering No, the default, goes back to
        // the invoice counter with nothing written.
        if (ContadoresDe(PAR) != contadores_ && !ConfirmaContadores()) {
            Select(NroIniFac);
            return Level::Notify;
        }
        // These two steps change the record, so they wait until every check and the confirmation
        // have passed. They must still come before the base class writes, or their results would
        // not be stored.
        LimpiaImpuestosInactivos(PAR);
        PAR.FECCIERRE = CierreAFinDeMes(PAR.FECCIERRE);
        // While this is up, TakeAccepted() lets the line lengths pass. It has to be lowered before
        // any return, or the lengths would go unchecked for as long as the window stayed open.
        guardando_ = true;
        const Level level = FormManager::TakeCompleted();
        guardando_ = false;
        // A write that failed leaves the response other than RequestCompleted. The globals are
        // then not refreshed and the key substitutions stay, because the window remains in use.
        if (Response() != RequestCompleted) return level;
        RefrescaGlobales();
        Window().ClearAliases();
        return level;
    }

    // Translates the rule's field into a control of this form. Whatever has no case goes to the
    // closing date, so a new kind of rejection needs its own case for the focus to land on the
    // right field.
    static int CampoDe(CampoRechazo campo) {
        switch (campo) {
        case CampoRechazo::FechaPeriodoInicial: return FecPerIni;
        case CampoRechazo::Categoria1: return NomCat1;
        case CampoRechazo::Categoria2: return NomCat2;
        case CampoRechazo::Categoria3: return NomCat3;
        default: return FecCierre;
        }
    }

    static bool ConfirmaContadores() {
        return Message(QStringLiteral("Fueron modificados los valores de los contadores de documentos.|Esta seguro de "
                                      "aplicar el cambio."),
                       QStringLiteral("Mensaje de Confirmación"), Icon::Question, Button::Yes | Button::No,
                       Button::No) == Button::Yes;
    }

    // Written with the company record, in one transaction with it: a
    // failure here undoes the record's write too.
    Level GrabaIgtfYEstacion() {
        IGT1.NUMERO = 1;
        // The number chosen in the option goes back into the record as text, the reverse of the
        // conversion in AlAbrir().
        IGT1.TIPOOPERACION = QString::number(igtfTipo_);
        // Skipped when the tax record was neither read nor created on opening, since there is then
        // no earlier content to compare with. The station keys below are written all the same.
        if (igtfLeido_ && Access<IGTFCONFIG>().TryUpdateChanged(igtfComoLeido_) != Level::Benign) {
            Message(QStringLiteral("Error grabando la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return Level::Notify;
        }
        // The keys are gathered first and written in one call. The file is not part of the
        // database transaction and could not be undone with it, so it comes last: by then the tax
        // record has been accepted, and a failure here still undoes both records.
        IniFile::Batch claves;
        AgregaClaves(claves, ClavesParametrosGenerales(porA_, porB_, porC_));
        IniFile ini(ArchivoMeridanIni());
        if (!ini.Write(claves)) {
            Message(QStringLiteral("No se pudo grabar la configuración de la estación. Error: ") + ini.ErrorText(),
                    kError, Icon::Stop);
            return Level::Notify;
        }
        // Moved forward only when all the steps succeeded. Done earlier, a save undone because of
        // the file would leave this copy holding values that are not stored, and the next attempt
        // would compare against them.
        if (igtfLeido_) igtfComoLeido_ = IGT1;
        return Level::Benign;
    }

    void RefrescaGlobales() {
        // The record is read back because the save writes just the edited fields: the ones other
        // stations changed meanwhile, such as the counters, are older in this buffer than in the
        // file. If this read fails the save still stands, and the program's globals keep their
        // previous values.
        if (const LecturaEmpresa empresa = LeeRegistroEmpresa(); !empresa) {
            Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + empresa.error, kError,
                    Icon::Stop);
            return;
        }
        RefrescaEmpresaTrasParametros();
        FijaPeriodoProceso(GLO::FECCIERRE);
    }

    // The lists browse through the shared records SEC and SECN. The drop handlers also use SECN,
    // one more reason for them to end with a refresh of the lists.
    BrowseClass usuarios_{*this, ListaUsuarios, SEC};
    BrowseClass destinatarios_{*this, ListaDestinatarios, SECN};
    // Stays false when the record could not be read on opening, and nothing sets it later, so such
    // a window cannot save until it is closed and opened again.
    bool empresaLeida_ = false;
    // Raised only around the base class's save in TakeCompleted().
    bool guardando_ = false;
    bool recienDetenido_ = false;   // a field's check failed in the events being handled now
    // True when the tax record exists in the table and igtfComoLeido_ matches it, either because
    // it was read or because it was just created.
    bool igtfLeido_ = false;
    IGTFCONFIG igtfComoLeido_;
    // The operation type as the option needs it, a number. The text in the tax record is brought
    // up to date at the moment of saving.
    Long igtfTipo_ = 0;
    // Rates A, B and C of this station, with two decimals. They come from its file and go back to
    // it, and so are not part of what the company record compares.
    Dec<7, 2> porA_, porB_, porC_;
    Contadores contadores_;
    std::map<int, QPalette> fallidos_;   // controls failing their rule, with the colours they had
};

}   // namespace

// The window object lives just for this call, so flags, copies and saved colours start afresh each
// time. The records it edits are shared by the program, and what was accepted in them stays after
// the window is gone.
void UpdateParameML() { UpdateParameMLWindow().Run(); }

}   // namespace admin

// The electronic-invoicing window. Its fields are bound to the globals, so
// what is typed is in force at once, saved or not; switching the test mode
// shows the stored values of the other section in their place. Enter moves
// to the next field once the window has been opened with electronic
// invoicing active, and from then on for the rest of the run.
#include "front/config/station/FacturaElectronicaConfig.h"

#include "common/globals.h"
#include "common/globals_factelec.h"
#include "common/globals_station.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormLayout.h"
#include "common/ui/Message.h"
#include "common/ui/RangeCheck.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/ConfiguracionFacElec.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>

namespace admin {
namespace {

using namespace FacturaElectronicaConfigFeq;
using namespace Layout;

bool enterSwitch = false;

// The numbering globals of one electronic document.
struct Numeracion {
    const char* titulo;
    Long& ultima;
    CString<9>& prefijo;
    Long& desde;
    Long& hasta;
};

std::vector<Numeracion> Documentos() {
    return {
        {"Facturación :", DCT::ULTIMAFACTURAELECTRONICA, DCT::PREFIJOFACTELECT, DCT::DESDEFACTELECT,
         DCT::HASTAFACTELECT},
        {"NC de Venta :", DCT::ULTIMAFACTURAELECTRONICA_NC, DCT::PREFIJOFACTELECT_NC, DCT::DESDEFACTELECT_NC,
         DCT::HASTAFACTELECT_NC},
        {"ND de Venta :", DCT::ULTIMAFACTURAELECTRONICA_ND, DCT::PREFIJOFACTELECT_ND, DCT::DESDEFACTELECT_ND,
         DCT::HASTAFACTELECT_ND},
    };
}

const QString kNumero = QStringLiteral("@n_9");

class FacturaElectronicaConfigWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("FacturaElectronicaConfig"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        SetCancelControl(Cancelar);
        LeeInterruptoresFacElec();
        if (GLO::IMPELECTRONICA == 1) {
            enterSwitch = true;
            LeeSeccionEnUso();
        } else {
            GLO::MODOPRUEBA = 0;
        }
        // Opened only once the switches have shown or hidden what they rule,
        // so that it is centred at the size it keeps, and on the activation
        // check box, the first field a person sees: the first of the Tab
        // order lies in the settings group, hidden while invoicing is off.
        MuestraSegunInterruptores();
        Select(Activa);
        Open();
        Window().Display();
        if (enterSwitch) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Configuración de Facturación electrónica"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("document-properties")));
        w.Body()->addWidget(BuildAjustes());
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        // Made last, so that the keyboard reaches them after the settings.
        QWidget* interruptores = Make(w, Line({Check(Activa, "  ¿Facturación Electrónica activada?", GLO::IMPELECTRONICA),
                                               Check(ModoPrueba, " ¿Modo prueba?", GLO::MODOPRUEBA)}));
        w.Body()->insertWidget(0, interruptores);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // The settings, then the numbering of each document, in four pairs of
    // prompt and entry; the long texts run across the whole group.
    QGroupBox* BuildAjustes() {
        ::Window& w = Window();
        Items campos = {
            Across(4, Layout::Field(Token, TokenPrompt, "Token enterprise", GLO::TOKENEMPRESA, "@s90")),
            Across(4, Secret(TokenPassword, TokenPasswordPrompt, "Token password", GLO::TOKENPASSWORD, "@s90")),
            Across(4, Layout::Field(Url, UrlPrompt, "URL", GLO::URL, "@s100")),
            Across(2, Layout::Field(Usuario, UsuarioPrompt, "Usuario", DCT::USUARIOFACTELECT, "@s20")),
            Across(2, Secret(Clave, ClavePrompt, "Contraseña", DCT::CLAVEFACTELECT, "@s20")),
            Across(4, Layout::Field(Correo, CorreoPrompt, "Correo Electrónico", DCT::CORREOFACTELECT, "@s120")),
        };
        const std::vector<Numeracion> documentos = Documentos();
        for (int d = 0; d < int(documentos.size()); ++d) {
            const Numeracion& n = documentos[d];
            const auto campo = [d](Parte parte, Parte prompt, const char* texto, const Binding& valor,
                                   const QString& picture) {
                return Layout::Field(Documento(d, parte), Documento(d, prompt), QString::fromUtf8(texto), valor,
                                     picture);
            };
            campos.insert(campos.end(),
                          {Widget(Separador, 4), Heading(Documento(d, Titulo), QString::fromUtf8(n.titulo)),
                           campo(Ultima, UltimaPrompt, "Último Correlativo", n.ultima, kNumero),
                           campo(Prefijo, PrefijoPrompt, "Prefijo", n.prefijo, "@s8"),
                           campo(Desde, DesdePrompt, "Desde", n.desde, kNumero),
                           campo(Hasta, HastaPrompt, "Hasta", n.hasta, kNumero)});
        }
        QGroupBox* grupo = w.Group(Ajustes, QString());
        QGridLayout* grid = Fill(w, grupo, campos, 4);
        // The room is shared by the four entries of a line.
        grid->setColumnStretch(8, 0);
        for (int column : {1, 3, 5, 7}) grid->setColumnStretch(column, 1);
        return grupo;
    }

    static QWidget* Separador(::Window& w) {
        auto* linea = new QFrame(&w);
        linea->setFrameShape(QFrame::HLine);
        linea->setFrameShadow(QFrame::Sunken);
        return linea;
    }

    static void LeeSeccionEnUso() {
        if (GLO::MODOPRUEBA == 1) LeeFacElecPrueba();
        else LeeFacElecProduccion();
    }

    void MuestraSegunInterruptores() {
        const VisibilidadFacElec v = VisibilidadPara(GLO::IMPELECTRONICA == 1, GLO::MODOPRUEBA == 1);
        Muestra(ModoPrueba, v.modoPrueba);
        Muestra(Ajustes, v.ajustes);
        Muestra(CorreoPrompt, v.correo);
        Muestra(Correo, v.correo);
    }

    void Muestra(int feq, bool visible) {
        if (visible) Window().Unhide(feq);
        else Window().Hide(feq);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::AlertKey && Keycode() == Keys::Enter && enterSwitch) Window().EnterAsTab();
        return WindowManager::TakeWindowEvent();
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case Activa:
            if (GLO::IMPELECTRONICA == 1) LeeSeccionEnUso();
            MuestraSegunInterruptores();
            return Level::Benign;
        case ModoPrueba:
            LeeSeccionEnUso();
            MuestraSegunInterruptores();
            return Level::Benign;
        case Aceptar: return Acepta();
        default: return WindowManager::TakeAccepted(feq);
        }
    }

    // A write that fails is told and the window stays open with what was
    // typed, so that nothing is lost and the user may try again.
    Level Acepta() {
        if (!Update()) return Level::Notify;
        int documento = 0;
        for (const Numeracion& n : Documentos()) {
            if (!CheckRange(Window(), Decimal(n.desde), Decimal(n.hasta), Documento(documento++, Desde),
                            RangeOf::Numbers))
                return Level::Notify;
        }
        const int answer = Message(QStringLiteral("¿Desea salvar los valores modificados?"), QStringLiteral("Pregunta..."),
                                   Icon::Exclamation, Button::Yes | Button::No, Button::No);
        QString error;
        if (answer == Button::Yes && !GrabaFacElec(&error)) {
            Message(QStringLiteral("No se pudo grabar la configuración de facturación electrónica. Error: ") + error,
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
            return Level::Notify;
        }
        return TakeCompleted();
    }

    Level Kill() override {
        GLOBALRESPONSE = Response() == RequestCompleted ? RequestCompleted : RequestCancelled;
        return WindowManager::Kill();
    }
};

}  // namespace

void FacturaElectronicaConfig() { FacturaElectronicaConfigWindow().Run(); }

}  // namespace admin

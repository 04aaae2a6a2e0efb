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
#include "common/ui/Message.h"
#include "common/ui/RangeCheck.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/ConfiguracionFacElec.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

using namespace FacturaElectronicaConfigFeq;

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

const QString kNumero = QStringLiteral("@n11");

class FacturaElectronicaConfigWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("FacturaElectronicaConfig"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        SetCancelControl(Cancelar);
        Open();
        LeeInterruptoresFacElec();
        if (GLO::IMPELECTRONICA == 1) {
            enterSwitch = true;
            LeeSeccionEnUso();
        } else {
            GLO::MODOPRUEBA = 0;
        }
        MuestraSegunInterruptores();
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
        auto* interruptores = new QHBoxLayout;
        interruptores->addWidget(
            w.Check(Activa, QStringLiteral("  ¿Facturación Electrónica activada?"), GLO::IMPELECTRONICA));
        interruptores->addWidget(w.Check(ModoPrueba, QStringLiteral(" ¿Modo prueba?"), GLO::MODOPRUEBA));
        interruptores->addStretch(1);
        w.Body()->insertLayout(0, interruptores);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    QGroupBox* BuildAjustes() {
        ::Window& w = Window();
        QGroupBox* grupo = w.Group(Ajustes, QString());
        auto* grid = new QGridLayout(grupo);
        int row = 0;
        const auto line = [&](int promptFeq, const QString& prompt, QLineEdit* entry, int span = 7) {
            grid->addWidget(w.Prompt(promptFeq, prompt), row, 0);
            grid->addWidget(entry, row, 1, 1, span);
            ++row;
        };
        line(TokenPrompt, QStringLiteral("Token enterprise"), w.Entry(Token, GLO::TOKENEMPRESA, QStringLiteral("@s90")));
        line(TokenPasswordPrompt, QStringLiteral("Token password"),
             w.Password(TokenPassword, GLO::TOKENPASSWORD, QStringLiteral("@s90")));
        line(UrlPrompt, QStringLiteral("URL"), w.Entry(Url, GLO::URL, QStringLiteral("@s100")));
        grid->addWidget(w.Prompt(UsuarioPrompt, QStringLiteral("Usuario")), row, 0);
        grid->addWidget(w.Entry(Usuario, DCT::USUARIOFACTELECT, QStringLiteral("@s20")), row, 1, 1, 3);
        grid->addWidget(w.Prompt(ClavePrompt, QStringLiteral("Contraseña")), row, 4);
        grid->addWidget(w.Password(Clave, DCT::CLAVEFACTELECT, QStringLiteral("@s20")), row, 5, 1, 3);
        ++row;
        line(CorreoPrompt, QStringLiteral("Correo Electrónico"),
             w.Entry(Correo, DCT::CORREOFACTELECT, QStringLiteral("@s120")));
        const std::vector<Numeracion> documentos = Documentos();
        for (int d = 0; d < int(documentos.size()); ++d) BuildNumeracion(grid, row, d, documentos[d]);
        for (int column : {1, 3, 5, 7}) grid->setColumnStretch(column, 1);
        grupo->setMinimumWidth(720);
        return grupo;
    }

    void BuildNumeracion(QGridLayout* grid, int& row, int d, const Numeracion& n) {
        ::Window& w = Window();
        auto* linea = new QFrame(&w);
        linea->setFrameShape(QFrame::HLine);
        linea->setFrameShadow(QFrame::Sunken);
        grid->addWidget(linea, row++, 0, 1, 8);
        QLabel* titulo = w.String(Documento(d, Titulo), QString::fromUtf8(n.titulo));
        QFont bold = titulo->font();
        bold.setBold(true);
        titulo->setFont(bold);
        grid->addWidget(titulo, row++, 0, 1, 8);
        const auto pair = [&](int column, Parte prompt, const QString& text, QLineEdit* entry) {
            grid->addWidget(w.Prompt(Documento(d, prompt), text), row, column);
            grid->addWidget(entry, row, column + 1);
        };
        pair(0, UltimaPrompt, QStringLiteral("Último Correlativo"), w.Entry(Documento(d, Ultima), n.ultima, kNumero));
        pair(2, PrefijoPrompt, QStringLiteral("Prefijo"), w.Entry(Documento(d, Prefijo), n.prefijo, QStringLiteral("@s8")));
        pair(4, DesdePrompt, QStringLiteral("Desde"), w.Entry(Documento(d, Desde), n.desde, kNumero));
        pair(6, HastaPrompt, QStringLiteral("Hasta"), w.Entry(Documento(d, Hasta), n.hasta, kNumero));
        ++row;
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
            if (!CheckRange(Window(), Decimal(n.desde), Decimal(n.hasta), Documento(documento++, Desde)))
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

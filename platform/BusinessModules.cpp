/*
 * Turns the call of a business procedure into a journal entry and a window that describes it. A
 * public function passes its name to Open, which finds the row in the Procedures table, has Record
 * append the call to the BusinessCalls journal and runs a StandInWindow until the user closes it.
 * CONSULTASERVICIOS finds and records in the same way but shows a dialog that does not hold up its
 * caller, and RecordBusinessCall does the journal half alone. Rows are looked up by name without
 * the library, so a name must not appear under two libraries.
 */
#include "platform/BusinessModules.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/WindowManager.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One row of the table. The pointers refer to string literals; library and name are read as
// Latin-1, the title as UTF-8 because of its accents.
struct Procedure {
    const char* library;
    const char* name;
    const char* title;
};

// Built on the first call and unchanged after that, so references to its rows stay valid; Find and
// StandInWindow depend on it.
const std::vector<Procedure>& Procedures() {
// The # operator turns the names into text: X(QORBANCOS, BANCOS_BRW, "Bancos") becomes
// {"QORBANCOS", "BANCOS_BRW", "Bancos"}. The trailing comma lets the hand-written rows follow the
// list directly.
#define MERIDAN_PROCEDURE_ROW(LIBRARY, NAME, TITLE) {#LIBRARY, #NAME, TITLE},
    static const std::vector<Procedure> rows = {
        MERIDAN_BUSINESS_PROCEDURES(MERIDAN_PROCEDURE_ROW)
        {"QORGLOBAL", "APERTURARCERRARCAJA", "Apertura de caja"},
        {"QORINVENTARIO", "SERVICIOS_BRW", "Servicios"},
        {"QORVENTAS", "ZONAS_BRW", "Zonas"},
        {"QORCAJA", "DENOMINACION", "Administrar denominaciones"},
        {"QORCAJA", "CONTENIDOAPERTURACIERRECAJA", "Contenido de la apertura de caja"},
        {"QORCONSULTAS", "CONSULTASERVICIOS", "Consulta de servicios"},
    };
#undef MERIDAN_PROCEDURE_ROW
    return rows;
}

// Compares names exactly, case included. An unknown name gives a row of empty strings rather than
// a failure, so callers need no null check.
const Procedure& Find(const QString& name) {
    static const Procedure none{"", "", ""};
    for (const Procedure& p : Procedures())
        if (name == QLatin1String(p.name)) return p;
    return none;
}

// The values stand in the field order of BusinessCall. The caller gets its own copy, since a
// reference into the journal would dangle once a later push_back moves the vector or a test clears
// it.
BusinessCall Record(const Procedure& procedure, const QStringList& arguments) {
    BusinessCall call{QString::fromLatin1(procedure.library), QString::fromLatin1(procedure.name), arguments,
                      GLO::MOVIMIENTO, GLO::TIPSALIDA, GLO::TIPCOMPRA, GLO::TIPREG, DCT::COMPRAVENTA};
    BusinessCalls().push_back(call);
    return call;
}

// The names and arguments go in through one arg call, which does not expand a "%1" that an
// argument happens to contain.
QString Describe(const BusinessCall& call, const Procedure& procedure) {
    QString text = QStringLiteral("<p><b>%1</b></p><p>Ventana del módulo %2, procedimiento %3%4.</p>")
                       .arg(QString::fromUtf8(procedure.title), call.library, call.name,
                            call.arguments.isEmpty() ? QString()
                                                     : QStringLiteral(" (") + call.arguments.join(QStringLiteral(", ")) +
                                                           QLatin1Char(')'));
    text += QStringLiteral("<p>Documento: movimiento %1, tipo de salida %2, tipo de compra %3, registro %4, "
                           "compra-venta %5.</p>")
                .arg(call.movimiento)
                .arg(call.tipSalida)
                .arg(call.tipCompra)
                .arg(call.tipReg)
                .arg(call.compraVenta);
    return text;
}

// The window a business procedure opens here: it names the window it stands
// for and the document it was asked for. "Aceptar" answers 1, "Cerrar" (and
// Esc, which presses it) 0.
class StandInWindow final : public WindowManager {
public:
    StandInWindow(const Procedure& procedure, const BusinessCall& call) : procedure_(procedure), call_(call) {}
    Byte Accepted() const { return accepted_; }

private:
    Level Init() override {
        SetProcedureName(QString::fromLatin1(procedure_.name));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        ::Window& w = Window();
        w.SetTitle(QString::fromUtf8(procedure_.title));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QLabel* text = w.String(StandIn::FEQ_TEXTO, Describe(call_, procedure_));
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        w.Body()->addWidget(text);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(StandIn::FEQ_ACEPTAR, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(StandIn::FEQ_CERRAR, QStringLiteral("&Cerrar"), ThemeIcon(QStringLiteral("window-close"))),
        }));
        w.SetCancel(StandIn::FEQ_CERRAR);
        w.resize(480, 200);
        return Level::Benign;
    }

    // Only the two buttons set the answer and end the window; the base class is still told of the
    // control in either case.
    Level TakeAccepted(int feq) override {
        if (feq == StandIn::FEQ_ACEPTAR || feq == StandIn::FEQ_CERRAR) {
            accepted_ = feq == StandIn::FEQ_ACEPTAR ? 1 : 0;
            End();
        }
        return WindowManager::TakeAccepted(feq);
    }

    // Held by reference, which is sound because the rows and the empty row of Find are static; the
    // call beside it is a copy.
    const Procedure& procedure_;
    BusinessCall call_;
    // Stays 0 when the window goes away without either button.
    Byte accepted_ = 0;
};

// The call is recorded while the window is being constructed, before Run, so the journal already
// holds it while the window is open.
Byte Open(const char* name, const QStringList& arguments = {}) {
    const Procedure& procedure = Find(QString::fromLatin1(name));
    StandInWindow window(procedure, Record(procedure, arguments));
    window.Run();
    return window.Accepted();
}

}  // namespace

std::vector<BusinessCall>& BusinessCalls() {
    static std::vector<BusinessCall> calls;
    return calls;
}

void RecordBusinessCall(const QString& name, const QStringList& arguments) {
    Record(Find(name), arguments);
}

QString BusinessWindowTitle(const QString& name) { return QString::fromUtf8(Find(name).title); }

QStringList BusinessProcedureNames() {
    QStringList names;
    for (const Procedure& p : Procedures())
        names << QString::fromLatin1(p.library) + QLatin1Char('.') + QString::fromLatin1(p.name);
    return names;
}

// The answer of Open is dropped here, so a procedure of the list cannot tell its caller which
// button closed the window.
#define MERIDAN_DEFINE_BUSINESS(LIBRARY, NAME, TITLE) \
    void LIBRARY::NAME() { Open(#NAME); }
MERIDAN_BUSINESS_PROCEDURES(MERIDAN_DEFINE_BUSINESS)
#undef MERIDAN_DEFINE_BUSINESS

Byte QORGLOBAL::APERTURARCERRARCAJA(const QString& operacion, const QString& usuario) {
    return Open("APERTURARCERRARCAJA", {operacion, usuario});
}

void QORCAJA::DENOMINACION(Long modo) { Open("DENOMINACION", {QString::number(modo)}); }

void QORCAJA::CONTENIDOAPERTURACIERRECAJA(Long modo) {
    Open("CONTENIDOAPERTURACIERRECAJA", {QString::number(modo)});
}

void QORCONSULTAS::CONSULTASERVICIOS() {
    const Procedure& procedure = Find(QStringLiteral("CONSULTASERVICIOS"));
    const BusinessCall call = Record(procedure, {});
    // Owned by the window on top, so that its modality does not block it and
    // the desktop keeps it above that window; it lives until the user closes
    // it.
    auto* enquiry = new QDialog(WindowManager::Foremost());
    enquiry->setObjectName(QStringLiteral("CONSULTASERVICIOS"));
    // Qt deletes the dialog on closing, and its layout, label and button with it, so the pointer
    // must not be kept past this function.
    enquiry->setAttribute(Qt::WA_DeleteOnClose);
    enquiry->setModal(false);
    enquiry->setWindowTitle(QString::fromUtf8(procedure.title));
    auto* layout = new QVBoxLayout(enquiry);
    auto* text = new QLabel(Describe(call, procedure), enquiry);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* close = new QPushButton(ThemeIcon(QStringLiteral("window-close")), QStringLiteral("&Cerrar"), enquiry);
    QObject::connect(close, &QPushButton::clicked, enquiry, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    enquiry->resize(420, 160);
    enquiry->show();
}

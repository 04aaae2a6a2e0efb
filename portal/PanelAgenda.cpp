/*
 * Builds a month calendar with the chosen day's entries beneath it and redraws both together.
 * Build comes first, because the drawing code looks the day buttons up by number. Prepare takes
 * the month and year from the shared fechaagenda; LlenaCalendario then fills the grid from mes_
 * and anio_ and rereads the list. TakeAccepted turns a click or a typed value into a new date,
 * month or year and ends in that same redraw. The list follows fechaagenda and the grid follows
 * mes_ and anio_, so the two can stand in different months.
 */
#include "portal/PanelAgenda.h"

#include "common/data/tables/VARAGENDA.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormLayout.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"
#include "portal/CalendarioAgenda.h"
#include "portal/Main_Administrativo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace portal {
namespace {

namespace F = Main_AdministrativoFeq;

// Six weeks of seven days: a 31-day month that begins in the last column fills cells 6 to 36,
// which five rows (35 cells) could not hold. The array in LlenaCalendario must have the same size.
constexpr int kDias = 42;
constexpr int kAgendaForm = 1;   // the main window's procedure for the entry form

// The index is the grid column, so Sunday first has to agree with the cells that DiasDelCalendario
// fills.
const char* const kSemana[] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sáb"};
const char* const kWeek[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool English() { return DCT::LANGUAGE == 1; }

}  // namespace

PanelAgenda::PanelAgenda(WindowManager& window) : window_(window), lista_(window, F::ListAgenda, VARAG) {}

QGroupBox* PanelAgenda::Build(int groupFeq) {
    ::Window& w = window_.Window();
    QGroupBox* group = w.Group(groupFeq, English() ? QStringLiteral("Calendar") : QStringLiteral("Agenda"));
    auto* layout = new QVBoxLayout(group);

    auto* navegacion = new QHBoxLayout;
    navegacion->addWidget(w.Prompt(F::PromptMes, English() ? QStringLiteral("Month") : QStringLiteral("Mes")));
    navegacion->addWidget(w.Button(F::PrevMonth, QString(), ThemeIcon(QStringLiteral("go-previous"))));
    navegacion->addWidget(Layout::Make(w, Layout::Entry(F::Mes, mes_, QStringLiteral("@n2"))));
    navegacion->addWidget(w.Button(F::NextMonth, QString(), ThemeIcon(QStringLiteral("go-next"))));
    navegacion->addSpacing(16);
    navegacion->addWidget(w.Prompt(F::PromptAnio, English() ? QStringLiteral("Year") : QStringLiteral("Año")));
    navegacion->addWidget(w.Button(F::PrevYear, QString(), ThemeIcon(QStringLiteral("go-previous"))));
    navegacion->addWidget(Layout::Make(w, Layout::Entry(F::Anio, anio_, QStringLiteral("@n04"))));
    navegacion->addWidget(w.Button(F::NextYear, QString(), ThemeIcon(QStringLiteral("go-next"))));
    navegacion->addStretch(1);
    layout->addLayout(navegacion);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int dia = 0; dia < 7; ++dia) {
        QLabel* cabecera = w.String(F::DiaSemana + dia, QString::fromUtf8(English() ? kWeek[dia] : kSemana[dia]));
        cabecera->setAlignment(Qt::AlignCenter);
        grid->addWidget(cabecera, 0, dia);
    }
    // The agenda's day stays marked (checked, drawn in the tile's blue)
    // when the focus leaves the grid.
    for (int boton = 0; boton < kDias; ++boton) {
        QPushButton* dia = w.Button(F::PrimerDia + boton, QString());
        dia->setMinimumWidth(34);
        // A checkable button also toggles itself when clicked. The redraw that follows in
        // TakeAccepted clears all the marks and sets the agenda date's again, so clicking the
        // marked day does not leave it unmarked.
        dia->setCheckable(true);
        dia->setStyleSheet(QStringLiteral("QPushButton:checked { background: #1d4f91; color: white; "
                                          "font-weight: bold; border: 1px solid #0f2f5a; border-radius: 3px; }"));
        // Row 0 holds the weekday names, so button 8 lands in row 2, column 1.
        grid->addWidget(dia, 1 + boton / 7, boton % 7);
    }
    layout->addLayout(grid);

    const bool english = English();
    lista_.AddColumn(english ? QStringLiteral("Date") : QStringLiteral("Fecha"), QStringLiteral("FECHAAGENDA"),
                     QStringLiteral("@d06b"), 11, Qt::AlignCenter, Qt::AlignCenter);
    lista_.AddColumn(english ? QStringLiteral("Message") : QStringLiteral("Mensaje"), QStringLiteral("TEXTOAGENDA"),
                     QStringLiteral("@s60"), 40);
    // Range() takes the user and date as they are at this moment; RefreshList has to replace the
    // filter after either changes.
    const int porFecha = lista_.AddSortOrder(VARAGENDA::KEYVARAG01, Range());
    lista_.SetStepLocator(porFecha, QStringLiteral("FECHAAGENDA"));
    lista_.SetUpdateButtons(kAgendaForm, F::InsertAgenda, F::ChangeAgenda, F::DeleteAgenda);
    lista_.View()->setMinimumHeight(120);
    layout->addWidget(lista_.View(), 1);
    layout->addLayout(::Window::ButtonRow({
        w.Button(F::InsertAgenda, QStringLiteral("Agregar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\incluir.ico"))),
        w.Button(F::ChangeAgenda, QStringLiteral("Modificar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\modif.ico"))),
        w.Button(F::DeleteAgenda, QStringLiteral("Eliminar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\borrar.ico"))),
    }));
    // The list was made with the window, ahead of every control: Tab goes
    // from the last day to the list and on to its buttons.
    QWidget::setTabOrder(w.Find(F::PrimerDia + kDias - 1)->Widget(), lista_.View());
    QWidget::setTabOrder(lista_.View(), w.Find(F::InsertAgenda)->Widget());
    return group;
}

// Sets variables only and draws nothing. A fechaagenda of 0 counts as unset; any other date is
// kept, so the panel reopens on the day last chosen.
void PanelAgenda::Prepare() {
    if (fechaagenda == 0) fechaagenda = Clock::Today();
    mes_ = static_cast<Byte>(MonthOf(fechaagenda));
    anio_ = static_cast<Short>(YearOf(fechaagenda));
}

// The owner's entries of the agenda date.
Filter PanelAgenda::Range() const {
    return {Predicate(QStringLiteral("CODUSER"), Op::Equal, GLO::CODUSER.Clipped()),
            Predicate(QStringLiteral("FECHAAGENDA"), Op::Equal, qlonglong(fechaagenda))};
}

void PanelAgenda::RefreshList() {
    lista_.SetFilter(1, Range());
    lista_.ResetFromStart();
}

// The cast is unchecked and the control is used without a test, so feq must be one of the day
// buttons made in Build.
QPushButton* PanelAgenda::BotonDia(int feq) {
    return static_cast<QPushButton*>(window_.Window().Find(feq)->Widget());
}

// Undoes what the previous month left behind. LlenaCalendario skips empty cells, so without this
// an old number would stay in them, and buttons turned off for one month would stay off in the
// next.
void PanelAgenda::LimpiaCalendario() {
    ::Window& w = window_.Window();
    for (int boton = 0; boton < kDias; ++boton) {
        const int feq = F::PrimerDia + boton;
        w.Enable(feq);
        w.SetText(feq, QString());
        BotonDia(feq)->setFlat(false);
        BotonDia(feq)->setChecked(false);
    }
    w.Display();
}

void PanelAgenda::LlenaCalendario() {
    LimpiaCalendario();
    ::Window& w = window_.Window();
    const std::array<int, 42> dias = DiasDelCalendario(mes_, anio_);
    const int diaAgenda = DayOf(fechaagenda);
    // The day number alone is not enough for the mark. With an agenda date of 15 March and April
    // on show, button 15 gets the focus but is not checked. With the 31st and a 30-day month, no
    // button gets either.
    const bool mesDeLaAgenda = MonthOf(fechaagenda) == mes_ && YearOf(fechaagenda) == anio_;
    for (int boton = 0; boton < kDias; ++boton) {
        const int dia = dias[static_cast<std::size_t>(boton)];
        // A 0 is a cell outside the month and keeps its blank text, which DesactivaDiasVacios
        // looks for afterwards.
        if (dia == 0) continue;
        w.SetText(F::PrimerDia + boton, QString::number(dia));
        if (dia == diaAgenda) w.Select(F::PrimerDia + boton);
        if (dia == diaAgenda && mesDeLaAgenda) BotonDia(F::PrimerDia + boton)->setChecked(true);
    }
    w.Display();
    DesactivaDiasVacios();
    w.Display();
    RefreshList();
}

// The blank buttons before the first day and after the last are of no use.
void PanelAgenda::DesactivaDiasVacios() {
    ::Window& w = window_.Window();
    const auto apaga = [this, &w](int feq) {
        w.Disable(feq);
        BotonDia(feq)->setFlat(true);
    };
    // Works inwards from both ends and stops at the first number. If day 1 of a 31-day month is in
    // cell 3, cells 0 to 2 and 34 to 41 are turned off.
    for (int boton = 0; boton < kDias && w.TextOf(F::PrimerDia + boton).isEmpty(); ++boton)
        apaga(F::PrimerDia + boton);
    for (int boton = kDias - 1; boton >= 0 && w.TextOf(F::PrimerDia + boton).isEmpty(); --boton)
        apaga(F::PrimerDia + boton);
}

bool PanelAgenda::TakeAccepted(int feq) {
    if (feq >= F::PrimerDia && feq < F::PrimerDia + kDias) {
        // The caption is the day: 15 with mes_ 3 and anio_ 2024 gives 15 March 2024.
        fechaagenda = DateOf(anio_, mes_, window_.Window().TextOf(feq).toInt());
    } else if (feq == F::Mes || feq == F::Anio) {
        // The typed month or year is already in its variable.
    } else if (feq == F::PrevMonth || feq == F::NextMonth) {
        // The month changes first because FechaEnMes is given the new one to move the agenda date
        // into.
        mes_ = static_cast<Byte>(feq == F::PrevMonth ? MesAnterior(mes_) : MesSiguiente(mes_));
        fechaagenda = FechaEnMes(fechaagenda, mes_);
    } else if (feq == F::PrevYear || feq == F::NextYear) {
        // Only the year on show changes; fechaagenda and the list's range stay as they were.
        anio_ = static_cast<Short>(anio_ + (feq == F::PrevYear ? -1 : 1));
    } else {
        return false;
    }
    LlenaCalendario();
    return true;
}

}  // namespace portal

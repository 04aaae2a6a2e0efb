#include "portal/CalendarioAgenda.h"

namespace portal {

std::array<int, 42> DiasDelCalendario(int mes, int anio) {
    std::array<int, 42> dias{};
    Long fecha = DateOf(anio, mes, 1);
    // The day numbers run while the date still lies in the month asked for:
    // month 13 starts in January and fills nothing.
    for (int boton = DayOfWeek(fecha); boton < 42 && MonthOf(fecha) == mes; ++boton, ++fecha)
        dias[static_cast<std::size_t>(boton)] = DayOf(fecha);
    return dias;
}

int MesAnterior(int mes) { return mes <= 1 ? 12 : mes - 1; }

int MesSiguiente(int mes) { return mes >= 12 ? 1 : mes + 1; }

Long FechaEnMes(Long fecha, int mes) { return DateOf(YearOf(fecha), mes, DayOf(fecha)); }

}  // namespace portal

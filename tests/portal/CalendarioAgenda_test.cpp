/*
 * Checks the arithmetic behind a calendar of 42 buttons, six weeks that begin on Sunday: which day
 * a button carries, which month the previous and next buttons lead to, and which date results from
 * moving to another month. The functions are called directly, with no window or database.
 */
#include "portal/CalendarioAgenda.h"

#include <gtest/gtest.h>

namespace {

using portal::DiasDelCalendario;

struct CasoMes {
    const char* nombre;
    int mes, anio;
    int primerBoton;   // 1-based button of day 1, 0 when no day shows
    int dias;          // days shown
};

TEST(CalendarioAgendaTest, EachMonthFillsItsButtonsFromItsFirstWeekday) {
    const CasoMes casos[] = {
        {"March 2024 starts on a Friday", 3, 2024, 6, 31},
        {"February of a leap year", 2, 2024, 5, 29},
        {"February of a common year", 2, 2025, 7, 28},
        {"a month starting on Sunday", 9, 2024, 1, 30},
        {"a 31-day month starting on Saturday fills the sixth week", 3, 2025, 7, 31},
        {"month 0 shows no day", 0, 2024, 0, 0},
        {"month 13 shows no day", 13, 2024, 0, 0},
    };
    for (const CasoMes& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::array<int, 42> dias = DiasDelCalendario(caso.mes, caso.anio);
        for (int boton = 1; boton <= 42; ++boton) {
            // Days run from primerBoton to primerBoton + dias - 1. March 2025 takes buttons 7 to
            // 37, so button 37 must hold 37 - 7 + 1 = 31 and button 38 must hold 0.
            const bool conDia = caso.dias > 0 && boton >= caso.primerBoton && boton < caso.primerBoton + caso.dias;
            EXPECT_EQ(dias[boton - 1], conDia ? boton - caso.primerBoton + 1 : 0) << "button " << boton;
        }
    }
}

TEST(CalendarioAgendaTest, MarchTwentyTwentyFourAsTheUserSeesIt) {
    const std::array<int, 42> dias = DiasDelCalendario(3, 2024);
    for (int boton = 1; boton <= 5; ++boton) EXPECT_EQ(dias[boton - 1], 0);
    EXPECT_EQ(dias[5], 1);
    // The array counts from 0 and the buttons from 1: day 1 sits on button 6, so day 31 is on
    // button 36, index 35.
    EXPECT_EQ(dias[35], 31);
    for (int boton = 37; boton <= 42; ++boton) EXPECT_EQ(dias[boton - 1], 0);
}

TEST(CalendarioAgendaTest, MonthButtonsWrapWithoutChangingTheYearAndTheDayCarries) {
    EXPECT_EQ(portal::MesAnterior(1), 12);
    EXPECT_EQ(portal::MesSiguiente(12), 1);
    EXPECT_EQ(portal::MesAnterior(7), 6);
    EXPECT_EQ(portal::MesSiguiente(7), 8);
    // 31 January, then February: the day carries into March.
    EXPECT_EQ(portal::FechaEnMes(DateOf(2024, 1, 31), 2), DateOf(2024, 3, 2));
    // February 2025 has 28 days, so day 31 runs three days over, to 3 March; in the leap year
    // above it runs two days over.
    EXPECT_EQ(portal::FechaEnMes(DateOf(2025, 1, 31), 2), DateOf(2025, 3, 3));
    // January back to December stays in the agenda date's year.
    EXPECT_EQ(portal::FechaEnMes(DateOf(2024, 1, 15), portal::MesAnterior(1)), DateOf(2024, 12, 15));
}

}  // namespace

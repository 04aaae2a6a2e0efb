#include "front/menu/ComandosMenu.h"

#include "common/globals.h"
#include "front/menu/MenuPrincipal.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using admin::ArbolMenu;
using admin::TipoEntrada;

TEST(ComandosMenu, EveryGroupIsAskedInTheTreeOrderUntilOneRaisesTheStopFlag) {
    std::vector<int> asked;
    const Byte none = admin::OfreceAGrupos(61, [&](int group, int feq) {
        EXPECT_EQ(feq, 61);
        asked.push_back(group);
        return Byte(0);
    });
    EXPECT_EQ(none, 0);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 4, 31, 52, 54, 66, 70, 83, 87, 94, 104, 105, 108, 137, 147, 174, 178,
                                       182, 183, 191}))
        << "the group that ran the command does not end the offering";

    asked.clear();
    const Byte stop = admin::OfreceAGrupos(61, [&](int group, int) {
        asked.push_back(group);
        return Byte(group == 54 ? 1 : 0);
    });
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 4, 31, 52, 54}));
}

TEST(ComandosMenu, EveryItemOfTheTreeHasACommandOrAStandardActionInItsOwnMenu) {
    const std::set<int> groups(admin::OrdenGrupos().begin(), admin::OrdenGrupos().end());
    std::set<int> items;
    for (const admin::EntradaMenu& e : ArbolMenu()) {
        if (e.tipo == TipoEntrada::Menu) {
            EXPECT_TRUE(groups.count(e.feq)) << "menu " << e.feq << " has no group";
        }
        if (e.tipo != TipoEntrada::Item) continue;
        items.insert(e.feq);
        const bool command = admin::ComandoDe(e.feq) != nullptr;
        const bool standard = e.estandar != admin::AccionEstandar::Ninguna;
        EXPECT_NE(command, standard) << "item " << e.feq << " needs exactly one of a command or a standard action";
        EXPECT_TRUE(groups.count(admin::GrupoDe(e.feq))) << "item " << e.feq;
    }
    for (const admin::Comando& c : admin::TablaComandos()) {
        EXPECT_TRUE(items.count(c.feq)) << "command " << c.feq << " is no item of the menu";
        EXPECT_NE(c.llamada == nullptr, c.pasos == admin::Pasos::Ninguno) << "command " << c.feq;
    }
}

TEST(ComandosMenu, ControlNumbersAreUniqueAndMenusComeBeforeTheirEntries) {
    std::set<int> seen{admin::MNU_BARRA};
    for (const admin::EntradaMenu& e : ArbolMenu()) {
        EXPECT_TRUE(seen.count(e.menu)) << e.feq << " comes before its menu " << e.menu;
        EXPECT_TRUE(seen.insert(e.feq).second) << "control " << e.feq << " twice";
        EXPECT_TRUE(e.feq >= 2 && e.feq <= 194) << e.feq;
    }
    EXPECT_EQ(seen.size(), 194u) << "controls 1 to 194 are the menu bar";
}

TEST(ComandosMenu, ADocumentSetsOnlyTheGlobalsItNames) {
    GLO::MOVIMIENTO = GLO::TIPSALIDA = GLO::TIPCOMPRA = GLO::TIPREG = DCT::COMPRAVENTA = 9;
    admin::ComandoDe(62)->documento.Aplica();
    EXPECT_EQ(GLO::TIPREG, 1);
    EXPECT_EQ(GLO::MOVIMIENTO, 3);
    EXPECT_EQ(GLO::TIPSALIDA, 0);
    EXPECT_EQ(DCT::COMPRAVENTA, 1);
    EXPECT_EQ(GLO::TIPCOMPRA, 9);
    GLO::MOVIMIENTO = GLO::TIPSALIDA = GLO::TIPCOMPRA = GLO::TIPREG = DCT::COMPRAVENTA = 0;
}

}  // namespace

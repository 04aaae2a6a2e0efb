#include "front/menu/PlanDerechosMenu.h"

#include <gtest/gtest.h>

using admin::PlanDerechosMenu;
using admin::RightsInputs;
using admin::RightsPlan;

namespace {

// A user with every yes/no right granted, invoicing on the ordinary window
// and not restricted to invoicing only.
SECUSUML FullRights() {
    SECUSUML user;
    for (const FieldDef& f : SECUSUML::Def().Fields())
        if (f.kind == FieldKind::Integer && f.length == 1) f.set(&user, qlonglong(1));
    user.SOLOFAC = 0;
    user.FACTIPPOS = 0;
    return user;
}

bool Shown(const RightsPlan& plan, int feq) { return plan.ShownAfter(feq, true); }

}  // namespace

TEST(PlanDerechosMenu, FullRightsKeepEverythingButTheCommandsNoOneSees) {
    const RightsPlan plan = PlanDerechosMenu(FullRights(), RightsInputs{.impFiscal = 1, .actMsn = 1});
    for (int feq : {2, 4, 9, 18, 8, 52, 54, 58, 205, 202, 66, 70, 83, 87, 94, 96, 97, 98, 99, 104, 137, 147, 182,
                    116, 117, 191})
        EXPECT_TRUE(Shown(plan, feq)) << feq;
    EXPECT_FALSE(Shown(plan, 207)) << "the point-of-sale invoice needs its own right";
    EXPECT_FALSE(Shown(plan, 95)) << "transfers between warehouses are never shown";
    EXPECT_FALSE(Shown(plan, 6));
    EXPECT_FALSE(Shown(plan, 126));
    EXPECT_EQ(plan.takenKeys, std::set<int>{5}) << "F5 is taken over but presses the invoice button while shown";
    EXPECT_EQ(plan.cambiaFecCierreD, 1);
}

TEST(PlanDerechosMenu, InvoicingOnlyUserKeepsInvoicingAndWhatModuleAccessLeft) {
    SECUSUML user;
    user.SOLOFAC = 1;
    user.ACCCLIENTES = 1;
    user.ACCBANCOS = 1;
    const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{});
    for (int feq : {2, 52, 104, 182, 147, 137, 217, 202, 214, 211, 220, 223, 39, 24, 46, 207})
        EXPECT_FALSE(Shown(plan, feq)) << feq;
    for (int feq : {205, 208, 226, 229}) EXPECT_TRUE(Shown(plan, feq)) << feq;
    EXPECT_EQ(plan.takenKeys, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));

    user.FACTIPPOS = 1;
    const RightsPlan pos = PlanDerechosMenu(user, RightsInputs{});
    EXPECT_FALSE(Shown(pos, 205));
    EXPECT_TRUE(Shown(pos, 207));
    EXPECT_TRUE(Shown(pos, 204));
    EXPECT_EQ(pos.takenKeys.count(5), 0u);
}

TEST(PlanDerechosMenu, ModuleAccessCountsOnlyExactlyOneOtherRightsAnyNonZero) {
    SECUSUML user = FullRights();
    user.ACCCLIENTES = 2;
    user.ACCFAC = 2;
    const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{});
    EXPECT_FALSE(Shown(plan, 201));
    EXPECT_FALSE(Shown(plan, 47));
    EXPECT_TRUE(Shown(plan, 58)) << "a sales right of 2 still grants invoicing";
}

TEST(PlanDerechosMenu, BankItemsShownByAccessThenHiddenByTheBankBookRight) {
    SECUSUML user = FullRights();
    user.ACCBAN = 0;
    const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{});
    for (int feq : {226, 229, 87, 24, 23, 22}) {
        EXPECT_FALSE(Shown(plan, feq)) << feq;
        EXPECT_FALSE(plan.ShownAfter(feq, false)) << feq;
    }
    EXPECT_TRUE(plan.takenKeys.count(9));
}

TEST(PlanDerechosMenu, StepsDependOnEachOther) {
    struct Case {
        const char* what;
        void (*adjust)(SECUSUML&);
        std::vector<int> hidden;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"no master data hides the general data menu and its buttons",
         [](SECUSUML& u) { u.ACCARC = 0; }, {2, 202, 217, 214}, {}},
        {"no configurator hides configuration but keeps users untouched",
         [](SECUSUML& u) { u.ACCECON = 0; }, {3, 4}, {9}},
        {"no user maintenance", [](SECUSUML& u) { u.ACCEUSU = 0; }, {21, 9}, {8, 4}},
        {"no processes; the price-change right shows its item again", [](SECUSUML& u) { u.ACCECIE = 0; },
         {104, 126}, {98}},
        {"no sales at all", [](SECUSUML& u) { u.ACCFAC = 0; }, {205, 207, 54, 58, 53}, {55, 57}},
        {"returns only with invoice", [](SECUSUML& u) { u.DEVVENSINFAC = 0; }, {60}, {61}},
        {"no purchases skips the purchase details", [](SECUSUML& u) { u.ACCCOM = 0; u.ACC_NE_COM = 0; },
         {220, 70, 69}, {73}},
        {"no purchase invoices", [](SECUSUML& u) { u.ACC_COM = 0; }, {220, 69, 74}, {70}},
        {"no cash access", [](SECUSUML& u) { u.ACCCAJA = 0; }, {170, 90, 92}, {87}},
        {"no inventory movements", [](SECUSUML& u) { u.ACCAJU = 0; }, {94}, {}},
        {"no price changes", [](SECUSUML& u) { u.MODIFPRECIOS = 0; }, {98, 105, 108}, {96}},
        {"no sms right", [](SECUSUML& u) { u.ACC_SMS = 0; }, {191}, {}},
    };
    for (const Case& c : cases) {
        SECUSUML user = FullRights();
        c.adjust(user);
        const RightsPlan plan = PlanDerechosMenu(user, RightsInputs{.impFiscal = 1, .actMsn = 1});
        for (int feq : c.hidden) EXPECT_FALSE(Shown(plan, feq)) << c.what << ": " << feq;
        for (int feq : c.shown) EXPECT_TRUE(Shown(plan, feq)) << c.what << ": " << feq;
    }
}

TEST(PlanDerechosMenu, StationAndCompanyDecideFiscalCutsSmsAndCaptions) {
    const SECUSUML user = FullRights();
    const RightsPlan noPrinter = PlanDerechosMenu(user, RightsInputs{.impFiscal = 0, .actMsn = 0});
    EXPECT_FALSE(Shown(noPrinter, 116));
    EXPECT_FALSE(Shown(noPrinter, 117));
    EXPECT_FALSE(Shown(noPrinter, 191));

    const RightsPlan english = PlanDerechosMenu(user, RightsInputs{.language = 1, .nomCat1 = "Marca"});
    EXPECT_EQ(english.captions.back(), std::make_pair(31, QString("Attributes by &Marca")));
    const RightsPlan blank = PlanDerechosMenu(user, RightsInputs{});
    EXPECT_EQ(blank.captions.front(), std::make_pair(28, QString()));
    EXPECT_EQ(blank.captions.back(), std::make_pair(31, QString("Atributos por &")));
}

TEST(PlanDerechosMenu, UnreadableUserHidesEveryRightsControlledCommand) {
    const std::vector<int>& closed = admin::RightsControlledControls();
    for (int feq : {2, 4, 9, 52, 54, 58, 70, 83, 87, 94, 104, 137, 147, 182, 191, 201, 202, 205, 207, 208, 211,
                    214, 217, 220, 223, 226, 229})
        EXPECT_NE(std::find(closed.begin(), closed.end(), feq), closed.end()) << feq;
    EXPECT_EQ(std::find(closed.begin(), closed.end(), 116), closed.end());
}

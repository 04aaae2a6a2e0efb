/*
 * Tests the copy of a user's rights from the SEC record into the DCT and GLO globals. The record
 * is filled directly in memory and no database is opened. A second copy, from an empty record,
 * shows that earlier rights are overwritten.
 */
#include "front/startup/CargaDerechosUsuario.h"

#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"

#include <gtest/gtest.h>

TEST(CargaDerechosUsuario, CopiesTheUsersRightsIncludingTheRenamedOnes) {
    SEC = SECUSUML();
    SEC.ACTCLIENTE = 1;
    SEC.VALCLIENTE = "CLIENTE-0000000000000001";
    SEC.ACTADECXC = 1;                 // not on the user form, copied all the same
    SEC.ACTUALIZACAJA = 1;             // reaches DCT::USACAJA
    SEC.OBSERVACIONFAC = 1;            // reaches GLO::OBSERVACION
    // 1250 units with two decimals make 12.50.
    SEC.PORMAXDESPAR = Decimal::FromUnits(1250, 2);
    SEC.NOMBRECAMPO2 = "Placa del vehículo";
    SEC.ACTPOS800600 = 1;
    admin::CargaDerechosUsuario();
    EXPECT_EQ(DCT::ACTCLIENTE, 1);
    EXPECT_EQ(DCT::VALCLIENTE, "CLIENTE-0000000000000001");
    EXPECT_EQ(DCT::ACTADECXC, 1);
    EXPECT_EQ(DCT::USACAJA, 1);
    EXPECT_EQ(GLO::OBSERVACION, 1);
    EXPECT_EQ(DCT::PORMAXDESPAR.Value().ToString(), "12.50");
    EXPECT_EQ(DCT::NOMBRECAMPO2, "Placa del vehículo");
    EXPECT_EQ(DCT::ACTPOS800600, 1);

    // A fresh record stands for a user without rights: zeros and blanks must be copied too.
    SEC = SECUSUML();
    admin::CargaDerechosUsuario();
    EXPECT_EQ(DCT::ACTCLIENTE, 0) << "a later user's missing right is not left over";
    EXPECT_TRUE(DCT::VALCLIENTE.Blank());
}

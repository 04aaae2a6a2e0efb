/*
 * Checks a fake notification client that takes the place of the one Current() returns for as long
 * as the fake lives. Calls made through Current() are recorded as lists of strings, with the
 * secrets masked, and answered with the result the test has set. A result of 0 also fills the
 * caller's out variable, while a failing one leaves it as it was.
 */
#include "platform/testing/RecordingNotificationCli.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingNotificationCli, StandsInWhileItLivesAndHandsItsToken) {
    {
        RecordingNotificationCli fake;
        QString token;
        EXPECT_EQ(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 0);
        EXPECT_EQ(token, "TOKEN-PRUEBA");
        fake.result = 17;
        // Without this the token of the first, successful call would still be here, and the
        // emptiness check after the failed call would prove nothing.
        token.clear();
        EXPECT_EQ(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 17);
        EXPECT_TRUE(token.isEmpty());
        ASSERT_EQ(fake.calls.size(), 2u);
        EXPECT_EQ(fake.calls[0], (QStringList{"initSession", "avisos.local", "7000", "42"}));
    }
    QString token;
    // The fake died with the inner block, so the same call now reaches another client and no
    // longer succeeds.
    EXPECT_NE(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 0);
}

TEST(RecordingNotificationCli, NeverKeepsAPasswordOrAToken) {
    RecordingNotificationCli fake;
    fake.registro = 314;
    long id = 0;
    long usuario = 0;
    CorvelNotificationCli& client = CorvelNotificationCli::Current();
    EXPECT_EQ(client.registerApp("h", 1, {"I1", "I2", "Mi Empresa", "12", "cuenta", "Clave-Empresa"}, &id), 0);
    EXPECT_EQ(id, 314);
    EXPECT_EQ(client.addUser("h", 1, "Ficha-Sesion", {"ANA", "Clave-Ana", "ana@x.ve", "+58(414)1", "5|3|12"}, &usuario), 0);
    EXPECT_EQ(usuario, 314);
    EXPECT_EQ(client.changeProfileUser("h", 1, "Ficha-Sesion", 314, "5|3"), 0);
    EXPECT_EQ(client.delUser("h", 1, "", 314), 0);
    ASSERT_EQ(fake.calls.size(), 4u);
    EXPECT_EQ(fake.calls[0], (QStringList{"registerApp", "h", "1", "I1", "I2", "Mi Empresa", "12", "cuenta", "***"}));
    EXPECT_EQ(fake.calls[1], (QStringList{"addUser", "h", "1", "***", "ANA", "***", "ana@x.ve", "+58(414)1", "5|3|12"}));
    EXPECT_EQ(fake.calls[2], (QStringList{"changeProfileUser", "h", "1", "***", "314", "5|3"}));
    EXPECT_EQ(fake.calls[3], (QStringList{"delUser", "h", "1", "", "314"})) << "a blank token is recorded blank";
    // The passwords and tokens passed above all contain \"Clave\" or \"Ficha\", so this sweep
    // catches one recorded in an unexpected position too.
    for (const QStringList& call : fake.calls)
        for (const QString& argument : call)
            EXPECT_FALSE(argument.contains("Clave") || argument.contains("Ficha")) << argument.toStdString();
}

TEST(RecordingNotificationCli, AFailedCallGivesNothingBack) {
    RecordingNotificationCli fake;
    fake.result = 503;
    // The starting values differ from 0 and from each other, so a failed call that merely zeroed
    // its out variable would be noticed.
    long id = 7;
    long usuario = 8;
    EXPECT_EQ(CorvelNotificationCli::Current().registerApp("h", 1, {}, &id), 503);
    EXPECT_EQ(CorvelNotificationCli::Current().addUser("h", 1, "t", {}, &usuario), 503);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(usuario, 8);
}

}  // namespace

#include "platform/CorvelNotificationCli.h"

#include <gtest/gtest.h>

namespace {

TEST(CorvelNotificationCli, WithoutATransportEveryCallAnswersThatTheServiceIsUnreachable) {
    CorvelNotificationCli& client = CorvelNotificationCli::Current();
    QString token = "previo";
    long id = 5;
    long usuario = 9;
    EXPECT_EQ(client.registerApp("localhost", 8080, {"A", "B", "Empresa", "12", "cuenta", "secreta"}, &id),
              CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(id, 5) << "no registration number is made up";
    EXPECT_EQ(client.initSession("localhost", 8080, 12, &token), CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(token, "previo") << "no token is made up";
    EXPECT_EQ(client.addUser("localhost", 8080, "T", {"ANA", "x", "a@b.c", "+58", "5|3"}, &usuario),
              CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(usuario, 9);
    EXPECT_EQ(client.changeProfileUser("localhost", 8080, "T", 3, "5|3"), CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(client.delUser("localhost", 8080, "T", 3), CorvelNotificationCli::NotificationUnavailable);
}

TEST(CorvelNotificationCli, TheRecordingClientStandsInWhileItLivesAndHandsItsToken) {
    {
        RecordingNotificationCli fake;
        QString token;
        EXPECT_EQ(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 0);
        EXPECT_EQ(token, "TOKEN-PRUEBA");
        fake.result = 17;
        token.clear();
        EXPECT_EQ(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 17);
        EXPECT_TRUE(token.isEmpty());
        ASSERT_EQ(fake.calls.size(), 2u);
        EXPECT_EQ(fake.calls[0], (QStringList{"initSession", "avisos.local", "7000", "42"}));
    }
    QString token;
    EXPECT_NE(CorvelNotificationCli::Current().initSession("avisos.local", 7000, 42, &token), 0);
}

TEST(CorvelNotificationCli, TheRecordingClientNeverKeepsAPasswordOrAToken) {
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
    for (const QStringList& call : fake.calls)
        for (const QString& argument : call)
            EXPECT_FALSE(argument.contains("Clave") || argument.contains("Ficha")) << argument.toStdString();
}

TEST(CorvelNotificationCli, AFailedCallGivesNothingBack) {
    RecordingNotificationCli fake;
    fake.result = 503;
    long id = 7;
    long usuario = 8;
    EXPECT_EQ(CorvelNotificationCli::Current().registerApp("h", 1, {}, &id), 503);
    EXPECT_EQ(CorvelNotificationCli::Current().addUser("h", 1, "t", {}, &usuario), 503);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(usuario, 8);
}

}  // namespace

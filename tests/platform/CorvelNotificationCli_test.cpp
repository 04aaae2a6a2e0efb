#include "platform/CorvelNotificationCli.h"

#include <gtest/gtest.h>

namespace {

TEST(CorvelNotificationCli, WithoutATransportEveryCallAnswersThatTheServiceIsUnreachable) {
    CorvelNotificationCli& client = CorvelNotificationCli::Current();
    QString token = "previo";
    long id = 5;
    EXPECT_EQ(client.registerApp("localhost", 8080, "Quillon", &id), CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(client.initSession("localhost", 8080, 12, &token), CorvelNotificationCli::NotificationUnavailable);
    EXPECT_EQ(token, "previo") << "no token is made up";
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

}  // namespace

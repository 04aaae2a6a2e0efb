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

}  // namespace

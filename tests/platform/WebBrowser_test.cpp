#include "platform/WebBrowser.h"

#include "common/testing/MessageResponder.h"

#include <gtest/gtest.h>

namespace {

TEST(WebBrowserTest, TheDesktopBrowserIsHandedOnlyWebAddresses) {
    MessageResponder messages;
    for (const QString address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                                  QStringLiteral("mailto:ventas@example.com"), QStringLiteral("smb://servidor/c")}) {
        SCOPED_TRACE(address.toStdString());
        messages.Clear();
        EXPECT_FALSE(OpenInDesktopBrowser(address));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_TRUE(messages.Messages().front().text.contains(address));
        EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
    }
}

}  // namespace

#include "common/ui/DesktopLook.h"

#include "common/testing/WindowTest.h"
#include "common/ui/ImageLocator.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// A picture as it reaches the screen: its pixels, their format and its
// pixels per point.
struct Drawn {
    QImage image;
    qreal ratio;
    bool operator==(const Drawn& other) const = default;
};

Drawn DrawnAt(const QIcon& icon, int side, qreal ratio = 1.0) {
    const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
    return {pixmap.toImage(), pixmap.devicePixelRatio()};
}

class DesktopLookTest : public WindowTest {};   // pictures from the source tree

// An installation whose pictures hold one theme icon drawn ahead,
// "system-users", as a blue square of 16 pixels and a red one of 48: that
// icon is the installation's picture at each size, and every other icon is
// still breeze's own.
TEST_F(DesktopLookTest, TheIconsDrawnAheadIntoTheInstallationAreTheOnesShown) {
    QTemporaryDir installation;
    const QDir pictures(installation.path());
    const QColor blue(0, 0, 0xc0), red(0xc0, 0, 0);
    for (const auto& [pixels, colour] : {std::pair{16, blue}, std::pair{48, red}}) {
        ASSERT_TRUE(pictures.mkpath(QStringLiteral("iconos/%1").arg(pixels)));
        QImage square(pixels, pixels, QImage::Format_ARGB32);
        square.fill(colour);
        ASSERT_TRUE(square.save(pictures.filePath(QStringLiteral("iconos/%1/system-users.png").arg(pixels))));
    }
    ImageLocator::AddFolder(installation.path());

    const QIcon drawn = ThemeIcon(QStringLiteral("system-users"));
    EXPECT_EQ(DrawnAt(drawn, 48).image.pixelColor(24, 24), red);
    EXPECT_EQ(DrawnAt(drawn, 16).image.pixelColor(8, 8), blue);
    EXPECT_EQ(DrawnAt(drawn, 16, 3.0).image.pixelColor(24, 24), red) << "48 pixels, at three per point";
    const QIcon fromBreeze = ThemeIcon(QStringLiteral("edit-copy"));
    EXPECT_FALSE(fromBreeze.isNull());
    EXPECT_EQ(DrawnAt(fromBreeze, 48), DrawnAt(QIcon::fromTheme(QStringLiteral("edit-copy")), 48));
    ImageLocator::RemoveFolder(installation.path());
}

// Every icon drawn ahead into the suite's pictures (scripts/draw-pictures)
// is, pixel for pixel, the picture breeze's own drawing gives at its size: a
// new breeze, or a drawing left behind, shows here.
TEST_F(DesktopLookTest, TheIconsDrawnAheadAreThePicturesBreezeDraws) {
    const QDir drawn(QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes/iconos"));
    int compared = 0;
    for (QDirIterator files(drawn.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file(files.next());
        const int pixels = file.dir().dirName().toInt();
        SCOPED_TRACE(qPrintable(file.dir().dirName() + '/' + file.fileName()));
        const QImage breeze = QIcon::fromTheme(file.baseName()).pixmap(pixels).toImage();
        EXPECT_EQ(QImage(file.filePath()).convertToFormat(QImage::Format_ARGB32),
                  breeze.convertToFormat(QImage::Format_ARGB32));
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// The button a menu bar shows when its menus do not fit has the style's
// own icon, pixel for pixel, though the style is asked for it only when it
// is drawn.
TEST_F(DesktopLookTest, TheMenuBarsOverflowButtonHasTheStylesOwnIcon) {
    QMenuBar bar;
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    const auto* desktop = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(desktop, nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(desktop->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    const QIcon own = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    for (int side : {8, 16, 24, 32}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(DrawnAt(overflow->icon(), side), DrawnAt(own, side));
    }
}

}  // namespace

#include "common/ui/RenderedPictures.h"

#include "common/testing/WindowTest.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/ImageLocator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

bool Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A picture as it reaches the screen: its pixels, their format and its
// pixels per point.
struct Drawn {
    QImage image;
    qreal ratio;
    bool operator==(const Drawn& other) const = default;
};

Drawn DrawnAt(const QIcon& icon, int side, qreal ratio = 1.0, QIcon::Mode mode = QIcon::Normal) {
    const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio, mode);
    return {pixmap.toImage(), pixmap.devicePixelRatio()};
}

// The theme's icons drawn once and kept in a cache folder of the test's own.
class RenderedPicturesTest : public WindowTest {
protected:
    RenderedPicturesTest()
        : previousCache_(qgetenv("XDG_CACHE_HOME")),
          previousTheme_(QIcon::themeName()),
          previousFolders_(QIcon::themeSearchPaths()) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache_.path()));
        QPixmapCache::clear();
    }
    ~RenderedPicturesTest() override {
        QIcon::setThemeSearchPaths(previousFolders_);
        QIcon::setThemeName(previousTheme_);
        qputenv("XDG_CACHE_HOME", previousCache_);
        QPixmapCache::clear();
    }

    // What a program that starts again finds: the kept pictures, and none
    // of the pictures drawn while it ran.
    static void StartAgain() { QPixmapCache::clear(); }

    QStringList Kept() const { return QDir(RenderedPictures::Folder()).entryList(QDir::Files); }

    // A theme of the test's own, "prueba", with one scalable icon "cuadro"
    // of the colour given; `comment` changes the theme's index as installed.
    void InstallTheme(const char* colour, const QByteArray& comment = "Prueba") {
        const QString folder = themes_.filePath("prueba/scalable");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(Write(themes_.filePath("prueba/index.theme"),
                          "[Icon Theme]\nName=Prueba\nComment=" + comment +
                              "\nDirectories=scalable\n\n[scalable]\nSize=48\nMinSize=8\nMaxSize=256\n"
                              "Type=Scalable\n"));
        ASSERT_TRUE(Write(folder + "/cuadro.svg",
                          QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\">"
                                     "<rect x=\"6\" y=\"6\" width=\"36\" height=\"36\" fill=\"") +
                              colour + "\"/></svg>"));
    }
    void UseTestTheme() {
        QIcon::setThemeSearchPaths({themes_.path()});
        QIcon::setThemeName(QStringLiteral("prueba"));
    }

    QTemporaryDir cache_;
    QTemporaryDir themesFolder_;
    QDir themes_{themesFolder_.path()};

private:
    QByteArray previousCache_;
    QString previousTheme_;
    QStringList previousFolders_;
};

QColor Centre(const Drawn& drawn) { return drawn.image.pixelColor(drawn.image.width() / 2, drawn.image.height() / 2); }

// The panel's icons and the forms' buttons, at the sizes the windows show
// them, in the modes a button takes, at one and two pixels per point: the
// kept picture, drawn at first and read back at a later start, is the very
// picture Qt's own theme icon draws.
TEST_F(RenderedPicturesTest, TheKeptPictureIsThePictureTheThemeDraws) {
    struct Case {
        const char* name;
        int side;
        qreal ratio;
        QIcon::Mode mode;
    };
    const Case cases[] = {
        {"system-users", 48, 1.0, QIcon::Normal},          {"amarok_cart_view", 48, 1.0, QIcon::Normal},
        {"view-financial-transfer-reconcile", 48, 1.0, QIcon::Active},
        {"document-edit", 48, 1.0, QIcon::Disabled},       {"dialog-ok-apply", 16, 1.0, QIcon::Normal},
        {"dialog-cancel", 22, 1.0, QIcon::Selected},       {"package", 48, 2.0, QIcon::Normal},
        {"view-bank", 32, 1.5, QIcon::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn theme = DrawnAt(QIcon::fromTheme(QString::fromLatin1(c.name)), c.side, c.ratio, c.mode);
        ASSERT_FALSE(theme.image.isNull());
        StartAgain();
        EXPECT_EQ(DrawnAt(ThemeIcon(QString::fromLatin1(c.name)), c.side, c.ratio, c.mode), theme) << "drawn";
        StartAgain();
        EXPECT_EQ(DrawnAt(ThemeIcon(QString::fromLatin1(c.name)), c.side, c.ratio, c.mode), theme) << "kept";
    }
    EXPECT_FALSE(Kept().isEmpty());
}

// A later start shows the kept picture without the theme: here the theme
// lost the icon's file after the first start, and the icon is still there.
// An icon the theme does not have stays an empty icon.
TEST_F(RenderedPicturesTest, ALaterStartTakesThePictureFromTheCacheWithoutTheTheme) {
    InstallTheme("#c00000");
    UseTestTheme();
    EXPECT_EQ(Centre(DrawnAt(ThemeIcon("cuadro"), 48)), QColor("#c00000"));
    EXPECT_TRUE(ThemeIcon("no-existe").isNull());
    ASSERT_TRUE(QFile::remove(themes_.filePath("prueba/scalable/cuadro.svg")));
    StartAgain();
    const QIcon again = ThemeIcon("cuadro");
    EXPECT_FALSE(again.isNull());
    EXPECT_EQ(Centre(DrawnAt(again, 48)), QColor("#c00000"));
    EXPECT_TRUE(ThemeIcon("no-existe").isNull());
}

// A new version of the theme (a new index installed with changed pictures)
// is drawn again at the next start; so is a kept picture that was damaged.
TEST_F(RenderedPicturesTest, AChangedThemeOrADamagedPictureIsDrawnAgain) {
    InstallTheme("#c00000");
    UseTestTheme();
    EXPECT_EQ(Centre(DrawnAt(ThemeIcon("cuadro"), 48)), QColor("#c00000"));

    QIcon::setThemeName(QStringLiteral("hicolor"));   // the program ends
    InstallTheme("#0000c0", "Prueba, version nueva");
    StartAgain();
    UseTestTheme();
    EXPECT_EQ(Centre(DrawnAt(ThemeIcon("cuadro"), 48)), QColor("#0000c0"));

    for (const QString& name : Kept()) {
        QFile kept(QDir(RenderedPictures::Folder()).filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
        ASSERT_TRUE(kept.resize(kept.size() / 2));
    }
    StartAgain();
    EXPECT_EQ(Centre(DrawnAt(ThemeIcon("cuadro"), 48)), QColor("#0000c0"));
    EXPECT_FALSE(ThemeIcon("cuadro").isNull());
}

// A cache folder that cannot be made (its place is taken by a file) keeps
// nothing, and every icon still shows as the theme draws it.
TEST_F(RenderedPicturesTest, ACacheFolderThatCannotBeWrittenStillShowsTheIcon) {
    const QString blocked = cache_.filePath("bloqueado");
    ASSERT_TRUE(Write(blocked, "un archivo, no una carpeta"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocked + "/cache"));
    const Drawn theme = DrawnAt(QIcon::fromTheme("system-users"), 48);
    StartAgain();
    const QIcon icon = ThemeIcon("system-users");
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(DrawnAt(icon, 48), theme);
    EXPECT_FALSE(QFileInfo::exists(RenderedPictures::Folder()));
}

// The tile picture smoothed to its size is the one scaled from its file,
// drawn and then kept; a file written anew is scaled again.
TEST_F(RenderedPicturesTest, AScaledPictureIsKeptUntilItsFileChanges) {
    ImageLocator::AddFolder(themes_.path());
    const QString file = themes_.filePath("fondo.png");
    const QString named = QStringLiteral("..\\Imagenes\\fondo.png");
    QImage red(64, 40, QImage::Format_RGB32);
    red.fill(QColor("#c00000"));
    ASSERT_TRUE(red.save(file));
    const QImage expected = red.scaled(QSize(29, 17), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(ImageLocator::Scaled(named, QSize(29, 17)).toImage(), expected) << "drawn";
    EXPECT_EQ(ImageLocator::Scaled(named, QSize(29, 17)).toImage(), expected) << "kept";
    EXPECT_FALSE(Kept().isEmpty());

    QImage blue(64, 41, QImage::Format_RGB32);
    blue.fill(QColor("#0000c0"));
    ASSERT_TRUE(blue.save(file));
    EXPECT_EQ(ImageLocator::Scaled(named, QSize(29, 17)).toImage(),
              blue.scaled(QSize(29, 17), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_TRUE(ImageLocator::Scaled(QStringLiteral("..\\Imagenes\\no-existe.png"), QSize(29, 17)).isNull());
    ImageLocator::RemoveFolder(themes_.path());
}

// The button a menu bar shows when its menus do not fit has the style's
// own icon, pixel for pixel, though the style is asked for it only when it
// is drawn.
TEST_F(RenderedPicturesTest, TheMenuBarsOverflowButtonHasTheStylesOwnIcon) {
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

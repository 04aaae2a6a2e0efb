#include "common/settings/INIClass.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(INIClass, HoldsValuesUntilUpdateWritesThemIntoTheWorkingFolder) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    INIClass settings;
    settings.Init(".\\Lumbrex.INI");
    settings.Update("Browse", "Orden", "2");
    EXPECT_EQ(settings.Fetch("browse", "ORDEN"), "2");
    EXPECT_FALSE(QFile::exists(dir.filePath("Lumbrex.INI"))) << "nothing is written before Update";

    ASSERT_TRUE(settings.Update());
    EXPECT_EQ(IniFile(dir.filePath("Lumbrex.INI")).Read("Browse", "Orden"), "2");
    settings.Kill();
    QDir::setCurrent(previous);
}

TEST(INIClass, AFailedUpdateKeepsThePendingValuesAndSaysWhy) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("carpeta"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    INIClass settings;
    settings.Init(dir.filePath("carpeta/Lumbrex.INI"));
    settings.Update("Ventana", "Ancho", "800");
    EXPECT_FALSE(settings.Update());
    EXPECT_FALSE(settings.ErrorText().isEmpty());
    EXPECT_EQ(settings.Fetch("Ventana", "Ancho"), "800");
}

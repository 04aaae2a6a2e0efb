/*
 * Checks that Start readies the fuzzy matcher, the settings file and the window icon together, and
 * that End closes the first two again.
 */
#include "common/ProgramObjects.h"

#include "common/testing/WorkstationTest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

class ProgramObjectsTest : public WorkstationTest {
protected:
    ProgramObjectsTest() {
        // The icon belongs to the whole application, so one left by an earlier test would satisfy
        // the check after Start.
        QApplication::setWindowIcon(QIcon());
        objects.Make();
    }
    ~ProgramObjectsTest() override { objects.Free(); }
    ProgramObjects objects;
};

TEST_F(ProgramObjectsTest, StartReadiesTheMatcherTheSettingsOfTheWorkingFolderAndTheIcon) {
    objects.Start(QStringLiteral(".\\Lumbrex.INI"));
    EXPECT_TRUE(objects.Fuzzy().IsReady());
    EXPECT_EQ(objects.Fuzzy().Option(FuzzyClass::IgnoreCase), 1);
    EXPECT_EQ(objects.Fuzzy().Option(FuzzyClass::WordsInOrder), 0);
    const QFileInfo settings(objects.Settings().FileName());
    EXPECT_EQ(settings.fileName(), "Lumbrex.INI");
    // Canonical paths are compared because the same folder can be spelled differently, through a
    // link for instance.
    EXPECT_EQ(QDir(settings.absolutePath()).canonicalPath(), QDir(Folder()).canonicalPath());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(ProgramObjectsTest, EndLeavesNeitherOpen) {
    objects.Start(QStringLiteral(".\\Meridan_Oru.INI"));
    objects.End();
    EXPECT_FALSE(objects.Fuzzy().IsReady());
    EXPECT_FALSE(objects.Settings().IsOpen());
}

}  // namespace

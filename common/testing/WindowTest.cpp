#include "common/testing/WindowTest.h"

#include "common/date/Date.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/ImageLocator.h"

#include <QDir>

namespace {
QString SourceImages() { return QStringLiteral(MERIDAN_SOURCE_DIR "/Imagenes"); }
}  // namespace

WindowTest::WindowTest() {
    ApplyDesktopLook();
    ImageLocator::AddFolder(QDir::cleanPath(SourceImages()));
    Clock::Set(StartMoment());
}

// The next test, window test or not, finds the pictures as an installation would.
WindowTest::~WindowTest() {
    ImageLocator::RemoveFolder(QDir::cleanPath(SourceImages()));
    Clock::Set(QDateTime());
}

QDateTime WindowTest::StartMoment() { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); }

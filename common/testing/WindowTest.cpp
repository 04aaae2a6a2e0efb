#include "common/testing/WindowTest.h"

#include "common/date/Date.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/ImageLocator.h"

#include <QDir>
#include <QFileInfo>

namespace {
// This file sits in common/testing/ of the source tree.
QString SourceImages() {
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../Imagenes"));
}
}  // namespace

WindowTest::WindowTest() {
    ApplyDesktopLook();
    ImageLocator::AddFolder(QDir::cleanPath(SourceImages()));
    Clock::Set(StartMoment());
}

WindowTest::~WindowTest() { Clock::Set(QDateTime()); }

QDateTime WindowTest::StartMoment() { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); }

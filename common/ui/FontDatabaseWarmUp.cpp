#include "common/ui/FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QThread>

FontDatabaseWarmUp::FontDatabaseWarmUp() : thread_(QThread::create([] { QFontDatabase::families(); })) {
    thread_->start();
}

FontDatabaseWarmUp::~FontDatabaseWarmUp() { thread_->wait(); }

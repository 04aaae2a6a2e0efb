/*
 * Pairs Qt's override cursor calls with an object's lifetime; the flag, fixed at construction,
 * ensures that only an object that pushed a cursor pops one.
 */
#include "common/data/WaitPointer.h"

#include <QGuiApplication>
#include <QThread>

namespace sql {
namespace {

bool OnTheWindowsThread() {
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without an application, or with a plain QCoreApplication, the cast gives null and the answer
    // is false.
    return application && QThread::currentThread() == application->thread();
}

}  // namespace

WaitPointer::WaitPointer() : shown_(OnTheWindowsThread()) {
    if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitPointer::~WaitPointer() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace sql

#pragma once
// Base of every window test: a scripted user, a message responder, a file
// chooser and manual timers are in place, the clock stands still at
// StartMoment() until the test advances it, and pictures come from the
// source tree's Imagenes folder.
#include "common/testing/ManualTimerSource.h"
#include "common/testing/MessageResponder.h"
#include "common/testing/ScriptedFileChooser.h"
#include "common/testing/ScriptedUser.h"

#include <QDateTime>
#include <gtest/gtest.h>

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Friday 15 March 2024, 10:30.
    static QDateTime StartMoment();

    ScriptedUser user;
    MessageResponder messages;
    ManualTimerSource timers;
    ScriptedFileChooser files;
};

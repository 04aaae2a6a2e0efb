#include "common/ui/ControlSet.h"

#include "common/text/FixedText.h"
#include "common/ui/Window.h"

#include <QLineEdit>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ControlSetNumbers, ASecondControlUnderATakenNumberFailsAndTheFirstKeepsIt) {
    ::Window window;
    window.SetTitle("Parámetros");
    CString<21> nombre;
    QLineEdit* entrada = window.Entry(4, nombre, "@s20");
    EXPECT_NONFATAL_FAILURE(window.Button(4, "&Aceptar"), "Control number 4 registered twice in window \"Parámetros\"");
    EXPECT_NONFATAL_FAILURE(window.Menus().Item(4, "&Salir", 0), "registered twice");
    ASSERT_NE(window.Find(4), nullptr);
    EXPECT_EQ(window.Find(4)->Widget(), entrada);
    EXPECT_EQ(window.Find(4)->Kind(), ControlKind::Entry);
}

TEST(ControlSetNumbers, ANumberFreedByDestroyCanBeTakenAgain) {
    ::Window window;
    window.Button(7, "&Cerrar");
    window.Destroy(7);
    window.Button(7, "&Salir");
    EXPECT_EQ(window.TextOf(7), "&Salir");
}

}  // namespace

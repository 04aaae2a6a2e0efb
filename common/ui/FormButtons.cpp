/*
 * Builds the rows of buttons that close a window, registering each button in the window under the
 * number the caller gives and handing back a row still to be placed.
 */
#include "common/ui/FormButtons.h"

#include "common/ui/DesktopLook.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Window.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* AcceptCancelRow(Window& w, int aceptar, int cancelar) {
    w.SetCancel(cancelar);   // Esc cancels as the button does
    return Window::ButtonRow({
        w.Button(aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
        w.Button(cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
    });
}

// Unlike AcceptCancelRow it does not call SetCancel, so a window that wants Esc to press its
// cancel button must say so itself.
QHBoxLayout* OkCancelHelpRow(Window& w, int ok, int cancel, int help) {
    return Window::ButtonRow({
        w.Button(ok, QStringLiteral("&OK"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\WAOK.ICO"))),
        w.Button(cancel, QStringLiteral("&Cancel"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\WACANCEL.ICO"))),
        w.Button(help, QStringLiteral("&Help"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\WAHELP.ICO"))),
    });
}

#include "common/ui/FormButtons.h"

#include "common/ui/DesktopLook.h"
#include "common/ui/Window.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* AcceptCancelRow(Window& w, int aceptar, int cancelar) {
    return Window::ButtonRow({
        w.Button(aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
        w.Button(cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
    });
}

#include "common/ui/ListWindowParts.h"

#include "common/globals.h"
#include "common/ui/Binding.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/TextWidth.h"
#include "common/ui/Window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLineEdit* AddSearchRow(Window& w, QBoxLayout* into, int promptFeq, int entryFeq, const Binding& buscado,
                        const QString& picture) {
    auto* row = new QHBoxLayout;
    row->addWidget(w.Prompt(promptFeq, QStringLiteral("&Buscar:")));
    QLineEdit* entry = w.Entry(entryFeq, buscado, picture);
    SizeToPicture(entry, picture);
    row->addWidget(entry);
    row->addStretch(1);
    into->addLayout(row);
    return entry;
}

void AddUpdateButtons(Window& w, QBoxLayout* into, int agregar, int modificar, int borrar) {
    into->addWidget(w.Button(agregar, QStringLiteral("&Agregar"), ThemeIcon(QStringLiteral("list-add"))));
    into->addWidget(w.Button(modificar, QStringLiteral("&Modificar"), ThemeIcon(QStringLiteral("document-edit"))));
    into->addWidget(w.Button(borrar, QStringLiteral("&Borrar"), ThemeIcon(QStringLiteral("list-remove"))));
}

QPushButton* CloseButton(Window& w, int feq, const QString& caption) {
    return w.Button(feq, caption, ThemeIcon(QStringLiteral("window-close")));
}

QString ListHeader(const char* spanish, const char* english) {
    return QString::fromUtf8(DCT::LANGUAGE == 1 ? english : spanish);
}

// A choice that could not be written to Meridan.ini is told to the user; it
// still holds for the rest of this run, which is all the portal itself asks
// of it (its login opens in Spanish at every start).
#include "portal/Update_Idioma.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace portal {
namespace {

namespace F = portal::Update_IdiomaFeq;

// Built at the first call and kept for later windows. The two marks have no entry because they
// show a picture and no text. Init applies the table without testing the language itself.
const CaptionTable& EnglishCaptions() {
    static const CaptionTable table(QStringLiteral("Language"), {
                                                                    {F::Titulo, QStringLiteral("Language")},
                                                                    {F::Espanol, QStringLiteral("Spanish")},
                                                                    {F::Ingles, QStringLiteral("English")},
                                                                    {F::Salir, QStringLiteral("Cancel")},
                                                                });
    return table;
}

// A pressed button arrives in TakeAccepted. A language goes on to Elige, which stores it and ends
// the window as completed; Salir ends it as cancelled and leaves DCT::LANGUAGE alone.
class IdiomaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_Idioma"));
        // Any level but Benign goes straight back to the caller, before a control is made or the
        // window opened.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        Open();
        // Both marks are hidden first, so that one alone is left showing. Language 0 marks Spanish
        // and any other value marks English. Build must have made the marks by now.
        Window().Hide(F::MarcaEspanol);
        Window().Hide(F::MarcaIngles);
        Window().Unhide(DCT::LANGUAGE == 0 ? F::MarcaEspanol : F::MarcaIngles);
        EnglishCaptions().Apply(Window());
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Idioma"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-desktop-locale")));
        QLabel* titulo = w.String(F::Titulo, QStringLiteral("Idioma"));
        QFont grande = titulo->font();
        // The heading is scaled from the label's own font, so it follows the desktop's size: 10
        // points become 13.
        grande.setPointSizeF(grande.pointSizeF() * 1.3);
        grande.setBold(true);
        titulo->setFont(grande);
        w.Body()->addWidget(titulo);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        const QPixmap marca = ThemeIcon(QStringLiteral("dialog-ok-apply")).pixmap(20, 20);
        // Each tuple gives the grid row, the button, its text and its mark. The text is a plain
        // char string, hence fromUtf8 for the "ñ".
        for (auto [fila, boton, texto, marcaFeq] : {std::tuple{0, F::Espanol, "Español", F::MarcaEspanol},
                                                     std::tuple{1, F::Ingles, "Ingles", F::MarcaIngles}}) {
            QPushButton* b = w.Button(boton, QString::fromUtf8(texto));
            b->setMinimumWidth(140);
            grid->addWidget(b, fila, 0);
            QLabel* m = w.Image(marcaFeq, QString());
            m->setPixmap(marca);
            m->setFixedSize(24, 24);
            KeepPlaceWhenHidden(m);
            grid->addWidget(m, fila, 1);
        }
        w.Body()->addLayout(grid);
        w.Body()->addSpacing(6);
        QPushButton* salir = w.Button(F::Salir, QStringLiteral("&Salir"), ThemeIcon(QStringLiteral("dialog-cancel")));
        w.SetTooltip(F::Salir, QStringLiteral("Cancel Operation"));
        w.SetCancel(F::Salir);
        w.Body()->addLayout(::Window::ButtonRow({salir}));
        // The layout holds the window at the size its contents ask for, so the user cannot resize
        // it and longer or shorter captions still fit.
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::Espanol: Elige(0); return Level::Benign;
        case F::Ingles: Elige(1); return Level::Benign;
        case F::Salir:
            SetResponse(RequestCancelled);
            End();
            return Level::Benign;
        default: return WindowManager::TakeAccepted(feq);
        }
    }

    // A failed write is reported but does not return: the language changes and the response is
    // completed either way. Pressing "Ingles" calls Elige(1), which writes "1" and then sets
    // DCT::LANGUAGE to 1.
    void Elige(Byte idioma) {
        QString error;
        if (!PutIni(SeccionSistemas, ClaveLanguage, QString::number(idioma),
                    ArchivoMeridanIni(), &error))
            Message(QStringLiteral("No se pudo guardar el idioma elegido en Meridan.ini. Error: ") + error,
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
        DCT::LANGUAGE = idioma;
        SetResponse(RequestCompleted);
        End();
    }
};

}  // namespace

// The window object lives just for this call, so the choice outlasts it through DCT::LANGUAGE and
// the ini file.
void Update_Idioma() { IdiomaWindow().Run(); }

}  // namespace portal

// "Fecha proceso": one date entry bound straight to DCT::FECHAPROCESO, so the
// date typed is the process date as soon as the entry is left. Aceptar and
// Cancelar both close the window keeping that date; neither restores the
// date the window opened with. An emptied date is refused and replaced by
// today.
#include "front/menu/CambioFecha.h"

#include "common/date/Date.h"
#include "common/globals.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"

#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

namespace F = admin::CambioFechaFeq;

// Build writes the Spanish texts, and Init applies this table after it, once the controls named
// here exist.
const CaptionTable& EnglishCaptions() {
    static const CaptionTable table(QStringLiteral("Process date"), {
                                                                        {F::Prompt, QStringLiteral("Date:")},
                                                                        {F::Aceptar, QStringLiteral("Accept")},
                                                                        {F::Cancelar, QStringLiteral("Cancel")},
                                                                    });
    return table;
}

// Init prepares the globals and the controls, and TakeAccepted answers the two buttons. The window
// has no date member of its own.
class CambioFechaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("CambioFecha"));
        Window().SetEnterMode(EnterMode::Station);
        // A failure in the base class is passed on before any global is changed or any control is
        // built.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // Cleared so that no request or response left from before carries into this window.
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::ENTER = 1;
        // Build has to come first: the captions and the selection below refer to controls it
        // creates.
        Build();
        Open();
        EnglishCaptions().Apply(Window());
        Window().Alert(Keys::Enter);
        Select(F::Fecha);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Fecha proceso"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("view-calendar-day")));
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* calendar = new QLabel(&window);
        calendar->setPixmap(ThemeIcon(QStringLiteral("view-calendar-day")).pixmap(32, 32));
        row->addWidget(calendar);
        row->addWidget(window.Prompt(F::Prompt, QStringLiteral("Indique la fecha de proceso:")));
        QLineEdit* date = window.Entry(F::Fecha, DCT::FECHAPROCESO, QStringLiteral("@D06b"));
        SizeForDate(date);
        row->addWidget(date);
        window.Body()->addLayout(row);
        window.Body()->addSpacing(6);
        window.Body()->addLayout(AcceptCancelRow(window, F::Aceptar, F::Cancelar));
        // Keeps the window at the size its layout asks for, so the user cannot resize it and it
        // follows the texts when the English captions replace the Spanish ones.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Both buttons take the same path, and any other control goes to the base class.
    Level TakeAccepted(int feq) override {
        if (feq != F::Aceptar && feq != F::Cancelar) return WindowManager::TakeAccepted(feq);
        // An empty date is 0, and Cancelar is held back by it too. Returning before End leaves the
        // window open with today's date in place, so a second press of either button finds a date
        // that is not 0 and closes.
        if (DCT::FECHAPROCESO == 0) {
            Message(QStringLiteral("No ha indicado la fecha de proceso"), QStringLiteral("Mensaje de Advertencia"),
                    Icon::Exclamation);
            DCT::FECHAPROCESO = Clock::Today();
            Select(F::Fecha);
            return Level::Notify;
        }
        End();
        return Level::Benign;
    }
};

}  // namespace

// The window lives just for this call and returns nothing; callers read the outcome from
// DCT::FECHAPROCESO.
void CambioFecha() { CambioFechaWindow().Run(); }

}  // namespace admin

#include "front/specialops/Excel_Inventario_Win.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormButtons.h"
#include "common/ui/WindowManager.h"
#include "front/specialops/InventarioExcel.h"
#include "platform/MSEXCELCLASS.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace admin {
namespace {

namespace Feq = Excel_Inventario_WinFeq;

class Excel_Inventario_WinWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Excel_Inventario_Win"));
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLO::ENTER = 1;
        Build();
        Open();
        Select(Feq::Aceptar);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Exportar a excel"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("x-office-spreadsheet")));
        QGroupBox* marco = window.Group(Feq::Marco, QString());
        auto* dentro = new QVBoxLayout(marco);
        dentro->addWidget(window.String(Feq::Texto, QStringLiteral("Este proceso migra los productos a Excel")));
        window.Body()->addWidget(marco);
        window.Body()->addSpacing(6);
        window.Body()->addLayout(AcceptCancelRow(window, Feq::Aceptar, Feq::Cancelar));
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeAccepted(int feq) override {
        if (feq != Feq::Aceptar && feq != Feq::Cancelar) return WindowManager::TakeAccepted(feq);
        if (feq == Feq::Aceptar) {
            excel_.StartOnControl(1, 1, 1);
            ExportaInventario(excel_);
        }
        End();
        return Level::Benign;
    }

    MSEXCELCLASS excel_;
};

}  // namespace

void Excel_Inventario_Win() { Excel_Inventario_WinWindow().Run(); }

}  // namespace admin

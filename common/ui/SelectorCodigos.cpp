#include "common/ui/SelectorCodigos.h"

#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/WindowManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace SelectorCodigosFeq;

// Sent to itself when the window opens, so that the list has its first
// page before it moves to the starting code.
constexpr int kPosicionInicial = Event::User;

class SelectorCodigosWindow final : public WindowManager {
public:
    SelectorCodigosWindow(const SelectorCodigosDef& def, const RecordHandle& table)
        : def_(def), table_(table), browse_(*this, Lista, table) {}

private:
    Level Init() override {
        SetProcedureName(def_.procedure);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        found_ = table_.Get(table_.Buffer());
        const int codeIndex = table_.Def().FieldIndex(def_.codeField);
        if (codeIndex >= 0) startCode_ = table_.Def().Fields()[codeIndex].get(table_.Buffer()).toString();
        Window().ClearAliases();
        Build();
        for (const ColumnaSelector& c : def_.columns) browse_.AddColumn(c.header, c.field, c.picture, c.width);
        const int porCodigo = browse_.AddSortOrder(def_.key, def_.filter);
        browse_.SetEntryLocator(porCodigo, Buscar, def_.codeField);
        browse_.SetSelectButton(Seleccionar);
        browse_.SetCloseButton(Cerrar);
        if (Request() != SelectRecord) Window().Hide(Seleccionar);
        else Window().SetDefault(Seleccionar);
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(def_.title);
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        auto* row = new QHBoxLayout;
        row->addWidget(browse_.View(), 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(
            w.Button(Seleccionar, QStringLiteral("&Seleccionar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))));
        buttons->addStretch(1);
        buttons->addWidget(w.Button(Cerrar, QStringLiteral("&Cerrar"), ThemeIcon(QStringLiteral("window-close"))));
        row->addLayout(buttons);
        w.Body()->addLayout(row);
        auto* locator = new QHBoxLayout;
        locator->addWidget(w.Prompt(BuscarPrompt, QStringLiteral("&Buscar:")));
        locator->addWidget(Layout::Make(w, Layout::Entry(Buscar, buscado_, "@s20")));
        locator->addStretch(1);
        w.Body()->addLayout(locator);
        w.resize(560, 380);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow && !startCode_.trimmed().isEmpty()) Post(kPosicionInicial);
        if (Event() == kPosicionInicial) browse_.Locate(startCode_);
        return WindowManager::TakeWindowEvent();
    }

    Level Kill() override {
        if (Response() != RequestCompleted) {
            table_.Set(table_.Buffer(), found_);
            if (Request() == SelectRecord) GLOBALRESPONSE = RequestCancelled;
        }
        return WindowManager::Kill();
    }

    const SelectorCodigosDef& def_;
    RecordHandle table_;
    BrowseClass browse_;
    RecordHandle::Values found_;
    QString startCode_;
    CString<21> buscado_;
};

}  // namespace

Level SelectorCodigos(const SelectorCodigosDef& def, const RecordHandle& table) {
    return SelectorCodigosWindow(def, table).Run();
}

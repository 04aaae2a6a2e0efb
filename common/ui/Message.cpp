#include "common/ui/Message.h"

#include "common/ui/Window.h"
#include "common/ui/WindowManager.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <map>

namespace {

constexpr int kButtonOrder[] = {Button::Ok, Button::Yes, Button::No, Button::Cancel};

// A box that comes while the program shows its busy pointer (work that ends
// in a message) waits for the person under the arrow; the busy pointer is
// back, as the work left it, once the box is gone.
class ArrowWhileTheBoxIsUp {
public:
    ArrowWhileTheBoxIsUp() : busy_(QGuiApplication::overrideCursor() != nullptr) {
        if (busy_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileTheBoxIsUp() {
        if (busy_) QGuiApplication::restoreOverrideCursor();
    }
    ArrowWhileTheBoxIsUp(const ArrowWhileTheBoxIsUp&) = delete;
    ArrowWhileTheBoxIsUp& operator=(const ArrowWhileTheBoxIsUp&) = delete;

private:
    const bool busy_;
};

QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole RoleOf(int button) {
    switch (button) {
    case Button::Ok: return QMessageBox::AcceptRole;
    case Button::Yes: return QMessageBox::YesRole;
    case Button::No: return QMessageBox::NoRole;
    default: return QMessageBox::RejectRole;
    }
}

class BoxPresenter final : public MessagePresenter {
public:
    int Present(const MessageRequest& request) override {
        // Owned by the window that shows it, also while the desktop has not yet
        // made that window the active one.
        QMessageBox box(BoxIcon(request.icon), Window::TitleBarText(request.caption), request.ShownText(),
                        QMessageBox::NoButton, WindowManager::Foremost());
        std::map<QAbstractButton*, int> answers;
        int escape = 0;
        for (int button : kButtonOrder) {
            if (!(request.buttons & button)) continue;
            QPushButton* shown = box.addButton(ButtonCaption(button), RoleOf(button));
            answers[shown] = button;
            if (button == request.defaultButton) box.setDefaultButton(shown);
            if (button == Button::Cancel || button == Button::No || (escape == 0 && button == Button::Ok)) {
                box.setEscapeButton(shown);
                escape = button;
            }
        }
        // QMessageBox sizes itself by its text alone; a spacer across its
        // grid keeps the caption whole in the title bar.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(Window::TitleBarWidth(box, request.caption), 0, QSizePolicy::Minimum,
                                          QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        const ArrowWhileTheBoxIsUp arrow;
        box.exec();
        auto found = answers.find(box.clickedButton());
        return found == answers.end() ? (escape ? escape : request.defaultButton) : found->second;
    }
};

MessagePresenter* g_installed = nullptr;

MessagePresenter& RealBoxes() {
    static BoxPresenter real;
    return real;
}

}  // namespace

QString MessageRequest::ShownText() const {
    QString shown = text;
    return shown.replace('|', '\n');
}

MessagePresenter& MessagePresenter::Current() { return g_installed ? *g_installed : RealBoxes(); }

void MessagePresenter::Install(MessagePresenter* presenter) { g_installed = presenter; }

QString ButtonCaption(int button) {
    switch (button) {
    case Button::Ok: return QStringLiteral("Aceptar");
    case Button::Yes: return QStringLiteral("&Si");
    case Button::No: return QStringLiteral("&No");
    case Button::Cancel: return QStringLiteral("Cancelar");
    default: return QString();
    }
}

int Message(const QString& text, const QString& caption, Icon icon, int buttons, int defaultButton) {
    MessageRequest request{text, caption, icon, buttons, defaultButton};
    if (!(request.buttons & (Button::Ok | Button::Yes | Button::No | Button::Cancel))) request.buttons = Button::Ok;
    if (!(request.buttons & request.defaultButton)) {
        for (int button : kButtonOrder) {
            if (request.buttons & button) {
                request.defaultButton = button;
                break;
            }
        }
    }
    return MessagePresenter::Current().Present(request);
}

HeldMessages::HeldMessages() : installed_(g_installed) { MessagePresenter::Install(this); }

HeldMessages::~HeldMessages() {
    MessagePresenter::Install(installed_);
    for (const MessageRequest& request : held_) Outer().Present(request);
}

MessagePresenter& HeldMessages::Outer() const { return installed_ ? *installed_ : RealBoxes(); }

int HeldMessages::Present(const MessageRequest& request) {
    if (request.buttons != Button::Ok) return Outer().Present(request);
    held_.push_back(request);
    return Button::Ok;
}

/*
 * Shows a small frameless window that closes itself. Splashit() runs a SplashitWindow: Init
 * prepares the base window, Build lays out the caption, build date and version, and then the timer
 * and the mouse alerts are armed. From there TakeWindowEvent decides the end, since a click, the
 * timer and a loss of focus are each answered with Level::Fatal.
 */
#include "front/startup/Splashit.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

namespace F = admin::SplashitFeq;

// In hundredths of a second: 500 / 100 = 5 seconds.
constexpr int kCloseAfterHundredths = 500;

class SplashitWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Splashit"));
        // Anything but Benign from the base class stops the set-up here, before the window is
        // built or the request globals are reset.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        Build();
        Open();
        Window().SetTimer(kCloseAfterHundredths);
        // The alerted buttons arrive as Event::AlertKey, which TakeWindowEvent answers by closing.
        Window().Alert(Keys::MouseLeft);
        Window().Alert(Keys::MouseLeft2);
        Window().Alert(Keys::MouseRight);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetFrameless();
        // The style sheet below selects by this object name; changing one without the other loses
        // the background and the text colours.
        window.setObjectName(QStringLiteral("Splashit"));
        window.setStyleSheet(QStringLiteral(
            "#Splashit { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d4f8c, stop:1 #0f2d52);"
            " border: 1px solid #0a1f3a; }"
            "#Splashit QLabel { color: #eef3fa; background: transparent; }"
            "#Splashit QLineEdit { color: #eef3fa; background: transparent; border: none; }"));
        window.Body()->setContentsMargins(36, 30, 36, 26);

        auto* logo = new QLabel(&window);
        logo->setPixmap(ThemeIcon(QStringLiteral("applications-office")).pixmap(56, 56));
        window.Body()->addWidget(logo, 0, Qt::AlignLeft);

        QLabel* product = window.String(F::Producto, QStringLiteral("Fendra Meridan"));
        QFont light(QStringLiteral("DejaVu Sans"), 30, QFont::ExtraLight);
        product->setFont(light);
        window.Body()->addWidget(product);

        auto* rule = new QFrame(&window);
        rule->setFrameShape(QFrame::HLine);
        rule->setStyleSheet(QStringLiteral("color: #6f8fb8;"));
        window.Body()->addWidget(rule);
        window.Body()->addStretch(1);

        window.Body()->addWidget(window.String(F::FechaCompilacion, QStringLiteral("Fecha compilación 21/04/2021")));
        auto* version = new QHBoxLayout;
        version->setSpacing(4);
        version->addWidget(window.String(F::VersionPrompt, QStringLiteral("Versión: ")));
        QLineEdit* shown = window.DisplayBox(F::Version, DCT::VERSION, QStringLiteral("@s10"));
        shown->setFrame(false);
        version->addWidget(shown, 1);
        window.Body()->addLayout(version);
        window.setFixedSize(440, 300);
    }

    // The base class handles the event first, and its answer is kept except for the three events
    // that end the window.
    Level TakeWindowEvent() override {
        const Level level = WindowManager::TakeWindowEvent();
        switch (Event()) {
        case Event::AlertKey:
        case Event::LoseFocus:
        case Event::Timer: return Level::Fatal;
        default: return level;
        }
    }
};

}  // namespace

void Splashit() { SplashitWindow().Run(); }

}  // namespace admin

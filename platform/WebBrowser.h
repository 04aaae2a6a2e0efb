#pragma once
// The web-browser control of the map viewer: a widget that shows a page and
// goes to an address when asked. The browser is the web module's embedded
// one (platform/WebModule.h), loaded when the first browser is made; without
// the module each address goes to the desktop's own browser. Either way only
// http and https addresses are shown: any other is refused with a message.
// Tests install a recording browser instead.
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // The widget to place in the window (owned by the window once placed).
    virtual QWidget* Widget() = 0;
    // Shows the page at `address`, as typed (blanks and all).
    virtual void Navigate(const QString& address) = 0;

    // A new browser from the installed factory.
    static std::unique_ptr<WebBrowser> Create(QWidget* parent);
    // Replaces the factory (an empty function returns to the real browser).
    using Factory = std::function<std::unique_ptr<WebBrowser>(QWidget* parent)>;
    static void Install(Factory factory);
};

// Hands an address to the desktop's browser. Only http and https addresses
// go: any other scheme would start whatever program owns it, or open a local
// file. A refused address, or one the desktop could not open, is told to the
// user; false then.
bool OpenInDesktopBrowser(const QString& address);

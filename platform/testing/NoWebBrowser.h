#pragma once
// Stands in for the map viewer's browser where a test only opens the
// window: it goes nowhere, so the web engine never starts in the test.
#include "platform/WebBrowser.h"

#include <QLabel>

class NoWebBrowser final : public WebBrowser {
public:
    explicit NoWebBrowser(QWidget* parent) : page_(new QLabel(parent)) {}
    QWidget* Widget() override { return page_; }
    void Navigate(const QString&) override {}

    // While it lives, every map viewer opened gets one.
    class Installed {
    public:
        Installed() {
            WebBrowser::Install([](QWidget* parent) { return std::make_unique<NoWebBrowser>(parent); });
        }
        ~Installed() { WebBrowser::Install({}); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
    };

private:
    QLabel* page_;
};

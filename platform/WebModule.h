#pragma once
// The web module's interface: an embedded browser view for the map viewer
// (platform/WebBrowser.cpp). Built as the module MeridanWeb when the web
// engine is installed.
#include "platform/Modules.h"

#include <QUrl>

#include <functional>

class QWidget;

class WebPage {
public:
    virtual QWidget* View() = 0;
    virtual void Load(const QUrl& address) = 0;

protected:
    ~WebPage() = default;
};

class WebModule {
public:
    virtual ~WebModule() = default;
    // A view inside `parent`, off the record (nothing of the pages visited
    // is written to disk) and without history. Every address its main frame
    // is to show, whether asked for or reached by a link, a redirect or a
    // script, must pass `allowed`; one that does not is handed to `refused`
    // and not shown.
    virtual WebPage* NewPage(QWidget* parent, std::function<bool(const QUrl&)> allowed,
                             std::function<void(const QUrl&)> refused) = 0;

    static constexpr const char* kName = "MeridanWeb";
};

#define MERIDAN_WEB_MODULE_IID "meridan.WebModule/1"
Q_DECLARE_INTERFACE(WebModule, MERIDAN_WEB_MODULE_IID)

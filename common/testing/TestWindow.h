#pragma once
// A window procedure put together inside a test: what it builds and how it
// answers events are given as functions, so the layer's own tests (and any
// test that needs a caller window) need no class of their own.
#include "common/ui/WindowManager.h"

#include <functional>

class TestWindow : public WindowManager {
public:
    explicit TestWindow(QString name = QStringLiteral("Prueba")) : name_(std::move(name)) {}

    std::function<Level(TestWindow&)> init;          // after the window is built and open
    std::function<void(TestWindow&)> build;          // adds the controls
    std::function<Level(TestWindow&, int feq)> accepted;
    std::function<Level(TestWindow&)> windowEvent;
    std::function<Level(TestWindow&)> fieldEvent;
    std::function<void(TestWindow&, int number)> procedure;
    std::vector<std::pair<int, int>> events;         // every event handled: (event, feq)

    using WindowManager::Select;
    using WindowManager::SetCancelControl;
    using WindowManager::SetOkControl;
    using WindowManager::Update;

protected:
    Level Init() override {
        SetProcedureName(name_);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().SetTitle(name_);
        if (build) build(*this);
        if (init) {
            if (const Level level = init(*this); level != Level::Benign) return level;
        }
        if (!Opened()) Open();
        return Level::Benign;
    }
    Level TakeEvent() override {
        events.emplace_back(Event(), Field());
        return WindowManager::TakeEvent();
    }
    Level TakeWindowEvent() override {
        const Level level = WindowManager::TakeWindowEvent();
        return windowEvent ? windowEvent(*this) : level;
    }
    Level TakeFieldEvent() override {
        if (fieldEvent) {
            if (const Level level = fieldEvent(*this); level != Level::Benign) return level;
        }
        return WindowManager::TakeFieldEvent();
    }
    Level TakeAccepted(int feq) override {
        if (accepted) {
            if (const Level level = accepted(*this, feq); level != Level::Benign) return level;
        }
        return WindowManager::TakeAccepted(feq);
    }
    void CallProcedure(int number) override {
        if (procedure) procedure(*this, number);
    }

private:
    QString name_;
};

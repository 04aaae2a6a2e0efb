#pragma once
// Timers for tests: nothing ticks until the test advances time. Advancing
// moves the program's clock (Clock) by the same amount and fires, in order,
// every tick that falls due on the way.
#include "common/ui/TimerSource.h"

#include <QtGlobal>
#include <map>

class ManualTimerSource final : public TimerSource {
public:
    ManualTimerSource();    // installs itself
    ~ManualTimerSource() override;

    int Start(int intervalMs, std::function<void()> tick) override;
    void Stop(int id) override;
    void Advance(qint64 milliseconds);
    int Running() const { return static_cast<int>(timers_.size()); }
    // The installed manual source, or nullptr when real timers run.
    static ManualTimerSource* Installed();

private:
    struct Timer {
        qint64 interval, due;
        std::function<void()> tick;
    };
    std::map<int, Timer> timers_;
    qint64 now_ = 0;
    int lastId_ = 0;
};

/*
 * Hands out window timers: an installed source if there is one, otherwise repeating Qt timers held
 * in a map by id until stopped.
 */
#include "common/ui/TimerSource.h"

#include <QTimer>
#include <map>
#include <memory>

namespace {

class QtTimerSource final : public TimerSource {
public:
    int Start(int intervalMs, std::function<void()> tick) override {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(intervalMs);
        QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
        timer->start();
        // Incremented before use, so ids start at 1 and 0 never names a timer.
        timers_[++lastId_] = std::move(timer);
        return lastId_;
    }
    void Stop(int id) override {
        auto found = timers_.find(id);
        if (found == timers_.end()) return;
        // The tick being run may be the one that stops its own timer.
        found->second.release()->deleteLater();
        // The entry is already null here, so erasing it deletes no timer.
        timers_.erase(found);
    }

private:
    std::map<int, std::unique_ptr<QTimer>> timers_;
    int lastId_ = 0;
};

TimerSource* g_installed = nullptr;

}  // namespace

TimerSource& TimerSource::Current() {
    static QtTimerSource real;
    return g_installed ? *g_installed : real;
}

void TimerSource::Install(TimerSource* source) { g_installed = source; }

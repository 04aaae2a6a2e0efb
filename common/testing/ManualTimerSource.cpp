/*
 * Keeps timers in a map by id and runs them from Advance(), which jumps from one due time to the
 * next and moves Clock along with its own time. A tick therefore sees the clock at the moment it
 * was due.
 */
#include "common/testing/ManualTimerSource.h"

#include "common/date/Date.h"

namespace {
ManualTimerSource* g_installed = nullptr;
}

ManualTimerSource::ManualTimerSource() {
    TimerSource::Install(this);
    g_installed = this;
}

ManualTimerSource::~ManualTimerSource() {
    TimerSource::Install(nullptr);
    g_installed = nullptr;
}

ManualTimerSource* ManualTimerSource::Installed() { return g_installed; }

int ManualTimerSource::Start(int intervalMs, std::function<void()> tick) {
    // An interval of 0 would leave the due time where it is, and Advance() would never end.
    const qint64 interval = intervalMs > 0 ? intervalMs : 1;
    timers_[++lastId_] = Timer{interval, now_ + interval, std::move(tick)};
    return lastId_;
}

void ManualTimerSource::Stop(int id) { timers_.erase(id); }

void ManualTimerSource::Advance(qint64 milliseconds) {
    const qint64 target = now_ + milliseconds;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // The strict comparison gives timers due at the same moment to the lowest id, the one
            // started first.
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        }
        if (next == timers_.end()) break;
        Clock::Advance(next->second.due - now_);
        now_ = next->second.due;
        // Rescheduled before the tick runs, as the entry may be gone afterwards. With an interval
        // of 100, Advance(250) from 0 ticks at 100 and 200 and leaves the next at 300.
        next->second.due += next->second.interval;
        // The tick may stop (erase) its own timer.
        const std::function<void()> tick = next->second.tick;
        tick();
    }
    Clock::Advance(target - now_);
    now_ = target;
}

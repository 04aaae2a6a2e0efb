#pragma once
// Where window timers come from. The program uses real Qt timers; tests
// install a source they advance together with the clock, so that no test
// waits through a real timer.
#include <functional>

class TimerSource {
public:
    virtual ~TimerSource() = default;
    // Calls `tick` every `intervalMs` until stopped; answers the timer's id.
    virtual int Start(int intervalMs, std::function<void()> tick) = 0;
    virtual void Stop(int id) = 0;

    static TimerSource& Current();
    // Replaces the source (nullptr returns to real timers). Timers already
    // started stay with the source that started them.
    static void Install(TimerSource* source);
};

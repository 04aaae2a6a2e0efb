#pragma once
// Another program that does the first part of its work, says so and waits
// there: to be killed (SIGKILL) as a program is killed half-way, or let do
// the rest. A process forked when the object is made; the constructor
// returns once the first part is done. Each part answers true when
// everything it did went well.
#include <functional>
#include <sys/types.h>

class PausedProgram {
public:
    PausedProgram(const std::function<bool()>& first, const std::function<bool()>& rest);
    // The same for work that pauses in its midst (inside a window it has
    // open, say): it calls `pause` there, which returns once the program is
    // let go on; false when it could not say that it waits.
    explicit PausedProgram(const std::function<bool(const std::function<bool()>& pause)>& work);
    ~PausedProgram();   // a program still waiting is killed
    PausedProgram(const PausedProgram&) = delete;
    PausedProgram& operator=(const PausedProgram&) = delete;

    // The first part went well and the program waits.
    bool Paused() const { return paused_; }
    void Kill();
    // Lets it do the rest and waits until it ends: true when the rest went well.
    bool Finish();

private:
    pid_t pid_ = -1;
    int go_ = -1;   // the write end of the pipe the child waits on
    bool paused_ = false;
};

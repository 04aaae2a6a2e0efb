#pragma once
// Another program working on the same files as the test: a process forked
// when the object is made, which waits until Run() and then does its part.
// Make it before the test opens anything a child must not inherit (an
// SQLite connection to the file the child will open), and let the part
// answer true when everything it checked held.
#include <functional>
#include <sys/types.h>

class OtherProgram {
public:
    explicit OtherProgram(std::function<bool()> part);
    ~OtherProgram();   // a program never run is ended
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Lets it do its part and waits until it ends: true when the part
    // answered true.
    bool Run() { return Start() && Wait(); }
    // The same in two steps, for a test that acts while the other program
    // does its part: Start lets it go, Wait waits until it ends.
    bool Start();
    bool Wait();

private:
    pid_t pid_ = -1;
    int go_ = -1;   // the write end of the pipe the child waits on
};

#pragma once
// The state the programs publish to one another: the GLO/DCT globals, the
// requests between a list and its record form, and every record buffer. The
// test programs' main keeps it when each test starts and puts it back when
// the test ends, so that each test starts from the state a program starts
// with, whatever ran before it: a test sets only the values it needs.
#include <functional>
#include <vector>

// Variables kept as they are now: each is put back when the keeper goes,
// the last kept first.
class KeptState {
public:
    KeptState() = default;
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;
    ~KeptState() {
        for (auto put = restore_.rbegin(); put != restore_.rend(); ++put) (*put)();
    }
    template <typename T>
    void Keep(T& variable) {
        restore_.push_back([&variable, kept = variable] { variable = kept; });
    }
    template <typename... T>
    void KeepAll(T&... variables) {
        (Keep(variables), ...);
    }

private:
    std::vector<std::function<void()>> restore_;
};

class PublishedState {
public:
    PublishedState();
    ~PublishedState() = default;
    PublishedState(const PublishedState&) = delete;
    PublishedState& operator=(const PublishedState&) = delete;

    // Adds published state that lives above common (the report kit's
    // globals, each program's own) to what every keeper keeps: the test
    // programs add theirs as they start, before any test runs.
    static bool AlsoKeep(std::function<void(KeptState&)> keep);

private:
    KeptState kept_;
};

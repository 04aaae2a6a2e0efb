#pragma once
// A disk that takes every write and fails when the data must reach it, as
// a failing device or a network share whose server went away does: while
// the object lives, every flush of a file to the disk in this process
// (fsync, fdatasync) fails with the system's "Input/output error". The
// writes before it succeed, so the failure comes after the whole file was
// written. Only one object at a time.
class FailingFlush {
public:
    FailingFlush();
    ~FailingFlush();
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;

    // How many flushes failed, so that a test sees the flush was asked for.
    int Failed() const;
};

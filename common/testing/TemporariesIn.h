#pragma once
// The system's temporary folder of the test's own, in place of /tmp, while
// the object lives: what a program leaves there is the test's to see.
#include <QByteArray>
#include <QString>

class TemporariesIn {
public:
    explicit TemporariesIn(const QString& folder);
    ~TemporariesIn();
    TemporariesIn(const TemporariesIn&) = delete;
    TemporariesIn& operator=(const TemporariesIn&) = delete;

private:
    bool wasSet_;
    QByteArray previous_;
};

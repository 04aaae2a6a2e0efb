#pragma once
// A small file system of its own for a part of a test: the part runs in a
// child process that sees a file system `bytes` large mounted on `folder`
// (a tmpfs in namespaces of the child's own, which an ordinary user may
// make where the system allows it; root may always). Everything else the
// child sees as the test does; the mount goes with the child. The part
// answers true when everything it checked held.
#include <QString>
#include <functional>

enum class ChildOutcome { Passed, Failed, Unavailable };

ChildOutcome InSmallFileSystem(const QString& folder, long long bytes, const std::function<bool()>& part);

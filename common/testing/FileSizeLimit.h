#pragma once
// A disk that fills up, for one process and without root: while the object
// lives, no file this process writes may grow beyond `bytes` (the system's
// file size limit). A write past it fails with the system's "File too
// large", as one on a full disk fails with "No space left on device".
#include <sys/resource.h>
#include <sys/types.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

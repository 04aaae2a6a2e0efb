#pragma once
// The heap a program's start fills, taken from the system at once and
// backed by a thread of its own while the program starts.
//
// The first write to each fresh page of memory traps into the kernel, which
// finds and clears a page for it. On a virtual desktop such a trap costs
// about 10 microseconds, and Quillon's start writes some 1,250 pages more
// than a bare window does (the main frame's backing store alone is 2.8 MB):
// a sixth of its start. The heap is grown at once by what a start fills, as
// one block that another thread writes (in huge pages of 2 MB where the
// system gives them) and then gives back to the heap, so that the window
// thread cuts its own blocks from pages the system has already backed.
//
// Call first thing in main(), before the application object, and keep the
// thread it gives until the program ends: it is joined when destroyed.
#include <thread>

std::jthread ReserveStartHeap();

#pragma once
// The heap a program's start fills, taken from the system in one piece
// before the start begins.
//
// The first write to each fresh page of memory traps into the kernel, which
// finds and clears a page for it. On a virtual desktop such a trap costs about
// 12 microseconds, and Quillon's start writes some 1,250 pages more than a
// bare window does (the main frame's backing store alone is 2.8 MB): a sixth
// of its start. The heap is grown at once by what a start fills, and the
// system is asked to back it with huge pages (2 MB, one trap each) where it
// allows. Nothing is written, so nothing is taken from the system until the
// start uses it.
//
// Call once, first thing in main().
void ReserveStartHeap();

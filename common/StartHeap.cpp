#include "common/StartHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Quillon's heap holds about 6 MB once its main frame has painted.
constexpr std::size_t kStartHeap = std::size_t{6} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// The system's map of the program is locked while a piece is backed, and
// the window thread maps libraries and files meanwhile: it waits for one
// piece at most.
constexpr std::uintptr_t kPiece = std::uintptr_t{256} << 10;

struct Span {
    std::uintptr_t begin;
    std::uintptr_t end;
};

// The whole units of `unit` bytes inside the span.
Span Inner(Span span, std::uintptr_t unit) {
    return {(span.begin + unit - 1) & ~(unit - 1), span.end & ~(unit - 1)};
}

void Advise(Span span, int advice) {
    if (span.end > span.begin) madvise(reinterpret_cast<void*>(span.begin), span.end - span.begin, advice);
}

// Backs the span's pages as a write would, without writing: the window
// thread may already be using them.
void Back(Span span) {
    for (std::uintptr_t piece = span.begin; piece < span.end; piece += kPiece)
        Advise({piece, std::min(piece + kPiece, span.end)}, MADV_POPULATE_WRITE);
}

// Grows the heap by the reservation and gives back the pages it spans; empty
// when the heap cannot grow.
Span Reserve() {
    // Blocks smaller than twice the reservation, a window's backing store
    // among them, come from the heap rather than each from a fresh mapping
    // of its own; and memory freed stays in the heap to serve again rather
    // than going back to the system to come back as fresh pages.
    mallopt(M_MMAP_THRESHOLD, int{2 * kStartHeap});
    mallopt(M_TRIM_THRESHOLD, int{4 * kStartHeap});
    void* block = std::malloc(kStartHeap);
    if (!block) return {};
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const Span pages = Inner({begin, begin + kStartHeap}, static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)));
    Advise(Inner(pages, kHugePage), MADV_HUGEPAGE);
    // Freed at the heap's end, where the start's own blocks are cut from it.
    std::free(block);
    return pages;
}

}  // namespace

StartHeap::StartHeap() : backing_([pages = Reserve()] { Back(pages); }) {}

StartHeap::~StartHeap() { backing_.join(); }

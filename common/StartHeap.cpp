#include "common/StartHeap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>

namespace {

// Quillon's heap grows by some 5.5 MB from main() to its main frame's first
// paint. Every page reserved counts in the program's memory whether the
// start uses it or not, so the reservation stays a little short of that.
constexpr std::size_t kStartHeap = std::size_t{5} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Huge pages for the whole huge pages inside the block; the system backs
// the rest of it, and all of it where it gives no huge pages, page by page.
void AskForHugePages(void* block, std::size_t size) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// Grows the heap by the reservation, as a block of its own; null when the
// heap cannot grow.
void* Reserve() {
    // Blocks smaller than twice the reservation, a window's backing store
    // among them, come from the heap rather than each from a fresh mapping
    // of its own; and memory freed stays in the heap to serve again rather
    // than going back to the system to come back as fresh pages.
    mallopt(M_MMAP_THRESHOLD, int{2 * kStartHeap});
    mallopt(M_TRIM_THRESHOLD, int{4 * kStartHeap});
    void* block = std::malloc(kStartHeap);
    if (block) AskForHugePages(block, kStartHeap);
    return block;
}

// Writes the block, so that the system backs every page of it, and gives it
// to the heap, where the window thread's blocks are cut from it. Writing
// traps into the kernel page by page without locking the program's map, so
// the window thread maps its libraries and files meanwhile.
void Back(void* block) {
    explicit_bzero(block, kStartHeap);
    std::free(block);
}

}  // namespace

std::jthread ReserveStartHeap() {
    return std::jthread([block = Reserve()] {
        if (block) Back(block);
    });
}

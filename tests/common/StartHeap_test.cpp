#include "common/StartHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Quillon's main frame, 1040 by 680 pixels of four bytes: its backing store.
constexpr std::size_t kBackingStore = std::size_t{1040} * 680 * 4;
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::uintptr_t ProgramBreak() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// The bytes of the mappings that the system is asked to back with huge pages.
std::size_t BytesAdvisedHuge() {
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    std::size_t size = 0;
    std::size_t advised = 0;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Size:") {
            fields >> size;
        } else if (first == "VmFlags:") {
            for (std::string flag; fields >> flag;)
                if (flag == "hg") advised += size * 1024;
        }
    }
    return advised;
}

// Ends the process with what was wrong, or with 0.
void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The heap's settings belong to the whole process, so each run is a process
// started anew for it.
TEST(StartHeapDeathTest, TheStartsMemoryIsTakenAtOnceButNotUsedUntilTheStartWritesIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::size_t advisedBefore = BytesAdvisedHuge();
            const long residentBefore = ResidentKilobytes();
            ReserveStartHeap();
            Expect(ResidentKilobytes() - residentBefore < 256, "the reservation was written to");
            // Every whole huge page of six megabytes, wherever they start.
            Expect(BytesAdvisedHuge() - advisedBefore >= 4 * kMegabyte, "no huge pages were asked for");

            const std::uintptr_t reservedEnd = ProgramBreak();
            std::vector<char*> blocks{static_cast<char*>(std::malloc(kBackingStore))};
            for (std::size_t written = kBackingStore; written + 64 * 1024 <= 5 * kMegabyte; written += 64 * 1024)
                blocks.push_back(static_cast<char*>(std::malloc(64 * 1024)));
            for (char* block : blocks) {
                Expect(block != nullptr, "a block was refused");
                Expect(reinterpret_cast<std::uintptr_t>(block) < reservedEnd, "a block was mapped on its own");
            }
            Expect(ProgramBreak() == reservedEnd, "the heap grew past the reservation");
            std::memset(blocks.front(), 0x5a, kBackingStore);
            for (char* block : blocks) std::free(block);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

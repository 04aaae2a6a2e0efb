#include "common/StartHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Quillon's main frame, 1040 by 680 pixels of four bytes: its backing store.
constexpr std::size_t kBackingStore = std::size_t{1040} * 680 * 4;
constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kBlock = std::size_t{64} << 10;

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

// The page faults this thread has taken.
long ThisThreadsFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Ends the process with what was wrong, or with 0.
void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The heap's settings belong to the whole process, so each run is a process
// started anew for it.
TEST(StartHeapDeathTest, WhatTheStartWritesIsBackedByAnotherThreadWithoutGrowingTheHeap) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::size_t advisedBefore = BytesAdvisedHuge();
            const long residentBefore = ResidentKilobytes();
            const long faultsBefore = ThisThreadsFaults();
            { const std::jthread heap = ReserveStartHeap(); }
            Expect(ThisThreadsFaults() - faultsBefore < 64, "the reservation was backed on this thread");
            Expect(ResidentKilobytes() - residentBefore >= 4 * 1024, "the reservation was not backed");
            // The whole huge pages of five megabytes, wherever they start: one at least.
            Expect(BytesAdvisedHuge() - advisedBefore >= 2 * kMegabyte, "no huge pages were asked for");

            const std::uintptr_t reservedEnd = ProgramBreak();
            const long faultsReserved = ThisThreadsFaults();
            std::vector<char*> blocks{static_cast<char*>(std::malloc(kBackingStore))};
            for (std::size_t taken = kBackingStore; taken + kBlock <= 4 * kMegabyte; taken += kBlock)
                blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
            for (char* block : blocks) {
                Expect(block != nullptr, "a block was refused");
                Expect(reinterpret_cast<std::uintptr_t>(block) < reservedEnd, "a block was mapped on its own");
            }
            Expect(ProgramBreak() == reservedEnd, "the heap grew past the reservation");
            std::memset(blocks.front(), 0x5a, kBackingStore);
            for (std::size_t i = 1; i < blocks.size(); ++i) std::memset(blocks[i], int(i), kBlock);
            Expect(ThisThreadsFaults() - faultsReserved < 64, "the start's writes found fresh pages");
            for (char* block : blocks) std::free(block);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

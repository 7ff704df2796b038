#pragma once
// The bench binary replaces the global operator new/delete and the C library's malloc, calloc,
// realloc and aligned allocations, so every heap allocation of every library on every thread is
// counted; while call-site recording is on, the caller chain of each is tallied in a fixed table
// (recording itself never allocates). The report names the chains in-process after recording stops.
#include <cstdint>
#include <cstdio>

namespace bench_game::alloc {

// Heap allocations (operator new, malloc, calloc, realloc, aligned) since the start, all threads.
std::uint64_t count();

// Tallies call sites until stopRecording(); clears the previous tally.
void startRecording();
void stopRecording();
// The `top` most frequent call chains of the last recording (up to the benchmark's own frames),
// with the number of allocations per recorded frame (`frames` frames were recorded).
void printTopSites(std::FILE* out, int top, int frames);

}  // namespace bench_game::alloc

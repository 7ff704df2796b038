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

// Of the last recording, the allocations made by this executable's own code (the game, the engine
// and the templates they instantiate): the chains whose first frame outside the C and C++ runtime
// libraries lies in this executable; the rest (the GL driver, SDL, the physics library) are not.
std::uint64_t ownHits();

}  // namespace bench_game::alloc

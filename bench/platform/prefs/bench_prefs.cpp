// Preference store latency: each write is timed on its own so the counters carry the real p50/p99
// (budget: a store write p99 <= 0.1 ms). The file lives under $TMPDIR (default /tmp); point TMPDIR at
// the disk the game's data folder is on to measure that disk.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class TempStoreFile {
 public:
  TempStoreFile() {
    std::string pattern = (fs::temp_directory_path() / "bench-prefs-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~TempStoreFile() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path file() const { return dir_ / "prefs.sqlite3"; }

 private:
  fs::path dir_;
};

// Keys shaped like the game's, built up front so the loop times the store only.
std::vector<std::string> gameKeys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("_quest_progress_" + std::to_string(i));
  return keys;
}

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["p999_us"] = at(0.999);
  state.counters["max_us"] = micros.back();
}

// Times op(i) for each iteration i, one sample per call.
template <class Op>
void timeEach(benchmark::State& state, Op&& op) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  std::int32_t i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    op(i++);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  reportPercentiles(state, micros);
}

void BM_SqliteSetInt(benchmark::State& state) {
  TempStoreFile tmp;
  auto store = engine::openSqlitePrefStore(tmp.file());
  const auto keys = gameKeys(64);
  timeEach(state, [&](std::int32_t i) { store->setInt(keys[i % keys.size()], i); });
}
BENCHMARK(BM_SqliteSetInt)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_SqliteSetString(benchmark::State& state) {
  TempStoreFile tmp;
  auto store = engine::openSqlitePrefStore(tmp.file());
  timeEach(state, [&](std::int32_t i) {
    store->setString("_freegifts_timestamp", std::to_string(638400000000000000LL + i));
  });
}
BENCHMARK(BM_SqliteSetString)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_SqliteFindInt(benchmark::State& state) {
  TempStoreFile tmp;
  auto store = engine::openSqlitePrefStore(tmp.file());
  const auto keys = gameKeys(64);
  for (std::size_t k = 0; k < keys.size(); ++k) store->setInt(keys[k], static_cast<std::int32_t>(k));
  timeEach(state, [&](std::int32_t i) { benchmark::DoNotOptimize(store->findInt(keys[i % keys.size()])); });
}
BENCHMARK(BM_SqliteFindInt)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The free gift's write is followed by an explicit save: one write plus a TRUNCATE checkpoint.
void BM_SqliteSetAndSave(benchmark::State& state) {
  TempStoreFile tmp;
  auto store = engine::openSqlitePrefStore(tmp.file());
  timeEach(state, [&](std::int32_t i) {
    store->setString("_freegifts_timestamp", std::to_string(i));
    store->save();
  });
}
BENCHMARK(BM_SqliteSetAndSave)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_MemorySetInt(benchmark::State& state) {
  auto store = engine::makeMemoryPrefStore();
  const auto keys = gameKeys(64);
  timeEach(state, [&](std::int32_t i) { store->setInt(keys[i % keys.size()], i); });
}
BENCHMARK(BM_MemorySetInt)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Makes the output folder, plays the simulation, then writes the table and the report from the
 * same records and prints totals. The folder comes first so that a bad path fails before the long
 * part starts. Progress and errors go to stderr and the summary to stdout, so redirecting stdout
 * keeps the two apart.
 */
#include "app/squadgun/simulate/simulate_command.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <spdlog/spdlog.h>

#include "app/squadgun/build_info.h"
#include "app/squadgun/simulate/counted.h"
#include "app/squadgun/simulate/progress_bar.h"
#include "app/squadgun/simulate/report_page.h"
#include "app/squadgun/simulate/runs_csv.h"
#include "app/squadgun/simulate/simulation.h"

namespace fs = std::filesystem;

namespace squadgun {

int runSimulateCommand(const Options& options) {
  const SimulateOptions& sim = *options.simulate;
  const fs::path out(sim.out);
  std::error_code error;
  // A folder that already exists is no error here, so a repeated run goes on and replaces the
  // earlier files.
  fs::create_directories(out, error);
  if (error || !fs::is_directory(out)) {
    std::cerr << "squadgun: simulate: cannot make the folder " << out.string() << (error ? ": " + error.message() : "")
              << "\n";
    return 2;
  }
  // The game's own lines would bury the progress: only warnings and errors, unless asked.
  if (!options.verbose) spdlog::set_level(spdlog::level::warn);
  const auto start = std::chrono::steady_clock::now();
  ProgressBar bar(stderr);
  const std::vector<RunRecord> records =
      runSimulation(sim, options.assetDir, [&bar](int done, int total) { bar.update(done, total); });
  bar.finish();
  // Taken before the report is built, because the heading carries it; it covers the playing, not
  // the writing.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  ReportHeading heading{buildDescription(), options.assetDir, sim.levels, sim.runs, sim.seed, wall};
  const fs::path csv = out / "runs.csv", html = out / "report.html";
  // Both texts are complete before the first file is opened. A failed CSV skips the report, while
  // a failed report leaves the CSV in place.
  for (const auto& [file, text] : {std::pair{csv, runsCsv(records)}, std::pair{html, reportPage(heading, records)}}) {
    if (!writeTextFile(file, text)) {
      std::cerr << "squadgun: simulate: cannot write " << file.string() << "\n";
      return 2;
    }
  }
  int won = 0;
  double simulated = 0;
  for (const RunRecord& r : records) {
    won += r.won ? 1 : 0;
    simulated += r.simulatedSeconds;
  }
  // With 40 records, 2400 simulated seconds and 8 s of wall time this prints 5.0 levels/s and 300×
  // real time; a zero wall time prints zeros instead of dividing.
  std::printf("simulated %s (%d won) of %s × %s in %.1f s: %.1f levels/s, %.0f× real time\n",
              counted((long long)records.size(), "run").c_str(), won, counted(sim.levels, "level").c_str(),
              counted(sim.runs, "player").c_str(), wall, wall > 0 ? records.size() / wall : 0.0,
              wall > 0 ? simulated / wall : 0.0);
  std::printf("wrote %s and %s\n", csv.string().c_str(), html.string().c_str());
  return 0;
}

}  // namespace squadgun

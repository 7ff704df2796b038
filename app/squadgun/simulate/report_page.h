#pragma once
// report.html: what the simulated runs say, as charts a designer reads at a glance — the economy
// (coins, prices, upgrade levels), the difficulty (win rate, squad at the finish, multiplier), the
// simulator's speed and where runs were lost. One self-contained page: the chart library and the
// numbers are inlined, so it opens offline in any browser.
#include <string>
#include <vector>

#include "app/squadgun/simulate/run_record.h"

namespace squadgun {

struct ReportHeading {
  std::string build;   // the build that played
  std::string assets;  // the asset folder played
  int levels = 0, runs = 0;
  unsigned long long seed = 0;
  double wallSeconds = 0;  // the whole simulation
};

std::string reportPage(const ReportHeading& heading, const std::vector<RunRecord>& records);

}  // namespace squadgun

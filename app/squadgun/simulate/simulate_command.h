#pragma once
// `squadgun simulate`: plays the levels, writes DIR/runs.csv and DIR/report.html, prints a summary.
#include "app/squadgun/options.h"

namespace squadgun {

// 0 when both files are written; 2 (after one line) when the output folder cannot be made or
// written. Throws engine::DataError when the assets do not load.
int runSimulateCommand(const Options& options);

}  // namespace squadgun

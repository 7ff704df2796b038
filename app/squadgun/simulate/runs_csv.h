#pragma once
// runs.csv: one row per simulated run, a header row first, comma-separated (RFC 4180 quoting).
#include <filesystem>
#include <string>
#include <vector>

#include "app/squadgun/simulate/run_record.h"

namespace squadgun {

std::string runsCsv(const std::vector<RunRecord>& records);
// False when the file cannot be written.
bool writeTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace squadgun

/*
 * Builds the whole table of runs as one string in memory, quoting its free-text fields, and
 * separately puts a given string on disk.
 */
#include "app/squadgun/simulate/runs_csv.h"

#include <fmt/format.h>

#include <fstream>

namespace squadgun {

namespace {

std::string quoted(const std::string& field) {
  // Only a comma, a quote or a newline makes the field need wrapping; quotes inside are then
  // doubled, so a"b becomes "a""b".
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string q = "\"";
  for (char c : field) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

}  // namespace

std::string runsCsv(const std::vector<RunRecord>& records) {
  std::string out =
      "run,level,attempt,result,coins_before,coins_after,squad_level,squad_price,damage_level,damage_price,"
      "income_level,income_price,squad_at_finish,multiplier,simulated_seconds,wall_seconds,lost_to,lost_at\n";
  // The values must keep the order of the header names above, since nothing else ties a number to
  // its column.
  for (const RunRecord& r : records)
    out += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{:.1f},{:.3f},{:.4f},{},{}\n", r.run, r.level, r.attempt,
                       r.won ? "won" : r.stuck ? "stuck" : "lost", r.coinsBefore, r.coinsAfter, r.squad.level, r.squad.price,
                       r.damage.level, r.damage.price, r.income.level, r.income.price, r.squadAtFinish, r.multiplier,
                       r.simulatedSeconds, r.wallSeconds, quoted(r.lostTo), quoted(r.lostAt));
  return out;
}

bool writeTextFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffered text, so a full disk may show in the stream state only after
  // this; testing it earlier could report success too soon.
  out.close();
  return bool(out);
}

}  // namespace squadgun

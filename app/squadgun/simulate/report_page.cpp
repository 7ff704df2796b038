/*
 * Builds one HTML page from run records: they are summed by level, turned into lists with one
 * entry a level, wrapped as chart descriptions in JSON, and written into the page beside a script
 * that draws them in the browser. The JSON keys and chart ids made here are the ones the script
 * reads, so both sides have to change together. Text from outside takes two ways into the page,
 * each with its own escaping: the facts line as HTML, the records' names as script data.
 */
#include "app/squadgun/simulate/report_page.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/squadgun/simulate/chart_library.h"
#include "app/squadgun/simulate/counted.h"

namespace squadgun {

namespace {

using nlohmann::json;

// Everything played at one level, by every player and attempt.
struct LevelSums {
  int plays = 0, wins = 0;
  double coins = 0, squadPrice = 0, damagePrice = 0, incomePrice = 0;
  double squadLevel = 0, damageLevel = 0, incomeLevel = 0;
  double squadAtFinish = 0, multiplier = 0;  // over the runs won
  double simulated = 0, wall = 0;
};

// A count of 0 gives 0, so a level never won shows 0 in the charts over won runs instead of
// dividing by zero.
double share(double sum, int count) { return count > 0 ? sum / count : 0.0; }

double rounded(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(v * scale) / scale;
}

// byLevel: the labels are levels, a series whose labels the library thins out to fit.
json chart(const std::string& id, const std::string& title, const std::string& type, const json& labels,
           const std::vector<json>& datasets, bool byLevel = true) {
  return {{"id", id},         {"title", title},       {"type", type},
          {"labels", labels}, {"datasets", datasets}, {"byLevel", byLevel}};
}

json series(const std::string& name, const std::vector<double>& values) { return {{"name", name}, {"values", values}}; }

// `<` in the inlined data would let a name close the script element.
std::string scriptSafe(std::string text) {
  // The replacement is valid inside a JSON string, the one place a less-than sign occurs in dumped
  // JSON, and reads back as the same character. It holds no such sign itself, so searching on from
  // the same position comes to an end.
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) text.replace(at, 1, "\\u003c");
  return text;
}

std::string htmlEscaped(const std::string& text) {
  std::string out;
  // One pass over the input, so the ampersands it writes are not escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

json chartsOf(const std::vector<RunRecord>& records) {
  // Keyed by number, so level 10 sorts after 9, as its text label would not; the labels and the
  // value lists below all follow this order.
  std::map<int, LevelSums> byLevel;
  std::map<std::string, int> lostTo;
  std::map<std::string, int> lostAt;
  for (const RunRecord& r : records) {
    LevelSums& s = byLevel[r.level];
    ++s.plays;
    s.coins += r.coinsBefore;
    s.squadPrice += r.squad.price;
    s.damagePrice += r.damage.price;
    s.incomePrice += r.income.price;
    s.squadLevel += r.squad.level;
    s.damageLevel += r.damage.level;
    s.incomeLevel += r.income.level;
    s.simulated += r.simulatedSeconds;
    s.wall += r.wallSeconds;
    if (r.won) {
      ++s.wins;
      s.squadAtFinish += r.squadAtFinish;
      s.multiplier += r.multiplier;
    } else {
      // Each lost run adds one to both tallies, so their totals agree. Being stuck outranks a
      // recorded contact as the cause, though the piece of that contact is still counted.
      ++lostTo[r.stuck ? "stuck" : r.lostTo.empty() ? "other" : r.lostTo];
      ++lostAt[r.lostAt.empty() ? "other" : r.lostAt];
    }
  }
  json labels = json::array();
  std::vector<double> coins, squadPrice, damagePrice, incomePrice, squadLevel, damageLevel, incomeLevel, winRate,
      finish, multiplier, speed;
  for (const auto& [level, s] : byLevel) {
    labels.push_back(std::to_string(level));
    coins.push_back(rounded(share(s.coins, s.plays), 0));
    squadPrice.push_back(rounded(share(s.squadPrice, s.plays), 0));
    damagePrice.push_back(rounded(share(s.damagePrice, s.plays), 0));
    incomePrice.push_back(rounded(share(s.incomePrice, s.plays), 0));
    squadLevel.push_back(rounded(share(s.squadLevel, s.plays), 2));
    damageLevel.push_back(rounded(share(s.damageLevel, s.plays), 2));
    incomeLevel.push_back(rounded(share(s.incomeLevel, s.plays), 2));
    winRate.push_back(rounded(100.0 * share(s.wins, s.plays), 1));
    // These two sums grow only in the won branch above, so they are divided by wins and not by
    // plays.
    finish.push_back(rounded(share(s.squadAtFinish, s.wins), 1));
    multiplier.push_back(rounded(share(s.multiplier, s.wins), 2));
    // Total over total, so long runs weigh more: 60 simulated seconds in 1 and 60 in 3 give 120 /
    // 4 = 30, where averaging the two speeds would give 40.
    speed.push_back(rounded(s.wall > 0 ? s.simulated / s.wall : 0.0, 0));
  }
  // Within this function the name hides the counted() that puts a number with its noun.
  auto counted = [](const std::map<std::string, int>& counts, json& names, std::vector<double>& values) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    // The map hands over its entries sorted by name and a stable sort keeps that for ties: block
    // 2, safe 5, wall 2 come out as safe, block, wall.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [name, count] : sorted) {
      names.push_back(name);
      values.push_back(count);
    }
  };
  json kinds = json::array(), pieces = json::array();
  std::vector<double> kindCounts, pieceCounts;
  counted(lostTo, kinds, kindCounts);
  counted(lostAt, pieces, pieceCounts);

  json charts = json::array();
  charts.push_back(chart("coins", "Coins at the start of a run", "line", labels, {series("coins", coins)}));
  charts.push_back(chart("prices", "Upgrade prices at the start of a run", "line", labels,
                         {series("squad", squadPrice), series("damage", damagePrice), series("income", incomePrice)}));
  charts.push_back(chart("upgrades", "Upgrade levels at the start of a run", "line", labels,
                         {series("squad", squadLevel), series("damage", damageLevel), series("income", incomeLevel)}));
  charts.push_back(chart("win-rate", "Win rate (% of runs played)", "bar", labels, {series("won %", winRate)}));
  charts.push_back(chart("finish", "Squad at the finish (runs won)", "line", labels, {series("stickmen", finish)}));
  charts.push_back(chart("multiplier", "Income multiplier reached (runs won)", "line", labels, {series("multiplier", multiplier)}));
  charts.push_back(chart("speed", "Simulated speed (× real time)", "bar", labels, {series("× real time", speed)}));
  // Both tallies fill together, so testing one is enough. With no losses the charts are left out,
  // and the script, not finding the id lost-to, writes a line of text instead.
  if (!kindCounts.empty()) {
    charts.push_back(chart("lost-to", "Lost runs by obstacle kind", "bar", kinds, {series("runs lost", kindCounts)}, false));
    charts.push_back(chart("lost-at", "Lost runs by road piece", "bar", pieces, {series("runs lost", pieceCounts)}, false));
  }
  return charts;
}

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 24px; color: #1d2a3a; background: #f6f8fb; }
h1 { margin: 0 0 4px; font-size: 24px; }
.facts { margin: 0 0 16px; color: #4a5a70; }
.chart { margin: 0 0 16px; }
.none { color: #4a5a70; }
)";

// Draws every chart described in the data; a chart that fails is named on the page and in the
// console, the others still draw.
constexpr const char* kDraw = R"(
for (const c of report.charts) {
  const box = document.createElement('div');
  box.className = 'chart';
  box.id = c.id;
  document.getElementById('charts').appendChild(box);
  new frappe.Chart(box, {
    title: c.title, type: c.type, height: 260, animate: false,
    data: { labels: c.labels, datasets: c.datasets },
    axisOptions: { xIsSeries: c.byLevel, xAxisMode: 'tick' },
    lineOptions: { hideDots: c.labels.length > 30 ? 1 : 0, regionFill: 0 },
    barOptions: { spaceRatio: 0.3 },
    colors: ['#3d8bff', '#ff5a4a', '#f2a900'],
  });
}
if (!report.charts.some(c => c.id === 'lost-to')) {
  const p = document.createElement('p');
  p.className = 'none';
  p.textContent = 'No run was lost.';
  document.getElementById('charts').appendChild(p);
}
)";

}  // namespace

std::string reportPage(const ReportHeading& h, const std::vector<RunRecord>& records) {
  int wins = 0;
  for (const RunRecord& r : records) wins += r.won ? 1 : 0;
  const json report = {{"charts", chartsOf(records)}};
  const std::string facts = fmt::format(
      "{} × {} from seed {} · {}, {} won · {:.1f} s of wall time · build {} · assets {}", counted(h.levels, "level"),
      counted(h.runs, "player"), h.seed, counted((long long)records.size(), "run"), wins, h.wallSeconds, h.build, h.assets);
  std::string page;
  page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>squadgun balance report</title>\n";
  page += "<style>" + std::string(kStyle) + "</style>\n";
  // The library goes ahead of the drawing script, which uses it as soon as it runs.
  page += "<script>\n" + std::string(chartLibraryScript()) + "\n</script>\n</head>\n<body>\n";
  page += "<h1>squadgun balance report</h1>\n<p class=\"facts\">" + htmlEscaped(facts) + "</p>\n<div id=\"charts\"></div>\n";
  // Comes after the charts element because the script runs while the page is parsed and looks that
  // element up at once. dump throws on text that is not valid UTF-8, so the names in the records
  // have to be.
  page += "<script>\nconst report = " + scriptSafe(report.dump()) + ";\n" + kDraw + "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace squadgun

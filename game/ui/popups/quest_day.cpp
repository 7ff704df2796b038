/*
 * Converts the stored day and quest ids from text, and ids back to text. CheckQuestDay goes from
 * the day to the ids and returns the first reason it finds, so the ids are not examined when the
 * day is missing, unreadable or different.
 */
#include "game/ui/popups/quest_day.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/ui/popups/quest_data.h"
#include "platform/clock/local_clock.h"

namespace game {

std::optional<engine::LocalDateTime> ParseQuestDay(const std::string& text) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  // Only the shape has been checked so far; rewriting yyyyMMdd as an ISO text leaves it to
  // parseIso to judge the month and day.
  const std::string iso = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2) + "T00:00:00";
  return engine::LocalDateTime::parseIso(iso);
}

std::optional<std::vector<int>> ParseQuestIds(const std::string& text, const QuestData& quests) {
  std::vector<int> ids;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    int id = 0;
    const auto [next, error] = std::from_chars(at, end, id);
    // For "4,7,9" each pass reads one number and stops at the comma. An empty text or a trailing
    // comma leaves from_chars nothing to read, which is an error and ends here.
    if (error != std::errc() || !quests.Find(id) || std::find(ids.begin(), ids.end(), id) != ids.end()) return std::nullopt;
    ids.push_back(id);
    if (next == end) break;
    if (*next != ',') return std::nullopt;
    at = next + 1;
  }
  if (ids.size() != QuestData::kQuestsPerDay) return std::nullopt;
  return ids;
}

std::string JoinQuestIds(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

QuestDayCheck CheckQuestDay(const std::string& storedDay, const std::string& storedIds, const engine::LocalDateTime& today,
                            const QuestData& quests) {
  if (storedDay.empty()) return QuestDayCheck::NoDay;
  const std::optional<engine::LocalDateTime> day = ParseQuestDay(storedDay);
  if (!day) return QuestDayCheck::UnreadableDay;
  if (day->dayKey() != today.dayKey()) return QuestDayCheck::OtherDay;
  if (!ParseQuestIds(storedIds, quests)) return QuestDayCheck::UnreadableIds;
  return QuestDayCheck::Same;
}

}  // namespace game

#pragma once
// The stored day of the daily quests and its quest ids, read strictly. A stored value that cannot
// be read is a new day for the caller, never a failure.
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct LocalDateTime;
}

namespace game {

class QuestData;

// Why today's quests cannot be reloaded from the store; Same when they can.
enum class QuestDayCheck { Same, NoDay, OtherDay, UnreadableDay, UnreadableIds };

// "yyyyMMdd" of a real calendar date, exactly eight digits; nothing otherwise.
std::optional<engine::LocalDateTime> ParseQuestDay(const std::string& text);
// Decimal ids joined by ",": exactly the day's number of distinct ids, each in the catalogue.
std::optional<std::vector<int>> ParseQuestIds(const std::string& text, const QuestData& quests);
std::string JoinQuestIds(const std::vector<int>& ids);
// Whether the stored day and ids are today's quests.
QuestDayCheck CheckQuestDay(const std::string& storedDay, const std::string& storedIds, const engine::LocalDateTime& today,
                            const QuestData& quests);

}  // namespace game

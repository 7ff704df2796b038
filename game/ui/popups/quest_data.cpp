/*
 * Reads, writes and copies the quest list and finds quests by id. Reading goes in stages: the
 * shape of the JSON is checked, the fields are read into a temporary, CheckQuests examines the
 * numbers, and the target is replaced last.
 */
#include "game/ui/popups/quest_data.h"

#include <algorithm>
#include <set>

#include "game/level/catalogue_reading.h"

namespace game {

void QuestInfo::Reflect(engine::TypeBuilder<QuestInfo>& t) {
  t.field("name", &QuestInfo::name)
      .field("id", &QuestInfo::id)
      .field("description", &QuestInfo::description)
      .field("maxProgress", &QuestInfo::maxProgress)
      .field("minReward", &QuestInfo::minReward)
      .field("maxReward", &QuestInfo::maxReward);
}

void QuestData::Reflect(engine::TypeBuilder<QuestData>& t) { t.field("questInfos", &QuestData::questInfos); }

// The pointer leads into questInfos, so it must not be kept across a change of that list.
const QuestInfo* QuestData::Find(int id) const {
  auto found = std::find_if(questInfos.begin(), questInfos.end(), [id](const QuestInfo& q) { return q.id == id; });
  return found == questInfos.end() ? nullptr : &*found;
}

namespace {

void CheckQuests(const QuestData& data, engine::ValueContext& ctx, const std::string& path) {
  using catalogue::Child;
  std::set<int> ids;
  for (std::size_t i = 0; i < data.questInfos.size(); ++i) {
    const QuestInfo& quest = data.questInfos[i];
    const std::string entry = Child(Child(path, "questInfos"), std::to_string(i));
    // The insert fails for an id already seen, so the later entry is the one reported; Find would
    // stop at the earlier one.
    if (!ids.insert(quest.id).second) catalogue::Fail(ctx, Child(entry, "id"), "quest id " + std::to_string(quest.id) + " is used twice");
    // QuestItemView divides by the target to place its bar, so zero cannot be allowed.
    if (quest.maxProgress < 1) catalogue::Fail(ctx, Child(entry, "maxProgress"), "a target is 1 or more");
    // With minReward 10, a maxReward of 9 fails. A negative maxReward fails as well, being either
    // below minReward or paired with a negative one.
    if (quest.minReward < 0 || quest.maxReward < quest.minReward)
      catalogue::Fail(ctx, Child(entry, "maxReward"), "reward bounds run from minReward (0 or more) up to maxReward");
  }
}

}  // namespace

}  // namespace game

namespace engine {

Json Codec<game::QuestData>::toJson(const game::QuestData& v) { return game::catalogue::FieldsToJson(v); }

void Codec<game::QuestData>::fromJson(game::QuestData& v, const Json& j, ValueContext& ctx, const std::string& path) {
  using namespace game::catalogue;
  RequireEntries(j, ctx, path, {"questInfos"});
  RequireList(j, "questInfos", game::QuestData::kQuestsPerDay, ctx, path);
  // The name is not in this list, so an entry without one passes this check.
  RequireEntriesOfEach(j, "questInfos", ctx, path, {"id", "description", "maxProgress", "minReward", "maxReward"});
  game::QuestData read;
  ReadFields(read, j, ctx, path);
  game::CheckQuests(read, ctx, path);
  v = std::move(read);
}

void Codec<game::QuestData>::copy(game::QuestData& dst, const game::QuestData& src, const CloneMap& map) {
  game::catalogue::CopyFields(dst, src, map);
}

}  // namespace engine

#pragma once
// The quest catalogue (data asset data/quest_data.json): one QuestInfo per quest, whose id selects
// the counted event (the counters of game/state). Reading it checks what a day's draw needs: at
// least three quests with distinct ids, a target of at least one and reward bounds in order.
#include <string>
#include <vector>

#include "platform/core/reflect/codec.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class QuestInfo {
 public:
  static constexpr const char* TypeName = "QuestInfo";
  static void Reflect(engine::TypeBuilder<QuestInfo>& t);

  const std::string& Name() const { return name; }
  int Id() const { return id; }
  const std::string& Description() const { return description; }
  int MaxProgress() const { return maxProgress; }
  int MinReward() const { return minReward; }
  // Exclusive: a reward is drawn from MinReward to MaxReward − 1.
  int MaxReward() const { return maxReward; }

  std::string name;
  int id = 0;
  std::string description;
  int maxProgress = 1;
  int minReward = 0;
  int maxReward = 0;
};

class QuestData {
 public:
  static constexpr const char* TypeName = "QuestData";
  static void Reflect(engine::TypeBuilder<QuestData>& t);

  static constexpr std::size_t kQuestsPerDay = 3;

  const std::vector<QuestInfo>& QuestInfos() const { return questInfos; }
  // The first quest with that id, or nullptr.
  const QuestInfo* Find(int id) const;

  std::vector<QuestInfo> questInfos;
};

}  // namespace game

namespace engine {
template <>
struct Codec<game::QuestData> {
  static Json toJson(const game::QuestData& v);
  static void fromJson(game::QuestData& v, const Json& j, ValueContext& ctx, const std::string& path);
  static void copy(game::QuestData& dst, const game::QuestData& src, const CloneMap& map);
};
}  // namespace engine

#pragma once
// DailyQuest, popup "daily_quest": today's three quests and the daily prize box. Three quests are
// drawn per local day (the day "yyyyMMdd" and the ids joined by "," are stored); every show and
// the countdown to local midnight decide whether the stored quests are today's. A stored day or
// ids that cannot be read count as a new day (one warning), so the popup always shows three quests.
// The rows are named Quest1 to Quest3, top to bottom.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "framework/popups/popup.h"
#include "game/ui/popups/quest_data.h"
#include "platform/core/asset.h"
#include "platform/core/callback_list.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UiImage;
struct LocalDateTime;
}  // namespace engine

namespace Quorvane {
class ObjectPool;
}

namespace game {

class Giftbox;
class QuestItemView;
class TextTimer;

class DailyQuest : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "DailyQuest";
  static void Reflect(engine::TypeBuilder<DailyQuest>& t);

  DailyQuest();
  ~DailyQuest() override;

  // The row pool and the buttons' and countdown's listeners.
  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  // The rows go back to the pool; the countdown stops.
  void OnHiding() override;

  // Today's quests (drawn or reloaded), their rows, the prize area and the countdown.
  void SetupQuest();
  void GenerateQuest();
  void GenerateRandomQuest();
  void SetTimer();
  const QuestInfo* GetQuestInfoById(int id) const;
  // Opens the prize box once all three of today's rewards are claimed, once a day.
  void OnPrizeButtonClicked();

  const std::vector<QuestInfo>& QuestInfos() const { return questInfos; }
  const std::string& QuestIds() const { return questIds; }
  int QuestPrizeProgress() const { return questPrizeProgress; }

  engine::Asset<QuestData> questData;
  engine::Ref<engine::GameObject> questItemTemplate;
  engine::Ref<engine::RectTransform> itemContainer;
  // Canvas units between two rows.
  float rowSpacing = 20;
  engine::Ref<TextTimer> textTimer;
  engine::Ref<Giftbox> giftbox;
  engine::Ref<engine::Button> prizeButton;
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<engine::UiImage>> giftboxProgress;
  // 0: a mark still open, 1: a mark earned.
  std::vector<glm::vec4> progressColor;

 private:
  void UpdateQuestUI();
  void UpdateQuestPrizeUI();
  void OnQuestRewardClaimed();
  void returnRows();
  engine::LocalDateTime today() const;

  std::unique_ptr<Quorvane::ObjectPool> itemPool;
  std::vector<QuestInfo> questInfos;
  std::string questIds;
  int questPrizeProgress = 0;
  std::vector<std::pair<engine::Ref<QuestItemView>, engine::CallbackHandle>> rows_;
};

}  // namespace game

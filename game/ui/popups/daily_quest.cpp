/*
 * Shows the day's quests and keeps their stored state in step with the local date. Each show and
 * each end of the countdown run SetupQuest, which reloads the stored quests or draws new ones,
 * then fills the rows, the prize marks and the gift box, and starts the countdown again. A claim
 * in a row comes back through its listener, raises questPrizeProgress and redraws the prize area.
 * questInfos and rows_ describe what is on display and are emptied before each rebuild, while
 * GameManager holds what must outlast the popup.
 */
#include "game/state/run.h"
#include "game/ui/popups/daily_quest.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "framework/pool/object_pool.h"
#include "framework/popups/popup_reflect.h"
#include "game/state/game_manager.h"
#include "game/ui/popups/giftbox.h"
#include "game/ui/popups/quest_day.h"
#include "game/ui/popups/quest_item_view.h"
#include "game/ui/popups/text_timer.h"
#include "platform/clock/local_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
// Reward claims needed before the prize box can be opened.
constexpr int kPrizeClaims = 3;
constexpr const char* kPoolContainer = "item_pool_container";

// Only the two unreadable results have a text; SetupQuest asks for no other.
const char* reasonOf(QuestDayCheck check) {
  switch (check) {
    case QuestDayCheck::UnreadableDay: return "The stored quest day is not a yyyyMMdd date";
    case QuestDayCheck::UnreadableIds: return "The stored quest ids are not three known quests joined by \",\"";
    default: return "";
  }
}
}  // namespace

void DailyQuest::Reflect(engine::TypeBuilder<DailyQuest>& t) {
  using D = DailyQuest;
  reflectPopup(t);
  t.field("questData", &D::questData)
      .field("questItemTemplate", &D::questItemTemplate)
      .field("itemContainer", &D::itemContainer)
      .field("rowSpacing", &D::rowSpacing)
      .field("textTimer", &D::textTimer)
      .field("giftbox", &D::giftbox)
      .field("prizeButton", &D::prizeButton)
      .field("closeButton", &D::closeButton)
      .field("giftboxProgress", &D::giftboxProgress)
      .field("progressColor", &D::progressColor)
      .state("questIds", &D::questIds)
      .state("questPrizeProgress", &D::questPrizeProgress)
      .method("SetupQuest", &D::SetupQuest)
      .method("OnPrizeButtonClicked", &D::OnPrizeButtonClicked);
}

DailyQuest::DailyQuest() = default;
DailyQuest::~DailyQuest() = default;

void DailyQuest::Initialize() {
  Popup::Initialize();
  // Without a template there is no pool, and UpdateQuestUI then shows no rows.
  if (questItemTemplate) {
    engine::Transform& container = Quorvane::ObjectPool::CreatePoolContainer(transform(), kPoolContainer);
    itemPool = std::make_unique<Quorvane::ObjectPool>(*questItemTemplate, 1, container);
  }
  questInfos.clear();
  if (textTimer) textTimer->OnTimerFinish().add([this] { SetupQuest(); });
  if (prizeButton) prizeButton->onClick.add([this] { OnPrizeButtonClicked(); });
  if (closeButton)
    closeButton->onClick.add([this] {
      run::PlaySound("click");
      Hide(false);
    });
}

void DailyQuest::OnShowing(const Quorvane::PopupData&) { SetupQuest(); }

void DailyQuest::OnHiding() {
  Popup::OnHiding();
  returnRows();
  if (textTimer) textTimer->CancelTimer();
}

// Uses the world's clock service when there is one, so the day check and the countdown follow the
// same clock.
engine::LocalDateTime DailyQuest::today() const {
  const engine::LocalClock* clock = world().service<engine::LocalClock>();
  return clock ? clock->now() : engine::LocalClock().now();
}

void DailyQuest::SetupQuest() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !questData) {
    spdlog::warn("[DailyQuest] There is no {}: no quests to show", gm ? "quest catalogue" : "GameManager");
    return;
  }
  // The countdown can end while the popup is open, so the old rows must go back first or the new
  // ones would be laid over them.
  returnRows();
  questInfos.clear();
  const QuestDayCheck check = CheckQuestDay(gm->GetQuestTimestamp(), gm->GetQuestIds(), today(), *questData);
  if (check == QuestDayCheck::UnreadableDay || check == QuestDayCheck::UnreadableIds)
    spdlog::warn("[DailyQuest] {} (day \"{}\", ids \"{}\"): drawing new quests", reasonOf(check),
                 gm->GetQuestTimestamp(), gm->GetQuestIds());
  if (check == QuestDayCheck::Same) {
    GenerateQuest();
  } else {
    // The reset comes before the draw, which then stores the new ids, rewards and zero progress.
    gm->ResetQuest();
    GenerateRandomQuest();
  }
  UpdateQuestUI();
  UpdateQuestPrizeUI();
  SetTimer();
}

// Needs the GameManager and the catalogue, both checked by SetupQuest.
void DailyQuest::GenerateQuest() {
  GameManager* gm = GameManager::Instance();
  questIds = gm->GetQuestIds();
  for (int id : ParseQuestIds(questIds, *questData).value_or(std::vector<int>{}))
    if (const QuestInfo* quest = GetQuestInfoById(id)) questInfos.push_back(*quest);
  // Held within 0 to 3, so a stray stored count cannot go past the claims the prize needs.
  questPrizeProgress = std::clamp(gm->GetQuestPrizeProgress(), 0, kPrizeClaims);
}

// Draws without repeats by removing each picked id from the candidates; a catalogue with fewer
// than kQuestsPerDay quests gives a shorter list. Needs the same checks by SetupQuest as
// GenerateQuest.
void DailyQuest::GenerateRandomQuest() {
  GameManager* gm = GameManager::Instance();
  std::vector<int> candidates;
  for (const QuestInfo& quest : questData->QuestInfos()) candidates.push_back(quest.Id());
  std::vector<int> drawn;
  for (std::size_t i = 0; i < QuestData::kQuestsPerDay && !candidates.empty(); ++i) {
    // The result is used as an index, so the upper bound must be one that range leaves out.
    const int at = world().random().range(0, int(candidates.size()));
    // The id came from this same catalogue, so the lookup is expected to find it. The reference
    // does not point into candidates, and the erase below leaves it valid.
    const QuestInfo& quest = *GetQuestInfoById(candidates[std::size_t(at)]);
    candidates.erase(candidates.begin() + at);
    questInfos.push_back(quest);
    drawn.push_back(quest.Id());
    // When the maximum is not above the minimum, the reward is fixed at the minimum and no random
    // number is used.
    const int reward = quest.MaxReward() > quest.MinReward() ? world().random().range(quest.MinReward(), quest.MaxReward())
                                                             : quest.MinReward();
    // Reward, progress and claim status are kept by quest id, so a quest drawn on an earlier day
    // must have all three overwritten.
    gm->SetQuestReward(quest.Id(), reward);
    gm->ResetQuestProgress(quest.Id());
    gm->SetQuestRewardStatus(quest.Id(), 0);
  }
  questIds = JoinQuestIds(drawn);
  gm->SetQuestIds(questIds);
  questPrizeProgress = 0;
  gm->SetQuestPrizeProgress(0);
}

void DailyQuest::SetTimer() {
  // When this runs out, SetupQuest runs again and sets the countdown for the following midnight.
  if (textTimer) textTimer->RunTimer(double(today().secondsToMidnight()));
}

const QuestInfo* DailyQuest::GetQuestInfoById(int id) const { return questData ? questData->Find(id) : nullptr; }

void DailyQuest::UpdateQuestUI() {
  if (!itemPool || !itemContainer) return;
  float top = 0;
  for (const QuestInfo& quest : questInfos) {
    QuestItemView* row = itemPool->GetObject<QuestItemView>(&itemContainer->transform());
    if (!row) continue;
    row->gameObject().setName("Quest" + std::to_string(rows_.size() + 1));
    if (auto* rect = row->gameObject().GetComponent<engine::RectTransform>()) {
      // Rows stack downwards: with a height of 100 and a spacing of 20 they sit at 0, -120 and
      // -240.
      rect->setAnchoredPosition({0, -top});
      top += rect->sizeDelta().y + rowSpacing;
    }
    row->Setup(quest);
    // The listener's handle is kept beside the row so that returnRows can remove it. Rows are
    // reused, and a listener left behind would count one claim twice.
    rows_.push_back({row, row->OnRewardClaimed().add([this] { OnQuestRewardClaimed(); })});
  }
}

// Listeners come off while rows_ still holds their handles; only then is the list cleared and the
// pool refilled. A row that was destroyed meanwhile is skipped.
void DailyQuest::returnRows() {
  for (auto& [row, listener] : rows_)
    if (row) row->OnRewardClaimed().remove(listener);
  rows_.clear();
  if (itemPool) itemPool->ReturnAllObjectsToPool();
}

void DailyQuest::OnQuestRewardClaimed() {
  questPrizeProgress = std::min(questPrizeProgress + 1, kPrizeClaims);
  if (GameManager* gm = GameManager::Instance()) gm->SetQuestPrizeProgress(questPrizeProgress);
  UpdateQuestPrizeUI();
}

void DailyQuest::UpdateQuestPrizeUI() {
  GameManager* gm = GameManager::Instance();
  const bool claimed = gm->IsQuestPrizeClaimed();
  for (std::size_t i = 0; i < giftboxProgress.size(); ++i) {
    // With a progress of 2, marks 0 and 1 take colour 1 and mark 2 takes colour 0. A mark whose
    // colour is not set up keeps the one it has.
    const std::size_t colour = int(i) < questPrizeProgress ? 1 : 0;
    if (giftboxProgress[i] && colour < progressColor.size()) giftboxProgress[i]->setColor(progressColor[colour]);
  }
  if (!giftbox) return;
  // Progress is tested first: below three claims the box is Idle whatever the claimed flag says.
  const GiftboxState state = questPrizeProgress < kPrizeClaims ? GiftboxState::Idle
                             : claimed                         ? GiftboxState::Opened
                                                               : GiftboxState::Ready;
  giftbox->Setup(state, gm->GetQuestPrizeAmount());
}

void DailyQuest::OnPrizeButtonClicked() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !giftbox || questPrizeProgress < kPrizeClaims || gm->IsQuestPrizeClaimed()) return;
  // Stored before the box opens, so that the check above can turn away a second click.
  gm->SetQuestPrizeStatus(1);
  giftbox->Open();
}

}  // namespace game

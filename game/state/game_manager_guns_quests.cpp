// GameManager: gun ownership and the daily quests' storage.
#include <algorithm>
#include <cassert>

#include "game/state/game_manager.h"
#include "game/state/saturating.h"
#include "platform/clock/local_clock.h"
#include "platform/prefs/pref_store.h"

namespace game {

namespace {
// Matches the catalogue's ids 1 to 14, which own the unlock indices 0 to 13.
constexpr int kGunCount = 14;
constexpr int kPrizeMin = 5000;
constexpr int kPrizeMaxExclusive = 7500;
}  // namespace

void GameManager::UnlockGun(int gunIndex) {
  // The check avoids writing to the store again for a gun that is already owned.
  if (!IsGunUnlocked(gunIndex)) store().setInt(stored::indexed(stored::kGunPrefix, gunIndex), 1);
}

bool GameManager::IsGunUnlocked(int gunIndex) const {
  // Only a stored 1 means owned; a missing key reads as 0.
  return store().getInt(stored::indexed(stored::kGunPrefix, gunIndex), 0) == 1;
}

// Despite its name, this looks for a gun still locked. With just the three starter guns owned it
// gives index 3. The 0 set on failure is also a valid index, so callers must look at the returned
// bool.
bool GameManager::GetUnlockedSkin(int& index) const {
  for (int gun = 0; gun < kGunCount; ++gun)
    if (!IsGunUnlocked(gun)) {
      index = gun;
      return true;
    }
  index = 0;
  return false;
}

const GunInfo* GameManager::GetGunInfoById(int gunId) const {
  if (!_gunData) return nullptr;
  const auto& infos = _gunData->GunInfos();
  // The first entry wins if two share an id. The pointer leads into the catalogue's own vector, so
  // it must not outlive the catalogue or a change to that vector.
  auto found = std::find_if(infos.begin(), infos.end(), [gunId](const GunInfo& g) { return g.Id() == gunId; });
  return found == infos.end() ? nullptr : &*found;
}

// Turns the nullable pointer into a list of copies, so a caller by name gets values and holds
// nothing inside the catalogue.
std::vector<GunInfo> GameManager::gunInfoMatches(int gunId) const {
  const GunInfo* info = GetGunInfoById(gunId);
  return info ? std::vector<GunInfo>{*info} : std::vector<GunInfo>{};
}

int GameManager::GetQuestProgress(int id) const {
  return store().getInt(stored::indexed(stored::kQuestProgressPrefix, id), 0);
}

void GameManager::ResetQuestProgress(int id) { store().setInt(stored::indexed(stored::kQuestProgressPrefix, id), 0); }

void GameManager::IncreaseQuestProgress(int id, int numb) {
  // A quest with no stored progress counts from 0, so adding 2 to a new one stores 2.
  store().setInt(stored::indexed(stored::kQuestProgressPrefix, id), saturatingAdd(GetQuestProgress(id), numb));
}

void GameManager::SetQuestReward(int id, int reward) {
  store().setInt(stored::indexed(stored::kQuestRewardPrefix, id), reward);
}

int GameManager::GetQuestReward(int id) const { return store().getInt(stored::indexed(stored::kQuestRewardPrefix, id), 0); }

void GameManager::SetQuestRewardStatus(int id, int status) {
  store().setInt(stored::indexed(stored::kQuestRewardStatusPrefix, id), status);
}

bool GameManager::IsQuestRewardClaimed(int id) const {
  // Any status other than 1, a missing one included, counts as not claimed.
  return store().getInt(stored::indexed(stored::kQuestRewardStatusPrefix, id), 0) == 1;
}

void GameManager::SetQuestIds(std::string ids) { store().setString(stored::kQuestIds, ids); }

std::string GameManager::GetQuestIds() const { return store().getString(stored::kQuestIds, ""); }

void GameManager::SetQuestTimetamp(std::string s) { store().setString(stored::kQuestTimestamp, s); }

std::string GameManager::GetQuestTimestamp() const { return store().getString(stored::kQuestTimestamp, ""); }

void GameManager::SetQuestPrizeProgress(int progress) { write(stored::kQuestPrizeProgress, progress); }

int GameManager::GetQuestPrizeProgress() const { return read(stored::kQuestPrizeProgress); }

void GameManager::SetQuestPrizeAmount() {
  // The upper bound is exclusive, so 7499 is the highest prize.
  write(stored::kQuestPrizeAmount, world().random().range(kPrizeMin, kPrizeMaxExclusive));
}

int GameManager::GetQuestPrizeAmount() const { return read(stored::kQuestPrizeAmount); }

void GameManager::SetQuestPrizeStatus(int status) { write(stored::kQuestPrizeStatus, status); }

bool GameManager::IsQuestPrizeClaimed() const { return read(stored::kQuestPrizeStatus) == 1; }

// Renews only the day and the shared prize. The progress, reward and status kept under each quest
// id are left alone, as is the list of quest ids, so a caller starting a new quest day has to
// reset those itself.
void GameManager::ResetQuest() {
  const engine::LocalClock* clock = world().service<engine::LocalClock>();
  assert(clock && "The quest day comes from the world's LocalClock service: provide one first.");
  SetQuestTimetamp(clock->now().dayKey());
  SetQuestPrizeProgress(0);
  SetQuestPrizeAmount();
  SetQuestPrizeStatus(0);
}

}  // namespace game

#pragma once
// GameManager: the persistent manager of the game. It exposes every stored progress value as a
// property that reads the preference store (the PrefStore service) with a fixed default and writes
// it at once: nothing is cached, the store is the only copy. On these it builds the economy (coins,
// three upgrades with growing prices), the level cycle, the difficulty values, gun ownership and
// the daily quests' bookkeeping. It also carries the run's in-memory values across scene reloads.
//
// The squad and the level sit above game/state: the flow reaches them through run_parts.h. The
// currency bar (game/ui) is reached by its reflected type name. Each call is skipped when the
// scene holds none; sounds are skipped when there is no SoundManager.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/mono_singleton.h"
#include "platform/core/callback_list.h"
#include "game/state/gun_data.h"
#include "game/state/stored_keys.h"
#include "framework/popups/popup_data.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"

namespace engine {
class PrefStore;
}

namespace game {

class GameCamera;

class GameManager : public Quorvane::MonoSingleton<GameManager> {
 public:
  static constexpr const char* TypeName = "GameManager";
  static void Reflect(engine::TypeBuilder<GameManager>& t);

  static constexpr int GAME_SCENE_ID = 0;
  static constexpr int GUN_SCENE_ID = 1;

  // Registers; the first instance also sizes the tween engine (when the world provides one).
  void Awake() override;
  // First frame (once per application run): bonus mode off, starter guns owned, HUD squad size.
  void Start() override;
  // Debug keys (when the world provides Input): U sets the balance to 5000, N raises Level by 1.
  void Update() override;

  // ---- stored progress -------------------------------------------------------------------
  int Level() const { return read(stored::kLevel); }
  void SetLevel(int v) { write(stored::kLevel, v); }
  int LevelStep() const { return read(stored::kLevelStep); }
  void SetLevelStep(int v) { write(stored::kLevelStep, v); }
  int EnvironmentIndex() const { return read(stored::kEnvironmentIndex); }
  void SetEnvironmentIndex(int v) { write(stored::kEnvironmentIndex, v); }
  int StartGunId() const { return read(stored::kStartGunId); }
  void SetStartGunId(int v) { write(stored::kStartGunId, v); }
  int Coin() const { return read(stored::kCoin); }
  void SetCoin(int v) { write(stored::kCoin, v); }
  int Stickman() const { return read(stored::kStickman); }
  void SetStickman(int v) { write(stored::kStickman, v); }
  int StickmanLevel() const { return read(stored::kStickmanLevel); }
  void SetStickmanLevel(int v) { write(stored::kStickmanLevel, v); }
  int StickmanCost() const { return read(stored::kStickmanCost, stickmanStartCost); }
  void SetStickmanCost(int v) { write(stored::kStickmanCost, v); }
  int Damage() const { return read(stored::kDamage); }
  void SetDamage(int v) { write(stored::kDamage, v); }
  int DamageLevel() const { return read(stored::kDamageLevel); }
  void SetDamageLevel(int v) { write(stored::kDamageLevel, v); }
  int DamageCost() const { return read(stored::kDamageCost, damageStartCost); }
  void SetDamageCost(int v) { write(stored::kDamageCost, v); }
  int Income() const { return read(stored::kIncome); }
  void SetIncome(int v) { write(stored::kIncome, v); }
  int IncomeLevel() const { return read(stored::kIncomeLevel); }
  void SetIncomeLevel(int v) { write(stored::kIncomeLevel, v); }
  int IncomeCost() const { return read(stored::kIncomeCost, incomeStartCost); }
  void SetIncomeCost(int v) { write(stored::kIncomeCost, v); }
  int BreakableResistance() const { return read(stored::kBreakableResistance); }
  void SetBreakableResistance(int v) { write(stored::kBreakableResistance, v); }
  int ExplosiveResistance() const { return read(stored::kExplosiveResistance); }
  void SetExplosiveResistance(int v) { write(stored::kExplosiveResistance, v); }
  int WallResistance() const { return read(stored::kWallResistance); }
  void SetWallResistance(int v) { write(stored::kWallResistance, v); }
  int SafeResistance() const { return read(stored::kSafeResistance); }
  void SetSafeResistance(int v) { write(stored::kSafeResistance, v); }
  int BossStamina() const { return read(stored::kBossStamina); }
  void SetBossStamina(int v) { write(stored::kBossStamina, v); }

  // The three values that pick the run's content, as the run uses them: read into range
  // (stored_range.h) with a warning: 0 and up, 1 to 5, 0 to 3. The flow and every part of the
  // run (through run.h) read these, never the raw properties above.
  int LevelInRange() const;
  int LevelStepInRange() const;
  int EnvironmentIndexInRange() const;

  // ---- economy ----------------------------------------------------------------------------
  // The upgrades' prices until their first purchase (scene fields, 1 or more): a store that holds
  // no price starts from these.
  int stickmanStartCost = stored::kStickmanCost.fallback;
  int damageStartCost = stored::kDamageCost.fallback;
  int incomeStartCost = stored::kIncomeCost.fallback;
  // Changes the balance; with `changeText` the scene's currency bar is shown the new balance.
  void AddCoin(int amount, bool changeText);
  // Takes coins without checking the balance (callers check first).
  void SpendCoin(int amount, bool changeText);
  // Buys one level of an upgrade: `code` 0 or 1 pays the price, above 1 is free.
  void UpgradeStickman(int code);
  void UpgradeDamage(int code);
  void UpgradeIncome(int code);

  // ---- guns -------------------------------------------------------------------------------
  void UnlockGun(int gunIndex);
  bool IsGunUnlocked(int gunIndex) const;
  // The first gun index 0..13 not owned: true with it, or false with 0 when all are owned.
  bool GetUnlockedSkin(int& index) const;
  // The catalogue entry of that id, or nullptr.
  const GunInfo* GetGunInfoById(int gunId) const;

  // ---- daily quests' storage --------------------------------------------------------------
  int GetQuestProgress(int id) const;
  void ResetQuestProgress(int id);
  void IncreaseQuestProgress(int id, int numb);
  void SetQuestReward(int id, int reward);
  int GetQuestReward(int id) const;
  void SetQuestRewardStatus(int id, int status);
  bool IsQuestRewardClaimed(int id) const;
  void SetQuestIds(std::string ids);
  std::string GetQuestIds() const;
  void SetQuestTimetamp(std::string s);
  std::string GetQuestTimestamp() const;
  void SetQuestPrizeProgress(int progress);
  int GetQuestPrizeProgress() const;
  // Stores a random prize amount, 5000 to 7499.
  void SetQuestPrizeAmount();
  int GetQuestPrizeAmount() const;
  void SetQuestPrizeStatus(int status);
  bool IsQuestPrizeClaimed() const;
  // Today's date (local clock) as the quest timestamp, prize progress 0, a new prize amount,
  // prize status 0.
  void ResetQuest();

  // ---- the run's in-memory values ---------------------------------------------------------
  int StickmanNumb() const { return stickmanNumb_; }
  int IncomeMultiplier() const { return incomeMultiplier_; }
  int LevelMode() const { return levelMode_; }
  void SetLevelMode(int mode) { levelMode_ = mode; }
  int EarnedCoin() const { return earnedCoin_; }
  // Sets the HUD's squad size and raises OnStickmanNumbChange with it.
  void UpdateStickmanNumb(int numb);
  // The run's multiplier in tenths; earned coins = multiplier × Income / 10 (truncated).
  void SetEarnedCoin(int multiplier);
  // One heavy haptic pulse, when the SoundManager's vibration setting is on.
  void Vibrate();

  engine::CallbackList<int> OnTreasureOpened;
  engine::CallbackList<> OnPlayerReachFinish;
  engine::CallbackList<int> OnStickmanNumbChange;

  // The gun catalogue, set in the scene.
  engine::Asset<GunData> _gunData;

  // ---- the run's flow --------------------------------------------------------------------
  // Play pressed: the squad runs, its figures run, the run camera follows.
  void StartGame();
  // Switches the camera rig's view, finding the rig again when it is gone (after a reload).
  void SwapGameCamera(const std::string& name);
  // The squad passed the finish gate (IsFinish already set).
  void PlayerReachFinish();
  // The squad reached the treasure chest (it already won).
  void CollectTreasure();
  void LevelCleared();
  void LevelFailed();
  // A money pickup on the road.
  void CollectMoney(int numb);
  // The coin range of the treasure at a stored level: [low, high).
  static std::pair<int, int> TreasureRange(int level);
  // True once this scene's run has ended and its popup was asked for; false again from the next
  // start or the next scene load (the retry's reload included), which brings a fresh level.
  bool IsEndPopupDue() const;
  // Reloads the game scene for the next level (what leaving an end-of-run popup does).
  void ReloadForNextRun();

  // Called once per normal level cleared: difficulty up, level + 1, the five-step cycle and the
  // environment advance. Public so that the flow and tests reach it.
  void LevelUp();

 private:
  engine::PrefStore& store() const;
  int read(const stored::IntKey& key) const;
  int read(const stored::IntKey& key, int fallback) const;
  void write(const stored::IntKey& key, int value);
  void add(const stored::IntKey& key, std::int64_t delta);
  void showCoinText();
  std::vector<GunInfo> gunInfoMatches(int gunId) const;

  void ShowClearedPopup();
  void ShowFailedPopup();
  void showEndPopup(const std::string& id, Quorvane::PopupData data);

  engine::Ref<GameCamera> m_GameCamera;
  // The scene load (World::sceneLoadCount) whose run asked for its end popup.
  std::optional<std::uint64_t> endPopupLoad_;
  int stickmanNumb_ = 0;
  int incomeMultiplier_ = 0;
  int levelMode_ = 0;
  int earnedCoin_ = 0;
};

}  // namespace game

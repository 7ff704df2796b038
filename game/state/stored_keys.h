/*
 * Names the entries of the progress store. Plain integers pair a key with the value to use when
 * nothing is stored, while per-item values get their key from a prefix and an index through
 * indexed(). The resulting IndexedKey holds its text itself and converts to a string_view for the
 * store calls.
 */
#pragma once
// The progress store's keys with their defaults. Keys of indexed items append the decimal index.
#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::stored {

// `key` is only a view, so it must point at text that outlives the struct, as the literals below
// do.
struct IntKey {
  std::string_view key;
  std::int32_t fallback;
};

inline constexpr IntKey kLevel{"_level", 0};
// Starts at 1 because steps run from 1 to 5 (stored_range.h); 0 would be out of range.
inline constexpr IntKey kLevelStep{"_level_step", 1};
inline constexpr IntKey kEnvironmentIndex{"_env_index", 0};
inline constexpr IntKey kStartGunId{"_start_gun", 1};
inline constexpr IntKey kCoin{"_coin", 55};
inline constexpr IntKey kStickman{"_stickman", 1};
inline constexpr IntKey kStickmanLevel{"_stickman_level", 1};
inline constexpr IntKey kStickmanCost{"_stickman_cost", 75};
inline constexpr IntKey kDamage{"_damage", 10};
inline constexpr IntKey kDamageLevel{"_damage_level", 1};
inline constexpr IntKey kDamageCost{"_damage_cost", 55};
inline constexpr IntKey kIncome{"_income", 75};
inline constexpr IntKey kIncomeLevel{"_income_level", 1};
inline constexpr IntKey kIncomeCost{"_income_cost", 55};
inline constexpr IntKey kBreakableResistance{"_breakable_resistance", 5};
inline constexpr IntKey kExplosiveResistance{"_explosive_resistance", 10};
inline constexpr IntKey kWallResistance{"_wall_resistance", 10};
inline constexpr IntKey kSafeResistance{"_safe_resistance", 10};
inline constexpr IntKey kBossStamina{"_boss_stamina", 25};
inline constexpr IntKey kQuestPrizeProgress{"_quest_prize_progress", 0};
inline constexpr IntKey kQuestPrizeAmount{"_quest_prize_amount", 0};
inline constexpr IntKey kQuestPrizeStatus{"_quest_prize_status", 0};

// These two carry no default, unlike the integer keys above.
inline constexpr std::string_view kQuestIds = "_quest_ids_";
inline constexpr std::string_view kQuestTimestamp = "_quest_timestamp_";

// Prefixes of indexed keys; every one of them defaults to 0.
inline constexpr std::string_view kGunPrefix = "_gun_";
inline constexpr std::string_view kQuestProgressPrefix = "_quest_progress_";
inline constexpr std::string_view kQuestRewardPrefix = "_quest_reward_";
inline constexpr std::string_view kQuestRewardStatusPrefix = "_quest_reward_status_";

// An indexed key built in place: quest progress is read and written during play, off the heap.
class IndexedKey {
 public:
  IndexedKey(std::string_view prefix, int index) {
    assert(prefix.size() + kMaxIndexDigits <= sizeof(text_) && "an indexed key prefix is too long");
    // At most 48 - 11 = 37 prefix characters are kept, so the index fits even where the assert is
    // compiled out.
    const std::size_t kept = std::min(prefix.size(), sizeof(text_) - kMaxIndexDigits);
    std::copy_n(prefix.data(), kept, text_);
    // to_chars writes no terminating zero, so size_ alone marks the end: "_quest_progress_" with 7
    // gives 16 + 1 = 17 characters.
    size_ = std::size_t(std::to_chars(text_ + kept, text_ + sizeof(text_), index).ptr - text_);
  }
  // The view points into this object and must not be kept after the IndexedKey is gone.
  operator std::string_view() const { return {text_, size_}; }

 private:
  static constexpr std::size_t kMaxIndexDigits = 11;  // "-2147483648"
  char text_[48];
  std::size_t size_;
};

inline IndexedKey indexed(std::string_view prefix, int index) { return {prefix, index}; }

}  // namespace game::stored

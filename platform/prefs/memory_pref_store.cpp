/*
 * Keeps preferences in a sorted map for as long as the store lives, with no file behind it. Both
 * setters go through store, and reads check the kind held in the variant, warning on a mismatch
 * and answering as if the key were absent. The reason given at construction decides what a write
 * or delete answers: true when it is empty, false otherwise, though the change is made in memory
 * either way.
 */
#include <map>

#include "platform/prefs/pref_store.h"

namespace engine {
namespace {

class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<std::int32_t> findInt(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    warnWrongKind(key, "a string", "an int");
    return std::nullopt;
  }

  std::optional<std::string> findString(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    warnWrongKind(key, "an int", "a string");
    return std::nullopt;
  }

  explicit MemoryPrefStore(std::string unsavedBecause) : unsavedBecause_(std::move(unsavedBecause)) {}

  bool setInt(std::string_view key, std::int32_t value) override { return store(key, value); }
  // The text is copied, since the view may not outlive the call.
  bool setString(std::string_view key, std::string_view value) override { return store(key, std::string(value)); }

  bool hasKey(std::string_view key) override { return values_.find(key) != values_.end(); }

  bool deleteKey(std::string_view key) override {
    forgetWarning(key);
    // Deleting an absent key is no error: the answer is the same.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    return unsavedBecause_.empty();
  }

  std::string unsavedReason() const override { return unsavedBecause_; }

  void save() override {}

  std::vector<PrefEntry> all() override {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
  }

 private:
  using Value = std::variant<std::int32_t, std::string>;

  bool store(std::string_view key, Value value) {
    forgetWarning(key);
    // Looking up first means an overwrite builds no new key string; std::less<> lets the map
    // search by string_view.
    if (auto it = values_.find(key); it != values_.end())
      it->second = std::move(value);
    else
      values_.emplace(std::string(key), std::move(value));
    return unsavedBecause_.empty();
  }

  std::string unsavedBecause_;
  std::map<std::string, Value, std::less<>> values_;  // byte order, as all() promises
};

}  // namespace

std::unique_ptr<PrefStore> makeMemoryPrefStore(std::string unsavedBecause) {
  return std::make_unique<MemoryPrefStore>(std::move(unsavedBecause));
}

}  // namespace engine

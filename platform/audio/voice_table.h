#pragma once
// The live playbacks of a device, addressed by generation-checked VoiceIds. Slots are reused, so
// steady play allocates nothing once the table has grown to the most voices heard at once.
#include <cstdint>
#include <vector>

#include "platform/audio/voice_id.h"

namespace engine {

template <class Voice>
class VoiceTable {
 public:
  VoiceId add(Voice voice) {
    std::uint32_t slot;
    if (free_.empty()) {
      slot = std::uint32_t(slots_.size());
      slots_.push_back(Slot{});
    } else {
      slot = free_.back();
      free_.pop_back();
    }
    slots_[slot].voice = std::move(voice);
    slots_[slot].live = true;
    return {slot, slots_[slot].generation};
  }

  // The voice of that id, or nullptr once it has been removed.
  Voice* find(VoiceId id) {
    if (id.slot >= slots_.size()) return nullptr;
    Slot& s = slots_[id.slot];
    return s.live && s.generation == id.generation ? &s.voice : nullptr;
  }

  void remove(VoiceId id) {
    if (!find(id)) return;
    Slot& s = slots_[id.slot];
    s.live = false;
    s.voice = Voice{};
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    free_.push_back(id.slot);
  }

  // Calls visit(id, voice) for every live voice; visit may remove the voice it is given.
  template <class Visit>
  void forEach(Visit visit) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].live) visit(VoiceId{i, slots_[i].generation}, slots_[i].voice);
    }
  }

  std::size_t liveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Voice voice{};
    std::uint32_t generation = 1;
    bool live = false;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine

#pragma once
// DeferredPlacement: a writer of transforms' local placement that runs on a clock of its own and
// writes only when the placement is needed (an animator poses its figure's parts when something
// reads them, not every frame). A transform that owes its placement to one settles it before any
// read or write of its placement, so no reader sees the placement before the owed one.
namespace engine {

class DeferredPlacement {
 public:
  // Writes every placement still owed, ending each transform's deferral first.
  virtual void settle() = 0;

 protected:
  ~DeferredPlacement() = default;
};

}  // namespace engine

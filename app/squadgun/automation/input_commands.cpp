// pointer, click, key: injected through the real input and event system.
#include "app/squadgun/automation/commands.h"

namespace squadgun {

void addInputCommands(CommandSet& set) {
  for (const char* name : {"pointer", "click", "key"})
    set.add(name, [name](const Json&) -> Json { throw CommandError(std::string(name) + " is not available yet"); });
}

}  // namespace squadgun

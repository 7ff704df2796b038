#include "platform/core/runtime_library.h"

#include <dlfcn.h>

namespace engine {

RuntimeLibrary::RuntimeLibrary(const char* soname) : soname_(soname) {
  // RTLD_LOCAL: its symbols serve only the lookups made through this handle, so libraries loaded
  // later do not search them.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle_) {
    const char* why = dlerror();
    error_ = "cannot open " + soname_ + (why ? std::string(": ") + why : std::string());
  }
}

void* RuntimeLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found && error_.empty()) error_ = soname_ + " has no function " + name;
  return found;
}

}  // namespace engine

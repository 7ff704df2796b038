#pragma once
// A system library opened when it is first needed rather than linked: a start that never needs it
// never maps it, nor the libraries it links, and every library the start does load (the GL driver
// above all) binds its symbols against a shorter list. Once opened it stays for the process:
// closing gains nothing, and leak checkers cannot see into unloaded code.
#include <string>

namespace engine {

class RuntimeLibrary {
 public:
  // Opens the library by its versioned name (e.g. "libfoo.so.1"); error() says why when it cannot.
  explicit RuntimeLibrary(const char* soname);

  // Points `fn` at the library's function `name`, typed by the caller as its header declares it,
  // so calls through it are checked like direct calls. A missing function sets error().
  template <typename F>
  void bind(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(symbol(name));
  }

  // Empty when the library and every bound function were found.
  const std::string& error() const { return error_; }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string soname_;
  std::string error_;
};

}  // namespace engine

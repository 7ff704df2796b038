#pragma once
// A linked GLSL program. Sources are GLSL ES 3.00 compatible bodies; the version line is added here.
#include <cstdint>
#include <string_view>

namespace engine::gl {

class Program {
 public:
  // Throws RenderError with the compiler's log when a shader does not build.
  Program(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void use() const;
  int uniform(const char* name) const;
  std::uint32_t handle() const { return program_; }

 private:
  std::uint32_t program_ = 0;
};

}  // namespace engine::gl

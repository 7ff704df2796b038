#pragma once
// A linked GLSL program. Sources are GLSL ES 3.00 compatible bodies; the version line is added here.
// Given a cache folder (and a GL that hands out program binaries), the linked program is kept there
// as "program_<name>.bin" and later starts of this build on this GL load it instead of compiling;
// a binary the GL refuses is compiled from source and written again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::gl {

class Program {
 public:
  // Throws RenderError with the compiler's log when a shader does not build.
  Program(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
          const std::filesystem::path& cacheDir = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void use() const;
  int uniform(const char* name) const;
  std::uint32_t handle() const { return program_; }

 private:
  void build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, bool retrievable);
  bool loadBinary(const std::filesystem::path& file, const std::string& key);
  void saveBinary(const std::filesystem::path& file, const std::string& key) const;

  std::uint32_t program_ = 0;
};

}  // namespace engine::gl

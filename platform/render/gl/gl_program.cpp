/*
 * Turns a pair of shader bodies into one linked GL program, taken from a binary kept on disk or
 * compiled from source. The constructor compiles directly when there is no cache folder or no
 * binary support; otherwise it tries the kept binary first, and on a miss builds from source and
 * saves the result. Either way program_ ends up holding a linked program, or the constructor
 * throws. A GL context must be current for construction, use and destruction.
 */
#include "platform/render/gl/gl_program.h"

#include <epoxy/gl.h>

#include <cstring>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/render/render_cache.h"
#include "platform/render/render_error.h"

namespace engine::gl {

namespace {

// The bodies use only what both GLSL 3.30 core and GLSL ES 3.00 accept; the version line picks one.
constexpr std::string_view kDesktopPrelude = "#version 330 core\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kEsPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The version line has to come before everything else in the source, so a body must not carry its
// own. The caller owns the returned shader and deletes it once linked.
GLuint compile(std::string_view name, GLenum stage, std::string_view body) {
  const std::string source = std::string(epoxy_is_desktop_gl() ? kDesktopPrelude : kEsPrelude) + std::string(body);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw RenderError("[Renderer] The " + std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                      " shader does not compile: " + log);
  }
  return shader;
}

// epoxy_gl_version() is ten times the major version plus the minor, so 41 means 4.1. A driver may
// have the calls and still offer no binary format, so the format count decides in the end.
bool programBinariesSupported() {
  const bool api = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary")
                                         : epoxy_gl_version() >= 30;
  if (!api) return false;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

// glGetString answers null on an error, and a std::string must not be built from null.
std::string glString(GLenum which) {
  const auto* text = reinterpret_cast<const char*>(glGetString(which));
  return text ? text : "";
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                 const std::filesystem::path& cacheDir) {
  if (cacheDir.empty() || !programBinariesSupported()) {
    build(name, vertexBody, fragmentBody, false);
    return;
  }
  const std::filesystem::path file = cacheDir / ("program_" + std::string(name) + ".bin");
  // A program binary is valid for the driver that made it, so renderer and version are in the key.
  // The shader text is not: a changed shader is told apart by the build identity.
  const std::string key = "gl program 1 | " + buildIdentity() + " | " + glString(GL_RENDERER) + " | " +
                          glString(GL_VERSION) + " | " + std::string(name);
  if (loadBinary(file, key)) return;
  build(name, vertexBody, fragmentBody, true);
  saveBinary(file, key);
}

bool Program::loadBinary(const std::filesystem::path& file, const std::string& key) {
  const auto payload = readCacheFile(file, key);
  // The payload is the binary's format followed by its bytes; one no longer than the format holds
  // no binary.
  if (!payload || payload->size() <= sizeof(GLenum)) return false;
  GLenum format = 0;
  std::memcpy(&format, payload->data(), sizeof format);
  program_ = glCreateProgram();
  glProgramBinary(program_, format, payload->data() + sizeof format, GLsizei(payload->size() - sizeof format));
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  // An unknown format raises a GL error besides failing the link. The queue is emptied so that a
  // later glGetError does not report it against another call.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (ok == GL_TRUE) return true;
  spdlog::debug("[Renderer] The GL refused the cached program {}; it is compiled again", file.string());
  // build() assigns program_ anew, so the refused object would leak if it were not deleted here.
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

void Program::saveBinary(const std::filesystem::path& file, const std::string& key) const {
  GLint length = 0;
  glGetProgramiv(program_, GL_PROGRAM_BINARY_LENGTH, &length);
  // With no length there is nothing to keep; the program still works, and the next start compiles
  // again.
  if (length <= 0) return;
  std::vector<std::uint8_t> payload(sizeof(GLenum) + std::size_t(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program_, length, &written, &format, payload.data() + sizeof format);
  if (written <= 0) return;
  std::memcpy(payload.data(), &format, sizeof format);
  // The driver may write less than it announced: 1000 announced and 900 written leaves 904 bytes,
  // the 4 of the format included.
  payload.resize(sizeof format + std::size_t(written));
  writeCacheFile(file, key, payload);
}

void Program::build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                    bool retrievable) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexBody);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // The hint takes effect at the next link, so it must be set before glLinkProgram.
  if (retrievable) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program_);
  // An attached shader is only marked here and goes when the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // The constructor is about to throw, so the destructor will not run and the program has to be
    // deleted here.
    glDeleteProgram(program_);
    throw RenderError("[Renderer] The " + std::string(name) + " shaders do not link: " + log);
  }
}

Program::~Program() { glDeleteProgram(program_); }

void Program::use() const { glUseProgram(program_); }

// An unknown or optimised-out name gives -1, which the glUniform calls silently ignore.
int Program::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine::gl

#include "platform/render/gl/gl_program.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/render/render_error.h"

namespace engine::gl {

namespace {

// The bodies use only what both GLSL 3.30 core and GLSL ES 3.00 accept; the version line picks one.
constexpr std::string_view kDesktopPrelude = "#version 330 core\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kEsPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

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

}  // namespace

Program::Program(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexBody);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw RenderError("[Renderer] The " + std::string(name) + " shaders do not link: " + log);
  }
}

Program::~Program() { glDeleteProgram(program_); }

void Program::use() const { glUseProgram(program_); }

int Program::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine::gl

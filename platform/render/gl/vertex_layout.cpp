/*
 * Enables and describes one attribute per list entry in the bound vertex array, so that and the
 * array buffer must be bound first; normalising maps a byte of 255 to 1.0.
 */
#include "platform/render/gl/vertex_layout.h"

#include <epoxy/gl.h>

namespace engine::gl {

void describeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
  GLuint index = 0;
  for (const VertexAttribute& a : attributes) {
    const bool unitByte = a.component == Component::UnitByte;
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, a.count, unitByte ? GL_UNSIGNED_BYTE : GL_FLOAT, unitByte ? GL_TRUE : GL_FALSE,
                          GLsizei(stride), reinterpret_cast<const void*>(a.offset));
    ++index;
  }
}

}  // namespace engine::gl

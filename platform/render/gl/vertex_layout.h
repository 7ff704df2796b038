#pragma once
// How the bound vertex array reads the bound array buffer: one entry per attribute, numbered from
// 0 in list order, floats taken as they are and bytes as 0..1 (colours).
#include <cstddef>
#include <initializer_list>

namespace engine::gl {

enum class Component { Float, UnitByte };

struct VertexAttribute {
  int count;  // components: 1 to 4
  Component component;
  std::size_t offset;  // bytes from the start of a vertex
};

void describeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace engine::gl

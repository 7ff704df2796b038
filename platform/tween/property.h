#pragma once
// How a tween reaches what it animates: a Property is a pair of plain function pointers that read
// and write a value of 1 to 4 floats (carried as a glm::vec4, unused lanes zero) on a `void*` object;
// a TweenTarget is that object plus the ObjectId of the scene object it belongs to, which safe mode
// checks before every write. Properties are constant records, usually made once per binding with
// memberProperty<&T::getter, &T::setter>() or fieldProperty<&T::field>().
//
// Quaternions travel as vec4(x, y, z, w).
#include <cstdint>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/object_id.h"

namespace engine {

struct Property {
  glm::vec4 (*get)(const void* object) = nullptr;
  void (*set)(void* object, const glm::vec4& value) = nullptr;
  std::uint8_t width = 1;  // floats in use, 1..4
};

struct TweenTarget {
  void* object = nullptr;
  ObjectId owner;  // none: the target is never considered dead
};

namespace tween_detail {

template <class T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
  static constexpr std::uint8_t width = 1;
  static glm::vec4 pack(float v) { return {v, 0, 0, 0}; }
  static float unpack(const glm::vec4& v) { return v.x; }
};
template <>
struct ValueTraits<glm::vec2> {
  static constexpr std::uint8_t width = 2;
  static glm::vec4 pack(glm::vec2 v) { return {v.x, v.y, 0, 0}; }
  static glm::vec2 unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <>
struct ValueTraits<glm::vec3> {
  static constexpr std::uint8_t width = 3;
  static glm::vec4 pack(glm::vec3 v) { return {v.x, v.y, v.z, 0}; }
  static glm::vec3 unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct ValueTraits<glm::vec4> {
  static constexpr std::uint8_t width = 4;
  static glm::vec4 pack(glm::vec4 v) { return v; }
  static glm::vec4 unpack(const glm::vec4& v) { return v; }
};
template <>
struct ValueTraits<glm::quat> {
  static constexpr std::uint8_t width = 4;
  static glm::vec4 pack(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
  static glm::quat unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

template <class T>
using Plain = std::remove_cvref_t<T>;

template <auto Getter>
struct GetterTraits;
template <class C, class R, R (C::*Getter)() const>
struct GetterTraits<Getter> {
  using Class = C;
  using Value = Plain<R>;
};

}  // namespace tween_detail

template <class T>
glm::vec4 packValue(const T& v) {
  return tween_detail::ValueTraits<tween_detail::Plain<T>>::pack(v);
}
template <class T>
T unpackValue(const glm::vec4& v) {
  return tween_detail::ValueTraits<T>::unpack(v);
}

// A Property over a const getter and a setter of one class, e.g.
// memberProperty<&Transform::localPosition, &Transform::setLocalPosition>().
template <auto Getter, auto Setter>
constexpr Property memberProperty() {
  using Traits = tween_detail::GetterTraits<Getter>;
  using C = typename Traits::Class;
  using V = typename Traits::Value;
  return Property{
      [](const void* o) -> glm::vec4 { return packValue<V>((static_cast<const C*>(o)->*Getter)()); },
      [](void* o, const glm::vec4& v) { (static_cast<C*>(o)->*Setter)(unpackValue<V>(v)); },
      tween_detail::ValueTraits<V>::width,
  };
}

// A Property over a data member, e.g. fieldProperty<&Particle::position>().
template <auto Field>
constexpr Property fieldProperty() {
  return []<class C, class V>(V C::*) {
    return Property{
        [](const void* o) -> glm::vec4 { return packValue<V>(static_cast<const C*>(o)->*Field); },
        [](void* o, const glm::vec4& v) { static_cast<C*>(o)->*Field = unpackValue<V>(v); },
        tween_detail::ValueTraits<V>::width,
    };
  }(Field);
}

}  // namespace engine

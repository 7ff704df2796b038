/*
 * Turns C++ values into JSON and back, with the specialization for each type picked at compile
 * time. Enums, float vectors, rotations and std::vector delegate to the codec of a simpler type,
 * so number checks live in one place. A value that does not fit ends in throwBadValue, and the
 * path passed down grows by "/index" for each array level, so the error points at the exact
 * element. copy bypasses JSON; std::vector hands the CloneMap on to its elements, while the other
 * codecs here ignore it.
 */
#pragma once
// Codec<T>: how a value of type T reads from data and the automation protocol (fromJson), how it
// shows there (toJson) and how it is copied when an object is cloned (copy). Plain values are
// copied; references are remapped into the copied tree (see ref_codec.h); structs with a
// Reflect(TypeBuilder<T>&) declaration go field by field (see type_builder.h).
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"
#include "platform/core/reflect/type_info.h"

namespace engine {

// Declared but not defined, so using a type without a codec fails to compile. Enable is the slot
// in which the enable_if specializations below select whole families of types.
template <class T, class Enable = void>
struct Codec;

// Empty parts drop out along with their colon: source "a.json" and path "/speed" give "a.json:
// /speed: problem". Being noreturn lets callers end a branch here without returning a value.
[[noreturn]] inline void throwBadValue(ValueContext* ctx, const std::string& path, const std::string& problem) {
  std::string prefix = ctx ? ctx->source() : std::string();
  throw DataError((prefix.empty() ? "" : prefix + ": ") + (path.empty() ? "" : path + ": ") + problem);
}

template <>
struct Codec<bool> {
  static Json toJson(bool v) { return v; }
  // Integers count as booleans, with any nonzero value true; fractional numbers, strings and null
  // are rejected.
  static void fromJson(bool& v, const Json& j, ValueContext& ctx, const std::string& path) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<long long>() != 0;
    else throwBadValue(&ctx, path, "expected a boolean, got " + std::string(j.type_name()));
  }
  static void copy(bool& dst, const bool& src, const CloneMap&) { dst = src; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Json toJson(T v) { return v; }
  static void fromJson(T& v, const Json& j, ValueContext& ctx, const std::string& path) {
    double d;
    if (j.is_number_integer()) {
      long long ll = j.get<long long>();
      // For an 8-bit unsigned T, -1 fails the lower bound and 300 the upper one. Unsigned JSON
      // numbers are compared as unsigned, because one beyond the long long range would turn
      // negative in ll.
      if (ll < (long long)std::numeric_limits<T>::min() || (j.is_number_unsigned() ? j.get<unsigned long long>() > (unsigned long long)std::numeric_limits<T>::max() : ll > (long long)std::numeric_limits<T>::max()))
        throwBadValue(&ctx, path, "integer " + j.dump() + " out of range");
      v = static_cast<T>(ll);
      return;
    }
    // Whole numbers written as floats are accepted: 3.0 reads as 3, while 3.5 falls through to the
    // error. The finite test must come first, as it also assigns the d that the later tests use.
    if (j.is_number_float() && std::isfinite(d = j.get<double>()) && d == std::floor(d) &&
        d >= (double)std::numeric_limits<T>::min() && d <= (double)std::numeric_limits<T>::max()) {
      v = static_cast<T>(d);
      return;
    }
    if (j.is_boolean()) { v = j.get<bool>() ? 1 : 0; return; }
    throwBadValue(&ctx, path, "expected an integer, got " + j.dump());
  }
  static void copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  // JSON has no NaN or infinity, so these show as null, which fromJson does not accept.
  static Json toJson(T v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
  static void fromJson(T& v, const Json& j, ValueContext& ctx, const std::string& path) {
    if (!j.is_number()) throwBadValue(&ctx, path, "expected a number, got " + j.dump());
    double d = j.get<double>();
    if (!std::isfinite(d)) throwBadValue(&ctx, path, "number is not finite");
    v = static_cast<T>(d);
  }
  static void copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

// Enums read and show as their integer value.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static Json toJson(T v) { return static_cast<long long>(v); }
  // The range check is that of the underlying integer type; the number is not compared with the
  // named enumerators.
  static void fromJson(T& v, const Json& j, ValueContext& ctx, const std::string& path) {
    U u{};
    Codec<U>::fromJson(u, j, ctx, path);
    v = static_cast<T>(u);
  }
  static void copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

template <>
struct Codec<std::string> {
  static Json toJson(const std::string& v) { return v; }
  static void fromJson(std::string& v, const Json& j, ValueContext& ctx, const std::string& path) {
    // A number is taken as its JSON text, so 12 becomes "12".
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_number()) v = j.dump();
    else throwBadValue(&ctx, path, "expected a string, got " + j.dump());
  }
  static void copy(std::string& dst, const std::string& src, const CloneMap&) { dst = src; }
};

// Fixed-size float vectors read from arrays; 4-vectors (colours) also from "#rrggbb" / "#rrggbbaa".
template <int N>
struct VecCodec {
  using V = glm::vec<N, float, glm::defaultp>;
  static Json toJson(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static void fromJson(V& v, const Json& j, ValueContext& ctx, const std::string& path) {
    // Compiled only for four components, the size parseHexColour returns; shorter vectors accept
    // arrays alone.
    if constexpr (N == 4) {
      if (j.is_string()) { v = parseHexColour(j.get<std::string>(), ctx, path); return; }
    }
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N))
      throwBadValue(&ctx, path, "expected an array of " + std::to_string(N) + " numbers, got " + j.dump());
    // Components are written straight into v, so if the second one fails, the first has already
    // changed.
    for (int i = 0; i < N; ++i) Codec<float>::fromJson(v[i], j[i], ctx, jsonPathOf(path, i));
  }
  static void copy(V& dst, const V& src, const CloneMap&) { dst = src; }

 private:
  static std::string jsonPathOf(const std::string& path, int i) { return path + "/" + std::to_string(i); }
  // Each pair of hex digits is one channel, scaled from 0..255 to 0..1. "#ff8000" gives 1, 128/255
  // (about 0.502) and 0, with alpha 1 because no fourth pair is present.
  static glm::vec4 parseHexColour(const std::string& s, ValueContext& ctx, const std::string& path) {
    auto hex = [&](std::size_t at) {
      auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throwBadValue(&ctx, path, "bad colour \"" + s + "\"");
      };
      return float(digit(s[at]) * 16 + digit(s[at + 1])) / 255.0f;
    };
    // The length is checked before any character is read, which keeps s[0] and the pairs starting
    // at 1, 3, 5 and 7 within the string.
    if (s.size() != 7 && s.size() != 9) throwBadValue(&ctx, path, "bad colour \"" + s + "\" (use #rrggbb or #rrggbbaa)");
    if (s[0] != '#') throwBadValue(&ctx, path, "bad colour \"" + s + "\"");
    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
  }
};
template <> struct Codec<glm::vec2> : VecCodec<2> {};
template <> struct Codec<glm::vec3> : VecCodec<3> {};
template <> struct Codec<glm::vec4> : VecCodec<4> {};

// Rotations read and show as Euler angles in degrees.
template <>
struct Codec<glm::quat> {
  static Json toJson(const glm::quat& q) { return VecCodec<3>::toJson(glm::degrees(glm::eulerAngles(q))); }
  // [0, 90, 0] is a quarter turn about y. Several angle triples can describe one rotation, so
  // toJson may show other numbers than those read.
  static void fromJson(glm::quat& q, const Json& j, ValueContext& ctx, const std::string& path) {
    glm::vec3 euler{};
    VecCodec<3>::fromJson(euler, j, ctx, path);
    q = glm::quat(glm::radians(euler));
  }
  static void copy(glm::quat& dst, const glm::quat& src, const CloneMap&) { dst = src; }
};

template <class T>
struct Codec<std::vector<T>> {
  static Json toJson(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::toJson(e));
    return a;
  }
  static void fromJson(std::vector<T>& v, const Json& j, ValueContext& ctx, const std::string& path) {
    if (!j.is_array()) throwBadValue(&ctx, path, "expected an array, got " + std::string(j.type_name()));
    // Elements are read into a new vector that replaces v only at the end, so a bad element leaves
    // v as it was.
    std::vector<T> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) Codec<T>::fromJson(out[i], j[i], ctx, path + "/" + std::to_string(i));
    v = std::move(out);
  }
  static void copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
    // Goes element by element instead of assigning the whole vector, so that references held in it
    // are remapped through the map.
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) Codec<T>::copy(dst[i], src[i], map);
  }
};

}  // namespace engine

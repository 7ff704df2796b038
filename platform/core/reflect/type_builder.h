#pragma once
// TypeBuilder<T>: what a type's single Reflect declaration writes into. A component declares
//   static constexpr const char* TypeName = "GameManager";
//   static void Reflect(engine::TypeBuilder<GameManager>& t);
// and in its .cpp:
//   t.field("speed", &PlayerController::speed);            // serialised: data, clones, get/set
//   t.field("handle", &ToggleSlider::handle).required();   // loading fails when the data sets none
//   t.state("GameRun", &PlayerController::GameRun);        // run-time state: get (set if writable)
//   t.property("Coin", &GameManager::Coin, &GameManager::SetCoin);
//   t.method("UpgradeDamage", &GameManager::UpgradeDamage);
// registerType<T>() adds a component type to the registry; plain structs with Reflect are values.
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/reflect/codec.h"
#include "platform/core/reflect/ref_codec.h"
#include "platform/core/reflect/type_registry.h"

namespace engine {

template <class T>
const TypeInfo& typeInfoOf();

namespace detail {

template <class A>
inline constexpr bool isOutParam = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <class R>
Json resultToJson(R&& value) {
  return Codec<std::decay_t<R>>::toJson(value);
}

template <class C, class R, class... A, class Fn, std::size_t... I>
MethodResult invokeWith(C* self, Fn fn, const Json& args, ValueContext& ctx, std::index_sequence<I...>) {
  std::tuple<std::decay_t<A>...> storage{};
  [[maybe_unused]] std::size_t next = 0;
  [[maybe_unused]] auto take = [&](auto& slot, auto outTag) {
    if constexpr (!decltype(outTag)::value) {
      const std::size_t k = next++;
      try {
        Codec<std::decay_t<decltype(slot)>>::fromJson(slot, args[k], ctx, "");
      } catch (const DataError& e) {
        throw ArgumentError("argument " + std::to_string(k) + ": " + e.what());
      }
    }
  };
  (take(std::get<I>(storage), std::bool_constant<isOutParam<A>>{}), ...);
  MethodResult out;
  if constexpr (std::is_void_v<R>) {
    (self->*fn)(std::get<I>(storage)...);
  } else {
    out.result = resultToJson((self->*fn)(std::get<I>(storage)...));
  }
  [[maybe_unused]] auto collect = [&](auto& slot, auto outTag) {
    if constexpr (decltype(outTag)::value) out.out.push_back(Codec<std::decay_t<decltype(slot)>>::toJson(slot));
  };
  (collect(std::get<I>(storage), std::bool_constant<isOutParam<A>>{}), ...);
  return out;
}

template <class... A>
constexpr int inputCountOf() {
  return (0 + ... + (isOutParam<A> ? 0 : 1));
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A serialised field: read from data, copied by Instantiate, readable and writable by automation.
  template <class C, class M>
  TypeBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.role = FieldRole::Serialized;
    f.get = [member](const void* self) { return Codec<M>::toJson(static_cast<const T*>(self)->*member); };
    f.set = [member](void* self, const Json& v, ValueContext& ctx, const std::string& path) {
      Codec<M>::fromJson(static_cast<T*>(self)->*member, v, ctx, path);
    };
    f.copy = [member](void* self, const void* original, const CloneMap& map) {
      Codec<M>::copy(static_cast<T*>(self)->*member, static_cast<const T*>(original)->*member, map);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Marks the field declared last as a reference the data must set (checked when loading).
  TypeBuilder& required() {
    info_.fields.back().required = true;
    return *this;
  }

  // Run-time state the game's design names: readable; writable only when `writable`.
  template <class C, class M>
  TypeBuilder& state(std::string name, M C::*member, bool writable = false) {
    FieldInfo f;
    f.name = std::move(name);
    f.role = FieldRole::State;
    f.writable = writable;
    f.get = [member](const void* self) { return Codec<M>::toJson(static_cast<const T*>(self)->*member); };
    if (writable)
      f.set = [member](void* self, const Json& v, ValueContext& ctx, const std::string& path) {
        Codec<M>::fromJson(static_cast<T*>(self)->*member, v, ctx, path);
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A property through a getter and (optionally) a setter.
  template <class C, class R>
  TypeBuilder& property(std::string name, R (C::*getter)() const) {
    return addProperty<C, R, std::decay_t<R>>(std::move(name), getter, nullptr);
  }
  template <class C, class R, class C2, class V>
  TypeBuilder& property(std::string name, R (C::*getter)() const, void (C2::*setter)(V)) {
    return addProperty<C, R, std::decay_t<V>>(std::move(name), getter, setter);
  }

  // A method callable by name (automation, delayed calls). Non-const reference parameters are
  // out-parameters: not taken from the call, returned in order.
  template <class C, class R, class... A>
  TypeBuilder& method(std::string name, R (C::*fn)(A...)) {
    return addMethod<C, R, A...>(std::move(name), fn);
  }
  template <class C, class R, class... A>
  TypeBuilder& method(std::string name, R (C::*fn)(A...) const) {
    return addMethod<C, R, A...>(std::move(name), fn);
  }

 private:
  template <class C, class R, class V, class G, class S>
  TypeBuilder& addProperty(std::string name, G getter, S setter) {
    FieldInfo f;
    f.name = std::move(name);
    f.role = FieldRole::Property;
    f.writable = setter != nullptr;
    f.get = [getter](const void* self) { return Codec<std::decay_t<R>>::toJson((static_cast<const T*>(self)->*getter)()); };
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      f.set = [setter](void* self, const Json& v, ValueContext& ctx, const std::string& path) {
        V value{};
        Codec<V>::fromJson(value, v, ctx, path);
        (static_cast<T*>(self)->*setter)(value);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C, class R, class... A, class Fn>
  TypeBuilder& addMethod(std::string name, Fn fn) {
    MethodInfo m;
    m.name = std::move(name);
    m.inputCount = detail::inputCountOf<A...>();
    const int count = m.inputCount;
    const std::string methodName = m.name;
    m.invoke = [fn, count, methodName](void* self, const Json& args, ValueContext& ctx) {
      if (!args.is_array() || int(args.size()) != count)
        throw ArgumentError(methodName + " takes " + std::to_string(count) + " argument(s)");
      return detail::invokeWith<C, R, A...>(static_cast<T*>(self), fn, args, ctx, std::index_sequence_for<A...>{});
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& typeInfoOf() {
  static const TypeInfo info = [] {
    TypeInfo built;
    built.name = T::TypeName;
    built.type = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
      built.addTo = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
      built.selfOf = [](Component* c) -> void* { return static_cast<T*>(c); };
    }
    TypeBuilder<T> builder(built);
    T::Reflect(builder);
    return built;
  }();
  return info;
}

// Makes a component type known by name to data files and the automation protocol. Idempotent.
template <class T>
void registerType() {
  types().add(typeInfoOf<T>());
}

// Plain structs that declare Reflect are values: read field by field, shown as objects.
template <class T>
struct Codec<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires { T::TypeName; }>> {
  static Json toJson(const T& v) {
    Json o = Json::object();
    for (const auto& f : typeInfoOf<T>().fields) o[f.name] = f.get(&v);
    return o;
  }
  static void fromJson(T& v, const Json& j, ValueContext& ctx, const std::string& path) {
    if (!j.is_object()) throwBadValue(&ctx, path, "expected an object for " + std::string(T::TypeName));
    const TypeInfo& info = typeInfoOf<T>();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const FieldInfo* f = info.findField(it.key());
      if (!f || f->role != FieldRole::Serialized)
        throwBadValue(&ctx, path + "/" + it.key(), std::string("unknown field of ") + T::TypeName);
      f->set(&v, it.value(), ctx, path + "/" + it.key());
    }
  }
  static void copy(T& dst, const T& src, const CloneMap& map) {
    for (const auto& f : typeInfoOf<T>().fields)
      if (f.copy) f.copy(&dst, &src, map);
  }
};

}  // namespace engine

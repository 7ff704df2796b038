#pragma once
// Codecs for references. In data a reference is {"ref": "A/B"} (an object of the same file, by
// path), {"template": "templates/x.json"} (a template), or null. A reference to a component picks
// that object's first component of the type. Cloning remaps references into the copied tree.
// A reference to a template's object is a handle whose prototype is built when first resolved.
// In the automation protocol a reference shows as {"object": name, "active": bool} or null.
#include <memory>

#include "platform/core/asset.h"
#include "platform/core/asset_library.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/runtime_value_context.h"

namespace engine {

template <class T>
GameObject* ownerOf(T* target) {
  if constexpr (std::is_same_v<T, GameObject>) return target;
  else return target ? &target->gameObject() : nullptr;
}

template <class T>
T* pickFrom(GameObject& object) {
  if constexpr (std::is_same_v<T, GameObject>) return &object;
  else if constexpr (std::is_same_v<T, Transform>) return &object.transform();
  else return object.GetComponent<T>();
}

template <class T>
struct Codec<Ref<T>> {
  static Json toJson(const Ref<T>& ref) {
    GameObject* o = ownerOf<T>(ref.get());
    if (!o) return nullptr;
    return Json{{"object", o->name()}, {"active", o->activeInHierarchy()}};
  }
  static void fromJson(Ref<T>& ref, const Json& j, ValueContext& ctx, const std::string& path) {
    if constexpr (std::is_same_v<T, GameObject>) {
      if (const std::string* file = templateNamedBy(j)) {
        ref = ctx.assets().templateRef(*file);
        return;
      }
    }
    GameObject* o = ctx.resolveObject(j, path);
    if (!o) {
      ref = nullptr;
      return;
    }
    T* target = pickFrom<T>(*o);
    if (!target) throwBadValue(&ctx, path, "object \"" + o->name() + "\" has no component of the referenced type");
    ref = target;
  }
  // By id, so a handle to a template not built yet is copied as it is, not built.
  static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
    if (Object* mapped = map.find(src.id())) dst = static_cast<T*>(mapped);
    else dst = ObjectTable::isReserved(src.id()) ? src : Ref<T>(src.get());
  }
};

template <class T>
struct Codec<Asset<T>> {
  static Json toJson(const Asset<T>& a) { return a.path().empty() ? Json(nullptr) : Json(a.path()); }
  static void fromJson(Asset<T>& a, const Json& j, ValueContext& ctx, const std::string& path) {
    if (j.is_null()) {
      a = Asset<T>();
      return;
    }
    if (!j.is_string()) throwBadValue(&ctx, path, "expected the path of a data asset");
    a = ctx.assets().template data<T>(j.get<std::string>());
  }
  static void copy(Asset<T>& dst, const Asset<T>& src, const CloneMap&) { dst = src; }
};

}  // namespace engine

// get, set, invoke, find, texts, rect: objects and components through their reflected descriptions.
#include "app/squadgun/automation/commands.h"
#include "app/squadgun/automation/component_lookup.h"
#include "app/squadgun/automation/visible_texts.h"
#include "app/squadgun/game_runtime.h"
#include "platform/core/reflect/type_registry.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/world.h"
#include "platform/ui/layout_stamp.h"
#include "platform/ui/ui_queries.h"

namespace squadgun {

namespace {

// The lookup goes through the component's own type description; `type` serves only the error
// message. Throws rather than returning null, so callers can use the reference directly.
const engine::FieldInfo& fieldOf(engine::Component& c, const std::string& type, const std::string& name) {
  const engine::FieldInfo* f = c.type().findField(name);
  if (!f) throw CommandError("unknown field \"" + name + "\" of " + type);
  return *f;
}

// typeid on a reference to a polymorphic object yields its dynamic type, so a derived component is
// reported under its own name, or as unregistered, and not under its base's.
std::string typeNameOf(const engine::Component& c) {
  const engine::TypeInfo* info = engine::types().find(std::type_index(typeid(c)));
  return info ? info->name : "(unregistered)";
}

// "text" comes from the first component whose "text" field holds a string. A component with a
// "text" field of another kind is passed over and the search goes on. The key is left out when
// nothing is found, so a missing "text" differs from an empty one.
Json describe(const engine::GameObject& o) {
  Json components = Json::array();
  Json text;
  for (const auto& c : o.components()) {
    components.push_back(typeNameOf(*c));
    if (text.is_null()) {
      if (const engine::TypeInfo* info = engine::types().find(std::type_index(typeid(*c))))
        if (const engine::FieldInfo* f = info->findField("text")) {
          Json v = f->get(info->selfOf(c.get()));
          if (v.is_string()) text = v;
        }
    }
  }
  const glm::vec3 p = o.transform().position();
  Json d{{"path", o.path()},
         {"name", o.name()},
         {"active", o.activeSelf()},
         {"activeInHierarchy", o.activeInHierarchy()},
         {"position", {p.x, p.y, p.z}},
         {"components", components}};
  if (!text.is_null()) d["text"] = text;
  return d;
}

}  // namespace

void addObjectCommands(CommandSet& set) {
  GameRuntime& rt = set.runtime;
  set.add("get", [&rt](const Json& c) {
    const std::string type = requiredString(c, "component");
    const std::string field = requiredString(c, "field");
    engine::Component& target = componentAt(rt.world(), type, argument<long long>(c, "index", 0));
    // The field's accessor takes the pointer selfOf returns, not the Component pointer; set and
    // invoke pass theirs the same way.
    return Json{{"value", fieldOf(target, type, field).get(target.type().selfOf(&target))}};
  });
  set.add("set", [&rt](const Json& c) {
    const std::string type = requiredString(c, "component");
    const std::string field = requiredString(c, "field");
    // Only a missing member is refused: an explicit null counts as a value and is handed on to the
    // field's setter.
    if (!c.contains("value")) throw CommandError("missing \"value\"");
    engine::Component& target = componentAt(rt.world(), type, argument<long long>(c, "index", 0));
    const engine::FieldInfo& f = fieldOf(target, type, field);
    // Both conditions are needed: the flag states the permission, and the setter must exist before
    // it can be called.
    if (!f.writable || !f.set) throw CommandError("field \"" + field + "\" of " + type + " is read-only");
    f.set(target.type().selfOf(&target), c["value"], rt.world().valueContext(), "/value");
    // Written past the setters: the UI lays out again at the next late stage in case it was UI.
    engine::markUiLayoutStale();
    return Json::object();
  });
  set.add("invoke", [&rt](const Json& c) {
    const std::string type = requiredString(c, "component");
    const std::string method = requiredString(c, "method");
    Json args = c.contains("args") ? c["args"] : Json::array();
    if (!args.is_array()) throw CommandError("\"args\" must be an array");
    engine::Component& target = componentAt(rt.world(), type, argument<long long>(c, "index", 0));
    const engine::TypeInfo& info = target.type();
    // The method is chosen by name and argument count together, so overloads that differ in count
    // can be told apart. Calling a one-argument method with "args": [] finds nothing here; the
    // lookup by name alone below then succeeds, and the error speaks of the count instead of an
    // unknown method.
    const engine::MethodInfo* m = info.findMethod(method, int(args.size()));
    if (!m) {
      if (info.findMethod(method)) throw CommandError(method + " of " + type + " takes another number of arguments");
      throw CommandError("unknown method \"" + method + "\" of " + type);
    }
    engine::MethodResult r = m->invoke(info.selfOf(&target), args, rt.world().valueContext());
    // The method may have changed something the UI layout depends on, so the layout is marked
    // stale just as after set.
    engine::markUiLayoutStale();
    Json out = Json::array();
    for (auto& v : r.out) out.push_back(v);
    return Json{{"result", r.result}, {"out", out}};
  });
  set.add("find", [&rt](const Json& c) {
    engine::World& w = rt.world();
    Json objects = Json::array();
    // When several selectors are given, "path" wins over "component", and "component" over "tag".
    // A path or tag that matches nothing answers an empty list, while an unregistered component
    // name is an error, so a misspelt type is not mistaken for an absent one.
    if (c.contains("path")) {
      if (engine::GameObject* o = w.Find(requiredString(c, "path"), true)) objects.push_back(describe(*o));
    } else if (c.contains("component")) {
      const std::string type = requiredString(c, "component");
      if (!engine::types().find(type)) throw CommandError("unknown component \"" + type + "\"");
      // One entry per component, not per object: an object carrying two components of this type is
      // listed twice. The position in this list is also the "index" that get, set and invoke take,
      // as they use the same walk.
      for (engine::Component* comp : componentsOfType(w, type)) objects.push_back(describe(comp->gameObject()));
    } else if (c.contains("tag")) {
      const std::string tag = requiredString(c, "tag");
      w.forEachObject([&](engine::GameObject& o) {
        if (!o.isDestroying() && o.tag() == tag) objects.push_back(describe(o));
      });
    } else {
      throw CommandError("find takes \"path\", \"component\" or \"tag\"");
    }
    return Json{{"objects", objects}};
  });
  set.add("texts", [&rt](const Json&) { return Json{{"texts", visibleTexts(rt.world())}}; });
  set.add("rect", [&rt](const Json& c) {
    const std::string path = requiredString(c, "path");
    const auto box = engine::rectOnScreen(rt.world(), path);
    if (!box) throw CommandError("no active UI rectangle at \"" + path + "\"");
    // These are edges, not a size: a box 100 wide that starts at 20 gives left 20 and right 120.
    return Json{{"rect", {box->left, box->top, box->right, box->bottom}}};
  });
}

}  // namespace squadgun

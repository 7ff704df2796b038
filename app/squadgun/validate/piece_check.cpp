#include "app/squadgun/validate/piece_check.h"

#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "app/squadgun/validate/asset_folder.h"

namespace squadgun {

namespace {

// The level generator's piece catalogue, where the level template names it, and its lists.
constexpr const char* kPieceCatalogue = "data/level/pieces.json";
struct PieceList {
  const char* name;
  bool preset;  // whole hand-made levels rather than generated pieces
};
constexpr PieceList kPieceLists[] = {
    {"presetPlatforms", true}, {"startPlatforms", false}, {"levelPlatforms", false},
    {"endPlatforms", false},   {"bossPlatforms", false},
};

// Every generated piece occupies this much road; the next one starts where it ends.
constexpr float kGeneratedPieceLength = 60.0f;
// Rounding room for hand-typed coordinates.
constexpr float kSlack = 0.01f;
// The components whose objects the squad has to run through or pick up: they belong on a lane.
const std::set<std::string> kOnTheRoad = {"GateOperation", "CollectableStickman", "CollectableMoney"};

std::string metres(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

float number(const engine::Json& v, float otherwise = 0.0f) { return v.is_number() ? v.get<float>() : otherwise; }

const engine::Json kNull;

// Member `key` of an object, or null when it is not there (or j is no object).
const engine::Json& member(const engine::Json& j, const char* key) {
  if (!j.is_object()) return kNull;
  const auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}

std::string textOf(const engine::Json& j, const char* key) {
  const engine::Json& v = member(j, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Component `type` of an object entry, or nullptr.
const engine::Json* component(const engine::Json& entry, const std::string& type) {
  if (!entry.is_object() || !entry.contains("components") || !entry["components"].is_array()) return nullptr;
  for (const engine::Json& c : entry["components"])
    if (textOf(c, "type") == type) return &c;
  return nullptr;
}

// Element `axis` of a three-number array field, or `otherwise`.
float axisOf(const engine::Json& entry, const char* key, int axis, float otherwise) {
  const engine::Json& v = member(entry, key);
  return v.is_array() && v.size() == 3 ? number(v[std::size_t(axis)], otherwise) : otherwise;
}

// The extent of an entry's box along `axis` (mesh or collider), 0 when it has none.
float boxSize(const engine::Json& entry, int axis) {
  for (const auto& [type, field] : {std::pair{"MeshRenderer", "meshScale"}, std::pair{"BoxCollider", "size"}}) {
    const engine::Json* c = component(entry, type);
    const float size = c ? axisOf(member(*c, "fields"), field, axis, 0.0f) : 0.0f;
    if (size > 0.0f) return size;
  }
  return 0.0f;
}

// Which kOnTheRoad component the entry's object carries, its own or through its template (and the
// templates that one is made from), if any.
std::optional<std::string> roadObjectKind(const AssetFolder& folder, const engine::Json& entry, int depth = 0) {
  if (!entry.is_object() || depth > 16) return std::nullopt;
  for (const std::string& kind : kOnTheRoad)
    if (component(entry, kind)) return kind;
  const engine::Json* t = folder.find(textOf(entry, "template"));
  return t ? roadObjectKind(folder, member(*t, "object"), depth + 1) : std::nullopt;
}

struct Piece {
  AssetFolder& folder;
  std::string file;
  float length = 0;
  float roadLeft = 0, roadRight = 0;  // the lanes' outer edges along x
};

// The x span of the child a Road field names: its position ± half its mesh.
std::optional<std::pair<float, float>> laneSpan(const engine::Json& root, const engine::Json& ref) {
  const std::string name = textOf(ref, "ref");
  const engine::Json& children = member(root, "children");
  if (name.empty() || !children.is_array()) return std::nullopt;
  for (const engine::Json& child : children) {
    if (textOf(child, "name") != name) continue;
    const float x = axisOf(child, "position", 0, 0.0f), half = boxSize(child, 0) / 2;
    return std::pair{x - half, x + half};
  }
  return std::nullopt;
}

void checkEntry(Piece& p, const engine::Json& entry, const std::string& path, float parentX, float parentZ) {
  if (!entry.is_object()) return;
  const float x = parentX + axisOf(entry, "position", 0, 0.0f), z = parentZ + axisOf(entry, "position", 2, 0.0f);
  const float halfLength = boxSize(entry, 2) / 2;
  if (z - halfLength < -kSlack)
    p.folder.report(p.file, path, "starts at z " + metres(z - halfLength) + ", before the piece's start at 0");
  else if (z + halfLength > p.length + kSlack)
    p.folder.report(p.file, path, "reaches z " + metres(z + halfLength) + ", past the piece's length of " + metres(p.length));
  if (const auto kind = roadObjectKind(p.folder, entry); kind && (x < p.roadLeft - kSlack || x > p.roadRight + kSlack))
    p.folder.report(p.file, path, *kind + " at x " + metres(x) + " is off the road (x " + metres(p.roadLeft) + " to " +
                                      metres(p.roadRight) + ")");
  const engine::Json& children = member(entry, "children");
  if (!children.is_array()) return;
  for (std::size_t i = 0; i < children.size(); ++i)
    checkEntry(p, children[i], engine::jsonPathJoin(engine::jsonPathJoin(path, "children"), i), x, z);
}

void checkPiece(AssetFolder& folder, const std::string& file, bool preset) {
  const engine::Json* doc = folder.find(file);
  if (!doc || !member(*doc, "object").is_object()) return;  // reported by the loading
  const engine::Json& root = member(*doc, "object");
  Piece p{folder, file};
  if (preset) {
    const engine::Json* platform = component(root, "Platform");
    p.length = platform ? number(member(member(*platform, "fields"), "finishZPos")) : 0.0f;
    if (!(p.length > 0.0f)) {
      folder.report(file, "/object/components", "a preset level without its length (Platform \"finishZPos\" above 0)");
      return;
    }
  } else {
    p.length = kGeneratedPieceLength;
  }
  const engine::Json* road = component(root, "Road");
  const engine::Json& fields = road ? member(*road, "fields") : kNull;
  const auto left = laneSpan(root, member(fields, "laneLeft"));
  const auto right = laneSpan(root, member(fields, "laneRight"));
  if (!road) {
    folder.report(file, "/object/components", "a road piece without its Road (the lanes it paints)");
    return;
  }
  if (!left || !right) return;  // a lane the Road names but the piece lacks: the loading reports it
  p.roadLeft = std::min(left->first, right->first);
  p.roadRight = std::max(left->second, right->second);
  const engine::Json& children = member(root, "children");
  if (!children.is_array()) return;
  for (std::size_t i = 0; i < children.size(); ++i)
    checkEntry(p, children[i], engine::jsonPathJoin("/object/children", i), 0.0f, 0.0f);
}

}  // namespace

void checkPieces(AssetFolder& folder) {
  const engine::Json* catalogue = folder.find(kPieceCatalogue);
  if (!catalogue || !catalogue->is_object()) return;  // missing or unreadable: reported with the catalogues
  const engine::Json& data = catalogue->contains("data") ? member(*catalogue, "data") : *catalogue;
  std::set<std::string> checked;
  for (const PieceList& list : kPieceLists) {
    const engine::Json& pieces = member(data, list.name);
    if (!pieces.is_array()) continue;
    for (const engine::Json& entry : pieces) {
      const std::string file = textOf(entry, "template");
      if (!file.empty() && checked.insert(file).second) checkPiece(folder, file, list.preset);
    }
  }
}

}  // namespace squadgun

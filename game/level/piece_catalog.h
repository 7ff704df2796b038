#pragma once
// PieceCatalog: the road pieces a level is built from (a data asset of template references).
// Reading it checks every list a generated level needs is filled, every template exists, presets
// carry a Platform with their length, pieces carry a Road, and end and boss pieces a finish line
// (those, when the piece is first built).
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/reflect/codec.h"

namespace engine {
class GameObject;
}

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

using PieceList = std::vector<engine::Ref<engine::GameObject>>;

struct PieceCatalog {
  static constexpr const char* TypeName = "PieceCatalog";
  static void Reflect(engine::TypeBuilder<PieceCatalog>& t);

  PieceList presetPlatforms;  // whole hand-made levels, one per level number from 0 up
  PieceList startPlatforms;
  PieceList levelPlatforms;   // middle pieces
  PieceList endPlatforms;     // last piece of a level whose number is not a multiple of 3
  PieceList bossPlatforms;    // last piece of a level whose number is a multiple of 3
};

}  // namespace game

namespace engine {
template <>
struct Codec<game::PieceCatalog> {
  static Json toJson(const game::PieceCatalog& v);
  static void fromJson(game::PieceCatalog& v, const Json& j, ValueContext& ctx, const std::string& path);
  static void copy(game::PieceCatalog& dst, const game::PieceCatalog& src, const CloneMap& map);
};
}  // namespace engine

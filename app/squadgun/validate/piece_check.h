#pragma once
// The road pieces the level generator lays: every piece of the catalogue fits its length along z
// (60 m for a generated piece, its "finishZPos" for a preset level) and its gates and pickups
// stand on its lanes.
namespace squadgun {

struct AssetFolder;

void checkPieces(AssetFolder& folder);

}  // namespace squadgun

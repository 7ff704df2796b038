#pragma once
// The gun catalogue (data asset data/gun_data.json): one GunInfo per gun, ids 1 to 14. A gun's
// index in the unlock keys is its id − 1. The catalogue's damage is only shown to the player.
#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GunInfo {
 public:
  static constexpr const char* TypeName = "GunInfo";
  static void Reflect(engine::TypeBuilder<GunInfo>& t);

  const std::string& Name() const { return name_; }
  int Id() const { return id_; }
  // The icon's sprite file under assets/, empty when none is drawn yet.
  const std::string& Image() const { return image_; }
  int Damage() const { return damage_; }
  // The lowest stored level at which the gun can be chosen in the gun collection.
  int MinLevel() const { return minLevel_; }

 private:
  std::string name_;
  int id_ = 0;
  std::string image_;
  int damage_ = 0;
  int minLevel_ = 0;
};

class GunData {
 public:
  static constexpr const char* TypeName = "GunData";
  static void Reflect(engine::TypeBuilder<GunData>& t);

  const std::vector<GunInfo>& GunInfos() const { return gunInfos_; }

 private:
  std::vector<GunInfo> gunInfos_;
};

}  // namespace game

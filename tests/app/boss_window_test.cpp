// The boss's attack zone as a player sees it, drawn offscreen by the real binary: a red band on
// the road before the boss while it stands, gone once it is shot down.
#include <utility>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"
#include "tests/app/window_frames.h"

using nlohmann::json;

namespace {

// The zone's translucent red over the snow-white road: a pale pink.
bool ZonePink(const Rgb& c) { return c[0] >= 225 && c[0] - c[1] >= 25 && c[1] >= 150 && c[2] > c[1]; }

TEST(BossWindow, TheZoneMarkerFadesOutWhenTheBossDies) {
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  // Every third level ends on a boss.
  s.send({{"cmd", "set_pref"}, {"key", "_level"}, {"value", 3}});
  s.send({{"cmd", "set_pref"}, {"key", "_level_step"}, {"value", 5}});
  s.send({{"cmd", "load_scene"}, {"index", 0}});
  s.send({{"cmd", "step"}, {"frames", 2}});
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}, {"frames", 2}});
  const json boss = s.send({{"cmd", "find"}, {"component", "BossEnemy"}})["objects"];
  ASSERT_EQ(boss.size(), 1u);
  // The squad stands at the start; the run view (index 1) is pinned 20 m before the boss, looking
  // at its zone, the zone's band across the road between the eye and the boss.
  ASSERT_EQ(s.send({{"cmd", "set"}, {"component", "PlayerController"}, {"field", "GameRun"}, {"value", false}})["ok"], true);
  const float ahead = boss[0]["position"][2].get<float>() - s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][2].get<float>();
  for (const auto& [field, value] : {std::pair{"followOffset", json{0, 11, ahead - 20}}, std::pair{"lookAtOffset", json{0, 0, ahead - 5}},
                                     std::pair{"damping", json{0, 0, 0}}})
    ASSERT_EQ(s.send({{"cmd", "set"}, {"component", "VirtualCamera"}, {"field", field}, {"value", value}, {"index", 1}})["ok"], true);
  StepToALookedAtFrame(s, 90);
  ASSERT_GT(s.send({{"cmd", "get"}, {"component", "BossEnemy"}, {"field", "stamina"}})["value"].get<int>(), 0);
  const auto standing = Screenshot(s, "boss_alive");
  ASSERT_TRUE(standing->loaded());
  const Region band = Find(*standing, ZonePink);
  ASSERT_GT(band.pixels, 5000) << "the zone's band shows before the standing boss";

  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "BossEnemy"}, {"method", "DecreaseStamina"}, {"args", {100000}}})["ok"], true);
  StepToALookedAtFrame(s, 60);
  const auto fallen = Screenshot(s, "boss_dead");
  ASSERT_TRUE(fallen->loaded());
  EXPECT_LT(Find(*fallen, ZonePink, band.top, band.bottom).pixels, band.pixels / 50) << "the band is gone a second after the boss died";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace

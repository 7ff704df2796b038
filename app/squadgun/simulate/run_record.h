#pragma once
// One run the bot played: where it stood before, what came of it, and what ended it.
#include <string>

namespace squadgun {

struct UpgradeState {
  int level = 0;
  int price = 0;
};

struct RunRecord {
  int run = 0;    // the player, 1 to --runs
  int level = 0;  // the level as the home screen names it (the stored level + 1)
  int attempt = 0;  // 1 for the first play of this level by this player
  bool won = false;
  bool stuck = false;  // the run had not ended after the longest a run may take
  int coinsBefore = 0;  // the balance as the run starts, after the purchases
  int coinsAfter = 0;   // the balance at the next home screen, rewards claimed
  UpgradeState squad, damage, income;  // as the run starts
  int squadAtFinish = 0;  // stickmen as the squad passed the finish; 0 when it never did
  float multiplier = 0;   // the income multiplier reached (the run's reward ÷ income)
  double simulatedSeconds = 0;  // game time from the press of play to the next home screen
  double wallSeconds = 0;       // real time the machine took for it
  std::string lostTo;   // what the squad last ran into on a lost run: obstacle kind ("hazard", …)
  std::string lostAt;   // the road piece it stood on
};

}  // namespace squadgun

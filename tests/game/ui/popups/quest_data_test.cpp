// The quest catalogue: the shipped one holds one quest per counted event, and a catalogue a day's
// draw cannot use stops loading with one message naming the file and the entry.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "game/ui/popups/quest_data.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/world.h"

namespace popuptest {
namespace {

namespace fs = std::filesystem;

// Compares ids as a set, so their order in the file does not matter. A repeated id would vanish in
// the set, but such a catalogue already fails to load.
TEST(QuestCatalogue, ShipsOneQuestPerCountedEvent) {
  engine::World world(SQUADGUN_ASSET_DIR, 1);
  const auto data = world.assets().data<game::QuestData>("data/quest_data.json");
  std::set<int> ids;
  for (const game::QuestInfo& quest : data->QuestInfos()) {
    ids.insert(quest.Id());
    EXPECT_FALSE(quest.Description().empty());
    EXPECT_GT(quest.MaxReward(), quest.MinReward()) << quest.Name();
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// One faulty catalogue; entry is the path inside the JSON that the error message has to contain.
struct Broken {
  const char* name;
  const char* json;
  const char* entry;
};

// The cases of one process share the directory name, so each removes the directory when it ends
// and the next starts from an empty one.
class BrokenQuestCatalogue : public ::testing::TestWithParam<Broken> {
 protected:
  ~BrokenQuestCatalogue() override { fs::remove_all(dir); }
  fs::path dir = fs::temp_directory_path() / ("sg_quests_" + std::to_string(::getpid()));
};

TEST_P(BrokenQuestCatalogue, StopsLoadingNamingTheEntry) {
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "quests.json") << GetParam().json;
  // The temporary directory stands in as the asset root, which is why the file is written below
  // its data folder first.
  engine::World world(dir, 1);
  try {
    world.assets().data<game::QuestData>("data/quests.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::DataError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("quests.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().entry), std::string::npos) << message;
  }
}

// # turns each argument into text and the neighbouring literals join, so QUEST(1, 1, 2) is a whole
// JSON object with id 1, minReward 1 and maxReward 2.
#define QUEST(id, min, max) R"({"id": )" #id R"(, "description": "d", "maxProgress": 1, "minReward": )" #min R"(, "maxReward": )" #max "}"

// The last two cases hold three quests so that only their own fault can stop them; the first has
// sound entries but too few, and is reported on the list itself. Paths count from 0: the third
// quest repeats id 1, hence /questInfos/2/id.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenQuestCatalogue,
    ::testing::Values(Broken{"TwoQuests", "{\"questInfos\": [" QUEST(1, 1, 2) "," QUEST(2, 1, 2) "]}", "/questInfos"},
                      Broken{"IdTwice", "{\"questInfos\": [" QUEST(1, 1, 2) "," QUEST(2, 1, 2) "," QUEST(1, 1, 2) "]}",
                             "/questInfos/2/id"},
                      Broken{"RewardsReversed", "{\"questInfos\": [" QUEST(1, 1, 2) "," QUEST(2, 9, 2) "," QUEST(3, 1, 2) "]}",
                             "/questInfos/1/maxReward"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace popuptest

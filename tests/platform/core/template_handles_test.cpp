// A template named by a reference is built when the reference is first resolved: until then it
// costs nothing, and no holder can tell it from one built at load.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kHolder =
    R"({"object": {"name": "holder", "components": [{"type": "Recorder", "fields": {"target": {"template": "templates/piece.json"}}}]}})";

class TemplateHandles : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::registerTestTypes();
    dir_ = fs::temp_directory_path() / ("sg_core_handles_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "templates");
    write("holder.json", kHolder);
    write("piece.json", R"({"object": {"name": "piece", "children": [{"name": "part"}]}})");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const char* name, const char* text) { std::ofstream(dir_ / "templates" / name) << text; }
  // The holder's prototype, with its reference to the piece read but not resolved.
  Ref<GameObject>& pieceOf(World& world) {
    return world.assets().prototype("templates/holder.json").GetComponent<Recorder>()->target;
  }

  fs::path dir_;
};

TEST_F(TemplateHandles, AReferencedTemplateIsBuiltOnceWhenFirstResolvedAndCopiesDoNotBuildIt) {
  World world(dir_, 1);
  const Ref<GameObject>& piece = pieceOf(world);
  const std::size_t beforeResolving = world.objectCount();
  GameObject* copy = world.Instantiate(world.assets().prototype("templates/holder.json"));
  EXPECT_EQ(world.objectCount(), beforeResolving + 1) << "the copy alone; the piece is still unbuilt";
  const Ref<GameObject> copied = copy->GetComponent<Recorder>()->target;

  ASSERT_NE(piece.get(), nullptr);
  EXPECT_EQ(piece->name(), "piece");
  EXPECT_EQ(piece->transform().childCount(), 1u);
  EXPECT_EQ(world.objectCount(), beforeResolving + 3);
  EXPECT_EQ(copied.get(), piece.get()) << "the copy's handle names the same prototype";
  EXPECT_EQ(&world.assets().prototype("templates/piece.json"), piece.get()) << "asked by name: the same one";
  EXPECT_EQ(world.assets().templateRef("templates/piece.json"), piece);
  EXPECT_EQ(world.objectCount(), beforeResolving + 3) << "built once";
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), copy->GetComponent<Recorder>()) << "prototypes are never found";
}

// Its faults are reported where it is first resolved; then the handle reads as none and nothing
// of the half-built tree is left. A file the folder does not hold is reported at load.
TEST_F(TemplateHandles, ABrokenTemplateIsReportedWhenFirstResolvedAndAMissingOneAtLoad) {
  write("piece.json", R"({"object": {"name": "piece", "children": [{"components": [{"type": "Nope"}]}]}})");
  World world(dir_, 1);
  const Ref<GameObject>& piece = pieceOf(world);
  const std::size_t beforeResolving = world.objectCount();
  try {
    piece.get();
    ADD_FAILURE() << "the broken template built";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("piece.json: /object/children/0/components/0/type: unknown component \"Nope\""),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(piece.get(), nullptr);
  EXPECT_EQ(world.objectCount(), beforeResolving);
  EXPECT_THROW(world.assets().prototype("templates/piece.json"), DataError) << "asked again, it fails again";

  write("holder.json", R"({"object": {"components": [{"type": "Recorder", "fields": {"target": {"template": "templates/none.json"}}}]}})");
  World another(dir_, 1);
  try {
    another.assets().prototype("templates/holder.json");
    ADD_FAILURE() << "a reference to a missing template loaded";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("none.json: cannot open file"), std::string::npos) << e.what();
  }
}

// What a reader of the data asks of a template it names waits for the building, at once when the
// template is built; a failed check fails the building.
TEST_F(TemplateHandles, ChecksRunWhenTheTemplateIsBuilt) {
  World world(dir_, 1);
  const Ref<GameObject>& piece = pieceOf(world);
  int checked = 0;
  world.assets().checkWhenBuilt(piece, [&](const GameObject& built) {
    EXPECT_EQ(built.name(), "piece");
    ++checked;
  });
  EXPECT_EQ(checked, 0);
  piece.get();
  piece.get();
  EXPECT_EQ(checked, 1);
  world.assets().checkWhenBuilt(piece, [&](const GameObject&) { ++checked; });
  EXPECT_EQ(checked, 2) << "already built: at once";

  World strict(dir_, 1);
  const Ref<GameObject>& refused = pieceOf(strict);
  strict.assets().checkWhenBuilt(refused, [](const GameObject&) { throw DataError("piece: not wanted"); });
  EXPECT_THROW(refused.get(), DataError);
  EXPECT_EQ(refused.get(), nullptr);
}

TEST_F(TemplateHandles, HandlesToTemplatesNeverBuiltReadAsNoneOnceTheWorldIsGone) {
  auto world = std::make_unique<World>(dir_, 1);
  const Ref<GameObject> piece = pieceOf(*world);
  world.reset();
  EXPECT_EQ(piece.get(), nullptr);
}

}  // namespace

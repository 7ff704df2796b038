/*
 * Checks how scenes, templates and JSON text become objects, and how bad data is reported. Good
 * data is loaded into a world and read back from Recorder components. Bad data must throw a
 * DataError whose message holds the expected place and problem, which the tests look for as
 * substrings. The scene tests use the shared test assets, while the template tests write their own
 * files to a temporary folder and build a world on it. Component types must be registered before
 * data that names them is loaded.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"
#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

class DataLoading : public ::testing::Test {
 protected:
  // The world member is built before SetUp runs, but scenes are loaded only in the test bodies, so
  // the types are registered in time.
  void SetUp() override { coretest::registerTestTypes(); }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(DataLoading, SceneFieldsReferencesAndTemplateOverridesApply) {
  world.LoadSceneNow(0);
  GameObject* holder = world.FindWithTag("Keeper");
  ASSERT_NE(holder, nullptr);
  auto* r = holder->GetComponent<Recorder>();
  EXPECT_EQ(r->speed, 7);
  GameObject* gate = world.Find("Road/Gate");
  EXPECT_EQ(r->target.get(), gate) << "a reference may point forward in the file";
  EXPECT_EQ(r->peer.get(), gate->GetComponent<Recorder>());
  EXPECT_EQ(gate->transform().position(), glm::vec3(1, 0, 10));
  GameObject* pair = world.Find("Road/PairCopy");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->GetComponent<Recorder>()->speed, 11) << "the entry overrides the template's field";
  // The reference must lead to this instance's own child; one that still pointed at the child of
  // the shared template would fail here.
  EXPECT_EQ(pair->GetComponent<Recorder>()->target.get(), &pair->transform().child(0)->gameObject());
}

TEST_F(DataLoading, ABrokenSceneNamesFilePathAndProblemAndKeepsTheOldScene) {
  world.LoadSceneNow(1);
  try {
    world.LoadSceneNow(2);
    FAIL() << "expected a DataError";
  } catch (const DataError& e) {
    const std::string msg = e.what();
    EXPECT_NE(msg.find("broken.json"), std::string::npos) << msg;
    // The place is given as a path of keys and indexes through the JSON, down to the misspelt
    // field itself.
    EXPECT_NE(msg.find("/objects/0/components/0/fields/sped"), std::string::npos) << msg;
    EXPECT_NE(msg.find("unknown field of Recorder"), std::string::npos) << msg;
  }
}

// One faulty template: text becomes templates/t.json, and expected is a part of the message that
// loading it must give.
struct BadData {
  const char* name;
  std::string text;
  const char* expected;
  std::string other = {};  // templates/u.json, when the case needs a second file
};

// A template entry with n children (or n components) of its own.
std::string entryWith(const char* list, std::size_t n, const std::string& item) {
  std::string text = std::string(R"({"object": {")") + list + "\": [";
  // The comma goes before each item but the first, so n = 2 with "{}" gives [{},{}] and no
  // trailing comma, which would be a syntax error instead of the problem under test.
  for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + item;
  return text + "]}}";
}

class BadEntries : public ::testing::TestWithParam<BadData> {};

TEST_P(BadEntries, EachProblemIsNamed) {
  coretest::registerTestTypes();
  const auto dir = std::filesystem::temp_directory_path() / ("sg_core_bad_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  // The stream is a temporary, so the file is closed and written out by the end of the statement,
  // before the world reads it.
  std::ofstream(dir / "templates" / "t.json") << GetParam().text;
  if (!GetParam().other.empty()) std::ofstream(dir / "templates" / "u.json") << GetParam().other;
  World world(dir, 1);
  try {
    world.assets().prototype("templates/t.json");
    FAIL() << "expected a DataError for " << GetParam().text;
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  // The cases of one process share this folder name, so clearing it keeps one case's u.json from
  // reaching the next.
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadEntries,
    ::testing::Values(
        BadData{"UnknownComponent", R"({"object": {"components": [{"type": "Nope"}]}})", "/object/components/0/type: unknown component \"Nope\""},
        BadData{"FieldOfTheWrongType", R"({"object": {"components": [{"type": "Recorder", "fields": {"speed": "fast"}}]}})", "/object/components/0/fields/speed: expected an integer"},
        BadData{"DanglingReference", R"({"object": {"components": [{"type": "Recorder", "fields": {"target": {"ref": "Missing"}}}]}})", "dangling reference: no object at \"Missing\""},
        BadData{"StateIsNotData", R"({"object": {"components": [{"type": "Recorder", "fields": {"updates": 3}}]}})", "not a serialised field"},
        BadData{"PositionOfTwoNumbers", R"({"object": {"position": [1, 2]}})", "/object/position: expected an array of 3 numbers"},
        BadData{"MisspeltKey", R"({"object": {"nmae": "x"}})", "/object/nmae: unknown key"},
        BadData{"MalformedJson", R"({"object": {"name": "x",}})", "malformed JSON"},
        BadData{"MissingTemplateFile", R"({"object": {"template": "templates/none.json"}})", "none.json: cannot open file"},
        BadData{"RequiredReferenceLeftOut", R"({"object": {"components": [{"type": "Anchored"}]}})", "/object/components/0/fields/anchor: required reference of Anchored is not set"},
        BadData{"RequiredReferenceNull", R"({"object": {"components": [{"type": "Anchored", "fields": {"anchor": null}}]}})", "required reference of Anchored is not set"},
        BadData{"NumberBeyondADouble", R"({"object": {"position": [0, 1e400, 0]}})", "t.json: /object/position/1: number overflow"},
        BadData{"TemplateIncludesItself", R"({"object": {"template": "templates/t.json"}})",
                "template cycle: templates/t.json -> templates/t.json"},
        BadData{"TemplateCycleThroughAnother", R"({"object": {"children": [{"template": "templates/u.json"}]}})",
                "template cycle: templates/t.json -> templates/u.json -> templates/t.json",
                R"({"object": {"components": [{"type": "Recorder", "fields": {"target": {"template": "templates/t.json"}}}]}})"},
        BadData{"TooManyChildren", entryWith("children", 100'000, "{}"), "/object/children: 100000 children; at most 1024"},
        BadData{"TooManyComponents", entryWith("components", 65, R"({"type": "Recorder"})"), "/object/components: 65 components; at most 64"},
        BadData{"TooManyObjectsInOneFile", entryWith("children", 11, R"({"template": "templates/u.json"})"),
                "/object/children/9/template: more than 10000 objects in one file",
                entryWith("children", 1000, "{}")}),
    [](const auto& info) { return std::string(info.param.name); });

// Several entries of one type on one object (a figure with more than one animation) each make
// their own component, in entry order.
TEST(DataEntries, TwoEntriesOfOneTypeMakeTwoComponents) {
  coretest::registerTestTypes();
  const auto dir = std::filesystem::temp_directory_path() / ("sg_core_twice_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  std::ofstream(dir / "templates" / "t.json")
      << R"({"object": {"components": [{"type": "Recorder", "fields": {"speed": 1}}, {"type": "Recorder", "fields": {"speed": 2}}]}})";
  // The entries are matched by type and order: 5 and 6 replace the template's 1 and 2, and 7 finds
  // no partner left and becomes a third component.
  std::ofstream(dir / "templates" / "u.json")
      << R"({"object": {"template": "templates/t.json", "components": [{"type": "Recorder", "fields": {"speed": 5}}, {"type": "Recorder", "fields": {"speed": 6}}, {"type": "Recorder", "fields": {"speed": 7}}]}})";
  World world(dir, 1);
  // Reads the speeds in the order the object lists its components, so the comparisons below check
  // order as well as number.
  auto speeds = [](const GameObject& object) {
    std::vector<Recorder*> recorders;
    object.GetComponents(recorders);
    std::vector<int> out;
    for (const Recorder* r : recorders) out.push_back(r->speed);
    return out;
  };
  EXPECT_EQ(speeds(world.assets().prototype("templates/t.json")), (std::vector<int>{1, 2}));
  EXPECT_EQ(speeds(world.assets().prototype("templates/u.json")), (std::vector<int>{5, 6, 7}))
      << "an instance's entries override the template's components in order, then add";
  std::filesystem::remove_all(dir);
}

TEST(JsonFiles, NumbersBeyondADoubleNameTheirPath) {
  // The largest double is about 1.8e308, so 1e400 fits in neither sign. The path must lead to the
  // number itself, through array indexes and object keys alike.
  for (const auto& [text, expected] : {std::pair{"[1e400]", "n.json: /0: number overflow"},
                                       std::pair{R"({"a": {"b": [0, -1e400]}})", "n.json: /a/b/1: number overflow"}}) {
    try {
      // The second argument only names the source for messages; the text itself is passed in and
      // no file is read.
      parseJson(text, "n.json");
      ADD_FAILURE() << text << " parsed";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

TEST(JsonFiles, NestingIsBoundedAndCommentsAllowed) {
  // The brackets are balanced, so the text is well-formed and only its depth of 200 can be the
  // reason for the error.
  std::string deep(200, '[');
  deep += std::string(200, ']');
  EXPECT_THROW(parseJson(deep, "deep.json"), DataError);
  // Standard JSON has no comments; both the line and the block form are accepted here.
  EXPECT_EQ(parseJson("// note\n{\"a\": 1 /* inline */}", "c.json")["a"], 1);
}

}  // namespace

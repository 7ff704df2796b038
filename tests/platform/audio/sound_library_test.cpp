/*
 * Checks the loading of sound descriptions from JSON: what is refused and how the error names the
 * place, how a WAV entry becomes a clip, and when the samples of the other entries are made. The
 * error tests need no real assets, since they parse text or name a missing file. The WAV test
 * writes its own files into the temporary folder, while the last two read the shipped sounds.
 */
#include "platform/audio/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// One refused text, the exact place the error must name, and a piece of its message. Only a piece
// is compared, so the rest of the wording may change.
struct BadFile {
  const char* text;
  const char* jsonPath;
  const char* problemPart;
};

TEST(SoundLibrary, BadDescriptionNamesFileAndPath) {
  // Places are JSON pointers. A slash inside a key is written ~1, so the duration of "a/b" is at
  // "/a~1b/duration"; an entry with an empty name is at "/"; an empty path means the document as a
  // whole, as for a list at the top or a syntax error.
  const BadFile cases[] = {
      {R"({"coin": {"waveform": "sine", "frequency": 440, "duration": -1}})", "/coin/duration", "above 0"},
      {R"({"coin": {"waveform": "sine", "frequency": 440, "duration": 90}})", "/coin/duration", "at most 60"},
      {R"({"coin": {"waveform": "sine", "frequency": 440}})", "/coin/duration", "missing"},
      {R"({"coin": {"waveform": "sqare", "frequency": 440, "duration": 1}})", "/coin/waveform", "unknown waveform \"sqare\""},
      {R"({"coin": {"waveform": 3, "frequency": 440, "duration": 1}})", "/coin/waveform", "unknown waveform 3"},
      {R"({"coin": {"waveform": "saw", "frequency": "high", "duration": 1}})", "/coin/frequency", "got \"high\""},
      {R"({"coin": {"waveform": "saw", "frequency": 0, "duration": 1}})", "/coin/frequency", "above 0"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "volume": 1.5}})", "/coin/volume", "from 0 and at most 1"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "duraton": 1}})", "/coin/duraton", "unknown field"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "notes": [0, "x"]}})", "/coin/notes/1", "got \"x\""},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "notes": []}})", "/coin/notes", "list of 1 to"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "second": {"waveform": "hum"}}})", "/coin/second/waveform", "unknown waveform"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "vibrato": {"rate": 5}}})", "/coin/vibrato/depth", "missing"},
      {R"({"a/b": {"waveform": "saw", "frequency": 440, "duration": true}})", "/a~1b/duration", "got true"},
      {R"({"coin": 5})", "/coin", "must be an object"},
      {R"({"coin": {"wav": "absent.wav"}})", "/coin/wav", "cannot load \"absent.wav\""},
      {R"({"coin": {"wav": "a.wav", "volume": 1}})", "/coin/volume", "unknown field"},
      {R"({"coin": {"wav": "../../etc/passwd"}})", "/coin/wav", "may not leave the asset folder"},
      {R"({"coin": {"wav": "/etc/passwd"}})", "/coin/wav", "relative to the asset folder"},
      {R"({"": {"waveform": "saw", "frequency": 440, "duration": 1}})", "/", "must not be empty"},
      {R"([1, 2])", "", "must be an object"},
      {R"({"coin": {"waveform": "saw",)", "", "parse error at line 1"},
      {R"({"a": {"b": {"c": {"d": {"e": {"f": {"g": {"h": {"i": {}}}}}}}}}})", "/a/b/c/d/e/f/g/h/i", "deeper than 8"},
      {R"({"coin": {"waveform": "saw", "frequency": 1e400, "duration": 1}})", "/coin/frequency", "number overflow"},
      {R"({"coin": {"waveform": "saw", "frequency": 440, "duration": 1, "notes": [0, -1e999]}})", "/coin/notes/1", "number overflow"},
  };
  for (const BadFile& bad : cases) {
    try {
      // The folder is where WAV paths are looked up, so "absent.wav" must not exist in it.
      SoundLibrary::parse(bad.text, "bad.json", fs::path(::testing::TempDir()));
      // Does not end the test, so the remaining cases still run after one that loaded.
      ADD_FAILURE() << "loaded: " << bad.text;
    } catch (const SoundDataError& e) {
      EXPECT_EQ(e.file(), "bad.json") << bad.text;
      EXPECT_EQ(e.jsonPath(), bad.jsonPath) << bad.text;
      EXPECT_NE(e.problem().find(bad.problemPart), std::string::npos) << e.what();
      // The full message must carry the file name too, for callers that print only what().
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
  }
}

TEST(SoundLibrary, MissingFileIsNamed) {
  // The folder is missing as well, so nothing left behind by another test can make this file
  // exist.
  const fs::path file = fs::path(::testing::TempDir()) / "no_such_dir" / "sounds.json";
  try {
    SoundLibrary::loadFile(file);
    FAIL() << "loaded a missing file";
  } catch (const SoundDataError& e) {
    EXPECT_EQ(e.file(), file.string());
    EXPECT_NE(e.problem().find("cannot open"), std::string::npos);
  }
}

// A WAV file of 8-bit mono samples at 22050 Hz: a format the loader must convert.
void writeWav8BitMono(const fs::path& file, std::size_t frames) {
  // Writes the bytes in the machine's own order. WAV numbers are little-endian, so the helper
  // relies on a little-endian host.
  auto put32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
  // data chunk's header, then one byte per frame. 11025 frames give 11061.
  put32(out, std::uint32_t(36 + frames));
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);      // PCM
  put16(out, 1);      // mono
  put32(out, 22050);  // sample rate
  put32(out, 22050);  // bytes per second
  put16(out, 1);      // block align
  put16(out, 8);      // bits per sample
  out.write("data", 4);
  put32(out, std::uint32_t(frames));
  // 8-bit WAV samples are unsigned with silence at 128, so 200 and 56 swing 72 to either side of
  // it.
  for (std::size_t i = 0; i < frames; ++i) out.put(char(i % 2 ? 200 : 56));
}

TEST(SoundLibrary, WavEntryIsConvertedToTheEngineFormat) {
  const fs::path dir = fs::path(::testing::TempDir()) / "sg_wav_entry";
  fs::create_directories(dir);
  writeWav8BitMono(dir / "beep.wav", 11025);  // half a second
  // The temporary stream closes the file at the end of this statement, so the text is on disk
  // before it is loaded. The comment inside the JSON checks that comments are accepted.
  std::ofstream(dir / "sounds.json") << R"({ /* a comment */ "beep": {"wav": "beep.wav"} })";

  SoundLibrary library = SoundLibrary::loadFile(dir / "sounds.json");
  const Clip* beep = library.find("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->channels(), 1);
  // 11025 frames at 22050 Hz are 0.5 s. The length must survive the change of sample rate; the
  // tolerance allows for a few frames more or less from the conversion.
  EXPECT_NEAR(beep->lengthSeconds(), 0.5, 0.01);
  EXPECT_EQ(library.find("boop"), nullptr);
}

// Samples are made after load, one clip a call or on the first find(); either way they are the same.
TEST(SoundLibrary, ClipsMadeLaterAreTheSameWhicheverWayTheyAreMade) {
  const fs::path file = fs::path(SQUADGUN_ASSET_DIR) / "sounds" / "sounds.json";
  SoundLibrary byFind = SoundLibrary::loadFile(file);
  SoundLibrary byTurns = SoundLibrary::loadFile(file);
  // Loading has made no samples yet. An entry with a WAV file would break this equality, so adding
  // one to the shipped file means changing this test.
  ASSERT_EQ(byTurns.pendingCount(), byTurns.size());  // the shipped file has no WAV entries

  ASSERT_NE(byTurns.find("coin"), nullptr);  // made out of turn: the turns skip it
  // Starts at 1 because the call that makes the last clip already returns false: the result tells
  // whether more are left. With 12 clips pending there are 11 true results and then a false one,
  // which gives 12 turns.
  std::size_t turns = 1;
  while (byTurns.synthesizeNext()) ++turns;
  EXPECT_EQ(turns, byTurns.size() - 1);
  // With nothing left to make, a further call must be harmless.
  EXPECT_FALSE(byTurns.synthesizeNext());

  for (const std::string& id : byFind.ids()) {
    // This library never took turns, so each of its clips is made by this very call.
    const Clip* a = byFind.find(id);
    const Clip* b = byTurns.find(id);
    ASSERT_TRUE(a && b) << id;
    EXPECT_EQ(a->channels(), b->channels()) << id;
    EXPECT_TRUE(std::ranges::equal(a->samples(), b->samples())) << id;
    EXPECT_FALSE(a->isEmpty()) << id;
  }
}

TEST(SoundLibrary, ShippedSoundsHaveEveryGameSound) {
  SoundLibrary library = SoundLibrary::loadFile(fs::path(SQUADGUN_ASSET_DIR) / "sounds" / "sounds.json");
  // The ids are repeated here by hand, so a sound that is renamed or removed in the shipped file
  // fails by name.
  for (const char* id : {"upgrade", "click", "coin", "stickman", "breakable", "wall", "safe", "chest_open",
                         "boss_attack", "boss_dead", "win", "lose", "music"}) {
    const Clip* clip = library.find(id);
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->lengthSeconds(), 0.02f) << id;
    // Comparing with a std::string compares the text; two plain char pointers would compare
    // addresses. Music may last up to 8 s, the other sounds up to 1.5 s.
    EXPECT_LE(clip->lengthSeconds(), id == std::string("music") ? 8.0f : 1.5f) << id;
  }
}

}  // namespace
}  // namespace engine

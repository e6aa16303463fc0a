// One seed, one battle: the battle command gives the same JSON line (its hash too) on every run,
// whatever the time limit beyond the battle's end, and two battles played side by side in one
// process end as each does alone. A recorded battle plays back to the same line, and a
// recording that cannot play the same battle is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "app/battle_run.h"
#include "../app/run_game.h"

namespace kb {
namespace {

using test::Outcome;

// A sanitizer build runs a battle some twenty times slower and takes seconds to start one: there
// the repetitions are fewer and shorter (the sanitizers look at the same code either way).
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Short battles: long enough for the bot to aim and fire both cannons.
constexpr const char* kBattles[] = {
    "--difficulty hard --seed 3 --max-seconds 6",
    "--difficulty easy --seed 1 --max-seconds 8",
    "--difficulty medium --turns --seed 2 --max-seconds 8",
};

Outcome battle(const std::string& args) {
  return test::run_game("battle --kind individual --bot --headless " + args);
}

TEST(Determinism, ThreeSeedsTwiceEachGiveTheSameLine) {
  for (const char* args : kBattles) {
    if (kSanitized && args != kBattles[0]) break;
    SCOPED_TRACE(args);
    const Outcome a = battle(args), b = battle(args);
    ASSERT_EQ(a.status, 1) << "cut short by the limit";
    EXPECT_NE(a.out.find("\"hash\""), std::string::npos) << a.out;
    EXPECT_GT(nlohmann::json::parse(a.out)["shots"]["player"].get<int>(), 0) << a.out;
    EXPECT_EQ(a.out, b.out);
  }
}

TEST(Determinism, TheLimitBeyondTheEndChangesNothing) {
  if (kSanitized) GTEST_SKIP() << "two whole battles: the ordinary build's";
  // An easy turn battle the bot wins in some twenty seconds.
  const std::string args = "--difficulty easy --turns --seed 4";
  const Outcome a = battle(args);
  const auto j = nlohmann::json::parse(a.out, nullptr, false);
  ASSERT_EQ(a.status, 0) << a.out;
  const double end = j["game_seconds"].get<double>();
  EXPECT_EQ(battle(args + " --max-seconds " + std::to_string(end + 0.5)).out, a.out);
}

BattleSpec spec_of(const std::string& difficulty, bool turns, std::uint64_t seed) {
  BattleSpec s;
  s.difficulty = difficulty;
  s.turns = turns;
  s.bot = true;
  s.seed = seed;
  s.max_seconds = kSanitized ? 5 : 10;
  return s;
}

std::unique_ptr<BattleSession> open(const BattleSpec& spec) {
  AppOptions opt;
  opt.headless = true;
  opt.ads = "none";
  opt.clock = "2026-12-23T10:00:00";
  std::string error;
  auto s = BattleSession::open(opt, spec, nullptr, nullptr, &error);
  EXPECT_TRUE(s) << error;
  return s;
}

std::string alone(const BattleSpec& spec) {
  auto s = open(spec);
  if (!s) return {};
  s->run_headless();
  return s->report().json(spec);
}

TEST(Determinism, TwoBattlesInterleavedInOneProcessEndAsEachAlone) {
  const BattleSpec first = spec_of("easy", false, 4), second = spec_of("hard", true, 5);
  auto a = open(first);
  auto b = open(second);
  ASSERT_TRUE(a && b);
  while (!a->over() || !b->over()) {
    if (!a->over()) a->frame();
    if (!b->over()) b->frame();
    if (!b->over()) b->frame();  // out of step with each other
  }
  const std::string side_by_side_a = a->report().json(first);
  const std::string side_by_side_b = b->report().json(second);
  a.reset();
  b.reset();
  EXPECT_EQ(side_by_side_a, alone(first));
  EXPECT_EQ(side_by_side_b, alone(second));
}

struct ReplayFolder {  // of this process alone: other checkouts may run the same test
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kb-replay-test-" + std::to_string(getpid()));
  ReplayFolder() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~ReplayFolder() { std::filesystem::remove_all(dir); }
  std::string file(const char* name) const { return (dir / name).string(); }
};

nlohmann::json read_json(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

void write_json(const std::string& path, const nlohmann::json& j) {
  std::ofstream(path) << j.dump();
}

Outcome replay(const std::string& path) {
  return test::run_game("replay " + path + " --headless", true);
}

TEST(Replay, ARecordedBotBattlePlaysBackToTheSameLine) {
  ReplayFolder f;
  const std::string rec = f.file("battle.json");
  const Outcome a = battle("--difficulty medium --seed 6 --max-seconds 7 --record " + rec);
  ASSERT_EQ(a.status, 1);
  const auto j = read_json(rec);
  ASSERT_TRUE(j.is_object());
  EXPECT_EQ(j["result"].get<std::string>() + "\n", a.out);
  EXPECT_GT(j["inputs"]["events"].size(), 14u) << "the chooser's and the bot's taps";
  const Outcome b = test::run_game("replay " + rec + " --headless");
  EXPECT_EQ(b.status, 1) << "as the battle: cut short by the limit";
  EXPECT_EQ(b.out, a.out);

  // Without its inputs the battle goes otherwise, and the replay says so.
  if (!kSanitized) {
    auto no_inputs = j;
    no_inputs["inputs"]["events"] = nlohmann::json::array();
    write_json(f.file("silent.json"), no_inputs);
    const Outcome silent = replay(f.file("silent.json"));
    EXPECT_EQ(silent.status, 3) << silent.out;
    EXPECT_NE(silent.out.find("otherwise"), std::string::npos) << silent.out;
  }

  // Other content, another build, a damaged file: refused, with a message, nothing played.
  auto other = j;
  other["content_version"] = "0123456789abcdef";
  write_json(f.file("other.json"), other);
  const Outcome refused = replay(f.file("other.json"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.out.find("other content"), std::string::npos) << refused.out;
  EXPECT_EQ(refused.out.find("\"result\""), std::string::npos) << "no battle was played";
  other = j;
  other["game_version"] = "0.0.1";
  write_json(f.file("build.json"), other);
  EXPECT_EQ(replay(f.file("build.json")).status, 2);
  std::ofstream(f.file("cut.json")) << j.dump().substr(0, 300);
  const Outcome cut = replay(f.file("cut.json"));
  EXPECT_EQ(cut.status, 2);
  EXPECT_NE(cut.out.find("damaged"), std::string::npos) << cut.out;
  EXPECT_EQ(replay(f.file("missing.json")).status, 2);
}

}  // namespace
}  // namespace kb

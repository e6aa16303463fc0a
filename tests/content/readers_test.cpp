// The content readers: a bad file is a clear error naming the file and the entry, never a crash,
// and leaves what was there; unknown fields, tags, templates, materials and scenes are refused.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/data/json_reader.h"
#include "content_fixture.h"
#include "platform/core/world.h"

namespace kb {
namespace {

using test::loaded_content;

// One row of a refusal table. The loops pass `text` to a reader as a whole file, show `what` in
// the trace when a check fails, and look for `error` anywhere in the message, so a row may give
// just the part that matters ("nests deeper") or start at the file name. `text` is a std::string
// because many rows are put together at run time.
struct Case {
  const char* what;
  std::string text;
  const char* error;  // expected in the message, after the file name
};

// Builds the look-ups that let the layout reader check names: templates are asked of the global
// registry, sprites and landscapes of the catalogue. Two of the lambdas hold `c` by reference, so
// the result must not outlive the catalogue it was made from.
LayoutNames names_of(const ContentCatalogue& c) {
  LayoutNames n;
  n.template_exists = [](std::string_view t) {
    return TemplateRegistry::instance().find(t) != nullptr;
  };
  n.sprite_exists = [&c](std::string_view s) { return c.sprite_exists(s); };
  n.landscape_exists = [&c](std::string_view l) { return c.landscape(l) != nullptr; };
  return n;
}

// Puts a castle file together from its parts. `pieces` is the inside of the list without its
// brackets, and `extra` follows the closed list, so it must bring its own leading comma. The side
// is fixed to enemy, which is what makes a player's root in a row a contradiction.
std::string castle(const std::string& root, const std::string& pieces,
                   const std::string& extra = "") {
  return "{\"side\": \"enemy\", \"root\": " + root + ", \"pieces\": [" + pieces + "]" + extra + "}";
}
// This root and the piece below it are the well-formed parts of the rows: a row spoils one thing
// and takes the rest from here, so the expected message can only come from what it spoiled.
const std::string kEnemyRoot = R"({"tag": "castilloenemigo", "controller": "cabar"})";
const std::string kPiece = R"({"material": "stone", "size": [1, 0.5], "pos": [20, 0.25]})";

TEST(Readers, CastleLayoutErrorsNameTheFileAndTheEntry) {
  const ContentCatalogue& c = loaded_content();
  // Indexes in the messages count from 0: the size row puts its bad piece after kPiece, so the
  // error names pieces[1]. A decoration's "on" is checked against the pieces of the same file:
  // with one piece the highest index is 0, so 3 is refused and the message gives the range -1 to
  // 0.
  const Case cases[] = {
      {"not JSON", "{\"side\": ", "castle.json: not valid JSON"},
      {"a list", "[1, 2]", "castle.json: the file must hold one JSON object"},
      {"nested too deep", std::string(40, '[') + std::string(40, ']'), "nests deeper"},
      {"unknown field", castle(kEnemyRoot, kPiece, R"(, "colour": "red")"),
       "castle.json: unknown field \"colour\""},
      {"unknown side", R"({"side": "left", "root": {"tag": "castilloenemigo"}, "pieces": []})",
       "side: must be \"player\" or \"enemy\""},
      {"unknown tag", castle(R"({"tag": "castle", "controller": "cabar"})", kPiece),
       "root.tag: is not a tag of the game"},
      {"player root on the enemy side",
       castle(R"({"tag": "castillomio", "controller": "cabarnuetro"})", kPiece),
       "root: a \"castillomio\" root belongs to a player castle"},
      {"enemy castle without its controller", castle(R"({"tag": "castilloenemigo"})", kPiece),
       "root: a \"castilloenemigo\" root belongs to an enemy castle with controller cabar"},
      {"unknown controller", castle(R"({"tag": "castilloenemigo", "controller": "boss"})", kPiece),
       "root.controller: is not a component content can place"},
      {"unknown controller field",
       castle(R"({"tag": "castilloenemigo", "controller": "cabar", "fields": {"oro": 1}})", kPiece),
       "root.fields: unknown field \"oro\" of cabar"},
      {"unknown material",
       castle(kEnemyRoot, R"({"material": "glass", "size": [1, 1], "pos": [20, 0.5]})"),
       "pieces[0].material: is not a material (\"glass\")"},
      {"shape without a look",
       castle(kEnemyRoot,
              R"({"material": "iron", "shape": "roof", "size": [1, 1], "pos": [20, 0.5]})"),
       "pieces[0].shape: has no look in material iron"},
      {"size out of range",
       castle(kEnemyRoot, kPiece + R"(, {"material": "stone", "size": [0, 1], "pos": [21, 0.5]})"),
       "pieces[1].size: must be two numbers from 0.1 to 20"},
      {"position not finite",
       castle(kEnemyRoot, R"({"material": "stone", "size": [1, 1], "pos": [1e30, 0]})"),
       "pieces[0].pos: must be two numbers"},
      {"unknown template",
       castle(kEnemyRoot, kPiece, R"(, "soldiers": [{"template": "ghost", "pos": [20, 1]}])"),
       "soldiers[0].template: names no object template (\"ghost\")"},
      {"unknown sprite",
       castle(kEnemyRoot, kPiece, R"(, "decor": [{"sprite": "nope", "pos": [20, 1]}])"),
       "decor[0].sprite: names no sprite (\"nope\")"},
      {"decoration on a missing piece",
       castle(kEnemyRoot, kPiece,
              R"(, "decor": [{"sprite": "flag_red", "pos": [20, 1], "on": 3}])"),
       "decor[0].on: must be a whole number from -1 to 0"},
      {"unknown spawner",
       castle(kEnemyRoot, kPiece,
              R"(, "spawners": [{"behaviour": "scrollparallaxmio", "pos": [20, 1]}])"),
       "spawners[0].behaviour: does not belong on a castle's spawner"},
      {"spawner naming a missing template",
       castle(
           kEnemyRoot, kPiece,
           R"(, "spawners": [{"behaviour": "estacreadortntysoldados", "pos": [20, 1], "fields": {"crearuntnt": "ghost"}}])"),
       "spawners[0].fields.crearuntnt: names no object template (\"ghost\")"},
      {"unknown landscape", castle(kEnemyRoot, kPiece, R"(, "landscape": "moon")"),
       "landscape: names no landscape (\"moon\")"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Reader and layout are new for each row, so a message left by one row cannot satisfy the
    // next.
    DataReader reader("castle.json");
    CastleLayout out;
    // A marker set before the read: a refused file must leave the caller's layout untouched, so
    // the name has to be there afterwards.
    out.name = "kept";
    EXPECT_FALSE(read_castle_layout(reader, k.text, c.tuning, names_of(c), out));
    EXPECT_NE(reader.error().find(k.error), std::string::npos) << reader.error();
    // rfind with position 0 can match only at the very start: it gives 0 when the message begins
    // with the file name and npos otherwise. The search above needs this beside it, as most rows
    // leave the file name out of their expected text.
    EXPECT_EQ(reader.error().rfind("castle.json", 0), 0u) << reader.error();
    EXPECT_EQ(out.name, "kept");
  }
}

TEST(Readers, ALayoutWrittenByTheToolsReadsBackTheSame) {
  const ContentCatalogue& c = loaded_content();
  const CastleLayout* original = c.castle("cannon_8");
  ASSERT_NE(original, nullptr);
  const std::string text = write_castle_layout(*original);
  DataReader reader("again.json");
  CastleLayout again;
  ASSERT_TRUE(read_castle_layout(reader, text, c.tuning, names_of(c), again)) << reader.error();
  // The name is copied over by hand before the second writing, so a difference between the two
  // texts can only come from what the reader filled in.
  again.name = original->name;
  // Comparing texts covers each field the writer puts out without listing them here. The checks
  // after it look at the layouts themselves.
  EXPECT_EQ(write_castle_layout(again), text);
  ASSERT_EQ(again.pieces.size(), original->pieces.size());
  EXPECT_EQ(again.decor.size(), original->decor.size());
  // A controller field whose value is 0 must still be found after the round trip, as an integer.
  EXPECT_EQ(again.controller.field("oronuestrobatallahora")->integer, 0);
}

TEST(Readers, LandscapeErrorsNameTheFileAndTheEntry) {
  const ContentCatalogue& c = loaded_content();
  LandscapeNames names;
  names.template_exists = [](std::string_view t) {
    return TemplateRegistry::instance().find(t) != nullptr;
  };
  names.sprite_exists = [&c](std::string_view s) { return c.sprite_exists(s); };
  // Wraps terrain entries in a landscape file of family 1. As with castle(), `terrain` is the
  // inside of the list and `extra` starts with its own comma.
  auto land = [](const std::string& terrain, const std::string& extra = "") {
    return R"({"kind": "landscape", "family": 1, "terrain": [)" + terrain + "]" + extra + "}";
  };
  // A plain rectangle, 20 wide and 5 deep, for the rows whose mistake lies in the layers or
  // controllers: the terrain has to pass for the reader to report the later part.
  const std::string ground =
      R"({"name": "g", "tag": "suelo", "polygon": [[-10, 0], [10, 0], [10, -5], [-10, -5]]})";
  // In the crossing outline the edge from (0, 0) to (4, 4) meets the edge from (4, 0) to (0, 4) at
  // (2, 2). The "sky" row has no layers at all, so no name could match; the look-up is among the
  // layers of the same file.
  const Case cases[] = {
      {"crossing outline",
       land(R"({"name": "g", "tag": "suelo", "polygon": [[0, 0], [4, 4], [4, 0], [0, 4]]})"),
       "terrain[0].polygon: crosses itself"},
      {"chain from right to left",
       land(R"({"name": "g", "tag": "suelo", "chain": [[5, 0], [-5, 0]]})"),
       "terrain[0].chain: must run from left to right"},
      {"both polygon and chain",
       land(
           R"({"name": "g", "tag": "suelo", "chain": [[0, 0], [1, 0]], "polygon": [[0, 0], [1, 0], [1, 1]]})"),
       "terrain[0]: needs either"},
      {"terrain tag", land(R"({"name": "g", "tag": "TnT", "chain": [[0, 0], [1, 0]]})"),
       "terrain[0].tag: must be \"suelo\" or \"montanaobstaculo\""},
      {"no family", R"({"kind": "landscape", "terrain": []})", "family: is missing"},
      {"unknown layer field",
       land(ground, R"(, "layers": [{"name": "a", "sprite": "cloud", "speed": 3}])"),
       "layers[0]: unknown field \"speed\""},
      {"unknown parallax field",
       land(
           ground,
           R"(, "layers": [{"name": "a", "sprite": "cloud", "behaviour": "scrollparallaxmio", "fields": {"velocidad": 3}}])"),
       "layers[0].fields: unknown field \"velocidad\" of scrollparallaxmio"},
      {"controller naming a missing layer",
       land(
           ground,
           R"(, "controllers": [{"behaviour": "elegirfondooo", "fields": {"objetoocanvas1": "sky"}}])"),
       "controllers[0].fields.objetoocanvas1: names no layer of this landscape (\"sky\")"},
      {"cloud template missing",
       land(ground,
            R"(, "controllers": [{"behaviour": "elegirfondooo", "fields": {"nube1": "cloud9"}}])"),
       "controllers[0].fields.nube1: names no object template"},
      {"speed must be whole",
       land(
           ground,
           R"(, "layers": [{"name": "a", "sprite": "cloud", "behaviour": "Movernubesmenu", "fields": {"speed": 1.5}}])"),
       "layers[0].fields.speed: must be a whole number"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataReader reader("land.json");
    Landscape out;
    EXPECT_FALSE(read_landscape(reader, k.text, names, out));
    EXPECT_NE(reader.error().find(k.error), std::string::npos) << reader.error();
  }
  // A concave outline is split into convex parts of at most eight corners.
  DataReader reader("land.json");
  Landscape ok;
  // A mountain with a flat foot from (-10, 0) to (10, 0) and a saw-toothed top.
  std::string zigzag = R"({"name": "m", "tag": "montanaobstaculo", "polygon": [[-10, 0])";
  // Gives 21 corners from x = -9 to 9 in steps of 0.9, at height 3 for even i and 6 for odd i.
  // Each valley between two peaks is a concave corner, such as (-7.2, 3) between (-8.1, 6) and
  // (-6.3, 6). With the two foot corners the outline has 23.
  for (int i = 0; i <= 20; ++i)
    zigzag += ", [" + std::to_string(-9 + i * 0.9) + ", " + (i % 2 ? "6" : "3") + "]";
  zigzag += R"(, [10, 0]]})";
  ASSERT_TRUE(read_landscape(reader, land(zigzag), names, ok)) << reader.error();
  // Splitting adds no terrain entries: the parts are kept inside the one entry that was read.
  ASSERT_EQ(ok.terrain.size(), 1u);
  // Two parts of at most eight corners could hold only 16 of the 23, so a correct split needs at
  // least three.
  EXPECT_GT(ok.terrain[0].pieces.size(), 2u);
  for (const auto& piece : ok.terrain[0].pieces) EXPECT_LE(piece.size(), 8u);
}

TEST(Readers, TuningAndLeagueErrorsNameTheFileAndTheEntry) {
  const ContentCatalogue& c = loaded_content();
  {
    // Starts empty, so that the last check of this block can show that a refused file adds no
    // material, not even part of one.
    Tuning t;
    DataReader r("materials.json");
    EXPECT_FALSE(read_materials(r, R"({"materials": {"wood": {"tag": "suelo"}}})", t));
    EXPECT_NE(r.error().find("materials.wood.tag: must be the tag of planks"), std::string::npos)
        << r.error();
    EXPECT_TRUE(t.materials.empty());
  }
  {
    // Starts from the loaded tuning, because the check at the end needs blasts that a refused file
    // could have wiped out.
    Tuning t = c.tuning;
    DataReader r("blasts.json");
    EXPECT_FALSE(read_blasts(
        r,
        R"({"blasts": {"Explosion": {"pieces": {"tablacorte": {"operation": "restar"}}, "tnt_threshold": 74}}, "bombs": {}})",
        t));
    EXPECT_NE(r.error().find("blasts.Explosion.pieces.tablacorte.operation: is not a damage "
                             "operation of wood"),
              std::string::npos)
        << r.error();
    EXPECT_EQ(t.blasts.size(), c.tuning.blasts.size()) << "what was read before stays";
  }
  {
    Tuning t;
    DataReader r("ammunition.json");
    // The entry is filled in completely, but it is the big bomb standing first in the list. The
    // refusal is about the order of the kinds, not about a field.
    EXPECT_FALSE(read_ammunition(
        r,
        R"({"kinds": [{"kind": "big", "selection_flag": "bomba2", "select_operation": "ponbomba2", "panel_button": "Ponerbomba2", "count_field": "bombagranded", "cached_count": "numero1", "ready_flag": "tiempo2", "template_field": "projectile2", "template": "bomb_big", "mass": 8, "bomb": "Superbombexterior", "icon": "menu_ammo_big", "label": "ammo.big"}]})",
        t));
    EXPECT_NE(r.error().find("must start with the unlimited ordinary bomb"), std::string::npos)
        << r.error();
  }
  {
    // The individual battle's sets: the file read whole or not at all.
    auto names = [](int n) {
      // The first name is written here and the loop starts at 1, so names(10) holds ten names. The
      // same name may be repeated, as the medium and hard sets of the accepted file below do.
      std::string list = R"(["enemy_easy_1")";
      for (int i = 1; i < n; ++i) list += R"(, "enemy_easy_1")";
      return list + "]";
    };
    // Medium and hard are always valid here, with 10 and 20 castles, so only the easy set passed
    // in can be at fault.
    auto sets = [&](const std::string& easy) {
      return "{\"easy\": " + easy + R"(, "medium": {"castles": )" + names(10) +
             R"(}, "hard": {"castles": )" + names(20) + "}}";
    };
    // The closing bracket is left off on purpose: a row either closes the list or first adds an
    // eleventh name.
    const std::string ten = R"(["a", "b", "c", "d", "e", "f", "g", "h", "i", "j")";
    // The row with the bad name cuts the last three characters of `ten`, which are "j" with its
    // quotes, and puts "../x" in their place. The list still has ten names, so the count cannot be
    // what is refused.
    const Case cases[] = {
        {"a missing difficulty",
         R"({"easy": {"castles": )" + ten + R"(]}, "medium": {"castles": )" + ten + "]}}",
         "hard: is missing"},
        {"a short set", sets(R"({"castles": ["enemy_easy_1"]})"),
         "easy.castles: must name exactly 10"},
        {"a long set", sets(R"({"castles": )" + ten + R"(, "k"]})"),
         "easy.castles: must be a list of at most 10"},
        {"a name that is no layout name",
         sets(R"({"castles": )" + ten.substr(0, ten.size() - 3) + R"("../x"]})"),
         "easy.castles: holds a name"},
        {"a reversed big-shot range",
         sets(R"({"castles": )" + ten + R"(], "big_shot_percent": [80, 20]})"),
         "easy.big_shot_percent: must be a number or a range"},
        {"a chance above 100",
         sets(R"({"castles": )" + ten + R"(], "big_shot_percent": [20, 120]})"),
         "easy.big_shot_percent"},
        {"a reload below a second", sets(R"({"castles": )" + ten + R"(], "reload_seconds": 0.5})"),
         "easy.reload_seconds: must be 0"},
        {"an unknown field", sets(R"({"castles": )" + ten + R"(], "mountains": 3})"),
         "easy: unknown field \"mountains\""},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.what);
      // A copy of the loaded tuning, so that there are real sets to compare with once the file has
      // been refused.
      Tuning t = c.tuning;
      DataReader r("individual_battle.json");
      EXPECT_FALSE(read_individual_battle(r, k.text, t));
      EXPECT_NE(r.error().find(k.error), std::string::npos) << r.error();
      EXPECT_EQ(t.individual.difficulty[0].castles, c.tuning.individual.difficulty[0].castles)
          << "what was read before stays";
    }
    Tuning t;
    DataReader r("individual_battle.json");
    ASSERT_TRUE(read_individual_battle(
        r, sets(R"({"castles": )" + ten + R"(], "big_shot_percent": 40, "reload_seconds": 21})"),
        t))
        << r.error();
    EXPECT_EQ(t.individual.difficulty[0].castles.size(), 10u);
    // A single number stands for a range with equal ends: 40 gives 40 for both low and high.
    EXPECT_EQ(t.individual.difficulty[0].big_shots_low, 40);
    EXPECT_EQ(t.individual.difficulty[0].big_shots_high, 40);
    EXPECT_EQ(t.individual.difficulty[0].reload_seconds, 21.0f);
    // Index 0 is easy and index 2 is hard. The hard set in this file gives no reload time, and the
    // field then reads 0.
    EXPECT_EQ(t.individual.difficulty[2].reload_seconds, 0.0f) << "the cannons' own";
  }
  // The first two rows differ in kind: "Scenemision1" is a known scene but not the one of league
  // 2, while "Battle" is no scene at all. The starts of the pools must strictly rise, so 0, 30, 30
  // is refused at pools[2], and nine rounds is one above the limit.
  const Case leagues[] = {
      {"scene",
       R"({"league": 2, "battle_scene": "Scenemision1", "map_scene": "menuliga22", "open_flags": "recorrer2", "stars": "puntos2"})",
       "battle_scene: is not this league's battle scene"},
      {"unknown scene",
       R"({"league": 2, "battle_scene": "Battle", "map_scene": "menuliga22", "open_flags": "recorrer2", "stars": "puntos2"})",
       "battle_scene: is not a scene of the game"},
      {"clock in a cannon league",
       R"({"league": 2, "battle_scene": "Scenemision6", "map_scene": "menuliga22", "open_flags": "recorrer2", "stars": "puntos2", "levels": [{"rounds": 1, "timed": true}]})",
       "levels[0].timed: only leagues 4 and 5"},
      {"too many rounds",
       R"({"league": 4, "battle_scene": "batallalaser", "map_scene": "menuligalaser", "open_flags": "recorrer4", "stars": "puntos4", "levels": [{"rounds": 9}]})",
       "levels[0].rounds: must be a whole number from 1 to 8"},
      {"unknown value",
       R"({"league": 4, "battle_scene": "batallalaser", "map_scene": "menuligalaser", "open_flags": "recorrer4", "stars": "puntos4", "progress_steps": [{"level": 5, "add": {"oro": 1}}]})",
       "progress_steps[0].add: names \"oro\""},
      {"pools out of order",
       R"({"league": 4, "battle_scene": "batallalaser", "map_scene": "menuligalaser", "open_flags": "recorrer4", "stars": "puntos4", "pools": [{"from": 0, "castles": ["a"]}, {"from": 30, "castles": ["b"]}, {"from": 30, "castles": ["c"]}]})",
       "pools[2].from: must come after the pool before it"},
      {"empty pool",
       R"({"league": 4, "battle_scene": "batallalaser", "map_scene": "menuligalaser", "open_flags": "recorrer4", "stars": "puntos4", "pools": [{"from": 0, "castles": []}]})",
       "pools[0].castles: must name at least one castle"},
  };
  for (const Case& k : leagues) {
    SCOPED_TRACE(k.what);
    DataReader r("league.json");
    LeagueTable out;
    EXPECT_FALSE(read_league_table(r, k.text, out));
    EXPECT_NE(r.error().find(k.error), std::string::npos) << r.error();
  }
}

// A folder of broken and hostile files: each is left out with its own line, the rest loads, and
// the game builds what it has.
TEST(Readers, ABrokenFileIsLeftOutAndTheRestLoads) {
  namespace fs = std::filesystem;
  // This test loads folders itself instead of going through loaded_content, so it registers the
  // content first.
  register_all_content();
  // The process id keeps test runs that share the temporary folder apart.
  const fs::path dir =
      fs::temp_directory_path() / ("kb_content_readers-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left: the copy below fails on
  // files that already exist.
  fs::remove_all(dir);
  fs::copy(test::assets(), dir, fs::copy_options::recursive);
  // Three ways to be broken: JSON that stops in the middle, 100000 opened lists to exhaust a
  // reader without a depth limit, and a file name that is refused whatever the file holds. Each
  // stream is a temporary, so its file is written and closed by the end of the statement.
  std::ofstream(dir / "castles" / "broken.json") << "{\"side\": \"enemy\", \"pieces\": [";
  std::ofstream(dir / "castles" / "hostile.json") << std::string(100000, '[');
  std::ofstream(dir / "castles" / "bad name!.json") << "{}";
  {
    // The individual battle's hard set names the player's own castle: the sets are refused.
    std::ifstream in(dir / "tuning" / "individual_battle.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching from the end finds the last enemy name in the file, which has to be in the hard
    // set for this test.
    const auto at = text.rfind("\"enemy_");
    ASSERT_NE(at, std::string::npos);
    // The length runs from the opening quote to the closing one, both included: for "enemy_x" with
    // its quote at 100, the closing quote is at 108 and 108 + 1 - 100 = 9 characters go. The new
    // name belongs to a real layout, so the sets are refused for its side and not for a missing
    // castle.
    text.replace(at, text.find('"', at + 1) + 1 - at, "\"cannon_1\"");
    // The old text is already in memory, so opening the same path for writing, which empties the
    // file, loses nothing.
    std::ofstream(dir / "tuning" / "individual_battle.json") << text;
  }
  set_log_quiet(true);
  {
    // Read as the game reads: the file name is refused at once, the castles when asked for,
    // and the sets only once every layout is read (their names are all there).
    EXPECT_FALSE(load_content(dir.string(), CastleReading::WhenNeeded));
    const ContentCatalogue& c = content();
    // Just the bad file name so far: the contents of the two broken castles have not been read
    // yet.
    EXPECT_EQ(c.errors.size(), 1u);
    // The sets still count as read, because the castles they name have not been checked.
    EXPECT_TRUE(c.tuning.individual.read);
    World world;
    // Spawning is what makes the game read this layout. The read fails, so there is no object, and
    // the error count goes up to two.
    EXPECT_EQ(world.spawn(castle_template("hostile")), nullptr);
    EXPECT_EQ(c.errors.size(), 2u);
    EXPECT_FALSE(read_every_castle());
    // Reading the rest adds broken.json and the refused sets. hostile.json is not reported a
    // second time.
    EXPECT_EQ(c.errors.size(), 4u);
    EXPECT_FALSE(c.tuning.individual.read) << "the builder keeps its own sets";
    // Puts the real content back, so that the second reading of the folder does not start from the
    // state just tested.
    load_content(test::assets());
  }
  // Without the second argument the layouts are read during the load, so the same four errors are
  // there at once, with no spawn or read_every_castle() needed.
  EXPECT_FALSE(load_content(dir.string()));
  const ContentCatalogue& c = content();
  EXPECT_EQ(c.errors.size(), 4u);
  EXPECT_FALSE(c.tuning.individual.read) << "the builder keeps its own sets";
  EXPECT_TRUE(c.castle("cannon_1"));
  EXPECT_FALSE(c.castle("broken"));
  World world;
  // A good castle from the same folder can still be built, while a refused one gives a null object
  // instead of a crash.
  EXPECT_NE(world.spawn(castle_template("cannon_1")), nullptr);
  EXPECT_EQ(world.spawn(castle_template("broken")), nullptr);
  load_content(test::assets());  // back to the real content for the other tests
  set_log_quiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kb

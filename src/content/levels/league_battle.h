#pragma once
// The five league battle scenes ("Scenemision1", "Scenemision6", "Scenemision7", "batallalaser",
// "Scenemision2"): the battle camera, the wind, and the league builder (tagged "objetodesgaste")
// with the league's landscapes, mountains, castles and reloads, its round display, round banner
// and battle clock. Each league has its own look: its landscape family and its mountains.
#include <string>
#include <vector>

namespace kb {

class World;
class creadordebatallasniveldedesgaste;

namespace league_battle {

inline constexpr const char* kCleaner = "league_round_cleaner";
// Where the back mountain stands (the secondary castles stand between it and the main castle).
inline constexpr float kBackMountainX = 100.0f;

// What the league's builder holds for a level: templates, base reloads, chances and progress.
void set_up_builder(creadordebatallasniveldedesgaste& builder, int league, int level = 0);
// The castle layouts of a league's default pool (the content check and the tools read them),
// and of a level's pool: the league table's pool for that level, or the default.
std::vector<std::string> enemy_castles(int league);
std::vector<std::string> enemy_castles(int league, int level);
std::vector<std::string> secondary_castles();
std::vector<std::string> player_castles(int league);

void build_scene(World& world, int league);
void register_scenes();

}  // namespace league_battle
}  // namespace kb

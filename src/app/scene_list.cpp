/*
 * Builds the text that lists the scenes that can be opened, one per line. A fixed table supplies
 * order and descriptions, while SceneRegistry decides what is really there. Rows are collected
 * first and laid out afterwards, since the column width depends on the longest name.
 */
#include "app/scene_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

std::string scene_list() {
  namespace e = escenas;
  // The order here is the order of the printed list. A row whose scene is not registered is left
  // out, so a stale entry does no harm, but a new scene needs a row to get a description.
  const std::vector<std::pair<std::string, const char*>> roles = {
      // in the order players meet them
      {e::kBoot, "start-up: loads the save, then opens the main menu"},
      {e::kMenuPrincipal, "main menu"},
      {e::kEscena0, "how to play"},
      {e::kEscena1, "ammunition shop"},
      {e::kEscena2, "shops"},
      {e::kEscena3, "settings"},
      {e::kEscena4, "statistics and credits"},
      {e::kConstruir, "cannon castle shop"},
      {e::kTiendaLaser, "laser castle shop"},
      {e::kTiendaMisil, "missile castle shop"},
      {e::kCampanna, "campaign"},
      {e::kSeleccionLigas, "league selection"},
      {e::kIndividual, "individual battle"},
      {e::kTiempo, "time battle"},
      {e::kBatallaGuiada, "the guided first battle (from how to play; the first run opens on it)"},
      {e::kNivelesAManoMenu, "hand-laid levels: the page (from the campaign page)"},
      {e::kNivelesAMano, "the hand-laid level picked on that page"},
      {e::kLiga1Batalla, "league 1 battle"},
      {e::kLiga2Batalla, "league 2 battle"},
      {e::kLiga3Batalla, "league 3 battle"},
      {e::kLiga4Batalla, "league 4 (laser) battle"},
      {e::kLiga5Batalla, "league 5 (missile) battle"},
      {e::kLiga1Mapa, "league 1 map"},
      {e::kLiga2Mapa, "league 2 map"},
      {e::kLiga3Mapa, "league 3 map"},
      {e::kLiga4Mapa, "league 4 (laser) map"},
      {e::kLiga5Mapa, "league 5 (missile) map"},
      {"sandbox", "physics sandbox (development)"},
      {"gallery", "art and interface gallery (development)"},
      {"camera", "battlefield, battle camera and wind: drag to pan, wheel to zoom (development)"},
      {"adverts", "the house adverts one after the other (development)"},
      {"preview", "one castle layout, with --castle NAME (development)"},
      {"cannontest", "the player's cannons against an enemy castle, real time (development)"},
      {"cannontest_turns", "the player's cannons against an enemy castle, in turns (development)"},
  };
  const std::vector<std::string> names = SceneRegistry::instance().names();
  auto registered = [&](const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [name, role] : roles)
    if (registered(name)) rows.emplace_back(name, role);
  // A registered scene that the table lacks is still listed, after the known ones and with an
  // empty description.
  for (const std::string& n : names)  // any others, by name
    if (std::none_of(roles.begin(), roles.end(), [&](const auto& r) { return r.first == n; }))
      rows.emplace_back(n, "");
  std::size_t width = 0;
  // Measured over the collected rows only, so a scene left out does not widen the column.
  for (const auto& r : rows) width = std::max(width, r.first.size());
  std::string out;
  for (const auto& [name, role] : rows) {
    out += "  " + name;
    // Pads to the longest name plus two. With a width of 16, "sandbox" gets 16 - 7 + 2 = 11
    // spaces. The difference cannot go below zero, because width is the maximum; a row with no
    // description gets no trailing spaces.
    if (!role.empty()) out += std::string(width - name.size() + 2, ' ') + role;
    out += '\n';
  }
  return out;
}

}  // namespace kb

#pragma once
// The game's content data, read once at start-up from the assets folder and only read
// afterwards: the tuning tables, the castle layouts, the landscapes and the league tables. Each
// castle layout becomes the object template "castle/NAME" and each landscape "landscape/NAME".
// A file that fails its check is left out with a log line naming the file and the entry, and the
// game carries on without it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/castle_layout.h"
#include "content/data/landscape.h"
#include "content/data/league_table.h"
#include "content/data/tuning.h"

namespace kb {

struct ContentCatalogue {
  std::string assets_dir;
  Tuning tuning;
  std::map<std::string, CastleLayout, std::less<>> castles;
  std::map<std::string, Landscape, std::less<>> landscapes;
  std::map<int, LeagueTable> leagues;
  std::vector<std::string> errors;  // one line per refused file

  const CastleLayout* castle(std::string_view name) const;
  const Landscape* landscape(std::string_view name) const;
  bool sprite_exists(std::string_view name) const;
};

const ContentCatalogue& content();

// Reads everything under `assets_dir` (once; later calls with the same folder do nothing) and
// registers the castle and landscape templates. Call after register_all_content(). Returns false
// when some file was refused (see content().errors).
bool load_content(const std::string& assets_dir);

inline std::string castle_template(std::string_view layout) {
  return "castle/" + std::string(layout);
}
inline std::string landscape_template(std::string_view landscape) {
  return "landscape/" + std::string(landscape);
}

// Reads one castle layout file against the loaded tuning and templates (tests, tools).
bool read_castle_file(const std::string& path, CastleLayout& out, std::string* error);

}  // namespace kb

#pragma once
// The game's content data, read once at start-up from the assets folder and only read
// afterwards: the tuning tables, the castle layouts, the landscapes and the league tables. The
// game starts the read on a thread of its own while the window opens and the boot screen is
// drawn; the first look at content() waits for it. Each
// castle layout becomes the object template "castle/NAME" and each landscape "landscape/NAME".
// A file that fails its check is left out with a log line naming the file and the entry, and the
// game carries on without it.
#include <map>
#include <set>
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
  std::vector<std::string> errors;                  // one line per refused file
  std::set<std::string, std::less<>> sprite_files;  // sprites by name, built-ins included

  const CastleLayout* castle(std::string_view name) const;
  const Landscape* landscape(std::string_view name) const;
  bool sprite_exists(std::string_view name) const;
};

const ContentCatalogue& content();

// Reads everything under `assets_dir` (once; later calls with the same folder do nothing) and
// registers the castle and landscape templates. Call after register_all_content(). Returns false
// when some file was refused (see content().errors).
bool load_content(const std::string& assets_dir);
// The same read on a thread of its own. It is put in place (templates registered, refusals
// logged) by finish_loading_content() or the first content(), load_content() or start call,
// whichever comes first; until then nothing may spawn a castle or landscape template.
void start_loading_content(const std::string& assets_dir);
bool finish_loading_content();

inline std::string castle_template(std::string_view layout) {
  return "castle/" + std::string(layout);
}
inline std::string landscape_template(std::string_view landscape) {
  return "landscape/" + std::string(landscape);
}

// Reads one castle layout file against the loaded tuning and templates (tests, tools).
bool read_castle_file(const std::string& path, CastleLayout& out, std::string* error);

}  // namespace kb

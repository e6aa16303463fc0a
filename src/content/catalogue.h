#pragma once
// The game's content data, read from the assets folder and only read afterwards: the tuning
// tables, the castle layouts, the landscapes and the league tables. The game starts the read on a
// thread of its own while the window opens and the boot screen is drawn; the first look at
// content() waits for it. The game reads each castle layout when something first asks for it (a
// battle needs two or three of some 160), the tools and the content check read them all at once.
// Each castle layout becomes the object template "castle/NAME" and each landscape
// "landscape/NAME". A file that fails its check is left out with a log line naming the file and
// the entry, and the game carries on without it.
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
  // The castle layouts read so far (every one once read_every_castle has run), and the names of
  // every castle layout file. castle() reads a layout on first use; the entries never move.
  mutable std::map<std::string, CastleLayout, std::less<>> castles;
  std::set<std::string, std::less<>> castle_files;
  mutable std::set<std::string, std::less<>> castles_refused;
  bool castles_pending = false;  // some layouts are left for when they are needed
  std::map<std::string, Landscape, std::less<>> landscapes;
  std::map<int, LeagueTable> leagues;
  mutable std::vector<std::string> errors;          // one line per refused file
  std::set<std::string, std::less<>> sprite_files;  // sprites by name, built-ins included

  // The layout of that name, read now if it has not been (nullptr, and a logged error the first
  // time, when there is no such file or it is refused).
  const CastleLayout* castle(std::string_view name) const;
  const Landscape* landscape(std::string_view name) const;
  bool sprite_exists(std::string_view name) const;
};

const ContentCatalogue& content();

// When the castle layouts are read: all at once (tools, tests: every refusal is known when the
// read returns), or each when first asked for (the game).
enum class CastleReading { AllAtOnce, WhenNeeded };

// Reads everything under `assets_dir` (once; later calls with the same folder do nothing, but
// reading all castles after a read that left them for later reads the rest) and registers the
// castle and landscape templates. Call after register_all_content(). Returns false when some
// file was refused (see content().errors).
bool load_content(const std::string& assets_dir, CastleReading castles = CastleReading::AllAtOnce);
// The same read on a thread of its own, castles left for when they are needed. It is put in
// place (templates registered, refusals logged) by finish_loading_content() or the first
// content(), load_content() or start call, whichever comes first; until then nothing may spawn
// a castle or landscape template.
void start_loading_content(const std::string& assets_dir);
bool finish_loading_content();
// Reads every castle layout not read yet and checks what names them (the content check).
// Returns false when some file was refused.
bool read_every_castle();

inline std::string castle_template(std::string_view layout) {
  return "castle/" + std::string(layout);
}
inline std::string landscape_template(std::string_view landscape) {
  return "landscape/" + std::string(landscape);
}

// Reads one castle layout file against the loaded tuning and templates (tests, tools).
bool read_castle_file(const std::string& path, CastleLayout& out, std::string* error);

}  // namespace kb

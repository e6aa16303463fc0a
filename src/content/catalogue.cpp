/*
 * Reads the game's data files into one shared catalogue, checks the names they use against each
 * other, and registers object templates for the castles and landscapes. read_content fills a
 * separate catalogue, on the calling thread or a background one, and install moves it into place.
 * content is the way in for readers: it first installs a background read that is still waiting.
 * Castle layouts may be left as a list of file names, and castle then reads each one when it is
 * first asked for. Refused files leave a message in errors while the rest goes on loading.
 */
#include "content/catalogue.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>

#include "content/castles/castle_builder.h"
#include "content/castles/castle_raising.h"
#include "content/data/json_reader.h"
#include "content/landscapes/landscape_builder.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

namespace {

// Built on first use, so callers need not care in which order the program's statics are set up.
ContentCatalogue& catalogue() {
  static ContentCatalogue c;
  return c;
}

// A read started by start_loading_content, put in place by the first caller that needs it.
struct PendingRead {
  std::mutex mutex;
  // Raised once result holds a future and lowered once its catalogue is installed, so a caller
  // that sees false can go straight to the catalogue.
  std::atomic<bool> waiting{false};
  std::future<ContentCatalogue> result;
};

PendingRead& pending() {
  static PendingRead p;
  return p;
}

void list_sprites(const std::string& dir, std::set<std::string, std::less<>>& names) {
  namespace fs = std::filesystem;
  // These two names count as sprites without needing a file in the folders.
  names = {"white", "ui_round"};
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  std::error_code ec;
  for (const char* sub : {"/sprites", "/sprites/ui"})
    for (const auto& e : fs::directory_iterator(dir + sub, ec))
      if (e.path().extension() == ".svg") names.insert(e.path().stem().string());
}

bool template_exists(std::string_view name) {
  return TemplateRegistry::instance().find(name) != nullptr;
}

// Failure to open and failure to parse both end as one message in errors and a false result, so a
// caller can skip the item and carry on.
template <class Read>
bool read_file(ContentCatalogue& c, const std::string& path, Read read) {
  std::string text, error;
  if (!read_text_file(path, text, &error)) {
    c.errors.push_back(error);
    return false;
  }
  DataReader reader(path);
  if (!read(reader, text)) {
    c.errors.push_back(reader.error());
    return false;
  }
  return true;
}

// Every NAME.json of a folder, each item named after its file.
template <class T, class Read>
void read_folder(ContentCatalogue& c, const std::string& folder,
                 std::map<std::string, T, std::less<>>& into, Read read) {
  for (const std::string& stem : json_stems(folder)) {
    const std::string path = folder + "/" + stem + ".json";
    if (!is_content_name(stem)) {
      c.errors.push_back(path + ": the file name is not a content name");
      continue;
    }
    // A fresh item for each file, stored only after a successful read, so a refused file leaves
    // nothing half-filled in the map.
    T item;
    if (read_file(c, path, [&](DataReader& r, const std::string& t) { return read(r, t, item); })) {
      item.name = stem;
      into.emplace(stem, std::move(item));
    }
  }
}

// The individual battle's sets name enemy castles; a name that is none is refused and the
// builder keeps its own sets. With the layouts left for later only the names are checked here
// (each layout is checked when it is read); the content check reads them all and checks all.
void check_individual_castles(ContentCatalogue& c, const std::string& path) {
  if (!c.tuning.individual.read) return;
  for (const IndividualEnemyTuning& d : c.tuning.individual.difficulty)
    for (const std::string& name : d.castles) {
      // While layouts are pending, a listed file name is enough; whether it is an enemy castle is
      // tested by the second check in read_every_castle.
      if (c.castles_pending && c.castle_files.count(name)) continue;
      const auto it = c.castles.find(name);
      if (it != c.castles.end() && !it->second.is_player()) continue;
      c.errors.push_back(path + ": \"" + name + "\" is no enemy castle layout");
      // One bad name resets the whole table, not just its entry. The loops are walking the very
      // data replaced here, so the function has to return at once.
      c.tuning.individual = IndividualBattleTuning{};
      return;
    }
}

// The callbacks hold a reference to c, so the result must not outlive that catalogue or be used
// after its contents are moved elsewhere.
LayoutNames layout_names(const ContentCatalogue& c) {
  LayoutNames n;
  n.template_exists = template_exists;
  n.sprite_exists = [&c](std::string_view s) { return c.sprite_exists(s); };
  n.landscape_exists = [&c](std::string_view l) { return c.landscape(l) != nullptr; };
  return n;
}

}  // namespace

// Returns null for an unknown or refused name. Though const, it can add to castles,
// castles_refused and errors, as a first request may read a file.
const CastleLayout* ContentCatalogue::castle(std::string_view name) const {
  auto it = castles.find(name);
  if (it != castles.end()) return &it->second;
  // A refused layout is remembered, so its file is not read again and its error is logged once
  // however often the castle is asked for.
  if (!castle_files.count(name) || castles_refused.count(name)) return nullptr;
  // Not read yet: read it now, against the tables already in place.
  const std::string path = assets_dir + "/castles/" + std::string(name) + ".json";
  CastleLayout layout;
  std::string text, error;
  bool ok = read_text_file(path, text, &error);
  if (ok) {
    DataReader reader(path);
    ok = read_castle_layout(reader, text, tuning, layout_names(*this), layout);
    if (!ok) error = reader.error();
  }
  if (!ok) {
    castles_refused.emplace(name);
    errors.push_back(error);
    log_error(error);
    return nullptr;
  }
  // The name comes from the request, which is also the file's stem and the map key, so the three
  // agree.
  layout.name = std::string(name);
  return &castles.emplace(std::string(name), std::move(layout)).first->second;
}

const Landscape* ContentCatalogue::landscape(std::string_view name) const {
  auto it = landscapes.find(name);
  return it == landscapes.end() ? nullptr : &it->second;
}

bool ContentCatalogue::sprite_exists(std::string_view name) const {
  return sprite_files.count(name) > 0;
}

namespace {

// Reads and checks every file. Touches nothing shared but the template registry, which it only
// reads (it is filled before any content is read), so it may run on a thread of its own.
ContentCatalogue read_content(const std::string& assets_dir, CastleReading reading) {
  // The order of the steps matters: sprites are listed before the checks that look them up,
  // materials come before castles, and landscapes come before layouts that may name them.
  ContentCatalogue c;
  c.assets_dir = assets_dir;
  list_sprites(assets_dir, c.sprite_files);

  const std::string tuning = assets_dir + "/tuning/";
  read_file(c, tuning + "materials.json",
            [&](DataReader& r, const std::string& t) { return read_materials(r, t, c.tuning); });
  read_file(c, tuning + "ammunition.json",
            [&](DataReader& r, const std::string& t) { return read_ammunition(r, t, c.tuning); });
  read_file(c, tuning + "blasts.json",
            [&](DataReader& r, const std::string& t) { return read_blasts(r, t, c.tuning); });
  read_file(c, tuning + "enemy_cannon.json",
            [&](DataReader& r, const std::string& t) { return read_enemy_cannon(r, t, c.tuning); });
  // A kind with an unknown template or icon is reported but stays in the table.
  for (const auto& kind : c.tuning.ammunition) {
    if (!template_exists(kind.template_name))
      c.errors.push_back(tuning + "ammunition.json: kind " + kind.kind + " names no template \"" +
                         kind.template_name + "\"");
    if (!c.sprite_exists(kind.icon))
      c.errors.push_back(tuning + "ammunition.json: kind " + kind.kind + " names no sprite \"" +
                         kind.icon + "\"");
  }
  for (const auto& [name, m] : c.tuning.materials)
    if (!template_exists(m.template_name))
      c.errors.push_back(tuning + "materials.json: material " + name + " names no template \"" +
                         m.template_name + "\"");

  read_file(c, tuning + "individual_battle.json", [&](DataReader& r, const std::string& t) {
    return read_individual_battle(r, t, c.tuning);
  });

  LandscapeNames lnames;
  lnames.template_exists = template_exists;
  lnames.sprite_exists = [&c](std::string_view s) { return c.sprite_exists(s); };
  read_folder(c, assets_dir + "/landscapes", c.landscapes,
              [&](DataReader& r, const std::string& t, Landscape& l) {
                return read_landscape(r, t, lnames, l);
              });
  // Castles are made of materials: without the materials table none can be read.
  if (!c.tuning.materials.empty()) {
    for (const std::string& stem : json_stems(assets_dir + "/castles")) {
      if (is_content_name(stem))
        c.castle_files.insert(stem);
      else
        c.errors.push_back(assets_dir + "/castles/" + stem + ".json" +
                           ": the file name is not a content name");
    }
    // Set even for a full read and cleared when that is done; with WhenNeeded it stays set until
    // read_every_castle.
    c.castles_pending = true;
    if (reading == CastleReading::AllAtOnce) {
      const LayoutNames names = layout_names(c);
      for (const std::string& stem : c.castle_files) {
        CastleLayout l;
        if (read_file(c, assets_dir + "/castles/" + stem + ".json",
                      [&](DataReader& r, const std::string& t) {
                        return read_castle_layout(r, t, c.tuning, names, l);
                      })) {
          l.name = stem;
          c.castles.emplace(stem, std::move(l));
        } else {
          c.castles_refused.insert(stem);
        }
      }
      c.castles_pending = false;
    }
  }
  // Runs after the castle step because it needs either the layouts or at least the list of their
  // files.
  check_individual_castles(c, tuning + "individual_battle.json");
  for (const std::string& stem : json_stems(assets_dir + "/leagues")) {
    LeagueTable t;
    const std::string path = assets_dir + "/leagues/" + stem + ".json";
    if (read_file(c, path, [&](DataReader& r, const std::string& s) {
          return read_league_table(r, s, t);
        })) {
      // The league number inside the file is the key, not the file name. When two files give the
      // same league, the first one read stays.
      if (c.leagues.count(t.league))
        c.errors.push_back(path + ": league " + std::to_string(t.league) + " is given twice");
      else
        c.leagues.emplace(t.league, std::move(t));
    }
  }
  return c;
}

// The templates look their data up when they build, so a reload keeps them.
void add_castle_template(std::string_view name) {
  auto& reg = TemplateRegistry::instance();
  const std::string t = castle_template(name);
  if (!reg.find(t))
    reg.add(t, [name = std::string(name)](GameObject& root) {
      if (const CastleLayout* l = content().castle(name)) CastleRaising::raise(root, *l);
    });
}

// Puts a finished read in place, registers its templates and logs what it refused.
bool install(ContentCatalogue read) {
  ContentCatalogue& c = catalogue();
  // Replaces everything at once. The catalogue object keeps its address, but pointers to layouts
  // or landscapes taken from the previous contents must not be used after this.
  c = std::move(read);
  auto& reg = TemplateRegistry::instance();
  // After a WhenNeeded read castles is empty, so this registers nothing and the source below
  // supplies the templates.
  for (const auto& [name, layout] : c.castles) add_castle_template(name);
  // A castle not read yet becomes a template when first asked for, if its layout reads.
  reg.add_source(castle_template(""), [](std::string_view t) {
    const std::string_view name = t.substr(castle_template("").size());
    if (content().castle(name)) add_castle_template(name);
  });
  for (const auto& [name, landscape] : c.landscapes)
    if (!reg.find(landscape_template(name)))
      reg.add(landscape_template(name), [name = name](GameObject& root) {
        if (const Landscape* l = content().landscape(name)) build_landscape(root, *l);
      });
  for (const std::string& e : c.errors) log_error(e);
  return c.errors.empty();
}

// Waits for a read started earlier, if any, and puts it in place.
void finish_pending() {
  PendingRead& p = pending();
  if (!p.waiting.load(std::memory_order_acquire)) return;
  std::lock_guard lock(p.mutex);
  if (!p.waiting.load(std::memory_order_relaxed)) return;
  // Blocks until the background read ends. Nothing in install may call content here: waiting is
  // still set, so the same thread would try to lock the mutex again.
  install(p.result.get());
  // Lowered only after the install; earlier, another thread could pass the first test and use a
  // catalogue still being replaced.
  p.waiting.store(false, std::memory_order_release);
}

}  // namespace

// The first call after start_loading_content may block until that read is done; later calls cost
// one atomic load.
const ContentCatalogue& content() {
  finish_pending();
  return catalogue();
}

bool load_content(const std::string& assets_dir, CastleReading castles) {
  finish_pending();
  ContentCatalogue& c = catalogue();
  // A folder already in place is not read again, so edits on disk go unnoticed. The result still
  // reports the errors collected so far.
  if (!c.assets_dir.empty() && c.assets_dir == assets_dir) {
    if (castles == CastleReading::AllAtOnce) return read_every_castle();
    return c.errors.empty();
  }
  return install(read_content(assets_dir, castles));
}

// Reads the layouts still missing; those already read come straight from the map. Returns false if
// the catalogue holds any error, old or new.
bool read_every_castle() {
  finish_pending();
  ContentCatalogue& c = catalogue();
  if (c.castles_pending) {
    for (const std::string& name : c.castle_files)
      if (c.castle(name)) add_castle_template(name);
    // Cleared before the check below, which would otherwise accept any listed file name without
    // looking at its layout.
    c.castles_pending = false;
    // Earlier errors were logged by install or castle, so only those the check adds from this
    // index on are logged.
    const std::size_t known = c.errors.size();
    check_individual_castles(c, c.assets_dir + "/tuning/individual_battle.json");
    for (std::size_t i = known; i < c.errors.size(); ++i) log_error(c.errors[i]);
  }
  return c.errors.empty();
}

void start_loading_content(const std::string& assets_dir) {
  // An earlier read is installed first, so its result is not overwritten unused; this can block.
  finish_pending();
  const ContentCatalogue& c = catalogue();
  if (!c.assets_dir.empty() && c.assets_dir == assets_dir) return;
  PendingRead& p = pending();
  std::lock_guard lock(p.mutex);
  // The folder name is copied into the task, which may still be running after the caller's string
  // is gone.
  p.result = std::async(std::launch::async, [assets_dir] {
    return read_content(assets_dir, CastleReading::WhenNeeded);
  });
  // Raised last, so that a thread seeing it also sees the future stored above.
  p.waiting.store(true, std::memory_order_release);
}

bool finish_loading_content() {
  return content().errors.empty();
}

// Checks a layout against the current tables without adding it to the catalogue or to its errors.
// The name is the file's stem: some/folder/keep.json becomes keep.
bool read_castle_file(const std::string& path, CastleLayout& out, std::string* error) {
  std::string text;
  if (!read_text_file(path, text, error)) return false;
  DataReader reader(path);
  if (!read_castle_layout(reader, text, content().tuning, layout_names(content()), out)) {
    if (error) *error = reader.error();
    return false;
  }
  out.name = std::filesystem::path(path).stem().string();
  return true;
}

}  // namespace kb

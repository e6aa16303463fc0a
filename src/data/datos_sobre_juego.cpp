#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"

#include <array>
#include <exception>

#include "data/castle_number_receiver.h"
#include "data/datosaguardar.h"
#include "data/level_receiver.h"
#include "data/save_file.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/advertising.h"
#include "platform/services/data_folder.h"

namespace kb {

namespace {
constexpr const char* kSaveFileName = "datossfhy.dagoficialalfa";
}

// --- persistence

Datosaguardar DatosSobreJuego::to_record() const {
  Datosaguardar r;
#define KB_OUT_STR(m, f) r.m = f;
#define KB_OUT_BOOL(m, f) r.m = f;
#define KB_OUT_INT(m, f) r.m = f;
#define KB_OUT_INT_FILE_ONLY(m) r.m = 0;
#define KB_OUT_BOOLS(m, f, n) r.m = f.items();
#define KB_OUT_INTS(m, f, n) r.m = f.items();
  KB_DATOSAGUARDAR_MEMBERS(KB_OUT_STR, KB_OUT_BOOL, KB_OUT_INT, KB_OUT_INT_FILE_ONLY, KB_OUT_BOOLS,
                           KB_OUT_INTS)
  return r;
}

void DatosSobreJuego::apply_record(Datosaguardar& r) {
  r.normalize_loaded();  // a load has done it already; a record from elsewhere gets it here
#define KB_IN_STR(m, f) f = std::move(r.m);
#define KB_IN_BOOL(m, f) f = r.m;
#define KB_IN_INT(m, f) f = r.m;
#define KB_IN_INT_FILE_ONLY(m)
#define KB_IN_BOOLS(m, f, n) f.replace(std::move(*r.m));
#define KB_IN_INTS(m, f, n) f.replace(std::move(*r.m));
  KB_DATOSAGUARDAR_MEMBERS(KB_IN_STR, KB_IN_BOOL, KB_IN_INT, KB_IN_INT_FILE_ONLY, KB_IN_BOOLS,
                           KB_IN_INTS)
}

void DatosSobreJuego::apply_fresh_start() {
  numerovideosr = 2;
  numerobatallatiempo = 2;
  oro = 5000;
  bombagranded = bombatiempod = bombatripled = bombaquintuple = bombacombo = bombademolition =
      bombapenetrante = 15;
  bombanuclear = 7;
}

void DatosSobreJuego::Guardar() {
  // A failed save must never take the game down: the old file stays, the error is logged and
  // told once until a save works again, and the save is tried again at the next frame.
  if (!save_file_) save_file_ = std::make_unique<SaveFile>(rutadearchivo);
  save_pending_ = false;
  std::string error;
  SaveFile::Write result = SaveFile::Write::Failed;
  try {
    std::array<nrbf::MemberView, Datosaguardar::kMemberCount> views;
    std::size_t i = 0;
    using nrbf::MemberView;
#define KB_VIEW_STR(m, f) views[i++] = f ? MemberView::of_string(*f) : MemberView::of_null();
#define KB_VIEW_BOOL(m, f) views[i++] = MemberView::of_bool(f);
#define KB_VIEW_INT(m, f) views[i++] = MemberView::of_int32(f);
#define KB_VIEW_INT_FILE_ONLY(m) views[i++] = MemberView::of_int32(0);
#define KB_VIEW_BOOLS(m, f, n) views[i++] = MemberView::of_bools(f.span());
#define KB_VIEW_INTS(m, f, n) views[i++] = MemberView::of_int32s(f.span());
    KB_DATOSAGUARDAR_MEMBERS(KB_VIEW_STR, KB_VIEW_BOOL, KB_VIEW_INT, KB_VIEW_INT_FILE_ONLY,
                             KB_VIEW_BOOLS, KB_VIEW_INTS)
    std::vector<std::uint8_t> bytes;
    nrbf::write_record(Datosaguardar::schema(), views, bytes);
    if (bytes.size() > nrbf::kMaxInputBytes) {
      // What a load accepts always fits; only a store changed by other means can grow this far,
      // and a file the next start would refuse must not replace a good one. Trying again would
      // not help.
      error = "the record would take " + std::to_string(bytes.size()) +
              " bytes, more than a save file may hold";
    } else {
      result = save_file_->write(bytes, error);
      save_pending_ = result == SaveFile::Write::Failed;
    }
  } catch (const std::exception& e) {
    error = e.what();
    save_pending_ = true;
  }
  if (result == SaveFile::Write::Written) {
    if (save_error_logged_) log_info("saving works again: ", rutadearchivo);
    save_error_logged_ = false;
    return;
  }
  if (result == SaveFile::Write::Blocked) {
    if (!save_error_logged_ && save_file_->blocked() == SaveFile::Block::AlreadyRunning)
      tell({SaveNotice::Kind::AlreadyRunning, save_file_->folder(), {}, false});
    save_error_logged_ = true;  // the file said why when it was blocked
    return;
  }
  if (!save_error_logged_) {
    log_error("could not save the game: ", error);
    tell({SaveNotice::Kind::NotSaved, rutadearchivo, error, false});
  }
  save_error_logged_ = true;
  retry_in_frames_ = 1;
}

void DatosSobreJuego::on_frame() {
  if (!save_pending_ || --retry_in_frames_ > 0) return;
  Guardar();
  if (save_pending_) retry_in_frames_ = 60;
}

void DatosSobreJuego::Cargar() {
  save_file_ = std::make_unique<SaveFile>(rutadearchivo);
  SaveLoad loaded = save_file_->load();
  if (loaded.source != SaveLoad::Source::None) {
    apply_record(loaded.record);
  } else {
    // No file at all, or none that could be read: the player starts afresh rather than with no
    // gold and no ammunition.
    apply_fresh_start();
  }
  if (save_file_->blocked() == SaveFile::Block::AlreadyRunning)
    tell({SaveNotice::Kind::AlreadyRunning, save_file_->folder(), {}, false});
  if (!loaded.unusable_path.empty())
    tell({SaveNotice::Kind::Unopenable, loaded.unusable_path, loaded.unusable_reason, false});
  if (!loaded.damaged_kept_at.empty())
    tell({SaveNotice::Kind::Damaged,
          loaded.damaged_kept_at.front(),
          {},
          loaded.source == SaveLoad::Source::Backup});
  if (save_file_->blocked() != SaveFile::Block::None) save_error_logged_ = true;
}

void DatosSobreJuego::tell(SaveNotice notice) {
  save_notices_.push_back(std::move(notice));
}

std::optional<DatosSobreJuego::SaveNotice> DatosSobreJuego::take_save_notice() {
  if (save_notices_.empty()) return std::nullopt;
  SaveNotice n = std::move(save_notices_.front());
  save_notices_.erase(save_notices_.begin());
  return n;
}

bool DatosSobreJuego::saving_blocked() const {
  return save_file_ && save_file_->blocked() != SaveFile::Block::None;
}

DatosSobreJuego::DatosSobreJuego() = default;
DatosSobreJuego::~DatosSobreJuego() = default;

// --- castles

void DatosSobreJuego::comprar(bool& owned, std::int32_t price, std::int32_t& selection,
                              std::int32_t value) {
  if (owned) {
    selection = value;
    Guardar();
  } else if (oro >= price) {
    oro -= price;  // cannot overflow: 0 <= price <= oro
    owned = true;
    selection = value;
    Guardar();
  }
}

void DatosSobreJuego::ponercomprarcastillo1() {
  numerocastillo = 1;
  Guardar();
}
void DatosSobreJuego::comprarcastillo2() {
  comprar(gcomprado2, 10000, numerocastillo, 2);
}
void DatosSobreJuego::comprarcastillo3() {
  comprar(gcomprado3, 20000, numerocastillo, 3);
}
void DatosSobreJuego::comprarcastillo4() {
  comprar(gcomprado4, 30000, numerocastillo, 4);
}
void DatosSobreJuego::comprarcastillo5() {
  comprar(gcomprado5, 40000, numerocastillo, 5);
}
void DatosSobreJuego::comprarcastillo6() {
  comprar(gcomprado6, 50000, numerocastillo, 6);
}
void DatosSobreJuego::comprarcastillo7() {
  comprar(gcomprado7, 80000, numerocastillo, 7);
}
void DatosSobreJuego::comprarcastillo8() {
  comprar(gcomprado8, 100000, numerocastillo, 8);
}
void DatosSobreJuego::comprarcastillo9() {
  comprar(gcomprado9, 40000, numerocastillolaser, 1);
}
void DatosSobreJuego::comprarcastillo10() {
  comprar(gcomprado10, 50000, numerocastillolaser, 2);
}
void DatosSobreJuego::comprarcastillo11() {
  comprar(gcomprado11, 70000, numerocastillolaser, 3);
}
void DatosSobreJuego::comprarcastillo12() {
  comprar(gcomprado12, 80000, numerocastillolaser, 4);
}
void DatosSobreJuego::comprarcastillo13() {
  comprar(gcomprado13, 7000, numerocastillomisil, 1);
}
void DatosSobreJuego::comprarcastillo14() {
  comprar(gcomprado14, 50000, numerocastillomisil, 2);
}
void DatosSobreJuego::comprarcastillo15() {
  comprar(gcomprado15, 70000, numerocastillomisil, 3);
}
void DatosSobreJuego::comprarcastillo16() {
  comprar(gcomprado16, 80000, numerocastillomisil, 4);
}

// --- levels

void DatosSobreJuego::seleccionarnivelahora(int numero, int numero2, int liga) {
  numernivelyw = numero;
  numerosiguientenivel = numero2;
  picked_level_league = liga;
}

void DatosSobreJuego::abrir_nivel(LevelFlags& league) {
  // Only levels 0..83 exist; the array may be shorter (an old save), then it grows to 84.
  if (numerosiguientenivel >= 0 && numerosiguientenivel < 84)
    league.set(numerosiguientenivel, true);
}
void DatosSobreJuego::subirnivel() {
  abrir_nivel(recorrer);
}
void DatosSobreJuego::subirnivel2() {
  abrir_nivel(recorrer2);
}
void DatosSobreJuego::subirnivel3() {
  abrir_nivel(recorrer3);
}
void DatosSobreJuego::subirnivel4() {
  abrir_nivel(recorrer4);
}
void DatosSobreJuego::subirnivel5() {
  abrir_nivel(recorrer5);
}

// --- hand-over to the battle builders
//
// Each looks up the builder's object by tag and writes the selection into its component. The
// builders come with the battle kinds; until a builder's class exists its line stays a wiring
// point (marked WIRING) and the method finds the object and does nothing more.

void DatosSobreJuego::actualizar() {
  GameObject* o = world().find_with_tag("individibata");
  if (!o) return;
  if (auto* builder = o->get<CastleNumberReceiver>())
    builder->receive_castle_number(numerocastillo);
}

void DatosSobreJuego::actualizar137() {
  GameObject* o = world().find_with_tag("CAAN");
  if (!o) return;
  if (auto* builder = o->get<CastleNumberReceiver>())
    builder->receive_castle_number(numerocastillo);
}

void DatosSobreJuego::actualizar1378() {
  GameObject* o = world().find_with_tag("objetodesgaste");
  if (!o) return;
  if (auto* builder = o->get<CastleNumberReceiver>())
    builder->receive_castle_number(numerocastillo);
}

void DatosSobreJuego::actualizarelnivel() {
  GameObject* o = world().find_with_tag("aire");
  if (!o) return;
  if (auto* loader = o->get<LevelReceiver>()) loader->receive_level(numernivelyw, numerocastillo);
}

// --- lifecycle

void DatosSobreJuego::on_create() {
  // Exactly one store may exist. A scene that creates another (the kept one from the boot scene
  // is already there) loses the new one at once, before it can load or save anything.
  for (DatosSobreJuego* other : world().find_components<DatosSobreJuego>()) {
    if (other != this && !other->destroyed() && !other->removed_as_second_) {
      log_warn("a second game data store was created on \"", game_object().name(),
               "\"; it removes itself");
      removed_as_second_ = true;
      world().destroy(game_object());
      return;
    }
  }
  recorrer.fill(false);
  recorrer2.fill(false);
  recorrer3.fill(false);
  recorrer4.fill(false);
  recorrer5.fill(false);
  recorrerpremio.fill(false);
  puntos1.fill(0);
  puntos2.fill(0);
  puntos3.fill(0);
  puntos4.fill(0);
  puntos5.fill(0);
  log_info("data folder: ", data_folder(world()).path());
  rutadearchivo = data_folder(world()).file(kSaveFileName);
  world().keep_across_loads(game_object());
}

void DatosSobreJuego::on_start() {
  if (removed_as_second_) return;
  advertising(world()).initialize([] {});
  recorrer.set(0, true);
  recorrer2.set(0, true);
  recorrer3.set(0, true);
  recorrer4.set(0, true);
  recorrer5.set(0, true);
  Cargar();
}

DatosSobreJuego* DatosSobreJuego::find_by_name(const World& world) {
  GameObject* o = world.find(names::kGamemanager);
  return o ? o->get<DatosSobreJuego>() : nullptr;
}

DatosSobreJuego* DatosSobreJuego::find_by_tag(const World& world) {
  GameObject* o = world.find_with_tag(tags::kGameController);
  return o ? o->get<DatosSobreJuego>() : nullptr;
}

}  // namespace kb

#pragma once
// The save record: the members of the save file's one object, in file order. Every member mirrors
// a saved field of the game data store under a name of its own.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/nrbf.h"

namespace kb {

// One row per member, in file order: STR/BOOL/INT(member, store field), INT_FILE_ONLY(member) for
// the two members no field backs (always written as 0, ignored on load), BOOLS/INTS(member, store
// field, standard length) for the arrays. Note that the manual missiles come before the automatic
// ones here, the other way round from the store.
#define KB_DATOSAGUARDAR_MEMBERS(STR, BOOL, INT, INT_FILE_ONLY, BOOLS, INTS) \
  STR(fecharecomp, fecharecompen)                                            \
  BOOL(empiezalosretos, empiezaretoss)                                       \
  STR(fechadesumi, fechasuministros)                                         \
  BOOL(empielossuministr, empiezasuminstros)                                 \
  INT(numesuminis, numerosumistrs)                                           \
  INT(oro, oro)                                                              \
  INT(numerbatatiempo, numerobatallatiempo)                                  \
  INT(numerovidereward, numerovideosr)                                       \
  STR(fechasuninstrreward, fechasumireward)                                  \
  BOOL(empiezasumirewarde, empiezasumireward)                                \
  INT(numerocastillo, numerocastillo)                                        \
  INT(numerocastillolaser, numerocastillolaser)                              \
  INT(numerocastillomisil, numerocastillomisil)                              \
  INT(ganar, partidasganadas)                                                \
  INT(perdidas, partidaperdida)                                              \
  INT(niveltiempoparganasg, niveltiempoparganas)                             \
  INT(niveltiempoparperdidasg, niveltiempoparperdidas)                       \
  INT(facilniganar, facilnivelganar)                                         \
  INT(facilniperder, facilnivelperder)                                       \
  INT(medioniganar, medionivelganar)                                         \
  INT(medioniperder, medionivelperder)                                       \
  INT(dificilnivganar, dificilnivelganar)                                    \
  INT(dificilnivperder, dificilnivelperder)                                  \
  INT(lasernivganar, lasernganar)                                            \
  INT(lasernivperder, lasernperder)                                          \
  INT(misilnivganar, misilnganar)                                            \
  INT(misilnivperder, misilnperder)                                          \
  INT_FILE_ONLY(nivel5parganasg)                                             \
  INT_FILE_ONLY(nivel5parperdidasg)                                          \
  BOOL(gcomprado2, gcomprado2)                                               \
  BOOL(gcomprado3, gcomprado3)                                               \
  BOOL(gcomprado4, gcomprado4)                                               \
  BOOL(gcomprado5, gcomprado5)                                               \
  BOOL(gcomprado6, gcomprado6)                                               \
  BOOL(gcomprado7, gcomprado7)                                               \
  BOOL(gcomprado8, gcomprado8)                                               \
  BOOL(gcomprado9, gcomprado9)                                               \
  BOOL(gcomprado10, gcomprado10)                                             \
  BOOL(gcomprado11, gcomprado11)                                             \
  BOOL(gcomprado12, gcomprado12)                                             \
  BOOL(gcomprado13, gcomprado13)                                             \
  BOOL(gcomprado14, gcomprado14)                                             \
  BOOL(gcomprado15, gcomprado15)                                             \
  BOOL(gcomprado16, gcomprado16)                                             \
  INT(bombagrandeguard, bombagranded)                                        \
  INT(bombatiempodguard, bombatiempod)                                       \
  INT(bombatripledguard, bombatripled)                                       \
  INT(bombaquintupledatos, bombaquintuple)                                   \
  INT(bombacombodatos, bombacombo)                                           \
  INT(bombademolitiondatos, bombademolition)                                 \
  INT(bombapenetrantedatos, bombapenetrante)                                 \
  INT(bombanucleardatos, bombanuclear)                                       \
  INT(misilmanuel, misilmanual)                                              \
  INT(misilautomatice, misilautomatic)                                       \
  BOOLS(recorrerni, recorrer, 84)                                            \
  BOOLS(recorrerni2, recorrer2, 84)                                          \
  BOOLS(recorrerni3, recorrer3, 84)                                          \
  BOOLS(recorrerni4, recorrer4, 84)                                          \
  BOOLS(recorrerni5, recorrer5, 84)                                          \
  INTS(puntitos1, puntos1, 84)                                               \
  INTS(puntitos2, puntos2, 84)                                               \
  INTS(puntitos3, puntos3, 84)                                               \
  INTS(puntitos4, puntos4, 84)                                               \
  INTS(puntitos5, puntos5, 84)                                               \
  BOOLS(recorrerpremioguard, recorrerpremio, 80)                             \
  BOOL(desblo2, desbloquera2)                                                \
  BOOL(desblo3, desbloquera3)                                                \
  BOOL(desblo4, desbloquera4)                                                \
  BOOL(desblo5, desbloquera5)                                                \
  BOOL(desblo6, desbloquera6)                                                \
  BOOL(desblo7, desbloquera7)                                                \
  BOOL(desblo8, desbloquera8)                                                \
  BOOL(desblo9, desbloquera9)                                                \
  BOOL(desblo10, desbloquera10)                                              \
  BOOL(desblo11, desbloquera11)                                              \
  BOOL(desblo12, desbloquera12)                                              \
  INT(nivelnumero1, nivelnum1)                                               \
  INT(nivelnumero2, nivelnum2)                                               \
  INT(nivelnumero3, nivelnum3)                                               \
  INT(nivelnumero4, nivelnum4)                                               \
  INT(nivelnumero5, nivelnum5)                                               \
  INT(nivelnumero6, nivelnum6)                                               \
  INT(nivelnumero7, nivelnum7)                                               \
  INT(nivelnumero8, nivelnum8)                                               \
  INT(nivelnumero9, nivelnum9)                                               \
  INT(nivelnumero10, nivelnum10)                                             \
  INT(nivelnumero11, nivelnum11)                                             \
  INT(nivelnumero12, nivelnum12)                                             \
  BOOL(gcomprado17, gcomprado17)                                             \
  BOOL(gcomprado18, gcomprado18)                                             \
  BOOL(gcomprado19, gcomprado19)                                             \
  BOOL(gcomprado20, gcomprado20)                                             \
  BOOL(gcomprado21, gcomprado21)                                             \
  BOOL(gcomprado22, gcomprado22)                                             \
  BOOL(gcomprado23, gcomprado23)                                             \
  BOOL(gcomprado24, gcomprado24)                                             \
  BOOL(gcomprado25, gcomprado25)                                             \
  BOOLS(recorrer6, recorrer6, 84)                                            \
  BOOLS(recorrer7, recorrer7, 84)                                            \
  BOOLS(recorrer8, recorrer8, 84)                                            \
  BOOLS(recorrer9, recorrer9, 84)                                            \
  INTS(puntos6, puntos6, 84)                                                 \
  INTS(puntos7, puntos7, 84)                                                 \
  INTS(puntos8, puntos8, 84)                                                 \
  INTS(puntos9, puntos9, 84)                                                 \
  BOOLS(recorrerpremionuevo, recorrerpremionuevo, 100)                       \
  INT(utillizarnivel, utillizarnivel)                                        \
  INT(bombacongeladora, bombacongeladora)                                    \
  INT(bombafuego, bombafuego)                                                \
  INT(bombaterremoto, bombaterremoto)                                        \
  INT(bombamultiple, bombamultiple)                                          \
  INT(bombaracimo, bombaracimo)                                              \
  INT(bombatraca, bombatraca)                                                \
  INT(bombarebote, bombarebote)                                              \
  INT(bombanucleartriple, bombanucleartriple)                                \
  STR(fechasuministrosnuevos, fechasuministrosnuevos)                        \
  BOOL(empiezasuminstrosnuevos, empiezasuminstrosnuevos)                     \
  INT(numerosumistrsnuevos, numerosumistrsnuevos)

struct Datosaguardar {
  using Bools = std::optional<std::vector<std::uint8_t>>;  // nullopt: a null array in the file
  using Ints = std::optional<std::vector<std::int32_t>>;

#define KB_DECLARE_STR(m, f) std::optional<std::string> m;
#define KB_DECLARE_BOOL(m, f) bool m = false;
#define KB_DECLARE_INT(m, f) std::int32_t m = 0;
#define KB_DECLARE_INT_FILE_ONLY(m) std::int32_t m = 0;
#define KB_DECLARE_BOOLS(m, f, n) Bools m = std::vector<std::uint8_t>(n);
#define KB_DECLARE_INTS(m, f, n) Ints m = std::vector<std::int32_t>(n);
  KB_DATOSAGUARDAR_MEMBERS(KB_DECLARE_STR, KB_DECLARE_BOOL, KB_DECLARE_INT,
                           KB_DECLARE_INT_FILE_ONLY, KB_DECLARE_BOOLS, KB_DECLARE_INTS)
#undef KB_DECLARE_STR
#undef KB_DECLARE_BOOL
#undef KB_DECLARE_INT
#undef KB_DECLARE_INT_FILE_ONLY
#undef KB_DECLARE_BOOLS
#undef KB_DECLARE_INTS

  static constexpr std::size_t kMemberCount = 118;
  // The class name, the library record's text and the 118 members with their types.
  static const nrbf::ClassSchema& schema();

  // The whole file for this record, appended to `out`.
  void serialize(std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> serialize() const;
  // One view per member, in file order (for the writer).
  void views(std::span<nrbf::MemberView, kMemberCount> out) const;

  // Reads a whole file: the record, or nullopt with `error` saying why.
  static std::optional<Datosaguardar> from_bytes(std::span<const std::uint8_t> data,
                                                 std::string& error);
  // A save file as the game takes it in: read, then normalised (below), and refused when the
  // normalised record could not be written back within the size a save file may have.
  static std::optional<Datosaguardar> load_from_bytes(std::span<const std::uint8_t> data,
                                                      std::string& error);
  // What a load makes of a record read from a file, so that no file can lock the player out or
  // leave the shops and battles disagreeing: level 0 of every league open; every array at least
  // its standard length (a shorter or null one is padded with closed levels and no stars, a
  // longer one keeps its entries); castle selections outside 1..8 (cannon) and 1..4 (laser,
  // missile) back to 1.
  void normalize_loaded();
  // The same into an existing record; on failure `out` is left untouched.
  static bool parse(std::span<const std::uint8_t> data, Datosaguardar& out, std::string& error);
  // Takes the members of a successful read (schema order).
  void assign(nrbf::ReadResult&& read);

  bool operator==(const Datosaguardar&) const = default;

  Datosaguardar() = default;

 private:
  // A record whose arrays are all null, to be filled from a file (saves allocating the
  // standard arrays only to replace them).
  struct Unfilled {};
  explicit Datosaguardar(Unfilled);
};

}  // namespace kb

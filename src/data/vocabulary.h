#pragma once
// The game's one vocabulary: the tags, layers and scene names that code and content files share.
// Content readers refuse a tag or scene name that is not listed here.
#include <string_view>

namespace kb {

namespace tags {
inline constexpr const char* kGameController = "GameController";  // the game data store's object
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kCanvasbueno = "canvasbueno";  // the battle controller's object
// Battle builders: the tag of the builder's own object marks the battle kind.
inline constexpr const char* kIndividibata = "individibata";
inline constexpr const char* kCAAN = "CAAN";
inline constexpr const char* kObjetodesgaste = "objetodesgaste";
inline constexpr const char* kAire = "aire";
inline constexpr const char* kGamemanajerdenivlleparabombas = "gamemanajerdenivlleparabombas";
inline constexpr const char* kObjetodesgastedeniveles = "objetodesgastedeniveles";
inline constexpr const char* kBatallaturnos = "batallaturnos";  // marker of a turn battle
inline constexpr const char* kCastillomio = "castillomio";
inline constexpr const char* kCastilloenemigo = "castilloenemigo";
inline constexpr const char* kCanon1 = "canon1";  // bodies of the player's weapons
inline constexpr const char* kCanon2 = "canon2";  // bodies of the enemy's weapons
inline constexpr const char* kSoldadonuestro = "soldadonuestro";
inline constexpr const char* kSoldadoenemigo = "soldadoenemigo";
inline constexpr const char* kTablacorte = "tablacorte";        // wooden planks
inline constexpr const char* kColumnas = "columnas";            // stone columns
inline constexpr const char* kColumnasmetal = "columnasmetal";  // iron beams
inline constexpr const char* kTnT = "TnT";
inline constexpr const char* kSuelo = "suelo";
inline constexpr const char* kProjectil = "projectil";
inline constexpr const char* kProyectilenemigo = "proyectilenemigo";
inline constexpr const char* kMuniuciontirachinas = "muniuciontirachinas";
inline constexpr const char* kRespawn = "Respawn";  // what missile defence and the shield destroy
inline constexpr const char* kMontanaobstaculo = "montanaobstaculo";
inline constexpr const char* kParacanvas = "paracanvas";    // weapon control panels
inline constexpr const char* kApuntadores = "apuntadores";  // aim markers
inline constexpr const char* kControlpublicid = "controlpublicid";
inline constexpr const char* kControlpublireward = "controlpublireward";
inline constexpr const char* kObjetovaciomenu = "objetovaciomenu";
inline constexpr const char* kObjetoloading = "objetoloading";
inline constexpr const char* kInstanciadordetirachinas1 = "instanciadordetirachinas1";
// What the league round cleaner removes between rounds, beside the enemy castle, mountains and TNT.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMimisill = "mimisill";
inline constexpr const char* kCanonenemigoinsta = "canonenemigoinsta";
inline constexpr const char* kFinish = "Finish";

inline constexpr std::string_view kAll[] = {kGameController,
                                            kMainCamera,
                                            kCanvasbueno,
                                            kIndividibata,
                                            kCAAN,
                                            kObjetodesgaste,
                                            kAire,
                                            kGamemanajerdenivlleparabombas,
                                            kObjetodesgastedeniveles,
                                            kBatallaturnos,
                                            kCastillomio,
                                            kCastilloenemigo,
                                            kCanon1,
                                            kCanon2,
                                            kSoldadonuestro,
                                            kSoldadoenemigo,
                                            kTablacorte,
                                            kColumnas,
                                            kColumnasmetal,
                                            kTnT,
                                            kSuelo,
                                            kProjectil,
                                            kProyectilenemigo,
                                            kMuniuciontirachinas,
                                            kRespawn,
                                            kMontanaobstaculo,
                                            kParacanvas,
                                            kApuntadores,
                                            kControlpublicid,
                                            kControlpublireward,
                                            kObjetovaciomenu,
                                            kObjetoloading,
                                            kInstanciadordetirachinas1,
                                            kPlayer,
                                            kMimisill,
                                            kCanonenemigoinsta,
                                            kFinish};

// True for "" (untagged) and every tag above.
constexpr bool is_known(std::string_view tag) {
  if (tag.empty()) return true;
  for (auto t : kAll)
    if (t == tag) return true;
  return false;
}
}  // namespace tags

namespace names {
inline constexpr const char* kGamemanager = "Gamemanager";  // the game data store's object
}  // namespace names

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRays = 2;  // ray casts pass through; tap shapes of weapons live here
// Shots of both sides: they never strike each other (split fragments are born on their bomb).
inline constexpr int kProjectiles = 8;
// The limbs of soldiers: a rag doll's parts never strike each other.
inline constexpr int kRagdoll = 9;
// Detection and blast areas of the missiles, stations and turrets: beams pass through them.
inline constexpr int kDetectors = 10;
constexpr bool is_known(int layer) {
  return layer == kDefault || layer == kIgnoreRays || layer == kProjectiles || layer == kRagdoll ||
         layer == kDetectors;
}
}  // namespace layers

// Every scene the game loads, by name.
namespace escenas {
inline constexpr const char* kBoot = "boot";
inline constexpr const char* kMenuPrincipal = "Scenemenudespuesdecarga";
inline constexpr const char* kIndividual = "SceneFACIL";
inline constexpr const char* kTiempo = "SceneDIFICIL";
inline constexpr const char* kLiga1Batalla = "Scenemision1";
inline constexpr const char* kLiga2Batalla = "Scenemision6";
inline constexpr const char* kLiga3Batalla = "Scenemision7";
inline constexpr const char* kLiga4Batalla = "batallalaser";
inline constexpr const char* kLiga5Batalla = "Scenemision2";
inline constexpr const char* kLiga1Mapa = "menuliga1";
inline constexpr const char* kLiga2Mapa = "menuliga22";
inline constexpr const char* kLiga3Mapa = "menuligades33";
inline constexpr const char* kLiga4Mapa = "menuligalaser";
inline constexpr const char* kLiga5Mapa = "menuligamisil";
inline constexpr const char* kSeleccionLigas = "Scenemision5";
inline constexpr const char* kCampanna = "Scene1campanna";
inline constexpr const char* kTiendaLaser = "COMPRACASTILASER";
inline constexpr const char* kTiendaMisil = "COMPRACASTIEPISODEMISIL";
inline constexpr const char* kEscena0 = "Scene0";
inline constexpr const char* kEscena1 = "Scene1";
inline constexpr const char* kEscena2 = "Scene2";
inline constexpr const char* kEscena3 = "Scene3";
inline constexpr const char* kEscena4 = "Scene4";
inline constexpr const char* kConstruir = "construir";
// The hand-laid levels (no name was given to them): the page that lists them and the level.
inline constexpr const char* kNivelesAManoMenu = "handlaid_levels_menu";
inline constexpr const char* kNivelesAMano = "handlaid_level";
inline constexpr const char* kBatallaGuiada = "guided_battle";  // the first run's guided battle
// Development scenes: the physics sandbox, the art gallery, the castle preview and the camera.
inline constexpr const char* kSandbox = "sandbox";
inline constexpr const char* kGallery = "gallery";
inline constexpr const char* kPreview = "preview";
inline constexpr const char* kCamera = "camera";

inline constexpr std::string_view kAll[] = {
    kBoot,         kMenuPrincipal, kIndividual,     kTiempo,    kLiga1Batalla,     kLiga2Batalla,
    kLiga3Batalla, kLiga4Batalla,  kLiga5Batalla,   kLiga1Mapa, kLiga2Mapa,        kLiga3Mapa,
    kLiga4Mapa,    kLiga5Mapa,     kSeleccionLigas, kCampanna,  kTiendaLaser,      kTiendaMisil,
    kEscena0,      kEscena1,       kEscena2,        kEscena3,   kEscena4,          kConstruir,
    kSandbox,      kGallery,       kPreview,        kCamera,    kNivelesAManoMenu, kNivelesAMano,
    kBatallaGuiada};

constexpr bool is_known(std::string_view scene) {
  for (auto s : kAll)
    if (s == scene) return true;
  return false;
}
}  // namespace escenas

}  // namespace kb

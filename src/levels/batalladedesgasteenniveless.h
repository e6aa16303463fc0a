#pragma once
// A hand-laid attrition level, on the object tagged "objetodesgastedeniveles": up to eight rounds,
// each with its own enemy objects and mountains, built one after the other. When the current
// enemy castle falls (its controller calls crearlimpiadornivel 4 s later) the round cleaner
// clears the field, and the next round stands 6 s later; once no round is left to come the fall
// of the current castle wins the level.
//
// The round tables hold what the level's rounds place: round 1 its landscape (at the manager's
// own pose), the main enemy object, three more and two mountains; rounds 2 and 3 the same six
// without the landscape; rounds 4 to 8 the main enemy object, one more and the two mountains.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Text;
class cabar;

class batalladedesgasteenniveless : public Component {
 public:
  static constexpr int kRounds = 8;

  struct Ronda {
    std::string enemygoprincipal, enemygo2, enemygo3, enemygo4, montanadelcentro, montanadelatras;
    Ref<GameObject> posicioenemigoprincipal, posicioenemigo2, posicioenemigo3, posicioenemigo4,
        posicionmontanacentro, posicionmontanamasdetras;
  };

  std::int32_t numeroderepetici = 1;        // rounds still to come
  std::int32_t numeroderepeticiparami = 0;  // rounds already cleared
  std::int32_t porcentagebombasgranennivele0a100 = 50;
  std::int32_t tiemporecarganivel9a15 = 12;
  std::int32_t nigradodedificultadinsta1montade1a3 = 1, nigradodedificultadinsta2montade1a3 = 1,
               nigradodedificultadinsta3montade1a3 = 1;
  std::string objetocontagaire, limpiadorparacrear, paisaje1;
  Ref<cabar> rot;  // the current enemy castle's controller
  Ref<Text> textofijo, textocuenta, roundcentrotexto;
  Ref<GameObject> canvasroundcentro, canvasroundderecha;
  std::int32_t numerocuenta = 0, numerocuenta1 = 0;
  // Round 1 is rondas[0] (its fields without an ending), round 2 rondas[1] (ending 11), round 3
  // rondas[2] (ending 22), rounds 4..8 rondas[3..7] (endings 33..77).
  std::array<Ronda, kRounds> rondas;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  void crearlimpiadornivel();  // the current castle fell and rounds remain

  // --- timed calls
  void Creacastilloenemigofacil();
  void Creacastilloenemigo11();
  void Creacastilloenemigo22();
  void Creacastilloenemigo33();
  void Creacastilloenemigo44();
  void Creacastilloenemigo55();
  void Creacastilloenemigo66();
  void Creacastilloenemigo77();
  void actualizarlocalizadocastillo();
  void limpiuar();
  void actualizarronud();
  void ponercanvasroundcentro();
  void quitarcanvasroundcentro();
  void ponercanvasroundderecho();

  // Builds round r (1..8); other numbers build nothing.
  void build_round(int r);

  KB_METHODS(batalladedesgasteenniveless,
             {"crearlimpiadornivel", &batalladedesgasteenniveless::crearlimpiadornivel},
             {"Creacastilloenemigofacil", &batalladedesgasteenniveless::Creacastilloenemigofacil},
             {"Creacastilloenemigo11", &batalladedesgasteenniveless::Creacastilloenemigo11},
             {"Creacastilloenemigo22", &batalladedesgasteenniveless::Creacastilloenemigo22},
             {"Creacastilloenemigo33", &batalladedesgasteenniveless::Creacastilloenemigo33},
             {"Creacastilloenemigo44", &batalladedesgasteenniveless::Creacastilloenemigo44},
             {"Creacastilloenemigo55", &batalladedesgasteenniveless::Creacastilloenemigo55},
             {"Creacastilloenemigo66", &batalladedesgasteenniveless::Creacastilloenemigo66},
             {"Creacastilloenemigo77", &batalladedesgasteenniveless::Creacastilloenemigo77},
             {"actualizarlocalizadocastillo",
              &batalladedesgasteenniveless::actualizarlocalizadocastillo},
             {"limpiuar", &batalladedesgasteenniveless::limpiuar},
             {"actualizarronud", &batalladedesgasteenniveless::actualizarronud},
             {"ponercanvasroundcentro", &batalladedesgasteenniveless::ponercanvasroundcentro},
             {"quitarcanvasroundcentro", &batalladedesgasteenniveless::quitarcanvasroundcentro},
             {"ponercanvasroundderecho", &batalladedesgasteenniveless::ponercanvasroundderecho})

 private:
  void schedule_round(int r, double delay);  // the timed call of round r's builder (2..8)
  void show(const Ref<Text>& text, int value);
};

}  // namespace kb

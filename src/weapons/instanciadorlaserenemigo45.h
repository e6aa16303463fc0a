#pragma once
// The enemy laser on its launcher object. For now it carries what the laser's damage component
// sets on destruction and repair (a full reload, the aim clock, the beam off); the aiming and the
// beam come with the enemy laser.
#include "platform/core/component.h"

namespace kb {

class instanciadorlaserenemigo45 : public Component {
 public:
  float valordeTimercanon1 = 17.0f;      // reload, seconds
  float timercanon1 = 17.0f;             // reload countdown
  float valordetimerdurarayoene = 4.0f;  // beam duration
  float timerduraapuntar = 0.0f;         // countdown to the next aim
  bool abrirfuegoenemigo = false;        // the beam is drawn and cast

  void restaurartimecanon1ene() { timercanon1 = valordeTimercanon1; }
};

}  // namespace kb

#pragma once
// A TNT barrel: a hard knock (speed above 2.5) or any player shot sets it off with its sound;
// blasts set it off by chance through Killbomba, silently and again on every further entry,
// since a barrel set off that way stays where it stood until it is removed 2 s later.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;

class explota : public Component {
 public:
  float blast_radius = 1.2f;
  double remove_after = 2.0;
  std::string splite1, splite2, splite3, splite4;  // debris effects
  Ref<GameObject> explosion;                       // blast area child (Sperbombinterior)
  std::string sittemaparticulas;                   // the blast's particle effect
  Ref<AudioSource> audiomio;
  bool seguroexplosion = true;  // not set off by a collision yet
  float gy = 5.0f;              // speed threshold: jux2 = gy² x 0.25
  float jux2 = 0;
  float target = 0;

  // Blows the barrel up now.
  void Killbomba();
  int times_set_off() const { return times_set_off_; }

  void on_start() override;
  void on_collision_begin(const Collision& c) override;

 private:
  void set_off();
  void elegiboom();
  int times_set_off_ = 0;
  bool removal_scheduled_ = false;
};

}  // namespace kb

#pragma once
// What a blast of the blast family does to what enters it, by tag: castle pieces lose hit points
// (through a damage operation of their material, or written straight into their hit points) and
// are pushed away during a window, soldiers are knocked away and hurt, weapons are destroyed or
// damaged, TNT barrels may go off. The values are the blast table's (assets/tuning/blasts.json).
#include <functional>
#include <map>
#include <string>

namespace kb {

struct BlastPieceRule {
  std::string operation;   // a damage operation of the material, or empty
  float damage_min = 0;    // hit points written directly (not freeing), a whole number drawn
  float damage_max = 0;    // from min to max when they differ
  float push = 0;          // push factor; 0: no push
  float push_window = -1;  // pushes only while the blast is younger than this; < 0: always
  bool frees = false;      // releases the piece to physics before the damage
};

enum class WeaponEffect { Untouched, Destroy, SetZero, Minus20, Minus20WhilePositive };

struct BlastRules {
  std::map<std::string, BlastPieceRule, std::less<>> pieces;  // by the piece's tag
  float soldier_push = 0;
  float soldier_damage = 0;
  bool soldier_frees = true;
  std::map<std::string, WeaponEffect, std::less<>> weapons;  // by weapon component
  int tnt_threshold = -1;  // sets a barrel off when a draw 0..99 is at most this
  float life = -1;         // handles entries only this long after arming; < 0: for its whole life
};

}  // namespace kb

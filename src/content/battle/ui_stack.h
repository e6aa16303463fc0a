#pragma once
// Lays out the shown children of an interface object in a column (top to bottom) or a row (left
// to right), centred, so a panel whose rows come and go (the stars of a league, a time bonus, a
// video offer, a play-again button some battles lack) never shows holes. Children keep their
// position across the other axis; with `fit` the object's own size follows its contents.
#include "platform/core/component.h"

namespace kb {

class GameObject;

class UiStack : public Component {
 public:
  bool vertical = true;
  float spacing = 20.0f;
  float padding = 0.0f;  // before the first child and after the last
  bool fit = false;

  void arrange();
  // Shown: active itself and drawing something, itself or through a shown child.
  static bool shown(const GameObject& o);

  void on_enable() override { arrange(); }
  void on_frame() override { arrange(); }
};

// On a row that comes and goes: its stack makes room the moment it is shown, not a frame later
// (a league's stars are shown after the victory panel itself).
class UiStackRow : public Component {
 public:
  void on_enable() override;
};

}  // namespace kb

#pragma once
// The level numbers of a league map: interface texts that follow their nodes as the map's camera
// pans, hidden while their node is off screen. (The map's nodes are objects of the field; their
// numbers are text, which only the interface draws.) A locked level shows its lock instead.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Canvas;

class NodeNumbers : public Component {
 public:
  struct Label {
    Ref<GameObject> node;
    Ref<GameObject> text;
    Ref<GameObject> hidden_while;  // the number gives way to this picture (a lock) while shown
  };
  std::vector<Label> labels;
  Vec2 offset{0.0f, 0.0f};  // world units from the node's centre
  Ref<Canvas> canvas;

  void on_frame() override;
};

}  // namespace kb

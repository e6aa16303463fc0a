#pragma once
// What the hand-laid level loader offers the game data store for the hand-over of the selected
// level and castle: the store finds the loader's object by its tag and passes both numbers.
#include <cstdint>

namespace kb {

class LevelReceiver {
 public:
  virtual void receive_level(std::int32_t level, std::int32_t castle) = 0;

 protected:
  LevelReceiver() = default;
  virtual ~LevelReceiver() = default;
};

}  // namespace kb

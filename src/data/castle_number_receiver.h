#pragma once
// What a battle builder offers the game data store for the hand-over of the selected castle: the
// store finds the builder's object by its tag and passes the number, knowing nothing else of it.
#include <cstdint>

namespace kb {

class CastleNumberReceiver {
 public:
  virtual void receive_castle_number(std::int32_t number) = 0;

 protected:
  CastleNumberReceiver() = default;
  virtual ~CastleNumberReceiver() = default;
};

}  // namespace kb

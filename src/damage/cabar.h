#pragma once
// The enemy castle's controller, on the object tagged "castilloenemigo". Its soldier count,
// the enemy's battle gold and the reward pop-ups come with the soldiers; until then it only
// marks the enemy castle.
#include "platform/core/component.h"

namespace kb {

class cabar : public Component {};

}  // namespace kb

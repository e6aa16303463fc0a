#pragma once
// The time battle's builder, on the object tagged "CAAN". The field and the clock come with the
// time battle; until then it only marks the battle kind.
#include "platform/core/component.h"

namespace kb {

class instacciadordemontanas : public Component {};

}  // namespace kb

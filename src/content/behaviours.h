#pragma once
// Behaviour slots: content files name the game's components where a scene editor would put them
// (a castle's controller, a spawner on a castle, a parallax layer, a drifting cloud, a world
// boundary) with the values the editor would set. Each known component is listed here with its
// fields; readers refuse unknown components and fields. What a slot becomes is registered by the
// code that owns the component (set_behaviour_attach); until then the slot is kept on its object
// as a BehaviourSlotRecord, so the object stands in the scene and checks can see it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class GameObject;
class ObjectReader;

enum class SlotField { Number, Integer, Boolean, Template, Place, Layer };

// Where a slot may stand.
enum class SlotPlace { CastleRoot, CastleSpawner, LandscapeLayer, LandscapeController, Boundary };

struct BehaviourKind {
  std::string_view name;
  SlotPlace place;
  std::vector<std::pair<std::string_view, SlotField>> fields;
};

struct SlotValue {
  SlotField kind = SlotField::Number;
  float number = 0;
  int integer = 0;
  bool boolean = false;
  std::string text;  // template or layer name
  Vec2 place{};      // a point relative to the slot's object
};

struct BehaviourSlot {
  std::string name;  // empty: no slot
  std::map<std::string, SlotValue> fields;
  bool empty() const { return name.empty(); }
  const SlotValue* field(std::string_view key) const;
};

const BehaviourKind* find_behaviour_kind(std::string_view name);
const std::vector<BehaviourKind>& behaviour_kinds();

// Reads `name_key` (the component) and "fields" of a slot at `place`. Template names are checked
// with `template_exists` when given, layer names with `layer_exists`.
void read_behaviour_slot(ObjectReader& r, std::string_view name_key, SlotPlace place,
                         BehaviourSlot& out,
                         const std::function<bool(std::string_view)>& template_exists,
                         const std::function<bool(std::string_view)>& layer_exists = {});

// What a slot becomes on its object; registered once at start-up by the component's owner.
using BehaviourAttach = std::function<void(GameObject& object, const BehaviourSlot& slot)>;
void set_behaviour_attach(std::string_view name, BehaviourAttach attach);
// Puts the slot's behaviour on `object` (or a BehaviourSlotRecord while none is registered).
void attach_behaviour(GameObject& object, const BehaviourSlot& slot);

// A slot waiting for its component.
class BehaviourSlotRecord : public Component {
 public:
  BehaviourSlot slot;
};

}  // namespace kb

#pragma once
// "SceneFACIL", the individual battle: the battle camera, the builder (tagged "individibata")
// with every template and position it places, and the difficulty chooser over the field. The
// builder picks the landscape as the scene starts; the chooser's start places both castles,
// perhaps a mountain, the wind and, a second later, the battle interface.
namespace kb {

class World;
class gameManegerCrearbatalla;

namespace individual_battle {

// What the scene's builder holds: the names of the templates it places.
void set_templates(gameManegerCrearbatalla& builder);
// The battlefield's places: the castles' layouts stand in the field's own coordinates, so they
// (and the landscape and the mountain, whose files are drawn the same way) go to the origin.
inline constexpr float kWindX = 10.0f;

void build_scene(World& world);
void register_scene();

}  // namespace individual_battle
}  // namespace kb

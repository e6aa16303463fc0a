#pragma once
// The main menu's living backdrop, drawn in the world behind the menu's interface: a sky with
// drifting clouds and one of three landscapes (hills, mountains or the sea, chosen at random)
// whose layers shift with a pinch or the wheel.
namespace kb {

class World;

// Replaces the page's painted background with the living one.
void add_main_menu_scenery(World& world);

}  // namespace kb

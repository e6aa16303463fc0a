#pragma once
// The boot scene ("boot"): the kept game data store and the short wait that opens the main menu.
namespace kb {

class World;
class GameObject;

void register_boot_scene();
// The store's object: named "Gamemanager", tagged "GameController", kept across scene loads.
GameObject& create_game_data_store(World& world);

}  // namespace kb

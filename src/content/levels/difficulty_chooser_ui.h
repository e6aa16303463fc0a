#pragma once
// The individual battle's difficulty chooser, in the menus' style: a panel over the battlefield
// with the player's castle (their own or a random one of three sets), the enemy's difficulty,
// real time or turns, a start button and a way back to the main menu.
namespace kb {

class GameObject;
class World;
class gameManegerCrearbatalla;

// Returns the chooser's canvas (the builder hides it once the player's castle stands).
GameObject& build_difficulty_chooser(World& world, gameManegerCrearbatalla& builder);

}  // namespace kb

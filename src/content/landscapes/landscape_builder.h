#pragma once
// Builds a landscape or mountain under its root: solid terrain with its tag, the picture layers
// (with their scenery slots: parallax, drifting clouds), the scenery controllers and the world
// boundaries that remove what leaves the field.

namespace kb {

class GameObject;
struct Landscape;

void build_landscape(GameObject& root, const Landscape& landscape);

}  // namespace kb

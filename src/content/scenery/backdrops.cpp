/*
 * Builds tiled backdrop sprites for scenes and registers the drifting clouds as templates. The
 * layer functions create their object at once and hand back a reference for further setup. The
 * cloud templates only store a recipe, which creates the puffs as children of the template's root,
 * so moving the root carries the whole cloud.
 */
#include "content/scenery/backdrops.h"

#include "platform/render/sprite_renderer.h"
#include "scenery/movernubesmenu.h"
#include "scenery/scrollparallaxmio.h"

namespace kb::backdrops {

GameObject& layer(World& world, GameObject* parent, const std::string& name,
                  const std::string& sprite, Vec2 position, Vec2 size, int order) {
  GameObject& o = world.create_object(name, parent);
  o.transform().set_local_position(position);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.size = size;
  s.tiled = true;
  s.sorting_order = order;
  return o;
}

scrollparallaxmio& parallax_layer(World& world, GameObject* parent, const std::string& name,
                                  const std::string& sprite, Vec2 position, Vec2 size, int order) {
  // Returns the parallax component rather than the object, so the caller can set it up directly.
  return layer(world, parent, name, sprite, position, size, order).add<scrollparallaxmio>();
}

namespace {

struct Puff {
  const char* sprite;
  Vec2 offset;
  float scale;
};

// Nearer clouds are bigger, whiter and faster; far ones small, faint and slow.
void cloud(const char* name, int speed, float alpha, std::initializer_list<Puff> puffs) {
  // The initializer list's array dies with the caller's statement, while the template's function
  // is kept for later; the vector gives that function its own copy.
  std::vector<Puff> list(puffs);
  TemplateRegistry::instance().add(name, [=](GameObject& root) {
    auto& move = root.add<Movernubesmenu>();
    move.speed = speed;
    move.despawn_x = kCloudDespawnX;
    int n = 0;
    for (const Puff& p : list) {
      GameObject& o = root.world().create_object("Bocanada", &root);
      o.transform().set_local_position(p.offset);
      o.transform().set_local_scale({p.scale, p.scale});
      auto& s = o.add<SpriteRenderer>();
      s.sprite = p.sprite;
      s.color = {1, 1, 1, alpha};
      // Puffs stack in list order, the first at -95 and the second at -94. A sixth puff would
      // reach -90, the order of the far layer.
      s.sorting_order = kCloudOrder + n++;
    }
  });
}

}  // namespace

void register_cloud_templates() {
  cloud(kClouds[0], 3, 1.0f, {{"backdrop_cloud_a", {0, 0}, 1.0f}});
  cloud(kClouds[1], 3, 1.0f,
        {{"backdrop_cloud_b", {-3.5f, -0.6f}, 0.8f}, {"backdrop_cloud_b", {4.0f, 0.4f}, 1.0f}});
  cloud(kClouds[2], 2, 0.85f,
        {{"backdrop_cloud_b", {5.0f, 1.0f}, 0.6f}, {"backdrop_cloud_a", {0, 0}, 0.7f}});
  cloud(kClouds[3], 2, 0.8f, {{"backdrop_cloud_b", {0, 0}, 0.6f}});
  cloud(kClouds[4], 4, 1.0f,
        {{"backdrop_cloud_a", {0, 0}, 1.2f}, {"backdrop_cloud_b", {-9.0f, -1.2f}, 0.8f}});
}

}  // namespace kb::backdrops

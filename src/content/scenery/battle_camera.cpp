/*
 * Creates the battle's main camera and two marker objects at the start height, whose x positions
 * limit its pan.
 */
#include "content/scenery/battle_camera.h"

#include "data/vocabulary.h"
#include "platform/render/camera.h"
#include "scenery/pinch_zoom.h"

namespace kb {

PinchZoom& make_battle_camera(World& world, const BattleCameraSettings& s) {
  GameObject& left = world.create_object("farLeft");
  left.transform().set_position({s.far_left, s.start.y});
  GameObject& right = world.create_object("farRight");
  right.transform().set_position({s.far_right, s.start.y});
  GameObject& cam = world.create_object("Main Camera");
  cam.set_tag(tags::kMainCamera);
  cam.transform().set_position(s.start);
  cam.add<Camera>().orthographic_size = s.size;
  auto& zoom = cam.add<PinchZoom>();
  // The zoom gets the markers' addresses, so both objects must exist before this and stay alive
  // while it uses them.
  zoom.farLeft = &left;
  zoom.farRight = &right;
  return zoom;
}

}  // namespace kb

// The scenery's templates: clouds and the wind area.
#include "content/scenery/backdrops.h"
#include "content/scenery/wind_area.h"

namespace kb {

void register_scenery_content() {
  backdrops::register_cloud_templates();
  wind_area::register_template();
}

}  // namespace kb

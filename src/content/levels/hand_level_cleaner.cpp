// The round cleaner of the hand-laid attrition levels: it sweeps for four seconds (spawned 1 s
// after a castle falls, it is gone a second before the next round stands at 6 s).
#include "levels/round_sweep.h"
#include "platform/core/world.h"

namespace kb {

extern const char* const kHandLevelCleaner;
const char* const kHandLevelCleaner = "level_round_cleaner";

void register_hand_level_cleaner() {
  TemplateRegistry::instance().add(kHandLevelCleaner, [](GameObject& root) {
    root.set_name("LimpiadorRonda");
    root.add<RoundSweep>();
    root.world().destroy(root, 4.0);
  });
}

}  // namespace kb

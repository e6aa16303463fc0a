#include "platform/input/sdl_haptic.h"

#include <SDL.h>

#include <atomic>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/vibration.h"

namespace kb {

namespace {

class SdlHaptic final : public VibrationDevice {
 public:
  explicit SdlHaptic(SDL_Haptic* h) : haptic_(h) {}
  ~SdlHaptic() override { SDL_HapticClose(haptic_); }
  bool rumble(float strength, int ms) override {
    return SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(ms)) == 0;
  }

 private:
  SDL_Haptic* haptic_;
};

std::thread probe_thread;
std::atomic<bool> started{false};
std::shared_ptr<Vibration> probed_for;  // the service the probe fills in

void probe(std::shared_ptr<Vibration> vibration) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    vibration->set_absent();
    return;
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      log_info("vibration: ", SDL_HapticName(i));
      vibration->set_device(std::make_unique<SdlHaptic>(h));
      return;
    }
    SDL_HapticClose(h);
  }
  vibration->set_absent();
}

}  // namespace

void start_haptic_probe(std::shared_ptr<Vibration> vibration) {
  if (!vibration || started.exchange(true) || vibration->probed()) return;
  probed_for = vibration;
  probe_thread = std::thread(probe, std::move(vibration));
}

void stop_haptics() {
  if (probe_thread.joinable()) probe_thread.join();
  if (probed_for && probed_for->available()) probed_for->set_absent();
  probed_for.reset();
  started = false;
}

}  // namespace kb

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
std::atomic<bool> probing{false};       // the probe is still opening devices
std::atomic<bool> abandoned{false};     // the game closed meanwhile: the probe keeps to itself
std::shared_ptr<Vibration> probed_for;  // the service the probe fills in

void probe(std::shared_ptr<Vibration> vibration) {
  struct Done {
    ~Done() { probing = false; }
  } done;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    if (!abandoned) vibration->set_absent();
    return;
  }
  for (int i = 0; i < SDL_NumHaptics() && !abandoned; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0 && !abandoned) {
      log_info("vibration: ", SDL_HapticName(i));
      vibration->set_device(std::make_unique<SdlHaptic>(h));
      return;
    }
    SDL_HapticClose(h);
  }
  if (!abandoned) vibration->set_absent();
}

}  // namespace

void start_haptic_probe(std::shared_ptr<Vibration> vibration) {
  if (!vibration || started.exchange(true) || vibration->probed()) return;
  probed_for = vibration;
  probing = true;
  abandoned = false;
  probe_thread = std::thread(probe, std::move(vibration));
}

bool stop_haptics() {
  if (probe_thread.joinable()) {
    if (probing) {
      // Opening haptic devices can stall for seconds: a game being closed does not wait for it.
      abandoned = true;
      probe_thread.detach();
      probed_for.reset();
      return false;
    }
    probe_thread.join();
  }
  if (probed_for && probed_for->available()) probed_for->set_absent();
  probed_for.reset();
  started = false;
  return true;
}

}  // namespace kb

#pragma once
// Device vibration. The game asks for a buzz; whether a device can do it is found out once,
// after start-up, off the frame loop (opening haptic devices can take seconds). Until then, and
// where there is no device, requests are silently dropped.
#include <memory>
#include <mutex>

namespace kb {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;
  virtual bool rumble(float strength, int milliseconds) = 0;
};

// One per device; the world's services hold it (shared with the probe that fills it in).
class Vibration {
 public:
  // strength 0..1; duration clamped to 1..2000 ms. Returns whether a device took it.
  bool vibrate(int milliseconds = 400, float strength = 0.8f);
  bool enabled = true;  // the player's setting

  // Set by the probe: the device, or none (cached: never probed again).
  void set_device(std::unique_ptr<VibrationDevice> device);
  void set_absent();
  bool probed() const;
  bool available() const;
  long long requests() const;  // vibrate() calls, also the dropped ones (tests)

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<VibrationDevice> device_;
  bool probed_ = false;
  long long requests_ = 0;
};

class World;

// The vibration of the world's services (no device when none was given).
Vibration& vibration(World& world);

}  // namespace kb

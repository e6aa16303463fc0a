/*
 * Passes buzz requests to a device that a probe supplies later, possibly from another thread. One
 * mutex guards the device, the probed flag and the request count; vibrate() holds it through the
 * rumble call, so the device cannot be replaced or destroyed meanwhile.
 */
#include "platform/services/vibration.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace kb {

Vibration& vibration(World& world) {
  auto& v = world.services().vibration;
  if (!v) v = std::make_shared<Vibration>();
  return *v;
}

bool Vibration::vibrate(int milliseconds, float strength) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Counted before the checks, so dropped requests show up too.
  ++requests_;
  if (!enabled || !device_) return false;
  // Clamping cannot be relied on for NaN, whose comparisons are false; infinity also becomes 0.8,
  // not 1.
  if (!std::isfinite(strength)) strength = 0.8f;
  return device_->rumble(clamp_value(strength, 0.0f, 1.0f), clamp_value(milliseconds, 1, 2000));
}

void Vibration::set_device(std::unique_ptr<VibrationDevice> device) {
  std::lock_guard<std::mutex> lock(mutex_);
  device_ = std::move(device);
  probed_ = true;
}

void Vibration::set_absent() {
  std::lock_guard<std::mutex> lock(mutex_);
  device_.reset();
  probed_ = true;
}

bool Vibration::probed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return probed_;
}
bool Vibration::available() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return device_ != nullptr;
}
long long Vibration::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

}  // namespace kb

#include "platform/host/startup_times.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace kb {
namespace {

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

struct Phases {
  std::mutex mutex;
  std::vector<std::pair<std::string, double>> list;
  double last = 0;
};

Phases& phases() {
  static Phases p;
  return p;
}

}  // namespace

double startup_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start)
      .count();
}

void startup_mark(std::string_view phase) {
  Phases& p = phases();
  const double now = startup_ms();
  std::lock_guard lock(p.mutex);
  const double spent = now - p.last;
  p.last = now;
  for (auto& [name, ms] : p.list)
    if (name == phase) {
      ms += spent;
      return;
    }
  p.list.emplace_back(std::string(phase), spent);
}

std::string startup_phases() {
  Phases& p = phases();
  std::lock_guard lock(p.mutex);
  std::string out;
  for (const auto& [name, ms] : p.list) {
    if (!out.empty()) out += ", ";
    out += name + " " + std::to_string(static_cast<long>(std::lround(ms)));
  }
  return out;
}

}  // namespace kb

#include "platform/host/startup_times.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace kb {
namespace {

// The processor time the process had used when this static data was made: mapping and linking
// the shared libraries and their constructors, the part of start-up before any of our code runs.
// (Processor time, not wall time: a loaded machine makes the true wait somewhat longer.)
double cpu_ms(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return 0.0;
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double before_main_ms() {
  return cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
}

const double g_before_main = before_main_ms();
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

struct Phases {
  std::mutex mutex;
  std::vector<std::pair<std::string, double>> list{{"before main", g_before_main}};
  double last = g_before_main;
};

Phases& phases() {
  static Phases p;
  return p;
}

}  // namespace

double startup_ms() {
  return g_before_main +
         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start)
             .count();
}

double thread_cpu_ms() {
  return cpu_ms(CLOCK_THREAD_CPUTIME_ID);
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

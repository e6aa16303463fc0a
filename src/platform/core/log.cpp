/*
 * Sends each message either to the installed sink or to standard error, never both. The quiet flag
 * is tested first, so it keeps Info lines from a sink as well.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace kb {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
bool g_quiet = false;
}  // namespace

void log(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info && g_quiet) return;
  if (auto& s = sink()) {
    s(level, message);
    return;
  }
  const char* prefix = level == LogLevel::Error  ? "error: "
                       : level == LogLevel::Warn ? "warning: "
                                                 : "";
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fprintf(stderr, "keepbreaker: %s%.*s\n", prefix, static_cast<int>(message.size()),
               message.data());
}

LogSink set_log_sink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void set_log_quiet(bool quiet) {
  g_quiet = quiet;
}

}  // namespace kb

#pragma once
// Log lines go to standard error, one line each; tests can catch them with a sink.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace kb {

enum class LogLevel { Info, Warn, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void log(LogLevel level, std::string_view message);
// Replaces where log lines go (nullptr restores standard error). Returns the previous sink.
LogSink set_log_sink(LogSink sink);
// Stops Info lines (headless runs keep standard error readable).
void set_log_quiet(bool quiet);

// Concatenates anything that streams, for building log lines without <format>.
template <class... A>
std::string cat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

template <class... A>
void log_info(const A&... parts) {
  log(LogLevel::Info, cat(parts...));
}
template <class... A>
void log_warn(const A&... parts) {
  log(LogLevel::Warn, cat(parts...));
}
template <class... A>
void log_error(const A&... parts) {
  log(LogLevel::Error, cat(parts...));
}

}  // namespace kb

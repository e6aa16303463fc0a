#pragma once
// Runs the game's binary as a shell would, for the command-line tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kb::test {

struct Outcome {
  int status;
  std::string out;
};

inline std::string game_binary() {
  const char* bin = std::getenv("KB_BIN");
  return bin && *bin ? bin : KB_BINARY_DIR "/keepbreaker";
}

// Runs a shell command; its standard output is kept.
inline Outcome run_command(const std::string& cmd) {
  Outcome r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Runs the game with `args`; its standard output is kept (with its errors too when `errors`).
inline Outcome run_game(const std::string& args, bool errors = false) {
  return run_command(game_binary() + " " + args + (errors ? " 2>&1" : " 2>/dev/null"));
}

}  // namespace kb::test

#pragma once
// A recorded battle: what the battle command was asked (its words), the build and content it
// was played with, the device clock's start and the screen's size, every input with its frame,
// and the JSON line it ended with. `keepbreaker replay FILE` plays it back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kb {

class InputRecording;

struct ReplayFile {
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  std::string game_version;
  std::string content_version;
  std::vector<std::string> command;  // the battle command's words after "battle"
  std::string clock;                 // the device clock's start
  int width = 0, height = 0;         // the screen, in pixels
  std::shared_ptr<InputRecording> inputs;
  std::string result;  // the JSON line the battle ended with

  bool write(const std::string& path, std::string* error) const;
  // nullptr and a message for a file that cannot be read, is damaged or out of range.
  static std::unique_ptr<ReplayFile> read(const std::string& path, std::string* error);
};

// A digest of the game's content as this build finds it (every file under the assets folder,
// names and bytes): a battle replays the same only with the same content.
std::string content_version(const std::string& assets_dir);

}  // namespace kb

#pragma once
// The game's content as the app loads it: every scene and template registered, every content
// file of the source tree's assets read.
#include <gtest/gtest.h>

#include <string>

#include "content/catalogue.h"
#include "content/register.h"
#include "platform/core/log.h"

namespace kb::test {

inline const std::string& assets() {
  static const std::string dir = KB_SOURCE_DIR "/assets";
  return dir;
}

inline const ContentCatalogue& loaded_content() {
  register_all_content();
  set_log_quiet(true);
  load_content(assets());
  set_log_quiet(false);
  return content();
}

}  // namespace kb::test

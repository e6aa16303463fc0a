// Built into every test program: a method name that is unknown at run time (logged and skipped in
// the game) fails the test that meets it.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/component.h"

namespace {

const bool installed = [] {
  kb::set_unknown_method_hook([](std::string_view message) { ADD_FAILURE() << message; });
  return true;
}();

}  // namespace

#pragma once

namespace kb {

// Registers every scene, object template and sound recipe of the game. Called once by the app and
// by tests.
void register_all_content();

}  // namespace kb

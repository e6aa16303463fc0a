#pragma once
#include <string>

namespace kb {

// The castle layout the "preview" scene shows (the command line's --castle); without one it
// shows the first layout.
void set_preview_castle(std::string name);

}  // namespace kb

#pragma once

namespace kb {

// `keepbreaker save show FILE` prints a save file as JSON (members in file order);
// `keepbreaker save write FILE` writes one, atomically, from a JSON object on standard input
// (members not given keep the record's defaults). argv holds the words after "save".
// Returns the exit status: 0 done, 1 damaged or refused input (nothing written), 2 usage.
int run_save_command(int argc, char** argv);

}  // namespace kb

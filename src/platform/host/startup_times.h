#pragma once
// How long the way to the first frame takes, phase by phase, for the start-up line on standard
// error ("first frame drawn N ms after start: content 12, window 30, ...").
#include <string>
#include <string_view>

namespace kb {

// Milliseconds since the program began: the processor time spent before static data was made
// (loading and linking the libraries), then the wall time since.
double startup_ms();
// The processor time the calling thread has used since it began (the main thread: since the
// process began). On a loaded machine it shows what the way to the first frame costs the main
// thread itself, where the wall time also holds the waits for a processor.
double thread_cpu_ms();
// Closes a phase: the time since the previous mark is booked under `phase` (same name: added).
void startup_mark(std::string_view phase);
// "phase ms, phase ms, ..." in the order the phases were first marked.
std::string startup_phases();

}  // namespace kb

#pragma once
// What the process uses of the machine, for the benchmarks and the soak.

namespace kb {

// Processor time the calling thread has used, in seconds.
double thread_cpu_seconds();
// Processor time the whole process has used, in seconds.
double process_cpu_seconds();
// The most memory the process has held resident so far, in megabytes.
double peak_resident_megabytes();

}  // namespace kb

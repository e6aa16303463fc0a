#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data/save_file.h"
#include "data_fixture.h"

namespace kb {
namespace {

class KillDuringSave : public test::SaveFolderTest {};

// A child process saves again and again, reporting each save that returned; the parent kills it
// at a random moment. Whatever the moment, the save last reported must still load (or the one
// being written, if it got through), from the file itself, with nothing damaged.
TEST_F(KillDuringSave, NeverLosesTheLastSave) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  constexpr int kRounds = 120;
  int killed_mid_run = 0;
  long saves_reported = 0;
  std::int32_t base = 0;
  for (int round = 0; round < kRounds; ++round) {
    base += 1000000;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      World w(options());
      w.open_scene("boot");
      w.frame(test::kFrame);
      DatosSobreJuego* d = DatosSobreJuego::find_by_name(w);
      for (std::int32_t i = base;; ++i) {
        d->oro = i;
        d->puntos1.set(i % 84, i);
        d->Guardar();
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
      }
    }
    close(fds[1]);
    // Wait for the child's first save, so that the kill lands among saves however slow the
    // machine is, then let it run on for a random moment.
    std::int32_t acked = base - 1, v;
    if (read(fds[0], &v, sizeof v) == sizeof v) acked = v;
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    killed_mid_run += WIFSIGNALED(status);
    while (read(fds[0], &v, sizeof v) == sizeof v) acked = v;
    close(fds[0]);
    saves_reported += acked - (base - 1);

    SaveLoad loaded = load_save_file(save_path());
    ASSERT_TRUE(loaded.damaged_kept_at.empty()) << "round " << round;
    ASSERT_GE(acked, base) << "the child never saved";
    ASSERT_EQ(loaded.source, SaveLoad::Source::Main) << "round " << round;
    const std::int32_t got = loaded.record.oro;
    EXPECT_TRUE(got == acked || got == acked + 1)
        << "round " << round << ": " << got << " after " << acked;
    EXPECT_EQ((*loaded.record.puntitos1)[static_cast<std::size_t>(got % 84)], got);
  }
  EXPECT_EQ(killed_mid_run, kRounds);
  // Each run clears what the killed run before it left half-written; only the last run's
  // temporaries (of the save and of its backup) may remain.
  int temporaries = 0;
  for (auto& f : files()) temporaries += f.find(".tmp-") != std::string::npos;
  EXPECT_LE(temporaries, 2);
  std::printf("%ld saves reported over %d kills\n", saves_reported, kRounds);
}

}  // namespace
}  // namespace kb

// `keepbreaker save show` and `save write`, run as the player's tools would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "data/datosaguardar.h"
#include "data_fixture.h"

namespace kb {
namespace {

// Runs the binary named by KB_BIN through the shell, with its three standard streams redirected to
// files in the test's own folder.
class SaveCommand : public test::SaveFolderTest {
 protected:
  // A skip raised in SetUp also keeps the test body from running, so run() is not reached with an
  // empty bin_.
  void SetUp() override {
    test::SaveFolderTest::SetUp();
    const char* bin = std::getenv("KB_BIN");
    if (!bin) GTEST_SKIP() << "KB_BIN is not set (run through ctest)";
    bin_ = bin;
  }
  // Runs the binary with `args`, feeding `input`; returns the exit status and fills out/err.
  int run(const std::string& args, const std::string& input = "", std::string* out = nullptr) {
    const std::string in_file = dir_ + "/stdin.json", out_file = dir_ + "/stdout.txt";
    std::FILE* f = std::fopen(in_file.c_str(), "wb");
    std::fwrite(input.data(), 1, input.size(), f);
    std::fclose(f);
    // The paths put in here are quoted, but `args` goes to the shell as it stands, so callers must
    // quote the paths they pass in it.
    const std::string cmd = "'" + bin_ + "' " + args + " < '" + in_file + "' > '" + out_file +
                            "' 2> '" + dir_ + "/stderr.txt'";
    int status = std::system(cmd.c_str());
    auto bytes = read_bytes(out_file);
    err_ = [&] {
      auto e = read_bytes(dir_ + "/stderr.txt");
      return std::string(e.begin(), e.end());
    }();
    // Both outputs have been read by now. The redirection files must go before returning, because
    // tests then expect files() to hold nothing but what the command itself wrote.
    std::filesystem::remove(in_file);
    std::filesystem::remove(out_file);
    std::filesystem::remove(dir_ + "/stderr.txt");
    if (out) out->assign(bytes.begin(), bytes.end());
    // std::system returns a wait status, not an exit code. A shell that did not exit normally
    // gives -1, which no real exit status equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string bin_, err_;
};

TEST_F(SaveCommand, WriteThenShowRoundTripsAndKeepsDefaultsForMembersNotGiven) {
  const std::string file = save_path();
  ASSERT_EQ(run("save write '" + file + "'",
                R"({"oro": 2147483647, "fecharecomp": "23/12/2026 \u00f1", "misilmanuel": 4,
                    "recorrerni": [true, false, true], "puntitos2": null})"),
            0)
      << err_;
  Datosaguardar r;
  std::string error;
  ASSERT_TRUE(Datosaguardar::parse(read_bytes(file), r, error)) << error;
  EXPECT_EQ(r.oro, 2147483647);
  EXPECT_EQ(r.fecharecomp, "23/12/2026 \xC3\xB1");
  EXPECT_EQ(r.misilmanuel, 4);
  EXPECT_EQ(r.misilautomatice, 0);
  EXPECT_EQ(r.recorrerni, (std::vector<std::uint8_t>{1, 0, 1}));
  // An explicit null leaves the array without a value, whereas puntitos3, which the input does not
  // mention, keeps its default of 84 entries.
  EXPECT_FALSE(r.puntitos2.has_value());
  EXPECT_EQ(r.puntitos3->size(), 84u);
  EXPECT_EQ(r.recorrerpremionuevo->size(), 100u);

  std::string shown;
  ASSERT_EQ(run("save show '" + file + "'", "", &shown), 0) << err_;
  // rfind with position 0 can match only at the start, so this pins fecharecomp as the first
  // member printed.
  EXPECT_EQ(shown.rfind("{\n  \"fecharecomp\": \"23/12/2026 \xC3\xB1\",\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("\"recorrerni\": [true, false, true],"), std::string::npos);
  EXPECT_NE(shown.find("\"puntitos2\": null,"), std::string::npos);
  // What show prints, write takes back, to the same bytes.
  const std::string copy = dir_ + "/copy";
  ASSERT_EQ(run("save write '" + copy + "'", shown), 0) << err_;
  EXPECT_EQ(read_bytes(copy), read_bytes(file));
}

TEST_F(SaveCommand, RefusesBadInputWithOneLineAndWritesNothing) {
  const std::string file = save_path();
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"unknown": 1})",
      R"({"oro": "lots"})",
      R"({"oro": 2147483648})",
      R"({"oro": 1.5})",
      R"({"empiezalosretos": 1})",
      R"({"recorrerni": [true, 2]})",
      R"({"puntitos1": "none"})",
      R"({"fecharecomp": 5})",
  };
  for (const char* input : bad) {
    SCOPED_TRACE(input);
    EXPECT_EQ(run("save write '" + file + "'", input), 1);
    // Counting newlines holds the error text to a single, finished line.
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_TRUE(files().empty());
  }
  // Standard input without end is cut off at a bound, not read into memory for ever.
  EXPECT_EQ(run("save write '" + file + "'", std::string((8u << 20) + 1, ' ')), 1);
  // The input is 8388609 blanks, one more than 8 MiB. Blanks alone would be refused as JSON too,
  // so the message is what shows that the size bound stopped it.
  EXPECT_NE(err_.find("larger than"), std::string::npos) << err_;
  EXPECT_TRUE(files().empty());
  write_bytes(file, {0, 1, 0, 0, 0, 0xFF});
  EXPECT_EQ(run("save show '" + file + "'"), 1);
  EXPECT_NE(err_.find("not a readable save file"), std::string::npos) << err_;
  EXPECT_EQ(run("save show '" + dir_ + "/missing'"), 1);
  // Status 2 stands for a command line that makes no sense, here a missing path or an unknown
  // subcommand; 1 is for a well-formed command that failed.
  EXPECT_EQ(run("save show"), 2);
  EXPECT_EQ(run("save frobnicate x"), 2);
}

}  // namespace
}  // namespace kb

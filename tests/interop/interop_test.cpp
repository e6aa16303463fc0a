// Our reader and writer against the platform's own serializer of the format (mono's), through a
// small C# helper that defines the same record.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/register.h"
#include "data/datos_sobre_juego.h"
#include "data/datosaguardar.h"
#include "platform/core/world.h"
#include "platform/services/data_folder.h"

namespace kb {
namespace {

// Tries each PATH entry in order, then two usual directories, and returns the first candidate the
// process may execute, or an empty string, which SetUp takes as not installed. The fixed
// directories come last, so PATH decides when both hold the tool.
std::string find_tool(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  dirs += ":/usr/bin:/usr/local/bin";
  std::size_t start = 0;
  // The bound is inclusive so that the last entry, which has no colon after it, goes through the
  // same code. With "/a:/b" (size 5), the first entry is 0 to 2, the second starts at 3 and ends
  // at 5, and start becomes 6, which ends the loop.
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    // An empty entry would give "/mcs", a path in the root directory, so it is passed over.
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs a command, returns its standard output, or "" with ok false when it fails.
std::string run(const std::string& command, bool& ok) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    ok = false;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The pipe is read to its end before it is closed. pclose gives the exit status, so only a
  // command that exits with 0 sets ok. Output printed before a failing exit is still returned, so
  // callers must test ok and not the text.
  ok = pclose(p) == 0;
  return out;
}

std::vector<std::uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The helper's printed form of a record.
std::string dump(const Datosaguardar& r) {
  // views fills one entry per member in schema order, so the index i below addresses a member's
  // name and its value together. The text is compared whole with the helper's, so a change of
  // format here must be made in SaveInterop.cs too.
  std::array<nrbf::MemberView, Datosaguardar::kMemberCount> v;
  r.views(v);
  std::string out;
  const auto& members = Datosaguardar::schema().members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    out += std::string(m.name) + "=";
    const bool is_bool = m.type == nrbf::PrimitiveType::Boolean;
    if (v[i].null) {
      out += "null";
    } else if (m.shape == nrbf::MemberShape::String) {
      out += v[i].text;
    } else if (m.shape == nrbf::MemberShape::Primitive) {
      // Only the low 32 bits count, read back as signed: 4294914289 prints as -53007.
      out += is_bool
                 ? (v[i].bits ? "true" : "false")
                 : std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(v[i].bits)));
    } else {
      out += "[";
      for (std::size_t k = 0; k < v[i].count; ++k) {
        if (k) out += ",";
        if (is_bool) {
          out += static_cast<const std::uint8_t*>(v[i].items)[k] ? "true" : "false";
        } else {
          out += std::to_string(static_cast<const std::int32_t*>(v[i].items)[k]);
        }
      }
      out += "]";
    }
    out += "\n";
  }
  return out;
}

class Interop : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string mcs = find_tool("mcs"), mono = find_tool("mono");
    if (mcs.empty() || mono.empty())
      GTEST_SKIP() << "mono is not installed (Debian packages mono-mcs and mono-runtime): "
                      "skipping the check against the reference serializer";
    mono_ = mono;
    const std::string source = std::string(KB_SOURCE_DIR) + "/tests/interop/SaveInterop.cs";
    exe_ = std::string(KB_BINARY_DIR) + "/SaveInterop.exe";
    namespace fs = std::filesystem;
    std::error_code ec;
    // A helper already built is used again until its source is newer. Should its time be
    // unreadable, the error overload gives the earliest time there is, which also leads to a
    // rebuild.
    if (!fs::exists(exe_) || fs::last_write_time(exe_, ec) < fs::last_write_time(source, ec)) {
      bool ok = true;
      run(mcs + " -nologo -out:" + exe_ + " " + source + " 2>&1", ok);
      ASSERT_TRUE(ok) << "mcs could not build the helper";
    }
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kb-interop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // TearDown also runs after a skipped or failed SetUp, when no folder was made and dir_ is
    // still empty.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string helper(const std::string& args) {
    bool ok = true;
    std::string out = run(mono_ + " " + exe_ + " " + args, ok);
    EXPECT_TRUE(ok) << "the helper failed: " << args;
    return out;
  }

  std::string mono_, exe_, dir_;
};

TEST_F(Interop, ReadsWhatTheReferenceSerializerWrites) {
  const std::string file = dir_ + "/from_mono";
  // One helper call both writes the record and prints it, so the printed text is the expected
  // value for what our reader finds in the file.
  const std::string printed = helper("write " + file);
  Datosaguardar r;
  std::string error;
  ASSERT_TRUE(Datosaguardar::parse(read_bytes(file), r, error)) << error;
  EXPECT_EQ(dump(r), printed);
  // Spot checks of what the printed comparison might hide.
  EXPECT_EQ(r.misilmanuel, 52007);
  EXPECT_EQ(r.misilautomatice, -53007);
  EXPECT_FALSE(r.fechadesumi.has_value());
  EXPECT_EQ(r.fechasuministrosnuevos, r.fecharecomp);  // one string record, referenced twice
  EXPECT_EQ(r.puntos9, r.puntos6);                     // one array record, copied apart
  EXPECT_FALSE(r.recorrer8.has_value());

  // And the game takes it in: the missiles are not swapped, members 28 and 29 are dropped.
  std::filesystem::rename(file, dir_ + "/datossfhy.dagoficialalfa");
  register_all_content();
  {
    // The world lives in this block alone, so it is gone before TearDown removes the folder it
    // saves to.
    Services services;
    services.data_folder = std::make_shared<DataFolder>(dir_);
    World w(WorldOptions(1, services));
    w.open_scene("boot");
    w.frame(1.0 / 60);
    DatosSobreJuego* d = DatosSobreJuego::find_by_name(w);
    ASSERT_NE(d, nullptr);
    // The record's misilmanuel goes to misilmanual and misilautomatice to misilautomatic. The
    // opposite signs make an exchange of the two show.
    EXPECT_EQ(d->misilmanual, 52007);
    EXPECT_EQ(d->misilautomatic, -53007);
    EXPECT_EQ(d->oro, r.oro);
    EXPECT_EQ(d->recorrer8.size(), 84u);  // null in the file: the store's own array
    EXPECT_TRUE(d->save_notices().empty());
    d->Guardar();
    Datosaguardar back;
    ASSERT_TRUE(Datosaguardar::parse(read_bytes(dir_ + "/datossfhy.dagoficialalfa"), back, error));
    EXPECT_EQ(back.nivel5parganasg, 0);
    EXPECT_EQ(back.misilmanuel, 52007);
  }
}

TEST_F(Interop, TheReferenceSerializerReadsWhatWeWrite) {
  // A record full of distinct values (strings with non-ASCII text, nulls, arrays of many
  // lengths), and the record of a fresh start.
  const std::string mono_file = dir_ + "/from_mono";
  helper("write " + mono_file);
  Datosaguardar distinct;
  std::string error;
  ASSERT_TRUE(Datosaguardar::parse(read_bytes(mono_file), distinct, error)) << error;
  Datosaguardar fresh;
  fresh.oro = 5000;
  fresh.bombanucleardatos = 7;
  (*fresh.recorrerni)[0] = 1;
  // Emptied, not reset: this array must come back as "[]", while a member without a value prints
  // "null".
  fresh.recorrerpremionuevo->clear();

  for (const Datosaguardar* r : {&distinct, &fresh}) {
    const std::string ours = dir_ + "/ours";
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // helper opens it. Pointer and length come from separate serialize calls, which must therefore
    // give the same bytes.
    std::ofstream(ours, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(r->serialize().data()),
               static_cast<std::streamsize>(r->serialize().size()));
    EXPECT_EQ(helper("read " + ours), dump(*r));
  }
}

}  // namespace
}  // namespace kb

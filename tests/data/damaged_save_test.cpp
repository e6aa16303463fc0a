/*
 * Checks what the store does at start when the save on disk is unreadable or gone. Each test
 * writes bytes or saves into the temporary folder, then boots a world or calls the loader
 * directly, and looks at the loaded gold, the notices and the files left behind. An unreadable
 * file has to survive byte for byte under a .damaged- name, while play goes on from the backup if
 * that loads, otherwise from the fresh-start values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/datosaguardar.h"
#include "data/save_file.h"
#include "data_fixture.h"

namespace kb {
namespace {

class DamagedSave : public test::SaveFolderTest {
 protected:
  std::vector<std::string> damaged_files() const {
    std::vector<std::string> out;
    for (auto& f : files())
      if (f.find(".damaged-") != std::string::npos) out.push_back(f);
    return out;
  }
};

struct Damage {
  const char* what;
  // Edits the bytes of a valid save in place, so a case differs from a loadable file only by its
  // own damage.
  std::function<void(std::vector<std::uint8_t>&)> spoil;
};

const Damage kDamage[] = {
    {"empty file", [](auto& b) { b.clear(); }},
    {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
    {"last byte missing", [](auto& b) { b.pop_back(); }},
    {"text instead of a save",
     [](auto& b) {
       b.assign({'h', 'o', 'l', 'a', '\n'});
     }},
    {"another class",
     [](auto& b) {
       // "Datosaguardar" becomes "Datosaguardas" in the class record.
       for (std::size_t i = 0; i + 13 <= b.size(); ++i)
         if (std::equal(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i) + 13,
                        "Datosaguardar")) {
           // Index 12 is the last of the name's 13 letters; swapping it keeps the length, so the
           // rest of the record stays well formed.
           b[i + 12] = 's';
           break;
         }
     }},
    {"header spoiled", [](auto& b) { b[0] = 7; }},
    {"larger than 1 MiB", [](auto& b) { b.resize((1u << 20) + 1, 0); }},
    {"garbage after the end", [](auto& b) { b.push_back(0); }},
};

TEST_F(DamagedSave, IsKeptAsideUntouchedAndThePlayerStartsAfreshWithANotice) {
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.what);
    std::vector<std::uint8_t> bytes = saved_file(777);
    d.spoil(bytes);
    // Clears the damaged copy and the new save left by the previous round, or damaged_files()
    // would find more than one.
    for (auto& f : files()) std::filesystem::remove(dir_ + "/" + f);
    write_bytes(save_path(), bytes);

    DatosSobreJuego& store = boot();
    EXPECT_EQ(store.oro, 5000) << "fresh-start values, not a store with no gold";
    EXPECT_EQ(store.bombanuclear, 7);
    EXPECT_TRUE(store.recorrer.get(0));
    auto kept = damaged_files();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("datossfhy.dagoficialalfa.damaged-", 0), 0u) << kept[0];
    // Only the length is compared, so the date and time digits may differ from the sample's.
    EXPECT_EQ(kept[0].size(),
              std::string("datossfhy.dagoficialalfa.damaged-20261223-101500").size());
    EXPECT_EQ(read_bytes(dir_ + "/" + kept[0]), bytes) << "kept exactly as it was";
    EXPECT_FALSE(std::filesystem::exists(save_path()));

    auto notice = store.take_save_notice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->path, dir_ + "/" + kept[0]);
    EXPECT_FALSE(notice->restored_from_backup);
    EXPECT_FALSE(store.take_save_notice().has_value()) << "told once";

    store.Guardar();  // the next save writes a new file and leaves the damaged one alone
    EXPECT_EQ(read_bytes(dir_ + "/" + kept[0]), bytes);
    EXPECT_EQ(restart().oro, 5000);
    // boot() builds the next world before its assignment frees the old one, so this round's world
    // is dropped here.
    world_.reset();
  }
}

TEST_F(DamagedSave, FallsBackToTheBackupOfThePreviousSave) {
  DatosSobreJuego& d = boot();
  d.oro = 100;
  d.Guardar();
  d.oro = 200;
  d.Guardar();  // the file now holds 200, its backup 100
  ASSERT_TRUE(std::filesystem::exists(save_path() + ".bak"));
  std::vector<std::uint8_t> bytes = read_bytes(save_path());
  bytes.resize(bytes.size() - 40);
  write_bytes(save_path(), bytes);

  DatosSobreJuego& e = restart();
  EXPECT_EQ(e.oro, 100);
  ASSERT_EQ(e.save_notices().size(), 1u);
  EXPECT_TRUE(e.save_notices()[0].restored_from_backup);
  EXPECT_EQ(damaged_files().size(), 1u);
}

TEST_F(DamagedSave, NoFileButABackupLoadsTheBackup) {
  DatosSobreJuego& d = boot();
  d.oro = 300;
  d.Guardar();
  // The second save turns the first into the .bak, which is all that remains once the main file is
  // removed.
  d.Guardar();
  std::filesystem::remove(save_path());
  EXPECT_EQ(restart().oro, 300);
  EXPECT_TRUE(damaged_files().empty());
}

TEST_F(DamagedSave, BothCopiesDamagedAreBothKeptAside) {
  write_bytes(save_path(), {1, 2, 3});
  write_bytes(save_path() + ".bak", {4, 5, 6});
  DatosSobreJuego& d = boot();
  EXPECT_EQ(d.oro, 5000);
  EXPECT_EQ(damaged_files().size(), 2u);
  EXPECT_TRUE(logged("cannot be read"));
}

TEST_F(DamagedSave, AFileDamagedTwiceInOneSecondGetsItsOwnName) {
  write_bytes(save_path(), {1});
  // Two loads in a row normally fall within the same second, so the time stamp alone cannot keep
  // their names apart.
  SaveLoad first = load_save_file(save_path());
  write_bytes(save_path(), {2});
  SaveLoad second = load_save_file(save_path());
  ASSERT_EQ(first.damaged_kept_at.size(), 1u);
  ASSERT_EQ(second.damaged_kept_at.size(), 1u);
  EXPECT_NE(first.damaged_kept_at[0], second.damaged_kept_at[0]);
  EXPECT_EQ(read_bytes(first.damaged_kept_at[0]), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(read_bytes(second.damaged_kept_at[0]), (std::vector<std::uint8_t>{2}));
}

}  // namespace
}  // namespace kb

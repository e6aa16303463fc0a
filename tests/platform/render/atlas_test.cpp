// Sprite atlases: straight alpha (no dark fringes), density follows the screen, bad files skipped.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/sprite_atlas.h"

namespace kb {
namespace {

std::uint8_t channel(const AtlasPage& p, int x, int y, int c) {
  std::uint8_t b[4];
  std::memcpy(b, &p.pixels[static_cast<std::size_t>(y) * p.width + x], 4);
  return b[c];
}

TEST(Atlas, EdgesKeepTheirColourWithStraightAlpha) {
  SpriteLibrary lib;
  std::string err;
  // A red disc: its anti-aliased rim must stay red, only less opaque.
  ASSERT_TRUE(lib.add_svg("disc",
                          "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                          "<circle cx='20' cy='20' r='17' fill='#D83A34'/></svg>",
                          false, &err))
      << err;
  lib.rasterise(250.0f, 1.0f);
  const SpriteFrame& f = lib.frame(lib.find("disc"));
  EXPECT_EQ(f.w, 100);  // 40 SVG px = 0.4 units at 250 px per unit
  const AtlasPage& page = lib.pages()[static_cast<std::size_t>(f.page)];
  int partial = 0;
  for (int y = f.y; y < f.y + f.h; ++y)
    for (int x = f.x; x < f.x + f.w; ++x) {
      int a = channel(page, x, y, 3);
      if (a > 20 && a < 235) {
        ++partial;
        EXPECT_NEAR(channel(page, x, y, 0), 0xD8, 6);
        EXPECT_NEAR(channel(page, x, y, 1), 0x3A, 6);
      }
      // Fully transparent pixels next to the disc carry its colour too (filtering pulls no black).
      if (a == 0 && x > f.x + 2 && channel(page, x - 1, y, 3) > 100) {
        EXPECT_GT(channel(page, x, y, 0), 150);
      }
    }
  EXPECT_GT(partial, 20);
}

TEST(Atlas, DensityCapsLargeSpritesAndRebuildsOnChange) {
  SpriteLibrary lib;
  std::string err;
  ASSERT_TRUE(lib.add_svg(
      "wide", "<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='100'/>", false, &err));
  lib.rasterise(200.0f, 1.0f);
  const SpriteFrame& f = lib.frame(lib.find("wide"));
  EXPECT_EQ(f.w, SpriteLibrary::kMaxSpritePixels);
  EXPECT_FLOAT_EQ(f.world_size.x, 40.0f);  // the world size does not depend on the density
  auto gen = lib.generation();
  lib.rasterise(50.0f, 1.0f);
  EXPECT_NE(lib.generation(), gen);
  // 2000 px wide at this density: capped to 1024, keeping the aspect (50 px tall scaled too).
  EXPECT_EQ(lib.frame(lib.find("wide")).w, SpriteLibrary::kMaxSpritePixels);
  EXPECT_EQ(lib.frame(lib.find("wide")).h, 26);
}

TEST(Atlas, BrokenOrSizelessSvgIsRefusedWithAMessage) {
  SpriteLibrary lib;
  std::string err;
  EXPECT_FALSE(lib.add_svg("junk", "this is not svg", false, &err));
  EXPECT_NE(err.find("junk"), std::string::npos);
  err.clear();
  EXPECT_FALSE(lib.add_svg("nosize", "<svg xmlns='http://www.w3.org/2000/svg'/>", false, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(lib.load_folder("/nonexistent/sprites", &err));
}

TEST(Atlas, EveryShippedSpriteLoads) {
  SpriteLibrary lib;
  std::string err;
  ASSERT_TRUE(lib.load_folder(KB_SOURCE_DIR "/assets/sprites", &err)) << err;
  for (const char* name : {"wood_plank",
                           "wood_plank_damage1",
                           "wood_plank_damage2",
                           "stone_column",
                           "stone_column_damage2",
                           "iron_beam",
                           "iron_beam_damage2",
                           "tnt_barrel",
                           "cannon_barrel_blue",
                           "cannon_barrel_red",
                           "cannon_base",
                           "soldier_blue",
                           "soldier_red",
                           "bomb",
                           "flag_blue",
                           "flag_red",
                           "ground_grass",
                           "cloud",
                           "mountain",
                           "sky_gradient",
                           "icon_coin",
                           "icon_ticket",
                           "icon_supply",
                           "icon_lock",
                           "icon_star",
                           "icon_back"})
    EXPECT_GE(lib.find(name), 0) << name;
  lib.rasterise(180.0f, 1.0f);
  for (const std::string& n : lib.names()) {
    const SpriteFrame& f = lib.frame(lib.find(n));
    EXPECT_GT(f.w, 0) << n;
    EXPECT_LE(f.x + f.w, SpriteLibrary::kPageSize) << n;
    // Pages are only as tall as what they hold.
    EXPECT_LE(f.y + f.h, lib.pages()[static_cast<std::size_t>(f.page)].height) << n;
  }
}

}  // namespace
}  // namespace kb

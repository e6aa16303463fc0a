// The method tables of the game: every table resolves every entry, and every scene wires its
// buttons, sliders and timed calls to names its components really have.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/register.h"
#include "platform/core/method_table.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/services/data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace kb {
namespace {

TEST(MethodTables, EveryRegisteredTableResolvesEveryEntry) {
  register_all_content();
  ASSERT_FALSE(method_tables().empty());
  std::set<std::string_view> classes;
  for (const MethodTable* t : method_tables()) {
    SCOPED_TRACE(std::string(t->class_name()));
    EXPECT_TRUE(classes.insert(t->class_name()).second) << "two classes share a name";
    EXPECT_EQ(find_method_table(t->class_name()), t);
    ASSERT_GT(t->size(), 0);
    std::set<std::string_view> names;
    for (int i = 0; i < t->size(); ++i) {
      const std::string_view name = t->name_at(i);
      EXPECT_FALSE(name.empty()) << "row " << i;
      EXPECT_TRUE(names.insert(name).second) << "\"" << name << "\" twice";
      EXPECT_EQ(t->find(name), i) << name;
      EXPECT_TRUE(t->callable_at(i)) << name;
      EXPECT_TRUE(method_exists(t->class_name(), name)) << name;
    }
  }
  // The game's own classes are among them.
  for (const char* c : {"ControladorMenu", "DatosSobreJuego", "Esperacargardatos", "AvisoMenu",
                        "comprarlosmuniciones", "MovercosasParacomprar"})
    EXPECT_NE(find_method_table(c), nullptr) << c;
  EXPECT_FALSE(method_exists("ControladorMenu", "BotonFACILL"));
  EXPECT_FALSE(method_exists("NoSuchClass", "BotonFACIL"));
}

// Builds every registered scene headless and checks what its objects name: each component's
// table is the registered one of its class, and each button and slider calls a method its target
// has (a binding made by name would otherwise only fail when a player presses it).
TEST(MethodTables, EverySceneBindsOnlyNamesItsTargetsHave) {
  register_all_content();
  const std::string dir = KB_BINARY_DIR "/method_tables_data";
  std::filesystem::remove_all(dir);
  int bindings = 0;
  for (const std::string& scene : SceneRegistry::instance().names()) {
    SCOPED_TRACE(scene);
    Services services;
    services.data_folder = std::make_shared<DataFolder>(dir);
    World world(WorldOptions(1, services));
    DisplayOptions opt;
    opt.headless = true;
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    ASSERT_TRUE(install_headless_media(world, opt, &error)) << error;
    ASSERT_TRUE(world.open_scene(scene));
    world.frame(1.0 / 60);
    auto check = [&](const Ref<Component>& target, const std::string& method, const char* what,
                     const std::string& object) {
      if (method.empty()) return;
      ++bindings;
      Component* t = target.get();
      ASSERT_NE(t, nullptr) << what << " of " << object << " has no target";
      EXPECT_TRUE(t->has_method(method)) << what << " \"" << method << "\" of " << object;
    };
    world.for_each_object([&](const GameObject& o) {
      for (auto& c : o.components()) {
        if (const MethodTable* t = c->method_table()) {
          EXPECT_EQ(find_method_table(t->class_name()), t) << t->class_name();
        }
        if (auto* b = dynamic_cast<const Button*>(c.get())) {
          check(b->target, b->on_click, "click", o.name());
          check(b->target, b->on_press, "press", o.name());
          check(b->target, b->on_release, "release", o.name());
          check(b->target, b->on_disabled_click, "disabled click", o.name());
        }
        if (auto* s = dynamic_cast<const Slider*>(c.get()))
          check(s->target, s->on_value_changed, "value change", o.name());
      }
    });
  }
  EXPECT_GT(bindings, 50);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kb

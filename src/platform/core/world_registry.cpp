// The named templates and scenes every world builds from.
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

TemplateRegistry& TemplateRegistry::instance() {
  // Built on the first call, so code that registers during static initialisation can use it
  // whatever order the files initialise in.
  static TemplateRegistry r;
  return r;
}

const Template& TemplateRegistry::add(std::string name, std::function<void(GameObject&)> build) {
  auto t = std::make_unique<Template>(Template{name, std::move(build)});
  auto& slot = templates_[name];
  if (slot) log_warn("template \"", name, "\" registered twice; the last one wins");
  // Frees any earlier template of this name, so references and pointers already handed out for it
  // end here. Those to other names stay good.
  slot = std::move(t);
  return *slot;
}

const Template* TemplateRegistry::find(std::string_view name) const {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second.get();
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (!name.starts_with(sources_[i].prefix) || sources_[i].asked.count(name)) continue;
    // Noted before the source runs, so a look-up of the same name from inside `make` does not call
    // that source again.
    sources_[i].asked.emplace(name);
    // Copied: the source may add templates (or sources) while it runs.
    const auto make = sources_[i].make;
    make(name);
    it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
  }
  return nullptr;
}

void TemplateRegistry::add_source(std::string prefix,
                                  std::function<void(std::string_view name)> make) {
  for (Source& s : sources_)
    if (s.prefix == prefix) {
      s.make = std::move(make);
      // Names the former source declined get a fresh chance with the new one.
      s.asked.clear();
      return;
    }
  sources_.push_back({std::move(prefix), std::move(make), {}});
}

std::vector<std::string> TemplateRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, t] : templates_) out.push_back(name);
  return out;
}

SceneRegistry& SceneRegistry::instance() {
  static SceneRegistry r;
  return r;
}

void SceneRegistry::add(std::string name, Builder build) {
  // A scene already registered under this name is replaced without a log line, unlike a template.
  scenes_[std::move(name)] = std::move(build);
}

const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) const {
  auto it = scenes_.find(name);
  // Points into the map, whose entries do not move when other scenes are added; adding this name
  // again changes the builder behind the pointer.
  return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, b] : scenes_) out.push_back(name);
  return out;
}

}  // namespace kb

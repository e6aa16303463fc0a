// The world's look-up indexes: objects by name and by tag, components by their exact class.
#include "platform/core/world.h"

namespace kb {

// --- objects by name and tag

bool World::ByCreation::operator()(const GameObject* a, const GameObject* b) const {
  // The name and tag sets sort by this, so their first element is the earliest object created. An
  // object's creation index must not change while it sits in a set, and two objects sharing one
  // would count as duplicates.
  return a->creation_index_ < b->creation_index_;
}

void World::index_add(GameObject& o) {
  by_tag_[o.tag_].insert(&o);
  by_name_[o.name_].insert(&o);
}

// Looks the object up under its present tag and name, so it has to run before either changes;
// afterwards the old set would keep the pointer. Sets left empty are dropped with their key.
void World::index_remove(GameObject& o) {
  auto drop = [&o](auto& index, const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return;
    it->second.erase(&o);
    if (it->second.empty()) index.erase(it);
  };
  drop(by_tag_, o.tag_);
  drop(by_name_, o.name_);
}

GameObject* World::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() || it->second.empty() ? nullptr : *it->second.begin();
}

GameObject* World::find_with_tag(std::string_view tag) const {
  auto it = by_tag_.find(tag);
  return it == by_tag_.end() || it->second.empty() ? nullptr : *it->second.begin();
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag) const {
  auto it = by_tag_.find(tag);
  if (it == by_tag_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

std::size_t World::count_with_tag(std::string_view tag) const {
  auto it = by_tag_.find(tag);
  return it == by_tag_.end() ? 0 : it->second.size();
}

// --- components by class

void World::index_component(Component& c) {
  if (c.type_id_ >= by_type_.size()) by_type_.resize(c.type_id_ + 1);
  auto& list = by_type_[c.type_id_];
  c.type_slot_ = static_cast<std::int32_t>(list.size());
  list.push_back(&c);
}

void World::unindex_component(Component& c) {
  if (c.type_slot_ < 0) return;
  auto& list = by_type_[c.type_id_];
  const auto slot = static_cast<std::size_t>(c.type_slot_);
  // The last component fills the gap, so removal costs the same at any list length: taking B from
  // [A, B, C] leaves [A, C] with C's slot now 1. If c is itself last, these lines write it onto
  // itself, which is why its slot becomes -1 only at the end.
  list[slot] = list.back();
  list[slot]->type_slot_ = c.type_slot_;
  list.pop_back();
  c.type_slot_ = -1;
}

}  // namespace kb

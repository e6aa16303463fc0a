/*
 * Keeps one program-wide list of table addresses, searched linearly by class name. The list is a
 * function-local static, so it exists by the first registration, whatever order static
 * initialisers run in.
 */
#include "platform/core/method_table.h"

namespace kb {
namespace {

std::vector<const MethodTable*>& tables() {
  static std::vector<const MethodTable*> t;
  return t;
}

}  // namespace

bool register_method_table(const MethodTable& table) {
  // Registering the same address again adds nothing; tables are not copied, so they must outlive
  // the list.
  for (const MethodTable* t : tables())
    if (t == &table) return true;
  tables().push_back(&table);
  return true;
}

const MethodTable* find_method_table(std::string_view class_name) {
  for (const MethodTable* t : tables())
    if (t->class_name() == class_name) return t;
  return nullptr;
}

const std::vector<const MethodTable*>& method_tables() {
  return tables();
}

bool method_exists(std::string_view class_name, std::string_view method) {
  const MethodTable* t = find_method_table(class_name);
  return t && t->find(method) >= 0;
}

}  // namespace kb

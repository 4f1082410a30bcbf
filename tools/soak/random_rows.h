// Makes valid table rows for random skills, and for the impacts, buffs, projectiles and conditions that they name.
// The classes and their `Param` keys come from the type registry, so a new class takes part without being listed.
// Each fight has its own RandomRows, whose rows are in the tables while it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/type_info.h"
#include "soak/dice.h"

namespace kest::soak {

// Every action and script that a row can name.
const std::vector<const TypeInfo*>& skill_classes();

class RandomRows {
 public:
  static inline bool logs_rows = false;

  explicit RandomRows(Dice& dice) : dice_(dice) {}
  RandomRows(const RandomRows&) = delete;
  RandomRows& operator=(const RandomRows&) = delete;
  // Takes its rows out of the tables, so that those of a fight with many do not stay for good.
  ~RandomRows();

  // Each adds a row and gives its id.
  std::string skill();
  std::string buff();

 private:
  std::string condition();
  std::string impact();
  std::string projectile();
  template <class Table>
  std::string add(typename Table::DataStruct row);

  // For the fields that `type` adds to the class `base`.
  std::string param(const TypeInfo& type, const TypeInfo& base);
  // Empty for a field that is working state.
  std::string value(const Field& field);
  std::string row_value(const Field& field);
  std::string stat_value(const Field& field);
  std::string text(std::string_view field_name);
  float number(std::string_view field_name);

  std::string box();
  std::string sphere();
  std::string effect();
  std::string shot();
  std::string clip();
  std::string keywords(std::initializer_list<const char*> choices);
  static std::string list(int count, const std::function<std::string()>& entry);

  Dice& dice_;
  int row_count_ = 0;
  std::vector<std::function<void()>> removals_;
};

}  // namespace kest::soak

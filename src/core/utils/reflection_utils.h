// Reads and writes the members of a registered class by name. A target is an object, or a record that is shared or
// lent (`borrow`); for a static member it may be nil.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/convert.h"

namespace kest {

class ReflectionUtils {
 public:
  // A selection of members is a sum of these. Whatever a class has described counts as public.
  static constexpr int kInstance = 4, kStatic = 8, kPublic = 16, kNonPublic = 32;
  static constexpr int k_AllFlags = kInstance + kStatic + kPublic + kNonPublic;

  // A property comes before a field of its name. A missing member is logged; it reads as nil.
  static Value get_value(const Value& target, std::string_view member, int flags = k_AllFlags);
  static Value get_value(const Value& target, const TypeInfo* type, std::string_view member, int flags = k_AllFlags);
  static void set_value(const Value& target, std::string_view member, const Value& val, int flags = k_AllFlags);
  static void set_value(const Value& target, const TypeInfo* type, std::string_view member, const Value& val,
                        int flags = k_AllFlags);

  static std::vector<const TypeInfo*> get_types(std::string_view nameSpace);

  // Looks each field of one class up only once.
  class ReflectionHandle : public Object {
   public:
    explicit ReflectionHandle(const TypeInfo* type) : type_(&require(type)) {}
    // Nil if the class has no such field.
    Value get_field_value(const Value& object, const std::string& field);

    static void describe(Class<ReflectionHandle>& c);

   private:
    const TypeInfo* type_;
    std::map<std::string, const Field*> field_dic_;
  };

  static void describe(Class<ReflectionUtils>& c);
};

}  // namespace kest

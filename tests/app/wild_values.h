// What a careless script might pass: wild numbers, odd texts and tables, dead objects, and the live ones of the
// running client. No text is an absolute path or leads upwards, so as a path each stays below the working directory.
#pragma once

#include <map>
#include <set>
#include <typeindex>

#include "base/type_info.h"

namespace kest::test {

class WildValues {
 public:
  struct Choices {
    ValueList tame;     // likely to be accepted
    ValueList wild;     // of the right type
    ValueList refused;  // of another
  };

  // Takes stock of the running client, and of `extras`, which no field leads to. `seed` picks among like objects.
  WildValues(ValueList extras, unsigned seed);

  const Choices& choices_for(const Parameter& parameter);
  const Choices& choices_for(const Field& field);
  // The objects or records of the class and of those derived from it; the tame ones first.
  ValueList instances_of(const TypeInfo& type) const;

  // The stock keeps no object of the client's in memory, which would hide a use after its end. This gives the value
  // as a script would hold it.
  static Value held(const Value& value);
  static bool is_alive(const Value& value);

 private:
  void add_reachable(const Value& value);
  void add_fields_of(const TypeInfo& type, const Value& self);
  void add_new_instances(const TypeInfo& type);
  ValueList fitting(const ValueList& values, const Parameter& parameter) const;

  ValueList extras_;
  unsigned seed_;
  ValueList tame_, wild_, wrong_;
  std::set<const void*> seen_;
  std::map<const TypeInfo*, int> counts_;
  std::map<std::type_index, Parameter> parameters_;  // one for each type that some operation takes
  std::map<Fit (*)(const Value&), Choices> choices_;
};

}  // namespace kest::test

// The numbers and flags of a fight that others may change for a while. A stat remembers what each source has
// contributed, so that a skill, buff or state takes back exactly its own share. Units and skills own their stats.
// Callbacks run inside the changing call, after the new value has been stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/delegate.h"
#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"

namespace kest {

class BuffData;

KEST_ENUM(NumberStatsModifyEnum, std::int32_t, add, multiply);

// A source is known by its life, not its address: a pooled object that serves again is another source.
using StatSource = std::shared_ptr<const Life>;

// value = clamp((base + the amounts) x the factors). Integers saturate instead of overflowing.
template <class Number>
class NumberStats : public Object {
 public:
  Number baseValue{};
  Number value{};  // writing it lasts until the next recomputation
  Number minValue{};
  Number maxValue{};
  KEST_FIELDS(baseValue, value, minValue, maxValue);

  void Add(Number modify, const Object& instance);
  void Multiply(Number modify, const Object& instance);
  // `Add` or `Multiply`, as table data says.
  void Modify(NumberStatsModifyEnum modifyBy, Number modify, const Object& instance);
  // Takes back the source's amount and its factor together.
  void RemoveModify(const Object& instance);
  void RenewValue();

  bool is_modified_by(const Object& instance) const;

 protected:
  NumberStats() = default;
  NumberStats(Number base, Number min, Number max);
  virtual void announce(Number previous) = 0;
  virtual bool keeps_amounts_positive() const { return false; }

 private:
  struct Share {
    StatSource source;
    Number number;
  };

  Number computed() const;

  std::vector<Share> addModifier;
  std::vector<Share> multiplyModifier;
};

extern template class NumberStats<float>;
extern template class NumberStats<std::int32_t>;

class FloatStats final : public NumberStats<float> {
 public:
  using Callback = Delegate<void(float value, float change)>;

  FloatStats() = default;
  FloatStats(float baseValue, float minValue, float maxValue, std::optional<bool> isInvokeOnChangeOnInitial = {},
             Callback OnChange = {}, bool isModifierGreaterZero = false);

  Callback OnChange;
  // A source that adds again cannot bring its sum below 0; its first amount may still be negative.
  bool isModifierGreaterZero = false;
  KEST_FIELDS_AFTER(NumberStats<float>, OnChange, isModifierGreaterZero);

  float BaseValue() const { return baseValue; }
  void set_BaseValue(float base);

  static void describe(Class<FloatStats>& c);

 private:
  void announce(float previous) override;
  bool keeps_amounts_positive() const override { return isModifierGreaterZero; }
};

class IntStats final : public NumberStats<std::int32_t> {
 public:
  using Callback = Delegate<void(std::int32_t value)>;

  IntStats() = default;
  IntStats(std::int32_t baseValue, std::int32_t minValue, std::int32_t maxValue,
           std::optional<bool> isInvokeOnChangeOnInitial = {}, Callback OnChange = {});

  Callback OnChange;
  KEST_FIELDS_AFTER(NumberStats<std::int32_t>, OnChange);

  void ChangeBaseValue(std::int32_t base);

  static void describe(Class<IntStats>& c);

 private:
  void announce(std::int32_t previous) override;
};

// A flag that is on while any source holds it.
class BoolStats final : public Object {
 public:
  using Callback = Delegate<void(bool value)>;

  BoolStats() = default;
  explicit BoolStats(Callback OnChange) : OnChange(std::move(OnChange)) {}

  bool value = false;
  Callback OnChange;
  KEST_FIELDS(value, OnChange);

  void Modify(bool modifyTo, const Object& instance);
  void RenewValue();
  // The holders that are buffs, in the order in which they took hold.
  std::vector<std::shared_ptr<BuffData>> GetRelatedBuffDatas() const;

  bool is_modified_by(const Object& instance) const;

  static void describe(Class<BoolStats>& c);

 private:
  struct Holder {
    StatSource source;
    Handle<Object> object;
  };

  std::vector<Holder> modifier;
};

// A meter that is spent and refilled. Only `Add` clamps and calls back.
class FloatValue final : public Object {
 public:
  using Callback = FloatStats::Callback;

  FloatValue() = default;
  FloatValue(float value, float minValue, float maxValue, Callback OnChange = {})
      : value(value), minValue(minValue), maxValue(maxValue), OnChange(std::move(OnChange)) {}

  float value = 0;
  float minValue = 0;
  float maxValue = 0;
  Callback OnChange;
  KEST_FIELDS(value, minValue, maxValue, OnChange);

  void ResetValue(float to) { value = to; }
  void ResetValueToMax() { value = maxValue; }
  void Add(float modify, bool isInvokeOnChange = true);

  static void describe(Class<FloatValue>& c);
};

}  // namespace kest

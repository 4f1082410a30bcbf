/*
 * Keeps a number as a base plus one share per source, and works the result out afresh from them
 * after a change instead of undoing arithmetic. Changes to the shares or the base end in
 * RenewValue, which stores the result and announces it only if it differs from the one before.
 * BoolStats follows the same path with a list of holders in place of numbers. FloatValue knows no
 * sources and alters its value directly.
 */
#include "skills/stats/stats.h"

#include <algorithm>

#include "base/describe.h"
#include "base/math.h"
#include "skills/buffs/buff_data.h"

namespace kest {
namespace {

float sum(float a, float b) { return a + b; }
float product(float a, float b) { return a * b; }
// Adding in double cannot overflow: 2147483647 + 1 is held as 2147483648 and meets the integer
// range only in the conversion.
std::int32_t sum(std::int32_t a, std::int32_t b) { return truncate_to_int(static_cast<double>(a) + b); }
std::int32_t product(std::int32_t a, std::int32_t b) { return truncate_to_int(static_cast<double>(a) * b); }

// Comparing bare addresses is enough because an entry shares ownership of its life: while the
// entry exists, no newer life can take that address.
auto comes_from(const Object& instance) {
  return [life = instance.life().get()](const auto& entry) { return entry.source.get() == life; };
}

template <class Stats>
void describe_number(Class<Stats>& c) {
  KEST_OPERATIONS(c, Add, Multiply, Modify, RemoveModify, RenewValue);
}

}  // namespace

// Only the value is clamped, and the base stays as given. With a base of 12 and a maximum of 10
// the stat shows 10, and an amount of -3 then gives 9, not 7.
template <class Number>
NumberStats<Number>::NumberStats(Number base, Number min, Number max)
    : baseValue(base), value(clamp(base, min, max)), minValue(min), maxValue(max) {}

template <class Number>
void NumberStats<Number>::Add(Number modify, const Object& instance) {
  if (modify == 0) return;
  if (const auto share = std::ranges::find_if(addModifier, comes_from(instance)); share != addModifier.end()) {
    share->number = sum(share->number, modify);
    // A source that holds 3 and adds -5 ends at 0 instead of -2. Its entry stays in the list even
    // at 0, so is_modified_by remains true until RemoveModify.
    if (keeps_amounts_positive() && share->number < 0) share->number = 0;
  } else {
    addModifier.push_back({instance.life(), modify});
  }
  RenewValue();
}

// Factors of one source compound in a single entry: 2 and then 3 leave 6. A factor of 0 cannot be
// multiplied away by a later finite one; RemoveModify has to lift it.
template <class Number>
void NumberStats<Number>::Multiply(Number modify, const Object& instance) {
  if (modify == 1) return;
  const auto share = std::ranges::find_if(multiplyModifier, comes_from(instance));
  if (share != multiplyModifier.end()) {
    share->number = product(share->number, modify);
  } else {
    multiplyModifier.push_back({instance.life(), modify});
  }
  RenewValue();
}

template <class Number>
void NumberStats<Number>::Modify(NumberStatsModifyEnum modifyBy, Number modify, const Object& instance) {
  modifyBy == NumberStatsModifyEnum::add ? Add(modify, instance) : Multiply(modify, instance);
}

template <class Number>
void NumberStats<Number>::RemoveModify(const Object& instance) {
  const auto amounts = std::erase_if(addModifier, comes_from(instance));
  const auto factors = std::erase_if(multiplyModifier, comes_from(instance));
  // A source without a share causes no recomputation, so a value that was written directly
  // survives the call.
  if (amounts + factors > 0) RenewValue();
}

// Amounts go before factors whatever the order of the calls: base 10, factor 2 and amount 5 give
// 30, not 25. The limits apply once at the end, so a step in between may lie outside them.
template <class Number>
Number NumberStats<Number>::computed() const {
  Number result = baseValue;
  for (const Share& amount : addModifier) result = sum(result, amount.number);
  for (const Share& factor : multiplyModifier) result = product(result, factor.number);
  return clamp(result, minValue, maxValue);
}

template <class Number>
void NumberStats<Number>::RenewValue() {
  const Number previous = std::exchange(value, computed());
  if (value != previous) announce(previous);
}

template <class Number>
bool NumberStats<Number>::is_modified_by(const Object& instance) const {
  return std::ranges::any_of(addModifier, comes_from(instance)) ||
         std::ranges::any_of(multiplyModifier, comes_from(instance));
}

// The member templates are defined here, out of sight of other sources, so a further number type
// needs its own line to link.
template class NumberStats<float>;
template class NumberStats<std::int32_t>;

FloatStats::FloatStats(float baseValue, float minValue, float maxValue, std::optional<bool> isInvokeOnChangeOnInitial,
                       Callback OnChange, bool isModifierGreaterZero)
    : NumberStats(baseValue, minValue, maxValue),
      OnChange(std::move(OnChange)),
      isModifierGreaterZero(isModifierGreaterZero) {
  // The first call reports the change from 0: a start at 5 passes 5 and 5, and a start at 0 calls
  // nothing. An empty option counts as no.
  if (isInvokeOnChangeOnInitial == true && value != 0) FloatStats::announce(0);
}

void FloatStats::set_BaseValue(float base) {
  baseValue = base;
  RenewValue();
}

void FloatStats::announce(float previous) {
  if (OnChange) OnChange(value, value - previous);
}

void FloatStats::describe(Class<FloatStats>& c) {
  c.constructor<float, float, float, std::optional<bool>, Callback, bool>().defaults(nullptr, nullptr, false);
  c.property("BaseValue", &FloatStats::BaseValue, &FloatStats::set_BaseValue);
  describe_number(c);
}

IntStats::IntStats(std::int32_t baseValue, std::int32_t minValue, std::int32_t maxValue,
                   std::optional<bool> isInvokeOnChangeOnInitial, Callback OnChange)
    : NumberStats(baseValue, minValue, maxValue), OnChange(std::move(OnChange)) {
  if (isInvokeOnChangeOnInitial == true && value != 0) IntStats::announce(0);
}

void IntStats::ChangeBaseValue(std::int32_t base) {
  baseValue = base;
  RenewValue();
}

void IntStats::announce(std::int32_t) {
  if (OnChange) OnChange(value);
}

void IntStats::describe(Class<IntStats>& c) {
  c.constructor<std::int32_t, std::int32_t, std::int32_t, std::optional<bool>, Callback>().defaults(nullptr, nullptr);
  KEST_OPERATIONS(c, ChangeBaseValue);
  describe_number(c);
}

// Repeating a request does nothing, so a source holds the flag at most once and a single release
// is enough however often it asked.
void BoolStats::Modify(bool modifyTo, const Object& instance) {
  if (modifyTo == is_modified_by(instance)) return;
  if (modifyTo) {
    modifier.push_back({instance.life(), object_of(&instance)});
  } else {
    std::erase_if(modifier, comes_from(instance));
  }
  RenewValue();
}

// With two holders, the release of the first leaves the value true and calls nothing; the release
// of the second turns it off and calls back.
void BoolStats::RenewValue() {
  const bool previous = std::exchange(value, !modifier.empty());
  if (value != previous && OnChange) OnChange(value);
}

std::vector<std::shared_ptr<BuffData>> BoolStats::GetRelatedBuffDatas() const {
  std::vector<std::shared_ptr<BuffData>> buffs;
  for (const Holder& holder : modifier) {
    // The cast gives null both for an empty handle and for a holder that is not a buff, so neither
    // enters the result.
    if (auto* buff = dynamic_cast<BuffData*>(holder.object.get())) buffs.push_back(share(*buff));
  }
  return buffs;
}

bool BoolStats::is_modified_by(const Object& instance) const {
  return std::ranges::any_of(modifier, comes_from(instance));
}

void BoolStats::describe(Class<BoolStats>& c) {
  c.constructor<Callback>().defaults(nullptr);
  KEST_OPERATIONS(c, Modify, RenewValue, GetRelatedBuffDatas);
}

void FloatValue::Add(float modify, bool isInvokeOnChange) {
  if (modify == 0) return;
  // The callback receives the change that the limits let through: 95 plus 10 with a maximum of 100
  // passes 100 and 5. At the maximum, adding more calls nothing.
  const float previous = std::exchange(value, clamp(value + modify, minValue, maxValue));
  if (value != previous && isInvokeOnChange && OnChange) OnChange(value, value - previous);
}

void FloatValue::describe(Class<FloatValue>& c) {
  c.constructor<float, float, float, Callback>().defaults(nullptr);
  KEST_OPERATIONS(c, ResetValue, ResetValueToMax);
  c.operation("Add", &FloatValue::Add).defaults(true);
}

}  // namespace kest

#include "core/pools/reference_pool.h"

#include <algorithm>
#include <mutex>
#include <typeindex>

#include "base/describe.h"
#include "base/format.h"
#include "base/lasting.h"
#include "base/ordered_map.h"
#include "base/scope_exit.h"
#include "core/systems/core_system.h"
#include "engine/engine.h"

namespace kest {
namespace {

// The idle records of one class, first in, first out. Once it has grown, it allocates no more.
class ReferenceCollection {
 public:
  ReferencePoolInfo counts;

  void push(std::shared_ptr<Object> record) {
    record->end_life();
    arriving_.push_back(std::move(record));
    ++counts.UnusedReferenceCount;
  }

  std::shared_ptr<Object> pop() {
    if (leaving_.empty()) {
      leaving_.swap(arriving_);
      std::ranges::reverse(leaving_);
    }
    if (leaving_.empty()) return nullptr;
    auto oldest = std::move(leaving_.back());
    leaving_.pop_back();
    --counts.UnusedReferenceCount;
    return oldest;
  }

  void drop(int count) {
    for (; count > 0 && counts.UnusedReferenceCount > 0; --count) {
      ++counts.RemoveReferenceCount;
      engine::Engine::keep_until_frame_end(pop());
    }
  }

 private:
  std::vector<std::shared_ptr<Object>> arriving_;
  std::vector<std::shared_ptr<Object>> leaving_;  // the oldest last
};

struct Pools {
  std::recursive_mutex mutex;  // a record's constructor may acquire others
  OrderedMap<std::type_index, ReferenceCollection> collections;
  std::vector<const IReference*> clearing;
};

Pools& pools() { return lasting<Pools>(); }

ReferenceCollection& collection_of(const TypeInfo& type) {
  ReferenceCollection& collection = pools().collections[type.cpp_type];
  collection.counts.Type = &type;
  return collection;
}

const TypeInfo& checked(const TypeInfo* type) {
  if (type) return *type;
  throw ArgumentError(ReferencePool::EnableStrictCheck ? "Reference type is invalid." : "ReferenceType is invalid.");
}

// The collection of a record's own class, whether or not that class was ever acquired by name.
ReferenceCollection& collection_of(const Object& record) {
  ReferenceCollection& collection = pools().collections[typeid(record)];
  if (!collection.counts.Type) collection.counts.Type = find_type(typeid(record));
  return collection;
}

int idle_count(const TypeInfo& type) {
  const ReferenceCollection* collection = pools().collections.get(type.cpp_type);
  return collection ? collection->counts.UnusedReferenceCount : 0;
}

// Its collection is made first. Clear may acquire and release other records, so it is looked up again afterwards.
void clear(IReference& reference, const Object& record) {
  collection_of(record);
  auto& clearing = pools().clearing;
  clearing.push_back(&reference);
  const ScopeExit cleared([&] { clearing.pop_back(); });
  reference.Clear();
}

std::shared_ptr<Object> create(const TypeInfo& type) {
  if (!type.make_default || !type.is_object) throw ArgumentError("Reference type is not a non-abstract class type.");
  // Merely constructing a core system would replace the one that is running.
  auto record = type.is_a(type_of<ICoreSystem>()) ? nullptr : type.make_default().as<std::shared_ptr<Object>>();
  if (!dynamic_cast<IReference*>(record.get()))
    throw ArgumentError(format_text("Reference type '{0}' is invalid.",
                                    type.name_space.empty() ? type.name : type.name_space + "." + type.name));
  return record;
}

}  // namespace

std::shared_ptr<Object> ReferencePool::take_idle(const TypeInfo& type) {
  const std::scoped_lock lock(pools().mutex);
  ReferenceCollection& collection = collection_of(type);
  ++collection.counts.UsingReferenceCount;
  ++collection.counts.AcquireReferenceCount;
  auto record = collection.pop();
  if (record) {
    record->begin_new_life();
  } else {
    ++collection.counts.AddReferenceCount;
  }
  return record;
}

std::shared_ptr<IReference> ReferencePool::Acquire(const TypeInfo* referenceType) {
  const TypeInfo& type = checked(referenceType);
  const std::scoped_lock lock(pools().mutex);
  // Strictly, a class is checked before it has a collection or a count. Making its record is the check of whether
  // it is one; a class with idle records passed it when they were made.
  std::shared_ptr<Object> made;
  if (EnableStrictCheck && idle_count(type) == 0) made = create(type);
  auto record = take_idle(type);
  if (!record) record = made ? std::move(made) : create(type);
  return std::dynamic_pointer_cast<IReference>(record);
}

void ReferencePool::Release(IReference* reference) {
  if (!reference) throw ArgumentError("Reference is invalid.");
  const std::scoped_lock lock(pools().mutex);
  Object& object = require(object_of(reference));
  const bool in_clear = std::ranges::count(pools().clearing, reference) > 0;
  if (!object.alive() || in_clear) {
    if (!EnableStrictCheck) return;
    // Strictly, a record given back twice is cleared again before the second time is refused; one given back from
    // its own Clear is not, which would never end.
    if (!in_clear) clear(*reference, object);
    throw StateError("The reference has been released.");
  }
  auto record = share(object);
  clear(*reference, object);
  ReferenceCollection& collection = collection_of(object);
  collection.push(std::move(record));
  ++collection.counts.ReleaseReferenceCount;
  --collection.counts.UsingReferenceCount;
}

void ReferencePool::Add(const TypeInfo* referenceType, int count) {
  const std::scoped_lock lock(pools().mutex);
  ReferenceCollection& collection = collection_of(checked(referenceType));
  for (; count > 0; --count) {
    collection.push(create(*referenceType));
    ++collection.counts.AddReferenceCount;
  }
}

void ReferencePool::Remove(const TypeInfo* referenceType, int count) {
  const std::scoped_lock lock(pools().mutex);
  collection_of(checked(referenceType)).drop(count);
}

void ReferencePool::RemoveAll(const TypeInfo* referenceType) { Remove(referenceType, std::numeric_limits<int>::max()); }

void ReferencePool::ClearAll() {
  const std::scoped_lock lock(pools().mutex);
  for (auto& [type, collection] : std::exchange(pools().collections, {}))
    collection.drop(collection.counts.UnusedReferenceCount);
}

int ReferencePool::Count() {
  const std::scoped_lock lock(pools().mutex);
  return static_cast<int>(pools().collections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
  const std::scoped_lock lock(pools().mutex);
  std::vector<ReferencePoolInfo> infos;
  for (const auto& [type, collection] : pools().collections) infos.push_back(collection.counts);
  return infos;
}

void ReferencePool::describe(Class<ReferencePool>& c) {
  c.info().name_space = "KestCommonTool";
  KEST_MEMBERS(c, EnableStrictCheck);
  KEST_GETTERS(c, Count);
  KEST_OPERATIONS(c, Add, Remove, RemoveAll, ClearAll, GetAllReferencePoolInfos);
  c.operation("Acquire", [](const TypeInfo* type) { return Acquire(type); });
  c.operation("Release", [](IReference* reference) { Release(reference); });
}

}  // namespace kest

// One pool of idle records for each class. A record is an Object that implements IReference; whoever acquires it
// owns it until they release it. Releasing ends its life, so that handles to it read empty, and the next user gets
// it in a new life. A record that the pool drops stays in memory until the frame ends.
#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "base/object.h"
#include "base/type_info.h"

namespace kest {

class IReference {
 public:
  virtual ~IReference() = default;
  // On its way into the pool, still alive: the record drops its state.
  virtual void Clear() = 0;
  // On being handed out again by `Acquire<T>`.
  virtual void on_out_pool() {}
};

struct ReferencePoolInfo {
  const TypeInfo* Type = nullptr;
  int UnusedReferenceCount = 0;
  int UsingReferenceCount = 0;
  int AcquireReferenceCount = 0;
  int ReleaseReferenceCount = 0;
  int AddReferenceCount = 0;
  int RemoveReferenceCount = 0;
  KEST_FIELDS(Type, UnusedReferenceCount, UsingReferenceCount, AcquireReferenceCount, ReleaseReferenceCount,
              AddReferenceCount, RemoveReferenceCount);
};

class ReferencePool {
 public:
  // Makes a wrong class, and a second release, an error. Without it a second release does nothing.
  static inline bool EnableStrictCheck = false;

  // The record that has been idle longest, or a new one.
  template <class T>
    requires std::derived_from<T, IReference> && std::derived_from<T, Object>
  static std::shared_ptr<T> Acquire() {
    auto record = std::static_pointer_cast<T>(take_idle(type_of<T>()));
    if (!record) return std::make_shared<T>();
    static_cast<IReference&>(*record).on_out_pool();
    return record;
  }
  // For a registered class. It does not call `on_out_pool`.
  static std::shared_ptr<IReference> Acquire(const TypeInfo* referenceType);

  static void Release(IReference* reference);
  static void Release(IReference& reference) { Release(&reference); }
  template <class T>
  static void Release(const std::shared_ptr<T>& reference) {
    Release(reference.get());
  }

  static void Add(const TypeInfo* referenceType, int count);
  static void Remove(const TypeInfo* referenceType, int count);
  static void RemoveAll(const TypeInfo* referenceType);
  // Drops every idle record and forgets the counts.
  static void ClearAll();

  // The number of classes that have a pool.
  static int Count();
  static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();

  static void describe(Class<ReferencePool>& c);

 private:
  // Null if there is none; the caller then makes one.
  static std::shared_ptr<Object> take_idle(const TypeInfo& type);
};

}  // namespace kest

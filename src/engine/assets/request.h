// A load that is finished in the frame after it was asked for:
//
//   auto request = bundle->load_async(path);
//   co_await request.done();
#pragma once

#include <functional>

#include "engine/console.h"
#include "engine/routine.h"

namespace kest::engine {

template <class Result>
class [[nodiscard]] Request {
 public:
  explicit Request(std::function<Result()> work) : work_(std::move(work)) {}

  Routine done() {
    co_await next_frame();
    if (work_) guarded([this] { result = std::exchange(work_, {})(); });
  }

  // Stays empty after a failure, which is logged.
  Result result{};

 private:
  std::function<Result()> work_;
};

}  // namespace kest::engine

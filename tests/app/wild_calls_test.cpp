// In the middle of a fight, a script uses every constructor, operation and field of every registered class with wild
// arguments. Any error is right; a crash, a sanitizer's report, a huge allocation or a hang is not.
//
// Such calls wreck the client, so they go to a forked copy, which is replaced from time to time. A failure names the
// last call. KEST_WILD_CLASS=Node runs one class alone and shows each call with its outcome;
// --gtest_random_seed=N shuffles the members and picks other arguments.
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>

#include "app/wild_values.h"
#include "base/pattern.h"
#include "battle/flows/battle_flow_base.h"
#include "engine/audio/audio.h"
#include "engine/node.h"
#include "host/lua/lua_env_manager.h"
#include "net/archive/ar.h"
#include "net/protocal_parse.h"
#include "resources/loading/bundle_object.h"
#include "resources/resource_loader.h"
#include "support/allocations.h"
#include "support/confinement.h"
#include "support/fight_test.h"

namespace kest::test {
namespace {

constexpr int kShards = 6;
constexpr std::size_t kLargestAllocation = 256 << 20;
constexpr int kCpuSecondsOfACall = 10;
constexpr int kSecondsOfACopy = 300;
constexpr int kFramesOfACopy = 400;  // or somewhat more, to finish the class
constexpr int kTriesForTameArguments = 12;
constexpr int kAllWildCalls = 3;
constexpr int kMostNewInstances = 4;
constexpr std::size_t kMostAllocationsToGoOn = 200'000;

// Each gives whether the use went through, and its result. A routine that comes back is started.
constexpr std::string_view kUses = R"(
  local host = Kest.Node.create("routines"):add(Kest.Behaviour)
  local function call(...)
    latest_call = table.pack(...)
    local ok, result = pcall(...)
    if ok and getmetatable(result) == "Routine" then pcall(function() host:start_routine(result) end) end
    return ok, result
  end
  return function(class, name, ...) return call(name and class[name] or class, ...) end,
    function(class, name, self) return pcall(function() return (self or class)[name] end) end,
    function(class, name, self, value) return pcall(function() (self or class)[name] = value end) end)";

// Objects that a plain fight lacks.
constexpr std::string_view kExtras = R"(
  local instances = Kest.RunningInstanceManager.Instance
  local preview = instances:CreateInstance(Kest.Const.EINSTANCE.PREVIEW, 101, function() end)
  Kest.Mirelnet.begin_recv_msg(Kest.Ar.load(("\1\0\0\0\255"):rep(2000)))
  return preview, Kest.ClientNet.Instance:load_net_config(),
    Kest.Ar.store(), Kest.Ar.load(("\1\0\0\0\255"):rep(2000)))";

// One form of a constructor or an operation, or a field.
struct Member {
  const TypeInfo* type;
  Value name;  // nil for a constructor
  const Operation* operation = nullptr;
  const Field* field = nullptr;
};

std::vector<Member> members_of(const TypeInfo& type, unsigned seed) {
  std::vector<Member> members;
  static const Operation any_arguments{.takes_rest = true};
  if (type.constructors.overloads.empty()) members.push_back({&type, {}, &any_arguments});
  for (const Operation& form : type.constructors.overloads) members.push_back({&type, {}, &form});
  const std::size_t constructors = members.size();
  for (const Field& field : type.fields) members.push_back({&type, field.name, nullptr, &field});
  for (const Method& method : type.methods) {
    for (const Operation& form : method.overloads) members.push_back({&type, method.name, &form});
  }
  // What comes after one of these would mostly be refused at once.
  static const Pattern ending("(?i)dispose|release|destroy|clear|remove|delete|begin_recv");
  const auto rest = std::span(members).subspan(constructors);
  std::ranges::partition(rest, [](const Member& each) { return !ending.find(each.name.to_string()); });
  if (seed != 0) std::ranges::shuffle(rest, std::mt19937(seed));
  return members;
}

// A record's constructor, and a message's SEND.
bool takes_fields(const Member& member) {
  const bool names_none = member.operation->parameters.empty() && member.operation->takes_rest;
  return names_none && !member.type->is_object && !member.type->data_fields().empty();
}

// In memory that the copy shares with the test.
struct Progress {
  std::size_t member = 0;
  std::array<char, 400> call{};
  std::int64_t calls = 0;
  std::int64_t accepted = 0;
};

void end_with_stack(int /*signal*/) {
  __sanitizer_print_stack_trace();
  _exit(1);
}

// Only the sanitizers' reports reach the terminal from here on.
void watch_this_process() {
  stdout = stderr = std::fopen("../console.log", "w");
  for (const auto level : {engine::LogLevel::Error, engine::LogLevel::Exception}) {
    engine::Console::set_stack_trace(level, false);
  }
  for (const int signal : {SIGABRT, SIGALRM, SIGPROF}) std::signal(signal, &end_with_stack);
  alarm(kSecondsOfACopy);
  __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t size) {
        if (size > kLargestAllocation) std::abort();
      },
      [](const volatile void*) {});
}

// A file and a folder under two of the tame texts, and nothing that earlier calls have left.
void renew(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
  std::filesystem::create_directory(folder / "blue");
  for (const char* file : {"slash", "blue/light"}) std::ofstream(folder / file) << "text";
}

std::string show(const Value& value) {
  constexpr std::size_t kLongest = 40;
  const Ref* ref = value.get_if<Ref>();
  return ref && ref->life ? value.kind_name() : value.to_string().substr(0, kLongest);
}

class WildCalls : public FightTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(data / "work");
    std::filesystem::current_path(data / "work");
    forbid_sockets();
    FightTest::SetUp();
    begin_fight({.x = -3.0f, .skills = {"fireball", "slash", "twin_cut"}, .talents = {"fury"}},
                {.x = 3.0f, .skills = {"punch", "kick"}}, AI::On);
    ValueList extras = require(LuaEnvManager::luaenv()).run(kExtras);
    cast(*own, "fireball");
    run_seconds(0.6);
    extras.push_back(to_value(extras[0].as<Handle<BattleRunningInstanceBase>>()->fight_manager->flow));
    extras.push_back(to_value(ResourceLoader::assetobj_cache().get_cache()));
    extras.push_back(to_value(ResourceLoader::Instance()->get_asset_bundle("Assets/Big_art/Fight/GameManager.prefab")));
    extras.push_back(to_value(engine::service<engine::Audio>().playing()));
    ProtocalConst::SEND = [](const Value& message) {
      Ar encoded = Ar::store();
      ProtocalParse::write(encoded, message);
    };
    uses_ = require(LuaEnvManager::luaenv()).run(kUses);
    values_.emplace(std::move(extras), seed);
    progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
  }

  void try_members(const std::vector<Member>& members) {
    // Here, so that it is worked out once for all copies.
    for (const Member& member : members) choices_of(member);
    __sanitizer_purge_allocator();  // less memory to copy
    for (; progress->member < members.size(); ++progress->member) {
      const pid_t copy = fork();
      if (copy == 0) go_on_in_copy(members);
      int status = -1;
      waitpid(copy, &status, 0);
      EXPECT_EQ(status, 0) << progress->call.data();
    }
  }

  const char* const only_class = std::getenv("KEST_WILD_CLASS");
  const unsigned seed = GTEST_FLAG_GET(random_seed);
  Progress* progress = nullptr;

 private:
  using Choices = WildValues::Choices;
  enum Use { kCall, kGet, kSet };

  [[noreturn]] void go_on_in_copy(const std::vector<Member>& members) noexcept {
    confine_writes_to(data.path());
    watch_this_process();
    for (;; ++progress->member) {
      const Member& member = members[progress->member];
      if (member.type != type_) begin_class(*member.type);
      random_.seed(progress->member + 100000 * seed);
      member.field ? try_field(member) : try_operation(member);
      if (progress->member + 1 == members.size() || needs_fresh_client(members[progress->member + 1])) break;
    }
    note(std::string(progress->call.data()) + "; then the client's end");
    run_frames(3, 0.3);
    quit();
    _exit(0);
  }

  void begin_class(const TypeInfo& type) {
    type_ = &type;
    new_instances_ = 0;
    instances_ = values_->instances_of(type);
    if (!type.is_a(type_of<engine::Component>())) return;
    const auto types = all_types();
    const auto made =
        std::ranges::find_if(types, [&](const TypeInfo* each) { return each->is_a(type) && each->make_default; });
    if (made == types.end()) return;
    keep_if_instance(use(kCall, {"add", to_value(engine::Node::create("new")), *made}, &type_of<engine::Node>()));
  }

  bool needs_fresh_client(const Member& next) {
    if (!own || !enemy || is_spoilt_) return true;
    if (next.type != type_) return frames_ >= kFramesOfACopy;
    return std::erase_if(instances_, std::not_fn(&WildValues::is_alive)) > 0 && instances_.empty();
  }

  std::vector<Choices> choices_of(const Member& member) {
    if (member.field) return {values_->choices_for(*member.field)};
    std::vector<Choices> all;
    for (const Parameter& parameter : member.operation->parameters) {
      Choices& choices = all.emplace_back(values_->choices_for(parameter));
      if (*parameter.type == member.type->cpp_type && !instances_.empty()) choices.tame = instances_;
    }
    if (takes_fields(member)) {
      for (const Field* field : member.type->data_fields()) all.push_back(values_->choices_for(*field));
    } else if (member.operation->takes_rest) {
      all.push_back(values_->choices_for(Parameter{&typeid(Value), &Convert<Value>::fit}));
    }
    return all;
  }

  void try_field(const Member& member) {
    const Field& field = *member.field;
    const Choices choices = choices_of(member).front();
    const Value self = field.is_static ? Value() : pick_instance();
    if (field.is_property() && !field.is_static) {
      for (const Value& other : instances_) use(kGet, {member.name, other});
    }
    const std::optional<Value> before = use(kGet, {member.name, self});
    const auto set = [&](const Value& value) { use(kSet, {member.name, self, value}); };
    if (!field.writable()) return set(Value());
    // Nothing runs that reads a record's data.
    if (!type_->is_object && !field.is_static && !field.is_property()) return set(pick(choices.wild));
    set(pick(choices.refused));
    for (const Value& value : choices.wild) {
      set(value);
      let_client_run();
    }
    // Some stay wild for the operations to meet.
    set(before && random_() % 4 != 0 ? *before : pick(choices.wild));
  }

  // Looks for arguments that are accepted, and then changes one at a time.
  void try_operation(const Member& member) {
    const std::vector<Choices> choices = choices_of(member);
    const auto pick_all = [&](ValueList Choices::* kind) {
      ValueList arguments = {member.name};
      for (const Choices& each : choices) arguments.push_back(pick((each.*kind).empty() ? each.tame : each.*kind));
      return arguments;
    };
    renew(data / "work");
    use(kCall, {member.name});
    if (choices.empty()) return let_client_run();
    if (takes_fields(member)) return void(use(kCall, pick_all(&Choices::wild)));

    ValueList tame = pick_all(&Choices::tame);
    if (choices.front().tame == instances_) tame[1] = pick_instance();
    for (int tries = 0; !use(kCall, tame) && tries < kTriesForTameArguments; ++tries) tame = pick_all(&Choices::tame);
    // The object comes last, since a change of it is the most likely to end it.
    for (std::size_t place = choices.size(); place > 0; --place) vary(tame, place, choices[place - 1]);
    for (int calls = 0; calls < kAllWildCalls; ++calls) use(kCall, pick_all(&Choices::wild));
    let_client_run();
  }

  void vary(ValueList arguments, std::size_t place, const Choices& choices) {
    const auto call_with = [&](const Value& value) {
      arguments[place] = value;
      use(kCall, arguments);
    };
    call_with(pick(choices.refused));
    for (const Value& value : choices.wild) {
      call_with(value);
      if (!value.is<std::string>()) let_client_run();
    }
    std::ranges::for_each(choices.tame, call_with);
    let_client_run();
  }

  // `arguments` begin with the member's name. Gives the result if there was no error.
  std::optional<Value> use(Use kind, const ValueList& arguments, const TypeInfo* type = nullptr) {
    if (is_spoilt_) return std::nullopt;
    ValueList passed = {type ? type : type_};
    std::string text = passed[0].as<const TypeInfo*>()->name + std::array{" call", " get", " set"}[kind];
    for (const Value& argument : arguments) text += ", " + show(passed.emplace_back(WildValues::held(argument)));
    note(text);

    ValueList outcome;
    const std::size_t allocations_before = allocation_count();
    try {
      outcome = uses_[kind].as<lua::Function>().call_for_results(passed);
    } catch (const StateError&) {
      is_spoilt_ = true;  // the scripts' environment has been replaced
      return std::nullopt;
    }
    // Copying a tree into itself again and again doubles the work each time, and rightly so.
    is_spoilt_ = allocation_count() - allocations_before > kMostAllocationsToGoOn;
    outcome.resize(2);
    if (only_class) dprintf(STDERR_FILENO, "%s -> %s\n", text.c_str(), outcome[1].to_string().substr(0, 150).c_str());
    ++progress->calls;
    if (!outcome[0].as<bool>()) return std::nullopt;
    ++progress->accepted;
    if (kind == kCall && (arguments[0].is_nil() || instances_.empty())) keep_if_instance(outcome[1]);
    is_stirred_ |= kind != kGet && (type_->is_object || type_->data_fields().empty());
    return outcome[1];
  }

  void let_client_run() {
    if (!std::exchange(is_stirred_, false)) return;
    ++frames_;
    run_frames(1);
  }

  void keep_if_instance(const std::optional<Value>& result) {
    const Ref* ref = result ? result->get_if<Ref>() : nullptr;
    if (ref && ref->alive() && ref->type->is_a(*type_) && ++new_instances_ <= kMostNewInstances)
      instances_.push_back(*result);
  }

  // Says what is under way, and gives it its time.
  void note(const std::string& line) {
    progress->call = {};
    line.copy(progress->call.data(), progress->call.size() - 1);
    const itimerval limit{.it_value = {.tv_sec = kCpuSecondsOfACall}};
    setitimer(ITIMER_PROF, &limit, nullptr);
  }

  // The first ones are those that the client is using.
  Value pick_instance() { return instances_.empty() ? Value() : instances_[seed % 3 % instances_.size()]; }

  Value pick(const ValueList& values) { return values.empty() ? Value() : values[random_() % values.size()]; }

  std::optional<WildValues> values_;
  ValueList uses_;
  const TypeInfo* type_ = nullptr;
  ValueList instances_;
  std::mt19937 random_;
  int frames_ = 0;
  int new_instances_ = 0;
  bool is_stirred_ = false;  // since the last frame, a call has gone through that may have changed the client
  bool is_spoilt_ = false;
};

TEST_P(WildCalls, GiveErrorsAndNeverCrash) {
  const auto types = all_types();
  std::vector<Member> members;
  for (std::size_t i = GetParam(); i < types.size(); i += kShards) {
    if (types[i]->enumeration || (only_class && types[i]->name != only_class)) continue;
    std::ranges::move(members_of(*types[i], seed), std::back_inserter(members));
  }
  try_members(members);
  std::cout << progress->calls << " uses, " << progress->accepted << " without an error\n";
  // Or the calls are failing before they reach anything.
  if (!only_class) EXPECT_GT(progress->accepted, progress->calls / 4);
}

INSTANTIATE_TEST_SUITE_P(Shard, WildCalls, testing::Range(0, kShards));

}  // namespace
}  // namespace kest::test

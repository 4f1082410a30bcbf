/*
 * Matches each path against a table of endings and puts the converted text in place of the source.
 * A conversion sees its source through a Job, which also notes the further files it takes. Results
 * and used-up paths are collected apart and applied only when all sources have been converted.
 */
#include "pack/conversions.h"

#include <set>

#include "engine/audio/sound_bank.h"
#include "engine/navigation/nav_baker.h"

namespace kest::pack {
namespace {

// One source on its way through a conversion.
struct Job {
  const Files& files;
  std::filesystem::path result_path;
  std::string_view source;
  std::set<std::string>& used_up;

  // A file named from the source's own folder. It is not packed by itself.
  std::string take_file(const std::string& name) const {
    // With the result "Assets/Sound/a.bytes", the name "../raw/b.ogg" gives "Assets/raw/b.ogg".
    const std::string path = (result_path.parent_path() / name).lexically_normal();
    if (!files.contains(path)) throw FormatError("there is no file " + path);
    used_up.insert(path);
    return files.at(path);
  }
};

struct Conversion {
  std::string_view source_ending;
  std::string_view result_ending;
  std::string (*convert)(const Job&);
};

std::string convert_sound_bank(const Job& job) {
  return engine::pack_sound_bank(job.result_path.stem().string(), job.source,
                                 [&](const std::string& name) { return job.take_file(name); });
}

constexpr auto kConversions = std::to_array<Conversion>({
    {".bank.json", ".bytes", &convert_sound_bank},
    {".navmesh.json", ".navmesh", [](const Job& job) { return engine::pack_nav_mesh(job.source); }},
});

}  // namespace

void apply_conversions(Files& files) {
  Files results;
  std::set<std::string> used_up;
  for (const auto& [path, source] : files) {
    for (const Conversion& conversion : kConversions) {
      if (!path.ends_with(conversion.source_ending)) continue;
      // "Assets/a.bank.json" loses its 10 last characters and becomes "Assets/a.bytes".
      const auto result =
          path.substr(0, path.size() - conversion.source_ending.size()).append(conversion.result_ending);
      try {
        if (files.contains(result)) throw FormatError(result + " is there already");
        results[result] = conversion.convert({files, result, source, used_up});
      } catch (const Error& error) {
        throw FormatError(path + ": " + error.what());
      }
      used_up.insert(path);
    }
  }
  // Not during the loop, which is still iterating over the map, and because two sources may take
  // the same file.
  for (const std::string& path : used_up) files.erase(path);
  // merge() skips keys that exist, but the check above has already refused those.
  files.merge(results);
}

}  // namespace kest::pack

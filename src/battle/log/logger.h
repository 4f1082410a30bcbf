// A text file that is written line by line, and keeps its previous content beside it as ".pre".
#pragma once

#include <fstream>
#include <string>

#include "base/object.h"

namespace kest::KestEditor {

class Logger final : public Object {
 public:
  explicit Logger(std::string file_path) : file_path_(std::move(file_path)) {}

  const std::string& file_path() const { return file_path_; }
  // Opens the file, making its folder if need be. After a failure, which is logged, nothing is written.
  void start(bool is_append);
  // An empty text writes nothing at all. `is_seperate` puts a rule after it.
  void write(std::string_view s, bool is_newline = true, bool is_seperate = false);
  void finish();

  static void describe(Class<Logger>& c);

 private:
  std::string file_path_;
  std::ofstream fs_;
};

}  // namespace kest::KestEditor

/*
 * Lists, reads, writes, copies and deletes files, largely through std::filesystem, and makes
 * digests. The listings all come down to `list`, and copying and deleting a folder are built on
 * them. `with_io_errors` turns the library's exceptions into IoError, the one kind caught further
 * up, where `Contains`, `Save` and a few others turn it into a plain answer. Neither class keeps
 * anything between calls.
 */
#include "core/utils/file_tools.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>

#include "base/describe.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/md5.h"
#include "base/text.h"
#include "engine/console.h"
#include "resources/resource_loader.h"

namespace kest {
namespace {

namespace fs = std::filesystem;
using engine::Console;
using Texts = FileTools::Texts;

template <class Call>
auto with_io_errors(Call call) {
  try {
    return call();
  } catch (const fs::filesystem_error& failure) {
    throw IoError(failure.what());
  }
}

template <class Call>
bool logging_failure(const char* heading, bool on_failure, Call call) {
  try {
    return call();
  } catch (const IoError& failure) {
    Console::log(heading);
    Console::log(failure.what());
    return on_failure;
  }
}

// Without a separator at its end.
fs::path full_path(const std::string& path) {
  const fs::path full = with_io_errors([&] { return fs::absolute(path).lexically_normal(); });
  // `/data/x/../y/` is first normalised to `/data/y/`, which has no file name, so its parent
  // `/data/y` is taken. `GetFileName` and `GetPathName` rely on this for folders.
  return full.has_filename() ? full : full.parent_path();
}

// Compares the last name alone, and case counts. `a[1]*` is passed on as `a[[]1]*`, which matches
// `a[1].txt`; FNM_NOESCAPE makes a backslash an ordinary character too. `*` also matches names
// that start with a dot.
bool matches(const std::string& pattern, const fs::path& path) {
  // Brackets stand for themselves.
  return fnmatch(replace_all(pattern, "[", "[[]").c_str(), path.filename().c_str(), FNM_NOESCAPE) == 0;
}

// Whatever is not a folder counts as a file. A link to a folder is listed among the folders, but
// the iterator does not go into it. A missing folder gives an IoError.
Texts list(const std::string& folder, const std::string& pattern, bool deep, bool folders) {
  return with_io_errors([&] {
    Texts found;
    for (fs::recursive_directory_iterator entry(full_path(folder)), end; entry != end; ++entry) {
      if (!deep) entry.disable_recursion_pending();
      if (FileTools::IsExistDirectory(entry->path()) == folders && matches(pattern, entry->path()))
        found.push_back(entry->path());
    }
    std::ranges::sort(found);
    return found;
  });
}

// Each pattern's matches are sorted by themselves, and a file that fits two patterns is listed
// twice.
Texts list_each(const std::string& folder, const std::string& patterns, SearchOption option, bool folders) {
  Texts all;
  for (std::string pattern : split(patterns, ',')) {
    // The first `erase` is done before `find_last_not_of` looks at the text. A blank pattern
    // becomes empty, as npos + 1 is 0, and then matches nothing.
    pattern.erase(0, pattern.find_first_not_of(' ')).erase(pattern.find_last_not_of(' ') + 1);
    std::ranges::move(list(folder, pattern, option == SearchOption::AllDirectories, folders), std::back_inserter(all));
  }
  return all;
}

// The tree is listed first, so that a copy into the source itself comes to an end.
template <class Wanted>
void copy_tree(const std::string& from, const std::string& to, bool lower, Wanted wanted) {
  const Texts folders = list(from, "*", true, true);
  const Texts files = list(from, "*", true, false);
  // With `from` as `/a`, `to` as `out` and `lower` set, `/a/B/C.txt` goes to `out/b/c.txt`. Source
  // names that differ only in case then share a target, and the later copy stays.
  const auto target = [&](const fs::path& source) {
    const std::string below = source.lexically_relative(full_path(from));
    return to + "/" + (lower ? to_lower(below) : below);
  };
  // Copying a file does not make its folder, so all folders come first, including those that end
  // up empty.
  for (const std::string& folder : folders) FileTools::CreateDirectory(target(folder));
  for (const std::string& file : files) {
    if (wanted(file)) FileTools::Copy(file, target(file));
  }
}

bool is_link(const std::string& path) {
  std::error_code counts_as_no;
  // `full_path` takes off a final separator, with which the system would look at the link's target
  // instead of the link.
  return fs::is_symlink(full_path(path), counts_as_no);
}

// Removes a file, a link itself or an empty folder. A path that is already gone is no error; a
// folder with content is.
void remove_entry(const std::string& path) {
  with_io_errors([&] { fs::remove(full_path(path)); });
}

// Works in turn with `DeleteDirectory`: the files of this level go here, and each folder below
// goes through that function, which comes back here to empty it. The callback is made for files
// only.
void delete_content(const std::string& folder, const Action& after_each_file) {
  const Texts folders = FileTools::GetDirectories(folder);
  for (const std::string& file : FileTools::GetFileNames(folder)) {
    remove_entry(file);
    if (after_each_file) after_each_file();
  }
  for (const std::string& below : folders) FileTools::DeleteDirectory(below, after_each_file);
}

Texts as_texts(Arguments arguments) {
  if (arguments.size() == 1 && arguments[0].is_container()) return arguments[0].as<Texts>();
  return Value(ValueList(arguments.begin(), arguments.end())).as<Texts>();
}

}  // namespace

bool FileTools::IsExistDirectory(Path directoryPath) {
  std::error_code counts_as_no;
  return fs::is_directory(directoryPath, counts_as_no);
}

bool FileTools::IsExistFile(Path filePath) {
  std::error_code counts_as_no;
  return fs::exists(filePath, counts_as_no) && !IsExistDirectory(filePath);
}

bool FileTools::is_exist_file(Path filePath) { return ResourceLoader::Instance()->is_asset_exist(filePath); }

Texts FileTools::GetFileNames(Path directoryPath, const std::string& searchPattern, bool isSearchChild) {
  return list(directoryPath, searchPattern, isSearchChild, false);
}

Texts FileTools::GetDirectories(Path directoryPath, const std::string& searchPattern, bool isSearchChild) {
  return list(directoryPath, searchPattern, isSearchChild, true);
}

Texts FileTools::GetFiles(Path dir, const std::string& searchPattern, SearchOption searchOption) {
  return list_each(dir, searchPattern, searchOption, false);
}

Texts FileTools::GetDirs(Path rootDir, const std::string& searchPattern, SearchOption searchOption) {
  return list_each(rootDir, searchPattern, searchOption, true);
}

int FileTools::GetFilesCount(Path directory) { return static_cast<int>(GetFileNames(directory, "*", true).size()); }

bool FileTools::Contains(Path directoryPath, const std::string& searchPattern, bool isSearchChild) {
  return logging_failure("FileUtil:Contains();Common", false,
                         [&] { return !GetFileNames(directoryPath, searchPattern, isSearchChild).empty(); });
}

bool FileTools::IsEmptyDirectory(Path directoryPath) {
  return logging_failure("FileUtil:IsEmptyDirectory;Common", true,
                         [&] { return GetFileNames(directoryPath).empty() && GetDirectories(directoryPath).empty(); });
}

void FileTools::CreateDirectory(Path directoryPath) {
  with_io_errors([&] { fs::create_directories(directoryPath); });
}

void FileTools::CreateFile(Path filePath) {
  // Opening for append creates the file, even with nothing to write.
  if (!IsExistFile(filePath)) AppendText(filePath, "");
}

void FileTools::CreateFile(Path filePath, const Bytes& buffer) { WriteText(filePath, as_text(buffer)); }

// Takes `s` as UTF-8. A failure is thrown, so false never comes back.
bool FileTools::CreateFile(Path filePath, const std::string& s, const std::string& encode) {
  WriteText(filePath, convert_encoding(s, "utf-8", encode));
  return true;
}

// Leaves out the check in `WriteText` that the folder exists.
void FileTools::CreateFileAndDirectory(Path filePath, const Bytes& buffer) { write_file(filePath, as_text(buffer)); }

void FileTools::WriteText(Path filePath, std::string_view content) {
  if (!IsExistDirectory(GetPathName(filePath))) throw IoError("cannot write " + filePath + ": its folder is missing");
  write_file(filePath, content);
}

void FileTools::AppendText(Path filePath, std::string_view content) {
  std::ofstream file(filePath, std::ios::binary | std::ios::app);
  // The flush brings a failed write to light here; the destructor would swallow it. The same test
  // covers a file that did not open.
  if (!(file << content << std::flush)) throw IoError("cannot append to " + filePath);
}

bool FileTools::Save(Path path, const std::optional<Bytes>& bytes) {
  // No bytes and empty bytes differ: the first deletes the file, the second leaves an empty one.
  // The deletion stands outside the `try`, so its IoError reaches the caller.
  if (!bytes) {
    DeleteFile(path);
    return true;
  }
  try {
    CreateFile(path, *bytes);
    return true;
  } catch (const IoError& failure) {
    Console::log(failure.what());
    return false;
  }
}

void FileTools::ToFormat(Path directoryPath, const std::string& ext, const std::string& encoding) {
  // `ext` is a search pattern such as `*.lua`, not a bare extension. The files are read as UTF-8
  // unless a byte-order mark says otherwise.
  for (const std::string& file : GetFileNames(directoryPath, ext, true)) CreateFile(file, FileToString(file), encoding);
}

Bytes FileTools::FileToBytes(Path filePath) { return to_bytes(read_file(filePath)); }

Bytes FileTools::StreamToBytes(std::istream& stream) { return {std::istreambuf_iterator(stream), {}}; }

std::string FileTools::FileToString(Path filePath, const std::string& encoding) {
  return decode_text(read_file(filePath), encoding);
}

Texts FileTools::GetLineStringArray(Path filePath) {
  // Pairs are replaced first, or each `\r\n` would count as two line ends. `a\r\nb\n` splits into
  // a, b and an empty piece, which is dropped, giving two lines. Only one piece is dropped, so
  // blank lines at the end still count.
  Texts lines = split(replace_all(replace_all(FileToString(filePath), "\r\n", "\n"), "\r", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

int FileTools::GetFileSize(Path filePath) {
  const auto size = with_io_errors([&] { return fs::file_size(filePath); });
  if (!std::in_range<int>(size)) throw IoError(filePath + " is too large");
  return static_cast<int>(size);
}

double FileTools::GetFileSizeByKB(Path filePath) {
  return static_cast<double>(with_io_errors([&] { return fs::file_size(filePath); })) / 1024;
}

void FileTools::Copy(Path sourceFilePath, Path destFilePath) {
  with_io_errors([&] { fs::copy_file(sourceFilePath, destFilePath, fs::copy_options::overwrite_existing); });
}

void FileTools::Move(Path sourceFilePath, Path descDirectoryPath) {
  if (!IsExistDirectory(descDirectoryPath)) return;
  if (!IsExistFile(sourceFilePath)) throw IoError("cannot move " + sourceFilePath + ": there is no such file");
  const std::string target = JoinPath(descDirectoryPath, GetFileName(sourceFilePath));
  std::error_code failure;
  fs::rename(sourceFilePath, target, failure);
  // A rename cannot cross file systems, so the content is written anew there and the source
  // removed last; if the write throws, the source is still in place.
  if (failure == std::errc::cross_device_link) {
    write_file(target, read_file(sourceFilePath));
    remove_entry(sourceFilePath);
  } else if (failure) {
    throw IoError("cannot move " + sourceFilePath + " to " + target + ": " + failure.message());
  }
}

void FileTools::CopyDirectory(Path fromPath, Path to, bool lower) {
  try {
    // `copy_tree` lowers only the part below the root.
    const std::string root = lower ? to_lower(to) : to;
    CreateDirectory(root);
    copy_tree(fromPath, root, lower, [](Path) { return true; });
  } catch (const IoError& failure) {
    Console::log(std::string("拷贝文件夹出错") + failure.what());
  }
}

bool FileTools::CopyOldLabFilesToNewLab(Path sourcePath, Path savePath) {
  CreateDirectory(savePath);
  try {
    copy_tree(sourcePath, savePath, false, [](Path file) { return !file.ends_with(".lab"); });
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void FileTools::DeleteFile(Path filePath) {
  if (IsExistFile(filePath)) remove_entry(filePath);
}

void FileTools::DeleteDirectory(Path directoryPath, const Action& deleteCallBack) {
  if (!IsExistDirectory(directoryPath)) return;
  // The content goes first, since `fs::remove` takes only an empty folder. For a link this step is
  // skipped, and what it points to stays.
  if (!is_link(directoryPath)) delete_content(directoryPath, deleteCallBack);
  remove_entry(directoryPath);
}

void FileTools::ClearDirectory(Path directoryPath) {
  if (IsExistDirectory(directoryPath)) delete_content(directoryPath, {});
}

std::string FileTools::GetFileName(Path filePath) { return full_path(filePath).filename(); }

std::string FileTools::GetFileNameNoExtension(Path filePath) { return split(GetFileName(filePath), '.').front(); }

std::string FileTools::GetPathName(Path filePath) { return full_path(filePath).parent_path(); }

// Starts at the last dot, while `GetFileNameNoExtension` stops at the first: `a.tar.gz` gives
// `.gz` here and `a` there. A name without a dot, or ending in one, gives an empty text.
std::string FileTools::GetExtension(Path filePath) {
  const std::string name = GetFileName(filePath);
  const std::size_t dot = name.rfind('.');
  return dot == name.npos || name.ends_with('.') ? "" : name.substr(dot);
}

std::string FileTools::JoinPath(Path firstPath, Path secondPath, bool bBlackSlash) {
  const auto separates = [](char c) { return c == '/' || c == '\\'; };
  // `a` and `b` give `a/b`, but `a/` and `/b` give `a//b`: a separator is never taken away.
  const bool joined =
      firstPath.empty() || secondPath.empty() || separates(firstPath.back()) || separates(secondPath.front());
  return firstPath + (joined ? "" : bBlackSlash ? "\\" : "/") + secondPath;
}

std::string FileTools::JoinPaths(bool bBlackSlash, const Texts& paths) {
  std::string joined;
  for (const std::string& path : paths) joined = JoinPath(joined, path, bBlackSlash);
  return joined;
}

void FileTools::describe(Class<FileTools>& c) {
  register_class<SearchOption>();
  KEST_OPERATIONS(c, IsExistDirectory, IsExistFile, is_exist_file, GetFiles, GetDirs, GetFilesCount, IsEmptyDirectory,
                  CreateDirectory, CreateFileAndDirectory, WriteText, AppendText, ClearFile, Save, ToFormat,
                  FileToBytes, GetLineCount, GetLineStringArray, GetFileSize, GetFileSizeByKB, GetFileSizeByMB, Copy,
                  Move, CopyOldLabFilesToNewLab, MoveFileOrDirectory, DeleteFile, ClearDirectory, GetFileName,
                  GetDiretoryName, GetFileNameNoExtension, GetPathName, GetDiretoryNameByPath, GetExtension);
  c.operation("GetFileNames", &GetFileNames).defaults("*", false);
  c.operation("GetDirectories", &GetDirectories).defaults("*", false);
  c.operation("Contains", &Contains).defaults(false);
  c.operation("CreateFile", overload<Path>(&CreateFile));
  c.operation("CreateFile", overload<Path, const Bytes&>(&CreateFile));
  c.operation("CreateFile", overload<Path, Path, Path>(&CreateFile));
  c.operation("FileToString", &FileToString).defaults("utf-8");
  c.operation("CopyDirectory", &CopyDirectory).defaults(false);
  c.operation("DeleteDirectory", &DeleteDirectory).defaults(nullptr);
  c.operation("JoinPath", &JoinPath).defaults(false);
  c.operation("JoinPaths", [](Arguments given) {
    // The leading bool is optional: `true, a, b` gives `a\b`, and `a, b` gives `a/b`. The parts
    // may also come as one list.
    if (given.empty() || !given[0].is<bool>()) return JoinPaths(as_texts(given));
    return JoinPaths(given[0].as<bool>(), as_texts(given.subspan(1)));
  });
}

// Bytes 1 and 171 give `01AB`.
std::string HashUtils::bytes_hash(const Bytes& bytes) { return to_upper(to_hex(bytes)); }
std::string HashUtils::bytes_md5(const Bytes& bytes) { return to_upper(md5_hex(as_text(bytes))); }
std::string HashUtils::file_md5_sum(const std::string& path) { return to_upper(md5_hex_of_file(path)); }

void HashUtils::describe(Class<HashUtils>& c) { KEST_OPERATIONS(c, bytes_hash, bytes_md5, file_md5_sum); }

}  // namespace kest

// Files and folders, for any thread. A failure is an IoError unless the operation says otherwise.
// A search pattern has "*" for any run of characters and "?" for one. Listings give full paths, sorted.
// An encoding is named: "utf-8", "utf-16", "gb2312"; the default is UTF-8 without a byte-order mark.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/enum.h"

namespace kest {

KEST_ENUM(SearchOption, std::int32_t, TopDirectoryOnly, AllDirectories);

class FileTools {
 public:
  using Path = const std::string&;
  using Texts = std::vector<std::string>;

  // Existence and listings.
  static bool IsExistDirectory(Path directoryPath);
  static bool IsExistFile(Path filePath);
  // Asks the bundle manifest, not the file system.
  static bool is_exist_file(Path filePath);
  static Texts GetFileNames(Path directoryPath, const std::string& searchPattern = "*", bool isSearchChild = false);
  static Texts GetDirectories(Path directoryPath, const std::string& searchPattern = "*", bool isSearchChild = false);
  // For several patterns, separated by commas, one after the other.
  static Texts GetFiles(Path dir, const std::string& searchPattern, SearchOption searchOption);
  static Texts GetDirs(Path rootDir, const std::string& searchPattern, SearchOption searchOption);
  static int GetFilesCount(Path directory);
  // These two log a failure, and then answer as for an empty folder.
  static bool Contains(Path directoryPath, const std::string& searchPattern, bool isSearchChild = false);
  static bool IsEmptyDirectory(Path directoryPath);

  // Writing. The file's folder must exist, and its content is replaced in one step.
  static void CreateDirectory(Path directoryPath);
  // Leaves an existing file as it is.
  static void CreateFile(Path filePath);
  static void CreateFile(Path filePath, const Bytes& buffer);
  static bool CreateFile(Path filePath, const std::string& s, const std::string& encode);
  static void CreateFileAndDirectory(Path filePath, const Bytes& buffer);
  static void WriteText(Path filePath, std::string_view content);
  static void AppendText(Path filePath, std::string_view content);
  static void ClearFile(Path filePath) { WriteText(filePath, ""); }
  // Without bytes it deletes the file. False, with the reason logged, if the file cannot be written.
  static bool Save(Path path, const std::optional<Bytes>& bytes);
  // Rewrites every matching file of the tree in that encoding.
  static void ToFormat(Path directoryPath, const std::string& ext, const std::string& encoding);

  // Reading.
  static Bytes FileToBytes(Path filePath);
  static Bytes StreamToBytes(std::istream& stream);
  // A byte-order mark holds over `encoding`.
  static std::string FileToString(Path filePath, const std::string& encoding = "utf-8");
  static int GetLineCount(Path filePath) { return static_cast<int>(GetLineStringArray(filePath).size()); }
  static Texts GetLineStringArray(Path filePath);
  // An IoError from 2 GiB on.
  static int GetFileSize(Path filePath);
  static double GetFileSizeByKB(Path filePath);
  static double GetFileSizeByMB(Path filePath) { return GetFileSizeByKB(filePath) / 1024; }

  // Copying, moving and deleting.
  static void Copy(Path sourceFilePath, Path destFilePath);
  // Into a folder, replacing a file of that name. Does nothing if the folder is missing.
  static void Move(Path sourceFilePath, Path descDirectoryPath);
  // `lower` puts the whole destination path in lower case. A failure is logged and ends the copy.
  static void CopyDirectory(Path fromPath, Path to, bool lower = false);
  // Everything but the ".lab" files. False if the copy broke off.
  static bool CopyOldLabFilesToNewLab(Path sourcePath, Path savePath);
  static void MoveFileOrDirectory(Path /*from*/, Path /*to*/) {}
  static void DeleteFile(Path filePath);
  // Calls back after each file. A symbolic link is deleted, never followed.
  static void DeleteDirectory(Path directoryPath, const Action& deleteCallBack = {});
  static void ClearDirectory(Path directoryPath);

  // Path texts.
  static std::string GetFileName(Path filePath);
  static std::string GetDiretoryName(Path filePath) { return GetFileName(filePath); }
  // Up to the first dot.
  static std::string GetFileNameNoExtension(Path filePath);
  static std::string GetPathName(Path filePath);
  static std::string GetDiretoryNameByPath(Path filePath) { return GetPathName(filePath); }
  static std::string GetExtension(Path filePath);
  // Adds a separator unless one is at the seam, or a part is empty.
  static std::string JoinPath(Path firstPath, Path secondPath, bool bBlackSlash = false);
  static std::string JoinPaths(bool bBlackSlash, const Texts& paths);
  static std::string JoinPaths(const Texts& paths) { return JoinPaths(false, paths); }

  static void describe(Class<FileTools>& c);
};

// MD5 digests in upper case.
class HashUtils {
 public:
  // Only writes the bytes out, two digits for each.
  static std::string bytes_hash(const Bytes& bytes);
  static std::string bytes_md5(const Bytes& bytes);
  static std::string file_md5_sum(const std::string& path);

  static void describe(Class<HashUtils>& c);
};

}  // namespace kest

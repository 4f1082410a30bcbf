/*
 * Runs the file helpers against a temporary folder that holds a small tree, and looks at the disk
 * and the captured log afterwards. Each file contains its own relative path, so the text of a
 * moved or copied file tells where it came from. Failures surface in three ways, as an exception,
 * a false result or a log entry, and the tests fix which call uses which.
 */
#include "core/utils/file_tools.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kest::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FileUtilities : public testing::Test {
 protected:
  FileUtilities() {
    for (const char* name : {"tree/b.txt", "tree/a[1].lab", "tree/Sub/C.txt"}) write_file(folder / name, name);
  }
  std::string at(const char* name) const { return folder / name; }

  LogCapture log;
  TempFolder folder;
};

TEST_F(FileUtilities, ListsByPattern) {
  // `?` stands for exactly one character, so a[1].lab is out on both counts. Upper case sorts
  // first, hence Sub before b.txt.
  EXPECT_THAT(FileTools::GetFileNames(at("tree"), "?.txt", true), ElementsAre(at("tree/Sub/C.txt"), at("tree/b.txt")));
  // Results follow the order of the comma-separated patterns, not of the names. The brackets are
  // literal, and the trailing slash is not doubled in the paths.
  EXPECT_THAT(FileTools::GetFiles(at("tree/"), "*.txt, a[1].*", SearchOption::TopDirectoryOnly),
              ElementsAre(at("tree/b.txt"), at("tree/a[1].lab")));
  EXPECT_THAT(FileTools::GetDirectories(at("tree")), ElementsAre(at("tree/Sub")));
  EXPECT_EQ(FileTools::GetFilesCount(at("tree")), 3);
  EXPECT_FALSE(FileTools::IsEmptyDirectory(at("tree")));

  EXPECT_THROW(FileTools::GetFileNames(at("none")), IoError);
  // A missing folder counts as empty and is logged, where listing its names throws.
  EXPECT_TRUE(FileTools::IsEmptyDirectory(at("none")));
  EXPECT_FALSE(FileTools::Contains(at("none"), "*"));
  EXPECT_EQ(log.count(";Common"), 2);
}

TEST_F(FileUtilities, WritesAndReadsText) {
  EXPECT_THROW(FileTools::WriteText(at("none/file"), "x"), IoError);
  EXPECT_FALSE(FileTools::Save(at("none/file"), Bytes{1}));
  FileTools::WriteText(at("file"), "one\r\n");
  FileTools::AppendText(at("file"), "\n三\n");
  // Without a text an existing file keeps its content, as the lines read next show.
  FileTools::CreateFile(at("file"));
  // Both "\r\n" and "\n" end a line, an empty line is kept, and the final line break adds no
  // further entry.
  EXPECT_THAT(FileTools::GetLineStringArray(at("file")), ElementsAre("one", "", "三"));

  FileTools::CreateFile(at("file"), "三", "gb2312");
  EXPECT_EQ(read_file(at("file")), "\xC8\xFD");
  EXPECT_EQ(FileTools::FileToString(at("file"), "gb2312"), "三");
  EXPECT_THROW(FileTools::CreateFile(at("file"), "x", "klingon"), ArgumentError);
  FileTools::ToFormat(at("tree"), "b.*", "utf-16");
  // Ten characters at two bytes each plus a two-byte byte order mark make 22. The mark is what
  // lets the next call read the file without being told its encoding.
  EXPECT_EQ(FileTools::GetFileSize(at("tree/b.txt")), 22);
  EXPECT_EQ(FileTools::FileToString(at("tree/b.txt")), "tree/b.txt");

  // Saving no data at all means deleting the file.
  EXPECT_TRUE(FileTools::Save(at("file"), std::nullopt));
  EXPECT_FALSE(fs::exists(at("file")));
}

TEST_F(FileUtilities, MoveNeverLosesData) {
  EXPECT_THROW(FileTools::Move(at("none/b.txt"), at("tree")), IoError);
  // The file is already in that folder; clearing the target before the move would destroy it.
  FileTools::Move(at("tree/b.txt"), at("tree"));
  // The target folder does not exist, and the file has to stay where it was.
  FileTools::Move(at("tree/b.txt"), at("none"));
  EXPECT_EQ(read_file(at("tree/b.txt")), "tree/b.txt");

  write_file(at("b.txt"), "newer");
  // A file of the same name in the target folder is replaced.
  FileTools::Move(at("b.txt"), at("tree"));
  EXPECT_EQ(read_file(at("tree/b.txt")), "newer");
  EXPECT_FALSE(fs::exists(at("b.txt")));
}

TEST_F(FileUtilities, CopiesTrees) {
  fs::current_path(folder.path());
  FileTools::CopyDirectory("tree", "OUT/Dir", true);
  // The last argument of the copy turns the target path and the names below it into lower case.
  EXPECT_EQ(read_file("out/dir/sub/c.txt"), "tree/Sub/C.txt");
  // The target lies inside the source, so a copy that listed files as it went could pick up its
  // own output.
  EXPECT_TRUE(FileTools::CopyOldLabFilesToNewLab("tree", "tree/inside"));
  EXPECT_THAT(FileTools::GetFileNames("tree/inside", "*", true), testing::SizeIs(2));
  EXPECT_FALSE(FileTools::CopyOldLabFilesToNewLab("none", "other"));
  FileTools::CopyDirectory("none", "other");
  EXPECT_EQ(log.count("拷贝文件夹出错"), 1);
}

TEST_F(FileUtilities, DeletingFollowsNoLink) {
  write_file(at("precious/file"), "keep");
  fs::create_directory_symlink(at("precious"), at("tree/Sub/link"));
  fs::create_directory_symlink(at("precious"), at("link"));
  fs::create_symlink(at("none"), at("tree/dangling"));
  int deleted = 0;
  FileTools::DeleteDirectory(at("tree"), [&] { ++deleted; });
  // A trailing slash makes the system resolve a link to its target, yet just the link may go.
  FileTools::DeleteDirectory(at("link/"));
  EXPECT_EQ(deleted, 4);
  EXPECT_THAT(FileTools::GetDirectories(folder.path()), ElementsAre(at("precious")));
  EXPECT_EQ(read_file(at("precious/file")), "keep");
}

TEST_F(FileUtilities, PathTextsAndDigests) {
  // A separator is added only where neither side brings one; two that meet, as in "/w/" and "/v",
  // are both kept.
  EXPECT_EQ(FileTools::JoinPaths({"x", "y/", "z", "/w/", "/v"}), "x/y/z/w//v");
  EXPECT_EQ(FileTools::JoinPath("a", "b", true), "a\\b");
  // The name ends at its first dot, so a leading dot leaves nothing, while the extension starts at
  // the last dot and ignores dots in folder names.
  EXPECT_EQ(FileTools::GetFileNameNoExtension("x/archive.tar.gz"), "archive");
  EXPECT_EQ(FileTools::GetFileNameNoExtension("x/.profile"), "");
  EXPECT_EQ(FileTools::GetExtension("x.y/archive.tar.gz"), ".gz");

  EXPECT_EQ(HashUtils::bytes_hash({0x0A, 0xFF}), "0AFF");
  EXPECT_EQ(HashUtils::bytes_md5(to_bytes("abc")), "900150983CD24FB0D6963F7D28E17F72");
  write_file(at("million"), std::string(1'000'000, 'a'));
  // Hashing has to work on a file that may be read but not written.
  fs::permissions(at("million"), fs::perms::owner_read);
  EXPECT_EQ(HashUtils::file_md5_sum(at("million")), "7707D6AE4E027C70EEA2A935C2296F21");
  EXPECT_THROW(HashUtils::file_md5_sum(at("none")), IoError);
  EXPECT_THROW(HashUtils::file_md5_sum(at("tree")), IoError);
}

}  // namespace
}  // namespace kest::test

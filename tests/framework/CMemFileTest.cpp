/*
 * Checks reading, writing, seeking and resizing over a memory buffer and over a disk file, plus an
 * archive on top of a file and the conversion of path separators. ReadAll takes the base class by
 * reference, so memory and disk tests verify contents in the same way. The memory tests differ in
 * whose bytes are used: the file's own storage, a caller's array in place, or a copy of that
 * array. The disk tests share a fixture that supplies a temporary folder, and they finish with one
 * open file before opening the same path again.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "CArchive.h"
#include "CFile.h"
#include "CMemFile.h"
#include "TempFolder.h"
#include "TextCodec.h"

namespace {

// Rewinds first, so the result covers the whole file wherever the position was. The position is
// left after the last byte read.
std::string ReadAll(CFile& file) {
  file.SeekToBegin();
  std::string out(static_cast<std::size_t>(file.GetLength()), '\0');
  const UINT n = file.Read(out.data(), static_cast<UINT>(out.size()));
  // A short read then shows up as missing text rather than as trailing zero bytes.
  out.resize(n);
  return out;
}

TEST(CMemFile, GrowsPastItsStepAndDetachesANewArray) {
  CMemFile file(16);
  std::string written;
  // Ten pieces of two bytes and ninety of three make 290 bytes, far beyond the 16-byte step.
  for (int i = 0; i < 100; ++i) {
    const std::string piece = std::to_string(i) + ",";
    file.Write(piece.data(), static_cast<UINT>(piece.size()));
    written += piece;
  }
  EXPECT_EQ(file.GetLength(), written.size());
  EXPECT_EQ(ReadAll(file), written);

  // Must be taken before Detach, which resets the file's length to zero.
  const ULONGLONG length = file.GetLength();
  BYTE* buffer = file.Detach();
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), written);
  delete[] buffer;  // the callers' way of freeing it
  EXPECT_EQ(file.GetLength(), 0u);

  // Usable again after Detach.
  file.Write("ab", 2);
  EXPECT_EQ(ReadAll(file), "ab");
}

TEST(CMemFile, AttachedWithoutStepReadsInPlaceAndRefusesWrites) {
  BYTE data[] = {'a', 'b', 'c', 'd'};
  CMemFile file(data, sizeof data, 0);
  EXPECT_TRUE(file.IsReadOnly());
  data[1] = 'X';  // not copied: the file sees the caller's bytes
  char out[8] = {};
  // The zeroed array terminates the three bytes read, as the string comparison needs. One byte is
  // left, so asking for eight returns 1, and a read at the end returns 0 instead of throwing.
  EXPECT_EQ(file.Read(out, 3), 3u);
  EXPECT_STREQ(out, "aXc");
  EXPECT_EQ(file.Remaining(), 1u);
  EXPECT_EQ(file.Read(out, 8), 1u);
  EXPECT_EQ(file.Read(out, 8), 0u);
  EXPECT_THROW(file.Write("z", 1), CFileException);
  EXPECT_THROW(file.SetLength(10), CFileException);
  EXPECT_EQ(file.GetLength(), 4u);
  // Detach hands back the caller's own buffer.
  EXPECT_EQ(file.Detach(), data);
}

TEST(CMemFile, AttachedWithAStepCopiesAndGrows) {
  BYTE data[] = {'a', 'b'};
  CMemFile file(data, sizeof data, 8);
  EXPECT_FALSE(file.IsReadOnly());
  // An attached file starts at position 0, so without this seek the write would replace "ab".
  // Appending ten bytes gives 12, more than the 8-byte step.
  file.SeekToEnd();
  file.Write("cdefghijkl", 10);
  EXPECT_EQ(ReadAll(file), "abcdefghijkl");
  EXPECT_EQ(data[0], 'a');
}

TEST(CMemFile, SeekingPastTheEndAndSettingTheLength) {
  CMemFile file;
  // Seeking beyond an empty file only moves the position. The write then fills the gap with zeros,
  // giving length 4. The expected string states its size because a plain literal would stop at the
  // first zero.
  EXPECT_EQ(file.Seek(3, CFile::begin), 3u);
  file.Write("x", 1);
  EXPECT_EQ(ReadAll(file), std::string("\0\0\0x", 4));
  EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
  // Counted from the end, 4 - 2 = 2. Shortening the file to 1 then pulls the position back from 2
  // to 1, which leaves nothing remaining.
  EXPECT_EQ(file.Seek(-2, CFile::end), 2u);
  file.SetLength(1);
  EXPECT_EQ(file.GetPosition(), 1u);
  EXPECT_EQ(file.Remaining(), 0u);
  file.SetLength(3);
  EXPECT_EQ(ReadAll(file), std::string("\0\0\0", 3));
}

TEST(CMemFile, GrowthNeverPassesTheFourGigabyteLimit) {
  using memfile_detail::GrownCapacity;
  using memfile_detail::kMaxBytes;
  // Rows sit where rounding or doubling could overshoot. Doubling 3 GiB gives 6 GiB, for instance,
  // so the result must be held to the limit and still cover the bytes needed.
  const struct {
    ULONGLONG capacity, needed;
    UINT step;
  } cases[] = {
      {0, kMaxBytes, 1024},               // the last byte, rounded up to a step
      {1ull << 31, kMaxBytes, 1024},      // doubling would reach 4 GiB exactly
      {1ull << 31, (1ull << 31) + 1, 1024},
      {3ull << 30, kMaxBytes - 5, 4096},
      {kMaxBytes - 1, kMaxBytes, 1},
      {0, kMaxBytes, 0xFFFFFFFFu},        // a step as large as the limit
  };
  for (const auto& c : cases) {
    const ULONGLONG grown = GrownCapacity(c.capacity, c.needed, c.step);
    EXPECT_GE(grown, c.needed) << c.capacity << " " << c.needed << " " << c.step;
    EXPECT_LE(grown, kMaxBytes) << c.capacity << " " << c.needed << " " << c.step;
  }
  // Below the limit the rule stays: at least double, in whole steps.
  EXPECT_EQ(GrownCapacity(1024, 1500, 1024), 2048u);
  // Twice 1024 is less than 5000, so the need decides, and 5000 is already five whole steps.
  EXPECT_EQ(GrownCapacity(1024, 5000, 1000), 5000u);
  // A step of 0 falls back to 1024.
  EXPECT_EQ(GrownCapacity(0, 1, 0), 1024u);
  // A write that would end past the limit is refused before anything grows.
  CMemFile file;
  // The seek itself is accepted and adds no length. Only the write, which would end one byte past
  // the limit, throws.
  file.Seek(static_cast<LONGLONG>(kMaxBytes), CFile::begin);
  EXPECT_THROW(file.Write("x", 1), CFileException);
  EXPECT_EQ(file.GetLength(), 0u);
}

class CFileTest : public ::testing::Test {
 protected:
  // A path written with Windows separators.
  CString WindowsPath(const char* name) const { return CString::FromUtf8(dir_ + "\\" + name); }

  // Must stay declared before dir_, whose initializer reads this folder's path. Members are
  // initialized in declaration order.
  testsupport::TempFolder folder_;
  std::string dir_ = folder_.path().string();
};

TEST_F(CFileTest, CreatesWritesAndReadsBackWithBackslashPaths) {
  const CString path = WindowsPath("图.bin");
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write("hello", 5);
    EXPECT_EQ(file.GetLength(), 5u);
    file.Close();
  }
  // Looks the file up with a forward slash and without CFile, which proves that the backslash
  // acted as a separator and did not become part of the file name.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(dir_ + "/图.bin")));
  CFile file;
  ASSERT_TRUE(file.Open(path, CFile::modeRead));
  EXPECT_EQ(ReadAll(file), "hello");
  // The path comes back as it was given, backslashes included, not in its converted form.
  EXPECT_EQ(file.GetFilePath(), path);
  EXPECT_THROW(file.Write("x", 1), CFileException);
}

TEST_F(CFileTest, OpenFlags) {
  const CString path = WindowsPath("a.bin");
  CFile file;
  // The same kind of failure is reported in two ways: Open returns false, while the opening
  // constructor throws.
  EXPECT_FALSE(file.Open(path, CFile::modeRead));  // missing, no create
  EXPECT_FALSE(file.IsOpen());
  EXPECT_THROW(CFile(path, CFile::modeReadWrite), CFileException);

  ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
  file.Write("abc", 3);
  file.Close();
  // modeNoTruncate keeps the three bytes although modeCreate is set. The seek to the end then
  // makes "d" an append.
  ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  EXPECT_EQ(file.GetLength(), 3u);
  file.SeekToEnd();
  file.Write("d", 1);
  file.Close();
  ASSERT_TRUE(file.Open(path, CFile::modeReadWrite));
  EXPECT_EQ(ReadAll(file), "abcd");
  file.SetLength(2);
  EXPECT_EQ(ReadAll(file), "ab");
  file.Close();
  ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));  // truncates
  EXPECT_EQ(file.GetLength(), 0u);
  file.Close();
  EXPECT_THROW(file.Write("x", 1), CFileException);  // closed
}

TEST_F(CFileTest, ArchiveOverADiskFile) {
  const CString path = WindowsPath("archive.bin");
  {
    // The archive works through a pointer to the file, so the file is declared first and destroyed
    // last.
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << 5 << CString(L"钢筋");
    ar.Close();
  }
  CFile file(path, CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  // The int takes four bytes and the text the other eight.
  EXPECT_EQ(ar.BytesLeft(), 4u + 4u + 4u);
  int v = 0;
  CString text;
  ar >> v >> text;
  EXPECT_EQ(v, 5);
  EXPECT_EQ(text, L"钢筋");
  // Both values have been consumed, so a further read throws the archive's own exception type.
  EXPECT_THROW(ar >> v, CArchiveException);
}

TEST(CFilePath, BackslashesBecomeSlashes) {
  // A slash already present and the drive letter pass through unchanged.
  EXPECT_EQ(CFile::NativePath(L"C:\\a\\b/c.dwg"), "C:/a/b/c.dwg");
  EXPECT_EQ(CFile::NativePath(L"\\SysData\\Tem.dwg"), "/SysData/Tem.dwg");
  EXPECT_EQ(CFile::NativePath(nullptr), "");
}

}  // namespace

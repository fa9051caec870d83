#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "DocumentFixture.h"
#include "FileTestSupport.h"
#include "SyscallProbe.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "platform/ManualClock.h"
#include "platform/SafeFile.h"
#include "platform/SaveRecord.h"

namespace {
std::vector<std::uint8_t> Pattern(size_t n, std::uint8_t seed) {
  std::vector<std::uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
  return v;
}

const DataFileTrailer kTrailer{1.5, 13400000, 17800000, 45000000, 52000000};

std::vector<std::uint8_t> TrailerBytes() {
  std::vector<std::uint8_t> t(24);
  std::uint64_t bits;
  std::memcpy(&bits, &kTrailer.autoTxOffset, 8);
  for (int i = 0; i < 8; ++i) t[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  const int limits[] = {kTrailer.bandLowLimit, kTrailer.bandHighLimit, kTrailer.subBandLowLimit,
                        kTrailer.subBandHighLimit};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 4; ++i)
      t[8 + 4 * k + i] =
          static_cast<std::uint8_t>(static_cast<std::uint32_t>(limits[k]) >> (8 * i));
  return t;
}

// A data file of pages, in the pattern of seed.
std::vector<std::uint8_t> DataFileBytes(int pages, std::uint8_t seed = 0x21) {
  auto bytes = Pattern(static_cast<size_t>(pages) * kPageSize, seed);
  auto t = TrailerBytes();
  bytes.insert(bytes.end(), t.begin(), t.end());
  return bytes;
}

// Where the program keeps the record of a save in place of target.
std::string RecordPathFor(const std::string& stateFolder, const std::string& target) {
  const auto* name = reinterpret_cast<const std::uint8_t*>(target.data());
  return stateFolder + "/KM31Win/save-" + SaveRecord::Hex(SaveRecord::Hash(name, target.size())) +
         ".old";
}

void ExpectTrailer(const DataFileTrailer& t) {
  EXPECT_EQ(t.autoTxOffset, kTrailer.autoTxOffset);
  EXPECT_EQ(t.bandLowLimit, kTrailer.bandLowLimit);
  EXPECT_EQ(t.bandHighLimit, kTrailer.bandHighLimit);
  EXPECT_EQ(t.subBandLowLimit, kTrailer.subBandLowLimit);
  EXPECT_EQ(t.subBandHighLimit, kTrailer.subBandHighLimit);
}
}  // namespace

TEST(DataFile, WriteReadRoundTripIsByteExact) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("a.k31");
  WriteBytes(path, DataFileBytes(kImagePages));
  const auto original = ReadBytes(path);
  ASSERT_EQ(original.size(), 34456u);

  ImageBytes image;
  image.fill(0xA5);
  DataFileTrailer t;
  int pages = 0;
  ASSERT_TRUE(ReadDataFile(path, image.data(), t, pages));
  EXPECT_EQ(pages, kImagePages);
  ExpectTrailer(t);

  DataModified = 1;
  const std::string copy = dir.File("b.k31");
  ASSERT_TRUE(WriteDataFile(copy, image.data(), t));
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(ReadBytes(copy), original);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(DataFile, OlderFileIsReadIntoItsPagesOnly) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("old.k31");
  WriteBytes(path, DataFileBytes(kOldImagePages));
  ImageBytes image;
  image.fill(0x5A);
  DataFileTrailer t;
  int pages = 0;
  ASSERT_TRUE(ReadDataFile(path, image.data(), t, pages));
  EXPECT_EQ(pages, kOldImagePages);
  ExpectTrailer(t);
  const auto file = ReadBytes(path);
  EXPECT_TRUE(std::equal(image.begin(), image.begin() + 32896, file.begin()));
  EXPECT_TRUE(std::all_of(image.begin() + 32896, image.end(), [](auto b) { return b == 0x5A; }));

  // Saved again it has the whole image.
  ASSERT_TRUE(WriteDataFile(dir.File("new.k31"), image.data(), t));
  EXPECT_EQ(ReadBytes(dir.File("new.k31")).size(), 34456u);
}

struct BadFile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;
};

class RefusedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedFile, LeavesImageAndTrailerAsTheyWere) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("bad.k31");
  WriteBytes(path, GetParam().bytes);
  ImageBytes image;
  image.fill(0xA5);
  DataFileTrailer t{9.0, 1, 2, 3, 4};
  EXPECT_FALSE(ReadDataFile(path, image.data(), t));
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](auto b) { return b == 0xA5; }));
  EXPECT_EQ(t.autoTxOffset, 9.0);
  EXPECT_EQ(t.subBandHighLimit, 4);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find(GetParam().message), std::string::npos) << boxes.shown[0].text;
}

std::vector<std::uint8_t> RandomBytes(size_t n) {
  std::mt19937 gen(31);
  std::vector<std::uint8_t> v(n);
  for (auto& b : v) b = static_cast<std::uint8_t>(gen());
  return v;
}

std::vector<std::uint8_t> WithTrailerOffset(double offset) {
  auto bytes = DataFileBytes(kImagePages);
  std::uint64_t bits;
  std::memcpy(&bits, &offset, 8);
  for (int i = 0; i < 8; ++i) bytes[34432 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return bytes;
}

const char kInvalid[] = "format is invalid";
const char kShort[] = "Problem reading from file\r\nFile Name = ";
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(BadFile{"empty", {}, kShort}, BadFile{"short", RandomBytes(100), kShort},
                      BadFile{"image_without_trailer", RandomBytes(34432), kShort},
                      BadFile{"part_of_the_trailer", RandomBytes(34455), kShort},
                      BadFile{"random_size", RandomBytes(20001), kShort}),
    [](const auto& tp) { return std::string(tp.param.name); });

// A whole image whose trailer cannot be right: the image is opened as it is,
// each impossible trailer value replaced by the default of the image's band.
struct TrailerCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  DataFileTrailer expected;
};

void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }

class TrailerDefaults : public ::testing::TestWithParam<TrailerCase> {};

TEST_P(TrailerDefaults, OpenTheWholeImage) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("trailer.k31");
  WriteBytes(path, GetParam().bytes);
  ImageBytes image;
  image.fill(0xA5);
  DataFileTrailer t;
  ASSERT_TRUE(ReadDataFile(path, image.data(), t));
  EXPECT_TRUE(std::equal(image.begin(), image.end(), GetParam().bytes.begin()));
  const DataFileTrailer& e = GetParam().expected;
  EXPECT_EQ(t.autoTxOffset, e.autoTxOffset);
  EXPECT_EQ(t.bandLowLimit, e.bandLowLimit);
  EXPECT_EQ(t.bandHighLimit, e.bandHighLimit);
  EXPECT_EQ(t.subBandLowLimit, e.subBandLowLimit);
  EXPECT_EQ(t.subBandHighLimit, e.subBandHighLimit);
  EXPECT_TRUE(boxes.shown.empty());
}

// A data file of a band (image byte 39 bits 5-7) with trailer bytes patched.
std::vector<std::uint8_t> BandFile(int band, int trailerFrom, std::vector<std::uint8_t> patch) {
  auto bytes = DataFileBytes(kImagePages);
  bytes[39] = static_cast<std::uint8_t>(band << 5);
  std::copy(patch.begin(), patch.end(), bytes.begin() + 34432 + trailerFrom);
  return bytes;
}

std::vector<std::uint8_t> RandomImageErasedTrailer() {
  auto bytes = RandomBytes(34456);
  bytes[39] = 0;  // VHF mobile
  std::fill(bytes.begin() + 34432, bytes.end(), 0xFF);
  return bytes;
}

const DataFileTrailer kVhf{0.0, 13400000, 17800000, 45000000, 52000000};
const DataFileTrailer kUhfA{0.0, 40000000, 47000000, 13400000, 17800000};
INSTANTIATE_TEST_SUITE_P(
    Files, TrailerDefaults,
    ::testing::Values(TrailerCase{"erased_uhf_a",
                                  BandFile(1, 0, std::vector<std::uint8_t>(24, 0xFF)), kUhfA},
                      TrailerCase{"erased_random_image", RandomImageErasedTrailer(), kVhf},
                      TrailerCase{"nan_offset",
                                  WithTrailerOffset(std::nan("")),
                                  {0.0, 13400000, 17800000, 45000000, 52000000}},
                      TrailerCase{"far_offset_uhf_a",
                                  BandFile(1, 0, {0, 0, 0, 0, 0, 0x6A, 0xF8, 0x40}),
                                  {0.0, 13400000, 17800000, 45000000, 52000000}},
                      TrailerCase{"negative_sub_high_uhf_a",
                                  BandFile(1, 20, {0xFB, 0xFF, 0xFF, 0xFF}),
                                  {1.5, 13400000, 17800000, 45000000, 17800000}},
                      TrailerCase{"low_beyond_a_gigahertz_uhf_a",
                                  BandFile(1, 8, {0x01, 0xE1, 0xF5, 0x05}),
                                  {1.5, 40000000, 17800000, 45000000, 52000000}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(DataFile, ALongerFileIsReadAsFarAsItsTrailer) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("long.k31");
  auto bytes = DataFileBytes(kImagePages);
  bytes.push_back(0xEE);
  WriteBytes(path, bytes);
  ImageBytes image{};
  DataFileTrailer t;
  int pages = 0;
  ASSERT_TRUE(ReadDataFile(path, image.data(), t, pages));
  EXPECT_EQ(pages, kImagePages);
  ExpectTrailer(t);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(DataFile, MissingFileNamesTheFile) {
  TempDir dir;
  MessageRecorder boxes;
  ImageBytes image{};
  DataFileTrailer t;
  EXPECT_FALSE(ReadDataFile(dir.File("none.k31"), image.data(), t));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Problem opening file\r\nFile Name = " + dir.File("none.k31"));
}

TEST(DataFile, FailedSaveLeavesTheOldFileWhole) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("keep.k31");
  WriteBytes(path, DataFileBytes(kImagePages));
  const auto before = ReadBytes(path);
  ImageBytes image;
  image.fill(0x11);

  // A file-size limit makes the write fail part-way, whatever the user.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  DataModified = 1;
  bool ok = WriteDataFile(path, image.data(), kTrailer);
  ::setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_FALSE(ok);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(ReadBytes(path), before);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "Problem writing to file\r\nFile Name = " + path + "\r\nFile too large");
  EXPECT_EQ(boxes.shown[0].stringId, 33u);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(DataFile, SaveToAPlaceThatCannotTakeTheFileNamesTheCause) {
  TempDir dir;
  MessageRecorder boxes;
  ImageBytes image{};
  std::filesystem::create_directory(dir.File("adir"));
  const struct {
    std::string target;
    std::string cause;
  } cases[] = {{dir.File("missing/x.k31"), dir.File("missing") + ": No such file or directory"},
               {dir.File("adir"), "Is a directory"}};
  for (const auto& c : cases) {
    boxes.shown.clear();
    EXPECT_FALSE(WriteDataFile(c.target, image.data(), kTrailer)) << c.target;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Problem opening file\r\n" + c.target + "\r\n" + c.cause);
  }
}

// Runs body as a user without privileges (root ignores folder permissions);
// true when it returned true.
bool AsOrdinaryUser(const std::function<bool()>& body) {
  if (::geteuid() != 0) return body();
  const pid_t child = ::fork();
  if (child == 0) {
    const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && body();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// In a folder the user cannot write, a file the user may write is saved in
// place; a new file there is refused with the folder named as the cause.
TEST(DataFile, AFileInAReadOnlyFolderIsSavedInPlace) {
  namespace fs = std::filesystem;
  TempDir dir;
  StateHome state(dir.File("state"));
  const std::string folder = dir.File("ro");
  fs::create_directory(folder);
  const std::string path = folder + "/x.k31";
  WriteBytes(path, DataFileBytes(kImagePages));
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                            fs::perms::others_write);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  ImageBytes image;
  image.fill(0x3C);
  const bool saved = AsOrdinaryUser([&] {
    MessageRecorder boxes;
    return WriteDataFile(path, image.data(), kTrailer) && boxes.shown.empty();
  });
  EXPECT_TRUE(saved);
  auto expected = std::vector<std::uint8_t>(image.begin(), image.end());
  const auto trailer = TrailerBytes();
  expected.insert(expected.end(), trailer.begin(), trailer.end());
  EXPECT_EQ(ReadBytes(path), expected);
  // Nothing of the save stays once the file is whole.
  const std::string kept = dir.File("state/KM31Win");
  EXPECT_TRUE(!fs::exists(kept) || fs::is_empty(kept));

  const std::string fresh = folder + "/new.k31";
  const bool refused = AsOrdinaryUser([&] {
    MessageRecorder boxes;
    return !WriteDataFile(fresh, image.data(), kTrailer) && boxes.shown.size() == 1 &&
           boxes.shown[0].text ==
               "Problem opening file\r\n" + fresh + "\r\n" + folder + ": Permission denied";
  });
  EXPECT_TRUE(refused);
  EXPECT_FALSE(fs::exists(fresh));
  fs::permissions(folder, fs::perms::owner_all);
}

std::string ReadOnlyFolderWith(const TempDir& dir, const std::vector<std::uint8_t>& bytes) {
  return ReadOnlyFolderIn(dir.Path(), bytes);
}

// A save run by a child that was killed as soon as the save began to write.
struct KilledSave {
  bool began = false;  // the first byte of the file was the new one before the kill
  std::string ended;   // "exit N" when the child ended before the kill
};

// Runs body (a save of path whose first new byte is firstNew) in a child as
// an ordinary user and kills it once the file's first byte turns new.
KilledSave KillOnceWriting(const std::string& path, std::uint8_t firstNew,
                           const std::function<bool()>& body) {
  KilledSave run;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) return run;
  const auto size = static_cast<std::size_t>(st.st_size);
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (map == MAP_FAILED) return run;
  const volatile std::uint8_t* first = static_cast<const std::uint8_t*>(map);
  const pid_t child = StartChild(true, body);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  int status = 0;
  pid_t ended = 0;
  while (*first != firstNew && (ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  run.began = *first == firstNew;
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  run.ended = Ending(status);
  ::munmap(map, size);
  ::close(fd);
  return run;
}

// A file-size limit cuts the write short: whichever way the file is saved,
// the save says so, the edits stay unsaved and the program runs on.
TEST(DataFile, AFileSizeLimitFailsTheSaveAndTheProgramRunsOn) {
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "beside");
    TempDir dir;
    StateHome state(dir.File("state"));
    std::string path = dir.File("x.k31");
    WriteBytes(path, DataFileBytes(kImagePages));
    if (inPlace) path = ReadOnlyFolderWith(dir, ReadBytes(path));
    const auto before = ReadBytes(path);
    ImageBytes image;
    image.fill(0x11);
    const pid_t child = StartChild(inPlace, [&] {
      MessageRecorder boxes;
      rlimit small{};
      ::getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = 4096;
      DataModified = 1;
      const bool saved =
          ::setrlimit(RLIMIT_FSIZE, &small) == 0 && WriteDataFile(path, image.data(), kTrailer);
      return !saved && DataModified == 1 && boxes.shown.size() == 1 &&
             boxes.shown[0].stringId == 33u;
    });
    EXPECT_EQ(HowItEnded(child), "exit 0");
    EXPECT_EQ(ReadBytes(path), before);
    std::error_code ec;
    std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
}

// A save in place killed while it writes: the next start puts back the
// file as it was before that save, whole, and says so. A save that ends
// before the kill lands leaves the new file and proves nothing: tried again.
TEST(DataFile, ASaveInPlaceCutOffByAKillIsPutBackWhole) {
  // Large enough that the write usually is still going when the kill comes;
  // each byte costs in a debug build, so no larger.
  const std::size_t size = std::size_t{8} << 20;
  const std::vector<std::uint8_t> before(size, 'A'), next(size, 'B');
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE(attempt);
    TempDir dir;
    StateHome state(dir.File("state"));
    const std::string path = ReadOnlyFolderWith(dir, before);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(map, MAP_FAILED);
    const volatile std::uint8_t* first = static_cast<const std::uint8_t*>(map);

    const pid_t child =
        StartChild(true, [&] { return !SafeFile::Replace(path, next.data(), size); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (*first != 'B' && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    const bool began = *first == 'B';
    ::kill(child, SIGKILL);
    HowItEnded(child);
    ::munmap(map, size);
    ::close(fd);
    ASSERT_TRUE(began) << "the save never began to write";

    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    const auto after = ReadBytes(path);
    EXPECT_TRUE(after == before || after == next) << "the file is torn";
    if (after == before) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_NE(boxes.shown[0].text.find(path), std::string::npos) << boxes.shown[0].text;
    }
    std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    if (after != next) break;
  }
}

// Large enough that a save usually still writes when the kill comes.
constexpr std::size_t kCutOffSize = std::size_t{8} << 20;

// A file of 'A's in a folder the user cannot write, whose save in place to
// 'B's a kill cut off mid-write. A save that ends before the kill proves
// nothing: tried again in a fresh folder.
class CutOffSave {
 public:
  // prepare readies each fresh folder first; savedAs, when given, is the
  // name (within the folder) the file is saved under.
  explicit CutOffSave(const std::function<void(const TempDir&)>& prepare = {},
                      const std::string& savedAs = {})
      : before_(kCutOffSize, 'A'), next_(kCutOffSize, 'B') {
    for (int attempt = 0; attempt < 5 && !cut_; ++attempt) {
      Reopen();
      dir_.emplace();
      state_.emplace(dir_->File("state"));
      if (prepare) prepare(*dir_);
      path_ = ReadOnlyFolderWith(*dir_, before_);
      const std::string as = savedAs.empty() ? path_ : dir_->File(savedAs);
      const KilledSave run = KillOnceWriting(
          path_, 'B', [&] { return !SafeFile::Replace(as, next_.data(), next_.size()); });
      cut_ = run.began && ReadBytes(path_) != next_;
    }
  }
  ~CutOffSave() { Reopen(); }
  CutOffSave(const CutOffSave&) = delete;
  CutOffSave& operator=(const CutOffSave&) = delete;
  bool Cut() const { return cut_; }
  const std::string& Path() const { return path_; }
  std::string Folder() const { return dir_->File("ro"); }
  std::string StateFolder() const { return dir_->File("state"); }
  const TempDir& Dir() const { return *dir_; }
  const std::vector<std::uint8_t>& Before() const { return before_; }

 private:
  // Lets the folder's owner remove it.
  void Reopen() {
    std::error_code ec;
    if (dir_)
      std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  }
  std::vector<std::uint8_t> before_, next_;
  std::optional<TempDir> dir_;
  std::optional<StateHome> state_;
  std::string path_;
  bool cut_ = false;
};

// With nowhere to keep the old contents (the state folder's parent is a
// file, which root cannot write into either), a save in place is refused
// before it writes, naming the place: a kill leaves the file whole.
TEST(DataFile, ASaveInPlaceWithNowhereToKeepTheOldContentsIsRefused) {
  const std::vector<std::uint8_t> before(kCutOffSize, 'A'), next(kCutOffSize, 'B');
  TempDir dir;
  WriteBytes(dir.File("plain"), {1});
  const std::string state = dir.File("plain/state");
  StateHome home(state, false);
  const std::string path = ReadOnlyFolderWith(dir, before);
  const KilledSave run = KillOnceWriting(path, 'B', [&] {
    const FileFault fault = SafeFile::Replace(path, next.data(), next.size());
    return fault.step == FileFault::Write &&
           fault.cause.find(state + "/KM31Win") != std::string::npos;
  });
  EXPECT_FALSE(run.began);
  EXPECT_EQ(run.ended, "exit 0");
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(path) == before) << "the file is torn";
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// A file written whole since its save in place was cut off stays as it is:
// the start keeps the contents from before that save where the user finds
// them, says where, and says it once.
TEST(DataFile, ACutOffSaveIsNeverPutBackOverAFileWrittenSince) {
  CutOffSave save;
  ASSERT_TRUE(save.Cut()) << "each save ended before the kill";
  const std::vector<std::uint8_t> since(kCutOffSize, 'C');
  WriteBytes(save.Path(), since);
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(save.Path()) == since) << "the version written since is lost";
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string text = boxes.shown[0].text;
  EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
  const std::size_t at = text.find(save.StateFolder());
  ASSERT_NE(at, std::string::npos) << text;
  const std::string copy = text.substr(at, text.find("\r\n", at) - at);
  EXPECT_TRUE(ReadBytes(copy) == save.Before()) << copy;

  boxes.shown.clear();
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(ReadBytes(save.Path()) == since);
  EXPECT_TRUE(ReadBytes(copy) == save.Before()) << copy;
}

// What an earlier version kept of a cut-off save tells no torn file from
// one written since: the file stays as it is, and its old contents are kept
// where the user finds them, and told.
TEST(DataFile, AnEarlierVersionsKeptCopyIsKeptAndTold) {
  TempDir dir;
  StateHome state(dir.File("state"));
  const std::string path = dir.File("x.k31");
  const std::vector<std::uint8_t> now(10000, 'C');
  WriteBytes(path, now);
  const std::string head = "KM31Win save in place\n" + path + "\n20000 0123456789abcdef\n";
  std::vector<std::uint8_t> record(head.begin(), head.end());
  const std::vector<std::uint8_t> old(10000, 'A');
  record.insert(record.end(), old.begin(), old.end());
  std::filesystem::create_directories(dir.File("state/KM31Win"));
  WriteBytes(RecordPathFor(dir.File("state"), path), record);
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(path) == now) << "the file was changed";
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string text = boxes.shown[0].text;
  EXPECT_NE(text.find(path), std::string::npos) << text;
  const std::size_t at = text.find(dir.File("state"));
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_TRUE(ReadBytes(text.substr(at, text.find("\r\n", at) - at)) == old) << text;
}

// A start while the file's folder is away (a drive not yet mounted) keeps
// the old contents; a start once it is back puts the file back.
TEST(DataFile, ACutOffSaveIsPutBackOnceItsFolderIsBack) {
  CutOffSave save;
  ASSERT_TRUE(save.Cut()) << "each save ended before the kill";
  const std::string away = save.Folder() + "-away";
  ASSERT_EQ(::rename(save.Folder().c_str(), away.c_str()), 0);
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_EQ(::rename(away.c_str(), save.Folder().c_str()), 0);
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is torn";
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.find(save.Path()), std::string::npos) << boxes.shown[0].text;
}

// A save in place of a file another program holds locked waits a few
// seconds at most, then says the file is in use; the file stays as it was.
TEST(DataFile, ASaveInPlaceOfAFileInUseSaysSoInsteadOfWaiting) {
  TempDir dir;
  StateHome state(dir.File("state"));
  const auto before = DataFileBytes(kImagePages);
  const std::string path = ReadOnlyFolderWith(dir, before);
  const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  ImageBytes image;
  image.fill(0x5A);
  const pid_t child = StartChild(true, [&] {
    const ManualClock clock;  // the wait passes without a real sleep
    MessageRecorder boxes;
    DataModified = 1;
    return !WriteDataFile(path, image.data(), kTrailer) && DataModified == 1 &&
           boxes.shown.size() == 1 && boxes.shown[0].text.find(path) != std::string::npos &&
           boxes.shown[0].text.find("in use by another program") != std::string::npos;
  });
  EXPECT_EQ(HowItEndedWithin(child, std::chrono::seconds(30)), "exit 0");
  ::close(holder);
  EXPECT_EQ(ReadBytes(path), before);
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Names up to the longest one a file may have are saved, new and over an
// old file; the temporary file's name is cut to fit.
TEST(DataFile, EveryNameAFileMayHaveIsSaved) {
  TempDir dir;
  MessageRecorder boxes;
  std::string wide;  // two-byte letters, cut inside one unless the cut minds them
  while (wide.size() < 250) wide += "\xc3\xa9";
  const std::string names[] = {std::string(230, 'n') + ".k31", std::string(231, 'n') + ".k31",
                               std::string(251, 'n') + ".k31", wide + "a.k31"};
  ImageBytes image;
  image.fill(0x42);
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    const std::string path = dir.File(name);
    EXPECT_LE(std::filesystem::path(SafeFile::TemporaryPattern(path)).filename().string().size(),
              std::size_t{NAME_MAX});
    for (int save = 0; save < 2; ++save) {
      EXPECT_TRUE(WriteDataFile(path, image.data(), kTrailer));
      EXPECT_EQ(ReadBytes(path).size(), kImageSize + 24u);
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
    boxes.shown.clear();
    std::filesystem::remove(path);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  }
}

// What a kill left of a kept copy being written goes at the next start;
// nothing else in the state folder does, nor a copy being written still.
TEST(DataFile, TheStartRemovesWhatACutOffKeepingLeft) {
  TempDir dir;
  StateHome state(dir.File("state"));
  const std::string folder = dir.File("state/KM31Win");
  std::filesystem::create_directories(folder + "/kept-0123456789abcdef");
  const std::string leftovers[] = {folder + "/.save-0123456789abcdef.old.KM31Win-save.AbCdEf",
                                   folder + "/kept-0123456789abcdef/.x.k31.KM31Win-save.Zz9Yy8"};
  const std::string held = folder + "/.save-fedcba9876543210.old.KM31Win-save.Held01";
  const std::string kept[] = {folder + "/.save-0123456789abcdef.old.backup", folder + "/notes.txt",
                              folder + "/kept-0123456789abcdef/x.k31", held};
  for (const auto& name : leftovers) WriteBytes(name, {1, 2, 3});
  for (const auto& name : kept) WriteBytes(name, {1, 2, 3});
  const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  ::close(holder);
  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  EXPECT_TRUE(boxes.shown.empty());
}

// A group-shared file saved by another member of the group stays the
// owner's and the group's, with its mode.
TEST(DataFile, ASaveKeepsOwnerGroupAndMode) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("shared.k31");
  WriteBytes(path, DataFileBytes(kImagePages));
  uid_t owner = ::geteuid();
  gid_t group = ::getegid();
  if (owner == 0) {
    owner = 4242;  // root may give the file to anyone
    group = 4343;
  } else {
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
      if (groups[i] != group) group = groups[i];
    if (group == ::getegid()) GTEST_SKIP() << "the user is in no other group";
  }
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  ImageBytes image{};
  ASSERT_TRUE(WriteDataFile(path, image.data(), kTrailer));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  if (::geteuid() == 0) {
    EXPECT_EQ(st.st_uid, owner);
  }
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// What an interrupted save of path left, by the letters the program chose.
std::string Leftover(const std::string& path, const char* letters) {
  std::string name = SafeFile::TemporaryPattern(path);
  return name.replace(name.size() - 6, 6, letters);
}

// Only the program's own leftovers go; a user's files with like names stay.
TEST(DataFile, ASaveRemovesWhatInterruptedSavesOfItLeft) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("keep.k31");
  const std::string removed[] = {Leftover(path, "AbCdEf"), Leftover(path, "123456")};
  const std::string kept[] = {Leftover(dir.File("other.k31"), "AbCdEf"),
                              dir.File(".keep.k31.backup"), dir.File(".keep.k31.v2copy"),
                              dir.File(".keep.k31.AbCdEf")};
  for (const auto& name : removed) WriteBytes(name, {1});
  for (const auto& name : kept) WriteBytes(name, {1});
  ImageBytes image{};
  ASSERT_TRUE(WriteDataFile(path, image.data(), kTrailer));
  for (const auto& name : removed) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// The sweep takes what interrupted saves of a long-named file left under
// cut names, and no file of a name alike up to the cut.
TEST(DataFile, TheSweepKnowsTheCutTemporaryNamesOfLongNames) {
  TempDir dir;
  const std::string stem(251, 'n');
  const std::string path = dir.File(stem + ".k31");
  const std::string leftover = Leftover(path, "AbCdEf");
  const std::string kept[] = {Leftover(dir.File(stem + ".k3x"), "AbCdEf"),
                              dir.File("." + stem.substr(0, 200) + ".KM31Win-save.AbCdEf")};
  WriteBytes(leftover, {1});
  for (const auto& name : kept) WriteBytes(name, {1});
  EXPECT_EQ(SafeFile::RemoveStaleTemporaries({path}), 1);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

TEST(DataFile, ASpecialFileIsRefusedWithoutWaiting) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string fifo = dir.File("pipe.k31");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Were the reader to wait for a writer, this one lets it go.
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  });
  ImageBytes image{};
  DataFileTrailer t;
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    boxes.shown.clear();
    EXPECT_FALSE(ReadDataFile(path, image.data(), t)) << path;
    ASSERT_EQ(boxes.shown.size(), 1u) << path;
    EXPECT_EQ(boxes.shown[0].text, "Problem opening file\r\nFile Name = " + path);
    EXPECT_EQ(CheckFileReadable(path), 1) << path;
    EXPECT_EQ(CheckOpenDataFile(path), 1) << path;
  }
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  writer.join();
  ::close(fd);
}

TEST(DataFile, ReadOnlyFileIsNotWritable) {
  TempDir dir;
  MessageRecorder boxes;
  const std::string path = dir.File("ro.k31");
  WriteBytes(path, DataFileBytes(kImagePages));
  EXPECT_TRUE(CheckWritable(path));
  EXPECT_TRUE(CheckWritable(dir.File("new.k31")));
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_FALSE(CheckWritable(path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "The File's attribute is Read_Only.\r\nFile Name = " + path);
}

TEST(DataFile, OpenCheckAcceptsBothSizes) {
  TempDir dir;
  const struct {
    size_t size;
    int check;
  } cases[] = {{34456, 0}, {32920, 0}, {34457, 3}, {0, 3}, {32896, 3}};
  for (auto c : cases) {
    WriteBytes(dir.File("f.k31"), std::vector<std::uint8_t>(c.size, 1));
    EXPECT_EQ(CheckOpenDataFile(dir.File("f.k31")), c.check) << c.size;
  }
  EXPECT_EQ(CheckOpenDataFile(dir.File("missing.k31")), 1);
}

TEST(DataFile, DefaultFileNamesOfTheFirstThreeBands) {
  const struct {
    const char* path;
    bool isDefault;
  } cases[] = {{"/x/defaultv.k31", true},   {"defaultua.k31h", true},
               {"/a/defaultuh.k31", true},  {"/a/defaultud.k31", false},
               {"/a/DEFAULTV.K31", false},  {"/a/defaultla.k31h", false},
               {"/a/mydefaultv.k31", false}};
  for (auto c : cases) EXPECT_EQ(IsDefaultFileName(c.path), c.isDefault) << c.path;
}

// A save in place by a path that winds through a link and back up keeps
// the record of the file it writes, not of the one the path reads as: the
// next start puts that file back, whatever lies where the path reads.
TEST(DataFile, ACutOffSaveByAWindingPathIsPutBackWhereItWrote) {
  namespace fs = std::filesystem;
  const std::vector<std::uint8_t> before(kCutOffSize, 'A');
  for (const bool decoy : {false, true}) {
    SCOPED_TRACE(decoy ? "a whole file where the path reads" : "no file where the path reads");
    const auto prepare = [&](const TempDir& d) {
      fs::create_directories(d.File("ro/sub"));
      fs::create_directory_symlink("ro/sub", d.File("link"));
      if (decoy) WriteBytes(d.File("x.k31"), before);
    };
    CutOffSave save(prepare, "link/../x.k31");
    ASSERT_TRUE(save.Cut()) << "each save ended before the kill";
    const std::string path = fs::canonical(save.Folder()).string() + "/x.k31";
    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(ReadBytes(path) == before) << "the file is torn";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("put back"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find(path), std::string::npos) << boxes.shown[0].text;
    if (decoy) {
      EXPECT_TRUE(ReadBytes(save.Dir().File("x.k31")) == before);
    }
  }
}

// Mounts a small ext4 file system on mountPoint (made when not there), in
// this process's own mount namespace; false when the machine cannot (not
// root, no namespace, mkfs or loop device).
bool MountFullDisk(const std::string& image, const std::string& mountPoint) {
  namespace fs = std::filesystem;
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return false;
  // One-kilobyte blocks, none kept for root: a file's last block is small
  // and the disk full for every user alike.
  const std::string make = "truncate -s 1M '" + image + "' && mkfs.ext4 -q -F -b 1024 -m 0 '" +
                           image + "' >/dev/null 2>&1 && mount -o loop '" + image + "' '" +
                           mountPoint + "' >/dev/null 2>&1";
  std::error_code ec;
  fs::create_directory(mountPoint, ec);
  return !ec && std::system(make.c_str()) == 0;
}

// Takes every free block of the disk at mountPoint, then gives back the
// filler's last blocks until room bytes are free; false unless exactly the
// blocks that hold room are.
bool FillDisk(const std::string& mountPoint, std::size_t room = 0) {
  const int fd = ::open((mountPoint + "/fill").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat st {};
  for (const off_t chunk : {off_t{1} << 20, off_t{1} << 16, off_t{1} << 12, off_t{1} << 10})
    while (::fstat(fd, &st) == 0 && ::fallocate(fd, 0, st.st_size, chunk) == 0) {
    }
  bool full = errno == ENOSPC;
  const auto freeBytes = [fd] {
    struct statvfs disk {};
    return ::fstatvfs(fd, &disk) == 0 ? std::uintmax_t{disk.f_bavail} * disk.f_bsize : 0;
  };
  constexpr std::size_t kBlock = 1024;  // as MountFullDisk makes the disk
  while (full && freeBytes() < room && ::fstat(fd, &st) == 0 && st.st_size >= off_t{kBlock})
    full = ::ftruncate(fd, st.st_size - off_t{kBlock}) == 0;
  full = full && ::fsync(fd) == 0 && freeBytes() == (room + kBlock - 1) / kBlock * kBlock;
  ::close(fd);
  return full;
}

// A save in place that makes an older, shorter file longer on a full disk
// fails where it takes the space, which may have grown the file first: the
// save says why, and the file is left byte for byte as it was, nothing of
// it kept.
TEST(DataFile, ASaveInPlaceThatFindsTheDiskFullLeavesTheFileAsItWas) {
  namespace fs = std::filesystem;
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system takes root";
  TempDir dir;
  StateHome state(dir.File("state"));
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
  const auto older = DataFileBytes(kOldImagePages);
  const std::string disk = dir.File("disk");
  constexpr int kCannotMount = 77;
  const pid_t child = ::fork();
  if (child == 0) {
    if (!MountFullDisk(dir.File("disk.img"), disk)) ::_exit(kCannotMount);
    const std::string path = ReadOnlyFolderIn(disk, older);
    if (!FillDisk(disk)) ::_exit(kCannotMount);
    ImageBytes image;
    image.fill(0x3C);
    const pid_t saver = StartChild(true, [&] {
      MessageRecorder boxes;
      DataModified = 1;
      return !WriteDataFile(path, image.data(), kTrailer) && DataModified == 1 &&
             boxes.shown.size() == 1 &&
             boxes.shown[0].text.find("No space left on device") != std::string::npos;
    });
    const bool told = HowItEnded(saver) == "exit 0";
    WriteBytes(dir.File("after"), ReadBytes(path));
    ::_exit(told ? 0 : 1);
  }
  const std::string ended = HowItEndedWithin(child, std::chrono::seconds(60));
  if (ended == "exit " + std::to_string(kCannotMount))
    GTEST_SKIP() << "no small file system can be mounted here (a mount namespace, mkfs.ext4 and "
                    "a loop device are needed)";
  EXPECT_EQ(ended, "exit 0") << "the save did not fail for want of space";
  const auto after = ReadBytes(dir.File("after"));
  EXPECT_TRUE(after == older) << Differences(after, older);
  EXPECT_TRUE(fs::is_empty(dir.File("state/KM31Win"))) << "the file's old contents stay kept";
}

// A file torn inside a page (a device that writes less than a page at a
// time) is the cut-off save's and goes back; only a file neither the
// save's nor torn by it is set aside, told as written since.
TEST(DataFile, AFileTornInsideAPageIsPutBackAndOnlyOneWrittenSinceIsSetAside) {
  const struct {
    const char* name;
    std::uint8_t over;  // what lies over the 1000 bytes after the kill's cut
    const char* told;
    bool putBack;
  } cases[] = {{"torn inside a page", 'B', "put back", true},
               {"written since", 'C', "written again since", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CutOffSave save;
    ASSERT_TRUE(save.Cut()) << "each save ended before the kill";
    auto now = ReadBytes(save.Path());
    const auto cut = std::find(now.begin(), now.end(), 'A');
    std::fill(cut, cut + std::min<std::ptrdiff_t>(1000, now.end() - cut), c.over);
    WriteBytes(save.Path(), now);
    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(ReadBytes(save.Path()) == (c.putBack ? save.Before() : now));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(c.told), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find(save.Path()), std::string::npos) << boxes.shown[0].text;
  }
}

// A record of the version before knows the new contents by page only: a
// page torn inside may be the cut-off save's or written since, which it
// cannot tell; the file stays, its old contents set aside, and it says so.
TEST(DataFile, ARecordByPagesSaysItCannotTellAPageTornInside) {
  TempDir dir;
  StateHome state(dir.File("state"));
  const std::string path = dir.File("x.k31");
  const std::vector<std::uint8_t> old(10000, 'A'), next(15000, 'B');
  std::vector<std::uint8_t> now(next.begin(), next.begin() + 2048);
  now.resize(10000, 'A');
  now.resize(15000, 0);
  WriteBytes(path, now);
  std::filesystem::create_directories(dir.File("state/KM31Win"));
  WriteBytes(RecordPathFor(dir.File("state"), path),
             SaveRecord(path, old, next.data(), next.size()).Text());
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(path) == now) << "the file was changed";
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string text = boxes.shown[0].text;
  EXPECT_NE(text.find("cannot be told"), std::string::npos) << text;
  EXPECT_NE(text.find(path), std::string::npos) << text;
  const std::size_t at = text.find(dir.File("state"));
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_TRUE(ReadBytes(text.substr(at, text.find("\r\n", at) - at)) == old) << text;
}

// What a child showed while body ran (as an ordinary user, when asked),
// one text a message box, and how it ended.
struct ShownRun {
  std::vector<std::string> shown;
  std::string ended;
};

// A recorder that first does act at each box it is shown.
class ActingRecorder : public MessageRecorder {
 public:
  explicit ActingRecorder(std::function<void()> act) : act_(std::move(act)) {}
  int MessageBox(const std::string& text, unsigned flags, unsigned help, unsigned stringId,
                 const std::string& caption) override {
    if (act_) act_();
    return MessageRecorder::MessageBox(text, flags, help, stringId, caption);
  }

 private:
  std::function<void()> act_;
};

// atBox, when given, runs at each box while it is up.
ShownRun RunShowing(bool ordinaryUser, const std::function<bool()>& body,
                    const std::function<void()>& atBox = {}) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {{}, "no pipe"};
  const pid_t child = StartChild(ordinaryUser, [&] {
    ::close(pipeFds[0]);
    ActingRecorder boxes(atBox);
    const bool ok = body();
    for (const auto& box : boxes.shown)
      if (::write(pipeFds[1], box.text.c_str(), box.text.size() + 1) < 0) return false;
    return ok;
  });
  ::close(pipeFds[1]);
  std::string all;
  char chunk[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;)
    all.append(chunk, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  ShownRun run;
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find('\0', at);
    run.shown.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  run.ended = HowItEndedWithin(child, std::chrono::seconds(60));
  return run;
}

// The file a message names in the state folder (up to the line's end).
std::string CopyNamedIn(const std::string& text, const std::string& stateFolder) {
  const std::size_t at = text.find(stateFolder);
  return at == std::string::npos ? std::string() : text.substr(at, text.find("\r\n", at) - at);
}

constexpr char kBeingSavedKeptIn[] =
    "The version being saved when the save was cut off is kept in\r\n";

// The copy of the version being saved that a put-back's message names.
std::string BeingSavedNamedIn(const std::string& text) {
  const std::size_t line = text.find(kBeingSavedKeptIn);
  if (line == std::string::npos) return {};
  const std::size_t at = line + sizeof kBeingSavedKeptIn - 1;
  return text.substr(at, text.find("\r\n", at) - at);
}

// A kept copy holds bytes and is a data file Open takes.
void ExpectKeptAsDataFile(const std::string& copy, const std::vector<std::uint8_t>& bytes) {
  EXPECT_TRUE(!copy.empty() && ReadBytes(copy) == bytes) << "kept as " << copy;
  ImageBytes image{};
  DataFileTrailer trailer;
  MessageRecorder boxes;
  EXPECT_TRUE(ReadDataFile(copy, image.data(), trailer)) << copy;
}

// A data file in a folder the ordinary user cannot write, whose save in
// place (by that user) to another version was cut off by a kill once it
// had written the first pages.
class TornSave {
 public:
  static constexpr std::size_t kCut = 3 * 4096;
  // Where the state folder is: a small disk of its own is mounted in the
  // process's own mount namespace, so it is made in a child.
  enum class State { Folder, SmallDisk };
  explicit TornSave(std::vector<std::uint8_t> before = DataFileBytes(kImagePages, 0x21),
                    std::vector<std::uint8_t> next = DataFileBytes(kImagePages, 0x5E),
                    std::size_t cut = kCut, State state = State::Folder)
      : state_(dir_.File("state")), before_(std::move(before)), next_(std::move(next)), cut_(cut) {
    if (state == State::SmallDisk) {
      onDisk_ = MountFullDisk(dir_.File("disk.img"), StateFolder());
      if (!onDisk_) return;
      std::filesystem::permissions(StateFolder(), std::filesystem::perms::all);
    }
    path_ = ReadOnlyFolderWith(dir_, before_);
    ended_ = CutSave(next_, cut_);
  }
  explicit TornSave(State state)
      : TornSave(DataFileBytes(kImagePages, 0x21), DataFileBytes(kImagePages, 0x5E), kCut, state) {}
  ~TornSave() {
    Reopen();
    // Before the folder goes, which cannot take a mount point with it.
    if (onDisk_) ::umount2(StateFolder().c_str(), MNT_DETACH);
  }
  TornSave(const TornSave&) = delete;
  TornSave& operator=(const TornSave&) = delete;

  // Saves bytes in place in a child killed once the write reached byte at.
  std::string CutSave(const std::vector<std::uint8_t>& bytes, std::size_t at) const {
    const pid_t child = StartChild(true, [&] {
      SyscallProbe::KillWritingAt(path_, at);
      return !SafeFile::Replace(path_, bytes.data(), bytes.size());
    });
    return HowItEndedWithin(child, std::chrono::seconds(60));
  }
  // Before's bytes from the cut on, bytes' before it.
  std::vector<std::uint8_t> TornBy(const std::vector<std::uint8_t>& bytes) const {
    std::vector<std::uint8_t> torn = before_;
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut_), torn.begin());
    return torn;
  }
  bool Torn() const {
    return ended_ == "killed by Killed" && ReadBytes(path_) == TornBy(next_) && !Record().empty();
  }
  // The record the cut-off save kept; empty when there is none.
  std::string Record() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Kept(), ec))
      if (e.path().filename().string().rfind("save-", 0) == 0) return e.path().string();
    return {};
  }
  void Reopen() const {
    std::error_code ec;
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  const std::string& Path() const { return path_; }
  std::string Folder() const { return dir_.File("ro"); }
  std::string StateFolder() const { return dir_.File("state"); }
  std::string Kept() const { return dir_.File("state/KM31Win"); }
  const TempDir& Dir() const { return dir_; }
  const std::vector<std::uint8_t>& Before() const { return before_; }
  const std::vector<std::uint8_t>& Next() const { return next_; }
  // The state folder is the root of a small disk of its own.
  bool OnSmallDisk() const { return onDisk_; }

 private:
  TempDir dir_;
  StateHome state_;
  std::vector<std::uint8_t> before_, next_;
  std::size_t cut_;
  bool onDisk_ = false;
  std::string path_, ended_;
};

// The message of a put-back: it opens naming the file put back, and names
// first where what the file held before is kept.
void ExpectToldPutBack(const std::string& text, const TornSave& save) {
  EXPECT_EQ(text.rfind("The last save of the file was cut off.\r\nThe file was put back as it "
                       "was before that save.\r\nFile Name = " +
                           save.Path(),
                       0),
            0u)
      << text;
  EXPECT_TRUE(ReadBytes(CopyNamedIn(text, save.StateFolder())) == save.TornBy(save.Next())) << text;
}

// Before a file is put back, what it holds is kept where the user finds it,
// as a data file Open takes: its pages may have come from elsewhere.
TEST(DataFile, APutBackKeepsWhatTheFileHeldFirst) {
  TornSave save;
  ASSERT_TRUE(save.Torn());
  MessageRecorder boxes;
  SafeFile::RecoverInterruptedSaves();
  EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is torn";
  ASSERT_EQ(boxes.shown.size(), 1u);
  const std::string text = boxes.shown[0].text;
  ExpectToldPutBack(text, save);
  const std::string copy = CopyNamedIn(text, save.StateFolder());
  ImageBytes image{};
  DataFileTrailer trailer;
  EXPECT_TRUE(ReadDataFile(copy, image.data(), trailer)) << copy;
  ExpectKeptAsDataFile(BeingSavedNamedIn(text), save.Next());
}

// A power cut before a save's sync leaves its pages written back in any
// order, and a device may tear a page inside: a file whose every byte is
// the old or the new contents' is the save's. It goes back, and both what
// it held and the version being saved are kept as data files, and named.
TEST(DataFile, AFileOfOldAndNewBytesInAnyMixIsPutBackAndBothVersionsKept) {
  const struct {
    const char* name;
    std::size_t cut;      // the kill's cut
    std::size_t newFrom;  // where the new pages start again
  } cases[] = {{"new pages on both sides of an old page", 3 * 4096, 4 * 4096},
               {"torn inside a page, later pages new", 3 * 4096 + 1000, 5 * 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornSave save(DataFileBytes(kImagePages, 0x21), DataFileBytes(kImagePages, 0x5E), c.cut);
    ASSERT_TRUE(save.Torn());
    auto torn = save.TornBy(save.Next());
    const auto from = static_cast<std::ptrdiff_t>(c.newFrom);
    std::copy(save.Next().begin() + from, save.Next().end(), torn.begin() + from);
    WriteBytes(save.Path(), torn);
    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is left a mix";
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string text = boxes.shown[0].text;
    EXPECT_NE(text.find("The file was put back as it was before that save.\r\nFile Name = " +
                        save.Path()),
              std::string::npos)
        << text;
    ExpectKeptAsDataFile(CopyNamedIn(text, save.StateFolder()), torn);
    ExpectKeptAsDataFile(BeingSavedNamedIn(text), save.Next());
  }
}

// A start killed while it puts a file back, part-way or once the file is
// whole again, leaves it to the next start, which puts it back and says
// so, once.
TEST(DataFile, ACutOffSaveIsToldOnceWhereverItsPutBackIsKilled) {
  for (const std::size_t at : {std::size_t{4096}, static_cast<std::size_t>(kDataFileSize)}) {
    SCOPED_TRACE(at);
    TornSave save;
    ASSERT_TRUE(save.Torn());
    const pid_t start = StartChild(false, [&] {
      MessageRecorder boxes;
      SyscallProbe::KillWritingAt(save.Path(), at);
      SafeFile::RecoverInterruptedSaves();
      return true;
    });
    ASSERT_EQ(HowItEndedWithin(start, std::chrono::seconds(60)), "killed by Killed");
    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is torn";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("The file was put back as it was before that save.\r\n"
                                       "File Name = " +
                                       save.Path()),
              std::string::npos)
        << boxes.shown[0].text;
    ExpectKeptAsDataFile(BeingSavedNamedIn(boxes.shown[0].text), save.Next());
    boxes.shown.clear();
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
  }
}

// A file that cannot be put back (its name is now a folder, or the user may
// no longer read it) keeps its old contents as a data file Open takes,
// told once; never the program's own record of them.
TEST(DataFile, AFileThatCannotBePutBackHasItsOldContentsKeptAndToldOnce) {
  const struct {
    const char* name;
    bool ordinaryUser;
  } cases[] = {{"now a folder", false}, {"not readable", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornSave save;
    ASSERT_TRUE(save.Torn());
    if (c.ordinaryUser) {
      ASSERT_EQ(::chmod(save.Path().c_str(), 0), 0);
    } else {
      ASSERT_EQ(::unlink(save.Path().c_str()), 0);
      ASSERT_EQ(::mkdir(save.Path().c_str(), 0755), 0);
    }
    const auto start = [&] { return SafeFile::RecoverInterruptedSaves() == 1; };
    const ShownRun first = RunShowing(c.ordinaryUser, start);
    EXPECT_EQ(first.ended, "exit 0");
    ASSERT_EQ(first.shown.size(), 1u);
    const std::string text = first.shown[0];
    EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
    EXPECT_EQ(text.find("/save-"), std::string::npos) << text;
    const std::string copy = CopyNamedIn(text, save.StateFolder());
    EXPECT_TRUE(ReadBytes(copy) == save.Before()) << text;
    ImageBytes image{};
    DataFileTrailer trailer;
    MessageRecorder boxes;
    EXPECT_TRUE(ReadDataFile(copy, image.data(), trailer)) << copy;
    const ShownRun next = RunShowing(c.ordinaryUser, [] {
      SafeFile::RecoverInterruptedSaves();
      return true;
    });
    EXPECT_TRUE(next.shown.empty()) << next.shown[0];
    ::chmod(save.Path().c_str(), 0644);
  }
}

// Runs body (a save or a start) with an eye on each removal of a kept
// record: true when body did and the file at path was locked at each.
bool RemovesRecordsOnlyWhileLocked(const std::string& path, const std::function<bool()>& body) {
  bool locked = true;
  SyscallProbe::beforeUnlink = [&](const std::string& removed) {
    if (removed.find("/KM31Win/save-") == std::string::npos) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) locked = false;
    ::close(fd);
  };
  const bool done = body();
  SyscallProbe::beforeUnlink = nullptr;
  return done && locked;
}

// The record goes while the file's lock is held, at the end of a put-back
// and of a save in place: a save waiting for the lock never has its own
// record taken for the one before.
TEST(DataFile, TheKeptRecordGoesWhileTheFileIsLocked) {
  TornSave save;
  ASSERT_TRUE(save.Torn());
  const ShownRun putBack = RunShowing(false, [&] {
    return RemovesRecordsOnlyWhileLocked(save.Path(),
                                         [] { return SafeFile::RecoverInterruptedSaves() == 1; });
  });
  EXPECT_EQ(putBack.ended, "exit 0") << "a put-back let go of the file before its record went";
  EXPECT_TRUE(ReadBytes(save.Path()) == save.Before());
  EXPECT_TRUE(save.Record().empty());
  const ShownRun saved = RunShowing(true, [&] {
    return RemovesRecordsOnlyWhileLocked(save.Path(), [&] {
      return !SafeFile::Replace(save.Path(), save.Next().data(), save.Next().size());
    });
  });
  EXPECT_EQ(saved.ended, "exit 0") << "a save let go of the file before its record went";
  EXPECT_TRUE(saved.shown.empty()) << saved.shown[0];
  EXPECT_TRUE(ReadBytes(save.Path()) == save.Next());
  EXPECT_TRUE(save.Record().empty());
}

// A put-back reads the record again once it holds the file: one another
// save left while the start waited for the file is the one put back.
TEST(DataFile, APutBackTakesTheRecordAsItIsOnceTheFileIsLocked) {
  TornSave save;
  ASSERT_TRUE(save.Torn());
  const std::string record = save.Record();
  SaveRecord first;
  ASSERT_TRUE(first.Parse(ReadBytes(record)));
  const auto other = DataFileBytes(kImagePages, 0x77);
  const ShownRun start = RunShowing(false, [&] {
    bool done = false;
    SyscallProbe::afterLock = [&](const std::string& locked) {
      if (locked != save.Path() || done) return;
      done = true;  // as another save cut off just before the lock came
      const SaveRecord second(first.Target(), save.Before(), other.data(), other.size());
      WriteBytes(record, second.Text());
      WriteBytes(save.Path(), save.TornBy(other));
    };
    SafeFile::RecoverInterruptedSaves();
    return done;
  });
  EXPECT_EQ(start.ended, "exit 0");
  EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is torn";
  ASSERT_EQ(start.shown.size(), 1u);
  EXPECT_NE(start.shown[0].find("The file was put back"), std::string::npos) << start.shown[0];
}

// A save never drops the old contents a cut-off save kept: whether their
// record waited before it or came while it waited for the file, they are
// kept as a data file Open takes, and told.
TEST(DataFile, ASaveKeepsTheOldContentsACutOffSaveKept) {
  for (const bool whileLocking : {false, true}) {
    SCOPED_TRACE(whileLocking ? "came while it waited for the file" : "waited before");
    TornSave save;
    ASSERT_TRUE(save.Torn());
    const std::string record = save.Record(), hidden = record + ".hidden";
    if (whileLocking) {
      ASSERT_EQ(::rename(record.c_str(), hidden.c_str()), 0);
      WriteBytes(save.Path(), save.Before());
    }
    const auto mine = DataFileBytes(kImagePages, 0x90);
    const ShownRun saved = RunShowing(true, [&] {
      SyscallProbe::afterLock = [&](const std::string& locked) {
        if (locked != save.Path() || !whileLocking || ::rename(hidden.c_str(), record.c_str()))
          return;
        WriteBytes(save.Path(), save.TornBy(save.Next()));
      };
      return !SafeFile::Replace(save.Path(), mine.data(), mine.size());
    });
    EXPECT_EQ(saved.ended, "exit 0");
    EXPECT_TRUE(ReadBytes(save.Path()) == mine);
    ASSERT_EQ(saved.shown.size(), 1u);
    const std::string copy = CopyNamedIn(saved.shown[0], save.StateFolder());
    EXPECT_TRUE(ReadBytes(copy) == save.Before()) << saved.shown[0];
    EXPECT_NE(saved.shown[0].find(save.Path()), std::string::npos) << saved.shown[0];
  }
}

// No box is up while the program holds a file: while the start's, Open's
// or a save's message about a cut-off save is shown, another running
// copy's save of the file goes through.
TEST(DataFile, ASecondCopySavesTheFileWhileTheFirstTellsOfACutOffSave) {
  const auto mine = DataFileBytes(kImagePages, 0x90), others = DataFileBytes(kImagePages, 0x44);
  const struct {
    const char* name;
    std::function<bool(const std::string& path)> tell;
    const std::vector<std::uint8_t>& last;  // the file at the end
  } cases[] = {
      {"start", [](const std::string&) { return SafeFile::RecoverInterruptedSaves() == 1; },
       others},
      {"open", [](const std::string& path) { return SafeFile::PutBackBeforeOpen(path); }, others},
      {"save",
       [&](const std::string& path) { return !SafeFile::Replace(path, mine.data(), mine.size()); },
       mine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornSave save;
    ASSERT_TRUE(save.Torn());
    const ShownRun first = RunShowing(
        true, [&] { return c.tell(save.Path()); },
        [&] {
          const pid_t second = StartChild(true, [&] {
            const ManualClock clock;  // a wait for a held file ends without a real sleep
            MessageRecorder boxes;
            return !SafeFile::Replace(save.Path(), others.data(), others.size());
          });
          if (HowItEndedWithin(second, std::chrono::seconds(60)) != "exit 0") ::_exit(2);
        });
    EXPECT_EQ(first.ended, "exit 0") << "the second copy's save failed";
    const std::string text = first.shown.empty() ? std::string() : first.shown[0];
    EXPECT_EQ(first.shown.size(), 1u);
    EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
    EXPECT_TRUE(ReadBytes(save.Path()) == c.last);
  }
}

// A file too large for its kept record to be read back whole is refused
// for a save in place, and left as it is.
TEST(DataFile, AFileTooLargeToKeepIsNotSavedInPlace) {
  TempDir dir;
  StateHome state(dir.File("state"));
  const std::string path = ReadOnlyFolderWith(dir, {});
  const off_t size = off_t{1} << 30;
  ASSERT_EQ(::truncate(path.c_str(), size), 0);  // sparse: no space taken
  const auto bytes = DataFileBytes(kImagePages, 0x33);
  const pid_t child = StartChild(true, [&] {
    const FileFault fault = SafeFile::Replace(path, bytes.data(), bytes.size());
    return fault.step == FileFault::Write && fault.cause.find("too large") != std::string::npos;
  });
  EXPECT_EQ(HowItEndedWithin(child, std::chrono::seconds(60)), "exit 0");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, size);
  EXPECT_LT(st.st_blocks, 64);
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Where the file of a cut-off save was at the start, and at File > Open.
enum class WaitingFile { AwayAtTheStart, HeldAtTheStart, HeldThroughTheOpen };

class OpenAfterACutOffSave : public DocumentTest,
                             public ::testing::WithParamInterface<WaitingFile> {};

// A start that could not put a cut-off save back (its folder away, its file
// held) lets the record wait; Open of the file puts it back first and reads
// it as it was before that save, and Save then writes that. Open of a file
// still held says so and reads nothing.
TEST_P(OpenAfterACutOffSave, PutsTheFileBackBeforeReadingIt) {
  doc.CreateDefaultModel(1, 0, 1);
  const std::string scratch = dir.File("scratch.k31");
  ASSERT_TRUE(SaveAs(scratch));
  const auto before = ReadBytes(scratch);
  auto next = before;
  for (std::size_t i = 0; i < kImageSize; ++i) next[i] = static_cast<std::uint8_t>(i * 13);
  doc.CreateDefaultModel(2, 0, 1);
  TornSave save(before, next);
  ASSERT_TRUE(save.Torn());
  const std::string away = save.Folder() + "-away";
  std::filesystem::permissions(save.Dir().Path(), std::filesystem::perms::all);
  const WaitingFile waiting = GetParam();
  const ShownRun run = RunShowing(true, [&] {
    const ManualClock clock;  // a wait for the held file passes without a real sleep
    int holder = -1;
    if (waiting == WaitingFile::AwayAtTheStart) {
      if (::rename(save.Folder().c_str(), away.c_str()) != 0) return false;
    } else {
      holder = ::open(save.Path().c_str(), O_RDONLY | O_CLOEXEC);
      if (::flock(holder, LOCK_EX) != 0) return false;
    }
    if (SafeFile::RecoverInterruptedSaves() != 1) return false;
    if (waiting == WaitingFile::AwayAtTheStart) {
      if (::rename(away.c_str(), save.Folder().c_str()) != 0) return false;
    } else if (waiting == WaitingFile::HeldAtTheStart) {
      ::close(holder);
    }
    doc.OpenChosenFile(save.Path());
    if (waiting == WaitingFile::HeldThroughTheOpen) return CurrentFilePath != save.Path();
    return CurrentFilePath == save.Path() && doc.OnFileSave();
  });
  EXPECT_EQ(run.ended, "exit 0");
  ASSERT_EQ(run.shown.size(), 1u);
  const std::string text = run.shown[0];
  EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
  EXPECT_EQ(text.find("/save-"), std::string::npos) << text;
  if (waiting == WaitingFile::HeldThroughTheOpen) {
    EXPECT_NE(text.find("in use by another program"), std::string::npos) << text;
    EXPECT_TRUE(ReadBytes(save.Path()) == save.TornBy(next));
    EXPECT_FALSE(save.Record().empty());
    return;
  }
  EXPECT_NE(text.find("The file was put back as it was before that save."), std::string::npos)
      << text;
  EXPECT_TRUE(ReadBytes(save.Path()) == before) << Differences(ReadBytes(save.Path()), before);
  EXPECT_TRUE(save.Record().empty());
  EXPECT_TRUE(ReadBytes(CopyNamedIn(text, save.StateFolder())) == save.TornBy(next)) << text;
  ExpectKeptAsDataFile(BeingSavedNamedIn(text), next);
}

std::string WaitingFileName(const ::testing::TestParamInfo<WaitingFile>& info) {
  const char* const names[] = {"AwayAtTheStart", "HeldAtTheStart", "HeldThroughTheOpen"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Files, OpenAfterACutOffSave,
                         ::testing::Values(WaitingFile::AwayAtTheStart, WaitingFile::HeldAtTheStart,
                                           WaitingFile::HeldThroughTheOpen),
                         WaitingFileName);

// Whatever the start after a cut-off save finds (a later version written
// since, at the file's length or another, the torn file edited, a file it
// cannot open), or should a save of the file come first, the version being
// saved is kept as a data file Open takes, beside the old contents, both
// named in one message; the next start says nothing more.
TEST(DataFile, TheVersionBeingSavedIsKeptWhateverTheNextStartFinds) {
  const auto later = DataFileBytes(kImagePages, 0x77),
             shorter = DataFileBytes(kOldImagePages, 0x77), mine = DataFileBytes(kImagePages, 0x90);
  const auto writes = [](const std::vector<std::uint8_t>& bytes) {
    return [&bytes](const TornSave& save) { WriteBytes(save.Path(), bytes); };
  };
  const auto start = [](const TornSave&) { return SafeFile::RecoverInterruptedSaves() == 1; };
  const struct {
    const char* name;
    std::function<void(const TornSave&)> prepare;
    bool ordinaryUser;
    std::function<bool(const TornSave&)> next;  // the start, or a save before it
    const std::vector<std::uint8_t>* left;      // the file after it; null: as prepared
  } cases[] = {
      {"a later version of the same length", writes(later), false, start, &later},
      {"a later version of another length", writes(shorter), false, start, &shorter},
      {"the torn file edited",
       [](const TornSave& save) {
         auto now = ReadBytes(save.Path());
         now[100] = 0;  // neither the old byte nor the new one
         WriteBytes(save.Path(), now);
       },
       false, start, nullptr},
      {"no permission", [](const TornSave& save) { ::chmod(save.Path().c_str(), 0); }, true, start,
       nullptr},
      {"the path now a folder",
       [](const TornSave& save) {
         ::unlink(save.Path().c_str());
         ::mkdir(save.Path().c_str(), 0755);
       },
       false, start, nullptr},
      {"a save first",
       {},
       true,
       [&](const TornSave& save) {
         return !SafeFile::Replace(save.Path(), mine.data(), mine.size());
       },
       &mine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornSave save;
    ASSERT_TRUE(save.Torn());
    if (c.prepare) c.prepare(save);
    const auto contents = [&] {  // none for a folder
      return std::filesystem::is_regular_file(save.Path()) ? ReadBytes(save.Path())
                                                           : std::vector<std::uint8_t>();
    };
    const auto prepared = contents();
    const ShownRun first = RunShowing(c.ordinaryUser, [&] { return c.next(save); });
    EXPECT_EQ(first.ended, "exit 0");
    ASSERT_EQ(first.shown.size(), 1u);
    const std::string text = first.shown[0];
    EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
    ExpectKeptAsDataFile(CopyNamedIn(text, save.StateFolder()), save.Before());
    ExpectKeptAsDataFile(BeingSavedNamedIn(text), save.Next());
    EXPECT_TRUE(contents() == (c.left ? *c.left : prepared));
    EXPECT_TRUE(save.Record().empty());
    const ShownRun next =
        RunShowing(c.ordinaryUser, [] { return SafeFile::RecoverInterruptedSaves() == 0; });
    EXPECT_EQ(next.ended, "exit 0");
    EXPECT_TRUE(next.shown.empty()) << next.shown[0];
    ::chmod(save.Path().c_str(), 0644);
  }
}

// A start killed (or the session ended, the power cut) while a message of
// a cut-off save is up leaves it to the next start, which tells it again,
// naming the kept copies; once answered it is told no more.
TEST(DataFile, AMessageOfACutOffSaveOutlivesAStartKilledWhileItIsShown) {
  const auto later = DataFileBytes(kImagePages, 0x77), mine = DataFileBytes(kImagePages, 0x90);
  const auto start = [] {
    SafeFile::RecoverInterruptedSaves();
    return true;
  };
  const struct {
    const char* name;
    const std::vector<std::uint8_t>* since;  // written over the torn file before the start
    std::function<bool(const TornSave&)> tell;
    bool putBack;
  } cases[] = {
      {"a put-back", nullptr, [&](const TornSave&) { return start(); }, true},
      {"a file written since", &later, [&](const TornSave&) { return start(); }, false},
      {"a save first", nullptr,
       [&](const TornSave& save) {
         return !SafeFile::Replace(save.Path(), mine.data(), mine.size());
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornSave save;
    ASSERT_TRUE(save.Torn());
    if (c.since) WriteBytes(save.Path(), *c.since);
    const ShownRun killed = RunShowing(
        true, [&] { return c.tell(save); }, [] { ::kill(::getpid(), SIGKILL); });
    ASSERT_EQ(killed.ended, "killed by Killed");
    const ShownRun again = RunShowing(true, start);
    EXPECT_EQ(again.ended, "exit 0");
    ASSERT_EQ(again.shown.size(), 1u);
    const std::string text = again.shown[0];
    EXPECT_NE(text.find(save.Path()), std::string::npos) << text;
    EXPECT_EQ(text.find("put back as it was") != std::string::npos, c.putBack) << text;
    EXPECT_TRUE(ReadBytes(CopyNamedIn(text, save.StateFolder())) ==
                (c.putBack ? save.TornBy(save.Next()) : save.Before()))
        << text;
    ExpectKeptAsDataFile(BeingSavedNamedIn(text), save.Next());
    const ShownRun answered = RunShowing(true, start);
    EXPECT_TRUE(answered.shown.empty()) << answered.shown[0];
  }
}

// Runs body in a child as part of this test, so that what it does to its
// process (a mount namespace of its own) goes with it: a failure there is
// printed as it happens and fails the test here. False when body skipped.
bool RanInAChild(const std::function<void()>& body) {
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int before = result.total_part_count();
  constexpr int kSkipped = 77;
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    bool failed = false, skipped = false;
    for (int i = before; i < result.total_part_count(); ++i) {
      failed = failed || result.GetTestPartResult(i).failed();
      skipped = skipped || result.GetTestPartResult(i).skipped();
    }
    ::_exit(failed ? 1 : skipped ? kSkipped : 0);
  }
  const std::string ended = HowItEndedWithin(child, std::chrono::seconds(120));
  if (ended == "exit " + std::to_string(kSkipped)) return false;
  EXPECT_EQ(ended, "exit 0") << "failed as told above";
  return true;
}

// A put-back that finds room in the state folder for what the file held
// but not for the version being saved puts the file back and says so, and
// that this version waits for room; the start once there is room keeps it
// and names both copies, then says no more. The folder is full on a small
// disk of its own where the machine can mount one, else by a write
// stand-in.
TEST(DataFile, APutBackThatMeetsAFullStateFolderSaysWhatHappened) {
  // What the put-back keeps first (the torn copy, a note of its name and a
  // folder for it) fits with blocks to spare; the version being saved as
  // well does not.
  constexpr std::size_t kRoom = kDataFileSize + 8192;
  const struct {
    const char* name;
    TornSave::State state;
  } ways[] = {{"a small full disk", TornSave::State::SmallDisk},
              {"a write stand-in", TornSave::State::Folder}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const bool onDisk = way.state == TornSave::State::SmallDisk;
    const bool ran = RanInAChild([&] {
      TornSave save(way.state);
      if (onDisk && !save.OnSmallDisk()) GTEST_SKIP() << "no small file system can be mounted here";
      ASSERT_TRUE(save.Torn());
      if (onDisk) {
        ASSERT_TRUE(FillDisk(save.StateFolder(), kRoom));
      }
      const auto start = [] { return SafeFile::RecoverInterruptedSaves() == 1; };
      const ShownRun full = RunShowing(true, [&] {
        if (!onDisk) SyscallProbe::RoomUnder(save.Kept(), kRoom);
        return start();
      });
      EXPECT_EQ(full.ended, "exit 0");
      EXPECT_TRUE(ReadBytes(save.Path()) == save.Before()) << "the file is torn";
      ASSERT_EQ(full.shown.size(), 1u);
      std::string text = full.shown[0];
      ExpectToldPutBack(text, save);
      EXPECT_NE(text.find("The version being saved when the save was cut off cannot be kept yet: "
                          "No space left on device"),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("until there is room"), std::string::npos) << text;
      EXPECT_FALSE(save.Record().empty());

      if (onDisk) {
        ASSERT_TRUE(std::filesystem::remove(save.StateFolder() + "/fill"));
      }
      const ShownRun roomy = RunShowing(true, start);
      EXPECT_EQ(roomy.ended, "exit 0");
      ASSERT_EQ(roomy.shown.size(), 1u);
      text = roomy.shown[0];
      EXPECT_NE(text.find("The file was put back as it was before that save."), std::string::npos)
          << text;
      ExpectKeptAsDataFile(CopyNamedIn(text, save.StateFolder()), save.TornBy(save.Next()));
      ExpectKeptAsDataFile(BeingSavedNamedIn(text), save.Next());
      EXPECT_TRUE(save.Record().empty());
      const ShownRun after =
          RunShowing(true, [] { return SafeFile::RecoverInterruptedSaves() == 0; });
      EXPECT_TRUE(after.shown.empty()) << after.shown[0];
    });
    // The first way the machine allows: the stand-in only where no disk mounts.
    if (ran) {
      RecordProperty("StateFolderFullBy", way.name);
      break;
    }
  }
}

// What lies where the record of a file's save is kept but is no record of
// that file changes no file, and the start reads no more of it than shows
// so: it is set aside as damaged, kept whole, and told once.
TEST(DataFile, ADamagedRecordIsSetAsideKeptAndToldOnce) {
  const auto before = DataFileBytes(kImagePages, 0x21), next = DataFileBytes(kImagePages, 0x5E);
  const auto text = [](const std::string& t) {
    return std::vector<std::uint8_t>(t.begin(), t.end());
  };
  const auto sparse = [](off_t size) {
    return [size](const std::string& record, const std::string&, const std::string&) {
      WriteBytes(record, {});
      ::truncate(record.c_str(), size);
    };
  };
  const auto wholeOf = [&](bool other, std::size_t extra) {
    return [&, other, extra](const std::string& record, const std::string& path,
                             const std::string& otherPath) {
      auto bytes =
          SaveRecord::WithNewContents(other ? otherPath : path, before, next.data(), next.size())
              .Text();
      bytes.resize(bytes.size() + extra, 'A');
      WriteBytes(record, bytes);
    };
  };
  const struct {
    const char* name;
    std::function<void(const std::string& record, const std::string& path,
                       const std::string& other)>
        make;
  } cases[] = {
      {"not a record", [&](const std::string& record, const std::string&,
                           const std::string&) { WriteBytes(record, text("a data file\n")); }},
      {"larger than any save writes", sparse(off_t{2} << 30)},
      {"a gibibyte of nothing", sparse(off_t{1} << 30)},
      {"a name longer than any path",
       [&](const std::string& record, const std::string&, const std::string&) {
         WriteBytes(record, text("KM31Win save in place 3\n5000 /" + std::string(4999, 'n') +
                                 "\n0 cbf29ce484222325\n0 cbf29ce484222325\n"));
       }},
      {"sizes that do not add up", wholeOf(false, 1)},
      {"a record of another file", wholeOf(true, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    StateHome state(dir.File("state"));
    const std::string path = dir.File("x.k31"), other = dir.File("other.k31");
    auto torn = before;  // what a save cut off would leave: a record's put-back rewrites it
    std::copy(next.begin(), next.begin() + 4096, torn.begin());
    WriteBytes(path, torn);
    WriteBytes(other, torn);
    const std::string record = RecordPathFor(dir.File("state"), path);
    std::filesystem::create_directories(dir.File("state/KM31Win"));
    c.make(record, path, other);
    struct stat made {};
    ASSERT_EQ(::stat(record.c_str(), &made), 0);
    const auto small =
        made.st_size < (off_t{1} << 20) ? ReadBytes(record) : std::vector<std::uint8_t>();

    MessageRecorder boxes;
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(ReadBytes(path) == torn) << "the file was changed";
    EXPECT_TRUE(ReadBytes(other) == torn) << "another file was changed";
    EXPECT_FALSE(std::filesystem::exists(record));
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string told = boxes.shown[0].text;
    EXPECT_NE(told.find("damaged"), std::string::npos) << told;
    const std::string aside = CopyNamedIn(told, dir.File("state"));
    struct stat kept {};
    ASSERT_EQ(::stat(aside.c_str(), &kept), 0) << told;
    EXPECT_EQ(kept.st_size, made.st_size);
    if (!small.empty()) {
      EXPECT_TRUE(ReadBytes(aside) == small);
    }
    boxes.shown.clear();
    SafeFile::RecoverInterruptedSaves();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
  }
}

#include "platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "platform/Clock.h"
#include "platform/HeldMessages.h"
#include "platform/InPlaceRewrite.h"
#include "platform/MessageBox.h"
#include "platform/SaveRecord.h"
#include "platform/StringTable.h"
#include "strings/310_document.h"

namespace {
namespace fs = std::filesystem;

constexpr char kNotRegular[] = "not a regular file";
constexpr char kInUse[] = "the file is in use by another program";
// How long a save in place waits for another program to let go of the file,
// and how often it looks again (ms).
constexpr unsigned kLockWaitMs = 3000;
constexpr unsigned kLockPollMs = 20;
// A save's temporary file is ".<name>" + kTemporaryMark + six letters; no
// user names a file so, and the sweep takes nothing else.
constexpr char kTemporaryMark[] = ".KM31Win-save.";
constexpr std::size_t kTemporaryLetters = 6;
// Attempts at a temporary file that a sweep does not take away at once.
constexpr int kTemporaryAttempts = 4;
// What an in-place save keeps where the program can write, until it is done.
constexpr char kKeptPrefix[] = "save-";
constexpr char kKeptSuffix[] = ".old";
// Where old contents go that are no longer put back: "kept-<hash>/<name>".
constexpr char kAsidePrefix[] = "kept-";
constexpr std::size_t kMaxKeptBytes = std::size_t{1} << 30;
// Beside a record, the name of the copy of what the file held before it was
// put back: "save-<hash>.old.held".
constexpr char kHeldSuffix[] = ".held";
// A message that waits to be answered: "tell-<hash of its text>.txt".
constexpr char kTellPrefix[] = "tell-";
constexpr char kTellSuffix[] = ".txt";
constexpr std::size_t kMaxTellBytes = 1 << 16;
// A file kept under a record's name that is none: "damaged-save-<hash>.old".
constexpr char kDamagedPrefix[] = "damaged-";
constexpr int kDamagedNames = 100;
constexpr char kPutBackText[] =
    "The last save of the file was cut off.\r\nThe file was put back as it was before that "
    "save.\r\nFile Name = ";
constexpr char kChangedSinceText[] =
    "The last save of the file was cut off, and the file was written again since.";
constexpr char kCannotTellText[] =
    "The last save of the file was cut off, by an earlier version of the program: whether the "
    "file was written again since cannot be told.";
constexpr char kLeftText[] = "\r\nThe file was left as it is.";
constexpr char kOldKeptText[] = "\r\nIts contents from before that save are kept in\r\n";
constexpr char kOldNotKeptText[] = "\r\nIts contents from before that save cannot be kept yet: ";
constexpr char kCannotPutBackText[] =
    "The last save of the file was cut off, and the file cannot be put back: ";
constexpr char kSavedOverText[] =
    "The last save of the file was cut off; this save writes the file anew.";
constexpr char kReplacedKeptText[] = "\r\nWhat the file held before it was put back is kept in\r\n";
constexpr char kBeingSavedText[] =
    "\r\nThe version being saved when the save was cut off is kept in\r\n";
constexpr char kNewNotKeptText[] =
    "\r\nThe version being saved when the save was cut off cannot be kept yet: ";
constexpr char kWaitsForRoomText[] =
    "\r\nWhat is not kept yet waits in the program's state folder until there is room; a later "
    "start keeps it and says where.";
constexpr char kNotPutBackYetText[] =
    "The last save of the file was cut off; the file is put back as it was before that save "
    "once the program's state folder has room to keep what the file holds now: ";
constexpr char kDamagedText[] = "A record the program kept of a save in place is damaged (";
constexpr char kDamagedAsideText[] =
    "); no file was changed by it.\r\nIt was set aside, whole, as\r\n";
constexpr char kLargerText[] = "larger than any save writes";
constexpr char kNoRecordText[] = "no record a save writes";
constexpr char kOtherFileText[] = "it names another file than the one it is kept for: ";
constexpr char kNotYetText[] =
    "\r\nThe last save of the file was cut off; the file is put back as it was before that "
    "save once no other program holds it.";
constexpr char kNotSetAsideText[] =
    "the last save of the file was cut off, and its contents from before that save cannot be "
    "kept; the file was left as it was";
constexpr char kTooLargeText[] = "the file is too large to keep its old contents";
// "Problem opening file\r\n%1" and "Problem writing to file".

FileFault Fault(FileFault::Step step, const std::string& cause) { return {step, cause}; }
FileFault Fault(FileFault::Step step, int error) { return {step, std::strerror(error)}; }

bool ReadAllAt(int fd, std::uint8_t* p, std::size_t n, off_t at) {
  while (n > 0) {
    const ssize_t r = ::pread(fd, p, n, at);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    at += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// The mode a new file gets from the user's file-creation mask.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0)
      return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 0644;
}

// The file a link names; the path itself when it is no link.
bool ResolveLink(const std::string& path, std::string& target, std::string& cause) {
  std::error_code ec;
  target = path;
  if (!fs::is_symlink(path, ec)) return true;
  target = fs::canonical(path, ec).string();
  if (!ec) return true;
  cause = ec.message();
  return false;
}

std::string FolderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

std::uint64_t HashOf(const std::string& text) {
  return SaveRecord::Hash(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A temporary name up to its letters: ".<name>" + kTemporaryMark, where a
// long name is cut (between letters) and marked with its hash, to keep
// the whole within the longest name a file may have.
std::string TemporaryHead(const std::string& name) {
  const std::string head = "." + name + kTemporaryMark;
  if (head.size() + kTemporaryLetters <= NAME_MAX) return head;
  std::string hash(1, '~');
  hash += SaveRecord::Hex(HashOf(name));
  std::size_t keep = NAME_MAX - kTemporaryLetters - (sizeof kTemporaryMark - 1) - hash.size() - 1;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string cut = ".";
  cut.append(name, 0, keep);
  return cut + hash + kTemporaryMark;
}

bool AreTemporaryLetters(const std::string& entry, std::size_t from) {
  return entry.size() == from + kTemporaryLetters &&
         std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(from), entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// True when entry is a temporary name of a save of the file name.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string head = TemporaryHead(name);
  return entry.compare(0, head.size(), head) == 0 && AreTemporaryLetters(entry, head.size());
}

// True when entry is the temporary name of a save of any file.
bool IsSomeTemporary(const std::string& entry) {
  const std::size_t mark = sizeof kTemporaryMark - 1;
  return entry.size() > 1 + mark + kTemporaryLetters && entry[0] == '.' &&
         entry.compare(entry.size() - kTemporaryLetters - mark, mark, kTemporaryMark) == 0 &&
         AreTemporaryLetters(entry, entry.size() - kTemporaryLetters);
}

// Removes the files of dir that isOurs names and no running save holds;
// returns how many.
int SweepFolder(const std::string& dir, const std::function<bool(const std::string&)>& isOurs) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  const int dfd = ::dirfd(d);
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (!isOurs(entry)) continue;
    const int fd = ::openat(dfd, entry.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {
    }, named{};
    // A save still writing holds its file locked until it renamed it; the
    // name must still be the file that was locked.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == st.st_dev && named.st_ino == st.st_ino &&
        ::unlinkat(dfd, entry.c_str(), 0) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(d);
  return removed;
}

// Holds SIGXFSZ back from this thread while a file is written, so that a
// file-size limit fails the write (EFBIG) instead of ending the program.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&xfsz_);
    sigaddset(&xfsz_, SIGXFSZ);
    ::pthread_sigmask(SIG_BLOCK, &xfsz_, &saved_);
  }
  ~FileSizeSignalHeld() {
    const timespec none{};
    (void)::sigtimedwait(&xfsz_, nullptr, &none);  // the limit's signal, if it came
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  sigset_t xfsz_{};
  sigset_t saved_{};
};

// Keeps what the user may keep of the old file's owner and group, then its
// mode (a change of owner may clear the set-id bits).
void TakeOwnership(int fd, const struct stat* old) {
  if (!old) {
    ::fchmod(fd, NewFileMode());
    return;
  }
  if (::fchown(fd, old->st_uid, old->st_gid) != 0)
    (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  ::fchmod(fd, old->st_mode & 07777);
}

void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Writes a new file beside target and renames it over target; error tells
// why no file could be made there (0 when one was).
// When kept is given, the new file stays open, locked, as *kept.
FileFault ReplaceBeside(const std::string& target, const struct stat* old,
                        const std::uint8_t* bytes, std::size_t size, int& error,
                        int* kept = nullptr) {
  const std::string dir = FolderOf(target);
  SafeFile::RemoveStaleTemporaries({target});
  for (int attempt = 1;; ++attempt) {
    std::string name = SafeFile::TemporaryPattern(target);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      return Fault(FileFault::Open, dir + ": " + std::strerror(error));
    }
    // Held until the rename, so no sweep takes it for a leftover; one that a
    // sweep took before the lock came is made anew.
    struct stat st {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0 &&
        attempt < kTemporaryAttempts) {
      ::close(fd);
      continue;
    }
    error = 0;
    TakeOwnership(fd, old);
    int writeError = 0;
    bool ok = false;
    {
      const FileSizeSignalHeld held;
      ok = InPlaceRewrite::WriteAll(fd, bytes, size, 0, writeError);
    }
    if (ok && ::fsync(fd) != 0) {
      ok = false;
      writeError = errno;
    }
    if (ok && ::rename(name.c_str(), target.c_str()) != 0) {
      ok = false;
      writeError = errno;
    }
    if (!ok) ::unlink(name.c_str());
    if (ok && kept)
      *kept = fd;
    else
      ::close(fd);  // after fsync, a close reports nothing new
    if (!ok) return Fault(FileFault::Write, writeError);
    SyncFolder(dir);
    return {};
  }
}

// Where an in-place save keeps the old contents: the user's state folder,
// which only the user may enter. Only an absolute base is one the next
// start finds again; empty when there is none.
std::string KeptFolder() {
  std::string base;
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  if (state && *state == '/') {
    base = state;
  } else if (home && *home == '/') {
    base = std::string(home) + "/.local/state";
  } else if (const passwd* user = ::getpwuid(::getuid());
             user && user->pw_dir && *user->pw_dir == '/') {
    base = std::string(user->pw_dir) + "/.local/state";
  } else {
    return {};
  }
  return base + "/KM31Win";
}

// The file a save of path opens, by a name that no link or ".." winds:
// the final link followed, then the real folder and the file's name. A
// path whose folder is not there is made absolute as it stands.
std::string AbsolutePath(const std::string& path) {
  std::string target, cause;
  if (!ResolveLink(path, target, cause)) target = path;
  std::error_code ec;
  const fs::path file(target);
  const fs::path folder = fs::canonical(FolderOf(target), ec);
  if (!ec) return (folder / file.filename()).string();
  const fs::path absolute = fs::absolute(file, ec);
  return ec ? target : absolute.string();
}

// Where the record of a save in place of the file at real (as AbsolutePath
// names it) is kept; empty when there is no state folder.
std::string KeptNameOf(const std::string& real) {
  return kKeptPrefix + SaveRecord::Hex(HashOf(real)) + kKeptSuffix;
}

std::string KeptPathOf(const std::string& real) {
  const std::string folder = KeptFolder();
  if (folder.empty()) return {};
  return folder + "/" + KeptNameOf(real);
}

bool IsKeptName(const std::string& entry) {
  const std::string prefix = kKeptPrefix, suffix = kKeptSuffix;
  return entry.size() > prefix.size() + suffix.size() && entry.rfind(prefix, 0) == 0 &&
         entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Makes a folder of the state folder, which only the user may enter.
FileFault MakeKeptFolder(const std::string& folder) {
  std::error_code ec;
  if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
  if (ec) return Fault(FileFault::Write, folder + ": " + ec.message());
  return {};
}

// Rewrites the open file fd, whose contents are old, with data, the file
// size limit's signal held back. whole tells whether the file holds one of
// the two versions after it.
FileFault Rewrite(int fd, const std::vector<std::uint8_t>& old, const std::uint8_t* data,
                  std::size_t size, bool& whole) {
  const FileSizeSignalHeld held;
  return InPlaceRewrite().Run(fd, old, data, size, whole);
}

// Takes the file's lock, waiting kLockWaitMs at most for another holder;
// false when it stays held. A file system without locks lets the save go
// on unlocked.
bool LockWithin(int fd) {
  const std::uint32_t deadline = TimeGetTime() + kLockWaitMs;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return true;
    if (TimeReached(TimeGetTime(), deadline)) return false;
    SleepMs(kLockPollMs);
  }
  return true;
}

// Where bytes of the file target are kept as a file of their own, under
// the file's name, where the user finds them and Open takes them:
// "kept-<hash>/<name>" in the state folder.
std::string AsidePathOf(const std::vector<std::uint8_t>& bytes, const std::string& target) {
  return KeptFolder() + "/" + kAsidePrefix +
         SaveRecord::Hex(SaveRecord::Hash(bytes.data(), bytes.size())) + "/" +
         fs::path(target).filename().string();
}

// Writes bytes as the file at path in the state folder, its folder made.
FileFault KeepAt(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (const FileFault fault = MakeKeptFolder(FolderOf(path))) return fault;
  int error = 0;
  return ReplaceBeside(path, nullptr, bytes.data(), bytes.size(), error);
}

// Keeps bytes of the file target where AsidePathOf names; copy says where.
FileFault KeepAside(const std::vector<std::uint8_t>& bytes, const std::string& target,
                    std::string& copy) {
  copy = AsidePathOf(bytes, target);
  return KeepAt(copy, bytes);
}

// Why a kept record is looked at: a start puts the file back without waiting
// for it; an open waits a while for a save that still runs, then puts back;
// a save sets the old contents aside, as it writes the file anew.
enum class Occasion { Start, Open, Save };
// What became of a kept record: dealt with (none waits), waiting for its
// file (not there, or in use), the file whole but the record waiting for
// room to keep what it holds, or left after a fault that was told.
enum class Kept { Settled, Away, InUse, Pending, Failed };

// What lies where a record is kept.
enum class Found { None, Record, Damaged };

// Reads the record kept at keptPath, which must be one of the file whose
// name it is kept under; damage says why what lies there is none. What a
// save cannot have written is not read past what shows so.
Found ReadRecord(const std::string& keptPath, SaveRecord& record, std::string& damage) {
  const int fd =
      ::open(keptPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return Found::None;
  struct stat st {};
  std::vector<std::uint8_t> text;
  if (fd < 0) {
    damage = std::strerror(errno);
  } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    damage = kNotRegular;
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxKeptBytes) {
    damage = kLargerText;
  } else {
    const auto size = static_cast<std::size_t>(st.st_size);
    text.resize(std::min(size, SaveRecord::kHeadBytes));
    bool read = ReadAllAt(fd, text.data(), text.size(), 0);
    if (read && !SaveRecord::MayBeRecord(text, size)) {
      damage = kNoRecordText;
    } else if (read) {
      const std::size_t head = text.size();
      text.resize(size);
      read = ReadAllAt(fd, text.data() + head, size - head, static_cast<off_t>(head));
      if (read && !record.Parse(text)) damage = kNoRecordText;
    }
    if (!read) damage = std::strerror(errno ? errno : EIO);
  }
  if (fd >= 0) ::close(fd);
  // A record acts on no file but the one it is kept for.
  if (damage.empty() && KeptNameOf(record.Target()) != fs::path(keptPath).filename().string())
    damage = kOtherFileText + record.Target();
  return damage.empty() ? Found::Record : Found::Damaged;
}

// Removes the record at keptPath, and its note first: a note left without
// its record would be taken for the next one's.
void LetGo(const std::string& keptPath) {
  ::unlink((keptPath + kHeldSuffix).c_str());
  ::unlink(keptPath.c_str());
}

// Writes text where it waits until the user has answered it, so that a
// start after a kill tells it; held locked as fd meanwhile, so that no other
// start tells it too. False, path and fd left empty, when it cannot be
// written.
bool WriteWaiting(const std::string& text, std::string& path, int& fd) {
  const std::string folder = KeptFolder();
  if (folder.empty()) return false;
  const std::string at = folder + "/" + kTellPrefix + SaveRecord::Hex(HashOf(text)) + kTellSuffix;
  int error = 0;
  if (MakeKeptFolder(folder) ||
      ReplaceBeside(at, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                    error, &fd))
    return false;
  path = at;
  return true;
}

// Tells text, once answered no more: it waits in the state folder until
// then, and the record at keptPath goes. Where text cannot wait, the record
// stays, so that the next start tells it again.
void TellAndLetGo(const std::string& keptPath, const std::string& text, HeldMessages& told) {
  std::string waiting;
  int fd = -1;
  if (!WriteWaiting(text, waiting, fd)) {
    told.Warn(text);
    return;
  }
  LetGo(keptPath);
  told.Warn(text, waiting, fd);
}

// Sets what lies at keptPath, no record of the file it is kept for, aside
// as damaged, whole, and tells so: no start reads it again.
Kept SetDamagedAside(const std::string& keptPath, const std::string& damage, HeldMessages& told) {
  const std::string name =
      FolderOf(keptPath) + "/" + kDamagedPrefix + fs::path(keptPath).filename().string();
  for (int n = 0; n < kDamagedNames; ++n) {
    const std::string aside = n == 0 ? name : name + "." + std::to_string(n);
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;
    const std::string text = kDamagedText + damage + kDamagedAsideText + aside;
    std::string waiting;
    int fd = -1;
    const bool waits = WriteWaiting(text, waiting, fd);
    if (::renameat2(AT_FDCWD, keptPath.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0 ||
        (errno == EINVAL && ::rename(keptPath.c_str(), aside.c_str()) == 0)) {
      told.Warn(text, waiting, fd);  // waits only where it could be written
      return Kept::Settled;
    }
    const int error = errno;
    if (waits) {
      ::unlink(waiting.c_str());
      ::close(fd);
    }
    if (error == ENOENT) return Kept::Settled;  // taken meanwhile
    if (error != EEXIST) {
      told.Fault(keptPath, Fault(FileFault::Write, error));
      return Kept::Failed;
    }
  }
  told.Fault(keptPath, Fault(FileFault::Write, EEXIST));
  return Kept::Failed;
}

// True, with record read, when a record lies at keptPath; what else lies
// there ends as kept says: nothing, or set aside as damaged.
bool TakeRecord(const std::string& keptPath, SaveRecord& record, HeldMessages& told, Kept& kept) {
  std::string damage;
  switch (ReadRecord(keptPath, record, damage)) {
    case Found::Record:
      return true;
    case Found::None:
      kept = Kept::Settled;
      return false;
    case Found::Damaged:
      kept = SetDamagedAside(keptPath, damage, told);
      return false;
  }
  return false;
}

// Ends the record kept at keptPath by one rule, whatever became of its
// file: what the file does not hold of the cut-off save (its contents from
// before it, unless oldInFile, and the version being saved) is kept as
// files of their own and named after text, which is told; the record goes
// only then. What cannot be kept yet waits in the record, and text says
// so. Called with the file's lock held where there is a file to lock.
Kept End(const SaveRecord& record, const std::string& keptPath, std::string text, bool oldInFile,
         HeldMessages& told) {
  FileFault fault;
  std::string copy;
  if (!oldInFile) {
    fault = KeepAside(record.Old(), record.Target(), copy);
    text += (fault ? kOldNotKeptText + fault.cause : kOldKeptText + copy) +
            "\r\nFile Name = " + record.Target();
  }
  if (!fault && record.HasNewContents()) {
    fault = KeepAside(record.New(), record.Target(), copy);
    text += fault ? kNewNotKeptText + fault.cause : kBeingSavedText + copy;
  }
  if (fault) {
    told.Warn(text + kWaitsForRoomText);
    return oldInFile ? Kept::Pending : Kept::Failed;
  }
  TellAndLetGo(keptPath, text, told);
  return Kept::Settled;
}

// A record's file left as it is, for why.
Kept LeaveAndSetAside(const SaveRecord& record, const std::string& keptPath, const std::string& why,
                      HeldMessages& told) {
  return End(record, keptPath, why + kLeftText, false, told);
}

// The file holds its contents from before the cut-off save again; what it
// held before a put-back made it so is named where the put-back noted it.
Kept PutBackEnded(const SaveRecord& record, const std::string& keptPath, HeldMessages& told) {
  std::string text = kPutBackText + record.Target();
  std::vector<std::uint8_t> noted;
  if (!SafeFile::Read(keptPath + kHeldSuffix, noted, PATH_MAX) && !noted.empty()) {
    const std::string copy(noted.begin(), noted.end());
    if (::access(copy.c_str(), F_OK) == 0) text += kReplacedKeptText + copy;
  }
  return End(record, keptPath, text, true, told);
}

// Deals with the record kept at keptPath for the open file fd, whose lock is
// held: the record is read again under it, as a save that ended meanwhile
// may have taken it or left one of its own. The record goes only while the
// lock is held, so no other save's record is taken for it; what is to be
// told waits in told until the lock is let go.
Kept SettleLocked(int fd, const std::string& keptPath, Occasion when, HeldMessages& told) {
  SaveRecord record;
  Kept kept = Kept::Settled;
  if (!TakeRecord(keptPath, record, told, kept)) return kept;
  const std::string& target = record.Target();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return LeaveAndSetAside(record, keptPath, kChangedSinceText, told);
  std::vector<std::uint8_t> now(static_cast<std::size_t>(st.st_size));
  if (!ReadAllAt(fd, now.data(), now.size(), 0))
    return LeaveAndSetAside(record, keptPath,
                            kCannotPutBackText + std::string(std::strerror(errno ? errno : EIO)),
                            told);
  // As before the save: a put-back that ended before it was told, or a save
  // cut off before it wrote.
  if (now == record.Old()) return PutBackEnded(record, keptPath, told);
  if (record.IsWhole(now)) {
    LetGo(keptPath);
    return Kept::Settled;
  }
  if (!record.IsLeftBySave(now))
    return LeaveAndSetAside(record, keptPath,
                            record.HasNewContents() ? kChangedSinceText : kCannotTellText, told);
  if (when == Occasion::Save) return End(record, keptPath, kSavedOverText, false, told);
  // What is put back over goes aside first: pages alike may have come from
  // elsewhere than the cut-off save. Its name is noted first, so that a
  // later end of the record names it too.
  const std::string copy = AsidePathOf(now, target);
  FileFault fault =
      KeepAt(keptPath + kHeldSuffix, std::vector<std::uint8_t>(copy.begin(), copy.end()));
  if (!fault) fault = KeepAt(copy, now);
  if (fault) {
    told.Warn(kNotPutBackYetText + fault.cause + "\r\nFile Name = " + target);
    return Kept::Failed;
  }
  bool whole = false;
  fault = Rewrite(fd, now, record.Old().data(), record.Old().size(), whole);
  if (fault) {
    told.Fault(target, fault);  // the record stays for the next try
    return Kept::Failed;
  }
  return PutBackEnded(record, keptPath, told);
}

// Makes whole a file whose save in place was cut off, from the record kept
// at keptPath: the old contents go back when the file is as the save left
// it, and are set aside when it was written since. The record waits while
// the file is not there (its drive may come back) or is in use.
Kept PutBackKept(const std::string& keptPath, Occasion when) {
  // Made before the file is opened, so it tells once the file is closed.
  HeldMessages told;
  SaveRecord record;
  Kept kept = Kept::Settled;
  if (!TakeRecord(keptPath, record, told, kept)) return kept;
  const std::string& target = record.Target();
  const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // A file or folder not there may be on a drive not yet mounted.
    if (error == ENOENT || error == ENOTDIR) return Kept::Away;
    if (error == EWOULDBLOCK) return Kept::InUse;  // a lease another program holds
    if (error == EISDIR) return LeaveAndSetAside(record, keptPath, kChangedSinceText, told);
    return LeaveAndSetAside(record, keptPath,
                            kCannotPutBackText + std::string(std::strerror(error)), told);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    kept = LeaveAndSetAside(record, keptPath, kChangedSinceText, told);
  } else if (when == Occasion::Open ? !LockWithin(fd)
                                    : ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A save in place that still runs (another instance's) holds the file.
    kept = Kept::InUse;
  } else {
    kept = SettleLocked(fd, keptPath, when, told);
  }
  ::close(fd);
  return kept;
}

// Tells a message that waited at path to be answered when the program
// ended, and lets it go once answered; one that another running start
// tells is left to it.
void TellWaiting(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {
  }, named{};
  std::string text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uintmax_t>(st.st_size) <= kMaxTellBytes &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
      named.st_ino == st.st_ino && named.st_dev == st.st_dev) {
    text.resize(static_cast<std::size_t>(st.st_size));
    if (ReadAllAt(fd, reinterpret_cast<std::uint8_t*>(text.data()), text.size(), 0)) {
      ShowMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
      ::unlink(path.c_str());
    }
  }
  ::close(fd);
}

// True when a record of the file at real, of its old contents of oldSize
// bytes and of the size new bytes at data, can be read back whole.
bool FitsKeptRecord(const std::string& real, std::uintmax_t oldSize, const std::uint8_t* data,
                    std::size_t size) {
  const std::size_t head = SaveRecord::WithNewContents(real, {}, data, size).Text().size();
  return head <= kMaxKeptBytes && oldSize <= kMaxKeptBytes - head;
}

// Keeps the record of a save in place at keptPath, where the program can
// write, so that a save cut off part-way can be put back whole.
FileFault KeepOld(const SaveRecord& record, const std::string& keptPath) {
  if (keptPath.empty())
    return Fault(FileFault::Write, "no folder to keep the old contents in (no home folder)");
  const std::string folder = FolderOf(keptPath);
  if (const FileFault fault = MakeKeptFolder(folder)) return fault;
  const std::vector<std::uint8_t> text = record.Text();
  int error = 0;
  FileFault fault = ReplaceBeside(keptPath, nullptr, text.data(), text.size(), error);
  if (fault && fault.cause.rfind(folder, 0) != 0) fault.cause = folder + ": " + fault.cause;
  return fault;
}

// Rewrites an existing file where no new file can be made beside it. The old
// contents are kept elsewhere until the new ones are written and synced; a
// save that cannot keep them leaves the file as it is.
FileFault ReplaceInPlace(const std::string& target, const std::uint8_t* data, std::size_t size) {
  // Made before the file is opened, so it tells once the file is closed.
  HeldMessages told;
  const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fault(FileFault::Open, errno);
  // Held while the file is torn, so no start mends it under a running save.
  if (!LockWithin(fd)) {
    ::close(fd);
    return Fault(FileFault::Open, kInUse);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fault(FileFault::Open, kNotRegular);
  }
  // The file the save writes, named once for its record and where it is kept.
  const std::string real = AbsolutePath(target), keptPath = KeptPathOf(real);
  // A record read back cut short would put back part of the file.
  if (!FitsKeptRecord(real, static_cast<std::uintmax_t>(st.st_size), data, size)) {
    ::close(fd);
    return Fault(FileFault::Write,
                 std::string(kTooLargeText) +
                     " (the folder of the file cannot be written; the file was left as it was)");
  }
  // A record another save left waits for this file: it is set aside, never
  // taken for this save's own.
  if (SettleLocked(fd, keptPath, Occasion::Save, told) != Kept::Settled) {
    ::close(fd);
    return Fault(FileFault::Write, kNotSetAsideText);
  }
  std::vector<std::uint8_t> old(static_cast<std::size_t>(st.st_size));
  if (!ReadAllAt(fd, old.data(), old.size(), 0)) {
    const int error = errno ? errno : EIO;
    ::close(fd);
    return Fault(FileFault::Read, error);
  }
  const SaveRecord record = SaveRecord::WithNewContents(real, std::move(old), data, size);
  if (FileFault kept = KeepOld(record, keptPath)) {
    ::close(fd);
    kept.cause +=
        " (the folder of the file cannot be written, and its old contents cannot be "
        "kept there; the file was left as it was)";
    return kept;
  }
  bool whole = false;
  FileFault fault = Rewrite(fd, record.Old(), data, size, whole);
  // Let go only once the record is gone: a save waiting for the file would
  // otherwise have its own record taken for this one.
  if (whole) ::unlink(keptPath.c_str());
  if (::close(fd) != 0 && !fault) fault = Fault(FileFault::Write, errno);
  return fault;
}
}  // namespace

FileFault SafeFile::Read(const std::string& path, std::vector<std::uint8_t>& out,
                         std::size_t maxBytes) {
  out.clear();
  if (path.empty()) return Fault(FileFault::Open, ENOENT);
  // Never waits for a writer (a FIFO) or a line (a device).
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Fault(FileFault::Open, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fault(FileFault::Open, kNotRegular);
  }
  // Sized by the file (one byte over, to see its end), grown should it grow:
  // a small file costs no buffer of the largest size.
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  out.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, size + 1)));
  std::size_t got = 0;
  while (got < maxBytes) {
    if (got == out.size()) out.resize(std::min(maxBytes, 2 * out.size()));
    const ssize_t r = ::read(fd, out.data() + got, out.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int error = errno;
      ::close(fd);
      out.clear();
      return Fault(FileFault::Read, error);
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  ::close(fd);
  out.resize(got);
  return {};
}

FileFault SafeFile::Replace(const std::string& path, const void* data, std::size_t size) {
  if (path.empty()) return Fault(FileFault::Open, ENOENT);
  std::string target, cause;
  if (!ResolveLink(path, target, cause)) return Fault(FileFault::Open, cause);
  // A save in place of this file that was cut off is dealt with first, so
  // the copy it kept never outlives a newer save; one whose file is held
  // is dealt with under the lock of a save in place.
  PutBackKept(KeptPathOf(AbsolutePath(target)), Occasion::Save);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Fault(FileFault::Open, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return Fault(FileFault::Open, kNotRegular);
  const auto* bytes = static_cast<const std::uint8_t*>(data);

  int error = 0;
  const FileFault fault = ReplaceBeside(target, exists ? &old : nullptr, bytes, size, error);
  const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
  if (folderClosed && exists && ::access(target.c_str(), W_OK) == 0)
    return ReplaceInPlace(target, bytes, size);
  return fault;
}

int SafeFile::RecoverInterruptedSaves() {
  const std::string state = KeptFolder();
  DIR* d = state.empty() ? nullptr : ::opendir(state.c_str());
  if (!d) return 0;
  const std::string folder = state + "/";
  std::vector<std::string> kept, aside, waiting;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (IsKeptName(entry)) kept.push_back(folder + entry);
    if (entry.rfind(kAsidePrefix, 0) == 0) aside.push_back(folder + entry);
    if (entry.rfind(kTellPrefix, 0) == 0) waiting.push_back(folder + entry);
  }
  ::closedir(d);
  // The state folder is the program's own: any temporary name in it is
  // what a cut-off keeping of old contents left.
  SweepFolder(folder, IsSomeTemporary);
  for (const std::string& dir : aside) SweepFolder(dir, IsSomeTemporary);
  for (const std::string& path : kept) PutBackKept(path, Occasion::Start);
  // After the records: one whose end a kill cut short tells the same text
  // again, in the same place, once.
  for (const std::string& path : waiting) TellWaiting(path);
  return static_cast<int>(kept.size());
}

bool SafeFile::PutBackBeforeOpen(const std::string& path) {
  std::string target, cause;
  if (path.empty() || !ResolveLink(path, target, cause)) return true;
  switch (PutBackKept(KeptPathOf(AbsolutePath(target)), Occasion::Open)) {
    case Kept::Settled:
    case Kept::Pending:  // whole; what it no longer holds waits for room
    case Kept::Away:     // the read says the file is not there
      return true;
    case Kept::InUse:
      ReportFault(target, Fault(FileFault::Open, kInUse + std::string(kNotYetText)));
      return false;
    case Kept::Failed:
      break;
  }
  return false;
}

std::string SafeFile::TemporaryPattern(const std::string& path) {
  return FolderOf(path) + "/" + TemporaryHead(fs::path(path).filename().string()) + "XXXXXX";
}

int SafeFile::RemoveStaleTemporaries(const std::vector<std::string>& paths) {
  std::map<std::string, std::set<std::string>> names;  // folder -> file names
  for (const std::string& path : paths) {
    std::string target, cause;
    if (path.empty() || !ResolveLink(path, target, cause)) continue;
    names[FolderOf(target)].insert(fs::path(target).filename().string());
  }
  int removed = 0;
  for (const auto& [dir, files] : names)
    removed += SweepFolder(dir, [&files = files](const std::string& entry) {
      return std::any_of(files.begin(), files.end(),
                         [&](const std::string& f) { return IsTemporaryOf(entry, f); });
    });
  return removed;
}

void SafeFile::ReportFault(const std::string& path, const FileFault& fault) {
  if (fault.step == FileFault::Open) {
    ShowMessageBox(FormatInserts(LoadStr(IDS_OPEN_FAILED_PATH), path + "\r\n" + fault.cause),
                   MB_OK | MB_ICONEXCLAMATION, 0, IDS_OPEN_FAILED_PATH);
    return;
  }
  ShowMessageBox(LoadStr(IDS_WRITE_FAILED) + "\r\nFile Name = " + path + "\r\n" + fault.cause,
                 MB_OK | MB_ICONEXCLAMATION, 0, IDS_WRITE_FAILED);
}

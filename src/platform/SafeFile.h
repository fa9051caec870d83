#pragma once
// Reading and replacing the program's files (data files, the settings file)
// so that a special file never blocks, a failed or interrupted save leaves
// the old file whole, and a save keeps the file's owner, group and mode as
// far as the user may set them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What went wrong, for a message that names the file and the cause.
struct FileFault {
  enum Step { None, Open, Read, Write } step = None;
  std::string cause;  // "No space left on device", "/data: Permission denied"
  explicit operator bool() const { return step != None; }
};

class SafeFile {
 public:
  // Reads at most maxBytes of a regular file into out. A FIFO, device or
  // folder is refused at once (Open), never waited on.
  static FileFault Read(const std::string& path, std::vector<std::uint8_t>& out,
                        std::size_t maxBytes);
  // Replaces the file's contents: a new file beside it renamed over it, made
  // with the old file's owner, group and mode where the user may set them.
  // In a folder that cannot be written, an existing writable file is
  // rewritten in place: its old contents are kept in the user's state
  // folder ($XDG_STATE_HOME/KM31Win) until the new ones are written, the
  // space is taken first and the old contents are put back when the write
  // fails. A save in place that cannot keep them, or whose file another
  // program holds for more than a few seconds, is refused and the file left
  // as it is, as is one too large for its old contents to be read back. A
  // link is followed to the file it names. Temporary files left by an
  // interrupted save of the same file go first, and the old contents of a
  // cut-off save in place of it are set aside where the user finds them,
  // and told. A file-size limit fails the write (EFBIG); it never ends the
  // program.
  static FileFault Replace(const std::string& path, const void* data, std::size_t size);
  // Removes what interrupted saves of these files left beside them (files
  // named by TemporaryPattern that no running save holds); returns how many.
  static int RemoveStaleTemporaries(const std::vector<std::string>& paths);
  // Puts back, whole and as it was before, every file whose save in place
  // was cut off (by a kill or a crash) and that holds only bytes of the
  // contents before and of the version being saved, and tells the user of
  // each, once, after letting go of the file; what the file held and the
  // version being saved are first kept in the state folder, where Open
  // takes them. A file written again since, or one that cannot be put
  // back, stays as it is, its old contents set aside in the state folder
  // and the user told where; one that is not there (its drive away) or in
  // use is put back later, at a start or before it is opened. Whatever
  // became of the file, the version being saved is kept too, and named;
  // what the state folder has no room for yet waits in the record, told.
  // A message waits in the state folder until answered: a start killed
  // while it is shown leaves it to the next. What is no record of the file
  // it is kept for is set aside as damaged, unread, and told. Temporary
  // files of the state folder that no running save holds go. Returns how
  // many cut-off saves were found.
  static int RecoverInterruptedSaves();
  // Before a file is read: puts it back as RecoverInterruptedSaves does when
  // its save in place was cut off, waiting a few seconds for a save that
  // still runs. False, the user told why, while it cannot be put back: the
  // file may be torn and is not to be read.
  static bool PutBackBeforeOpen(const std::string& path);
  // Tells the user what went wrong in a save of path: the file and the cause.
  static void ReportFault(const std::string& path, const FileFault& fault);
  // The name pattern of a save's temporary file: ".<name>.KM31Win-save."
  // and six letters, a name no user chooses; a name too long for that is
  // cut and marked with its hash.
  static std::string TemporaryPattern(const std::string& path);
};

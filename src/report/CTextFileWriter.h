#pragma once
// Writes the first cell of each row to a text file, unchanged. The file is
// replaced whole, and only when every row got there: the rows are gathered
// and Close puts them in place through a temporary file beside the target
// (SafeFile), so a failed export never leaves half a file and never touches
// the file it would have replaced.
//
// Options: "FilePath", "FileOpenType" ("w": text mode, where a line end is
// written as CR LF; with "b" the bytes go unchanged), "Dialog" ("ON": Open
// asks for the path first), "Extension" and "Filter" (of that dialog).
// "ErrorCode": "None", "00" the file cannot be made, "01" writing failed.
#include <string>

#include "platform/SafeFile.h"
#include "report/CExportWriter.h"

class CTextFileWriter : public CExportWriter {
 public:
  // How the gathered text is put in place; SafeFile::Replace unless a test
  // stands in for the disk.
  using ReplaceFunction = FileFault (*)(const std::string& path, const void* data,
                                        std::size_t size);

  CTextFileWriter();

  bool Open() override;
  bool WriteRow(const ExportRow& row) override;
  // Puts the file in place; false (with "ErrorCode") when it could not be.
  bool Close() override;

  void SetReplaceFunction(ReplaceFunction replace) { replace_ = replace; }
  // What went wrong in the last failed Open or Close (for a clearer note).
  const FileFault& LastFault() const { return fault_; }

 private:
  bool AskForPath();
  bool Fail(const char* code, FileFault fault);

  bool open_ = false;
  bool failed_ = false;  // a row was refused: Close leaves the old file
  bool textMode_ = true;
  std::string text_;
  FileFault fault_;
  ReplaceFunction replace_ = &SafeFile::Replace;
};

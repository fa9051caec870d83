#include "report/CTextFileWriter.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "model/ShellGlobals.h"
#include "platform/Host.h"

namespace {
namespace fs = std::filesystem;

// The folder of the current data file, where the save dialog starts.
std::string CurrentFolder() {
  if (CurrentFilePath.empty() || CurrentFilePath == "<none>") return {};
  return fs::path(CurrentFilePath).parent_path().string();
}

// Whether a file at path can be made or replaced; the cause when not. The
// replacing itself (Close) still checks everything again.
FileFault CheckTarget(const std::string& path) {
  if (path.empty()) return {FileFault::Open, "no file name"};
  std::error_code ec;
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(dir, ec)) return {FileFault::Open, dir.string() + ": no such folder"};
  const auto status = fs::status(target, ec);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) return {FileFault::Open, "not a regular file"};
  // A folder that is closed to us may still hold a file we may rewrite.
  if (::access(dir.c_str(), W_OK | X_OK) != 0 && !(exists && ::access(target.c_str(), W_OK) == 0))
    return {FileFault::Open, dir.string() + ": cannot write here"};
  return {};
}
}  // namespace

CTextFileWriter::CTextFileWriter() {
  SetOption("FilePath", "");
  SetOption("FileOpenType", "w");
  SetOption("Dialog", "ON");
  SetOption("Extension", ".txt");
  SetOption("Filter", "text Files(*.txt)|*.txt||");
}

bool CTextFileWriter::AskForPath() {
  std::string extension, filter;
  GetOption("Extension", extension);
  GetOption("Filter", filter);
  FileDialogRequest request;
  request.open = false;
  request.defaultExt = extension.starts_with('.') ? extension.substr(1) : extension;
  request.filter = filter;
  request.initialDir = CurrentFolder();
  request.overwritePrompt = true;
  request.createPrompt = true;
  if (!ShowFileDialog(request) || request.fileName.empty()) return false;
  fs::path chosen(request.fileName);
  if (!chosen.has_extension() && !request.defaultExt.empty()) chosen += "." + request.defaultExt;
  SetOption("FilePath", chosen.string());
  return true;
}

bool CTextFileWriter::Fail(const char* code, FileFault fault) {
  SetOption("ErrorCode", code);
  fault_ = std::move(fault);
  return false;
}

bool CTextFileWriter::Open() {
  std::string dialog;
  GetOption("Dialog", dialog);
  if (dialog == "ON" && !AskForPath()) return false;
  std::string path, mode;
  GetOption("FilePath", path);
  GetOption("FileOpenType", mode);
  if (FileFault fault = CheckTarget(path)) return Fail("00", std::move(fault));
  textMode_ = mode.find('b') == std::string::npos;
  text_.clear();
  failed_ = false;
  open_ = true;
  return true;
}

bool CTextFileWriter::WriteRow(const ExportRow& row) {
  if (!open_ || failed_) {
    failed_ = true;
    return Fail("01", {FileFault::Write, "the file is not open"});
  }
  if (row.empty()) return true;
  if (!textMode_) {
    text_ += row.front();
    return true;
  }
  // Text mode: a line end is CR LF in the file, whatever the platform.
  for (char c : row.front()) {
    if (c == '\n') text_ += '\r';
    text_ += c;
  }
  return true;
}

bool CTextFileWriter::Close() {
  if (!open_) return true;
  open_ = false;
  std::string path;
  GetOption("FilePath", path);
  // After a failed row the export is incomplete: the old file stays.
  if (failed_) {
    text_.clear();
    return true;
  }
  FileFault fault = replace_(path, text_.data(), text_.size());
  text_.clear();
  if (!fault) return true;
  return Fail(fault.step == FileFault::Open ? "00" : "01", std::move(fault));
}

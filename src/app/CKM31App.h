#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/CKM31Doc.h"
#include "app/DocumentHost.h"
#include "app/RecentFileList.h"
#include "app/StartModes.h"
#include "platform/SingleInstance.h"

class IniFile;

// What the program around the application supplies at start-up.
struct AppStartHooks {
  // The frame and its views; nullptr: nothing to refresh yet.
  DocumentHost* documentHost = nullptr;
  // The password dialog for the hidden modes' access codes (limit 30).
  AccessCodePrompt accessCodePrompt;
  // Runs on a listener thread when a second start asks this one to come to
  // the front: post a message to the main window, whose handler raises it
  // and then calls raised. None: the start answers at once.
  std::function<void(std::function<void()> raised)> raiseMainWindow;
  // Lists the serial ports and their cables (serial subsystem).
  std::function<void(int serialNumberMode)> enumeratePorts;
  // How long a start waits for the running instance to answer.
  unsigned instanceAnswerWaitMs = SingleInstance::kAnswerWaitMs;
};

// The application: start-up order, settings file, command line, hidden
// modes, the document, and the File Open and Print Setup commands.
class CKM31App : public DocumentHost {
 public:
  CKM31App();
  virtual ~CKM31App();
  CKM31App(const CKM31App&) = delete;
  CKM31App& operator=(const CKM31App&) = delete;

  // The start-up; false ends the process before the message loop (another
  // instance runs, or no document could be made). The caller then shows the
  // main window with MainWindowCaption().
  bool InitInstance(int argc, const char* const* argv, const AppStartHooks& hooks);
  // What a start says that found another instance holding the lock but got
  // no answer from it; it then runs on its own.
  static std::string NoAnswerText(const std::string& name, long pid);
  int ExitInstance();
  // True when the start ended because another instance runs and was raised.
  bool HandedOver() const { return handedOver_; }
  // The default access-code prompt: the masked password dialog.
  static bool AskAccessCode(std::string& typed);

  // Commands of the application.
  void OnFileOpen();
  // Opens a file of the recent-file list.
  bool OpenRecentFile(int index);
  void OnFilePrintSetup();

  CKM31Doc& Document() { return *document_; }
  IniFile& Profile() { return *profile_; }
  const RecentFileList& RecentFiles() const { return recent_; }
  // "<document title> - <main window title>".
  std::string MainWindowCaption() const;
  // The single application object of the run, while it exists.
  static CKM31App* Instance();

 protected:
  // The document's host: forwards to the frame, keeps the recent files.
  void UpdateAllViews() override;
  void ModelCreated() override;
  void TitleChanged(const std::string& title) override;
  void AddRecentFile(const std::string& path) override;
  bool NarrowbandRuleAllowsSave() override;

 private:
  // Puts back files whose save in place was cut off in an earlier run, and
  // removes what saves of the settings file (at profilePath) and the
  // default files left beside them.
  static void RemoveInterruptedSaves(const std::string& profilePath);

  bool handedOver_ = false;
  std::unique_ptr<SingleInstance> instance_;
  std::unique_ptr<IniFile> profile_;
  std::unique_ptr<CKM31Doc> document_;
  RecentFileList recent_;
  DocumentHost* frame_ = nullptr;
};

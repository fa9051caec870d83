#include "app/CKM31App.h"

#include <algorithm>
#include <filesystem>

#include "Inc/CPasswordDlg.h"
#include "Inc/FixedPitchFont.h"
#include "Inc/HLogPrint.h"
#include "align/CAlignEngine.h"
#include "app/AppSettings.h"
#include "app/CommandLine.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/Host.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/PeriodicTimer.h"
#include "platform/SafeFile.h"
#include "platform/SingleInstance.h"
#include "serial/BlockTransfers.h"
#include "serial/ComPortList.h"
#include "serial/NarrowbandRule.h"

namespace {
const char kProgramName[] = "KM31Win";
const char kProfileName[] = "KM31Win.ini";
CKM31App* theApp = nullptr;

// The data file named on the command line: the first argument that is not
// one of the switches (paths may begin with '/' here).
std::string FileArgument(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (!CommandLine::IsSwitchWord(argv[i])) return argv[i];
  }
  return {};
}

// The running instance is known by the program file's base name, so a
// renamed copy runs on its own.
std::string InstanceName(int argc, const char* const* argv) {
  if (argc > 0 && argv[0]) {
    std::string stem = std::filesystem::path(argv[0]).stem().string();
    if (!stem.empty()) return stem;
  }
  return kProgramName;
}
}  // namespace

CKM31App::CKM31App() {
  theApp = this;
  if (!ComPorts) ComPorts = new ComPortList;
  // The alignment start worker starts the engine of the running command.
  SetAlignStartFunction([](std::string& referenceFile) {
    if (AlignEngine && AlignEngine->Start()) return true;
    if (TheRadioSetup)
      referenceFile = CAlignEngine::ReferenceFileName(
          TheRadioSetup->productType, TheRadioSetup->band, TheRadioSetup->txPowerMid);
    return false;
  });
}

CKM31App::~CKM31App() {
  document_.reset();
  if (theApp == this) {
    theApp = nullptr;
    delete ComPorts;
    ComPorts = nullptr;
  }
}

CKM31App* CKM31App::Instance() { return theApp; }

bool CKM31App::InitInstance(int argc, const char* const* argv, const AppStartHooks& hooks) {
  frame_ = hooks.documentHost;
  HLogPrint::Start();

  const std::string name = InstanceName(argc, argv);
  instance_ = std::make_unique<SingleInstance>(name, hooks.instanceAnswerWaitMs);
  switch (instance_->Acquire()) {
    case SingleInstance::Outcome::HandedOver:
      handedOver_ = true;
      return false;
    case SingleInstance::Outcome::NoAnswer:
      // One stuck start must not keep every later one out.
      ShowMessageBox(NoAnswerText(name, instance_->HolderPid()), MB_OK | MB_ICONINFORMATION);
      break;
    case SingleInstance::Outcome::First:
      instance_->Listen(hooks.raiseMainWindow);
      break;
  }

  const std::string profilePath = DataFolders::WritablePath(kProfileName);
  // Before the settings are read: a cut-off save of them is put back first.
  RemoveInterruptedSaves(profilePath);
  profile_ = std::make_unique<IniFile>(profilePath);
  // A settings file that cannot be written is told once in the run.
  profile_->SetFailureReport(SafeFile::ReportFault);
  recent_.Load(*profile_);
  HelpFilePath = DataFolders::FindFile(kHelpFileName);
  AppSettings::ReadAtStartup(*profile_);

  StartModes::ApplyCommandLine(CommandLine::Classify(CommandLine::Join(argc, argv)));
  if (Host* host = TheHost()) PrinterName = host->DefaultPrinterName();
  StartModes::CheckAccessCodes(DeveloperMode, SerialNumberMode,
                               AppSettings::ReadAccessCodes(*profile_),
                               hooks.accessCodePrompt ? hooks.accessCodePrompt : AskAccessCode);
  if (hooks.enumeratePorts)
    hooks.enumeratePorts(SerialNumberMode);
  else
    EnumerateComPorts(SerialNumberMode);

  // The built-in image a new document needs is built when it is asked for.
  CreateFixedPitchFont();
  document_ = std::make_unique<CKM31Doc>(*this);
  const std::string file = FileArgument(argc, argv);
  // A named file gets File Open's checks; one that cannot be opened has said
  // why, and the run starts as usual.
  if (file.empty() || !document_->CheckOpenable(file) || !document_->OpenDocumentFile(file))
    document_->OnNewDocument();
  return true;
}

// The access code of a hidden mode, typed into the masked password dialog.
bool CKM31App::AskAccessCode(std::string& typed) {
  CPasswordDlg dlg;
  dlg.m_entry.SetMaxLength(30);
  if (dlg.DoModal() != IDOK) return false;
  typed.swap(dlg.m_result);
  std::fill(dlg.m_result.begin(), dlg.m_result.end(), '\0');
  return true;
}

int CKM31App::ExitInstance() {
  HLogPrint::End();
  if (profile_) recent_.Save(*profile_);
  if (instance_) instance_->Release();
  // No timer thread may outlive the globals it posts through.
  PeriodicTimer::JoinStopped();
  return 0;
}

std::string CKM31App::NoAnswerText(const std::string& name, long pid) {
  const std::string who = pid > 0 ? name + " (process " + std::to_string(pid) + ")" : name;
  return who + " is running but does not answer.\r\nThis one runs on its own.";
}

void CKM31App::RemoveInterruptedSaves(const std::string& profilePath) {
  SafeFile::RecoverInterruptedSaves();
  std::vector<std::string> files{profilePath};
  for (int kind = 0; kind < 2; ++kind)
    for (int band = 0; band < kBandCount; ++band)
      for (const std::string& dir : {DataFolders::ProgramDirectory(), DataFolders::UserDirectory()})
        files.push_back(dir + DefaultFileName(kind, band));
  SafeFile::RemoveStaleTemporaries(files);
}

void CKM31App::OnFileOpen() {
  FileDialogRequest request;
  request.open = true;
  request.filter =
      "KM31 Files(*.K31 & *.K31h)|*.K31;*.K31h|KM31 Mobile Files(*.K31)|*.K31|"
      "KM31 Handheld Files(*.K31h)|*.K31h||";
  request.fileMustExist = true;
  if (!ShowFileDialog(request) || request.fileName.empty()) return;
  document_->OpenChosenFile(request.fileName);
}

bool CKM31App::OpenRecentFile(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.Entries().size())) return false;
  const std::string path = recent_.Entries()[static_cast<size_t>(index)];
  return document_->OpenDocumentFile(path);
}

void CKM31App::OnFilePrintSetup() {
  Host* host = TheHost();
  if (!host) return;
  host->PrintSetup();
  PrinterName = host->DefaultPrinterName();
  UpdateAllViews();
}

std::string CKM31App::MainWindowCaption() const {
  return CurrentFilePath + " - " + StartModes::MainWindowTitle();
}

void CKM31App::UpdateAllViews() {
  if (frame_) frame_->UpdateAllViews();
}

void CKM31App::ModelCreated() {
  if (frame_) frame_->ModelCreated();
}

void CKM31App::TitleChanged(const std::string& title) {
  if (frame_) frame_->TitleChanged(title);
}

void CKM31App::AddRecentFile(const std::string& path) {
  recent_.Add(path);
  if (profile_) recent_.Save(*profile_);
  if (frame_) frame_->AddRecentFile(recent_.Entries().front());
}

bool CKM31App::NarrowbandRuleAllowsSave() { return ::NarrowbandRuleAllowsSave(CurrentLocalYear()); }

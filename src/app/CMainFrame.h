#pragma once
// The main frame: the window around the channel view. It dispatches every
// menu command the view and the document do not take, decides which
// commands are enabled, routes help requests, asks to save on close and
// writes the settings file back when its window is destroyed.
//
// Settings screens plug in by command id (Inc/ScreenRun.h): a command
// whose screen is not registered stays disabled and its status prompt says
// so.
//
// Ids served that way: the Common menu (ID_KEY_FUNCTION gets the Key
// Function variant 1-4 in ScreenRun::variant), the signalling commands,
// the Channel menu, File New's Model screen (reporting bandChanged /
// productTypeChanged), Configure, Visible, Color of line (the runner sets
// LineColor on OK, with ScreenRun::customColors) and Export to CSV (the
// runner creates the export, calls StoreModelToImage and runs it).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Inc/ScreenRun.h"
#include "app/DocumentHost.h"
#include "menus/128_mainframe.h"
#include "model/CommandMaskTable.h"
#include "platform/Window.h"

class CKM31App;
class CKM31Doc;
class FrameView;
class IniFile;
class RadioLink;

// What a command asks of CMainFrame::RefreshAfterEdit.
enum RefreshMode : int { kRefreshNone = 0, kRefreshAll = 1, kRefreshHeader = 2 };

class CMainFrame : public Window, public DocumentHost, public ScreenRegistrar {
 public:
  static constexpr unsigned kClockPaneId = 59142;
  static constexpr unsigned kClockTimerId = 1;
  static constexpr unsigned kMainWindowHelp = 0x20080;
  static constexpr unsigned kGetStartedHelp = 98385;

  CMainFrame();
  ~CMainFrame() override;
  WindowKind Kind() const override { return WindowKind::Frame; }

  // The document, its settings file and (in the program) the application.
  void Attach(CKM31Doc* document, IniFile* profile, CKM31App* app = nullptr);
  void SetView(FrameView* view) { view_ = view; }
  FrameView* View() const { return view_; }
  void RegisterScreen(int commandId, ScreenRunner runner) override;
  bool HasScreen(int commandId) const { return screens_.count(commandId) != 0; }
  // The serial link and alignment engine the Radio menu's sequences run
  // on (nullptr: the Radio commands stay disabled).
  void SetRadioLink(RadioLink* link) { radio_ = link; }
  // The main window's outer size, kept for the settings file.
  void SetOuterSize(int cx, int cy);

  // --- Command masks ----------------------------------------------------------
  void SelectCommandMaskTable();
  void AdjustItemMask();
  const CommandMaskWords& ActiveCommandMask() const { return masks_[active_]; }

  // --- Editing pattern ------------------------------------------------------------
  // Store, run the screen of id, decode where the command says, refresh.
  void RunScreenCommand(int id);
  void RefreshAfterEdit(int refreshMode);
  void OnFileNew();

  // --- Radio menu ---------------------------------------------------------------
  void OnRadioCommand(int id);
  // Lays the uploaded image over the default data of its kind and band.
  void MergeUploadedImage();

  // --- Help -------------------------------------------------------------------
  // command 1: show the (translated) context; any other: the default topic.
  // active: the window that asked (its active page answers for sheets).
  void WinHelp(unsigned data, unsigned command, Window* active = nullptr);

  // The clock pane's text: " %i:%02i".
  static std::string ClockText(int hour, int minute);
  // The status prompt of a command: its string's first line, with why it
  // is disabled where that is known.
  std::string CommandPrompt(int id);
  // True when the command would do something now (a screen registered,
  // the view present, the Radio sequences wired).
  bool IsAvailable(int id) const;

  // --- Window -------------------------------------------------------------------
  bool OnInitDialog() override;
  bool OnCommand(int id, unsigned code) override;
  bool EndCellEdit(int commandId) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;
  void OnUpdateCmdUI(CmdUI& cmd) override;
  void OnDestroy() override;
  void OnClose();

  // --- DocumentHost -------------------------------------------------------------
  void UpdateAllViews() override;
  void ModelCreated() override;
  void TitleChanged(const std::string& documentTitle) override;
  void AddRecentFile(const std::string& path) override;

 private:
  void OnCommonCommand(int id, ScreenRun& run);
  void OnSignallingCommand(int id, ScreenRun& run);
  bool RunScreen(ScreenRun& run);
  // The string "%1 (why)" of the rule that disables the command now; 0 when
  // none does. The command updates enable by it.
  unsigned Refusal(int id);
  unsigned MaskRefusal(int id) const;
  unsigned CommonRefusal(int id) const;
  unsigned SignallingRefusal(int id) const;
  unsigned ItemRefusal(int id) const;
  static std::string MenuEntryText(int id);
  void UpdateRecentFile(CmdUI& cmd) const;
  int KeyFunctionVariant() const;
  void Upload();
  void Download();
  void BasicAlignment();
  void FineAlignment();
  void AdjustmentRecover();
  void HardwareDataInitialize();
  std::uint8_t* BeginRadioCommand(int readTransfer);
  void AfterRadioCommand();
  void Retitle();

  std::array<CommandMaskWords, 4> masks_ = CommandMaskTable;
  int active_ = 0;
  std::map<int, ScreenRunner> screens_;
  CKM31Doc* document_ = nullptr;
  IniFile* profile_ = nullptr;
  CKM31App* app_ = nullptr;
  FrameView* view_ = nullptr;
  RadioLink* radio_ = nullptr;
  std::uint32_t customLineColors_[16];
  int outerWidth_ = 640;
  int outerHeight_ = 540;
};

/*
 * Runs the main frame's commands without a real radio or channel view and leaves a trace that
 * tests can compare. The two recorders take the place of the view and the serial link: most calls
 * append a line of text to a list, in call order, and the answers come from fields a test sets
 * beforehand. The fixture connects both to the frame, builds a model on request, and can register
 * counting runners for the screens. A test calls MakeModel first, then sends commands and reads
 * calls or runs.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
#include "app/RadioLink.h"
#include "menus/128_mainframe.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"

// What the frame asked of the channel view.
struct RecordingView : FrameView {
  std::vector<std::string> calls;
  unsigned helpContext = 300;
  void RefreshAll() override { calls.push_back("RefreshAll"); }
  void UpdateStatusLines() override { calls.push_back("UpdateStatusLines"); }
  void PaintCurrentRow() override { calls.push_back("PaintCurrentRow"); }
  // Answered without an entry in calls, so a help query does not disturb a comparison of the list.
  unsigned GetHelpContext() override { return helpContext; }
  bool OnViewCommand(int id) override {
    calls.push_back("command " + std::to_string(id));
    return true;
  }
};

// The serial link and engine as the sequences drive them: each call is
// recorded; transfers end with the scripted results (default done) and may
// act on the current image as a worker would.
struct RecordingRadioLink : RadioLink {
  std::vector<std::string> calls;
  std::vector<int> results;
  std::function<void(int operation)> onTransfer;
  std::vector<std::uint8_t> backup, second;
  // Shared by both alignment screens, so a test that runs the two in a row gets the same ending
  // unless it changes this between them.
  int sheetResult = IDOK;
  bool enter = true;

  void Log(const std::string& c) { calls.push_back(c); }
  bool Supports(int) const override { return true; }
  void CreateDriver(unsigned ms) override { Log("CreateDriver " + std::to_string(ms)); }
  void DeleteDriver() override { Log("DeleteDriver"); }
  // The callback runs before a result is taken, so it can still queue one for the transfer in
  // progress. With results holding only IDCANCEL, the first transfer returns IDCANCEL and the next
  // finds the list empty and returns IDOK.
  int RunTransfer(int op) override {
    Log("Transfer " + std::to_string(op));
    if (onTransfer) onTransfer(op);
    if (results.empty()) return IDOK;
    const int r = results.front();
    results.erase(results.begin());
    return r;
  }
  std::uint8_t* AllocateBackupImage() override {
    // Zeroed anew on each allocation. The matching free only logs, so a test can still inspect the
    // bytes after the sequence has ended.
    backup.assign(kImageSize, 0);
    return backup.data();
  }
  void FreeBackupImage() override { Log("FreeBackupImage"); }
  std::uint8_t* AllocateSecondImage() override {
    second.assign(kImageSize, 0);
    return second.data();
  }
  void FreeSecondImage() override { Log("FreeSecondImage"); }
  void SetAlignmentActive(int a) override { Log("AlignmentActive " + std::to_string(a)); }
  void SetChainedTransfer(int c) override { Log("ChainedTransfer " + std::to_string(c)); }
  bool EnterAlignment() override {
    Log("EnterAlignment");
    return enter;
  }
  void LeaveAlignment() override { Log("LeaveAlignment"); }
  void RestartRadio() override { Log("RestartRadio"); }
  void Sleep(unsigned ms) override { Log("Sleep " + std::to_string(ms)); }
  void CreateAlignEngine() override { Log("CreateAlignEngine"); }
  void DeleteAlignEngine() override { Log("DeleteAlignEngine"); }
  void ChangeMode(int m) override { Log("ChangeMode " + std::to_string(m)); }
  void EngineLoadFromImage(const std::uint8_t*) override { Log("EngineLoadFromImage"); }
  void RestoreImage() override { Log("RestoreImage"); }
  // The classify and recover answers are not logged, and the image passed in stays untouched.
  int ClassifyAdjustData(const std::uint8_t*) override { return classify; }
  bool RecoverAdjustData(std::uint8_t*, int) override { return recover; }
  bool RecoverFromDataFile(std::uint8_t*) override { return recover; }
  int RunAlignmentSheet() override {
    Log("AlignmentSheet");
    return sheetResult;
  }
  int RunFineAlignment() override {
    Log("FineAlignment");
    return sheetResult;
  }
  int classify = 0;
  bool recover = true;
};

// A frame over a document made from the built-in image of a kind and band.
class FrameTest : public DocumentTest {
 protected:
  FrameTest() {
    EditionF = 2;
    mainFrame.Attach(&doc, nullptr);
    mainFrame.SetView(&view);
    mainFrame.SetRadioLink(&radio);
  }
  ~FrameTest() override {
    // These are globals that outlive the fixture; a test that changed them would otherwise affect
    // the next one.
    DeveloperMode = 0;
    EditionF = 2;
  }
  void MakeModel(int productType, int band = 0, int lcdType = 1) {
    doc.CreateModel(band, productType, lcdType);
    // Follows CreateModel so that the table is chosen with the new model in place.
    mainFrame.SelectCommandMaskTable();
  }
  CmdUI Update(int id) {
    CmdUI cmd;
    cmd.id = id;
    mainFrame.OnUpdateCmdUI(cmd);
    return cmd;
  }
  // Registers runners that end with result and count their runs.
  void RegisterAll(int result = IDOK) {
    for (int id : ScreenIds())
      mainFrame.RegisterScreen(id, [this, result](ScreenRun& run) {
        // The map creates a missing entry as zero, so an id that never ran has no entry at all.
        ++runs[run.commandId];
        run.result = result;
      });
  }
  static std::vector<int> ScreenIds() {
    std::vector<int> ids = {ID_FILE_NEW,   ID_VISIBLE,    ID_CHANNEL_ALLOC, ID_P25_SYSTEM,
                            ID_EXPORT_CSV, ID_LINE_COLOR, ID_CONFIGURE};
    // Both loops include their last id and rely on the ids between the two ends being consecutive.
    for (int id = ID_HARDWARE; id <= ID_OTAR; ++id) ids.push_back(id);
    for (int id = ID_SIGNALLING_TYPE; id <= ID_NONSTD_CTCSS; ++id) ids.push_back(id);
    return ids;
  }

  // The view and the radio come before mainFrame, which holds their addresses: members are
  // destroyed in reverse order, so both outlive it.
  RecordingView view;
  RecordingRadioLink radio;
  CMainFrame mainFrame;
  std::map<int, int> runs;
};

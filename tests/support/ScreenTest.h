#pragma once
// Fixture of settings-screen tests: a document on a built-in data set in a
// program folder of its own, the main frame with every screen registered,
// the headless host, and the steps a user takes on a screen, by control id.
// A screen's test opens the screen by its command (or directly), drives it
// in the modal script and compares the whole image before and after.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessTest.h"
#include "TempDir.h"
#include "app/AllScreens.h"
#include "app/CKM31Doc.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "platform/Window.h"

// What the main frame asked of the channel view.
struct ViewCalls : FrameView {
  std::vector<std::string> calls;
  void RefreshAll() override { calls.push_back("RefreshAll"); }
  void UpdateStatusLines() override { calls.push_back("UpdateStatusLines"); }
  void PaintCurrentRow() override { calls.push_back("PaintCurrentRow"); }
  unsigned GetHelpContext() override { return 0; }
  bool OnViewCommand(int) override { return false; }
};

class ScreenTest : public HeadlessTest {
 protected:
  ScreenTest() {
    DataFolders::SetProgramDirectory(dir.Path());
    DeveloperMode = 0;
    DataModified = 0;
    mainFrame.Attach(&doc, nullptr);
    mainFrame.SetView(&view);
    RegisterAllScreens(mainFrame);
  }
  ~ScreenTest() override { doc.FreeModel(); }

  // A document on the built-in data set of the combination, the shared model
  // written into the image as the command handler does before a screen.
  void NewDocument(int band, int productType, int lcdType) {
    doc.CreateDefaultModel(band, productType, lcdType);
    StoreModelToImage();
    DataModified = 0;
    view.calls.clear();
  }
  static std::vector<std::uint8_t> Image() {
    return std::vector<std::uint8_t>(RadioImage, RadioImage + kImageSize);
  }

  // Chooses the command in the main frame; script drives the screen of
  // template templateId that it opens.
  void RunCommand(int commandId, int templateId, std::function<void(Window&)> script) {
    host.ExpectModal(templateId, std::move(script));
    mainFrame.OnCommand(commandId, BN_CLICKED);
  }
  // Runs screen modally while script drives it; returns the dialog result.
  int Run(Window& screen, std::function<void(Window&)> script) {
    host.ExpectModal(screen.TemplateId(), std::move(script));
    return screen.DoModal();
  }

  // --- What a user does, by control id -------------------------------------
  static void Select(Window& w, int id, int item) { w.InputSelect(id, item); }
  // Focus, Enter to start the entry, the text, Enter to apply it.
  static void Type(Window& w, int id, const std::string& text) {
    w.InputFocus(id);
    w.InputKey(VK_RETURN);
    w.InputText(text);
    w.InputKey(VK_RETURN);
  }
  // A click on a button, check box or radio button.
  static void Click(Window& w, int id) { w.InputClick(id); }
  static void PressOk(Window& w) { w.InputClick(IDOK); }
  static void PressCancel(Window& w) { w.InputClick(IDCANCEL); }

  TempDir dir;
  ViewCalls view;
  CMainFrame mainFrame;
  CKM31Doc doc{mainFrame};
};

// Offsets where two images differ.
inline std::vector<int> ChangedOffsets(const std::vector<std::uint8_t>& a,
                                       const std::vector<std::uint8_t>& b) {
  std::vector<int> out;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) out.push_back(static_cast<int>(i));
  return out;
}

#pragma once
// Fixture of settings-screen tests: a document on a built-in data set in a
// program folder of its own, the headless host, and the steps a user takes
// on a screen, by control id. A screen's test opens the screen, drives it in
// the modal script and compares the whole image before and after.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessTest.h"
#include "TempDir.h"
#include "app/CKM31Doc.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "platform/Window.h"

class ScreenTest : public HeadlessTest {
 protected:
  ScreenTest() {
    DataFolders::SetProgramDirectory(dir.Path());
    DeveloperMode = 0;
    DataModified = 0;
  }
  ~ScreenTest() override { doc.FreeModel(); }

  // A document on the built-in data set of the combination, the shared model
  // written into the image as the command handler does before a screen.
  void NewDocument(int band, int productType, int lcdType) {
    doc.CreateDefaultModel(band, productType, lcdType);
    StoreModelToImage();
    DataModified = 0;
  }
  static std::vector<std::uint8_t> Image() {
    return std::vector<std::uint8_t>(RadioImage, RadioImage + kImageSize);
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
  DocumentHost frame;
  CKM31Doc doc{frame};
};

// Offsets where two images differ.
inline std::vector<int> ChangedOffsets(const std::vector<std::uint8_t>& a,
                                       const std::vector<std::uint8_t>& b) {
  std::vector<int> out;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) out.push_back(static_cast<int>(i));
  return out;
}

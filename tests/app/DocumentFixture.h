/*
 * Gives document tests a CKM31Doc that works in a temporary folder of its own, with scripted
 * answers for its dialogs. The constructor points the program directory at that folder and resets
 * the start-up globals, so that no test inherits them from the one before. Calls the document
 * makes on its host interface are recorded in frame for the tests to read.
 */
#pragma once
#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "app/CKM31Doc.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"

// What the document told the windows around it.
struct RecordingDocumentHost : DocumentHost {
  int viewUpdates = 0;
  int modelsCreated = 0;
  std::string title;
  std::vector<std::string> recent;
  void UpdateAllViews() override { ++viewUpdates; }
  void ModelCreated() override { ++modelsCreated; }
  void TitleChanged(const std::string& t) override { title = t; }
  void AddRecentFile(const std::string& path) override { recent.push_back(path); }
};

// A document whose program folder is a fresh temporary folder.
class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() {
    DataFolders::SetProgramDirectory(dir.Path());
    StartBand = kNoBandForTests;
    StartProductType = 0;
    StartLcdType = 0;
    DataModified = 0;
    DeveloperMode = 0;
  }
  // Frees the model while frame, host and dir, which are destroyed after this body, still exist.
  ~DocumentTest() override { doc.FreeModel(); }

  std::vector<std::uint8_t> CurrentImage() const {
    return std::vector<std::uint8_t>(RadioImage, RadioImage + kImageSize);
  }
  // Saves the document under path through Save As.
  bool SaveAs(const std::string& path) {
    host.ExpectFileDialog(path);
    return doc.OnFileSaveAs();
  }

  static constexpr int kNoBandForTests = 6;
  TempDir dir;
  HeadlessHost host;
  RecordingDocumentHost frame;
  CKM31Doc doc{frame};
};

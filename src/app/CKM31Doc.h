#pragma once
#include <string>
#include <vector>

#include "Inc/ModelDocument.h"
#include "app/DocumentHost.h"
#include "model/ModelSet.h"
#include "model/StorableChange.h"

// The document: owns the shared model set (RadioImage, TheOptionState,
// TheRadioTypeCode, TheRadioSetup, TheChannelTable) for the whole run,
// builds it from data files, default files or the built-in images, and
// reads and writes data files.
class CKM31Doc : public ModelDocument {
 public:
  // The question before unsaved changes are dropped.
  static constexpr const char* kSaveQuestion = "Do you want to save changes ?";

  explicit CKM31Doc(DocumentHost& host);
  virtual ~CKM31Doc() = default;
  CKM31Doc(const CKM31Doc&) = delete;
  CKM31Doc& operator=(const CKM31Doc&) = delete;

  // The band argument holds the band 0-6 in its low four bits (6: none
  // chosen) and flags in its high four: 0x10 reloads CurrentFilePath and
  // writes no default file.
  void CreateModel(int bandArg, int productType, int lcdType);
  void FreeModel();
  void ReloadModel(const std::string& path, int bandArg, int productType, int lcdType);
  void CreateDefaultModel(int band, int productType, int lcdType) override;
  // Product type and LCD type of a new model, with the adaptation of the
  // settings to the other radio kind.
  void ApplyProductType(int productType, int lcdType);

  // The first document of the run, from the start-up settings.
  bool OnNewDocument();
  // Opens a data file (File Open, recent-file list, command line). A file
  // that cannot be read leaves the document as it was.
  bool OpenDocumentFile(const std::string& path);
  // File Open's size check; a file that fails it is named in a message.
  bool CheckOpenable(const std::string& path);
  // File Open's steps after the dialog: size check, save question, open.
  void OpenChosenFile(const std::string& path);
  bool OnFileSave();
  bool OnFileSaveAs();
  // The save question before unsaved changes are replaced; false: stay.
  bool AskSaveChanges();

  void SetCurrentFile(const std::string& path);
  // The document title: the current file path.
  std::string GetTitle() const;

  // Writes the model as the named default file beside the program.
  void WriteDefaultDataFile(const std::string& name);

 private:
  void SelectDefaultFileForBand(int bandArg, int kind);
  bool ReadCurrentFileIntoImage();

  DocumentHost& host_;
  // What the last file read had to change to be storable; told once.
  std::vector<StorableChange> openChanges_;
  ModelSet models_;
};

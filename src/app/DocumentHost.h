#pragma once
#include <string>

// What the document needs of the windows around it: its views, the frame's
// command masks and window caption, the recent-file list, the narrow-band
// rule. File dialogs and message boxes go through the platform host.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual void UpdateAllViews() {}
  // A new model set exists: the frame selects its command masks.
  virtual void ModelCreated() {}
  virtual void TitleChanged(const std::string& /*documentTitle*/) {}
  virtual void AddRecentFile(const std::string& /*path*/) {}
  // The narrow-band rule before a save; false stops the save.
  virtual bool NarrowbandRuleAllowsSave() { return true; }
};

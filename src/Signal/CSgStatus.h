#pragma once
// A page of the "5-Tone Status Table" sheet: 20 of the 100 status names
// (page p: numbers 20p to 20p + 19), each up to 12 characters.
#include <string>

#include "Inc/BindingTable.h"
#include "Inc/HSettingsPage.h"
#include "model/StatusNameList.h"

class CSgStatus : public HSettingsPage {
 public:
  static constexpr int kPages = 5;
  static constexpr int kNameLength = 12;

  explicit CSgStatus(unsigned captionId);
  // Before the page is created.
  void SetPageIndex(int index);
  int PageIndex() const { return page_; }

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;

  // The shown text of field i (0-19) without its outer blanks.
  std::string GetStatusText(int i);
  // The label of field i of page p.
  static std::string FieldLabel(int page, int i);
  const StatusNameList& Names() const { return names_; }

 private:
  int page_ = 0;
  StatusNameList names_;
  BindingTable<StatusNameList> fields_;
};

#pragma once
// The settings property sheet: no Apply or Help button, the fixed-pitch
// font, and the two-pane status bar that its pages fill through ShowPrompt.
#include <memory>
#include <string>
#include <vector>

#include "Inc/StatusPrompt.h"
#include "platform/PropertySheet.h"

class CPtSheetS : public PropertySheet {
 public:
  CPtSheetS(const std::string& caption, Window* parent = nullptr, int startPage = 0);

  bool OnInitDialog() override;
  bool OnCommand(int id, unsigned code) override;
  // F1 in a page goes to the main frame's help with the page's dialog context.
  bool OnHelpInfo(const HelpInfo& info) override;

  // Shows string id with the page's numbers put into it (see the .cpp);
  // 0 sets both panes to " ". Returns the id shown before.
  unsigned ShowPrompt(unsigned id, int first = 0, int second = 0);
  // "%1" replaced by arg; 0 sets both panes to " "; a missing string empties both.
  void ShowPromptArg(unsigned id, const std::string& arg);
  unsigned LastPromptId() const { return prompt_.LastId(); }

  // Adds a page that the sheet owns (a sheet built by a ScreenKind).
  template <class Page>
  Page& AddOwnedPage(std::unique_ptr<Page> page) {
    Page& added = *page;
    AddPage(page.get());
    owned_.push_back(std::move(page));
    return added;
  }

 protected:
  bool CreateSheetStatusBar();

 private:
  StatusPrompt prompt_{*this, StatusPrompt::Blank::BothPanes};
  std::vector<std::unique_ptr<PropertyPage>> owned_;  // go before the sheet
};

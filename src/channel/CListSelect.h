#pragma once
// The list selection of the signalling grids: a monitor switch, a tone
// table, an encode entry, a transpond code or a 2-tone frequency.
#include <string>
#include <vector>

#include "dialogs/400_channel.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "platform/Window.h"

class CListSelect : public Window {
 public:
  static constexpr int kTemplateId = IDD_LIST_SELECT;
  static constexpr int kListId = IDC_PICK_LIST;

  explicit CListSelect(Window* parent = nullptr);

  int Column = 0;
  int Mode = 0;  // 0 tone-system grid, 1 tone-decode grid, 2 tone-encode grid
  int Selection = 0;
  int EntryNumber = 0;

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;

 private:
  bool IsEncodeList() const { return Mode == 0 && (Column == 6 || Column == 8 || Column == 10); }
  bool IsTranspondList() const { return Mode == 1 && Column == 3; }
  std::string EncodeLabel(int entry) const;
  bool EntryDefined(int entry) const;

  ToneFreqTables tables_;
  ToneEncodes encodes_;
};

// Makes the list-selection dialog and the tone picker the signalling
// models' choosers (and takes them back).
void InstallSignalPickers(Window* parent);
void RemoveSignalPickers();

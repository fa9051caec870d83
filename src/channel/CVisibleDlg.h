#pragma once
// The "Visible" dialog: which column groups of the channel grid are shown.
#include "dialogs/400_channel.h"
#include "platform/Window.h"

class CVisibleDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_VISIBLE;
  static constexpr int kFirstBox = IDC_VISIBLE_PRI;
  static constexpr int kBoxes = 24;
  static constexpr int kEncryptionBox = IDC_VISIBLE_ENCR;

  explicit CVisibleDlg(Window* parent = nullptr);
  // Runs the dialog modally; IDOK when ItemVisible changed.
  static int Run(Window* parent);

  // The ItemVisible group of box i (box 23 is Talk Around, group 24).
  static int GroupOfBox(int box) { return box == 23 ? 24 : box; }
  void EnableBoxes(int productType);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;
};

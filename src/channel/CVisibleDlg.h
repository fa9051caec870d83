#pragma once
// The "Visible" dialog: which column groups of the channel grid are shown.
#include "platform/Window.h"

class CVisibleDlg : public Window {
 public:
  static constexpr int kTemplateId = 170;
  static constexpr int kFirstBox = 2701;
  static constexpr int kBoxes = 24;
  static constexpr int kEncryptionBox = 2712;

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

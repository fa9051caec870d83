#pragma once
// Copy and paste of the channel grid: the grid's cells as text, and one
// text pasted into the current column of every selected row (a channel
// number in the "Chn" column copies that channel's shown columns).
#include <string>

class CKM31View;

class ChannelClipboard {
 public:
  explicit ChannelClipboard(CKM31View& view);

  void CopyToClipboard(const std::string& text);
  std::string ReadClipboardText();
  void PasteToSelection(const std::string& text);
  void CopyVisibleColumns(int source, int dest);

 private:
  // One cell of the current channel and column; false when refused.
  // status: 0 nothing asked yet, 1 the channel copy confirmed, 9 refused.
  bool PasteCell(const std::string& text, int& status);

  CKM31View& view_;
};

/*
 * Keeps printed text in memory, page by page. Selecting a font only sets a height, which drives
 * the metrics and is stored with each text.
 */
#include "platform/RecordingPrintDC.h"

#include <algorithm>

RecordingPrintDC::RecordingPrintDC(int defaultHeight, int externalLeading, int pageWidth,
                                   int pageHeight)
    : defaultHeight_(defaultHeight),
      externalLeading_(externalLeading),
      pageWidth_(pageWidth),
      pageHeight_(pageHeight) {}

TextMetrics RecordingPrintDC::GetTextMetrics() const {
  // Height 0 means the default font: at 50 the width is 30. The floor of 1 matters at height 1,
  // where 3 / 5 gives 0.
  const int h = fontHeight_ ? fontHeight_ : defaultHeight_;
  return {h, externalLeading_, std::max(1, h * 3 / 5)};
}

void RecordingPrintDC::SelectFixedFont(int logicalHeight, const std::string&) {
  fontHeight_ = logicalHeight;
}

void RecordingPrintDC::SelectDefaultFont() { fontHeight_ = 0; }

void RecordingPrintDC::TextOut(int x, int y, const std::string& text) {
  // Text outside a page opens one, so back() always has a page to return.
  if (!inPage_) StartPage();
  pages_.back().push_back({x, y, fontHeight_, text});
}

void RecordingPrintDC::StartPage() {
  pages_.emplace_back();
  inPage_ = true;
}

void RecordingPrintDC::EndPage() { inPage_ = false; }

std::vector<std::string> RecordingPrintDC::PageLines(int page) const {
  std::vector<std::string> lines;
  // An index out of range gives an empty list.
  if (page < 0 || page >= static_cast<int>(pages_.size())) return lines;
  for (const auto& item : pages_[static_cast<std::size_t>(page)]) lines.push_back(item.text);
  return lines;
}

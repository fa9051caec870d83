#pragma once
#include <vector>

#include "platform/PrintDC.h"

// A print device that keeps each page's text outputs (tests, golden files).
// Metrics are those of a fixed-pitch font: width = height * 3 / 5.
class RecordingPrintDC : public PrintDC {
 public:
  struct TextItem {
    int x, y;
    int fontHeight;  // logical height of the selected font, 0 = default font
    std::string text;
  };
  using Page = std::vector<TextItem>;

  explicit RecordingPrintDC(int defaultHeight = 50, int externalLeading = 2, int pageWidth = 4800,
                            int pageHeight = 6600);
  TextMetrics GetTextMetrics() const override;
  void SelectFixedFont(int logicalHeight, const std::string& face) override;
  void SelectDefaultFont() override;
  void TextOut(int x, int y, const std::string& text) override;
  void StartPage() override;
  void EndPage() override;
  int PageWidth() const override { return pageWidth_; }
  int PageHeight() const override { return pageHeight_; }

  const std::vector<Page>& Pages() const { return pages_; }
  // The texts of one page in output order, one per line.
  std::vector<std::string> PageLines(int page) const;

 private:
  int defaultHeight_, externalLeading_, pageWidth_, pageHeight_;
  int fontHeight_ = 0;
  bool inPage_ = false;
  std::vector<Page> pages_;
};

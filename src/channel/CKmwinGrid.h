#pragma once
// The channel grid: the platform grid with the header texts, the column
// widths, the check pictures and the small palette of the channel view.
#include <string>
#include <vector>

#include "platform/CMSFlexGrid.h"

class CKmwinGrid : public CMSFlexGrid {
 public:
  static constexpr COLORREF kGrey = 0xDCDCDC;
  static constexpr int kLightCheck = 193;
  static constexpr int kDarkCheck = 190;

  // Rebuilds rows, columns, headers, alignment and merging from scratch.
  void Setup(int rows, int cols, int fixedRows, const std::vector<std::string>& header0,
             const std::vector<std::string>& header1, const std::vector<int>& widths);
  // show 1: the stored width; anything else hides the column (width 0,
  // blank headers, data text in the hidden colour). Returns show.
  int ShowColumn(int col, int show);
  // As ShowColumn with the opposite sense, keeping the cursor; a shown
  // column takes each row's colour from its column 0. Returns 1 when shown.
  int ShowP25Column(int col, int hide);
  // Moves the cursor to (row, col) and paints a check cell.
  void SetCheckCell(int row, int col, int value, int programmed, int visible);
  // Moves the cursor to (row, col) without changing the selection rules.
  void MoveCursor(long row, long col);

  void SetHeader0(int col, const std::string& text);
  const std::string& Header0(int col) const;

  COLORREF TextColor() const { return textColor_; }
  COLORREF HiddenColor() const { return hiddenColor_; }
  COLORREF GreyTextColor() const { return greyTextColor_; }
  int DataRows() const { return dataRows_; }

  int mouseDown = 0;

 private:
  int dataRows_ = 0;
  int colCount_ = 0;
  int fixedRowCount_ = 0;
  std::vector<std::string> header0_, header1_;
  std::vector<int> widths_;
  int pictures_[4] = {};
  COLORREF textColor_ = 0, hiddenColor_ = 0xFFFFFF, greyColor_ = kGrey, desktopColor_ = 0,
           greyTextColor_ = 0;
};

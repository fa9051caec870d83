#pragma once
#include <vector>

// Fits the pages of one printed document, laid out in the document's own
// units, to the printable rectangle of the paper. One scale serves every
// page, so the tallest page fits and the line steps keep their ratios; a
// font whose lines are wider than the rectangle even so is narrowed until
// every column of its widest line is on the page. Nothing is enlarged.
class PageFit {
 public:
  // A text's box in the document's units, with the font it is drawn in.
  struct Box {
    int font;
    double left, top, right, bottom;
  };

  PageFit(double width, double height);
  void Add(const Box& box);

  // The scale of positions.
  double Scale() const;
  // The scale of a font's size: Scale() or less.
  double FontScale(int font) const;

 private:
  double width_, height_;
  double bottom_ = 0;
  std::vector<Box> boxes_;
};

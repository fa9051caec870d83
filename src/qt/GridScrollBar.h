#pragma once
#include <QScrollBar>

// A grid's row scroll bar. Its thumb keeps the style's shortest length
// whatever the range: over a list a few rows longer than the window a
// proportional thumb fills nearly all the track and the little groove left
// reads as the thumb, upside down.
class GridScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit GridScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void initStyleOption(QStyleOptionSlider* option) const override;
};

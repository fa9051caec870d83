#pragma once
#include <QAbstractScrollArea>

class GridWidget : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit GridWidget(QWidget* parent = nullptr);
};

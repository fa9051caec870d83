#include "qt/PaneBar.h"

#include <QEvent>

#include "qt/PromptPane.h"

PaneBar::PaneBar(const std::vector<std::string>& indicators, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (std::size_t i = 0; i < indicators.size(); ++i) {
    // Indicator texts longer than their pane are cut: the window never
    // widens for them.
    QLabel* label = nullptr;
    if (i == 0) {
      label = prompt_ = new PromptPane(this);
      addWidget(label, 1);
    } else {
      label = new QLabel(this);
      addPermanentWidget(label);
    }
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    sizing_.push_back(QString::fromLatin1(indicators[i].c_str()));
    panes_.push_back(label);
  }
  SizePanes();
}

void PaneBar::SizePanes() {
  for (std::size_t i = 1; i < panes_.size(); ++i)
    panes_[i]->setFixedWidth(panes_[i]->fontMetrics().horizontalAdvance(sizing_[i]) + 8);
}

void PaneBar::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    SizePanes();
    // The bar's height follows the prompt pane's two lines at the new font:
    // every pane as tall as the prompt.
    reformat();
  }
}

void PaneBar::SetPaneText(int pane, const std::string& text) {
  if (pane < 0 || pane >= PaneCount()) return;
  const QString shown = QString::fromLatin1(text.data(), qsizetype(text.size()));
  if (pane == 0)
    prompt_->SetPrompt(shown);
  else
    panes_[pane]->setText(shown);
}

QString PaneBar::PaneText(int pane) const {
  if (pane == 0 && prompt_) return prompt_->Prompt();
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->text() : QString();
}

#pragma once
#include <QTextBrowser>
#include <cstdint>
#include <memory>

#include "qt/ChmFile.h"

// The help window: shows the topics of a compiled help file, following its
// links inside the file. One window is reused for every help request.
class HelpViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Opens the file at the topic of the context (0: the default topic).
  // A file that cannot be read gives a message box and false.
  bool ShowContext(const QString& chmPath, std::uint32_t context, QWidget* owner);

  bool Load(const QString& chmPath);
  bool ShowTopic(const std::string& topic);
  const ChmFile& File() const { return chm_; }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  ChmFile chm_;
  QString path_;
};

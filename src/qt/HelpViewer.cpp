/*
 * Shows topics of a compiled help file in a text browser window. ShowContext loads the file, picks
 * the topic and hands it to ShowTopic, which sets a "chm" address as the source; the browser then
 * fetches the page and what it refers to through loadResource, which reads from the same open
 * file.
 */
#include "qt/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const char* kScheme = "chm";
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
  setWindowFlag(Qt::Window);
  setOpenLinks(true);
  setOpenExternalLinks(true);
  resize(720, 560);
}

bool HelpViewer::Load(const QString& chmPath) {
  if (path_ == chmPath && chm_.IsOpen()) return true;
  // Forgotten before the attempt, so after a failure the same path is tried again instead of
  // passing as loaded.
  path_.clear();
  if (!QFileInfo(chmPath).isFile() ||
      !chm_.Open(QFileInfo(chmPath).absoluteFilePath().toStdString()))
    return false;
  path_ = chmPath;
  QString title = QString::fromLatin1(chm_.Title().c_str());
  setWindowTitle(title.isEmpty() ? QFileInfo(chmPath).fileName() : title);
  return true;
}

bool HelpViewer::ShowTopic(const std::string& topic) {
  // Read once just to learn whether the topic exists, since setSource reports no failure.
  if (topic.empty() || !chm_.Read(topic)) return false;
  QUrl url;
  url.setScheme(kScheme);
  url.setPath(QString::fromLatin1(topic.c_str()));
  setSource(url);
  return true;
}

QVariant HelpViewer::loadResource(int type, const QUrl& name) {
  if (name.scheme() != kScheme) return QTextBrowser::loadResource(type, name);
  auto bytes = chm_.Read(name.path().toStdString());
  if (!bytes) return {};
  QByteArray content(bytes->data(), static_cast<qsizetype>(bytes->size()));
  // Pages and style sheets are decoded here as Latin-1; other kinds, such as images, go on as raw
  // bytes.
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return QString::fromLatin1(content);
  return content;
}

bool HelpViewer::ShowContext(const QString& chmPath, std::uint32_t context, QWidget* owner) {
  if (!Load(chmPath)) {
    const QFileInfo file(chmPath);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QMessageBox::warning(
        owner, QStringLiteral("Help"),
        file.exists()
            ? QStringLiteral("The help file %1 in %2 cannot be opened: it is not a compiled "
                             "help file.")
                  .arg(file.fileName(), folder)
            : QStringLiteral("No help is installed: the help file %1 was looked for in %2.")
                  .arg(file.fileName(), folder));
    return false;
  }
  const ChmFile& f = chm_;
  std::string topic = context ? f.TopicForContext(context) : f.DefaultTopic();
  if (!ShowTopic(topic)) {
    QMessageBox::warning(owner, QStringLiteral("Help"),
                         QStringLiteral("The help file %1 has no topic to show.")
                             .arg(QDir::toNativeSeparators(chmPath)));
    return false;
  }
  // The window may already be open behind others, so showing it is not enough.
  show();
  raise();
  activateWindow();
  return true;
}

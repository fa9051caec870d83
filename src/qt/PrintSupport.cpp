#include "qt/PrintSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {
constexpr char kModuleFile[] = "km_qtprint.so";
constexpr char kCreateSymbol[] = "km_create_print_support";
}  // namespace

QString PrintSupport::ModulePath() {
  const QString beside = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kModuleFile);
  // Test and bench programs run from other folders of the build.
  if (!QFileInfo::exists(beside)) return QStringLiteral(KM_PRINT_MODULE_FALLBACK);
  return beside;
}

std::unique_ptr<PrintSupport> PrintSupport::Load(const QString& path, QString& error) {
  // The library stays loaded for the rest of the run: the object lives in it.
  QLibrary library(path);
  if (!library.load()) {
    error = library.errorString();
    return nullptr;
  }
  auto create = reinterpret_cast<CreatePrintSupportFn>(library.resolve(kCreateSymbol));
  if (!create) {
    error = library.errorString();
    return nullptr;
  }
  std::unique_ptr<PrintSupport> support(create());
  if (!support) error = QStringLiteral("%1 made no print support").arg(path);
  return support;
}

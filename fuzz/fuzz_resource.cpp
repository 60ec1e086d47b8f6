// Whatever resource file the check accepts, Qt's resource system lists and
// reads every file in it without reading outside the buffer.
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstdint>
#include <string_view>

#include "runtime/resource_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!runtime::ResourceFileIsSound(std::string_view(reinterpret_cast<const char*>(data), size)))
    return 0;
  // Qt warns about every damaged compressed file; millions of lines would
  // only slow the run down.
  static const bool quiet = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
  }();
  (void)quiet;
  const QString root = QStringLiteral("/fuzz");
  if (!QResource::registerResource(data, root)) return 0;
  {
    // The iterator holds the registered tree while it lives: Qt refuses to
    // unregister a tree in use, and every input's tree would stay behind.
    QDirIterator it(QStringLiteral(":/fuzz"),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly)) (void)f.readAll().size();
    }
  }
  if (!QResource::unregisterResource(data, root)) __builtin_trap();  // it would leak
  return 0;
}

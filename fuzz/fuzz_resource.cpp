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
  const QString root = QStringLiteral("/fuzz");
  if (!QResource::registerResource(data, root)) return 0;
  QDirIterator it(QStringLiteral(":/fuzz"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) (void)f.readAll().size();
  }
  QResource::unregisterResource(data, root);
  return 0;
}

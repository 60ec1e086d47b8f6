// The resource file: checked, registered with Qt's resource system, and its
// forms indexed by panel and menu bar number; the language file's
// translations; the form loader that knows our custom widgets.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <algorithm>
#include <set>

#include "qcustomplot.h"
#include "runtime/paths.h"
#include "runtime/resource_check.h"
#include "runtime/ui_internal.h"
#include "runtime/ui_widgets.h"

namespace runtime::ui::detail {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string S(const QString& s) {
  return s.toStdString();
}

namespace {

std::string_view View(const QByteArray& data) {
  return {data.constData(), static_cast<std::size_t>(data.size())};
}

// --- what a form holds --------------------------------------------------------

enum class CallbackKind { Ctrl, Panel, Menu };

struct FormInfo {
  QString path;
  QString className;
  int panelId = -1;
  int menuBarId = -1;
  std::vector<std::pair<CallbackKind, QString>> callbacks;
};

// The text of a property's value element (<number>, <string>, ...); reads
// up to the property's end.
QString PropertyText(QXmlStreamReader& xml) {
  QString text;
  bool got = false;
  while (xml.readNextStartElement()) {
    if (!got) {
      text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      got = true;
    } else {
      xml.skipCurrentElement();
    }
  }
  return text;
}

bool ReadFormInfo(const QString& path, FormInfo* info) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&f);
  info->path = path;
  struct Level {
    bool widget;
    bool action;
    QString cls;
  };
  std::vector<Level> stack;
  int widgetDepth = 0;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (!stack.empty()) {
        if (stack.back().widget) --widgetDepth;
        stack.pop_back();
      }
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == u"class" && stack.size() == 1) {
      info->className = xml.readElementText();
      continue;
    }
    if (name == u"property" && !stack.empty() && (stack.back().widget || stack.back().action)) {
      const QString prop = xml.attributes().value(QStringLiteral("name")).toString();
      const Level& owner = stack.back();
      const bool topLevel = owner.widget && widgetDepth == 1;
      if (prop == u"panelId" && topLevel) {
        info->panelId = PropertyText(xml).toInt();
      } else if (prop == u"menuBarId" && topLevel) {
        info->menuBarId = PropertyText(xml).toInt();
      } else if (prop == u"callback") {
        const QString cb = PropertyText(xml).trimmed();
        const bool menu = owner.action || owner.cls == u"QMenu" || owner.cls == u"QMenuBar";
        const CallbackKind kind = menu       ? CallbackKind::Menu
                                  : topLevel ? CallbackKind::Panel
                                             : CallbackKind::Ctrl;
        if (!cb.isEmpty()) info->callbacks.emplace_back(kind, cb);
      } else {
        xml.skipCurrentElement();
      }
      continue;  // the property's end element has been read
    }
    const bool widget = name == u"widget";
    if (widget) ++widgetDepth;
    stack.push_back(
        {widget, name == u"action", xml.attributes().value(QStringLiteral("class")).toString()});
  }
  return !xml.hasError();
}

// --- registered resource files --------------------------------------------------

struct Resource {
  qint64 size = -1;
  QDateTime modified;
  QByteArray data;  // the registered buffer; Qt reads it in place
  QString root;     // ":" + root + "/panels/..." are our forms
  bool sound = false;
  std::vector<FormInfo> forms;
};

std::map<std::string, Resource>& Resources() {
  static std::map<std::string, Resource> resources;
  return resources;
}

int resourceCounter = 0;

void Unregister(Resource& r) {
  if (!r.sound) return;
  const auto* data = reinterpret_cast<const uchar*>(r.data.constData());
  QResource::unregisterResource(data, r.root);
  QResource::unregisterResource(data, QStringLiteral("/"));
  r.sound = false;
}

// The resource file at path, registered and indexed; nullptr with *error
// set when it is missing or damaged.
const Resource* Use(const std::string& file, int* error) {
  const QString path = Q(runtime::DataFile(file));
  const QFileInfo fi(path);
  if (!fi.isFile()) {
    *error = UIE_FILE_NOT_FOUND;
    return nullptr;
  }
  Resource& r = Resources()[S(fi.absoluteFilePath())];
  if (r.size == fi.size() && r.modified == fi.lastModified()) {
    if (!r.sound) *error = UIE_BAD_FILE;
    return r.sound ? &r : nullptr;
  }
  Unregister(r);
  r = Resource{};
  r.size = fi.size();
  r.modified = fi.lastModified();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > (64 << 20)) {
    *error = UIE_BAD_FILE;
    return nullptr;
  }
  r.data = f.readAll();
  if (!runtime::ResourceFileIsSound(View(r.data))) {
    *error = UIE_BAD_FILE;
    return nullptr;
  }
  r.root = QStringLiteral("/uir%1").arg(++resourceCounter);
  const auto* data = reinterpret_cast<const uchar*>(r.data.constData());
  // At its own root for our forms, at the top for the pictures the forms
  // name as ":/pictures/...".
  if (!QResource::registerResource(data, r.root)) {
    *error = UIE_BAD_FILE;
    return nullptr;
  }
  QResource::registerResource(data, QStringLiteral("/"));
  r.sound = true;
  const QDir dir(QStringLiteral(":") + r.root + QStringLiteral("/panels"));
  for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
    FormInfo info;
    if (ReadFormInfo(dir.filePath(name), &info)) r.forms.push_back(std::move(info));
  }
  return &r;
}

// --- translations -----------------------------------------------------------------

struct Language {
  std::string path;
  qint64 size = -1;
  QDateTime modified;
  QByteArray data;
  std::unique_ptr<QTranslator> translator;
};

Language& CurrentLanguage() {
  static Language language;
  return language;
}

// --- the form loader ------------------------------------------------------------------

class Loader : public QUiLoader {
 public:
  QWidget* createWidget(const QString& cls, QWidget* parent, const QString& name) override {
    QWidget* w = nullptr;
    if (cls == u"Led") {
      w = new Led(parent);
    } else if (cls == u"StripChart") {
      w = new StripChart(parent);
    } else if (cls == u"TimerControl") {
      w = new TimerControl(parent);
    } else if (cls == u"QCustomPlot") {
      w = new QCustomPlot(parent);
    } else if (cls == u"QDoubleSpinBox") {
      w = new DoubleSpin(parent);
    } else if (cls == u"QSpinBox") {
      w = new IntSpin(parent);
    } else {
      return QUiLoader::createWidget(cls, parent, name);
    }
    w->setObjectName(name);
    return w;
  }
};

}  // namespace

int FindForm(const std::string& file, const char* idProperty, int id, FormRef* out) {
  int error = 0;
  const Resource* r = Use(file, &error);
  if (!r) return error;
  const bool menu = std::string_view(idProperty) == "menuBarId";
  for (const FormInfo& f : r->forms) {
    if ((menu ? f.menuBarId : f.panelId) == id) {
      *out = {f.path, f.className};
      return 0;
    }
  }
  return UIE_NOT_FOUND;
}

void UseLanguage(const std::string& languageFile) {
  Language& lang = CurrentLanguage();
  const std::string path = languageFile.empty() ? std::string() : runtime::DataFile(languageFile);
  const QFileInfo fi(Q(path));
  const qint64 size = fi.isFile() ? fi.size() : -1;
  if (lang.path == path && lang.size == size && lang.modified == fi.lastModified()) return;
  if (lang.translator) QCoreApplication::removeTranslator(lang.translator.get());
  lang = Language{};
  lang.path = path;
  lang.size = size;
  lang.modified = fi.lastModified();
  QFile f(Q(path));
  if (size < 0 || size > (16 << 20) || !f.open(QIODevice::ReadOnly)) return;  // source texts
  lang.data = f.readAll();
  // Qt looks texts up in the file without checking where its offsets lead:
  // a damaged file is treated as a missing one.
  if (!runtime::LanguageFileIsSound(View(lang.data))) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(reinterpret_cast<const uchar*>(lang.data.constData()),
                        static_cast<int>(lang.data.size()))) {
    return;  // not a translation file: source texts
  }
  QCoreApplication::installTranslator(translator.get());
  lang.translator = std::move(translator);
}

std::unique_ptr<QWidget> BuildForm(const FormRef& form, bool translate) {
  QFile f(form.path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  Loader loader;
  loader.setTranslationEnabled(translate);
  loader.setWorkingDirectory(QFileInfo(form.path).dir());
  // The loader translates through the installed translator whatever it is
  // told, so a form with the resource file's own texts is built while the
  // translator is out. Panels already built keep their texts: the language
  // change that swapping raises is held back.
  QTranslator* installed = translate ? nullptr : CurrentLanguage().translator.get();
  struct HoldLanguageChange : QObject {
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::LanguageChange; }
  } hold;
  if (installed) {
    qApp->installEventFilter(&hold);
    QCoreApplication::removeTranslator(installed);
  }
  std::unique_ptr<QWidget> built(loader.load(&f, nullptr));
  if (installed) {
    QCoreApplication::installTranslator(installed);
    qApp->removeEventFilter(&hold);
  }
  return built;
}

}  // namespace runtime::ui::detail

namespace runtime::ui {

using namespace detail;

namespace {

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

void UseQtLanguage(const std::string& locale) {
  std::unique_ptr<QTranslator>& current = QtTranslator();
  if (current) {
    QCoreApplication::removeTranslator(current.get());
    current.reset();
  }
  if (locale.empty() || locale == "en") return;
  auto translator = std::make_unique<QTranslator>();
  // qtbase rather than qt_<locale>: the meta file only names the modules'
  // files, and the program uses no texts beyond qtbase's.
  if (!translator->load(QLocale(Q(locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  current = std::move(translator);
}

std::vector<std::string> UnregisteredCallbackNames(const std::string& file) {
  int error = 0;
  const Resource* r = Use(file, &error);
  if (!r) return {"(cannot read " + file + ")"};
  std::set<std::string> missing;
  for (const FormInfo& f : r->forms) {
    for (const auto& [kind, name] : f.callbacks) {
      const bool known = kind == CallbackKind::Ctrl    ? FindCtrlCallback(name) != nullptr
                         : kind == CallbackKind::Panel ? FindPanelCallback(name) != nullptr
                                                       : FindMenuCallback(name) != nullptr;
      if (!known) missing.insert(S(name));
    }
  }
  return {missing.begin(), missing.end()};
}

}  // namespace runtime::ui

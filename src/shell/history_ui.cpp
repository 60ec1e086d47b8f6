// The device history in the window: recording for the run, the History
// window (the devices seen, each device's operations newest first, an
// operation's configuration as found and as left), and its option.
#include "shell/history_ui.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <string>
#include <vector>

#include "files/compare.h"
#include "files/configfile.h"
#include "history/entry.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/store.h"
#include "model/konfig.h"
#include "model/operation_log.h"
#include "model/session.h"
#include "qd/version.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/comparewin_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/unsaved_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

// The recording of this run, for the option that switches it.

// Items of the History window's hidden text ring.
enum HistoryText {
  kTitle = 0,
  kHeadTag = 1,
  kHeadDescr = 2,
  kHeadFactory = 3,
  kHeadEntries = 4,
  kHeadLast = 5,
  kHeadTime = 6,
  kHeadOperation = 7,
  kHeadOutcome = 8,
  kHeadWho = 9,
  kHeadPort = 10,
  kHeadFile = 11,
  kHeadMessage = 12,
  kHeadField = 13,
  kHeadFound = 14,
  kHeadLeft = 15,
  kNoTag = 16,
  kFirstKind = 17,     // model::OperationKind in order
  kFirstOutcome = 27,  // model::OperationOutcome in order
  kKeptIn = 32,
  kCannotRead = 33,
  kNotKept = 34,
  kNoConfiguration = 35,
  kReportSubtitle = 36,
  kCsvTitle = 37,
};

std::string S(const QString& s) {
  return s.toStdString();
}

std::string Text(int panel, int item, const std::string& argument = {}) {
  std::string text;
  ui::GetLabelFromIndex(panel, HISTORY_TEXTS, item, &text);
  const auto at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

std::string KindText(int panel, const QString& kind) {
  model::OperationKind k;
  if (!model::KindFromName(S(kind), k)) return S(kind);
  return Text(panel, kFirstKind + static_cast<int>(k));
}

std::string OutcomeText(int panel, const QString& outcome) {
  model::OperationOutcome o;
  if (!model::OutcomeFromName(S(outcome), o)) return S(outcome);
  return Text(panel, kFirstOutcome + static_cast<int>(o));
}

std::string LocalTimeText(qint64 ms, int offset) {
  return S(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(offset))
               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")));
}

void Notice(const Window& w, const QString& problem) {
  // From the recorder's thread: shown by the window's own.
  const std::string text = problem.isEmpty()
                               ? WindowText(w, kTextHistoryBack)
                               : WindowText(w, kTextHistoryFailed, S(problem.simplified()));
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [text] { runtime::StatusMessage(text); }, Qt::QueuedConnection);
}

// A configuration of an entry, as chosen: as left or as found.
struct Chosen {
  bool has = false;
  files::LoadedConfig loaded;
};

Chosen ConfigOf(const std::optional<history::StoredState>& s) {
  Chosen c;
  if (!s || s->configLine.isEmpty()) return c;
  c.has = true;
  c.loaded = files::ParseConfigLine(S(s->configLine));
  return c;
}

// The window while it is open: the database and what is shown.
class HistoryWindow {
 public:
  HistoryWindow(Window& w, int panel) : w_(w), panel_(panel) {}
  void Fill();
  void ShowEntries();
  void ShowDetail();
  bool Compare();
  bool Load();
  void ExportCsv();
  void Print();

 private:
  std::optional<history::StoredEntry> Current();
  Chosen Use();
  void Say(const std::string& text) { ui::SetCtrlVal(panel_, HISTORY_WHERE, text); }

  Window& w_;
  int panel_;
  history::Location where_;
  std::unique_ptr<history::Store> store_;
  QVector<history::DeviceSummary> devices_;
  QVector<history::StoredEntry> entries_;
  std::optional<history::StoredEntry> entry_;
};

void HistoryWindow::Fill() {
  QString problem;
  where_ = history::ChosenLocation(problem);
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> heads = {Text(panel_, kHeadTag), Text(panel_, kHeadDescr),
                                          Text(panel_, kHeadFactory), Text(panel_, kHeadEntries),
                                          Text(panel_, kHeadLast)};
  if (where_.kind == history::Location::Kind::Off) {
    Say(problem.isEmpty() ? Text(panel_, kNotKept) : Text(panel_, kCannotRead, S(problem)));
    ui::SetTableCells(panel_, HISTORY_DEVICES, heads, rows, -1);
    return;
  }
  history::EnsureApplication();
  store_ = std::make_unique<history::Store>(where_);
  if (!store_->Devices(devices_, problem)) {
    Say(Text(panel_, kCannotRead, S(problem)));
  } else {
    Say(Text(panel_, kKeptIn, S(where_.Describe())));
  }
  for (const auto& d : devices_)
    rows.push_back({d.tag.isEmpty() ? Text(panel_, kNoTag) : S(d.tag), S(d.descriptor),
                    S(d.factoryWords), std::to_string(d.entries),
                    LocalTimeText(d.lastMs, QDateTime::currentDateTime().offsetFromUtc())});
  ui::SetTableCells(panel_, HISTORY_DEVICES, heads, rows, -1);
  if (!devices_.isEmpty()) {
    ui::SetActiveTableRow(panel_, HISTORY_DEVICES, 0);
    ShowEntries();
  }
}

void HistoryWindow::ShowEntries() {
  int row = -1;
  ui::GetActiveTableRow(panel_, HISTORY_DEVICES, &row);
  entries_.clear();
  QString problem;
  if (store_ && row >= 0 && row < devices_.size()) {
    history::Filter f;
    f.deviceKey = devices_[row].deviceKey;
    if (f.deviceKey.isNull()) f.deviceKey = QStringLiteral("");
    if (!store_->Entries(f, entries_, problem)) Say(Text(panel_, kCannotRead, S(problem)));
  }
  std::vector<std::vector<std::string>> rows;
  for (const auto& e : entries_)
    rows.push_back({LocalTimeText(e.startedMs, e.utcOffsetS), KindText(panel_, e.kind),
                    OutcomeText(panel_, e.outcome), S(e.osUser + QLatin1Char('@') + e.host),
                    S(e.port), S(e.sourceFile), S(e.message)});
  ui::SetTableCells(panel_, HISTORY_ENTRIES,
                    {Text(panel_, kHeadTime), Text(panel_, kHeadOperation),
                     Text(panel_, kHeadOutcome), Text(panel_, kHeadWho), Text(panel_, kHeadPort),
                     Text(panel_, kHeadFile), Text(panel_, kHeadMessage)},
                    rows, -1);
  if (!entries_.isEmpty()) ui::SetActiveTableRow(panel_, HISTORY_ENTRIES, 0);
  ShowDetail();
}

std::optional<history::StoredEntry> HistoryWindow::Current() {
  int row = -1;
  ui::GetActiveTableRow(panel_, HISTORY_ENTRIES, &row);
  if (!store_ || row < 0 || row >= entries_.size()) return std::nullopt;
  QString problem;
  auto e = store_->Entry(entries_[row].id, problem);
  if (!problem.isEmpty()) Say(Text(panel_, kCannotRead, S(problem)));
  return e;
}

void HistoryWindow::ShowDetail() {
  entry_ = Current();
  std::vector<std::vector<std::string>> rows;
  if (entry_) {
    const Chosen found = ConfigOf(entry_->found), left = ConfigOf(entry_->left);
    const files::CompareTexts names = PanelCompareTexts(w_);
    for (files::Field field : model::kFields) {
      if (field == files::Field::LinTable) continue;  // the curve is the panel's graph
      const std::string a =
          found.has ? files::ValueText(found.loaded.record, field, -1, names) : "";
      const std::string b = left.has ? files::ValueText(left.loaded.record, field, -1, names) : "";
      // A field the operation changed is marked.
      std::string name = names.name[static_cast<size_t>(field)];
      if (found.has && left.has && a != b) name += "  \u2260";
      rows.push_back({name, a, b});
    }
  }
  ui::SetTableCells(panel_, HISTORY_DETAIL,
                    {Text(panel_, kHeadField), Text(panel_, kHeadFound), Text(panel_, kHeadLeft)},
                    rows, -1);
}

Chosen HistoryWindow::Use() {
  int state = 0;
  ui::GetCtrlIndex(panel_, HISTORY_STATE, &state);
  Chosen c;
  if (entry_) c = ConfigOf(state == 1 ? entry_->found : entry_->left);
  if (!c.has) Say(Text(panel_, kNoConfiguration));
  return c;
}

bool HistoryWindow::Compare() {
  const Chosen c = Use();
  if (!c.has) return false;
  ShowComparison(w_, CompareKind::History,
                 files::CompareRecords(c.loaded.record, w_.session.edited, DeviceBase(w_.session),
                                       PanelCompareTexts(w_)));
  return true;
}

bool HistoryWindow::Load() {
  const Chosen c = Use();
  if (!c.has || !MayDropChanges(w_)) return false;
  // As a configuration opened from a file, without being a file's: the
  // panel counts it as changed until it is saved or sent, and a send goes
  // through every check as any other.
  w_.session.edited = c.loaded.record;
  files::UseLoadedVariant(w_.session, c.loaded.tripSupport);
  model::ConfigurationChanged(w_.session);
  return true;
}

// One field of a CSV line, quoted when it must be.
QString Csv(const QString& v) {
  if (!v.contains(QLatin1Char(',')) && !v.contains(QLatin1Char('"')) &&
      !v.contains(QLatin1Char('\n')))
    return v;
  return QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

void HistoryWindow::ExportCsv() {
  if (entries_.isEmpty() || !store_) return;
  std::string path;
  if (ui::FileSelectPopup("", "*.csv", "*.csv", Text(panel_, kCsvTitle), ui::VAL_SAVE_BUTTON, 0, 0,
                          1, 1, &path) <= 0)
    return;
  // English field names and values, so that a spreadsheet reads every
  // language's export alike.
  const files::CompareTexts names = files::EnglishCompareTexts();
  QStringList head = {"id",   "time",       "operation",    "outcome", "message",
                      "user", "host",       "port",         "program", "file",
                      "tag",  "descriptor", "factory words"};
  for (const char* role : {"as found", "as left"})
    for (files::Field field : model::kFields)
      if (field != files::Field::LinTable)
        head << QString::fromLatin1(role) + QLatin1Char(' ') +
                    QString::fromStdString(names.name[static_cast<size_t>(field)]);
  QString out = head.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  for (const auto& listed : entries_) {
    QString problem;
    const auto e = store_->Entry(listed.id, problem);
    if (!e) continue;
    QStringList row = {QString::number(e->id),
                       history::LocalTime(*e),
                       e->kind,
                       e->outcome,
                       e->message,
                       e->osUser,
                       e->host,
                       e->port,
                       e->program,
                       e->sourceFile,
                       e->tag,
                       e->descriptor,
                       e->factoryWords};
    for (const auto* s : {&e->found, &e->left}) {
      const Chosen c = ConfigOf(*s);
      for (files::Field field : model::kFields)
        if (field != files::Field::LinTable)
          row << (c.has
                      ? QString::fromStdString(files::ValueText(c.loaded.record, field, -1, names))
                      : QString());
    }
    for (QString& v : row) v = Csv(v);
    out += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  QSaveFile file(QString::fromStdString(path));
  const QByteArray bytes = out.toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    Say(Text(panel_, kCannotRead, S(file.errorString())));
}

void HistoryWindow::Print() {
  if (!entry_) return;
  const Chosen found = ConfigOf(entry_->found), left = ConfigOf(entry_->left);
  ui::Report r;
  r.title = "QD500nova";
  r.subtitle =
      Text(panel_, kReportSubtitle, entry_->tag.isEmpty() ? Text(panel_, kNoTag) : S(entry_->tag));
  r.facts = {
      {Text(panel_, kHeadTime), LocalTimeText(entry_->startedMs, entry_->utcOffsetS)},
      {Text(panel_, kHeadOperation), KindText(panel_, entry_->kind)},
      {Text(panel_, kHeadOutcome), OutcomeText(panel_, entry_->outcome)},
      {Text(panel_, kHeadWho), S(entry_->osUser + QLatin1Char('@') + entry_->host)},
      {Text(panel_, kHeadPort), S(entry_->port)},
      {Text(panel_, kHeadFile), S(entry_->sourceFile)},
      {Text(panel_, kHeadDescr), S(entry_->descriptor)},
      {Text(panel_, kHeadFactory), S(entry_->factoryWords)},
  };
  r.tableHeads = {Text(panel_, kHeadField),
                  Text(panel_, kHeadFound) + " \u2192 " + Text(panel_, kHeadLeft)};
  const files::CompareTexts names = PanelCompareTexts(w_);
  for (files::Field field : model::kFields) {
    if (field == files::Field::LinTable) continue;
    const std::string a = found.has ? files::ValueText(found.loaded.record, field, -1, names) : "-";
    const std::string b = left.has ? files::ValueText(left.loaded.record, field, -1, names) : "-";
    r.rows.push_back({names.name[static_cast<size_t>(field)], a == b ? a : a + " \u2192 " + b});
  }
  r.signLines = {};
  ui::SetPrintAttribute(ui::ATTR_PRINT_COLOR_MODE, 1);
  ui::PrintReport(r, 1);
}

}  // namespace

WindowRecording::WindowRecording(Window& w) : w_(w) {
  w.recording = this;
  Restart();
}

WindowRecording::~WindowRecording() {
  w_.session.operationLog = nullptr;
  recorder_.reset();
  if (w_.recording == this) w_.recording = nullptr;
}

void WindowRecording::Restart() {
  w_.session.operationLog = nullptr;
  recorder_.reset();
  QString problem;
  const history::Location where = history::ChosenLocation(problem);
  if (!problem.isEmpty()) runtime::StatusMessage(WindowText(w_, kTextHistoryFailed, S(problem)));
  if (where.kind == history::Location::Kind::Off) return;
  recorder_ = std::make_unique<history::Recorder>(
      where, QStringLiteral("qd500nova ") + QLatin1String(qd::kVersion),
      [&w = w_](const QString& text) { Notice(w, text); });
  w_.session.operationLog = recorder_.get();
  // Nothing by stealth: the first start says where the history goes.
  history::HistorySettings s = history::ReadSettings();
  if (!s.announced) {
    runtime::StatusMessage(WindowText(w_, kTextHistoryWhere, S(where.Describe())));
    s.announced = true;
    history::WriteSettings(s);
  }
}

bool WindowRecording::Drain(int timeoutMs) {
  return !recorder_ || recorder_->Drain(timeoutMs);
}

void MarkHistoryOption(const Window& w) {
  ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_HISTORY_ON, ui::ATTR_CHECKED,
                          history::ReadSettings().enabled ? 1 : 0);
}

void CmHistory(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), kResourceFile, HISTORY,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return;
  HistoryWindow window(w, popup);
  window.Fill();
  ui::InstallPopup(popup);
  for (bool open = true; open;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) break;
    if (panel != popup) continue;
    switch (control) {
      case HISTORY_DEVICES:
        window.ShowEntries();
        break;
      case HISTORY_ENTRIES:
        window.ShowDetail();
        break;
      case HISTORY_COMPARE:
        window.Compare();
        break;
      case HISTORY_LOAD:
        // The main panel now shows it: the window has done its work.
        if (window.Load()) open = false;
        break;
      case HISTORY_CSV:
        window.ExportCsv();
        break;
      case HISTORY_PRINT:
        window.Print();
        break;
      case HISTORY_CLOSE:
        open = false;
        break;
      default:
        break;
    }
  }
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
}

namespace {

// Says in the status bar where the history now goes.
void TellWhere(const Window& w) {
  QString problem;
  const history::Location where = history::ChosenLocation(problem);
  runtime::StatusMessage(where.kind == history::Location::Kind::Off
                             ? WindowText(w, kTextHistoryOff)
                             : WindowText(w, kTextHistoryWhere, S(where.Describe())));
}

void Apply(Window& w, const history::HistorySettings& s) {
  history::WriteSettings(s);
  if (w.recording) w.recording->Restart();
  MarkHistoryOption(w);
  TellWhere(w);
}

std::string Entry(int panel, int control) {
  std::string text;
  ui::GetCtrlVal(panel, control, &text);
  return QString::fromStdString(text).trimmed().toStdString();
}

}  // namespace

void CmHistorySettings(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), kResourceFile, HISTSET,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return;
  history::HistorySettings s = history::ReadSettings();
  ui::SetCtrlVal(popup, HISTSET_ON, s.enabled ? 1 : 0);
  ui::SetCtrlIndex(popup, HISTSET_KIND, s.postgres ? 1 : 0);
  ui::SetCtrlVal(popup, HISTSET_SERVER, S(s.host));
  ui::SetCtrlVal(popup, HISTSET_PORT, std::to_string(s.port));
  ui::SetCtrlVal(popup, HISTSET_DATABASE, S(s.database));
  ui::SetCtrlVal(popup, HISTSET_USER, S(s.user));
  ui::InstallPopup(popup);
  bool ok = false;
  for (;;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) break;
    if (panel != popup) continue;
    if (control == HISTSET_PORT) {
      // A port the server cannot have is corrected to PostgreSQL's own.
      bool number = false;
      const int port = QString::fromStdString(Entry(popup, HISTSET_PORT)).toInt(&number);
      if (!number || port < 1 || port > 65535) ui::SetCtrlVal(popup, HISTSET_PORT, "5432");
    }
    if (control == HISTSET_OK || control == HISTSET_CANCEL) {
      ok = control == HISTSET_OK;
      break;
    }
  }
  if (ok) {
    int on = 1, kind = 0;
    ui::GetCtrlVal(popup, HISTSET_ON, &on);
    ui::GetCtrlIndex(popup, HISTSET_KIND, &kind);
    s.enabled = on != 0;
    s.postgres = kind == 1;
    s.host = QString::fromStdString(Entry(popup, HISTSET_SERVER));
    bool number = false;
    const int port = QString::fromStdString(Entry(popup, HISTSET_PORT)).toInt(&number);
    s.port = number && port >= 1 && port <= 65535 ? port : 5432;
    s.database = QString::fromStdString(Entry(popup, HISTSET_DATABASE));
    s.user = QString::fromStdString(Entry(popup, HISTSET_USER));
    s.announced = true;
  }
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
  if (ok) Apply(w, s);
}

void CmHistoryOnOff(int, int, void* callbackData, int) {
  history::HistorySettings s = history::ReadSettings();
  s.enabled = !s.enabled;
  s.announced = true;  // said now
  Apply(WindowOf(callbackData), s);
}

void RegisterHistoryCallbacks() {
  ui::RegisterMenuCallbacks({
      {"CmHistory", &CmHistory},
      {"CmHistoryOnOff", &CmHistoryOnOff},
      {"CmHistorySettings", &CmHistorySettings},
  });
}

}  // namespace shell

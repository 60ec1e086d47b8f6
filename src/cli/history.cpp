// qd517ctl history: the entries of the device history, newest first; one
// entry in full; one entry's configuration as a configuration file.
#include "cli/history.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/json.h"
#include "cli/records.h"
#include "files/configfile.h"
#include "history/entry.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/store.h"
#include "model/operation_log.h"
#include "qd/version.h"

namespace cli {

namespace {

std::string Text(const QString& s) {
  // Texts that a terminal would take as commands are shown as '?'.
  std::string out = s.toStdString();
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

// One line on standard error, whatever the server's message spans.
void Tell(QString problem) {
  problem.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
  std::fprintf(stderr, "qd517ctl: history: %s\n", problem.simplified().toLocal8Bit().constData());
}

}  // namespace

HistoryRecording::HistoryRecording(model::Session& session) : session_(session) {
  QString problem;
  const history::Location where = history::ChosenLocation(problem);
  if (!problem.isEmpty()) Tell(problem + QStringLiteral("; nothing is recorded"));
  if (where.kind == history::Location::Kind::Off) return;
  const QString queue = history::QueueFolderOf(where);
  recorder_ = std::make_unique<history::Recorder>(
      where, QStringLiteral("qd517ctl ") + QLatin1String(qd::kVersion), [queue](const QString& p) {
        if (p.isEmpty()) return;
        Tell(p + QStringLiteral("; the entries wait in %1 and are written later")
                     .arg(QDir::toNativeSeparators(queue)));
      });
  session_.operationLog = recorder_.get();
}

HistoryRecording::~HistoryRecording() {
  session_.operationLog = nullptr;
}

namespace {

struct ListOptions {
  std::string tag, since;
  bool json = false;
};

// The open database of this run's location, or a message and nullptr.
std::unique_ptr<history::Store> OpenStore() {
  QString problem;
  const history::Location where = history::ChosenLocation(problem);
  if (!problem.isEmpty()) {
    Tell(problem);
    return nullptr;
  }
  if (where.kind == history::Location::Kind::Off) {
    Tell(QStringLiteral("the history is off (the user's settings or QD500NOVA_HISTORY)"));
    return nullptr;
  }
  history::EnsureApplication();
  auto store = std::make_unique<history::Store>(where);
  if (!store->Open(problem) && !store->IsOpen()) {
    Tell(problem);
    return nullptr;
  }
  if (store->Newer()) Tell(problem);  // readable all the same
  return store;
}

void TellWaiting() {
  QString problem;
  const history::Location where = history::ChosenLocation(problem);
  const QDir queue(history::QueueFolderOf(where));
  const auto n = queue.entryList({QStringLiteral("*.json")}, QDir::Files).size();
  if (n > 0)
    Tell(QStringLiteral("%1 entries wait in %2 to be written and are not listed")
             .arg(n)
             .arg(QDir::toNativeSeparators(queue.path())));
}

// --since DATE: YYYY-MM-DD (local midnight) or an ISO 8601 date and time.
bool SinceMs(const std::string& text, qint64& ms) {
  const QString t = QString::fromStdString(text);
  QDateTime when = QDateTime::fromString(t, Qt::ISODate);
  if (!when.isValid()) {
    const QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) return false;
    when = d.startOfDay();
  }
  ms = when.toMSecsSinceEpoch();
  return true;
}

QJsonObject Summary(const history::StoredEntry& e) {
  QJsonObject o = history::ToJson(e);
  o.remove(QStringLiteral("as_found"));
  o.remove(QStringLiteral("as_left"));
  return o;
}

int List(const ListOptions& o) {
  history::Filter filter;
  if (!o.since.empty() && !SinceMs(o.since, filter.sinceMs))
    throw UsageError("--since takes a date YYYY-MM-DD or a date and time YYYY-MM-DDTHH:MM");
  filter.tag = QString::fromStdString(o.tag);
  auto store = OpenStore();
  if (!store) return kExitLink;
  QVector<history::StoredEntry> entries;
  QString problem;
  if (!store->Entries(filter, entries, problem)) {
    Tell(problem);
    return kExitLink;
  }
  TellWaiting();
  if (o.json) {
    QJsonArray list;
    for (const auto& e : entries) list.append(Summary(e));
    return PrintJson(QJsonObject{{"entries", list}}) ? kExitOk : kExitLink;
  }
  for (const auto& e : entries)
    std::printf("%lld\t%s\t%s\t%s\t%s\t%s\t%s@%s\n", static_cast<long long>(e.id),
                Text(history::LocalTime(e)).c_str(), Text(e.kind).c_str(), Text(e.outcome).c_str(),
                Text(e.tag.isEmpty() ? QStringLiteral("-") : e.tag).c_str(), Text(e.port).c_str(),
                Text(e.osUser).c_str(), Text(e.host).c_str());
  return std::fflush(stdout) == 0 ? kExitOk : kExitLink;
}

std::optional<history::StoredEntry> Find(long long id) {
  auto store = OpenStore();
  if (!store) return std::nullopt;
  QString problem;
  auto e = store->Entry(id, problem);
  if (!e) Tell(problem.isEmpty() ? QStringLiteral("there is no entry %1").arg(id) : problem);
  return e;
}

void PrintState(const char* title, const std::optional<history::StoredState>& s) {
  if (!s) {
    std::printf("%s: -\n", title);
    return;
  }
  std::printf("%s:\n", title);
  if (!s->configLine.isEmpty())
    PrintRecord(files::ParseConfigLine(s->configLine.toStdString()).record);
  std::printf("words: %s\n", Text(s->words).c_str());
}

int Show(long long id, bool json) {
  const auto e = Find(id);
  if (!e) return kExitLink;
  if (json) {
    QJsonObject o = history::ToJson(*e);
    for (const char* role : {"as_found", "as_left"}) {
      const QJsonObject s = o.value(QLatin1String(role)).toObject();
      if (s.isEmpty()) continue;
      QJsonObject out = s;
      const QString line = s.value(QStringLiteral("config")).toString();
      out.insert(QStringLiteral("record"),
                 line.isEmpty()
                     ? QJsonValue()
                     : QJsonValue(RecordJson(files::ParseConfigLine(line.toStdString()).record)));
      o.insert(QLatin1String(role), out);
    }
    return PrintJson(o) ? kExitOk : kExitLink;
  }
  const auto line = [](const char* name, const QString& v) {
    std::printf("%s: %s\n", name, Text(v).c_str());
  };
  line("id", QString::number(e->id));
  line("time", history::LocalTime(*e));
  line("operation", e->kind);
  line("outcome", e->outcome);
  line("message", e->message);
  line("duration", QStringLiteral("%1 ms").arg(e->durationMs));
  line("user", e->osUser);
  line("host", e->host);
  line("port", e->port);
  line("program", e->program);
  line("file", e->sourceFile);
  line("tag", e->tag);
  line("descriptor", e->descriptor);
  line("factory words", e->factoryWords);
  PrintState("as found", e->found);
  PrintState("as left", e->left);
  return std::fflush(stdout) == 0 ? kExitOk : kExitLink;
}

int Export(long long id, const std::string& out, bool asFound) {
  const auto e = Find(id);
  if (!e) return kExitLink;
  const auto& state = asFound ? e->found : e->left;
  if (!state || state->configLine.isEmpty()) {
    Tell(QStringLiteral("entry %1 holds no configuration as %2")
             .arg(id)
             .arg(asFound ? QStringLiteral("found") : QStringLiteral("left")));
    return kExitLink;
  }
  const files::LoadedConfig loaded = files::ParseConfigLine(state->configLine.toStdString());
  return StoreOut(out, false, loaded.record, loaded.tripSupport);
}

}  // namespace

void AddHistoryCommand(CommandLine& cl) {
  auto o = std::make_shared<ListOptions>();
  auto id = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  auto out = std::make_shared<std::string>();
  auto found = std::make_shared<bool>(false);
  auto shown = std::make_shared<CLI::App*>(nullptr);
  auto exported = std::make_shared<CLI::App*>(nullptr);
  CLI::App& cmd =
      cl.Add("history", "list the device history, newest first; show or export an entry",
             Works::OnFiles, [o, id, json, out, found, shown, exported]() -> int {
               if ((*shown)->parsed()) return Show(IntegerOf(*id), *json);
               if ((*exported)->parsed()) return Export(IntegerOf(*id), *out, *found);
               return List(*o);
             });
  cmd.require_subcommand(0, 1);
  cmd.add_option("--tag", o->tag, "only the entries of devices with this tag")->type_name("TAG");
  cmd.add_option("--since", o->since, "only the entries from DATE (YYYY-MM-DD, local time) on")
      ->type_name("DATE");
  cmd.add_flag("--json", o->json, "print one JSON document instead");
  CLI::App* show =
      cmd.add_subcommand("show", "print entry ID in full: who, where, as found and as left");
  show->set_help_flag("-h,--help", "print this help and exit");
  show->add_option("ID", *id, "the entry's number, as the list gives it")
      ->required()
      ->check(IntegerIn(1, 0x7FFFFFFFFFFFFFFF, "an entry number from 1"));
  show->add_flag("--json", *json, "print one JSON document instead");
  CLI::App* exportCmd =
      cmd.add_subcommand("export", "store entry ID's configuration in a configuration file");
  exportCmd->set_help_flag("-h,--help", "print this help and exit");
  exportCmd->add_option("ID", *id, "the entry's number, as the list gives it")
      ->required()
      ->check(IntegerIn(1, 0x7FFFFFFFFFFFFFFF, "an entry number from 1"));
  exportCmd
      ->add_option("--out", *out, "the configuration file (*.qd5) to make, - for standard output")
      ->required()
      ->type_name("FILE");
  exportCmd->add_flag("--as-found", *found,
                      "the configuration the device held before the operation (default: as left)");
  *shown = show;
  *exported = exportCmd;
  cmd.footer(
      "Where the history is kept: the user's settings, or for one run QD500NOVA_HISTORY "
      "(postgresql://USER@HOST:PORT/DATABASE, the path of an SQLite file, or off); by default "
      "history.sqlite in the user's data folder. A PostgreSQL password comes from ~/.pgpass or "
      "PGPASSWORD. Columns of the list: ID, time, operation, outcome, tag, port, user@host.");
}

}  // namespace cli

#include "shell/comparewin_ui.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/commands_ui.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/transfer_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;
namespace mem = model::mem;

namespace {

// Items of the window's hidden text ring.
enum CompareText {
  kTitleDevice = 0,
  kTitleFile = 1,
  kTitleVerify = 2,
  kIdentical = 3,
  kDiffer = 4,
  kVerifyDiffers = 5,
  kHeadDevice = 6,
  kHeadFile = 7,
  kHeadSave = 8,
  kHeadSent = 9,
  kHeadField = 10,
  kHeadWord = 11,
  kTitleHistory = 12,
  kHeadHistory = 13,
  kAskFileTitle = 14,
  kAskFileCaption = 15,
  kTitleWithFile = 16,  // "%1" the title, "%2" the file
};

std::string Label(int panel, int control) {
  std::string text;
  ui::GetCtrlAttribute(panel, control, ui::ATTR_LABEL_TEXT, &text);
  return text;
}

template <size_t N>
void Items(const Window& w, int control, std::array<std::string, N>& out) {
  for (size_t i = 0; i < N; ++i)
    ui::GetLabelFromIndex(w.shell.MainPanel, control, static_cast<int>(i), &out[i]);
}

std::string Text(int panel, int item) {
  std::string text;
  ui::GetLabelFromIndex(panel, COMPARE_TEXTS, item, &text);
  return text;
}

std::string Hex(uint16_t w) {
  // Two characters of prefix, four digits and the end mark take 7 of the 8 bytes; 10 becomes
  // 0x000A.
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(w));
  return text;
}

}  // namespace

files::Image DeviceBase(const model::Session& s) {
  files::Image base{};
  for (int w = 0; w < 128; ++w) base[static_cast<size_t>(w)] = s.image[w];
  if (base[mem::CurrFullScale] != 0 || base[mem::VoltFullScale] != 0) return base;
  const uint16_t options = static_cast<uint16_t>((s.options.TripSupport ? mem::kOptTripOutput : 0) |
                                                 (s.options.EXSupport ? mem::kOptEx : 0));
  return files::FactoryImage(options, 10000, 20000,
                             s.options.Inp100mA ? mem::kInput100mA : mem::kInput1_5mA);
}

files::CompareTexts PanelCompareTexts(const Window& w) {
  using files::Field;
  files::CompareTexts t = files::EnglishCompareTexts();
  const int m = w.shell.MainPanel;
  constexpr struct {
    Field field;
    int control;
  } kLabels[] = {
      {Field::Tag, MAIN_TAG},
      {Field::Descr, MAIN_DESCR},
      {Field::MeasTask, MAIN_MEASTASK},
      {Field::InpUnit, MAIN_INPUNIT},
      {Field::MinInp, MAIN_MININP},
      {Field::MaxInp, MAIN_MAXINP},
      {Field::RippleSuppr, MAIN_RIPPLESUPPR},
      {Field::RespTime, MAIN_RESPTIME},
      {Field::OutpType, MAIN_OUTPTYPE},
      {Field::MinOutp, MAIN_MINOUTP},
      {Field::MaxOutp, MAIN_MAXOUTP},
      {Field::TrimZero, MAIN_TRIMZERO},
      {Field::TrimSpan, MAIN_TRIMSPAN},
      {Field::TripType, MAIN_TRIPTYPE},
      {Field::TripPoint, MAIN_TRIPPOINT},
      {Field::Hysteresis, MAIN_HYSTERESIS},
      {Field::EnergDel, MAIN_ENERGDEL},
      {Field::DeenergDel, MAIN_DEENERGDEL},
      {Field::AlarmFunction, MAIN_ALARMFUNCTION},
      {Field::PowerOff, MAIN_POWEROFF},
      {Field::Inversion, MAIN_INVERSION},
      {Field::LinTable, MAIN_LINEAR},
  };
  for (const auto& l : kLabels) t.name[static_cast<size_t>(l.field)] = Label(m, l.control);
  t.name[static_cast<size_t>(Field::LinFunkt)] = Label(w.shell.linearHandle, LINEAR_FUNCTION);
  Items(w, MAIN_OUTPTYPE, t.signalKind);
  Items(w, MAIN_RIPPLESUPPR, t.ripple);
  Items(w, MAIN_TRIPTYPE, t.tripType);
  Items(w, MAIN_ALARMFUNCTION, t.offOn);
  Items(w, MAIN_POWEROFF, t.powerOff);
  Items(w, MAIN_INVERSION, t.inversion);
  for (int i = 0; i < kLinearFunctions; ++i)
    t.function[static_cast<size_t>(i)] = w.shell.LinearText[i];
  return t;
}

void ShowComparison(Window& w, CompareKind kind, const files::Comparison& c,
                    const std::string& file) {
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), kResourceFile, COMPARE,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return;
  const int title = kind == CompareKind::Device    ? kTitleDevice
                    : kind == CompareKind::File    ? kTitleFile
                    : kind == CompareKind::History ? kTitleHistory
                                                   : kTitleVerify;
  std::string shownTitle = Text(popup, title);
  if (!file.empty()) {
    std::string named = Text(popup, kTitleWithFile);
    if (const auto at = named.find("%2"); at != std::string::npos)
      named.replace(at, 2, std::filesystem::path(file).filename().string());
    if (const auto at = named.find("%1"); at != std::string::npos) named.replace(at, 2, shownTitle);
    shownTitle = named;
  }
  ui::SetPanelAttribute(popup, ui::ATTR_TITLE, shownTitle);
  const std::string other = Text(popup, kind == CompareKind::File      ? kHeadFile
                                        : kind == CompareKind::History ? kHeadHistory
                                                                       : kHeadDevice);
  const std::string mine = Text(popup, kind == CompareKind::Verify ? kHeadSent : kHeadSave);
  const int summary = c.Identical()                 ? kIdentical
                      : kind == CompareKind::Verify ? kVerifyDiffers
                                                    : kDiffer;
  ui::SetCtrlVal(popup, COMPARE_SUMMARY, Text(popup, summary));

  std::vector<std::vector<std::string>> fields, words;
  for (const auto& f : c.fields) fields.push_back({f.name, f.a, f.b});
  for (const auto& d : c.words) words.push_back({std::to_string(d.word), Hex(d.a), Hex(d.b)});
  ui::SetTableCells(popup, COMPARE_FIELDS, {Text(popup, kHeadField), other, mine}, fields, 1);
  ui::SetTableCells(popup, COMPARE_WORDS, {Text(popup, kHeadWord), other, mine}, words, 1);
  // A verify compares words only.
  ui::SetCtrlAttribute(popup, COMPARE_FIELDS, ui::ATTR_VISIBLE,
                       kind == CompareKind::Verify ? 0 : 1);

  ui::InstallPopup(popup);
  for (;;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) break;
    if (panel == popup && control == COMPARE_CLOSE) break;
  }
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
}

void CmCompareWithDevice(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  model::Konfig device;
  files::Image words{};
  if (!transfer::ReadForCompare(w.session, w.session.edited, device, words))
    return;  // the link has said why
  const files::Comparison c =
      files::CompareWithDevice(device, words, w.session.edited, PanelCompareTexts(w));
  if (c.Identical()) {
    model::DeviceHolds(w.session, w.session.link.CommPort, w.session.edited);
  } else {
    model::DeviceDiffers(w.session, w.session.link.CommPort);
  }
  ShowComparison(w, CompareKind::Device, c);
}

void CmCompareWithFile(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  // The dialogs say that they choose what to compare with, not what to load.
  files::ListTexts texts;
  if (const int t = ui::LoadLocalizedPanel(0, kResourceFile, COMPARE, w.shell.LanguageFile, &w);
      t > 0) {
    texts = {Text(t, kAskFileTitle), Text(t, kAskFileCaption)};
    ui::DiscardPanel(t);
  }
  std::string path;
  if (!files::AskConfigFile(w, path, texts.title)) return;
  files::LoadedConfig loaded;
  if (!files::ChooseConfiguration(w, path, loaded, texts)) return;
  ShowComparison(w, CompareKind::File,
                 files::CompareRecords(loaded.record, w.session.edited, DeviceBase(w.session),
                                       PanelCompareTexts(w)),
                 path);
}

void CmSendAndVerify(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  if (SendAndShow(w) != transfer::SendResult::Sent) return;
  std::vector<files::WordDiff> differing;
  switch (transfer::VerifySend(w.session, differing)) {
    case transfer::VerifyResult::Verified:
      ReportDone(w, kTextVerified, PortName(w));
      return;
    case transfer::VerifyResult::ReadFailed:
      ReportDone(w, kTextNotVerified, PortName(w));
      return;
    case transfer::VerifyResult::Differs:
      break;
  }
  ReportDone(w, kTextNotVerified, PortName(w));
  files::Comparison c;
  c.words = differing;
  ShowComparison(w, CompareKind::Verify, c);
}

void RegisterCompareCallbacks() {
  // The strings are the names the commands are registered under, so renaming a function here does
  // not require a new string.
  ui::RegisterMenuCallbacks({
      {"CmCompareWithDevice", &CmCompareWithDevice},
      {"CmCompareWithFile", &CmCompareWithFile},
      {"CmSendAndVerify", &CmSendAndVerify},
  });
}

}  // namespace shell

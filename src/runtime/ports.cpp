#include "runtime/ports.h"

#include <string_view>

namespace runtime {

namespace {
constexpr std::string_view kRawScheme = "tcp://";
constexpr std::string_view kRfc2217Scheme = "rfc2217://";

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

bool IsNetworkEntry(const std::string& entry) {
  return StartsWith(entry, kRawScheme) || StartsWith(entry, kRfc2217Scheme);
}

std::optional<NetworkEntry> ParseNetworkEntry(const std::string& entry) {
  NetworkEntry e;
  std::string rest;
  if (StartsWith(entry, kRawScheme)) {
    rest = entry.substr(kRawScheme.size());
  } else if (StartsWith(entry, kRfc2217Scheme)) {
    e.kind = NetworkEntry::Kind::Rfc2217;
    rest = entry.substr(kRfc2217Scheme.size());
  } else {
    return std::nullopt;
  }
  const std::size_t colon = rest.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string host = rest.substr(0, colon);
  const std::string port = rest.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return std::nullopt;  // an IPv6 address needs its brackets
  }
  if (host.empty() || port.empty() || port.size() > 5) return std::nullopt;
  for (char c : host)
    if (c == '/' || c == ' ' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x21)
      return std::nullopt;
  int number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 65535) return std::nullopt;
  e.host = host;
  e.port = number;
  return e;
}

std::string NetworkServerText(const NetworkEntry& entry) {
  const bool v6 = entry.host.find(':') != std::string::npos;
  return (v6 ? "[" + entry.host + "]" : entry.host) + ":" + std::to_string(entry.port);
}

std::string NetworkEntryText(const NetworkEntry& entry) {
  return std::string(entry.kind == NetworkEntry::Kind::Raw ? kRawScheme : kRfc2217Scheme) +
         NetworkServerText(entry);
}

}  // namespace runtime

#include "runtime/resource_check.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace runtime {

namespace {

using u64 = std::uint64_t;

// Big-endian reads; callers check that the bytes lie inside the data.
u64 Be32(std::string_view d, u64 at) {
  const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + at;
  return (u64(p[0]) << 24) | (u64(p[1]) << 16) | (u64(p[2]) << 8) | u64(p[3]);
}
u64 Be16(std::string_view d, u64 at) {
  const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + at;
  return (u64(p[0]) << 8) | u64(p[1]);
}
u64 Byte(std::string_view d, u64 at) {
  return static_cast<unsigned char>(d[at]);
}

}  // namespace

// --- resource files ------------------------------------------------------------

// A compressed entry names the size it unpacks to, and Qt allocates that
// much before it unpacks: a damaged size would ask for gigabytes. Our
// forms and pictures unpack to a few kilobytes.
constexpr u64 kMaxUnpacked = 1u << 20;
constexpr u64 kZlib = 0x01, kZstd = 0x04;

bool UnpackedSizeOk(std::string_view payload, u64 flags) {
  if (flags & kZlib) return payload.size() >= 4 && Be32(payload, 0) <= kMaxUnpacked;
  if (!(flags & kZstd)) return true;
  // A zstd frame: magic, header descriptor, window byte unless the frame is
  // a single segment, a dictionary id of 0 to 4 bytes, then the content
  // size in 0 to 8 little-endian bytes (absent: unknown, which Qt refuses).
  if (payload.size() < 6 || Be32(payload, 0) != 0x28b52ffd) return false;
  const u64 descriptor = Byte(payload, 4);
  const u64 sizeFlag = descriptor >> 6, single = (descriptor >> 5) & 1;
  const u64 dictionaryBytes[] = {0, 1, 2, 4};
  const u64 sizeBytes[] = {single, 2, 4, 8};
  const u64 at = 5 + (single ? 0 : 1) + dictionaryBytes[descriptor & 3];
  const u64 n = sizeBytes[sizeFlag];
  if (n == 0 || at + n > payload.size()) return false;
  u64 unpacked = 0;
  for (u64 i = n; i-- > 0;) unpacked = (unpacked << 8) | Byte(payload, at + i);
  if (sizeFlag == 1) unpacked += 256;
  return unpacked <= kMaxUnpacked;
}
// Header: "qres", version, offsets of the tree, the data and the names (and
// from version 3 a flags word). The tree is an array of nodes from the root
// (node 0); a directory node names the run of its children, a file node the
// offset of its length-prefixed data.
bool ResourceFileIsSound(std::string_view d) {
  const u64 size = d.size();
  if (size < 20 || d.substr(0, 4) != "qres") return false;
  const u64 version = Be32(d, 4);
  if (version < 1 || version > 3) return false;
  const u64 tree = Be32(d, 8), data = Be32(d, 12), names = Be32(d, 16);
  if (version >= 3 && (size < 24 || (Be32(d, 20) & ~u64(0x5)) != 0)) return false;
  if (tree >= size || data >= size || names >= size) return false;
  const u64 nodeSize = version >= 2 ? 22 : 14;
  const u64 nodeCount = (size - tree) / nodeSize;
  if (nodeCount < 1) return false;
  // Names and folders as a program's resources have them: a file name of
  // 1 to 255 characters, a few folders deep. A damaged tree could otherwise
  // make a path of gigabytes. Qt builds paths from the names, so an empty
  // name, "." or ".." or one with a slash would name the folder it is in
  // (or another one): listing the folder would go round it for ever.
  constexpr u64 kMaxName = 255, kMaxDepth = 16;
  auto nameOk = [&](u64 off) {
    const u64 at = names + off;
    if (at + 6 > size) return false;
    const u64 length = Be16(d, at);
    if (length < 1 || length > kMaxName || at + 6 + 2 * length > size) return false;
    u64 dots = 0;
    for (u64 i = 0; i < length; ++i) {
      const u64 c = Be16(d, at + 6 + 2 * i);
      if (c == '/' || c == '\\' || c == 0) return false;
      dots += c == '.' ? 1 : 0;
    }
    return !(dots == length && length <= 2);
  };
  std::vector<std::pair<u64, u64>> pending{{0, 0}};  // node, depth
  std::vector<bool> seen(static_cast<std::size_t>(nodeCount), false);
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > kMaxDepth) return false;
    if (node >= nodeCount || seen[static_cast<std::size_t>(node)]) return false;
    seen[static_cast<std::size_t>(node)] = true;
    const u64 at = tree + node * nodeSize;
    if (at + nodeSize > size) return false;
    const u64 flags = Be16(d, at + 4);
    if (node != 0 && !nameOk(Be32(d, at))) return false;
    if (flags & 0x02) {
      const u64 count = Be32(d, at + 6), first = Be32(d, at + 10);
      if (count > nodeCount || first + count > nodeCount) return false;
      for (u64 i = 0; i < count; ++i) pending.emplace_back(first + i, depth + 1);
    } else {
      const u64 off = data + Be32(d, at + 10);
      if (off + 4 > size || off + 4 + Be32(d, off) > size) return false;
      if (!UnpackedSizeOk(d.substr(off + 4, Be32(d, off)), flags)) return false;
    }
  }
  return true;
}

// --- translation files ---------------------------------------------------------
// After a 16-byte magic come blocks of a tag byte, a 32-bit length and the
// bytes. Qt looks a text up by its hash in the Hashes block (pairs of hash
// and offset), then reads the message at that offset in the Messages block
// as a run of tagged fields up to an end tag; the Contexts block is a hash
// table of context names; NumerusRules are small byte programs.

namespace {

constexpr unsigned char kQmMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                        0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

enum Block : unsigned {
  kContexts = 0x2f,
  kHashes = 0x42,
  kMessages = 0x69,
  kNumerusRules = 0x88,
  kDependencies = 0x96
};

enum Field : unsigned {
  kEnd = 1,
  kTranslation = 3,
  kObsolete1 = 5,
  kSourceText = 6,
  kContext = 7,
  kComment = 8
};

// Every message start the hash table names, walked field by field; a
// position already known to lead to an end tag is not walked again, so
// overlapping messages cost no more than the block's size.
bool MessagesAreSound(std::string_view hashes, std::string_view messages) {
  if (hashes.size() % 8 != 0) return false;
  const u64 size = messages.size();
  std::vector<bool> good(static_cast<std::size_t>(size), false);
  std::vector<u64> walked;
  for (u64 entry = 0; entry < hashes.size(); entry += 8) {
    u64 at = Be32(hashes, entry + 4);
    walked.clear();
    for (;;) {
      if (at >= size) return false;
      if (good[static_cast<std::size_t>(at)]) break;
      walked.push_back(at);
      const u64 field = Byte(messages, at++);
      if (field == kEnd) break;
      if (at + 4 > size) return false;
      const u64 length = Be32(messages, at);
      at += 4;
      if (field == kObsolete1) continue;
      if (field != kTranslation && field != kSourceText && field != kContext && field != kComment)
        return false;
      if (field == kTranslation && length % 2 != 0) return false;  // UTF-16 text
      if (length > size - at) return false;
      at += length;
    }
    for (u64 p : walked) good[static_cast<std::size_t>(p)] = true;
  }
  return true;
}

// A table of 16-bit offsets, each zero or the start of a list of
// length-prefixed names ended by a zero length.
bool ContextsAreSound(std::string_view c) {
  const u64 size = c.size();
  if (size < 2) return false;
  const u64 tableSize = Be16(c, 0);
  if (tableSize == 0 || 2 + 2 * tableSize > size) return false;
  for (u64 g = 0; g < tableSize; ++g) {
    const u64 off = Be16(c, 2 + 2 * g);
    if (off == 0) continue;
    u64 at = 2 + 2 * tableSize + 2 * off;
    for (;;) {
      if (at >= size) return false;
      const u64 length = Byte(c, at++);
      if (length == 0) break;
      if (length > size - at) return false;
      at += length;
    }
  }
  return true;
}

// Rules of one or more comparisons (operator byte, one operand, two for a
// range) joined by and, or and new-rule bytes.
bool NumerusRulesAreSound(std::string_view r) {
  constexpr u64 kOpMask = 0x07, kBetween = 0x04, kAnd = 0xfd, kOr = 0xfe, kNewRule = 0xff;
  const u64 size = r.size();
  u64 at = 0;
  while (at < size) {
    const u64 op = Byte(r, at);
    if ((op & 0x80) || (op & kOpMask) == 0 || (op & kOpMask) > kBetween) return false;
    at += (op & kOpMask) == kBetween ? 3 : 2;
    if (at > size) return false;
    if (at == size) return true;
    const u64 join = Byte(r, at++);
    if ((join != kAnd && join != kOr && join != kNewRule) || at == size) return false;
  }
  return true;
}

}  // namespace

bool LanguageFileIsSound(std::string_view d) {
  const u64 size = d.size();
  if (size < sizeof kQmMagic || std::memcmp(d.data(), kQmMagic, sizeof kQmMagic) != 0) return false;
  // The blocks as Qt walks them: a zero tag or length ends the walk, and
  // where a block comes twice the later one counts.
  std::string_view hashes, messages, contexts, rules;
  for (u64 at = sizeof kQmMagic; at + 5 < size;) {
    const u64 tag = Byte(d, at);
    const u64 length = Be32(d, at + 1);
    at += 5;
    if (tag == 0 || length == 0) break;
    if (length > size - at) return false;
    const std::string_view block = d.substr(at, length);
    if (tag == kHashes) hashes = block;
    if (tag == kMessages) messages = block;
    if (tag == kContexts) contexts = block;
    if (tag == kNumerusRules) rules = block;
    // A dependency makes Qt load a further file by the name it gives.
    if (tag == kDependencies) return false;
    at += length;
  }
  if (!contexts.empty() && !ContextsAreSound(contexts)) return false;
  return NumerusRulesAreSound(rules) && MessagesAreSound(hashes, messages);
}

}  // namespace runtime

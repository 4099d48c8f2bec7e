#include "platform/sys/FileClaim.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/sys/FileClaimOs.h"

namespace sys {

namespace {

constexpr std::uint64_t kMul1 = 0x9e3779b97f4a7c15ull;
constexpr std::uint64_t kMul2 = 0xc2b2ae3d27d4eb4full;

std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

std::uint64_t Load(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The last avalanche, so that a change of one byte reaches every bit of the value.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace

// Sixteen bytes a step, two words each multiplied in: a hash for telling a changed file, fast
// enough that a save does not feel it, not one for keeping secrets.
void StampHash::Words(const unsigned char* p, std::size_t pairs) {
  std::uint64_t h = state_;
  for (std::size_t i = 0; i < pairs; ++i, p += 16) {
    h = (Rotl(h + Load(p) * kMul1, 31) ^ Load(p + 8)) * kMul2;
  }
  state_ = h;
}

void StampHash::Add(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  length_ += n;
  if (pendingSize_ > 0) {
    const std::size_t take = std::min(n, sizeof pending_ - pendingSize_);
    std::memcpy(pending_ + pendingSize_, p, take);
    pendingSize_ += take;
    p += take;
    n -= take;
    if (pendingSize_ < sizeof pending_) return;
    Words(pending_, 1);
    pendingSize_ = 0;
  }
  Words(p, n / 16);
  pendingSize_ = n % 16;
  std::memcpy(pending_, p + n - pendingSize_, pendingSize_);
}

std::uint64_t StampHash::Value() const {
  unsigned char last[16] = {};
  std::memcpy(last, pending_, pendingSize_);
  const std::uint64_t h = (Rotl(state_ + Load(last) * kMul1, 31) ^ Load(last + 8)) * kMul2;
  return Mix(h ^ length_);
}

FileStamp StampOfRead(const std::filesystem::path& path, std::string_view bytes) {
  StampHash hash;
  hash.Add(bytes);
  return StampOfWritten(path, hash);
}

FileStamp StampOfWritten(const std::filesystem::path& path, const StampHash& written) {
  FileStamp s;
  s.exists = true;
  s.size = written.Length();
  s.hash = written.Value();
  if (const std::optional<claim::FileFacts> facts = claim::FactsOf(path)) {
    s.modifiedNs = facts->modifiedNs;
    s.id = facts->id;
  }
  return s;
}

FileStamp StampOf(const std::filesystem::path& path) {
  const std::optional<claim::FileFacts> facts = claim::FactsOf(path);
  if (!facts || !facts->regular) return {};
  const std::optional<std::uint64_t> hash = claim::HashOfFile(path);
  if (!hash) return {};
  FileStamp s;
  s.exists = true;
  s.size = facts->size;
  s.modifiedNs = facts->modifiedNs;
  s.id = facts->id;
  s.hash = *hash;
  return s;
}

bool ChangedSince(const std::filesystem::path& path, const FileStamp& stamp) {
  const std::optional<claim::FileFacts> now = claim::FactsOf(path);
  // A file that was not there when it was read and is there now is another program's.
  if (!stamp.exists) return now.has_value();
  if (!now) return false;
  if (!now->regular || now->size != stamp.size) return true;
  if (now->modifiedNs == stamp.modifiedNs && now->id == stamp.id) return false;
  // Touched, or replaced: the bytes tell. A file that cannot be read any more is not the one
  // that was read.
  const std::optional<std::uint64_t> hash = claim::HashOfFile(path);
  return !hash || *hash != stamp.hash;
}

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
  // Joined as the system's own names: a Windows name is UTF-16, and no narrow copy loses it.
  std::filesystem::path name(".");
  name += file.filename();
  name += ".lock";
  return file.parent_path() / name;
}

std::string LockText(const LockHolder& holder) {
  return std::to_string(holder.pid) + "\n" + holder.user + "\n" + holder.host + "\n";
}

LockHolder ParseLockText(std::string_view text) {
  std::istringstream in{std::string(text)};
  LockHolder holder;
  std::string pid;
  std::getline(in, pid);
  std::getline(in, holder.user);
  std::getline(in, holder.host);
  try {
    holder.pid = std::stol(pid);
  } catch (const std::exception&) {
    holder.pid = 0;  // half written, or not this program's: the lock stands all the same
  }
  // Names are shown in a message: a line break or a carriage return of a foreign file goes.
  for (std::string* name : {&holder.user, &holder.host})
    if (const std::size_t cut = name->find('\r'); cut != std::string::npos) name->resize(cut);
  return holder;
}

}  // namespace sys

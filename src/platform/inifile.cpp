#include "platform/inifile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/apppaths.h"

namespace qs {

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The section name of a header line, or nothing when the line is no header.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  std::string_view name = line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
  return Trim(name);
}

// The key of a key=value line, or nothing when the line has no "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < bytes.size()) {
    size_t start = i;
    while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') ++i;
    lines.emplace_back(bytes, start, i - start);
    if (i < bytes.size() && bytes[i] == '\r') {
      ++i;
      if (i < bytes.size() && bytes[i] == '\n') ++i;
    } else if (i < bytes.size()) {
      ++i;
    }
  }
  return lines;
}

// Reads the whole file. A missing file (or folder) gives nothing; any other failure raises.
std::optional<std::string> ReadFile(const fs::path& path, const std::u16string& name,
                                    const char16_t* failure) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return std::nullopt;
  auto fail = [&]() { return EIniFileException(failure + name); };
  if (ec || st.type() == fs::file_type::directory) throw fail();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fail();
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw fail();
  return bytes;
}

// Writes through a temporary file in the same folder, so a failed write leaves the old
// file as it was; falls back to writing in place when the folder refuses new files.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::path target = path;
  // Write the file a link points at (even one not made yet), so the link survives.
  for (int hops = 0; fs::symlink_status(target, ec).type() == fs::file_type::symlink; ++hops) {
    fs::path next = fs::read_symlink(target, ec);
    if (ec || hops == 40) return false;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  // A file that exists keeps its write protection and its permissions.
  const fs::file_status old = fs::status(target, ec);
  const bool exists = fs::exists(old);
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;
  fs::path tmp = target;
  tmp += ".tmp~" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.close();
      if (exists) fs::permissions(tmp, old.permissions(), ec);
      if (out) {
        fs::rename(tmp, target, ec);
        if (!ec) return true;
      }
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

// Where a key stands: the header of the first section of that name, the key's line in
// that section, and the section's last non-empty line. Reading and writing both go by it,
// so a value is read from the very line a write would replace.
struct Location {
  std::optional<size_t> header, keyLine;
  size_t lastInSection = 0;
};

Location Locate(const std::vector<std::string>& lines, std::string_view section,
                std::string_view key) {
  Location at;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionOf(lines[i])) {
      if (at.header) break;
      if (SameName(*name, section)) {
        at.header = i;
        at.lastInSection = i;
      }
      continue;
    }
    if (!at.header) continue;
    if (!Trim(lines[i]).empty()) at.lastInSection = i;
    auto k = KeyOf(lines[i]);
    if (k && SameName(*k, key)) {
      at.keyLine = i;
      break;
    }
  }
  return at;
}

}  // namespace

TIniFile::TIniFile(std::u16string FileName) : fileName_(std::move(FileName)) {}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 std::string_view Default) const {
  std::optional<std::string> bytes = ReadFile(WideToPath(fileName_), fileName_, u"Unable to read ");
  if (!bytes) return std::string(Default);
  const std::vector<std::string> lines = SplitLines(*bytes);
  const Location at = Locate(lines, Section, Key);
  if (!at.keyLine) return std::string(Default);
  const std::string& line = lines[*at.keyLine];
  std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
  return std::string(value.substr(0, MaxValueLength));
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key,
                           std::string_view Value) {
  const std::u16string failure = u"Unable to write to " + fileName_;
  if (Value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw EIniFileException(failure);
  fs::path path = WideToPath(fileName_);
  std::optional<std::string> bytes = ReadFile(path, fileName_, u"Unable to write to ");
  std::vector<std::string> lines = bytes ? SplitLines(*bytes) : std::vector<std::string>();
  const Location at = Locate(lines, Section, Key);
  const std::optional<size_t> header = at.header, keyLine = at.keyLine;
  const size_t lastInSection = at.lastInSection;

  if (keyLine) {
    // Keep the key as it is spelt in the file; only the value changes.
    std::string& line = lines[*keyLine];
    std::string spelt(Trim(std::string_view(line).substr(0, line.find('='))));
    line = spelt + "=" + std::string(Value);
  } else {
    std::string entry = std::string(Key) + "=" + std::string(Value);
    if (header) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInSection + 1), entry);
    } else {
      lines.push_back("[" + std::string(Section) + "]");
      lines.push_back(entry);
    }
  }

  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  if (!WriteFile(path, out)) throw EIniFileException(failure);
}

}  // namespace qs

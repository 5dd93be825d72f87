#include "core/platform/Settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/base/Utf8.h"

namespace korv {

Settings Settings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("Não foi possível ler o arquivo de configuração " + file.string() + ".");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

Settings Settings::Parse(const std::string& text) {
  Settings s;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(line.substr(1, line.size() - 2));
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    s.values_[section + "/" + Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
  }
  return s;
}

std::optional<std::string> Settings::value(const std::string& section, const std::string& key) const {
  const auto it = values_.find(section + "/" + key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::value(const std::string& section, const std::string& key, const std::string& fallback) const {
  return value(section, key).value_or(fallback);
}

}  // namespace korv

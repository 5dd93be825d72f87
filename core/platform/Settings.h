#pragma once
// The settings file of a program folder (KORVMensal38.ini): sections of
// "key=value" lines. Holds what must not live in the code: the database
// credentials, addresses, folders.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace korv {

class Settings {
 public:
  // Throws std::runtime_error naming the file when it cannot be read.
  static Settings Load(const std::filesystem::path& file);
  static Settings Parse(const std::string& text);

  std::optional<std::string> value(const std::string& section, const std::string& key) const;
  std::string value(const std::string& section, const std::string& key, const std::string& fallback) const;

 private:
  std::map<std::string, std::string> values_;  // "section/key" → value
};

}  // namespace korv

#pragma once
// The two database accounts: the maintenance account that compacts the file
// and the working account of the session. Their values live in the settings
// file; the working account is assembled at run time from an alphabet and two
// tables of positions, as the workgroup file expects.
#include <optional>
#include <string>

#include "core/platform/Settings.h"

namespace korv {

struct Credentials {
  std::string user;
  std::string password;
};

// nullopt when the settings lack the values or they are malformed.
std::optional<Credentials> MaintenanceCredentials(const Settings& settings);
std::optional<Credentials> WorkingCredentials(const Settings& settings);

}  // namespace korv

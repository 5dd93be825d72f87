#pragma once
// The workgroup file (KORVMensal38.mdw): the accounts allowed to open the
// database, one per line as "user:salt:iterations:hash" with a salted
// PBKDF2-HMAC-SHA-256 hash in hexadecimal. No password is kept in the clear.
#include <filesystem>
#include <vector>

#include "core/acesso/Credentials.h"

namespace korv {

void WriteWorkgroup(const std::filesystem::path& file, const std::vector<Credentials>& accounts);

// True when the file holds the account with that password. Throws
// std::runtime_error naming the file when the account's line is damaged.
bool WorkgroupAccepts(const std::filesystem::path& file, const Credentials& account);

}  // namespace korv

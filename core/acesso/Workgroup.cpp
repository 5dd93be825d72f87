#include "core/acesso/Workgroup.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/base/Decimal.h"
#include "core/db/AtomicFile.h"

namespace korv {

namespace {

constexpr int kIterations = 100000;
// Far above what any file of ours holds, low enough to never hang the start.
constexpr int kMaxIterations = 10000000;

std::string Hex(const unsigned char* data, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 0xF]);
  }
  return out;
}

std::string Hash(const std::string& password, const std::string& salt, int iterations) {
  unsigned char out[32];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), sizeof out, out) != 1)
    throw std::runtime_error("falha ao calcular o resumo da senha");
  return Hex(out, sizeof out);
}

}  // namespace

void WriteWorkgroup(const std::filesystem::path& file, const std::vector<Credentials>& accounts) {
  AtomicFile atomic(file);
  {
    std::ofstream out(atomic.temporaryPath());
    for (const auto& a : accounts) {
      unsigned char raw[16];
      if (RAND_bytes(raw, sizeof raw) != 1) throw std::runtime_error("falha ao gerar o sal da senha");
      const auto salt = Hex(raw, sizeof raw);
      out << a.user << ':' << salt << ':' << kIterations << ':' << Hash(a.password, salt, kIterations) << '\n';
    }
    if (!out.flush()) throw std::runtime_error("não foi possível gravar " + file.string());
  }
  atomic.commit();
}

bool WorkgroupAccepts(const std::filesystem::path& file, const Credentials& account) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string user, salt, iterations, hash;
    if (!std::getline(fields, user, ':') || !std::getline(fields, salt, ':') ||
        !std::getline(fields, iterations, ':') || !std::getline(fields, hash))
      continue;
    if (user != account.user) continue;
    const auto count = ParseDecimal(iterations, 1, kMaxIterations);
    if (!count)
      throw std::runtime_error("O arquivo de contas " + file.string() + " está danificado: \"" + iterations +
                               "\" não é um número de iterações.");
    const auto expected = Hash(account.password, salt, static_cast<int>(*count));
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
  }
  return false;
}

}  // namespace korv

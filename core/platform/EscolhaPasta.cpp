#include "core/platform/EscolhaPasta.h"

#include <algorithm>
#include <system_error>

#include "core/base/Utf8.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

void Ordena(std::vector<std::string>& nomes) {
  std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
    const auto ma = Maiusculas(a), mb = Maiusculas(b);
    return ma != mb ? ma < mb : a < b;
  });
}

}  // namespace

EscolhaPasta::EscolhaPasta(std::vector<Volume> volumes, const fs::path& pasta, FiltroArquivo filtro)
    : volumes_(std::move(volumes)), filtro_(std::move(filtro)) {
  if (!mostraPasta(pasta).empty()) mostraPasta(fs::absolute(pasta).root_path());
}

std::string EscolhaPasta::textoUnidade() const {
  if (unidade_ < volumes_.size()) return Maiusculas(volumes_[unidade_].pontoMontagem.string());
  return Maiusculas(pasta_.root_path().string());
}

std::string EscolhaPasta::escolheUnidade(std::size_t indice) {
  if (indice >= volumes_.size()) return {};
  return mostraPasta(volumes_[indice].pontoMontagem);
}

std::string EscolhaPasta::entraPasta(std::size_t indice) {
  if (indice >= pastas_.size()) return {};
  if (pastas_[indice] == kPastaAcima) return mostraPasta(pasta_.parent_path());
  return mostraPasta(pasta_ / pastas_[indice]);
}

std::string EscolhaPasta::mostraPasta(const fs::path& pasta) {
  const auto alvo = fs::absolute(pasta).lexically_normal();
  std::error_code erro;
  fs::directory_iterator it(alvo, fs::directory_options::skip_permission_denied, erro);
  if (erro) return "Não foi possível ler a pasta " + alvo.string() + ": " + erro.message() + ".";
  std::vector<std::string> pastas;
  std::vector<std::string> arquivos;
  for (; it != fs::directory_iterator(); it.increment(erro)) {
    if (erro) break;
    std::error_code tipo;
    auto nome = it->path().filename().string();
    if (it->is_directory(tipo))
      pastas.push_back(std::move(nome));
    else if (filtro_ && !tipo && it->is_regular_file(tipo) && filtro_(nome))
      arquivos.push_back(std::move(nome));
  }
  Ordena(pastas);
  Ordena(arquivos);
  pasta_ = alvo.has_relative_path() && !alvo.has_filename() ? alvo.parent_path() : alvo;
  if (pasta_.has_relative_path()) pastas.insert(pastas.begin(), kPastaAcima);
  pastas_ = std::move(pastas);
  arquivos_ = std::move(arquivos);
  const auto volume = VolumeDaPasta(volumes_, pasta_);
  const auto achado = std::find_if(volumes_.begin(), volumes_.end(),
                                   [&](const Volume& v) { return v.pontoMontagem == volume.pontoMontagem; });
  unidade_ = static_cast<std::size_t>(achado - volumes_.begin());
  return {};
}

}  // namespace korv

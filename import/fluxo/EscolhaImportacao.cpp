#include "import/fluxo/EscolhaImportacao.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "import/arquivo/NomeImportavel.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

void Ordena(std::vector<std::string>& nomes) {
  std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
    const auto ma = Maiusculas(a), mb = Maiusculas(b);
    return ma != mb ? ma < mb : a < b;
  });
}

std::string Motivo(const fs::path& pasta, const std::error_code& erro) {
  return "Não foi possível ler a pasta " + pasta.string() + ": " + erro.message() + ".";
}

}  // namespace

ConteudoOrigem LeOrigem(const fs::path& pasta, std::string_view exercicio) {
  ConteudoOrigem conteudo;
  fs::directory_iterator it(pasta, fs::directory_options::skip_permission_denied, conteudo.erro);
  if (conteudo.erro) return conteudo;
  for (std::error_code erro; it != fs::directory_iterator(); it.increment(erro)) {
    if (erro) break;
    std::error_code tipo;
    const auto nome = it->path().filename().string();
    if (it->is_directory(tipo))
      conteudo.pastas.push_back(nome);
    else if (!tipo && it->is_regular_file(tipo) && NomeImportavel(nome, exercicio))
      conteudo.arquivos.push_back(nome);
  }
  Ordena(conteudo.pastas);
  Ordena(conteudo.arquivos);
  return conteudo;
}

EscolhaImportacao::EscolhaImportacao(std::vector<Volume> volumes, const fs::path& pasta, std::string exercicio)
    : volumes_(std::move(volumes)), exercicio_(std::move(exercicio)) {
  if (!mostraPasta(pasta).empty()) mostraPasta(pasta.root_path());
}

std::string EscolhaImportacao::escolheUnidade(std::size_t indice) {
  if (indice >= volumes_.size()) return {};
  return mostraPasta(volumes_[indice].pontoMontagem);
}

std::string EscolhaImportacao::entraPasta(std::size_t indice) {
  if (indice >= pastas_.size()) return {};
  if (pastas_[indice] == kPastaAcima) return mostraPasta(pasta_.parent_path());
  return mostraPasta(pasta_ / pastas_[indice]);
}

std::string EscolhaImportacao::mostraPasta(const fs::path& pasta) {
  const auto alvo = fs::absolute(pasta).lexically_normal();
  auto conteudo = LeOrigem(alvo, exercicio_);
  if (conteudo.erro) return Motivo(alvo, conteudo.erro);
  pasta_ = alvo.has_relative_path() && !alvo.has_filename() ? alvo.parent_path() : alvo;
  pastas_ = std::move(conteudo.pastas);
  if (pasta_.has_relative_path()) pastas_.insert(pastas_.begin(), kPastaAcima);
  arquivos_ = std::move(conteudo.arquivos);
  nome_.clear();
  const auto volume = VolumeDaPasta(volumes_, pasta_);
  const auto achado = std::find_if(volumes_.begin(), volumes_.end(),
                                   [&](const Volume& v) { return v.pontoMontagem == volume.pontoMontagem; });
  unidade_ = static_cast<std::size_t>(achado - volumes_.begin());
  return {};
}

void EscolhaImportacao::escolheArquivo(std::size_t indice) {
  if (indice < arquivos_.size()) nome_ = arquivos_[indice];
}

std::size_t EscolhaImportacao::arquivoEscolhido() const {
  return static_cast<std::size_t>(std::find(arquivos_.begin(), arquivos_.end(), nome_) - arquivos_.begin());
}

bool EscolhaImportacao::okHabilitado() const { return !Trim(nome_).empty(); }

fs::path EscolhaImportacao::arquivo() const { return pasta_ / fs::path(Trim(nome_)); }

}  // namespace korv

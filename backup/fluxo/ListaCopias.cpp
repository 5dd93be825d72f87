#include "backup/fluxo/ListaCopias.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "backup/arquivo/NomeCopia.h"

namespace korv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUltimaColunaChave = "In_Retificadora";
constexpr std::size_t kInicioVersao = 17;
constexpr std::size_t kLarguraVersao = 11;

std::string LeLinha(std::istream& entrada) {
  std::string linha;
  std::getline(entrada, linha);
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha;
}

}  // namespace

const std::vector<std::string>& ListaCopias::titulos() {
  static const std::vector<std::string> titulos = {"CNPJ",           "Mês/ano", "Nome Empresarial", "Situação",
                                                   "Data do Evento", "Tipo",    "Arquivo",          "Versão"};
  return titulos;
}

std::string ListaCopias::texto(const ItemCopia& item, int coluna) {
  const auto& c = item.colunas;
  switch (coluna) {
    case 0: return c.cnpj;
    case 1: return c.mesAno;
    case 2: return c.nome;
    case 3: return c.situacao;
    case 4: return c.dataEvento;
    case 5: return c.tipo;
    case 6: return item.arquivo.filename().string();
    default: return item.versao;
  }
}

ListaCopias::ListaCopias(const Database& db) try : nomes_(db) {
  auto todas = ColunasCopia(db.columns("DECLARACAO"));
  const auto ultima = std::find_if(todas.begin(), todas.end(),
                                   [](const ColunaCopia& c) { return c.nome == kUltimaColunaChave; });
  if (ultima == todas.end()) throw ErroListaCopias(kErroTabelaDeclaracao);
  colunas_.assign(todas.begin(), ultima + 1);
  auto nomes = std::make_shared<std::vector<std::string>>();
  for (const auto& c : colunas_) nomes->push_back(c.nome);
  chave_ = std::move(nomes);
} catch (const ErroListaCopias&) {
  throw;
} catch (const std::exception&) {
  throw ErroListaCopias(kErroTabelaDeclaracao);
}

std::vector<ItemCopia> ListaCopias::le(const fs::path& pasta) {
  std::vector<fs::path> arquivos;
  std::error_code erro;
  for (fs::directory_iterator it(pasta, fs::directory_options::skip_permission_denied, erro), fim;
       !erro && it != fim; it.increment(erro)) {
    std::error_code tipo;
    if (it->is_regular_file(tipo) && NomeCopiaListavel(it->path().filename().string())) arquivos.push_back(it->path());
  }
  std::sort(arquivos.begin(), arquivos.end());
  std::vector<ItemCopia> itens;
  for (const auto& arquivo : arquivos)
    if (auto item = leArquivo(arquivo)) itens.push_back(std::move(*item));
  return itens;
}

std::optional<ItemCopia> ListaCopias::leArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  const auto cabecalho = LeLinha(entrada);
  const auto linha = LeLinha(entrada);
  if (!entrada || cabecalho.size() < kInicioVersao + kLarguraVersao || !linha.starts_with("01")) return std::nullopt;
  std::vector<Value> valores;
  std::size_t posicao = 2;
  try {
    for (const auto& coluna : colunas_) {
      const auto largura = static_cast<std::size_t>(coluna.largura);
      if (posicao + largura > linha.size()) return std::nullopt;
      valores.push_back(DecodificaCampo(coluna, std::string_view(linha).substr(posicao, largura)));
      posicao += largura;
    }
  } catch (const ErroCopia&) {
    return std::nullopt;
  }
  const Row row(chave_, std::move(valores));
  ItemCopia item;
  item.arquivo = arquivo;
  item.versao = cabecalho.substr(kInicioVersao, kLarguraVersao);
  item.cnpj = row.trimmed("Nu_CNPJ");
  item.inMofg = row.trimmed("In_mofg");
  item.situacao = row.trimmed("In_Situacao_Especial");
  item.dataEvento = row.trimmed("Da_Evento");
  item.retificadora = row.flag("In_Retificadora");
  item.colunas = nomes_.colunas(row);
  return item;
}

}  // namespace korv

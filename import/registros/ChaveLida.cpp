/*
 * Cuts a dictionary record's first 70 characters into the key's parts by fixed 1-based positions,
 * trimming each part and turning the writer's zero fillers into empty strings. It then compares
 * one key with R01's identity, or a credit's key with its debit's. Each check returns the first
 * failing code.
 */
#include "import/registros/ChaveLida.h"

#include "core/base/Utf8.h"

namespace korv {

namespace {

std::string Parte(std::string_view r, std::size_t posicao, std::size_t largura) {
  // Positions are 1-based. A start past the end gives an empty part, and a part the line cuts
  // short is kept short: on a 20-character line, mofg (18, 6) holds just 3 characters.
  return posicao - 1 < r.size() ? std::string(r.substr(posicao - 1, largura)) : std::string{};
}

// The writer's filler for "none" reads back as empty.
std::string SemNenhum(std::string valor, std::string_view nenhum) {
  return valor == nenhum ? std::string{} : Trim(valor);
}

}  // namespace

ChaveLida ChaveLida::Le(std::string_view r) {
  ChaveLida c;
  c.tipo = Parte(r, 1, 3);
  c.cnpj = Parte(r, 4, 14);
  c.mofg = Parte(r, 18, 6);
  c.situacao = Parte(r, 24, 1);
  c.evento = Parte(r, 25, 8);
  c.grupo = Trim(Parte(r, 33, 2));
  c.receita = Trim(Parte(r, 35, 6));
  c.periodicidade = Trim(Parte(r, 41, 1));
  c.ano = Trim(Parte(r, 42, 4));
  c.mes = Trim(Parte(r, 46, 2));
  // The filler is compared before trimming, so only the exact filler becomes empty; a day of "  "
  // is trimmed to empty as well.
  c.dia = SemNenhum(Parte(r, 48, 2), "00");
  c.estabelecimento = SemNenhum(Parte(r, 50, 6), "000000");
  c.incorporacao = SemNenhum(Parte(r, 56, 14), "00000000000000");
  c.quotas = SemNenhum(Parte(r, 70, 1), "0");
  return c;
}

std::optional<std::string> ConfereIdentidade(const ChaveLida& c, const IdentidadeDeclaracao& r01) {
  if (c.cnpj != r01.cnpj) return "900230";
  if (c.mofg != r01.mofg) return "900240";
  if (c.situacao != r01.situacao) return "900260";
  if (c.evento != r01.evento) return "900270";
  return std::nullopt;
}

std::optional<std::string> ConfereChaveCredito(const ChaveLida& credito, const ChaveLida& debito) {
  // The second character of the type tells the family: "R11" to "R16" are month credits. Every
  // other type takes the shorter list of checks, with its own codes.
  const bool mes = credito.tipo.size() == 3 && credito.tipo[1] == '1';
  if (mes) {
    if (credito.grupo != debito.grupo) return "900540";
    if (credito.tipo != "R16" && credito.receita != debito.receita) return "900550";
    if (credito.periodicidade != debito.periodicidade) return "900560";
    if (credito.ano != debito.ano) return "900590";
    if (credito.mes != debito.mes) return "900580";
    if (credito.dia != debito.dia) return "900570";
    if ((debito.grupo == "03" || debito.grupo == "09") && credito.estabelecimento != debito.estabelecimento)
      return "900600";
    return std::nullopt;
  }
  if (credito.grupo != debito.grupo) return "900920";
  if (credito.receita != debito.receita) return "900930";
  if (credito.periodicidade != debito.periodicidade) return "900950";
  if (credito.ano != debito.ano) return "900990";
  if (credito.mes != debito.mes) return "900980";
  return std::nullopt;
}

}  // namespace korv

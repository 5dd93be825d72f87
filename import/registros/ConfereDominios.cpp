/*
 * Checks the domain of each data field of an imported record, choosing the rules by record number
 * and running them on values that were already read. RegrasDaFicha picks a fixed table of column
 * and check pairs. Lidos indexes the record's values by column name, together with the layout
 * number of the column's first field. ConfereDominios runs every rule whose column holds a value,
 * passing a Contexto so a check can read sibling columns and the reference tables. It returns the
 * failures sorted by field number, and each check returns an empty code when its value passes.
 */
#include "import/registros/ConfereDominios.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Utf8.h"
#include "core/base/texto/Texto.h"
#include "core/regras/RegrasDarf.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"
#include "delivery/dicionario/PercursoCampos.h"

namespace korv {

namespace {

// The generic domain failure; checks that have a code of their own return that code instead.
constexpr std::string_view kFalha = "900020";

// The record's stored values by column, each with the layout number of the
// field it came from.
class Lidos {
 public:
  // Both indexes cover columns 0 … ultCpoTabela, so a value whose position lies beyond that range
  // is dropped, and a column that no field maps to keeps layout number 0.
  Lidos(const FichaLayout& ficha, const RegistroLido& lido) {
    const auto colunas = static_cast<std::size_t>(ficha.ultCpoTabela) + 1;
    std::vector<int> campoDaColuna(colunas, 0);
    PercorreCampos(ficha, colunas, [&](const CampoPercorrido& c) {
      // Only the first field walked for a column gives that column its number, because a non-zero
      // entry is never overwritten; fields with a negative column give none.
      if (c.coluna >= 0 && campoDaColuna[static_cast<std::size_t>(c.coluna)] == 0)
        campoDaColuna[static_cast<std::size_t>(c.coluna)] = c.linha->ordem;
    });
    // A later value for the same column replaces an earlier one.
    std::vector<const ColunaLida*> ultimo(colunas, nullptr);
    for (const auto& v : lido.valores)
      if (static_cast<std::size_t>(v.posicao) < colunas) ultimo[static_cast<std::size_t>(v.posicao)] = &v;
    // Entries go in column order, one for each column that received a value, so valores_ never
    // holds two entries for one position.
    for (std::size_t i = 0; i < colunas; ++i)
      if (ultimo[i]) valores_.push_back({ultimo[i]->coluna, campoDaColuna[i], &ultimo[i]->valor});
  }

  struct Campo {
    std::string_view coluna;
    int numero = 0;
    const ValorLido* valor = nullptr;
  };

  // A linear search by column name, where the first matching entry wins; a missing column gives
  // null, which ConfereDominios treats as nothing to check.
  const Campo* campo(std::string_view coluna) const {
    for (const auto& c : valores_)
      if (c.coluna == coluna) return &c;
    return nullptr;
  }
  // Empty when the column is absent or when its value does not hold a string, such as a money
  // amount.
  std::string texto(std::string_view coluna) const {
    const auto* c = campo(coluna);
    const auto* s = c ? std::get_if<std::string>(c->valor) : nullptr;
    return s ? *s : std::string{};
  }

 private:
  std::vector<Campo> valores_;
};

struct Contexto {
  const ReferenciasImportacao& refs;
  const Lidos& lidos;
  bool quota;  // R31: the quota's own code for the DARF's revenue code
};

// The failure's code, or empty when the value is in its domain.
using Checa = std::string_view (*)(const Contexto&, const ValorLido&);

// One domain check bound to a column name; within a field, failures are raised in the order the
// tables below list them.
struct Regra {
  std::string_view coluna;
  Checa checa;
};

// Values that are not strings read as empty, so a text check sees an amount as a blank field.
std::string Texto(const ValorLido& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string{};
}

// Accepts ASCII letters and the code points 0xC0–0xFF; for example U+00E7 passes and U+00D7 does
// not.
bool Letra(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  // Latin-1 letters, without the multiplication and division signs.
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

// Decodes the text to code points with ParaCaracteres and fails on the first one that is not a
// letter, a digit, a space or one of `sinais`; empty text passes.
bool SoCaracteres(std::string_view texto, std::u32string_view sinais) {
  for (const char32_t c : ParaCaracteres(texto))
    if (!Letra(c) && !(c >= U'0' && c <= U'9') && c != U' ' && sinais.find(c) == std::u32string_view::npos)
      return false;
  return true;
}

std::string_view Nome(const Contexto&, const ValorLido& v) {
  // Names and addresses may hold letters, digits and spaces, plus only these punctuation signs.
  return SoCaracteres(Texto(v), U"/,.-@:&*+_<>!'?") ? "" : kFalha;
}

std::string_view Email(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  // A space fails here even though SoCaracteres would accept it; an empty value passes.
  return t.find(' ') == std::string::npos && SoCaracteres(t, U".@-_") ? "" : kFalha;
}

std::string_view Numerico(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  // A blank value passes; otherwise SoDigitos must hold, so "12a" fails with the generic code.
  return t.empty() || SoDigitos(t) ? "" : kFalha;
}

// Unlike UfOuBranco, this check passes a blank state to ufValida as it is.
std::string_view Uf(const Contexto& c, const ValorLido& v) { return c.refs.ufValida(Texto(v)) ? "" : kFalha; }

std::string_view UfOuBranco(const Contexto& c, const ValorLido& v) { return Texto(v).empty() ? "" : Uf(c, v); }

std::string_view Cpf(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  return t.empty() || ValidaCPF(t) ? "" : kFalha;
}

// Not filled in yet: the writer writes zeros for it.
std::string_view NaturezaJuridica(const Contexto& c, const ValorLido& v) {
  const auto t = Texto(v);
  // find_first_not_of gives npos both for "0000" and for an empty value, so both of them skip the
  // table lookup.
  const bool vazia = t.find_first_not_of('0') == std::string::npos;
  return vazia || c.refs.naturezaJuridicaExiste(t) ? "" : kFalha;
}

std::string_view Grupo(const Contexto& c, const ValorLido& v) { return c.refs.grupoExiste(Texto(v)) ? "" : kFalha; }

std::string_view Receita(const Contexto& c, const ValorLido& v) { return c.refs.receitaExiste(Texto(v)) ? "" : kFalha; }

std::string_view Periodicidade(const Contexto& c, const ValorLido& v) {
  return c.refs.periodicidadeExiste(Texto(v)) ? "" : kFalha;
}

std::string_view Dia(const Contexto& c, const ValorLido& v) {
  const auto t = Texto(v);
  // Against an unknown periodicity only the periodicity fails.
  const auto periodicidade = c.lidos.texto("In_Periodicidade");
  // A blank day passes. With an unknown periodicity the day is not looked up, because the
  // periodicity rule already fails on its own column.
  if (t.empty() || !c.refs.periodicidadeExiste(periodicidade)) return "";
  return c.refs.diaExiste(periodicidade, t) ? "" : kFalha;
}

std::string_view Mes(const Contexto& c, const ValorLido& v) {
  const auto t = Texto(v);
  return t.empty() || c.refs.mesExiste(t) ? "" : kFalha;
}

std::string_view Trimestre(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  // The value must be exactly one character from '1' to '4', so "01" fails on its size.
  return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '4') ? "" : kFalha;
}

std::string_view TipoDebito(const Contexto& c, const ValorLido& v) {
  return c.refs.tipoDebitoExiste(Texto(v)) ? "" : kFalha;
}

std::string_view Quotas(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  // One character from '0' to '3', or blank.
  return t.empty() || (t.size() == 1 && t[0] >= '0' && t[0] <= '3') ? "" : kFalha;
}

// A DDMMAAAA date: valid, and of this century.
std::string_view Data(const std::string& d) {
  // VerificaData gives an empty result for a valid date; any other result becomes the generic
  // failure.
  if (!VerificaData(d).empty()) return kFalha;
  // The year sits at offset 4 of DDMMAAAA and is compared as text, which orders four-digit years
  // correctly: "15031999" gives "1999" < "2000", so the code is 900915.
  return d.substr(4, 4) < "2000" ? "900915" : "";
}

std::string_view DataOuBranco(const Contexto&, const ValorLido& v) {
  const auto t = Texto(v);
  return t.empty() ? "" : Data(t);
}

// Unlike DataOuBranco, a blank period fails here, because Data rejects it.
std::string_view PeriodoDarf(const Contexto&, const ValorLido& v) { return Data(Texto(v)); }

std::string_view VencimentoDarf(const Contexto& c, const ValorLido& v) {
  const auto vencimento = Texto(v);
  // A due date that fails Data returns that failure before any comparison is made.
  if (const auto codigo = Data(vencimento); !codigo.empty()) return codigo;
  const auto periodo = c.lidos.texto("Da_Periodo_Apuracao");
  // An invalid period is reported by PeriodoDarf on its own column, so the comparison is skipped
  // here.
  if (!Data(periodo).empty()) return "";
  // Compares the AAAAMMDD forms as text: a due date of 10012020 against a period of 31012020 gives
  // "20200110" < "20200131", so the code is 900778.
  return InverteData(vencimento, DateFlip::ToYearFirst) < InverteData(periodo, DateFlip::ToYearFirst) ? "900778" : "";
}

std::string_view Obrigatorio(const Contexto&, const ValorLido& v) { return Texto(v).empty() ? "900165" : ""; }

std::string_view CnpjCpfDarf(const Contexto& c, const ValorLido& v) {
  // A blank value gives 900165 first; only a filled value reaches the CPF/CNPJ digit check.
  if (const auto codigo = Obrigatorio(c, v); !codigo.empty()) return codigo;
  return ValidaCPFouCNPJ(Texto(v)) ? "" : "900466";
}

std::string_view ReceitaDarf(const Contexto& c, const ValorLido& v) {
  if (c.refs.raizReceitaExiste(Texto(v))) return "";
  // An unknown revenue root takes a different code for record 31, a choice that ConfereDominios
  // sets in Contexto.
  return c.quota ? "900940" : "900630";
}

std::string_view ReferenciaDarf(const Contexto& c, const ValorLido& v) {
  // Reads the revenue code from its sibling column Co_Receita; only this one result of
  // CodigoReferenciaDarf raises 900651.
  return CodigoReferenciaDarf(c.lidos.texto("Co_Receita"), Texto(v)) == "001585" ? "900651" : "";
}

bool AcimaDeZero(const ValorLido& v) {
  const auto* m = std::get_if<Money>(&v);
  // A value that does not hold Money, such as a string, does not count as above zero and fails.
  return m && *m > Money{};
}

std::string_view DeducaoAcimaDeZero(const Contexto&, const ValorLido& v) { return AcimaDeZero(v) ? "" : "900706"; }
std::string_view CompensacaoAcimaDeZero(const Contexto&, const ValorLido& v) { return AcimaDeZero(v) ? "" : "900905"; }
std::string_view SuspensaoAcimaDeZero(const Contexto&, const ValorLido& v) { return AcimaDeZero(v) ? "" : "900910"; }

// The process types each credit's list offers.
std::string_view TipoEntre(const Contexto& c, const ValorLido& v, std::string_view tipos) {
  const auto t = Texto(v);
  // The type must be one character, appear in `tipos` and have a name in the reference table; for
  // example "2" fails in every list below.
  return t.size() == 1 && tipos.find(t[0]) != std::string_view::npos && !c.refs.nomeTipoProcesso(t).empty() ? ""
                                                                                                            : "900725";
}
std::string_view TipoCompensacaoComDarf(const Contexto& c, const ValorLido& v) { return TipoEntre(c, v, "0134"); }
std::string_view TipoCompensacaoSemDarf(const Contexto& c, const ValorLido& v) { return TipoEntre(c, v, "135"); }
std::string_view TipoParcelamento(const Contexto& c, const ValorLido& v) { return TipoEntre(c, v, "015"); }

std::string_view ProcessoJudicial(const Contexto& c, const ValorLido& v) {
  // The check is inverted: a process number that the references flag as impeded fails, and any
  // other number passes.
  return c.refs.processoJudicialImpedido(Texto(v)) ? "901030" : "";
}

// Record 02: text fields keep to the name alphabet, contact numbers keep to digits, and the legal
// nature must be in its table unless it is zeroed.
constexpr Regra kEmpresa[] = {
    {"No_Nome_Empresarial", Nome},
    {"Co_Natureza_Juridica", NaturezaJuridica},
    {"No_Logradouro", Nome},
    {"Nu_Numero", Nome},
    {"No_Complemento", Nome},
    {"No_Bairro", Nome},
    {"No_Municipio", Nome},
    {"Co_UF_Logradouro", Uf},
    {"Nu_CEP_UF_Logradouro", Numerico},
    {"Nu_DDD_Logradouro", Numerico},
    {"Nu_Telefone", Numerico},
    {"Nu_DDD_Fax", Numerico},
    {"Nu_Fax", Numerico},
    {"Nu_Caixa_Postal", Numerico},
    {"Co_UF_Caixa_Postal", UfOuBranco},
    {"Nu_CEP_Caixa_Postal", Numerico},
    {"No_Email", Email},
};

// Record 03: both people's CPFs may be blank, and so may the accountant's UF.
constexpr Regra kRepresentantes[] = {
    {"Nu_CPF_Representante", Cpf},
    {"No_Representante", Nome},
    {"Nu_DDD_Telefone_Representante", Numerico},
    {"Nu_Telefone_Representante", Numerico},
    {"Nu_Ramal_Representante", Numerico},
    {"Nu_DDD_Fax_Representante", Numerico},
    {"Nu_Fax_Representante", Numerico},
    {"No_Email_Representante", Email},
    {"Nu_CPF_Responsavel", Cpf},
    {"No_Responsavel", Nome},
    {"Co_UF_CRC_Responsavel", UfOuBranco},
    {"Nu_DDD_Telefone_Responsavel", Numerico},
    {"Nu_Telefone_Responsavel", Numerico},
    {"Nu_Ramal_Responsavel", Numerico},
    {"Nu_DDD_Fax_Responsavel", Numerico},
    {"Nu_Fax_Responsavel", Numerico},
    {"No_Email_Responsavel", Email},
};

// Records 10 and 20. Dia reads In_Periodicidade through Lidos, so its check does not depend on the
// order in which the columns arrive.
constexpr Regra kDebito[] = {
    {"In_Grupo_Tributo", Grupo},
    {"Co_Receita", Receita},
    {"In_Periodicidade", Periodicidade},
    {"In_Dia_Apuracao", Dia},
    {"In_Mes_Apuracao", Mes},
    {"In_Trimestre_Apuracao", Trimestre},
    {"Nu_CNPJ_Estabelecimento", Numerico},
    {"In_Debito_SCP", TipoDebito},
    {"Nu_Qtd_Quotas", Quotas},
};

// Rules of a DARF payment; VencimentoDarf and ReferenciaDarf read sibling columns through Lidos.
constexpr Regra kPagamento[] = {
    {"Da_Periodo_Apuracao", PeriodoDarf}, {"Nu_CNPJ_DARF", CnpjCpfDarf},     {"Co_Receita", ReceitaDarf},
    {"Da_Vencimento", VencimentoDarf},    {"Nu_Referencia", ReferenciaDarf},
};

// Record 16 only requires the CNPJ to be filled in, without the digit check that payments apply.
constexpr Regra kDeducao[] = {
    {"Da_Periodo_Apuracao", PeriodoDarf},
    {"Nu_CNPJ_DARF", Obrigatorio},
    {"Da_Vencimento", VencimentoDarf},
    {"Va_Deducao_Debito", DeducaoAcimaDeZero},
};

constexpr Regra kCompensacaoComDarf[] = {
    {"In_Tipo_processo", TipoCompensacaoComDarf},
    {"Va_Compensado_Debito", CompensacaoAcimaDeZero},
};

constexpr Regra kCompensacaoSemDarf[] = {
    {"In_Tipo_processo", TipoCompensacaoSemDarf},
    {"Va_Compensado_Debito", CompensacaoAcimaDeZero},
};

// Suspension dates may be blank, unlike the dates of a DARF.
constexpr Regra kSuspensao[] = {
    {"Va_Suspenso_Debito", SuspensaoAcimaDeZero}, {"Nu_Processo", ProcessoJudicial}, {"Co_UF", UfOuBranco},
    {"Da_Periodo_Apuracao", DataOuBranco},        {"Da_Vencimento", DataOuBranco},
};

// Instalment amounts share the suspension's failure code, 900910.
constexpr Regra kParcelamento[] = {
    {"In_Tipo_processo", TipoParcelamento},
    {"Va_Parcelado_Debito", SuspensaoAcimaDeZero},
};

// Maps record numbers to rule tables, with several numbers sharing one table; any other number has
// no rules.
std::span<const Regra> RegrasDaFicha(std::string_view ficha) {
  if (ficha == "02") return kEmpresa;
  if (ficha == "03") return kRepresentantes;
  if (ficha == "10" || ficha == "20") return kDebito;
  if (ficha == "11" || ficha == "21" || ficha == "31") return kPagamento;
  if (ficha == "12" || ficha == "22" || ficha == "32") return kCompensacaoComDarf;
  if (ficha == "13" || ficha == "23" || ficha == "33") return kCompensacaoSemDarf;
  if (ficha == "14" || ficha == "24") return kSuspensao;
  if (ficha == "15" || ficha == "25") return kParcelamento;
  if (ficha == "16") return kDeducao;
  return {};
}

}  // namespace

std::vector<FalhaCampo> ConfereDominios(const FichaLayout& ficha, const RegistroLido& lido,
                                        const ReferenciasImportacao& refs) {
  std::vector<FalhaCampo> falhas;
  const auto regras = RegrasDaFicha(ficha.numero);
  // When there is no rule table, there is nothing to check and the result has no failures.
  if (regras.empty()) return falhas;
  const Lidos lidos(ficha, lido);
  // Only record 31 switches ReceitaDarf to its quota code.
  const Contexto contexto{refs, lidos, ficha.numero == "31"};
  for (const auto& regra : regras) {
    const auto* campo = lidos.campo(regra.coluna);
    // A column absent from the record is not checked, so no rule here can flag it as missing.
    if (!campo) continue;
    if (const auto codigo = regra.checa(contexto, *campo->valor); !codigo.empty())
      falhas.push_back({campo->numero, std::string(codigo), {}});
  }
  // The sort is stable, so the failures of one field keep the order of the rule table.
  std::stable_sort(falhas.begin(), falhas.end(),
                   [](const FalhaCampo& a, const FalhaCampo& b) { return a.campo < b.campo; });
  return falhas;
}

}  // namespace korv

// The field rules of "Dados Iniciais": which fields are enabled, which rows
// the lists offer and the values the rules impose.
#include <algorithm>

#include "declarations/cadastro/DadosIniciais.h"
#include "declarations/cadastro/JanelasAno.h"

namespace korv {

namespace {

// True when valor equals any of the codes; an empty codes list gives false.
bool Um(const std::string& valor, std::initializer_list<const char*> codigos) {
  return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return valor == c; });
}

constexpr int kAnoSemOpcoes = 2025;

}  // namespace

// With somente true only the listed codes are kept, and with false all the others are kept. For
// example, {"8","9"} with false drops forms 8 and 9.
void DadosIniciais::oferece(Campo campo, std::initializer_list<const char*> codigos, bool somente) {
  auto& lista = oferecidas_[campo];
  lista.clear();
  for (const auto& o : todas_[campo])
    if (Um(o.valor, codigos) == somente) lista.push_back(o);
}

bool DadosIniciais::qualificacaoPublica() const { return Um(v_.qualificacao, {"09", "10"}); }

// An empty start day counts as day 01, the start of the month.
std::string DadosIniciais::diaEfetivo() const { return v_.dia.empty() ? "01" : v_.dia; }

void DadosIniciais::regraInativa() {
  habilitado_[Inativa] = JanelaInativa(ano_);
  if (!habilitado_[Inativa]) v_.inativa = false;
}

void DadosIniciais::regraSimples() {
  habilitado_[OptanteSimples] = JanelaSimplesNacional(ano_, mes_, v_.inativa);
  if (!habilitado_[OptanteSimples]) v_.simples = false;
}

// Simples forces CPRB on and locks it. Otherwise CPRB is open only inside the Simples window and
// outside the public qualifications 09 and 10.
void DadosIniciais::regraCprb() {
  if (v_.simples) {
    v_.cprb = true;
    habilitado_[OptanteCprb] = false;
    return;
  }
  habilitado_[OptanteCprb] = !qualificacaoPublica() && JanelaSimplesNacional(ano_, mes_, v_.inativa);
  if (!habilitado_[OptanteCprb]) v_.cprb = false;
}

void DadosIniciais::regraScp() {
  habilitado_[Scp] = !qualificacaoPublica() && !v_.inativa && !v_.simples;
  if (!habilitado_[Scp]) v_.scp = false;
}

// Simples narrows the list to 07 and sets it; without Simples an empty qualification defaults to
// 07.
void DadosIniciais::regraQualificacao() {
  if (v_.simples) {
    oferece(Qualificacao, {"07"}, true);
    v_.qualificacao = "07";
    habilitado_[Qualificacao] = false;
    return;
  }
  ofereceTodas(Qualificacao);
  habilitado_[Qualificacao] = true;
  if (v_.qualificacao.empty()) v_.qualificacao = "07";
}

// The order of the branches matters. The year 2025 or later, inactivity and Simples take form 9
// before qualification 10 takes form 8. Otherwise forms 8 and 9 leave the list, and an empty form,
// 8 or 9 becomes 1.
void DadosIniciais::regraForma() {
  habilitado_[FormaTributacao] = false;
  if (ano_ >= kAnoSemOpcoes || v_.inativa || v_.simples) {
    oferece(FormaTributacao, {"9"}, true);
    v_.forma = "9";
  } else if (v_.qualificacao == "10") {
    oferece(FormaTributacao, {"8"}, true);
    v_.forma = "8";
  } else {
    oferece(FormaTributacao, {"8", "9"}, false);
    habilitado_[FormaTributacao] = true;
    if (Um(v_.forma, {"", "8", "9"})) v_.forma = "1";
  }
}

void DadosIniciais::regraBalanco() {
  // This reads the form, so it depends on regraForma having run; only form 1 keeps the box.
  habilitado_[BalancoSuspensao] = v_.forma == "1";
  if (!habilitado_[BalancoSuspensao]) v_.balanco = false;
}

void DadosIniciais::regraRegime() {
  habilitado_[Regime] =
      ano_ < kAnoSemOpcoes && Um(v_.qualificacao, {"03", "07", "08", "11", "12"}) && Um(v_.forma, {"0", "1", "5"});
  if (!habilitado_[Regime]) v_.regime = "0";
}

void DadosIniciais::regraSituacao() {
  habilitado_[Situacao] = true;
  // From 2025 every situation is listed, but 4 is imposed.
  if (ano_ >= kAnoSemOpcoes) {
    ofereceTodas(Situacao);
    v_.situacao = "4";
    return;
  }
  const bool geral = !qualificacaoPublica() && !v_.simples;
  // A start after day 01, such as day 15, limits the situations. General companies lose 2, while
  // public or Simples ones get only 1, locked.
  if (diaEfetivo() != "01") {
    if (geral) {
      oferece(Situacao, {"2"}, false);
      if (Um(v_.situacao, {"", "2"})) v_.situacao = "0";
    } else {
      oferece(Situacao, {"1"}, true);
      v_.situacao = "1";
      habilitado_[Situacao] = false;
    }
  } else if (geral) {
    if (!Um(v_.forma, {"4", "5"})) {
      ofereceTodas(Situacao);
    } else {
      oferece(Situacao, {"2"}, false);
      if (Um(v_.situacao, {"", "2"})) v_.situacao = "0";
    }
  } else {
    oferece(Situacao, {"2", "3"}, false);
    if (Um(v_.situacao, {"", "2", "3"})) v_.situacao = "0";
  }
}

void DadosIniciais::regraOpcao() { habilitado_[OpcaoMp] = JanelaOpcaoMp(ano_, mes_, v_.situacao); }

void DadosIniciais::regraVariacoes() {
  if (v_.simples || v_.inativa) {
    ofereceTodas(Variacoes);
    v_.variacoes = "0";
    habilitado_[Variacoes] = false;
    return;
  }
  habilitado_[Variacoes] = true;
  // variacoesAceita_ holds the last accepted choice. When that choice falls outside the rows now
  // offered it becomes 4 before being copied into v_.variacoes.
  if (mes_ == 1 || Um(v_.situacao, {"1", "2", "3"})) {
    oferece(Variacoes, {"0", "3", "5"}, false);
    if (Um(variacoesAceita_, {"", "0", "3", "5"})) variacoesAceita_ = "4";
  } else if (v_.situacao == "4") {
    oferece(Variacoes, {"3", "4", "5"}, true);
    if (!Um(variacoesAceita_, {"3", "4", "5"})) variacoesAceita_ = "4";
  } else if (v_.situacao == "0") {
    ofereceTodas(Variacoes);
    v_.variacoes = "0";
    habilitado_[Variacoes] = false;
    return;
  } else {
    ofereceTodas(Variacoes);
  }
  v_.variacoes = variacoesAceita_;
}

// The situation rule, and the variations when it changed the situation.
void DadosIniciais::regraSituacaoEVariacoes() {
  // Variations are recomputed only when the situation actually moved, so an accepted variation
  // survives an unchanged situation.
  const auto antes = v_.situacao;
  regraSituacao();
  if (v_.situacao != antes) regraVariacoes();
}

// From 2025 the listed fields are locked, overriding whatever the rules enabled. Qualification,
// rectification and receipt keep the state the rules gave them.
void DadosIniciais::travas2025() {
  if (ano_ < kAnoSemOpcoes) return;
  for (Campo c : {DiaInicial, FormaTributacao, Regime, Situacao, OptanteSimples, Inativa, OptanteCprb, Scp,
                  BalancoSuspensao, OpcaoMp, Variacoes})
    habilitado_[c] = false;
}

}  // namespace korv

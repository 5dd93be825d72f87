#include "core/navegacao/Navegacao.h"

#include <array>

#include "core/base/Utf8.h"
#include "core/base/texto/Mascaras.h"
#include "core/consultas/Consultas.h"
#include "core/estado/IdentificacaoExibida.h"
#include "core/mensagens/Mensagens.h"
#include "core/navegacao/DebitosDoGrupo.h"

namespace korv {

namespace {

constexpr std::array<const char*, 13> kNomesGrupos = {
    "IRPJ", "IRRF", "IPI",  "IOF",  "CSLL", "PIS/PASEP", "COFINS", "CPMF", "CIDE",
    "RET/Pagamento Unificado de Tributos", "CSRF", "COSIRF", "Contribuições Previdenciárias"};

std::string CodigoGrupo(int g) { return (g < 10 ? "0" : "") + std::to_string(g); }

No Folha(const char* texto, Tela tela, const std::string& grupo, ContextoCredito contexto = ContextoCredito::Nenhum) {
  return No{texto, tela, grupo, contexto, {}};
}

No GrupoDoMes(int g, bool comDebitos) {
  const auto grupo = CodigoGrupo(g);
  No no{kNomesGrupos[g - 1], Tela::ListaDebitos, grupo, ContextoCredito::Nenhum, {}};
  if (!comDebitos) return no;
  constexpr auto c = ContextoCredito::DebitoMes;
  No corrente{"Débito Corrente", Tela::Nenhuma, grupo, ContextoCredito::Nenhum, {}};
  corrente.filhos.push_back(Folha("Valor do Débito", Tela::ValorDebito, grupo));
  corrente.filhos.push_back(Folha("Pagamento", Tela::Pagamento, grupo, c));
  corrente.filhos.push_back(Folha("Compensações", Tela::Compensacoes, grupo, c));
  if (grupo == "09") corrente.filhos.push_back(Folha("Dedução com DARF", Tela::DeducaoDarf, grupo, c));
  if (grupo != "10") corrente.filhos.push_back(Folha("Parcelamento", Tela::Parcelamento, grupo, c));
  corrente.filhos.push_back(Folha("Suspensão", Tela::Suspensao, grupo, c));
  corrente.filhos.push_back(Folha("Demonstrativo do Saldo a Pagar do Débito", Tela::DemonstrativoSaldo, grupo, c));
  no.filhos.push_back(std::move(corrente));
  no.filhos.push_back(Folha("Demais Débitos", Tela::ListaDebitos, grupo));
  return no;
}

No GrupoDoTrimestre(const char* nome, const std::string& grupo, bool comDebitos) {
  No no{nome, Tela::ListaTrimestreAnterior, grupo, ContextoCredito::Nenhum, {}};
  if (!comDebitos) return no;
  constexpr auto c = ContextoCredito::DebitoTrimestreAnterior;
  No corrente{"Débito Corrente", Tela::Nenhuma, grupo, ContextoCredito::Nenhum, {}};
  corrente.filhos.push_back(Folha("Valor do Débito", Tela::ValorDebito, grupo));
  corrente.filhos.push_back(Folha("Pagamento do Trimestre Anterior", Tela::Pagamento, grupo, c));
  corrente.filhos.push_back(Folha("Compensações do Trimestre Anterior", Tela::Compensacoes, grupo, c));
  corrente.filhos.push_back(Folha("Suspensão", Tela::Suspensao, grupo, c));
  corrente.filhos.push_back(
      Folha("Demonstrativo do Saldo a Pagar do Débito em Quotas", Tela::DemonstrativoQuotas, grupo, c));
  No quotas{"Quotas", Tela::ListaQuotas, grupo, ContextoCredito::Nenhum, {}};
  No quota{"Quota Corrente", Tela::Nenhuma, grupo, ContextoCredito::Nenhum, {}};
  quota.filhos.push_back(Folha("Pagamento da Quota", Tela::Pagamento, grupo, ContextoCredito::Quota));
  quota.filhos.push_back(Folha("Compensações da Quota", Tela::Compensacoes, grupo, ContextoCredito::Quota));
  quotas.filhos.push_back(std::move(quota));
  corrente.filhos.push_back(std::move(quotas));
  corrente.filhos.push_back(Folha("Demonstrativo do Saldo do Débito", Tela::DemonstrativoSaldoDebito, grupo, c));
  corrente.filhos.push_back(Folha("Parcelamento", Tela::Parcelamento, grupo, c));
  corrente.filhos.push_back(Folha("Demonstrativo do Saldo a Pagar do Débito", Tela::DemonstrativoSaldo, grupo, c));
  no.filhos.push_back(std::move(corrente));
  return no;
}

bool EhCredito(Tela t) {
  return t == Tela::Pagamento || t == Tela::Compensacoes || t == Tela::Parcelamento || t == Tela::Suspensao ||
         t == Tela::DeducaoDarf;
}

}  // namespace

bool TrimestreAnteriorAplica(const DeclaracaoCorrente& d) {
  const auto m = d.mes();
  return Trim(d.situacaoEspecial) != "0" || m == "03" || m == "06" || m == "09" || m == "12";
}

std::vector<Pasta> MontaPastas(const Database&, const DeclaracaoCorrente& d, const ContadoresDebito& contadores) {
  const bool ano2025 = d.ano() == "2025";
  const bool trimestre = TrimestreAnteriorAplica(d);
  std::vector<Pasta> pastas;
  pastas.push_back({TipoPasta::Cadastro,
                    "Cadastro",
                    {Folha("Dados Iniciais", Tela::DadosIniciais, ""),
                     Folha("Dados Cadastrais do Estabelecimento Matriz", Tela::DadosCadastrais, ""),
                     Folha("Dados dos Responsáveis pela Pessoa Jurídica", Tela::DadosResponsaveis, "")}});
  if (!ano2025) {
    Pasta debitos{TipoPasta::DebitosCreditos, "Débitos/Créditos", {}};
    for (int g = 1; g <= 13; ++g) debitos.nos.push_back(GrupoDoMes(g, contadores.mes[g - 1] > 0));
    pastas.push_back(std::move(debitos));
  }
  if (trimestre)
    pastas.push_back({TipoPasta::TrimestreAnterior,
                      "Trimestre Anterior",
                      {GrupoDoTrimestre("IRPJ", "01", contadores.trimestreAnteriorIrpj > 0),
                       GrupoDoTrimestre("CSLL", "05", contadores.trimestreAnteriorCsll > 0)}});
  Pasta resumo{TipoPasta::Resumo, "Resumo", {}};
  if (!ano2025) resumo.nos.push_back(Folha("Débitos/Créditos", Tela::ResumoMes, ""));
  if (trimestre) resumo.nos.push_back(Folha("Trimestre Anterior", Tela::ResumoTrimestreAnterior, ""));
  pastas.push_back(std::move(resumo));
  return pastas;
}

std::string IdentificacaoDebitoCorrente(const DeclaracaoCorrente& declaracao, const DebitoCorrente& debito) {
  return IdentificacaoExibida(debito.grupo, debito.cnpjEstabelecimento, debito.cnpjIncorporacaoAparado, declaracao.cnpj);
}

std::string RotuloDebitoCorrente(const DeclaracaoCorrente& declaracao, const DebitoCorrente& debito) {
  std::string rotulo = Trim(debito.noPa) + " / " + ApplyMask(Trim(debito.receita), kMaskRevenueCode);
  if (const auto id = IdentificacaoDebitoCorrente(declaracao, debito); !id.empty()) rotulo += " / " + id;
  return rotulo;
}

std::string RotuloQuotaCorrente(const QuotaCorrente& quota) {
  return quota.id == 0 ? std::string{} : Trim(quota.numero) + "ª Quota";
}

std::optional<int> AvisoBloqueio(const No& no, TipoPasta pasta, const DeclaracaoCorrente& d,
                                 const DebitoCorrente& debito) {
  if (pasta == TipoPasta::DebitosCreditos && EhCredito(no.tela) && debito.saldoEmQuotas) return 1;
  if ((no.tela == Tela::ListaTrimestreAnterior || no.tela == Tela::ResumoTrimestreAnterior) && d.optanteSimples &&
      d.mes() != "03")
    return 2;
  if ((no.tela == Tela::ListaDebitos || no.tela == Tela::ResumoMes) && d.inativaNoMes) return 3;
  if (no.tela == Tela::DeducaoDarf) {
    const auto codigo = Trim(debito.receita);
    if (codigo != "874101" && codigo != "933101") return 4;
  }
  if (no.tela == Tela::ListaDebitos && no.grupo == "11" && d.ano() >= "2024") return 5;
  return std::nullopt;
}

std::string TextoAviso(const Database& db, const Mensagens& mensagens, int aviso, const DeclaracaoCorrente& d) {
  switch (aviso) {
    case 1: return mensagens.MontaMensagem("001530", {MesAposProximoTrimestre(db, d.mofg)});
    case 2: return mensagens.MontaMensagem("002010");
    case 3: return mensagens.MontaMensagem("002005");
    case 4: return mensagens.MontaMensagem("001810");
    case 5: return mensagens.MontaMensagem("002015");
    default: return {};
  }
}

std::string TipoDebitoDaPasta(TipoPasta pasta) {
  switch (pasta) {
    case TipoPasta::DebitosCreditos: return "1";
    case TipoPasta::TrimestreAnterior: return "2";
    default: return {};
  }
}

void CarregaPrimeiroDebito(const Database& db, RegistrosCorrentes& correntes, const std::string& grupo,
                           const std::string& tipo) {
  const auto primeiro = PrimeiroDebitoDoGrupo(db, correntes.declaracao.id, grupo, tipo);
  correntes.debito.esvazia();
  correntes.quota.esvazia();
  if (primeiro) correntes.debito.carrega(*primeiro);
  correntes.debito.grupo = grupo;
  correntes.debito.tipo = tipo;
  CarregaPrimeiraQuota(db, correntes);
}

void CarregaPrimeiraQuota(const Database& db, RegistrosCorrentes& correntes) {
  correntes.quota.esvazia();
  if (correntes.debito.id == 0) return;
  if (const auto primeira = db.first("SELECT * FROM QUOTA WHERE Id_Debito = ? ORDER BY Nu_Quota LIMIT 1",
                                     {correntes.debito.id}))
    correntes.quota.carrega(*primeira);
}

EscolhaNo EscolheNo(Database& db, RegistrosCorrentes& correntes, TipoPasta pasta, const No& no) {
  EscolhaNo escolha;
  const auto tipo = TipoDebitoDaPasta(pasta);
  if (!no.grupo.empty() && !tipo.empty() && (correntes.debito.grupo != no.grupo || correntes.debito.tipo != tipo)) {
    CarregaPrimeiroDebito(db, correntes, no.grupo, tipo);
    escolha.debitoCarregado = true;
  }
  escolha.aviso = AvisoBloqueio(no, pasta, correntes.declaracao, correntes.debito);
  if (escolha.aviso == 2 && no.tela == Tela::ListaTrimestreAnterior) {
    Transaction tx(db);
    db.execute("DELETE FROM DEBITO WHERE Id_Declaracao = ? AND In_Tipo = '2'", {correntes.declaracao.id});
    tx.commit();
    CarregaPrimeiroDebito(db, correntes, no.grupo, tipo);
    escolha.debitosExcluidos = true;
  }
  escolha.semQuota = !escolha.aviso && no.contexto == ContextoCredito::Quota && correntes.quota.id == 0;
  return escolha;
}

Disponibilidade DisponibilidadeComandos(bool aberta, int gravadas) {
  if (aberta) return {true, true, true, true, true, true, true, true, true};
  const bool existem = gravadas > 0;
  return {existem, existem, existem, existem, existem, false, false, false, false};
}

}  // namespace korv

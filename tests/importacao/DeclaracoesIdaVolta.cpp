/*
 * Builds the round trip's four declarations through the same writers the screens use, so the
 * database holds what a user leaves after saving. Preenche creates one declaration, updates its
 * DECLARACAO and REPRESENTANTE_RESPONSAVEL rows, and records debits with GravaDebito once
 * PeriodoApuracao or TrimestreAnterior has worked out their period. It then inserts credits, each
 * followed by RecalculaTotal. Marco, Junho, Extincao and ObraCprb each fill one declaration,
 * calling cadastro before any debit and recording each debit before its quotas and credits.
 * PreparaDeclaracoesIdaVolta runs them in that order, so their ids ascend with it, and
 * IdsDeclaracoesIdaVolta relies on that.
 */
#include "tests/importacao/DeclaracoesIdaVolta.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/base/Money.h"
#include "core/navegacao/Navegacao.h"
#include "debits/creditos/ColunasDerivadas.h"
#include "debits/creditos/TotaisCredito.h"
#include "debits/debitos/DebitosGravados.h"
#include "debits/debitos/GruposDebito.h"
#include "debits/debitos/IdentificacaoDebito.h"
#include "debits/debitos/PeriodoApuracao.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "debits/debitos/TrimestreAnterior.h"
#include "declarations/declaracao/CriaNovaDeclaracao.h"
#include "tests/support/AmbienteTeste.h"
#include "tests/support/DeclaracaoLimpa.h"

namespace korv::teste {

namespace {

// DARF data as typed on a payment or deduction screen; both periodo and vencimento are written as
// DDMMAAAA in the declarations below.
struct Darf {
  std::string periodo;  // DDMMAAAA
  std::string cnpj;     // as typed: 14 digits, or the six after the declarant's root
  std::string receita;
  std::string vencimento;
  std::string referencia;
  // principal, multa and juros are the DARF's own amounts, while valor is the share of it that
  // goes to the debit; DarfPago sets principal and valor alike and leaves multa and juros zero.
  Money principal, multa, juros;
  Money valor;  // the part of the DARF for this debit or quota
};

// A judicial deposit; it reaches the database only as part of a Suspensao.
struct Deposito {
  std::string identificacao;
  std::string depositante;
  std::string receita;
  std::string periodo;
  std::string vencimento;
  Money principal;
};

// A suspension's data; when deposito is present, its columns are added to the same row and
// In_Tipo_Suspensao is true.
struct Suspensao {
  Money valor;
  std::string motivo;
  std::string processo;  // judicial, 20 digits
  std::string vara;
  std::string municipio;
  std::string uf;
  std::optional<Deposito> deposito;
};

// One declaration filled in as its screens fill it: each row through the
// writer its screen uses, the derived columns and totals as saving leaves
// them.
class Preenche {
 public:
  // The period tables are loaded once here and shared by every debitoMes call on this declaration.
  Preenche(Database& db, const ChaveDeclaracao& chave) : db_(db), tabelas_(TabelasPeriodo::Carrega(db)) {
    // id_ is the new declaration's id; every later UPDATE and every owner column is keyed on it.
    id_ = CriaNovaDeclaracao(db, chave, std::nullopt, declaracao_);
  }

  std::int64_t id() const { return id_; }

  // Writes the identification columns, then reloads declaracao_ from the row, because debitoMes
  // builds its period context and the stored identification from declaracao_; call it before
  // recording any debit.
  void cadastro(const Colunas& colunas) {
    atualiza("DECLARACAO", colunas);
    declaracao_.carrega(*db_.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {id_}));
  }
  // An UPDATE only: it changes the representatives row already present for this declaration and
  // inserts none.
  void responsaveis(const Colunas& colunas) { atualiza("REPRESENTANTE_RESPONSAVEL", colunas); }

  // `dia` is the ordinal chosen inside the month (D, S, X, Q); `identificacao`
  // as typed in the group's identification field.
  std::int64_t debitoMes(const std::string& grupo, const std::string& receita, const char* valor,
                         const std::string& dia = {}, const std::string& identificacao = {}) {
    // Throws for a revenue code missing from TRIBUTO; its periodicity drives the period, and its
    // SCP column is copied to the debit.
    const auto tributo = Tributo(receita);
    PeriodoApuracao periodo(tabelas_, ContextoDeclaracao::De(declaracao_), grupo);
    periodo.defineReceita(receita, tributo.trimmed("In_Periodicidade"));
    // The ordinal is set only when given; if a revenue needs one and none is given, the period
    // stays incomplete and the next line throws.
    if (!dia.empty()) periodo.escolheDia(dia);
    if (periodo.falta() != PeriodoApuracao::Falta::Nada) throw std::logic_error("período incompleto: " + receita);

    DadosDebito d;
    d.grupo = grupo;
    d.receita = receita;
    d.periodicidade = periodo.periodicidade();
    d.debitoScp = tributo.trimmed("In_Debito_SCP");
    d.dia = periodo.diaApuracao();
    d.mes = periodo.mesApuracao();
    d.ano = periodo.ano();
    // An identification is stored only when one is typed. The group decides whether it lands in
    // the establishment or the incorporation column, and IdentificacaoGravada also receives the
    // declarant's CNPJ: Marco's CIDE is typed as "000262", while its DARF carries
    // "11222333000262".
    if (!identificacao.empty()) {
      const auto tipo = DescricaoGrupo(grupo).identificacao;
      (tipo == IdentificacaoDebito::Estabelecimento ? d.estabelecimento : d.incorporacao) =
          IdentificacaoGravada(tipo, d.debitoScp, identificacao, declaracao_.cnpj);
    }
    // The debit row is written first and its value set afterwards by valorDebito; the returned id
    // is the owner for credits and quotas.
    const auto id = GravaDebito(db_, {id_, d, periodo.trimestreApuracao(), periodo.noPa()});
    valorDebito(id, valor);
    return id;
  }

  std::int64_t debitoTrimestreAnterior(const std::string& grupo, const std::string& receita, const char* valor,
                                       const char* quotas = "") {
    // Month and year come from the quarter before the declaration's month; the periodicity is
    // always "T", and no day is set.
    const auto trimestre = TrimestreAnterior::De(declaracao_.mofg);
    DadosDebito d;
    d.grupo = grupo;
    d.receita = receita;
    d.periodicidade = "T";
    d.debitoScp = Tributo(receita).trimmed("In_Debito_SCP");
    d.mes = trimestre.mesApuracao();
    d.ano = trimestre.anoApuracao();
    const auto id = GravaDebito(db_, {id_, d, {}, trimestre.noPa(), "2"});
    valorDebito(id, valor);
    // An empty quotas string, the default, leaves Nu_Qtd_Quotas untouched; only its first
    // character is tested.
    if (*quotas) db_.execute("UPDATE DEBITO SET Nu_Qtd_Quotas = ? WHERE Id_Debito = ?", {quotas, id});
    return id;
  }

  void balancoReducao(std::int64_t debito) {
    // The column name has accented letters, so it is written as a quoted identifier.
    db_.execute("UPDATE DEBITO SET \"In_Balanço_Redução\" = 1 WHERE Id_Debito = ?", {debito});
  }
  void saldoEmQuotas(std::int64_t debito) {
    db_.execute("UPDATE DEBITO SET In_saldo_quotas = 1 WHERE Id_Debito = ?", {debito});
  }

  // Copies the debit's key columns into a new QUOTA row numbered numero and returns an owner
  // holding both the debit id and the quota id.
  DonoCredito quota(std::int64_t debito, int numero) {
    db_.execute(
        "INSERT INTO QUOTA (Id_Debito, Nu_Quota, In_Grupo_Tributo, Nu_CNPJ_Estabelecimento, Co_Receita, "
        "In_Ano_Apuracao, In_Mes_Apuracao, In_Dia_Apuracao, In_Periodicidade) "
        "SELECT Id_Debito, ?, In_Grupo_Tributo, Nu_CNPJ_Estabelecimento, Co_Receita, In_Ano_Apuracao, "
        "In_Mes_Apuracao, In_Dia_Apuracao, In_Periodicidade FROM DEBITO WHERE Id_Debito = ?",
        {std::to_string(numero), debito});
    // lastInsertId refers to the QUOTA row just inserted, so nothing may insert between that
    // statement and this line.
    return {ContextoCredito::Quota, debito, db_.lastInsertId()};
  }

  // CnpjDarfCompleto completes the DARF's CNPJ from the declarant's, so either all 14 digits or
  // the six after the root may be typed; DV_Invertida is derived from the due date.
  void pagamento(const DonoCredito& dono, const Darf& darf) {
    credito(TipoCredito::PagamentoDarf, dono,
            {{"Da_Periodo_Apuracao", darf.periodo},
             {"Nu_CNPJ_DARF", CnpjDarfCompleto(declaracao_.cnpj, darf.cnpj)},
             {"Co_Receita", darf.receita},
             {"Da_Vencimento", darf.vencimento},
             {"Nu_Referencia", darf.referencia},
             {"Va_Principal", darf.principal},
             {"Va_Multa", darf.multa},
             {"Va_Juros", darf.juros},
             {"Va_Pago_Debito", darf.valor},
             {"DV_Invertida", VencimentoInvertido(darf.vencimento)}});
  }

  // A deduction always belongs to the month debit, and its CNPJ is stored as typed, without
  // completion, so callers pass all 14 digits.
  void deducao(std::int64_t debito, const Darf& darf) {
    credito(TipoCredito::DeducaoDarf, Mes(debito),
            {{"Da_Periodo_Apuracao", darf.periodo},
             {"Nu_CNPJ_DARF", darf.cnpj},
             {"Co_Receita", darf.receita},
             {"Da_Vencimento", darf.vencimento},
             {"Nu_Referencia", darf.referencia},
             {"Va_Principal", darf.principal},
             {"Va_Multa", darf.multa},
             {"Va_Juros", darf.juros},
             {"Va_Deducao_Debito", darf.valor}});
  }

  void compensacaoComDarf(const DonoCredito& dono, const char* tipoProcesso, const char* processo, const char* valor) {
    credito(TipoCredito::CompensacaoComDarf, dono,
            {{"In_Tipo_processo", tipoProcesso}, {"Nu_Processo", processo}, {"Va_Compensado_Debito", V(valor)}});
  }

  void compensacaoSemDarf(const DonoCredito& dono, const char* origem, const char* tipoProcesso, const char* processo,
                          const char* valor) {
    credito(TipoCredito::CompensacaoSemDarf, dono,
            {{"In_Origem_Credito", origem},
             {"In_Origem_Credito_Ordem", OrdemOrigemCredito(db_, origem)},
             {"In_Tipo_processo", tipoProcesso},
             {"Nu_Processo", processo},
             {"Va_Compensado_Debito", V(valor)}});
  }

  void suspensao(const DonoCredito& dono, const Suspensao& s) {
    Colunas colunas{{"Va_Suspenso_Debito", s.valor},
                    {"In_Motivo_Suspensao", s.motivo},
                    {"In_Motivo_Suspensao_Ordem", OrdemMotivoSuspensao(db_, s.motivo)},
                    {"In_Tipo_Suspensao", s.deposito.has_value()},
                    {"Nu_Processo", s.processo},
                    {"Nu_Vara", s.vara},
                    {"No_Municipio", s.municipio},
                    {"Co_UF", s.uf}};
    // Deposit columns are appended only when a deposit exists.
    if (const auto& d = s.deposito)
      colunas.insert(colunas.end(), {{"Co_Identificacao_Deposito", d->identificacao},
                                     {"Nu_CNPJ", d->depositante},
                                     {"Co_Receita", d->receita},
                                     {"Da_Periodo_Apuracao", d->periodo},
                                     {"Da_Vencimento", d->vencimento},
                                     {"Va_Principal", d->principal}});
    credito(TipoCredito::Suspensao, dono, colunas);
  }

  void parcelamento(const DonoCredito& dono, const char* tipoProcesso, const char* processo, const char* valor) {
    // An UPDATE, not an insert: it fills the PARCELAMENTO_FORMALIZADO row already there for the
    // debit, keyed by Id_Debito, and then recomputes the totals itself, since it does not go
    // through credito.
    db_.execute(
        "UPDATE PARCELAMENTO_FORMALIZADO SET In_Tipo_processo = ?, Nu_Processo = ?, Va_Parcelado_Debito = ? "
        "WHERE Id_Debito = ?",
        {tipoProcesso, processo, V(valor), dono.idDebito});
    RecalculaTotal(db_, TipoCredito::Parcelamento, dono);
  }

  // Owners with quota id 0, for credits on the month debit, or on the previous-quarter debit
  // itself rather than on one of its quotas.
  static DonoCredito Mes(std::int64_t debito) { return {ContextoCredito::DebitoMes, debito, 0}; }
  static DonoCredito Anterior(std::int64_t debito) { return {ContextoCredito::DebitoTrimestreAnterior, debito, 0}; }

 private:
  // Reads only the two columns that debitoMes and debitoTrimestreAnterior use.
  Row Tributo(const std::string& receita) const {
    const auto r = db_.first("SELECT In_Periodicidade, In_Debito_SCP FROM TRIBUTO WHERE Co_Receita = ?", {receita});
    if (!r) throw std::logic_error("código de receita inexistente: " + receita);
    return *r;
  }

  void valorDebito(std::int64_t debito, const char* valor) {
    db_.execute("UPDATE DEBITO SET Va_Debito = ? WHERE Id_Debito = ?", {V(valor), debito});
  }

  // The owner's key column is put first, the row goes into the table that dono.tabela picks for
  // this credit kind and owner, and RecalculaTotal then brings the owner's totals in line, as
  // saving would.
  void credito(TipoCredito tipo, const DonoCredito& dono, Colunas colunas) {
    colunas.insert(colunas.begin(), {dono.colunaDono(), dono.id()});
    Insere(db_, dono.tabela(tipo), colunas);
    RecalculaTotal(db_, tipo, dono);
  }

  // Builds the "column = ?" pairs in the order given; id_ is appended last to match the WHERE
  // placeholder.
  void atualiza(const char* tabela, const Colunas& colunas) {
    std::string sql;
    Params valores;
    for (const auto& [coluna, valor] : colunas) {
      sql += (sql.empty() ? "" : ", ") + QuotedIdentifier(coluna) + " = ?";
      valores.push_back(valor);
    }
    valores.emplace_back(id_);
    db_.execute("UPDATE " + QuotedIdentifier(tabela) + " SET " + sql + " WHERE Id_Declaracao = ?", valores);
  }

  // Held by reference, so a Preenche must not outlive its database.
  Database& db_;
  TabelasPeriodo tabelas_;
  // The in-memory copy of the declaration, refreshed only by cadastro.
  DeclaracaoCorrente declaracao_;
  std::int64_t id_ = 0;
};

// A full payment: principal and the debit's share are both valor, with no fine and no interest.
Darf DarfPago(const char* periodo, const char* cnpj, const char* receita, const char* vencimento, const char* valor,
              const char* referencia = "") {
  return {periodo, cnpj, receita, vencimento, referencia, V(valor), {}, {}, V(valor)};
}

// `forma`: In_Forma_Tributacao.
Colunas Empresa(const char* nome, const char* forma) {
  // Fixed identification and address values; callers append the flags their case needs.
  return {{"No_Nome_Empresarial", nome},
          {"In_Qualificacao", "07"},
          {"In_Forma_Tributacao", forma},
          {"In_Variacoes_Monetarias", "4"},
          {"In_Regime_Apuracao_PisPasep_Cofins", "1"},
          {"In_Situacao_PJ_Mes_Decla", "4"},
          {"In_Opcao_MP", "0"},
          {"Co_Natureza_Juridica", "2062"},
          {"No_Logradouro", "RUA DAS PALMEIRAS"},
          {"Nu_Numero", "120"},
          {"No_Complemento", "SALA 4"},
          {"No_Bairro", "CENTRO"},
          {"No_Municipio", "BRASILIA"},
          {"Co_UF_Logradouro", "DF"},
          {"Nu_CEP_UF_Logradouro", "70040010"},
          {"Nu_DDD_Logradouro", "61"},
          {"Nu_Telefone", "32245678"},
          {"Nu_DDD_Fax", "61"},
          {"Nu_Fax", "32245679"},
          {"Nu_Caixa_Postal", "1234"},
          {"Co_UF_Caixa_Postal", "DF"},
          {"Nu_CEP_Caixa_Postal", "70001970"},
          {"No_Email", "fiscal@horizonte.com.br"}};
}

Colunas Responsaveis() {
  // Starts from the clean representatives' columns and adds phone, fax, e-mail and accountant
  // data.
  auto colunas = ColunasRepresentantesLimpos();
  colunas.insert(colunas.end(), {{"Nu_DDD_Telefone_Representante", "61"},
                                 {"Nu_Telefone_Representante", "33345566"},
                                 {"Nu_Ramal_Representante", "210"},
                                 {"Nu_DDD_Fax_Representante", "61"},
                                 {"Nu_Fax_Representante", "33345567"},
                                 {"No_Email_Representante", "jose@horizonte.com.br"},
                                 {"Nu_CRC_Responsavel", "DF012345O8"},
                                 {"Co_UF_CRC_Responsavel", "DF"},
                                 {"Nu_DDD_Telefone_Responsavel", "61"},
                                 {"Nu_Telefone_Responsavel", "34456677"},
                                 {"Nu_Ramal_Responsavel", "12"},
                                 {"Nu_DDD_Fax_Responsavel", "61"},
                                 {"Nu_Fax_Responsavel", "34456678"},
                                 {"No_Email_Responsavel", "maria@contabil.com.br"}});
  return colunas;
}

// Administrative processes (17 digits), Nevdo numbers of the declarant
// (24), a judicial process (20) and a judicial deposit (16), all with their
// check digits.
constexpr const char* kProcessoA = "10880123456202418";
constexpr const char* kProcessoB = "10880654321202408";
constexpr const char* kProcessoC = "10880111111202411";
constexpr const char* kNevdoA = "123456789015032413001099";
constexpr const char* kNevdoB = "234567890110042417004407";
constexpr const char* kJudicial = "12345673620244013400";
constexpr const char* kDeposito = "1234567890123452";

void Marco(Database& db) {
  // The key's last two fields are "0" and all zeros here; Extincao passes "1" and its event date
  // instead.
  Preenche d(db, {kCnpjIdaVolta, "202403", "0", "00000000"});
  auto empresa = Empresa("CONSTRUTORA HORIZONTE LTDA", "1");
  empresa.insert(empresa.end(), {{"In_PJ_SCP", true}, {"In_AD_Mes12", true}});
  d.cadastro(empresa);
  d.responsaveis(Responsaveis());

  // This IRPJ month debit gets one credit of each month kind: two payments, a compensation with
  // DARF and one without, a suspension with deposit and an instalment.
  const auto irpj = d.debitoMes("01", "236201", "10.000,00");
  d.balancoReducao(irpj);
  const auto mes = Preenche::Mes(irpj);
  d.pagamento(mes, DarfPago("31032024", kCnpjIdaVolta, "2362", "30042024", "4.000,00", "12345678901234567"));
  // The CNPJ typed as the six digits after the root; fine and interest paid too.
  d.pagamento(mes,
              {"31032024", "000181", "2362", "30042024", "", V("1.000,00"), V("20,00"), V("10,00"), V("1.000,00")});
  d.compensacaoComDarf(mes, "1", kProcessoA, "1.000,00");
  d.compensacaoSemDarf(mes, "02", "3", kNevdoA, "500,00");
  d.suspensao(mes, {V("1.000,00"), "02", kJudicial, "3", "BRASILIA", "DF",
                    Deposito{kDeposito, kCnpjIdaVolta, "7429", "31032024", "30042024", V("1.000,00")}});
  d.parcelamento(mes, "1", kProcessoB, "1.500,00");

  const auto estimativa = d.debitoMes("05", "248401", "3.000,00");
  d.pagamento(Preenche::Mes(estimativa), DarfPago("31032024", kCnpjIdaVolta, "2484", "30042024", "3.000,00"));

  // Two SCPs of the company, same code and period.
  for (const char* valor : {"3.000,00", "2.000,00"}) {
    const auto scp = d.debitoMes("01", "236208", valor);
    d.pagamento(Preenche::Mes(scp), DarfPago("31032024", kCnpjIdaVolta, "2362", "30042024", valor));
  }

  // A CIDE of establishment "000262": a deduction of 300,00 and a payment of 400,00 against
  // 800,00.
  const auto cide = d.debitoMes("09", "874101", "800,00", {}, "000262");
  d.deducao(cide, DarfPago("31032024", "11222333000262", "8741", "30042024", "300,00"));
  d.pagamento(Preenche::Mes(cide), DarfPago("31032024", "11222333000262", "8741", "30042024", "400,00"));

  // An RET whose incorporation is typed with all 14 digits.
  const auto propria = d.debitoMes("10", "106801", "1.200,00", {}, "11222333000343");
  d.pagamento(Preenche::Mes(propria), DarfPago("31032024", "11222333000343", "1068", "30042024", "1.000,00"));

  // 9.000,00 in three quotas: 900,00 paid on the debit itself and 2.700,00 on each quota, 900 + 3
  // × 2.700 = 9.000.
  const auto emQuotas = d.debitoTrimestreAnterior("01", "208901", "9.000,00", "3");
  d.pagamento(Preenche::Anterior(emQuotas), DarfPago("31122023", kCnpjIdaVolta, "2089", "31012024", "900,00"));
  d.pagamento(d.quota(emQuotas, 1), DarfPago("31122023", kCnpjIdaVolta, "2089", "31012024", "2.700,00"));
  d.compensacaoComDarf(d.quota(emQuotas, 2), "1", kProcessoC, "2.700,00");
  d.compensacaoSemDarf(d.quota(emQuotas, 3), "02", "1", kProcessoA, "2.700,00");

  // 4.000,00 in two quotas: 500 + 300 + 200 + 100 = 1.100,00 on the debit and 1.450,00 on each
  // quota, 1.100 + 2 × 1.450 = 4.000.
  const auto csll = d.debitoTrimestreAnterior("05", "203001", "4.000,00", "2");
  const auto anterior = Preenche::Anterior(csll);
  // No deposit, so In_Tipo_Suspensao is stored false.
  d.suspensao(anterior, {V("500,00"), "01", kJudicial, "12", "GOIANIA", "GO", std::nullopt});
  d.parcelamento(anterior, "1", kProcessoC, "300,00");
  d.compensacaoComDarf(anterior, "3", kNevdoB, "200,00");
  d.compensacaoSemDarf(anterior, "04", "1", kProcessoB, "100,00");
  for (int numero : {1, 2})
    d.pagamento(d.quota(csll, numero), DarfPago("31122023", kCnpjIdaVolta, "2030", "31012024", "1.450,00"));
}

void Junho(Database& db) {
  Preenche d(db, {kCnpjIdaVolta, "202406", "0", "00000000"});
  auto empresa = Empresa("CONSTRUTORA HORIZONTE LTDA", "0");
  // A rectifying declaration that names the receipt it rectifies.
  empresa.insert(empresa.end(), {{"In_Retificadora", true}, {"Nu_Retificada", "123456789001"}});
  d.cadastro(empresa);
  d.responsaveis(Responsaveis());

  // "10" is the ordinal chosen inside the month for this IRRF.
  const auto irrf = d.debitoMes("02", "042201", "250,00", "10");
  d.pagamento(Preenche::Mes(irrf), DarfPago("10062024", kCnpjIdaVolta, "0422", "20062024", "250,00"));
  const auto pis = d.debitoMes("06", "691201", "400,00");
  d.pagamento(Preenche::Mes(pis), DarfPago("30062024", kCnpjIdaVolta, "6912", "25072024", "400,00"));
  const auto cofins = d.debitoMes("07", "585601", "1.800,00");
  // The COFINS is wholly compensated without DARF.
  d.compensacaoSemDarf(Preenche::Mes(cofins), "15", "1", kProcessoA, "1.800,00");
  // A month IRPJ marked to carry its balance into quotas, with no credits of its own.
  d.saldoEmQuotas(d.debitoMes("01", "022001", "6.000,00"));

  // 6.000,00 in two quotas of 3.000,00, each paid by DARF.
  const auto emQuotas = d.debitoTrimestreAnterior("01", "022001", "6.000,00", "2");
  for (int numero : {1, 2})
    d.pagamento(d.quota(emQuotas, numero), DarfPago("31032024", kCnpjIdaVolta, "0220", "30042024", "3.000,00"));
}

void Extincao(Database& db) {
  Preenche d(db, {kCnpjIdaVoltaEspecial, "202405", "1", "20240520"});
  auto empresa = Empresa("COMERCIAL ALVORADA LTDA", "1");
  // The flag for the suspension balance.
  empresa.emplace_back("In_Balanco_Suspensao", true);
  d.cadastro(empresa);
  d.responsaveis(Responsaveis());

  // An IPI of establishment "000262"; its DARF carries the completed "33444555000262".
  const auto ipi = d.debitoMes("03", "066801", "500,00", {}, "000262");
  d.pagamento(Preenche::Mes(ipi), DarfPago("20052024", "33444555000262", "0668", "28062024", "500,00"));
  // "02" is the ordinal chosen inside the month for this IOF.
  const auto iof = d.debitoMes("04", "115001", "300,00", "02");
  d.pagamento(Preenche::Mes(iof), DarfPago("20052024", kCnpjIdaVoltaEspecial, "1150", "24052024", "300,00"));
  // 2.500,00 = 500,00 paid on the debit itself + 2 × 1.000,00 on the quotas.
  const auto csll = d.debitoTrimestreAnterior("05", "237201", "2.500,00", "2");
  d.pagamento(Preenche::Anterior(csll), DarfPago("31032024", kCnpjIdaVoltaEspecial, "2372", "30042024", "500,00"));
  for (int numero : {1, 2})
    d.pagamento(d.quota(csll, numero), DarfPago("31032024", kCnpjIdaVoltaEspecial, "2372", "30042024", "1.000,00"));
}

// The CPRB option exists from December 2015 to September 2021 only.
void ObraCprb(Database& db) {
  Preenche d(db, {kCnpjIdaVolta, "201906", "0", "00000000"});
  auto empresa = Empresa("CONSTRUTORA HORIZONTE LTDA", "1");
  empresa.emplace_back("In_PJ_Optante_CPRB", true);
  d.cadastro(empresa);
  d.responsaveis(Responsaveis());

  // Group "13" takes its identification as the twelve digits typed here.
  const auto obra = d.debitoMes("13", "298506", "900,00", {}, "501234567808");
  d.pagamento(Preenche::Mes(obra), DarfPago("30062019", kCnpjIdaVolta, "2985", "19072019", "900,00"));
}

}  // namespace

// Each builder inserts one declaration, so this order fixes the order of their ids.
void PreparaDeclaracoesIdaVolta(Database& db) {
  Marco(db);
  Junho(db);
  Extincao(db);
  ObraCprb(db);
}

// Every declaration in the database, by ascending id; these are the four only when the database
// started with none.
std::vector<std::int64_t> IdsDeclaracoesIdaVolta(const Database& db) {
  std::vector<std::int64_t> ids;
  for (const auto& r : db.query("SELECT Id_Declaracao FROM DECLARACAO ORDER BY Id_Declaracao"))
    ids.push_back(r.integer("Id_Declaracao"));
  return ids;
}

}  // namespace korv::teste

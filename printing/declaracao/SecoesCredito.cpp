/*
 * Prints one credit section of a debit or of a quota. ImprimeSecao looks up the section's
 * Definicao and queries its table by the debit's or the quota's id. On the first row it prints the
 * title, the total and a rule, and each row is then printed by the Linhas method chosen for the
 * section. Before the title and before each row, a page-fit test against the section's Cabe may
 * call quebraNoDebito.
 */
#include "printing/declaracao/SecoesCredito.h"

#include "core/base/texto/Mascaras.h"
#include "debits/compensacoes/NumeroProcesso.h"
#include "delivery/dicionario/MontaSqlTabela.h"

namespace korv {

namespace {

constexpr double kFonteLinhas = 9;
constexpr double kColunaCnpjDarf = 43;

// In Cabe, the first member is the lines a block needs and the second is the line it must not
// pass; an empty optional means no test.
struct Definicao {
  const char* tabela;
  const char* titulo;
  const char* coluna;  // the total's column in DEBITO or QUOTA; null: no total shown
  bool comTotal;       // "Total:   " before the total
  std::optional<Cabe> inicio;
  std::optional<Cabe> linha;
};

const Definicao& DefinicaoDe(SecaoCredito secao) {
  // Indexed by the SecaoCredito value, so the rows must stay in the enum's order.
  static const Definicao kDefinicoes[] = {
      {"PAGAMENTO_COM_DARF", "Pagamento", "Va_Pagamentos_DARF", false, Cabe{11, 57}, Cabe{7, 56}},
      {"COMPENSACAO_COM_DARF", "Compensações-R$", "Va_Compensacao_Com_Darf", true, Cabe{13, 56}, Cabe{11, 60}},
      {"DEDUCAO_COM_DARF", "Dedução com DARF-R$", "VA_Deducao_com_darf", false, Cabe{11, 57}, Cabe{9, 58}},
      {"COMPENSACAO_SEM_DARF", "Outras Compensações-R$", "Va_Compensacao_Sem_Darf", true, Cabe{6, 54}, Cabe{7, 64}},
      {"PARCELAMENTO_FORMALIZADO", "Parcelamento-R$", nullptr, false, Cabe{4, 62}, std::nullopt},
      {"SUSPENSAO", "Suspensão-R$", "Va_Exigibilidade_Suspensa", false, Cabe{12, 63}, Cabe{11, 77}},
      {"QUOTA_PAGAMENTO_COM_DARF", "ª Quota - Pagamento - R$", "Va_Pagamentos_DARF", false, std::nullopt, Cabe{10, 60}},
      {"QUOTA_COMPENSACAO_COM_DARF", "ª Quota - Compensações da Quota - R$", "Va_Compensacao_Com_Darf", false,
       std::nullopt, Cabe{12, 62}},
      {"QUOTA_COMPENSACAO_SEM_DARF", "ª Quota - Outras Compensações-R$", "Va_Compensacao_Sem_Darf", false, std::nullopt,
       Cabe{7, 60}},
  };
  return kDefinicoes[static_cast<int>(secao)];
}

// An 8-character date is masked; any other length prints as stored.
std::string Data(const std::string& data) { return data.size() == 8 ? ApplyMask(data, kMaskDate8) : data; }

// 11 digits are a CPF and 14 a CNPJ. Any other length gives an empty string, for which darf prints
// no number.
std::string CpfCnpj(const std::string& numero) {
  if (numero.size() == 11) return ApplyMask(numero, kMaskCPF);
  if (numero.size() == 14) return ApplyMask(numero, kMaskCNPJ);
  return {};
}

// Masked only at the exact length; otherwise the number prints as stored.
std::string Mascarado(const std::string& numero, std::size_t tamanho, std::string_view mascara) {
  return numero.size() == tamanho ? ApplyMask(numero, mascara) : numero;
}

class Linhas {
 public:
  Linhas(PaginaDeclaracao& p, NomesImpressao& nomes, const DebitoImpresso& d, bool daQuota)
      : p_(p), nomes_(nomes), d_(d), daQuota_(daQuota) {}

  void darf(const Row& r, bool deducao) {
    p_.texto(kMargemEsquerda,
             daQuota_ ? "Relação de DARF vinculados à Quota." : "Relação de DARF vinculados ao Débito.");
    // coluna is where the label ended, so the number goes at column 43, or just past the label if
    // that is further right.
    const auto coluna = p_.escreve(kMargemEsquerda, "PA: " + Data(r.trimmed("Da_Periodo_Apuracao")) +
                                                        (d_.grupo == "09" ? "       CPF/CNPJ: " : "           CNPJ: "));
    if (const auto numero = CpfCnpj(r.trimmed("Nu_CNPJ_DARF")); !numero.empty())
      p_.escreve(std::max(kColunaCnpjDarf, coluna + 1), numero);
    const auto receita = r.trimmed("Co_Receita");
    p_.direita("Código da Receita: " + receita);
    const auto vencimento = "Data de Vencimento: " + Data(r.trimmed("Da_Vencimento"));
    // For revenue 4028, the due date shares its line with the reference number.
    if (receita == "4028") {
      p_.escreve(kMargemEsquerda, vencimento);
      p_.direita("N° de Referência: " + r.trimmed("Nu_Referencia"));
    } else {
      p_.texto(kMargemEsquerda, vencimento);
    }
    valores(r, "Valor Total do DARF: ");
    // A deduction row shows the deducted amount; every other DARF row shows the amount paid.
    if (deducao)
      p_.rotuloValor(kMargemEsquerda, "Valor Deduzido do Débito: ", r.money("Va_Deducao_Debito"));
    else
      p_.rotuloValor(kMargemEsquerda,
                     daQuota_ ? "Valor Pago da Quota: " : "Valor Pago do Débito: ", r.money("Va_Pago_Debito"));
  }

  void compensacao(const Row& r, bool semDarf) {
    if (semDarf) {
      p_.quebrado(80, "Tipo de Crédito: " + nomes_.origemCredito(r.trimmed("In_Origem_Credito")), kMargemEsquerda);
    }
    p_.rotuloValor(kMargemEsquerda, daQuota_ ? "Valor Compensado da Quota: " : "Valor Compensado do Débito: ",
                   r.money("Va_Compensado_Debito"));
    processo(r);
  }

  void parcelamento(const Row& r) {
    p_.rotuloValor(kMargemEsquerda, "Valor Parcelado do Débito: ", r.money("Va_Parcelado_Debito"));
    p_.texto(kMargemEsquerda, "Formalização do Pedido: " + nomes_.tipoProcesso(r.trimmed("In_Tipo_processo")));
    const auto numero = r.trimmed("Nu_Processo");
    // A 17-character number is labelled as a process, and any other as an installment number.
    p_.texto(kMargemEsquerda,
             (numero.size() == 17 ? "N° do Processo: " : "N° do Parcelamento: ") + NumeroParcelamentoExibido(numero));
  }

  void suspensao(const Row& r) {
    p_.rotuloValor(kMargemEsquerda, "Valor Suspenso do Débito: ", r.money("Va_Suspenso_Debito"));
    p_.quebrado(80, "Motivo da Suspensão: " + nomes_.motivoSuspensao(r.trimmed("In_Motivo_Suspensao")),
                kMargemEsquerda);
    const bool deposito = r.flag("In_Tipo_Suspensao");
    p_.texto(kMargemEsquerda, deposito ? "Com Depósito: SIM" : "Com Depósito: NÃO");
    p_.texto(kMargemEsquerda,
             "Número do Processo: " + Mascarado(r.trimmed("Nu_Processo"), 20, "@@@@@@@-@@.@@@@.@.@@.@@@@"));
    p_.texto(kMargemEsquerda, "Vara: " + r.trimmed("Nu_Vara") + "     Município: " + r.trimmed("No_Municipio") +
                                  "  UF: " + r.trimmed("Co_UF"));
    // The deposit's identification, CPF/CNPJ, code, dates and amounts print only when
    // In_Tipo_Suspensao is set.
    if (!deposito) return;
    p_.texto(kMargemEsquerda, "Identificação do Depósito: " +
                                  Mascarado(r.trimmed("Co_Identificacao_Deposito"), 16, "@@@@.@@@.@@@@@@@@-@"));
    p_.escreve(kMargemEsquerda, "CPF/CNPJ: " + CpfCnpj(r.trimmed("Nu_CNPJ")));
    p_.direita("Código da Receita: " + r.trimmed("Co_Receita"));
    p_.texto(kMargemEsquerda, "PA: " + Data(r.trimmed("Da_Periodo_Apuracao")) +
                                  "   Data de Vencimento: " + Data(r.trimmed("Da_Vencimento")));
    valores(r, "Valor Total do DJE: ");
  }

 private:
  // Principal, fine, interest and their total.
  void valores(const Row& r, const char* rotuloTotal) {
    const auto principal = r.money("Va_Principal");
    const auto multa = r.money("Va_Multa");
    const auto juros = r.money("Va_Juros");
    p_.rotuloValor(kMargemEsquerda, "Valor do Principal: ", principal);
    p_.rotuloValor(kMargemEsquerda, "Valor da Multa: ", multa);
    p_.rotuloValor(kMargemEsquerda, "Valor dos Juros: ", juros);
    p_.rotuloValor(kMargemEsquerda, rotuloTotal, principal + multa + juros);
  }

  void processo(const Row& r) {
    const auto tipo = r.trimmed("In_Tipo_processo");
    p_.texto(kMargemEsquerda, "Formalização do Pedido: " + nomes_.tipoProcesso(tipo));
    const auto numero = r.trimmed("Nu_Processo");
    // A row without a process number gets no number line; types 3 and 4 take their own label.
    if (numero.empty()) return;
    p_.texto(kMargemEsquerda,
             (tipo == "3" || tipo == "4" ? "N° da Nevdo: " : "N° do Processo: ") + NumeroExibido(tipo, numero));
  }

  PaginaDeclaracao& p_;
  NomesImpressao& nomes_;
  const DebitoImpresso& d_;
  bool daQuota_;
};

}  // namespace

void ImprimeSecao(PaginaDeclaracao& p, NomesImpressao& nomes, const DebitoImpresso& d, SecaoCredito secao,
                  const Row* quota) {
  p.testaCancelamento();
  const auto& def = DefinicaoDe(secao);
  // A quota's section reads its total from the QUOTA row and is queried by Id_Quota; any other
  // section uses the debit's row and Id_Debito.
  const Row& dono = quota ? *quota : d.debito;
  // Installments have no column. Their total comes from the debit and serves only the zero test
  // below, and their title prints alone.
  const Money total = def.coluna ? dono.money(def.coluna) : d.debito.money("VA_Parcelamento_Formalizado");
  std::string titulo = def.titulo;
  // Quota titles start with "ª", so quota 2 gives "2ª Quota - Pagamento - R$".
  if (quota) titulo = std::to_string(quota->integer("Nu_Quota")) + titulo;
  const auto consulta = Monta_SQL_Tabela(
      {.tabela = def.tabela, .id = quota ? quota->integer("Id_Quota") : d.debito.integer("Id_Debito")});
  Linhas linhas(p, nomes, d, quota != nullptr);
  // The header waits for the first row, so a section with no rows prints nothing.
  bool aberta = false;
  p.db().each(consulta.sql, consulta.params, [&](const Row& r) {
    if (!aberta) {
      aberta = true;
      p.fonte(10, true);
      if (def.inicio && !total.isZero() && p.linha() + def.inicio->linhas > def.inicio->limite) p.quebraNoDebito();
      if (def.coluna) {
        p.escreve(kMargemEsquerda, titulo);
        p.direita(def.comTotal ? "Total:   " + total.format() : total.format());
      } else {
        p.texto(kMargemEsquerda, titulo);
      }
      p.regra();
    }
    // Rows print at 9 points without bold, set again for each row after the bold title.
    p.fonte(kFonteLinhas, false);
    // The test is made for each row, so a long list can break between rows.
    if (def.linha && p.linha() + def.linha->linhas > def.linha->limite) p.quebraNoDebito();
    switch (secao) {
      case SecaoCredito::Pagamento:
      case SecaoCredito::QuotaPagamento:
        linhas.darf(r, false);
        break;
      case SecaoCredito::Deducao:
        linhas.darf(r, true);
        break;
      case SecaoCredito::CompensacaoComDarf:
      case SecaoCredito::QuotaCompensacaoComDarf:
        linhas.compensacao(r, false);
        break;
      case SecaoCredito::CompensacaoSemDarf:
      case SecaoCredito::QuotaCompensacaoSemDarf:
        linhas.compensacao(r, true);
        break;
      case SecaoCredito::Parcelamento:
        linhas.parcelamento(r);
        break;
      case SecaoCredito::Suspensao:
        linhas.suspensao(r);
        break;
    }
    // A third of a line separates the rows.
    p.avanca(1.0 / 3);
  });
}

}  // namespace korv

/*
 * Prints a declaration's registration pages: the initial data and the head office's data on one
 * page, then the company's representative and the person who filled it in on the next.
 * ImprimeCadastro drives the order and tests for cancellation between sections. Each section reads
 * the declaration row held by PaginaDeclaracao and looks up code names in code tables. Which lines
 * appear in the initial data depends on the year, the inactive and Simples flags, the
 * qualification and the form of taxation.
 */
#include "printing/declaracao/Cadastro.h"

#include <string>
#include <string_view>

#include "core/base/texto/Mascaras.h"
#include "core/base/texto/Texto.h"
#include "core/consultas/Consultas.h"

namespace korv {

namespace {

constexpr double kFonteItens = 10;

std::string SimNao(bool sim) { return sim ? "SIM" : "NÃO"; }

// Exact membership in a short list of codes.
bool Entre(std::string_view codigo, std::initializer_list<std::string_view> codigos) {
  for (const auto c : codigos)
    if (codigo == c) return true;
  return false;
}

// Reads coluna from the row of tabela whose chave equals codigo.
std::string Nome(const Database& db, std::string_view tabela, std::string_view chave, std::string_view codigo,
                 std::string_view coluna) {
  return RetornaCampo(db, tabela, std::string(chave) + " = ?", {codigo}, coluna);
}

// For example, "11" and "55551234" give "(11) 55551234". The result is empty only when both parts
// are empty; if only one part is empty, the parentheses still appear.
std::string Telefone(std::string_view ddd, std::string_view numero) {
  return ddd.empty() && numero.empty() ? std::string{} : "(" + std::string(ddd) + ") " + std::string(numero);
}

// A bold size-10 heading between two rules, after which the font returns to the item size.
void Titulo(PaginaDeclaracao& p, std::string_view titulo) {
  p.fonte(10, true);
  p.regra();
  p.texto(kMargemEsquerda, titulo);
  p.regra();
  p.fonte(kFonteItens, false);
}

void DadosIniciais(PaginaDeclaracao& p) {
  const auto& d = p.declaracao();
  const auto& db = p.db();
  const auto mofg = d.trimmed("In_mofg");
  const auto ano = mofg.substr(0, 4);
  const int anoNumero = p.ano();
  // mofg is AAAAMM. A value shorter than six characters gives an empty month.
  const auto mes = mofg.size() >= 6 ? mofg.substr(4, 2) : std::string{};

  p.fonte(10, false);
  p.escreve(kMargemEsquerda, "CNPJ: " + ApplyMask(p.cnpj(), kMaskCNPJ));
  auto mesAno = FormataMesAno(db, mofg, true);
  // The last space in the formatted month and year, if there is one, is replaced by '/'.
  if (const auto espaco = mesAno.rfind(' '); espaco != std::string::npos) mesAno[espaco] = '/';
  p.direita("Mês/Ano: " + mesAno);
  Titulo(p, "Dados Iniciais");

  // The initial period is stored as the day only, so the month from mofg is appended before
  // masking. For example, "01" with mofg 201503 becomes 0103 masked, then "/2015". The final
  // period is already DDMM.
  const auto inicio = ApplyMask(d.trimmed("Da_Periodo_Inicial") + mes, kMaskDayMonth) + "/" + ano;
  const auto fim = ApplyMask(d.trimmed("Da_Periodo_Final"), kMaskDayMonth) + "/" + ano;
  p.texto(kMargemEsquerda, "Período: " + inicio + " a " + fim);

  if (d.flag("In_Retificadora")) {
    p.texto(kMargemEsquerda, "Declaração Retificadora: SIM");
    p.texto(kMargemEsquerda, "Número do Recibo de entrega da KORV a ser retificada: " +
                                 ApplyMask(d.trimmed("Nu_Retificada"), kMaskReceipt));
  } else {
    p.texto(kMargemEsquerda, "Declaração Retificadora: NÃO");
  }

  const auto situacao = d.trimmed("In_Situacao_Especial");
  // Situation "0" prints as Normal. An event date that is empty or all zeros is left out.
  // Otherwise the date goes at the right of the same line, turned from AAAAMMDD to day first.
  if (situacao == "0") {
    p.texto(kMargemEsquerda, "Situação: Normal");
  } else {
    const auto evento = d.trimmed("Da_Evento");
    if (evento.empty() || evento == "00000000") {
      p.texto(kMargemEsquerda, "Situação: " + SituacaoEspecial(db, situacao, EscolhaSituacao::Tela));
    } else {
      p.escreve(kMargemEsquerda, "Situação: " + SituacaoEspecial(db, situacao, EscolhaSituacao::Tela));
      p.direita("Data do Evento: " + ApplyMask(InverteData(evento, DateFlip::ToDayFirst), kMaskDate8));
    }
  }

  const bool inativa = d.flag("In_PJ_Inativa");
  const bool simples = d.flag("In_Optante_SN");
  // Taxed means neither inactive nor a Simples optant.
  const bool tributada = !inativa && !simples;
  const auto qualificacao = d.trimmed("In_Qualificacao");
  const auto forma = d.trimmed("In_Forma_Tributacao");
  // The Simples and CPRB lines appear except for an inactive company or for the years 2014 and
  // 2015, but always for 201512. For example, an active company in 201406 has no Simples line, and
  // an inactive one in 201512 has it.
  const bool informaSimples = (!inativa && anoNumero != 2014 && anoNumero != 2015) || mofg == "201512";

  if (anoNumero > 2015) p.texto(kMargemEsquerda, "PJ inativa no mês da declaração: " + SimNao(inativa));
  if (informaSimples) p.texto(kMargemEsquerda, "PJ optante pelo Simples Nacional: " + SimNao(simples));
  p.escreve(kMargemEsquerda, "Qualificação da Pessoa Jurídica:");
  p.quebrado(52, NomeQualificacao(db, qualificacao), 37);
  if (tributada) {
    p.texto(kMargemEsquerda, "Forma de Tributação do Lucro: " + NomeFormaTributacao(db, forma));
    // The suspension-balance question is printed only when the form of taxation is "1".
    if (forma == "1")
      p.texto(kMargemEsquerda,
              "PJ levantou balanço/balancete de suspensão no mês: " + SimNao(d.flag("In_Balanco_Suspensao")));
  }
  // Qualifications 09 and 10 skip the SCP and CPRB lines.
  const bool associativa = Entre(qualificacao, {"09", "10"});
  if (tributada && !associativa)
    p.texto(kMargemEsquerda, "PJ com débitos de SCP a serem declarados: " + SimNao(d.flag("In_PJ_SCP")));
  if (!associativa && informaSimples)
    p.texto(kMargemEsquerda, "PJ optante pela CPRB: " + SimNao(d.flag("In_PJ_Optante_CPRB")));

  const auto situacaoMes = d.trimmed("In_Situacao_PJ_Mes_Decla");
  p.escreve(kMargemEsquerda, "Situação da PJ no mês da declaração: ");
  // Situation "0" leaves the text after the label empty, with no lookup.
  p.quebrado(52,
             situacaoMes == "0" ? std::string{}
                                : Nome(db, "CB_SITUACAO_PJ_MES_DECLA", "In_Situacao_PJ_Mes_Decla", situacaoMes,
                                       "No_Situacao_PJ_Mes_Decla"),
             41);

  const auto opcao = d.trimmed("In_Opcao_MP");
  // Option "3" breaks the heading at a different point and uses a different wrap position than the
  // other options.
  if (!opcao.empty() && opcao != "0") {
    const bool curta = opcao == "3";
    p.texto(kMargemEsquerda,
            curta ? "Opções referentes à Lei n° 12.973/2014 para o " : "Opções referentes à Lei n° 12.973/2014");
    p.escreve(kMargemEsquerda, curta ? "ano-calendário de 2014:" : "para o ano-calendário de 2014:");
    p.quebrado(52, Nome(db, "CB_OPCAO_MP", "In_Opcao", opcao, "No_Opcao"), curta ? 29 : 36);
  }

  if (tributada) {
    p.texto(kMargemEsquerda,
            "Critério de Reconhecimento das Variações Monetárias dos Direitos de Crédito e das Obrigações ");
    p.escreve(kMargemEsquerda, "do Contribuinte, em Função da Taxa de Câmbio:");
    p.quebrado(
        52, Nome(db, "CB_VARIACOES_MONETARIAS", "In_Variacoes", d.trimmed("In_Variacoes_Monetarias"), "No_Variacoes"),
        49);
  }
  // The PIS/Cofins regime is printed only for these qualifications combined with form of taxation
  // 0, 1 or 5.
  if (Entre(qualificacao, {"03", "07", "08", "11", "12"}) && Entre(forma, {"0", "1", "5"})) {
    p.escreve(kMargemEsquerda, "Regime de Apuração da Contribuição para o PIS/Pasep e/ou da Cofins:");
    p.quebrado(52,
               Nome(db, "CB_REGIME_APURACAO_PISPASEP_COFINS", "In_Tipo",
                    d.trimmed("In_Regime_Apuracao_PisPasep_Cofins"), "No_Tipo"),
               68);
  }
}

void Matriz(PaginaDeclaracao& p) {
  const auto& d = p.declaracao();
  Titulo(p, "Dados Cadastrais do Estabelecimento Matriz");
  p.escreve(kMargemEsquerda, "Nome Empresarial:");
  p.quebrado(80, d.trimmed("No_Nome_Empresarial"), 25);
  const auto numero = d.trimmed("Nu_Numero");
  // A blank number prints as "S/N".
  p.texto(kMargemEsquerda,
          "Logradouro: " + d.trimmed("No_Logradouro") + "   Número: " + (numero.empty() ? "S/N" : numero));
  p.texto(kMargemEsquerda, "Complemento: " + d.trimmed("No_Complemento"));
  p.texto(kMargemEsquerda, "Bairro/Distrito: " + d.trimmed("No_Bairro"));
  p.texto(kMargemEsquerda, "Município: " + d.trimmed("No_Municipio") + "  UF: " + d.trimmed("Co_UF_Logradouro"));
  const auto cep = d.trimmed("Nu_CEP_UF_Logradouro");
  // An empty CEP is printed empty rather than passed through the mask.
  p.texto(kMargemEsquerda, "CEP: " + (cep.empty() ? cep : ApplyMask(cep, kMaskCEP)) +
                               "     Telefone: " + Telefone(d.trimmed("Nu_DDD_Logradouro"), d.trimmed("Nu_Telefone")));
  p.texto(kMargemEsquerda, "Fax: " + Telefone(d.trimmed("Nu_DDD_Fax"), d.trimmed("Nu_Fax")));
  const auto cepPostal = d.trimmed("Nu_CEP_Caixa_Postal");
  p.texto(kMargemEsquerda, "Caixa Postal: " + d.trimmed("Nu_Caixa_Postal") +
                               "  UF: " + d.trimmed("Co_UF_Caixa_Postal") +
                               "  CEP: " + (cepPostal.empty() ? cepPostal : ApplyMask(cepPostal, kMaskCEP)));
  p.texto(kMargemEsquerda, "Correio Eletrônico: " + d.trimmed("No_Email"));
}

// A null row or a blank value gives an empty string; otherwise the value is masked as a CPF.
std::string Cpf(const Row* r, std::string_view coluna) {
  const auto cpf = r ? r->trimmed(coluna) : std::string{};
  return cpf.empty() ? cpf : ApplyMask(cpf, kMaskCPF);
}

// A null row gives empty values, so the labels still print with nothing after them.
std::string Campo(const Row* r, std::string_view coluna) { return r ? r->trimmed(coluna) : std::string{}; }

// Both sections read the same row, which may be null.
void Pessoas(PaginaDeclaracao& p, const Row* r) {
  Titulo(p, "Dados do Representante da Pessoa Jurídica");
  p.texto(kMargemEsquerda, "Nome: " + Campo(r, "No_Representante"));
  p.texto(kMargemEsquerda, "CPF: " + Cpf(r, "Nu_CPF_Representante"));
  p.texto(kMargemEsquerda,
          "Telefone: " + Telefone(Campo(r, "Nu_DDD_Telefone_Representante"), Campo(r, "Nu_Telefone_Representante")) +
              "         Ramal: " + Campo(r, "Nu_Ramal_Representante") +
              "        FAX: " + Telefone(Campo(r, "Nu_DDD_Fax_Representante"), Campo(r, "Nu_Fax_Representante")));
  p.texto(kMargemEsquerda, "Correio Eletrônico: " + Campo(r, "No_Email_Representante"));
  p.vazia();

  Titulo(p, "Dados do Responsável pelo Preenchimento");
  p.texto(kMargemEsquerda, "Nome: " + Campo(r, "No_Responsavel"));
  p.texto(kMargemEsquerda, "CPF: " + Cpf(r, "Nu_CPF_Responsavel"));
  p.texto(kMargemEsquerda,
          "Inscrição no CRC: " + Campo(r, "Nu_CRC_Responsavel") + "  UF: " + Campo(r, "Co_UF_CRC_Responsavel"));
  p.texto(kMargemEsquerda,
          "Telefone: " + Telefone(Campo(r, "Nu_DDD_Telefone_Responsavel"), Campo(r, "Nu_Telefone_Responsavel")) +
              "  Ramal: " + Campo(r, "Nu_Ramal_Responsavel"));
  p.texto(kMargemEsquerda, "Fax: " + Telefone(Campo(r, "Nu_DDD_Fax_Responsavel"), Campo(r, "Nu_Fax_Responsavel")));
  p.texto(kMargemEsquerda, "Correio Eletrônico: " + Campo(r, "No_Email_Responsavel"));
}

}  // namespace

// Cancellation is tested before each of the three sections; representantes may be null.
void ImprimeCadastro(PaginaDeclaracao& pagina, const Row* representantes) {
  pagina.testaCancelamento();
  pagina.novaPagina();
  DadosIniciais(pagina);
  pagina.testaCancelamento();
  Matriz(pagina);
  pagina.testaCancelamento();
  pagina.novaPagina();
  Pessoas(pagina, representantes);
}

}  // namespace korv

#pragma once
// The logic of the screen "Dados Iniciais": the declaration's period start,
// rectification, qualification, form of taxation and the options that the
// year and month admit, bound to the current declaration's DECLARACAO row.
// Every accepted change is written at once and the current declaration
// follows it.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

class DadosIniciais {
 public:
  // The fields in screen order.
  enum Campo {
    DiaInicial,
    Retificadora,
    NumeroRecibo,
    Qualificacao,
    FormaTributacao,
    BalancoSuspensao,
    OptanteSimples,
    OptanteCprb,
    Inativa,
    Scp,
    Situacao,
    OpcaoMp,
    Variacoes,
    Regime,
    kQuantidadeCampos
  };
  static constexpr const char* kTitulo = "Dados Iniciais";

  // Loads the current declaration's row and applies the loading rules; the
  // screen counts as loading until exibida().
  DadosIniciais(Database& db, Mensagens& mensagens, EstadoPrograma& estado);
  ~DadosIniciais();
  DadosIniciais(const DadosIniciais&) = delete;
  DadosIniciais& operator=(const DadosIniciais&) = delete;

  // The screen is shown: from now on changes raise messages and are written.
  void exibida();
  bool carregando() const { return carregando_; }

  // The day, the receipt number (digits) or the code chosen in a list.
  const std::string& texto(Campo campo) const;
  bool marcado(Campo campo) const;
  bool habilitado(Campo campo) const { return habilitado_[campo]; }
  // The rows a list field offers now.
  const std::vector<OpcaoLista>& opcoes(Campo campo) const { return oferecidas_[campo]; }
  static bool EhLista(Campo campo);
  static bool EhTexto(Campo campo) { return campo == DiaInicial || campo == NumeroRecibo; }
  // Maximum length of a text field.
  static std::size_t Comprimento(Campo campo) { return campo == DiaInicial ? 2 : 12; }

  // "/MM/AAAA" after the start day, and the end "DD/MM/AAAA".
  std::string mesAno() const;
  std::string fimPeriodo() const;
  // The special situation's name, "Normal" when none.
  const std::string& situacaoEspecial() const { return nomeSituacao_; }

  // The field that must get the focus, once; none while a command of the
  // menus runs.
  std::optional<Campo> tomaFocoPedido();

  // The character code (Windows-1252) a keystroke inserts, 0 when dropped.
  int filtra(Campo campo, int codigo) const;

  // Typing in a text field: kept unchecked until the field is left.
  void edita(Campo campo, const std::string& texto);
  // Leaving a field; false when its check refused the value.
  bool sai(Campo campo);
  void marca(Campo campo, bool valor);
  void escolhe(Campo campo, const std::string& codigo);
  // Writes the row outside a field check (commands, closing): the start day
  // and, while rectifying, the receipt number are checked again; false (and
  // nothing written) when one fails.
  bool grava();
  // Closing: the pending edit is written and the current declaration is
  // reloaded from the stored row.
  void fecha();

 private:
  struct Valores {
    std::string dia;
    bool retificadora = false;
    std::string recibo;
    std::string qualificacao;
    std::string forma;
    bool balanco = false;
    bool simples = false;
    bool cprb = false;
    bool inativa = false;
    bool scp = false;
    std::string situacao;
    std::string opcao;
    std::string variacoes;
    std::string regime;
    bool inativaInicioAno = false;
  };

  // Field rules (RegrasDadosIniciais.cpp).
  void regraInativa();
  void regraSimples();
  void regraCprb();
  void regraScp();
  void regraQualificacao();
  void regraForma();
  void regraBalanco();
  void regraRegime();
  void regraSituacao();
  void regraOpcao();
  void regraVariacoes();
  void regraSituacaoEVariacoes();
  void travas2025();
  void oferece(Campo campo, std::initializer_list<const char*> codigos, bool somente);
  void ofereceTodas(Campo campo) { oferecidas_[campo] = todas_[campo]; }
  bool qualificacaoPublica() const;
  std::string diaEfetivo() const;

  // Events (DadosIniciais.cpp).
  void carrega();
  bool saiDia();
  bool saiRecibo();
  bool confereDia();
  bool confereRecibo();
  void marcaSimples(bool valor);
  void marcaInativa(bool valor);
  void escolheSituacao(const std::string& codigo);
  void escolheOpcao(const std::string& codigo);
  void escolheVariacoes(const std::string& codigo);
  int avisa(const char* codigo, int estilo, bool comTitulo = true);
  // Locks of 2025, the current declaration and the row.
  enum class Extra { Nenhum, ExcluiDebitos, DesmarcaBalanco };
  void conclui(Extra extra = Extra::Nenhum);
  void atualizaCorrente();
  void escreve(Extra extra);

  Database& db_;
  Mensagens& mensagens_;
  EstadoPrograma& estado_;
  std::int64_t id_ = 0;
  std::string mofg_;
  int ano_ = 0;
  int mes_ = 0;
  std::string fim_;
  std::string nomeSituacao_;

  Valores v_;
  Valores armazenado_;
  std::string situacaoAceita_;
  std::string variacoesAceita_;
  std::string opcaoAceita_;
  std::array<bool, kQuantidadeCampos> habilitado_{};
  std::array<std::vector<OpcaoLista>, kQuantidadeCampos> todas_;
  std::array<std::vector<OpcaoLista>, kQuantidadeCampos> oferecidas_;
  bool carregando_ = true;
  std::optional<Campo> foco_;
};

}  // namespace korv

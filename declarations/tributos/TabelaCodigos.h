#pragma once
// The logic of the dialog "Manutenção da Tabela de Códigos": the tax groups,
// the codes of the current group, the edit fields, the modes GRID, INCLUIR
// and ALTERAR, and the events with their checks and messages. The view
// forwards the user's events and mirrors this state.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "core/mensagens/Mensagens.h"
#include "declarations/tributos/RegrasTributo.h"
#include "declarations/tributos/Tributos.h"

namespace korv {

enum class ModoTabela { Grid, Incluir, Alterar };
// "GRID", "INCLUIR", "ALTERAR": the mode handed to the message service.
std::string_view NomeModo(ModoTabela modo);

// A row of the code list with its shown columns.
struct LinhaTabela {
  Tributo tributo;
  std::string codigo;         // "Código da Receita"
  std::string variacao;       // "Variação"
  std::string tipoDebito;     // "Débito de SCP/INC"
  std::string periodicidade;  // "Periodicidade"
};

// The edit fields; the two lists hold the stored codes.
struct ValoresTributo {
  std::string codigo;
  std::string variacao;
  std::string tipoDebito;
  std::string periodicidade;
  std::string denominacao;
};

inline constexpr const char* kTituloTabelaCodigos = "Tabela de Códigos";
inline constexpr std::size_t kTamanhoDenominacao = 150;

class TabelaCodigos {
 public:
  // `codigosGrupo` holds the groups' short codes at positions 1 … 13, as
  // start-up loads them; the dialog starts on group "01".
  TabelaCodigos(Database& db, Mensagens& mensagens, const std::vector<std::string>& codigosGrupo);

  // Shows the opening notice and locks the main window's navigation.
  void abre();
  // "Sai&r" and Esc: close the dialog while browsing; true when closed.
  bool sai();
  bool fechada() const { return fechada_; }

  void escolheGrupo(std::size_t indice);
  void escolheLinha(std::size_t indice);
  void inclui();
  void altera();
  void exclui();
  void confirma();
  void cancela();

  // The user typed in a field (no check yet).
  void digita(CampoTributo campo, std::string valor);
  // The user chose a kind of debit in its list.
  void escolheTipoDebito(std::string codigo);
  // The user leaves `campo` for `destino`.
  void saiCampo(CampoTributo campo, CampoTributo destino);

  ModoTabela modo() const { return modo_; }
  bool navegando() const { return modo_ == ModoTabela::Grid; }
  const std::vector<OpcaoLista>& grupos() const { return grupos_; }
  std::size_t indiceGrupo() const { return indiceGrupo_; }
  const std::string& grupo() const { return grupos_[indiceGrupo_].valor; }
  const std::string& titulo() const { return titulo_; }
  const std::vector<LinhaTabela>& linhas() const { return linhas_; }
  std::optional<std::size_t> linhaAtual() const { return linhaAtual_; }
  // Grows each time the code list is read again.
  int revisaoLista() const { return revisaoLista_; }
  const std::vector<OpcaoLista>& tiposDebito() const { return tiposDebito_; }
  const std::vector<OpcaoLista>& periodicidades() const { return periodicidades_; }
  const ValoresTributo& valores() const { return valores_; }
  bool editavel(CampoTributo campo) const;
  const BotoesTributo& botoes() const { return botoes_; }
  CampoTributo foco() const { return foco_; }

 private:
  void carregaGrupo();
  void mostraLinha(std::optional<std::size_t> indice);
  void aplicaRegraBotoes();
  bool falhou(const std::optional<FalhaTributo>& falha);
  bool faltaObrigatorio();
  bool faltaCompleto();
  void grava();
  void voltaAoGrid(const std::string& coReceita, bool incluiu);
  std::string& valorDe(CampoTributo campo);
  const LinhaTabela* registroAtual() const;
  int mostra(std::string_view codigo, int estilo);

  Database& db_;
  Mensagens& mensagens_;
  std::vector<OpcaoLista> grupos_;
  std::vector<OpcaoLista> tiposDebito_;
  std::vector<OpcaoLista> periodicidades_;

  std::size_t indiceGrupo_ = 0;
  std::string titulo_;
  std::vector<LinhaTabela> linhas_;
  std::optional<std::size_t> linhaAtual_;
  int revisaoLista_ = 0;

  ModoTabela modo_ = ModoTabela::Grid;
  ValoresTributo valores_;
  BotoesTributo botoes_;
  CampoTributo foco_ = CampoTributo::ListaCodigos;
  std::optional<CampoTributo> campoRecusado_;
  bool fechada_ = false;
};

}  // namespace korv

#pragma once
// The quotas of the current previous-quarter debit ("Informações de
// Quotas"): browsing them (the selected one becomes the current quota),
// including a quota by its number, and deleting one with its credits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Money.h"
#include "core/db/Database.h"
#include "core/estado/EstadoPrograma.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

class ListaQuotas {
 public:
  enum class Campo { Lista, Incluir, Excluir, Ok, Cancelar, Numero };

  struct Linha {
    std::int64_t id = 0;
    std::string numero;  // "1ª Quota"
    Money creditos;      // Va_Credito_Vinculados
  };

  // Opens on the current debit: selects the current quota when it is one of
  // the debit's, else the first.
  ListaQuotas(Database& db, Mensagens& mensagens, EstadoPrograma& estado);
  ListaQuotas(const ListaQuotas&) = delete;
  ListaQuotas& operator=(const ListaQuotas&) = delete;

  // "2201-01 - name".
  const std::string& receita() const { return receita_; }
  // The previous quarter: its year and "nº Trimestre".
  const std::string& anoApuracao() const { return ano_; }
  const std::string& trimestre() const { return trimestre_; }
  static const std::vector<std::string>& cabecalhos();
  static const std::vector<std::string>& numeros();

  const std::vector<Linha>& linhas() const { return linhas_; }
  std::optional<std::size_t> linhaAtual() const { return atual_; }
  bool incluindo() const { return incluindo_; }
  bool habilitado(Campo campo) const;
  // The number chosen while including ("" when none), else the current row's.
  std::string numero() const;

  void seleciona(std::size_t linha);
  void inclui();
  void escolheNumero(const std::string& numero);
  // Writes the new quota; false leaves it open for correction.
  bool confirma();
  void cancela();
  void exclui();

  std::optional<Campo> tomaFocoPedido();
  // The current quota or the debit's quotas changed since the last call.
  bool tomaNavegacaoMudou();

 private:
  void carregaLinhas();
  int mostra(const char* codigo, int estilo);

  Database& db_;
  Mensagens& mensagens_;
  EstadoPrograma& estado_;
  std::string receita_;
  std::string ano_;
  std::string trimestre_;
  std::vector<Row> rows_;
  std::vector<Linha> linhas_;
  std::optional<std::size_t> atual_;
  bool incluindo_ = false;
  std::string numero_;
  std::optional<Campo> foco_;
  bool navegacao_ = false;
};

}  // namespace korv

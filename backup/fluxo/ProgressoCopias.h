#pragma once
// What the progress windows of the two copy runs show, fed by the runs: the
// declaration in hand in words, the copy's size and the free space read
// again after each copy, the table being restored; and the user's cancel.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backup/fluxo/DadosDeclaracaoCopia.h"
#include "backup/fluxo/ListaCopias.h"
#include "backup/fluxo/SelecaoCopias.h"
#include "backup/gravacao/GravaCopia.h"
#include "backup/restauracao/RestauraCopia.h"
#include "core/estado/RegistrosCorrentes.h"

namespace korv {

class PainelCopia {
 public:
  virtual ~PainelCopia() = default;
  virtual void declaracao(const DadosDeclaracaoCopia& dados) = 0;
  virtual void espaco(const std::string& rotulo, const std::string& tamanho) = 0;
  virtual void tamanhoCopia(std::uint64_t bytes) = 0;
  // True once the user asked to cancel.
  virtual bool cancelado() = 0;
};

class PainelRestauracao {
 public:
  virtual ~PainelRestauracao() = default;
  virtual void declaracao(const DadosDeclaracaoCopia& dados) = 0;
  // The table number (1 to 14) of the line being restored.
  virtual void tabela(int numero) = 0;
  virtual bool cancelado() = 0;
};

// The runs over the chosen declarations or files: GravaCopias and
// RestauraCopias in the program, fakes in tests.
using GravacaoCopias = std::function<void(const std::filesystem::path& destino, const std::vector<std::int64_t>& ids,
                                          AcompanhamentoCopia& acompanhamento)>;
using RestauracaoCopias = std::function<std::vector<RestauracaoArquivo>(
    const std::vector<std::filesystem::path>& arquivos, AcompanhamentoRestauracao& acompanhamento)>;

// A cancel is taken between declarations.
class ProgressoCopias : public AcompanhamentoCopia {
 public:
  ProgressoCopias(const Database& db, const SelecaoCopias& selecao, PainelCopia& painel)
      : db_(db), selecao_(selecao), painel_(painel) {}
  void inicia(const DeclaracaoCopiada& declaracao, std::size_t indice, std::size_t total) override;
  void tamanho(std::uint64_t bytes) override { painel_.tamanhoCopia(bytes); }
  void gravada(const CopiaGravada& copia) override;
  bool cancela() override { return painel_.cancelado(); }

 private:
  const Database& db_;
  const SelecaoCopias& selecao_;
  PainelCopia& painel_;
};

// A cancel drops the file in hand.
class ProgressoRestauracao : public AcompanhamentoRestauracao {
 public:
  ProgressoRestauracao(const Database& db, const std::vector<ItemCopia>& copias, PainelRestauracao& painel)
      : db_(db), copias_(copias), painel_(painel) {}
  void arquivo(const std::filesystem::path& arquivo, const IdentidadeCopia& identidade) override;
  void tabela(int numero) override { painel_.tabela(numero); }
  bool cancelado() override { return painel_.cancelado(); }

 private:
  const Database& db_;
  const std::vector<ItemCopia>& copias_;
  PainelRestauracao& painel_;
};

// When a restored copy replaced the current declaration, the restored one
// becomes current.
void RecarregaCorrente(const Database& db, RegistrosCorrentes& correntes,
                       const std::vector<RestauracaoArquivo>& restauradas);

}  // namespace korv

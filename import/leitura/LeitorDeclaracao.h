#pragma once
// The reader's state over one import file: each record dispatched by its
// type, checked in the order of the import's check families, and stored or
// left out; what it found written to ERRO. The caller holds the transaction
// and puts the outcome in place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/db/Database.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"
#include "core/regras/RegistroCredito.h"
#include "debits/debitos/TabelasPeriodo.h"
#include "delivery/dicionario/Dicionario.h"
#include "import/arquivo/LinhasImportacao.h"
#include "import/leitura/ImportaRegistro.h"
#include "import/leitura/LerDeclaracao.h"
#include "import/pendencias/GravaPendenciaImportacao.h"
#include "import/registros/ChaveLida.h"
#include "import/registros/ChavesImportadas.h"
#include "import/registros/ConfereR01.h"
#include "import/registros/DadosR01.h"
#include "import/registros/ReferenciasImportacao.h"
#include "import/registros/TributosImportacao.h"
#include "import/sequencia/ContextoRegistro.h"

namespace korv {

class LeitorDeclaracao {
 public:
  LeitorDeclaracao(Database& db, Mensagens& mensagens, AcompanhamentoImportacao& acompanhamento);

  // One line that is not empty, in file order.
  void le(const LinhaImportacao& linha);

  // The trailer was reached, the reading ended or it was stopped.
  bool terminou() const { return fim_ || parada_; }
  bool headerLido() const { return header_; }
  bool r01Lido() const { return nova_.has_value(); }
  // No finding of an error kind and no stop.
  bool valida() const { return valida_ && !parada_; }
  // "No" to replacing the declaration of the same identity.
  bool mantida() const { return mantida_; }
  std::optional<std::int64_t> nova() const { return nova_; }
  std::optional<std::int64_t> antiga() const { return antiga_; }
  const IdentidadeImportacao& identidade() const { return identidade_; }
  std::size_t pendencias() const { return pendencias_; }
  std::size_t registros() const { return sequencia_; }

 private:
  struct Registro {
    const LinhaImportacao& linha;
    std::string tipo;   // "R10"
    std::string ficha;  // "10"
    ChaveLida chave;
  };

  void leHeader(const LinhaImportacao& linha);
  void LerR01(const LinhaImportacao& linha);
  bool Obtem_Registro_TXT(const Registro& r);
  bool ordemInicial(const Registro& r);
  bool tamanhoCerto(const Registro& r, const FichaLayout& ficha);
  bool chaveCerta(const Registro& r);
  bool repetido(const Registro& r);
  void LerR02(const Registro& r);
  void LerR03(const Registro& r);
  void Ler_Registro(const Registro& r);
  bool camposLidos(const Registro& r, const FichaLayout& ficha, RegistroLido& lido);
  void colunasDerivadas(const Registro& r, RegistroCredito& linha);
  void guardaDebito(const Registro& r, std::int64_t id);

  // One ERRO row; an error kind makes the import invalid.
  void registra(const std::string& tipo, int campo, const std::string& codigo,
                const std::vector<std::string>& parametros = {});
  // A box, its row, and the reading stopped.
  void interrompe(const std::string& tipo, const std::string& codigo, const std::vector<std::string>& parametros = {});

  Database& db_;
  Mensagens& mensagens_;
  AcompanhamentoImportacao& acompanhamento_;
  Dicionario dicionario_;
  TabelasPeriodo tabelas_;
  TributosImportacao tributos_;
  ReferenciasImportacao referencias_;
  ReferenciasR01Banco referenciasR01_;
  ChavesImportadas chaves_;
  GravaPendenciaImportacao pendencia_;

  std::size_t sequencia_ = 0;
  std::size_t pendencias_ = 0;
  std::string anterior_;  // the type of the record before
  std::string versao_;    // the header's layout version
  bool header_ = false;
  bool r01Visto_ = false;
  bool r02_ = false;
  bool r03_ = false;
  bool fim_ = false;
  bool parada_ = false;
  bool valida_ = true;
  bool mantida_ = false;
  std::optional<std::int64_t> nova_;
  std::optional<std::int64_t> antiga_;
  IdentidadeImportacao identidade_;
  DadosR01 r01_;
  DeclaracaoCorrente declaracao_;
  ContextoRegistro contexto_;
  // The current debit and quota: the row as stored and the key of their record.
  DebitoCorrente debito_;
  std::optional<ChaveLida> chaveDebito_;
  std::optional<ChaveLida> chaveEmMaos_;  // the key of the dictionary record being read
  QuotaCorrente quota_;
  int quotasDoDebito_ = 0;
};

}  // namespace korv

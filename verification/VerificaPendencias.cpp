/*
 * Runs the verification of one declaration inside one transaction. It empties ERRO, checks the
 * registration rows, runs the month and previous-quarter debit passes with their cross rules, and
 * then counts the findings. Execucao reports progress and polls for a cancel at each step; a
 * cancel throws Cancelada, which unwinds to VerificaPendencias and leaves without committing.
 */
#include "verification/VerificaPendencias.h"

#include "core/consultas/Consultas.h"
#include "verification/ReferenciasVerificacao.h"
#include "verification/cadastro/LinhasVerificadas.h"
#include "verification/cadastro/RegrasDeclaracao.h"
#include "verification/cadastro/RegrasEmpresa.h"
#include "verification/cadastro/RegrasIdentificacao.h"
#include "verification/cadastro/RegrasRepresentantes.h"
#include "verification/cruzadas/RegrasCruzadas.h"
#include "verification/debitos/PassagemDebitos.h"
#include "verification/pendencias/PendenciasGravadas.h"
#include "verification/pendencias/RegistroPendencias.h"

namespace korv {

namespace {

struct Cancelada {};

class Execucao {
 public:
  Execucao(RegistroPendencias& registro, ProgressoVerificacao& progresso)
      : registro_(registro), progresso_(progresso) {}

  // Reports only percentages above the last one reported, so progress never goes back, but it
  // polls for a cancel on every call.
  void passo(int percentual) {
    if (percentual > ultimo_) {
      ultimo_ = percentual;
      progresso_.avanca(percentual);
    }
    confere();
  }
  // A share of the way between two steps.
  void entre(int de, int ate, double fracao) { passo(de + static_cast<int>((ate - de) * fracao)); }
  void confere() {
    if (progresso_.cancelado()) throw Cancelada{};
  }
  RegistroPendencias& registro() { return registro_; }

 private:
  RegistroPendencias& registro_;
  ProgressoVerificacao& progresso_;
  int ultimo_ = 0;
};

void RegistraCruzados(RegistroPendencias& registro, std::string_view area, std::string_view ficha,
                      const std::vector<DebitoVerificado>& debitos, const std::vector<AchadoCruzado>& achados) {
  // An achado with a debit index is tied to that debit, looked up with at(); one without an index
  // is recorded with no debit.
  for (const auto& a : achados)
    RegistraNoDebito(registro, area, a.debito ? &debitos.at(*a.debito) : nullptr,
                     {{.ficha = std::string(ficha), .achado = a.achado}});
}

}  // namespace

ResultadoVerificacao VerificaPendencias(Database& db, Mensagens& mensagens, std::int64_t idDeclaracao,
                                        ProgressoVerificacao& progresso) {
  ResultadoVerificacao resultado;
  Transaction transacao(db);
  try {
    // ERRO is emptied inside the transaction, so the new findings replace the old ones only when
    // the run commits.
    db.execute("DELETE FROM ERRO");
    RegistroPendencias registro(db, mensagens, idDeclaracao);
    Execucao execucao(registro, progresso);

    execucao.passo(10);
    const auto declaracao = LinhaDeclaracao(db, idDeclaracao);
    // With no declaration the run stops here but still commits, keeping the emptied ERRO and
    // whatever the identification check recorded.
    if (VerificaIdentificacao(registro, declaracao) == Identificacao::SemDeclaracao) {
      resultado.estado = ResultadoVerificacao::Estado::SemDeclaracao;
      transacao.commit();
      return resultado;
    }
    execucao.passo(20);
    VerificaDadosEmpresa(registro, *declaracao);
    execucao.passo(30);
    VerificaDadosDeclaracao(registro, *declaracao);
    execucao.passo(40);
    VerificaRepresentantes(registro, LinhaRepresentante(db, idDeclaracao));

    const ReferenciasVerificacao referencias(db);
    const auto tabelas = TabelasPeriodo::Carrega(db);
    DeclaracaoCorrente dados;
    dados.carrega(*declaracao);
    AmbienteVerificacao ambiente{registro, referencias, tabelas, dados, MesAposProximoTrimestre(db, dados.mofg), {}};

    execucao.passo(50);
    // During the month pass, a fraction of 0.37 reports 50 + int(10 × 0.37) = 53; the lambda holds
    // execucao by reference.
    ambiente.avanca = [&](double fracao) { execucao.entre(50, 60, fracao); };
    {
      const auto mes = PassagemDebitos(ambiente, "1");
      execucao.passo(60);
      // A stopped pass records no cross findings.
      if (!mes.parada) {
        RegistraCruzados(registro, kAreaDebitosMes, "10", mes.debitos, RegrasCruzadasMes(mes.debitos, dados));
        execucao.passo(70);
      }
    }
    execucao.passo(80);
    ambiente.avanca = [&](double fracao) { execucao.entre(80, 100, fracao); };
    // The previous-quarter pass reports between 80 and 100, and its only cross check is for
    // duplicates.
    const auto trimestre = PassagemDebitos(ambiente, "2");
    if (!trimestre.parada)
      RegistraCruzados(registro, kAreaTrimestreAnterior, "20", trimestre.debitos,
                       DuplicadosTrimestre(trimestre.debitos));
    execucao.passo(100);
  } catch (const Cancelada&) {
    resultado.estado = ResultadoVerificacao::Estado::Cancelada;
    return resultado;
  }
  const auto contagem = ContaPendencias(db);
  resultado.erros = contagem.erros;
  resultado.avisos = contagem.avisos;
  // linhas counts every ERRO row, read before the commit within the same transaction.
  resultado.linhas = static_cast<int>(db.first("SELECT COUNT(*) AS n FROM ERRO")->integer("n"));
  transacao.commit();
  return resultado;
}

}  // namespace korv

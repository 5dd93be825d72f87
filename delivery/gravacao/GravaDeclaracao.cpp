/*
 * Runs one write of the delivery file. Gravacao reads the declaration row and the ficha
 * dictionary, then opens the file with room kept at its start. It appends R01, then each top-level
 * ficha's records (a debit followed by its credit fichas and quotas, and a quota followed by its
 * own credits), then the trailer. The header goes into the kept room last, because it needs the
 * trailer's running text and totals summed while debits were written. The receipt section follows
 * the trailer, and only then is the file concluded. Every record goes through PreparaRegistro,
 * which advances the shared corrente_, so the order of writes is the order of the check chain.
 */
#include "delivery/gravacao/GravaDeclaracao.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Utf8.h"
#include "core/mensagens/TrataErro.h"
#include "debits/resumo/MontaResumo.h"
#include "delivery/PreparaRegistro.h"
#include "delivery/ValorVerificacao.h"
#include "delivery/dicionario/LinhasDaFicha.h"
#include "delivery/gravacao/ArquivoEntrega.h"
#include "delivery/gravacao/ChaveRegistro.h"
#include "delivery/gravacao/RegistrosDeclaracao.h"
#include "delivery/gravacao/SecaoRecibo.h"

namespace korv {

namespace {

// The header and its CR LF, kept free at the start until the end of the run.
constexpr std::size_t kReservaHeader = 376;
// R01 is built from the declaration row, not walked, and it takes the size of this first ficha.
constexpr int kFichaDadosIniciais = 1;
// After the quota ficha, every ficha up to this number is walked once for each quota, with the
// quota's id.
constexpr int kUltimaFichaDeQuota = 33;

// One DIC_FICHAS row. The zero-padded codigo is what the walk, the skip rules and the keys compare
// and embed.
struct FichaDic {
  int numero = 0;
  std::string codigo;  // two characters
  std::string tabela;
  int tamanho = 0;
  int sequencia = 0;

  // Started by the walk itself; the others are reached from their debit or
  // quota.
  bool principal() const { return sequencia != 0 && sequencia != 22 && sequencia < 24 && tamanho != 0; }
};

// Later code reads this list by position, not by number. front() is R01, back() is the trailer,
// and the five entries before the trailer size the receipt records, which is why seven entries is
// the minimum.
std::vector<FichaDic> LeFichas(const Database &db) {
  std::vector<FichaDic> fichas;
  db.each(
      "SELECT Nu_Ficha, No_Tabela, Nu_Tamanho_Registro, "
      "Nu_Seq_Apresentacao FROM DIC_FICHAS ORDER BY Nu_Ficha",
      {}, [&](const Row &r) {
        const auto numero = static_cast<int>(r.integer("Nu_Ficha"));
        fichas.push_back({numero, fmt::format("{:02}", numero), r.trimmed("No_Tabela"),
                          static_cast<int>(r.integer("Nu_Tamanho_Registro")),
                          static_cast<int>(r.integer("Nu_Seq_Apresentacao"))});
      });
  // The receipt section (five rows) and the trailer close the dictionary.
  if (fichas.size() < 7 || fichas.front().numero != kFichaDadosIniciais)
    throw std::runtime_error("O dicionário de leiaute da declaração está incompleto.");
  return fichas;
}

// These credit fichas are not written for a debit. Ficha 17 is skipped for current-month debits,
// and 26–28 and 31–33 for previous-quarter debits.
bool FichaPulada(const std::string &codigo, bool trimestreAnterior) {
  if (!trimestreAnterior) return codigo == "17";
  return codigo == "26" || codigo == "27" || codigo == "28" || codigo == "31" || codigo == "32" || codigo == "33";
}

// A formal instalment row without amount or process ends the debit's plan.
bool EncerraParcelamento(const std::string &codigo, const Row &linha) {
  if (codigo != "15" && codigo != "25") return false;
  // Either check alone ends the plan: a row with a process number but a zero amount still stops
  // it.
  return linha.money("Va_Parcelado_Debito") == Money{} || linha.trimmed("Nu_Processo").empty();
}

// One quota's payments and compensations in rounded cents. TotaisRecibo subtracts these only from
// a previous-quarter debit's balance.
std::int64_t CreditosDaQuota(const Row &quota) {
  return quota.money("Va_Pagamentos_DARF").roundedCents() + quota.money("Va_Compensacao_Com_Darf").roundedCents() +
         quota.money("Va_Compensacao_Sem_Darf").roundedCents();
}

class Gravacao {
 public:
  // The failure callback captures this object and reads mensagens_. That works because mensagens_
  // is declared before arquivo_ and so is already set when arquivo_ is built.
  Gravacao(Database &db, Mensagens &mensagens, std::int64_t id, const std::filesystem::path &arquivo,
           ProgressoGravacao *progresso)
      : db_(db),
        mensagens_(mensagens),
        id_(id),
        progresso_(progresso),
        dicionario_(db),
        arquivo_(arquivo, kReservaHeader, [&](int numero, const std::string &caminho) {
          // Only the Retry answer repeats the failed file step; any other answer makes that step
          // return false.
          return TrataErro(mensagens_, numero, caminho) == resposta::kRetry;
        }) {}

  bool executa() {
    const auto consulta = Monta_SQL_Tabela({.tabela = "DECLARACAO", .id = id_});
    const auto lida = db_.first(consulta.sql, consulta.params);
    // A missing declaration throws, while refused records and file failures return false.
    if (!lida) throw std::runtime_error(fmt::format("A declaração {} não existe.", id_));
    declaracao_.emplace(*lida);
    chave_ = DeclaracaoChave::Le(*declaracao_);
    // LeFichas can throw on an incomplete dictionary. The file is not opened yet at this point, so
    // nothing is left behind.
    fichas_ = LeFichas(db_);
    if (!arquivo_.abre()) return false;
    avanca(5);
    if (!gravaFichas()) return false;
    // The trailer must be written before the header. The header embeds cadeiaTrailer_ and the
    // totals gathered while the fichas were walked.
    if (!gravaTrailer()) return false;
    avanca(90.24);
    const auto controle = gravaHeader();
    if (!controle) return false;
    avanca(92.12);
    // conclui runs only after all five receipt records are appended, so the rename happens only
    // for a whole file.
    if (!gravaRecibo(*controle) || !arquivo_.conclui()) return false;
    avanca(100);
    return true;
  }

 private:
  void avanca(double percentual) {
    if (progresso_) progresso_->avanca(percentual);
  }

  // Shows the refusal; the run ends.
  bool recusa(const std::string &mensagem) {
    mensagens_.MostraTexto(mensagem, estilo::kCritical, kTituloGravarDeclaracao);
    return false;
  }

  // PreparaRegistro validates the text against its type and size and advances corrente_. A refused
  // record is never appended, and registros_ counts only appended records, which the trailer then
  // reports.
  bool grava(std::string texto, TipoRegistro tipo, int tamanho) {
    auto preparado = PreparaRegistro(std::move(texto), tipo, tamanho, corrente_);
    if (const auto *recusado = std::get_if<RegistroRecusado>(&preparado)) return recusa(recusado->mensagem);
    if (!arquivo_.acrescenta(std::get<std::string>(preparado))) return false;
    ++registros_;
    return true;
  }

  bool gravaFicha(const std::string &chave, const CamposFicha &campos, int tamanho) {
    // Field failures are shown but the record is still written; only PreparaRegistro's refusal
    // stops the run.
    for (const auto &falha : campos.falhas) mensagens_.MostraTexto(falha, estilo::kCritical);
    return grava(chave + campos.texto, TipoRegistro::Ficha, tamanho);
  }

  // Grava_FICHA_ZAV: R01, then each top-level ficha in dictionary order.
  bool gravaFichas() {
    // Index 0 is R01, so the walk below starts at 1.
    if (!grava(R01_DadosIniciais(*declaracao_), TipoRegistro::DadosIniciais, fichas_.front().tamanho)) return false;
    // Callbacks cannot return from this method, so failures come out through ok_. Checking it here
    // stops the loop after a failed ficha.
    for (std::size_t i = 1; i < fichas_.size() && ok_; ++i) {
      const auto &ficha = fichas_[i];
      if (!ficha.principal()) continue;
      if (ficha.codigo == "02" || ficha.codigo == "03") {
        // Fichas 02 and 03 write one record: the callback returns false after its first row, which
        // ends that walk just as a false ok_ does in the other callbacks.
        CaminhaFicha(db_, dicionario_, ficha.codigo, {.id = id_, .modo = "VP"}, chave_.cnpj,
                     [&](const Row &, const CamposFicha &campos) {
                       ok_ = gravaFicha(ChaveDeclaracao(ficha.codigo, chave_), campos, ficha.tamanho);
                       return false;
                     });
      } else if (ficha.codigo == "10" || ficha.codigo == "20") {
        // Any other principal ficha writes nothing from this loop.
        gravaDebitos(i);
      }
    }
    return ok_;
  }

  void gravaDebitos(std::size_t indice) {
    const auto &ficha = fichas_[indice];
    // Ficha 20 walks previous-quarter debits (tipo "2") and ficha 10 walks current-month debits
    // (tipo "1").
    const bool trimestreAnterior = ficha.codigo == "20";
    // A debit's credit fichas are the next 6 dictionary entries, or 9 for the previous quarter.
    // For example, a debit ficha at index 5 covers indices 6–11, cut short at the end of the list.
    const std::size_t seguintes = trimestreAnterior ? 9 : 6;
    CaminhaFicha(db_, dicionario_, ficha.codigo, {.id = id_, .tipo = trimestreAnterior ? "2" : "1", .modo = "VP"},
                 chave_.cnpj, [&](const Row &linha, const CamposFicha &campos) {
                   // The current debit is kept in a member because the credit and quota writers
                   // build their keys from it.
                   debito_ = DebitoChave::Le(linha);
                   ok_ =
                       gravaFicha(ChaveDebito(ficha.codigo, chave_, debito_, debito_.qtdQuotas), campos, ficha.tamanho);
                   if (!ok_) return false;
                   const auto idDebito = linha.integer("Id_Debito");
                   // Reset for each debit, so the quotas walked below add only this debit's
                   // credits.
                   creditosQuotas_ = 0;
                   for (std::size_t j = indice + 1; j <= indice + seguintes && j < fichas_.size() && ok_; ++j) {
                     const auto &credito = fichas_[j];
                     if (FichaPulada(credito.codigo, trimestreAnterior)) continue;
                     if (credito.codigo == "30")
                       gravaQuotas(j, idDebito);
                     else
                       gravaCreditos(credito, idDebito, debito_.qtdQuotas);
                   }
                   // Totals are added after the credits and quotas, so creditosQuotas_ is complete
                   // for this debit.
                   somaDebito(linha);
                   return ok_;
                 });
  }

  void gravaCreditos(const FichaDic &ficha, std::int64_t idDono, const std::string &quotaParte) {
    CaminhaFicha(db_, dicionario_, ficha.codigo, {.id = idDono}, chave_.cnpj,
                 [&](const Row &linha, const CamposFicha &campos) {
                   // A plan-ending row stops this ficha's walk without writing it or any later
                   // row. ok_ is untouched, so this is not a failure.
                   if (EncerraParcelamento(ficha.codigo, linha)) return false;
                   // quotaParte is the debit's quota count for a debit's credits, or the quota's
                   // number for a quota's credits.
                   ok_ = gravaFicha(ChaveDebito(ficha.codigo, chave_, debito_, quotaParte), campos, ficha.tamanho);
                   return ok_;
                 });
  }

  void gravaQuotas(std::size_t indice, std::int64_t idDebito) {
    const auto &ficha = fichas_[indice];
    CaminhaFicha(db_, dicionario_, ficha.codigo, {.id = idDebito}, chave_.cnpj,
                 [&](const Row &linha, const CamposFicha &campos) {
                   ok_ = gravaFicha(ChaveQuota(chave_, debito_), campos, ficha.tamanho);
                   if (!ok_) return false;
                   // Added to the sum that somaDebito passes to the receipt totals once all of
                   // this debit's quotas are written.
                   creditosQuotas_ += CreditosDaQuota(linha);
                   const auto idQuota = linha.integer("Id_Quota");
                   const auto numero = linha.text("Nu_Quota");
                   for (std::size_t j = indice + 1;
                        j < fichas_.size() && fichas_[j].numero <= kUltimaFichaDeQuota && ok_; ++j)
                     gravaCreditos(fichas_[j], idQuota, numero);
                   return ok_;
                 });
  }

  void somaDebito(const Row &debito) {
    recibo_.soma(debito, creditosQuotas_);
    // A debit whose type is not "1" adds nothing to the header totals. It only makes the
    // previous-quarter summary get built for the header.
    if (debito.trimmed("In_Tipo") != "1") {
      haTrimestreAnterior_ = true;
      return;
    }
    const auto valor = debito.money("Va_Debito");
    totais_.debitosMes += valor;
    const auto mofg = declaracao_->trimmed("In_mofg");
    // Counts toward the period total only when the debit's year equals In_mofg's first four
    // characters and its month equals the rest.
    if (debito.trimmed("In_Ano_Apuracao") == Trecho(mofg, 0, 4) && debito.trimmed("In_Mes_Apuracao") == Trecho(mofg, 4))
      totais_.debitosDoPeriodo += valor;
  }

  bool gravaTrailer() {
    // Counted before the trailer is built, so the number includes the trailer. Since registros_
    // started at 1 for the header, it spans header through trailer.
    ++registros_;  // the trailer counts itself
    auto preparado =
        PreparaRegistro(Trailer(*declaracao_, registros_), TipoRegistro::Trailer, fichas_.back().tamanho, corrente_);
    if (const auto *recusado = std::get_if<RegistroRecusado>(&preparado)) return recusa(recusado->mensagem);
    if (!arquivo_.acrescenta(std::get<std::string>(preparado))) return false;
    // Saved now because the receipt records keep advancing corrente_, while the header needs the
    // text as it stood right after the trailer.
    cadeiaTrailer_ = corrente_.texto;
    return true;
  }

  // Positions 171–198 of the header (total and control number), for the receipt
  // header.
  std::optional<std::string> gravaHeader() {
    // MontaResumo rebuilds WResumo, so the month values must be read before the quarter summary
    // replaces the table.
    if (HeaderComResumo(*declaracao_)) {
      MontaResumo(db_, id_, kResumoMes);
      const auto mes = resumoGrupos01e05("Va_Saldo_em_Quotas");
      totais_.resumo[0] = mes[0];
      totais_.resumo[1] = mes[1];
      if (haTrimestreAnterior_) {
        MontaResumo(db_, id_, kResumoTrimestreAnterior);
        const auto trimestre = resumoGrupos01e05("Va_Debito");
        totais_.resumo[2] = trimestre[0];
        totais_.resumo[3] = trimestre[1];
      }
    }
    const auto texto = Header(*declaracao_, cadeiaTrailer_, totais_);
    auto preparado = PreparaHeader(texto);
    if (const auto *recusado = std::get_if<RegistroRecusado>(&preparado)) {
      recusa(recusado->mensagem);
      return std::nullopt;
    }
    const auto &bytes = std::get<std::string>(preparado);
    // The prepared header must fill the kept room exactly: 374 bytes plus CR LF. Any other length
    // is refused before anything is written at the start of the file.
    if (bytes.size() + 2 != kReservaHeader) {
      recusa(MensagemTamanhoInvalido(bytes, static_cast<int>(kReservaHeader), static_cast<int>(bytes.size()) + 2));
      return std::nullopt;
    }
    if (!arquivo_.gravaInicio(bytes)) return std::nullopt;
    return bytes.substr(170, 28);
  }

  // Keeps at most two rows, ordered by group, so 01 fills slot 0 and 05 fills slot 1. If group 01
  // has no row, group 05's value lands in slot 0; missing rows stay zero.
  std::array<Money, 2> resumoGrupos01e05(std::string_view coluna) {
    std::array<Money, 2> valores{};
    std::size_t i = 0;
    db_.each(
        "SELECT * FROM WResumo WHERE In_Grupo = '01' OR In_Grupo = '05' "
        "ORDER BY In_Grupo",
        {}, [&](const Row &r) {
          if (i < valores.size()) valores[i++] = r.money(coluna);
        });
    return valores;
  }

  // Receipt record sizes are taken counting back from the end: entries n-6 to n-2, just before the
  // trailer at n-1.
  bool gravaRecibo(const std::string &totalEControle) {
    const auto n = fichas_.size();
    const auto tamanho = [&](std::size_t recuo) { return fichas_[n - recuo].tamanho; };
    const auto &d = *declaracao_;
    // The 28 header characters split into a 14-character total and the remaining control part. &&
    // stops at the first record that is refused or not written, and R9 chains on corrente_ as it
    // stands after the four records before it.
    return grava(CabecalhoRecibo(d, totalEControle.substr(0, 14), totalEControle.substr(14)), TipoRegistro::Ficha,
                 tamanho(6)) &&
           grava(recibo_.rec001(), TipoRegistro::Ficha, tamanho(5)) &&
           grava(recibo_.rec002(), TipoRegistro::Ficha, tamanho(4)) &&
           grava(Rec003(d), TipoRegistro::Ficha, tamanho(3)) &&
           grava(R9(d, corrente_.texto), TipoRegistro::Ficha, tamanho(2));
  }

  Database &db_;
  Mensagens &mensagens_;
  std::int64_t id_;
  ProgressoGravacao *progresso_;
  Dicionario dicionario_;
  ArquivoEntrega arquivo_;
  std::optional<Row> declaracao_;
  DeclaracaoChave chave_;
  std::vector<FichaDic> fichas_;
  // The running check value. Every prepared record advances it, so all records share one chain in
  // write order.
  ValorCorrente corrente_;
  std::string cadeiaTrailer_;
  DebitoChave debito_;
  // Quota credits of the debit being walked, in cents.
  std::int64_t creditosQuotas_ = 0;
  int registros_ = 1;  // the header, written last
  // Carries a failure out of the walk callbacks; once false, the loops stop.
  bool ok_ = true;
  // Set by any debit that is not type "1". It decides whether the previous-quarter summary is
  // built.
  bool haTrimestreAnterior_ = false;
  TotaisHeader totais_;
  TotaisRecibo recibo_;
};

}  // namespace

bool GravaArquivoDeclaracao(Database &db, Mensagens &mensagens, std::int64_t idDeclaracao,
                            const std::filesystem::path &arquivo, ProgressoGravacao *progresso) {
  Gravacao gravacao(db, mensagens, idDeclaracao, arquivo, progresso);
  return gravacao.executa();
}

}  // namespace korv

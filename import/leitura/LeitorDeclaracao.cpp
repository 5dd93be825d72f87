/*
 * Reads a declaration file line by line into the database. le sorts each line by its type prefix.
 * leHeader checks the header and reports the identity. LerR01 checks R01 against a temporary
 * DECLARACAO row and then inserts the new declaration marked as importing. Later records pass
 * Obtem_Registro_TXT's order, character, context, length, key and duplicate checks before LerR02,
 * LerR03 or Ler_Registro store them. R10 and R20 reset and then set the current debit, R30 sets
 * the current quota, and credit and quota records attach to those. Every problem goes through
 * registra into the pendency store; interrompe also shows the message and sets parada_.
 */
#include "import/leitura/LeitorDeclaracao.h"

#include <algorithm>
#include <array>

#include "core/base/Cp1252.h"
#include "core/base/Decimal.h"
#include "core/base/Utf8.h"
#include "core/consultas/ListasReferencia.h"
#include "core/estado/OperacaoDeclaracao.h"
#include "debits/creditos/ColunasDerivadas.h"
#include "debits/debitos/TextoPeriodo.h"
#include "debits/debitos/TrimestreAnterior.h"
#include "delivery/CaracterValido.h"
#include "import/leitura/LinhaImportada.h"
#include "import/registros/ConfereChave.h"
#include "import/registros/ConfereCruzadas.h"
#include "import/registros/ConfereDominios.h"
#include "import/registros/ConfereHeader.h"
#include "import/registros/ConfereR01.h"
#include "import/troca/TrocaDeclaracao.h"

namespace korv {

namespace {

// The fichas that Ler_Registro stores; 02 and 03 have their own readers, and the quota fichas are
// listed apart.
constexpr std::array<std::string_view, 14> kFichasImportaveis{"10", "11", "12", "13", "14", "15", "16",
                                                              "20", "21", "22", "23", "24", "25", "30"};
constexpr std::array<std::string_view, 3> kFichasQuota{"31", "32", "33"};
// The identity R01 sets: R02 carries it again, but it is not taken from there.
constexpr std::array<std::string_view, 4> kIdentidade{"Nu_CNPJ", "In_mofg", "In_Situacao_Especial", "Da_Evento"};

std::string TipoRegistro(std::string_view bytes) {
  // The trailer's prefix has two characters, so it is padded to three to compare the same way as
  // the three-byte types.
  if (bytes.starts_with("T9")) return "T9 ";
  return std::string(bytes.substr(0, 3));
}

template <std::size_t N>
bool Contem(const std::array<std::string_view, N>& lista, std::string_view valor) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// Positions count bytes from 1.
std::string Bytes(std::string_view bytes, std::size_t posicao, std::size_t largura) {
  // Positions start at 1. For position 0, posicao - 1 wraps to the largest size_t, so it also
  // yields empty text; a slice running past the end is clipped by substr.
  return posicao - 1 < bytes.size() ? std::string(bytes.substr(posicao - 1, largura)) : std::string{};
}

bool CaracteresValidos(std::string_view bytes) {
  // The characters are judged on the UTF-8 text under the import rule, not on the raw bytes.
  auto texto = Cp1252ParaUtf8(bytes);
  return TestaCaracterValido(texto, RegraCaracter::Importacao);
}

// Shorter than this, a header of a version not measured cannot be checked.
constexpr std::size_t kTamanhoMinimoHeader = 156;

// The header's length by its layout version; nothing for versions not measured.
std::optional<std::size_t> TamanhoHeader(std::string_view versao) {
  // For example, version 150 expects 374 bytes, 130 expects 248, and 190 falls under v >= 180 and
  // expects 374. A version such as 120 has no measured size and only has to meet
  // kTamanhoMinimoHeader.
  const int v = DigitsValue(versao);
  if (v == 130) return 248;
  if (v == 140 || v == 150 || v == 160 || v == 170 || v >= 180) return 374;
  return std::nullopt;
}

// Fichas are two-digit strings, so string comparison orders them as numbers: 11 to 16 are the
// month's credits and 21 to 25 the quarter's.
bool CreditoDoMes(std::string_view ficha) { return ficha >= "11" && ficha <= "16"; }
bool CreditoDoTrimestre(std::string_view ficha) { return ficha >= "21" && ficha <= "25"; }

// A group 10 debit keeps its incorporation as the entry screens do.
std::string IncorporacaoGrupo10(const std::string& lida, const std::string& debitoScp) {
  const auto valor = Trim(lida);
  // An all-zero value is stored empty. With In_Debito_SCP 2, a 14-character value keeps only its
  // last 6 characters.
  if (valor == "00000000000000") return {};
  if (debitoScp == "2" && valor.size() > 6) return valor.substr(valor.size() - 6);
  return valor;
}

// The debit a row about to be stored describes, as the rules read it.
DebitoCorrente DebitoDaLinha(const RegistroCredito& linha) {
  // Builds a Row from the record's parameters so the cross checks can read a debit before it has a
  // database row.
  auto nomes = std::make_shared<std::vector<std::string>>();
  std::vector<Value> valores;
  for (const auto& [nome, valor] : linha.parametros()) {
    nomes->push_back(nome);
    valores.push_back(valor.value());
  }
  DebitoCorrente debito;
  debito.carrega(Row(std::move(nomes), std::move(valores)));
  return debito;
}

}  // namespace

LeitorDeclaracao::LeitorDeclaracao(Database& db, Mensagens& mensagens, AcompanhamentoImportacao& acompanhamento)
    : db_(db),
      mensagens_(mensagens),
      acompanhamento_(acompanhamento),
      dicionario_(db),
      tabelas_(TabelasPeriodo::Carrega(db)),
      tributos_(TributosImportacao::Carrega(db)),
      referencias_(db),
      referenciasR01_(db),
      chaves_(db),
      pendencia_(db, mensagens) {}

void LeitorDeclaracao::registra(const std::string& tipo, int campo, const std::string& codigo,
                                const std::vector<std::string>& parametros) {
  PendenciaImportacao p;
  // Pendencies are numbered by the sequence of the current line.
  p.sequencia = static_cast<std::int64_t>(sequencia_);
  p.tipoRegistro = tipo;
  p.campo = campo;
  p.codigo = codigo;
  if (parametros.size() > 0) p.parametro1 = parametros[0];
  if (parametros.size() > 1) p.parametro2 = parametros[1];
  if (parametros.size() > 2) p.parametro3 = parametros[2];
  // A debit's records are placed by their key, even one left out with its debit.
  if (chaveEmMaos_) {
    p.grupo = chaveEmMaos_->grupo.empty() ? std::string("999") : chaveEmMaos_->grupo;
    p.receita = chaveEmMaos_->receita;
    p.periodo = debito_.noPa;
    p.cnpjEstabelecimento = chaveEmMaos_->estabelecimento;
    if (Contem(kFichasQuota, tipo.substr(1))) p.quota = quota_.numero;
  }
  const auto tipoMensagem = pendencia_.grava(p);
  ++pendencias_;
  // Message types 2 and 3 invalidate the declaration; other types only record the pendency.
  if (tipoMensagem == "2" || tipoMensagem == "3") valida_ = false;
}

void LeitorDeclaracao::interrompe(const std::string& tipo, const std::string& codigo,
                                  const std::vector<std::string>& parametros) {
  // Shows the message at once, records it as a pendency with field 0, and sets parada_ so the
  // reading stops.
  mensagens_.MostraMensagem(codigo, estilo::kCritical, {}, parametros);
  registra(tipo, 0, codigo, parametros);
  parada_ = true;
}

void LeitorDeclaracao::le(const LinhaImportacao& linha) {
  ++sequencia_;
  // The key is cleared for every line, so a pendency of the header, of R01 or of an unknown type
  // is not placed under the previous debit.
  chaveEmMaos_.reset();
  const auto tipo = TipoRegistro(linha.bytes);
  if (tipo == "KOR") return leHeader(linha);
  if (tipo == "T9 ") {
    fim_ = true;
    return;
  }
  if (tipo == "R01") {
    // A second R01 is recorded as a duplicate and skipped.
    if (r01Visto_) return registra(tipo, 0, "900060");
    r01Visto_ = true;
    return LerR01(linha);
  }
  const auto ficha = tipo.size() == 3 && tipo[0] == 'R' ? tipo.substr(1) : std::string{};
  const bool importavel =
      ficha == "02" || ficha == "03" || Contem(kFichasImportaveis, ficha) || Contem(kFichasQuota, ficha);
  // An unknown type records 900065 and sets fim_, so it ends the reading as the trailer does.
  if (!importavel) {
    registra(tipo, 0, "900065");
    fim_ = true;
    return;
  }
  const Registro r{linha, tipo, ficha, ChaveLida::Le(linha.bytes)};
  if (ficha >= "10")
    chaveEmMaos_ = r.chave;
  else
    chaveEmMaos_.reset();
  // A new debit clears the previous debit, its key, its quota and the counters before its own
  // checks run. Credits that follow a refused debit therefore find no debit key, and chaveCerta
  // reports them.
  if (ficha == "10" || ficha == "20") {
    debito_.esvazia();
    chaveDebito_.reset();
    quota_.esvazia();
    quotasDoDebito_ = 0;
    contexto_.debitoEmQuotas = false;
    contexto_.grupoDebito.clear();
  } else if (ficha == "30") {
    // A new R30 starts from an empty quota, so quota fichas after it attach only to the quota this
    // R30 stores.
    quota_.esvazia();
  }
  if (!Obtem_Registro_TXT(r)) return;
  if (ficha == "02")
    LerR02(r);
  else if (ficha == "03")
    LerR03(r);
  else
    Ler_Registro(r);
}

void LeitorDeclaracao::leHeader(const LinhaImportacao& linha) {
  // A second header is a duplicate; a header that is not on the first line stops the reading.
  if (header_) return registra("KOR", 0, "900060");
  const auto& h = linha.bytes;
  if (sequencia_ != 1) return interrompe("KOR", "900005");
  // The version at bytes 37–39 is read first because the length check depends on it. For example,
  // version 180 needs exactly 374 bytes, while an unmeasured version only needs at least 156.
  versao_ = Bytes(h, 37, 3);
  const auto tamanho = TamanhoHeader(versao_);
  if ((tamanho && linha.tamanho != *tamanho) || linha.tamanho < kTamanhoMinimoHeader)
    return interrompe("KOR", "900003");
  header_ = true;
  identidade_.cnpj = Bytes(h, 22, 14);
  identidade_.periodo = Bytes(h, 115, 6);
  const auto achados = ConfereHeader(h, [this](std::string_view uf) { return referencias_.ufValida(uf); });
  for (const auto& a : achados) registra("KOR", a.campo, a.codigo, a.parametros);
  // When the header has any finding, valida_ drops and the identity panel stays empty, but the
  // reading goes on.
  if (!achados.empty()) {
    valida_ = false;
    return;
  }
  const auto nomes = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{
      "Nu_CNPJ", "In_mofg", "No_Nome_Empresarial", "In_Situacao_Especial", "Da_Evento", "In_Retificadora"});
  const auto evento = Bytes(h, 148, 8);
  const auto mofg = Bytes(h, 115, 6);
  // The header holds the event date day first; the declaration keeps it year first.
  const auto eventoAnoPrimeiro =
      evento == "00000000" ? std::string{} : Bytes(evento, 5, 4) + Bytes(evento, 3, 2) + Bytes(evento, 1, 2);
  const Row linhaHeader(nomes, std::vector<Value>{identidade_.cnpj, mofg, Trim(Cp1252ParaUtf8(Bytes(h, 40, 60))),
                                                  std::to_string(DigitsValue(Bytes(h, 113, 2))), eventoAnoPrimeiro,
                                                  std::int64_t{Bytes(h, 21, 1) == "1"}});
  // The header row is turned into display texts through ColunasDaDeclaracao before the panel
  // receives them.
  const auto colunas = ColunasDaDeclaracao(db_, linhaHeader);
  acompanhamento_.identidade(
      {colunas.nome, colunas.cnpj, colunas.mesAno, colunas.tipo, colunas.situacao, colunas.dataEvento});
}

void LeitorDeclaracao::LerR01(const LinhaImportacao& linha) {
  // R01 must follow a header as the second line, have the exact length for its version and contain
  // only valid characters; any failure stops the reading.
  if (!header_) return interrompe("R01", "900040");
  if (sequencia_ != 2) return interrompe("R01", "900050", {"R01"});
  if (linha.tamanho != TamanhoR01(versao_)) return interrompe("R01", "900002");
  if (!CaracteresValidos(linha.bytes)) return interrompe("R01", "990376");
  r01_ = LeR01(linha.bytes, versao_);

  // R01's checks run against a temporary DECLARACAO row, and pendencies are tied to that row while
  // they are recorded. The row is then removed and the tie reset before the findings are acted on.
  db_.execute(
      "INSERT INTO DECLARACAO (Nu_CNPJ, In_mofg, In_Situacao_Especial, Da_Evento, In_Operacao) VALUES (?, ?, ?, ?, ?)",
      {r01_.cnpj, r01_.mofg, r01_.situacao, r01_.evento, operacao::kTemporaria});
  const auto temporaria = db_.lastInsertId();
  // Pointing In_Decla_Excluida at its own id marks the temporary row as deleted.
  db_.execute("UPDATE DECLARACAO SET In_Decla_Excluida = ? WHERE Id_Declaracao = ?", {temporaria, temporaria});
  pendencia_.pertenceA(temporaria);
  const auto achados = ConfereR01(r01_, referenciasR01_);
  for (const auto& a : achados) registra("R01", a.campo, a.codigo, a.parametros);
  ApagaTemporaria(db_, temporaria);
  pendencia_.pertenceA(0);
  // Any R01 finding stops the reading before a declaration is created.
  if (!achados.empty()) {
    parada_ = true;
    return;
  }
  identidade_ = {r01_.cnpj, r01_.mofg, r01_.situacao, r01_.evento};

  // Looks for a completed declaration with the same CNPJ, period, special situation and event
  // date; the user decides whether the new one replaces it.
  const auto existente = db_.first(
      "SELECT Id_Declaracao, Nu_CNPJ, No_Nome_Empresarial, In_mofg, In_Situacao_Especial, Da_Evento, "
      "In_Retificadora FROM DECLARACAO WHERE Nu_CNPJ = ? AND In_mofg = ? AND In_Situacao_Especial = ? AND "
      "Da_Evento = ? AND In_Operacao = ?",
      {r01_.cnpj, r01_.mofg, r01_.situacao, r01_.evento, operacao::kConcluida});
  if (existente) {
    const auto identificacao = IdentificaDeclaracao(
        db_, existente->text("Nu_CNPJ"), existente->text("No_Nome_Empresarial"), existente->text("In_mofg"),
        existente->text("In_Situacao_Especial"), existente->text("Da_Evento"), existente->flag("In_Retificadora"));
    // Any answer other than yes keeps the existing declaration. mantida_ records that outcome, and
    // the reading stops.
    if (mensagens_.MostraMensagem("900010", estilo::kYesNo | estilo::kQuestion, {}, {identificacao}) !=
        resposta::kYes) {
      mantida_ = true;
      parada_ = true;
      return;
    }
    antiga_ = existente->integer("Id_Declaracao");
  }

  RegistroCredito linhaNova;
  for (const auto& [coluna, valor] : ColunasDeclaracaoR01(r01_)) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // String columns become texts and integer columns become flags, true when nonzero; other
          // value kinds are skipped.
          if constexpr (std::is_same_v<T, std::string>)
            linhaNova.poeTexto(coluna, v);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            linhaNova.poeMarca(coluna, v != 0);
        },
        valor.value());
  }
  // Marked from its first moment, so that it never looks like its namesake.
  linhaNova.poeTexto("In_Operacao", std::to_string(operacao::kImportando));
  // In_Decla_Excluida holds the id of the declaration being replaced, or 0 when there is none.
  linhaNova.poeTexto("In_Decla_Excluida", std::to_string(antiga_.value_or(0)));
  const auto nova = InsereLinha(db_, "DECLARACAO", linhaNova);
  if (antiga_) MarcaSubstituicao(db_, nova, *antiga_);
  // Every new declaration gets an empty representative row, which LerR03 later updates.
  db_.execute("INSERT INTO REPRESENTANTE_RESPONSAVEL (Id_Declaracao) VALUES (?)", {nova});
  nova_ = nova;
  // From here on, pendencies belong to the new declaration.
  pendencia_.pertenceA(nova);
  // The declaration is read back so the context and the cross checks use the stored values.
  declaracao_.carrega(*db_.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {nova}));
  contexto_.inativa = declaracao_.inativaNoMes;
  contexto_.optanteSimples = declaracao_.optanteSimples;
  // A special situation counts only when the trimmed code is neither empty nor 0.
  contexto_.situacaoEspecial = Trim(declaracao_.situacaoEspecial) != "0" && !Trim(declaracao_.situacaoEspecial).empty();
  contexto_.ano = declaracao_.ano();
  contexto_.mes = declaracao_.mes();
}

bool LeitorDeclaracao::Obtem_Registro_TXT(const Registro& r) {
  // R02 and R03 take their place even when their characters are refused.
  if (!ordemInicial(r)) return false;
  // The checks stop at the first failure. Each failure records one pendency, or stops the reading
  // through interrompe, and the record is skipped.
  if (!CaracteresValidos(r.linha.bytes)) {
    registra(r.tipo, 0, "900020");
    return false;
  }
  const auto anterior = anterior_;
  // anterior_ moves on once the characters pass, so a record refused by a later check still counts
  // as the previous type in the next context check.
  anterior_ = r.tipo;
  if (r.ficha >= "10") {
    if (const auto achado = ConfereContexto(r.tipo, anterior, contexto_)) {
      registra(r.tipo, 0, achado->codigo, achado->parametros);
      return false;
    }
  }
  const auto& ficha = dicionario_.ficha(r.ficha);
  if (!tamanhoCerto(r, ficha)) {
    registra(r.tipo, 0, "900002");
    return false;
  }
  if (!chaveCerta(r)) return false;
  if (repetido(r)) {
    registra(r.tipo, 0, "900060");
    return false;
  }
  return true;
}

bool LeitorDeclaracao::ordemInicial(const Registro& r) {
  // No line may come before R01, and R02 must come before R03, which must come before all other
  // records. A missing predecessor stops the reading; a repeated R02 or R03 records a duplicate.
  if (!nova_) {
    interrompe(r.tipo, "900050", {"R01"});
    return false;
  }
  if (r.ficha == "02") {
    if (r02_) {
      registra(r.tipo, 0, "900060");
      return false;
    }
    r02_ = true;
    return true;
  }
  if (!r02_) {
    interrompe(r.tipo, "900050", {"R02"});
    return false;
  }
  if (r.ficha == "03") {
    if (r03_) {
      registra(r.tipo, 0, "900060");
      return false;
    }
    r03_ = true;
    return true;
  }
  if (!r03_) {
    interrompe(r.tipo, "900050", {"R03"});
    return false;
  }
  return true;
}

bool LeitorDeclaracao::tamanhoCerto(const Registro& r, const FichaLayout& ficha) {
  const int versao = DigitsValue(versao_);
  const auto previsto = static_cast<std::size_t>(std::max(ficha.tamanhoRegistro, 0));
  const bool parcelamento = r.ficha == "15" || r.ficha == "25";
  // Line lengths exclude the line end. From version 350 on, a layout size of 300 needs a 298-byte
  // line. Versions 310 to 340 check only R15 and R25, which must be 9 or 5 bytes shorter; other
  // versions are not checked.
  if (versao >= 350) return r.linha.tamanho + 2 == previsto;
  if (versao == 310 || versao == 320) return !parcelamento || r.linha.tamanho + 9 == previsto;
  if (versao == 330 || versao == 340) return !parcelamento || r.linha.tamanho + 5 == previsto;
  return true;
}

bool LeitorDeclaracao::chaveCerta(const Registro& r) {
  const IdentidadeDeclaracao identidade{r01_.cnpj, r01_.mofg, r01_.situacao, r01_.evento};
  // R02 and R03 only have to match the R01 identity.
  if (r.ficha == "02" || r.ficha == "03") {
    if (const auto codigo = ConfereIdentidade(r.chave, identidade)) {
      registra(r.tipo, 0, *codigo);
      return false;
    }
    return true;
  }
  // Ficha 30 counts as a credit here, so an R30 also needs a current debit.
  const bool credito = CreditoDoMes(r.ficha) || CreditoDoTrimestre(r.ficha) || r.ficha >= "30";
  const bool daQuota = Contem(kFichasQuota, r.ficha);
  if ((credito && !chaveDebito_) || (daQuota && quota_.id == 0)) {
    // Names the missing parent record. For example, R12 names R10, R22 names R20, R30 names R20,
    // and R31 names R30, whether the quota or the debit is missing.
    const auto debito = r.ficha < "20" ? "R10" : r.ficha < "30" || !daQuota ? "R20" : "R30";
    registra(r.tipo, 0, "900055", {r.tipo, debito, r.tipo});
    return false;
  }
  // The key check receives the CNPJ's first eight characters, R01's period bounds, the current
  // debit's key and the quota number.
  const ContextoChave contexto{identidade, r01_.cnpj.substr(0, 8), r01_.inicio, r01_.fim, chaveDebito_, quota_.numero};
  if (const auto achado = ConfereChave(r.chave, contexto, tributos_, tabelas_)) {
    registra(r.tipo, 0, achado->codigo, achado->parametros);
    return false;
  }
  return true;
}

bool LeitorDeclaracao::repetido(const Registro& r) {
  const auto& f = r.ficha;
  const bool comChave = f == "02" || f == "03" || f == "10" || f == "15" || f == "20" || f == "25" || f == "30";
  // Only keyed fichas are compared; a debit or quota whose revenue has debitoScp 1 may repeat.
  if (!comChave) return false;
  if (f != "02" && f != "03") {
    const auto* tributo = tributos_.busca(r.chave.receita);
    if (tributo && tributo->debitoScp == "1") return false;
  }
  // For R30, the number the quota is about to receive is passed along with the line.
  return chaves_.repetida(*nova_, r.linha.bytes, f == "30" ? quotasDoDebito_ + 1 : 0);
}

bool LeitorDeclaracao::camposLidos(const Registro& r, const FichaLayout& ficha, RegistroLido& lido) {
  lido = Importa_Registro(ficha, r.linha.bytes, versao_, dicionario_.colunas(ficha.tabela));
  if (lido.aceito()) {
    // Domain checks run only when every field was read.
    for (auto& falha : ConfereDominios(ficha, lido, referencias_)) lido.falhas.push_back(std::move(falha));
  }
  for (const auto& falha : lido.falhas) {
    // A failure without a code is an unknown format. Its text is shown at once and invalidates the
    // declaration, without a pendency row; the other failures become pendencies.
    if (falha.codigo.empty()) {
      mensagens_.MostraTexto(falha.parametros.empty() ? std::string{} : falha.parametros.front(), estilo::kCritical);
      valida_ = false;
    } else {
      registra(r.tipo, falha.campo, falha.codigo, falha.parametros);
    }
  }
  return lido.aceito();
}

void LeitorDeclaracao::LerR02(const Registro& r) {
  RegistroLido lido;
  if (camposLidos(r, dicionario_.ficha("02"), lido)) {
    // Ids and the identity columns that R01 sets are removed, so R02 cannot change them.
    std::erase_if(lido.valores, [](const ColunaLida& c) {
      return c.coluna.starts_with("Id_") ||
             std::any_of(kIdentidade.begin(), kIdentidade.end(), [&](auto nome) { return SameName(nome, c.coluna); });
    });
    AtualizaLinha(db_, "DECLARACAO", "Id_Declaracao", *nova_, LinhaDoRegistro(lido));
    // Reloaded so later cross checks see R02's values.
    declaracao_.carrega(*db_.first("SELECT * FROM DECLARACAO WHERE Id_Declaracao = ?", {*nova_}));
  }
  // The key is recorded whether or not the fields were accepted.
  chaves_.grava(*nova_, r.linha.bytes);
}

void LeitorDeclaracao::LerR03(const Registro& r) {
  RegistroLido lido;
  if (camposLidos(r, dicionario_.ficha("03"), lido)) {
    std::erase_if(lido.valores, [](const ColunaLida& c) { return c.coluna.starts_with("Id_"); });
    AtualizaLinha(db_, "REPRESENTANTE_RESPONSAVEL", "Id_Declaracao", *nova_, LinhaDoRegistro(lido));
  }
  chaves_.grava(*nova_, r.linha.bytes);
}

void LeitorDeclaracao::colunasDerivadas(const Registro& r, RegistroCredito& linha) {
  // Derived sort and inverted-date columns are filled only where the ficha's table has them, from
  // the values just read.
  const auto& colunas = dicionario_.colunas(dicionario_.ficha(r.ficha).tabela);
  const auto tem = [&](std::string_view nome) {
    return std::any_of(colunas.begin(), colunas.end(), [&](const ColumnInfo& c) { return SameName(c.name, nome); });
  };
  if (tem("In_Motivo_Suspensao_Ordem"))
    linha.poeTexto("In_Motivo_Suspensao_Ordem", OrdemMotivoSuspensao(db_, Trim(linha.texto("In_Motivo_Suspensao"))));
  if (tem("In_Origem_Credito_Ordem"))
    linha.poeTexto("In_Origem_Credito_Ordem", OrdemOrigemCredito(db_, Trim(linha.texto("In_Origem_Credito"))));
  if (tem("PA_Invertido")) linha.poeTexto("PA_Invertido", VencimentoInvertido(linha.texto("Da_Periodo_Apuracao")));
  if (tem("DV_Invertida")) linha.poeTexto("DV_Invertida", VencimentoInvertido(linha.texto("Da_Vencimento")));
}

void LeitorDeclaracao::Ler_Registro(const Registro& r) {
  const auto& ficha = dicionario_.ficha(r.ficha);
  RegistroLido lido;
  // The row is built even when fields were refused, but a refused record stores nothing and
  // records no key.
  const bool aceito = camposLidos(r, ficha, lido);
  std::erase_if(lido.valores, [](const ColunaLida& c) { return c.coluna.starts_with("Id_"); });
  auto linha = LinhaDoRegistro(lido);
  const bool debito = r.ficha == "10" || r.ficha == "20";
  if (debito) {
    const auto tipo = r.ficha == "10" ? "1" : "2";
    linha.poeTexto("In_Tipo", tipo);
    const auto grupo = Trim(linha.texto("In_Grupo_Tributo"));
    if (grupo == "10")
      linha.poeTexto("Nu_CNPJ_Incorporacao",
                     IncorporacaoGrupo10(linha.texto("Nu_CNPJ_Incorporacao"), Trim(linha.texto("In_Debito_SCP"))));
    // R10 builds its period text from its own periodicity and date fields; R20 takes
    // TrimestreAnterior of the declaration's month.
    linha.poeTexto("No_Pa", r.ficha == "10" ? TextoPeriodo(tabelas_, Trim(linha.texto("In_Periodicidade")),
                                                           Trim(linha.texto("In_Dia_Apuracao")),
                                                           Trim(linha.texto("In_Mes_Apuracao")),
                                                           Trim(linha.texto("In_Ano_Apuracao")))
                                            : TrimestreAnterior::De(declaracao_.mofg).noPa());
  } else if (r.ficha == "30") {
    // R30 inherits its debit's identifying columns and takes the next quota number; the counter
    // itself moves only after the quota is stored.
    linha.poeTexto("Nu_Quota", std::to_string(quotasDoDebito_ + 1));
    linha.poeTexto("In_Grupo_Tributo", debito_.grupo);
    linha.poeTexto("Co_Receita", debito_.receita);
    linha.poeTexto("Nu_CNPJ_Estabelecimento", debito_.cnpjEstabelecimento);
    linha.poeTexto("In_Periodicidade", debito_.periodicidade);
    linha.poeTexto("In_Dia_Apuracao", debito_.dia);
    linha.poeTexto("In_Mes_Apuracao", debito_.mes);
    linha.poeTexto("In_Ano_Apuracao", debito_.ano);
  } else {
    colunasDerivadas(r, linha);
  }
  if (!aceito) return;

  const auto cruzadas =
      ConfereCruzadas(r.ficha, linha, debito ? DebitoDaLinha(linha) : debito_, declaracao_, referencias_);
  for (const auto& a : cruzadas) registra(r.tipo, 0, a.codigo, a.parametros);
  if (!cruzadas.empty()) return;

  if (debito) {
    linha.poeTexto("Id_Declaracao", std::to_string(*nova_));
    const auto id = InsereLinha(db_, "DEBITO", linha);
    // Debits outside group 10 get an empty PARCELAMENTO_FORMALIZADO row at once.
    if (Trim(linha.texto("In_Grupo_Tributo")) != "10")
      db_.execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {id});
    guardaDebito(r, id);
  } else if (r.ficha == "30") {
    linha.poeTexto("Id_Debito", std::to_string(debito_.id));
    quota_.id = InsereLinha(db_, "QUOTA", linha);
    quota_.idDebito = debito_.id;
    quota_.numero = std::to_string(++quotasDoDebito_);
  } else if (r.ficha == "15" || r.ficha == "25") {
    // R15 and R25 update the debit's row, creating it first when it is absent, as it is for group
    // 10 debits.
    if (!db_.first("SELECT 1 FROM PARCELAMENTO_FORMALIZADO WHERE Id_Debito = ?", {debito_.id}))
      db_.execute("INSERT INTO PARCELAMENTO_FORMALIZADO (Id_Debito) VALUES (?)", {debito_.id});
    AtualizaLinha(db_, "PARCELAMENTO_FORMALIZADO", "Id_Debito", debito_.id, linha);
  } else {
    const bool daQuota = Contem(kFichasQuota, r.ficha);
    // Quota fichas attach to the current quota and other credits to the current debit.
    linha.poeTexto(daQuota ? "Id_Quota" : "Id_Debito", std::to_string(daQuota ? quota_.id : debito_.id));
    InsereLinha(db_, ficha.tabela, linha);
  }
  // For R30 the key is stored with the quota number just assigned.
  chaves_.grava(*nova_, r.linha.bytes, r.ficha == "30" ? quotasDoDebito_ : 0);
}

void LeitorDeclaracao::guardaDebito(const Registro& r, std::int64_t id) {
  // The stored debit is read back and becomes the parent of the following credits and quotas; its
  // quota flag and group feed the context checks.
  debito_.carrega(*db_.first("SELECT * FROM DEBITO WHERE Id_Debito = ?", {id}));
  chaveDebito_ = r.chave;
  contexto_.debitoEmQuotas = debito_.saldoEmQuotas;
  contexto_.grupoDebito = debito_.grupo;
}

}  // namespace korv

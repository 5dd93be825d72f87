/*
 * Keeps the fields of the new-declaration screen as state that each input method updates. The CNPJ
 * and the event date are marked checked only when their fields are left, and changing the month,
 * the year or the special-situation mark re-seeds the event date. okHabilitado combines those
 * marks. ok applies the period limits, then either opens an existing declaration with the same key
 * or creates one, optionally copying the company's latest declaration. Once ok or cancela moves
 * the result off EmAberto, it no longer changes.
 */
#include "declarations/declaracao/NovaDeclaracao.h"

#include <algorithm>

#include "core/base/Utf8.h"
#include "declarations/declaracao/CriaNovaDeclaracao.h"
#include "core/validadores/Datas.h"
#include "core/validadores/Identificadores.h"

namespace korv {

namespace {

std::vector<OpcaoLista> Meses(const Database& db) {
  std::vector<OpcaoLista> meses;
  for (const auto& r : CarregaLista(db, "CB_PAMES", {}, {}, true))
    meses.push_back({r.trimmed("In_Mes"), r.trimmed("No_NoMes")});
  return meses;
}

std::vector<OpcaoLista> Eventos(const Database& db) {
  auto eventos = ListaSituacoes(db);
  // Situation "0" stands for none and is chosen by leaving the box unmarked, so it is removed from
  // the events offered.
  std::erase_if(eventos, [](const OpcaoLista& o) { return o.valor == "0"; });
  return eventos;
}

bool Contem(const std::vector<OpcaoLista>& lista, std::string_view valor) {
  return std::any_of(lista.begin(), lista.end(), [&](const OpcaoLista& o) { return o.valor == valor; });
}

bool DoisDigitos(std::string_view s) { return s.size() == 2 && SoDigitos(s); }

}  // namespace

NovaDeclaracao::NovaDeclaracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes)
    : db_(db), mensagens_(mensagens), correntes_(correntes), meses_(Meses(db)), eventos_(Eventos(db)) {}

const std::vector<std::string>& NovaDeclaracao::anos() {
  static const std::vector<std::string> anos = [] {
    std::vector<std::string> v;
    // The years offered are 2014 to 2025; ok further restricts the months at both ends.
    for (int a = 2014; a <= 2025; ++a) v.push_back(std::to_string(a));
    return v;
  }();
  return anos;
}

bool NovaDeclaracao::okHabilitado() const {
  if (!cnpjConferido_ || mes_.empty() || ano_.empty()) return false;
  // Without a special situation only the CNPJ, month and year matter; with one, an event and a
  // checked date are also needed.
  return !situacaoEspecial_ || (evento_ != "0" && dataConferida_);
}

void NovaDeclaracao::digitaCnpj(std::string_view digitos) {
  cnpj_ = Trim(digitos);
  // Any edit drops the checked mark until saiCnpj passes again.
  cnpjConferido_ = false;
}

NovaDeclaracao::Campo NovaDeclaracao::saiCnpj(Campo destino) {
  // Leaving for Cancelar or Ajuda, or leaving the field empty, skips the check so the user is not
  // held in the field.
  if (destino == Campo::Cancelar || destino == Campo::Ajuda || cnpj_.empty()) return destino;
  // The size and digit tests run first, so ValidaCNPJ only sees 14 digits.
  if (cnpj_.size() == 14 && SoDigitos(cnpj_) && ValidaCNPJ(cnpj_)) {
    cnpjConferido_ = true;
    return destino;
  }
  mensagens_.MostraMensagem("000020", estilo::kCritical);
  cnpj_.clear();
  cnpjConferido_ = false;
  return Campo::Cnpj;
}

void NovaDeclaracao::escolheMes(std::string_view codigoOuNome) {
  const auto texto = Maiusculas(Trim(codigoOuNome));
  std::string mes;
  for (const auto& m : meses_)
    if (texto == m.valor || texto == Maiusculas(m.texto)) mes = m.valor;
  // Choosing the same month again keeps a typed event date.
  if (mes == mes_) return;
  mes_ = mes;
  mudaPeriodo();
}

void NovaDeclaracao::escolheAno(std::string_view ano) {
  const auto& lista = anos();
  const std::string escolhido = std::find(lista.begin(), lista.end(), ano) != lista.end() ? std::string(ano) : "";
  if (escolhido == ano_) return;
  ano_ = escolhido;
  mudaPeriodo();
}

void NovaDeclaracao::mudaPeriodo() {
  ultimoDia_ = UltimoDiaDoMes(mes_, ano_);
  reiniciaDataEvento();
}

void NovaDeclaracao::reiniciaDataEvento() {
  // Seeds the date as two blanks plus the month and year, so only the day needs typing: month "03"
  // of "2024" gives "  032024".
  dataEvento_ = situacaoHabilitada() ? "  " + mes_ + ano_ : std::string{};
  dataConferida_ = false;
}

void NovaDeclaracao::marcaSituacaoEspecial(bool marcada) {
  // Marking needs both month and year; repeating the current state changes nothing.
  if (marcada == situacaoEspecial_ || (marcada && !situacaoHabilitada())) return;
  situacaoEspecial_ = marcada;
  if (marcada) mensagens_.MostraMensagem("000030", estilo::kInformation);
  else evento_ = "0";
  reiniciaDataEvento();
}

void NovaDeclaracao::digitaDataEvento(std::string_view data) {
  dataEvento_ = std::string(data);
  // Slashes are stripped so that DD/MM/AAAA and DDMMAAAA both become 8 characters.
  std::erase(dataEvento_, '/');
  dataConferida_ = false;
}

NovaDeclaracao::Campo NovaDeclaracao::saiDataEvento(Campo destino) {
  // Leaving for Ano skips the check so the year can still be changed to fit the date.
  if (!situacaoEspecial_ || destino == Campo::Ano || destino == Campo::Cancelar || destino == Campo::Ajuda)
    return destino;
  std::string data = dataEvento_;
  const char* erro = nullptr;
  // A wrong length, a non-digit day or month, or an invalid date is one error. A valid date
  // outside the chosen month and year is the other: with 03/2024 chosen, "15042024" gives the
  // second.
  if (data.size() != 8 || !DoisDigitos(data.substr(0, 2)) || !DoisDigitos(data.substr(2, 2)) || !ValidaData(data))
    erro = "000050";
  else if (data.substr(2, 2) != mes_ || data.substr(4) != ano_)
    erro = "000060";
  if (erro) {
    mensagens_.MostraMensagem(erro, estilo::kCritical);
    // On either error the date is re-seeded and focus returns to it.
    reiniciaDataEvento();
    return Campo::DataEvento;
  }
  dataConferida_ = true;
  return destino;
}

void NovaDeclaracao::escolheEvento(std::string_view codigo) {
  // Only an offered code is kept, and only while the box is marked; anything else leaves "0".
  evento_ = situacaoEspecial_ && Contem(eventos_, codigo) ? std::string(codigo) : "0";
}

ChaveDeclaracao NovaDeclaracao::chave() const {
  if (!situacaoEspecial_) return {cnpj_, ano_ + mes_, "0", "00000000"};
  // DDMMAAAA is rearranged to AAAAMMDD: "15032024" gives "20240315".
  return {cnpj_, ano_ + mes_, evento_, dataEvento_.substr(4, 4) + dataEvento_.substr(2, 2) + dataEvento_.substr(0, 2)};
}

NovaDeclaracao::Resultado NovaDeclaracao::ok() {
  if (resultado_ != Resultado::EmAberto || !okHabilitado()) return resultado_;
  // Months compare as two-digit strings, so "07" < "08".
  if (ano_ == "2014" && mes_ < "08") {
    mensagens_.MostraMensagem("000015", estilo::kOk);
    return resultado_;
  }
  // For 2025, months after 03 are refused and months before 03 are accepted only with a special
  // situation; 03 itself is accepted either way.
  if (ano_ == "2025" && (mes_ > "03" || (mes_ < "03" && !situacaoEspecial_))) {
    mensagens_.MostraMensagem("000016", estilo::kOk);
    return resultado_;
  }

  const auto chave = this->chave();
  if (const auto existente = ProcuraDeclaracao(db_, chave)) {
    // Any answer but Yes leaves the screen open with nothing changed.
    if (mensagens_.MostraMensagem("000070", estilo::kQuestion + estilo::kYesNo) != resposta::kYes) return resultado_;
    correntes_.esvazia();
    correntes_.declaracao.carrega(*existente);
    fecha(Resultado::Existente, correntes_.declaracao.id);
    return resultado_;
  }

  std::optional<std::int64_t> copiaDe;
  if (const auto anterior = UltimaDeclaracaoDoContribuinte(db_, cnpj_)) {
    const int resposta = mensagens_.MostraMensagem("000080", estilo::kQuestion + estilo::kYesNoCancel, {},
                                                   {ApresentaDeclaracao(db_, *anterior)});
    // Cancel leaves the screen open; No creates the declaration without copying.
    if (resposta == resposta::kCancel) return resultado_;
    if (resposta == resposta::kYes) copiaDe = anterior->integer("Id_Declaracao");
  }
  // The current records are emptied before creation because CriaNovaDeclaracao loads only the
  // declaration.
  correntes_.esvazia();
  fecha(Resultado::Criada, CriaNovaDeclaracao(db_, chave, copiaDe, correntes_.declaracao));
  return resultado_;
}

NovaDeclaracao::Resultado NovaDeclaracao::cancela() {
  if (resultado_ == Resultado::EmAberto) resultado_ = Resultado::Cancelada;
  return resultado_;
}

void NovaDeclaracao::fecha(Resultado resultado, std::int64_t id) {
  resultado_ = resultado;
  idDeclaracao_ = id;
}

}  // namespace korv

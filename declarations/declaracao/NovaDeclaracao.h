#pragma once
// The logic of the screen "Nova Declaração": the CNPJ, month, year and
// special-situation fields with their checks, when "&OK" is enabled, and
// "&OK" itself: the period limits, the existing declaration, the offer to
// take the company data over from the company's latest declaration, the
// creation.
#include <string>
#include <string_view>
#include <vector>

#include "core/consultas/ListasReferencia.h"
#include "core/db/Database.h"
#include "declarations/declaracao/Declaracoes.h"
#include "core/estado/RegistrosCorrentes.h"
#include "core/mensagens/Mensagens.h"

namespace korv {

class NovaDeclaracao {
 public:
  // The screen's controls, in screen order: where the focus goes.
  enum class Campo { Cnpj, Mes, Ano, SituacaoEspecial, DataEvento, Evento, Ok, Cancelar, Ajuda };
  enum class Resultado { EmAberto, Criada, Existente, Cancelada };

  NovaDeclaracao(Database& db, Mensagens& mensagens, RegistrosCorrentes& correntes);

  // The lists offered: months (value In_Mes, shown by name), the years, the
  // events (value In_Situacao).
  const std::vector<OpcaoLista>& meses() const { return meses_; }
  static const std::vector<std::string>& anos();
  const std::vector<OpcaoLista>& eventos() const { return eventos_; }

  const std::string& cnpj() const { return cnpj_; }
  const std::string& mes() const { return mes_; }  // "01" … "12", empty when none
  const std::string& ano() const { return ano_; }
  bool situacaoEspecial() const { return situacaoEspecial_; }
  // DDMMAAAA; the day is blank until typed, month and year are the chosen ones.
  const std::string& dataEvento() const { return dataEvento_; }
  const std::string& evento() const { return evento_; }  // "0" when none
  int ultimoDia() const { return ultimoDia_; }

  bool situacaoHabilitada() const { return !mes_.empty() && !ano_.empty(); }
  bool eventoHabilitado() const { return situacaoEspecial_; }
  bool okHabilitado() const;

  // The CNPJ as typed (digits); it has to pass its check again.
  void digitaCnpj(std::string_view digitos);
  // Leaving the CNPJ for `destino`: the field to focus.
  Campo saiCnpj(Campo destino);
  // A month code or a typed month name; anything else leaves no month.
  void escolheMes(std::string_view codigoOuNome);
  void escolheAno(std::string_view ano);
  void marcaSituacaoEspecial(bool marcada);
  // DDMMAAAA or DD/MM/AAAA as typed.
  void digitaDataEvento(std::string_view data);
  Campo saiDataEvento(Campo destino);
  void escolheEvento(std::string_view codigo);
  // Enter in the event list.
  Campo focoAposEvento() const { return okHabilitado() ? Campo::Ok : Campo::Cancelar; }

  // "&OK": creates, opens the existing one, or leaves the screen open.
  Resultado ok();
  Resultado cancela();
  Resultado resultado() const { return resultado_; }
  // The declaration created or opened.
  std::int64_t idDeclaracao() const { return idDeclaracao_; }

 private:
  void reiniciaDataEvento();
  void mudaPeriodo();
  ChaveDeclaracao chave() const;
  void fecha(Resultado resultado, std::int64_t id);

  Database& db_;
  Mensagens& mensagens_;
  RegistrosCorrentes& correntes_;
  std::vector<OpcaoLista> meses_;
  std::vector<OpcaoLista> eventos_;

  std::string cnpj_;
  bool cnpjConferido_ = false;
  std::string mes_;
  std::string ano_;
  int ultimoDia_ = 0;
  bool situacaoEspecial_ = false;
  std::string dataEvento_;
  bool dataConferida_ = false;
  std::string evento_ = "0";
  Resultado resultado_ = Resultado::EmAberto;
  std::int64_t idDeclaracao_ = 0;
};

}  // namespace korv

#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

const char* const kErrorApoyos = "Error en la Definición de Apoyos";

// Field names of the supports table.
const char* const kApoyoX = "X [m]";
const char* const kApoyoZ = "Z [m]";
const char* const kApoyoKX = "KX [kN/m]";
const char* const kApoyoKZ = "KZ [kN/m]";
const char* const kApoyoKR = "KR [kNm/rad]";

// Field names of the loads table.
const char* const kNumero = "Carga n.";
const char* const kFila = "Fila de Barras";
const char* const kX = "x [m]";
const char* const kTipo = "Tipo Carga";
const char* const kValor1 = "P/M  o q1/m1 [kN,m]";
const char* const kValor2 = "q2/m2 [kN,m]";
const char* const kAngulo = "Angulo";
const char* const kLongitud = "L [m]";
const char* const kGlobal = "Global";

// Interface texts of the load update.
constexpr int kTextoFilaErronea = 17;
constexpr int kTextoSinInicio = 75;

// The first two blank-separated words of a text ("" where there is none).
void dos_palabras(const std::string& texto, std::string& primera, std::string& segunda) {
  primera.clear();
  segunda.clear();
  std::size_t i = 0;
  auto palabra = [&](std::string& destino) {
    while (i < texto.size() && texto[i] == ' ') ++i;
    const std::size_t inicio = i;
    while (i < texto.size() && texto[i] != ' ') ++i;
    destino = texto.substr(inicio, i - inicio);
  };
  palabra(primera);
  palabra(segunda);
}

// Sets a field of the current record and posts it.
void escribe(ui::DataSet& t, const char* campo, const std::string& texto) {
  if (t.State() == ui::EstadoDataSet::dsBrowse) t.Edit();
  t.FieldByName(campo).SetAsString(texto);
  t.Post();
}

void escribe_entero(ui::DataSet& t, const char* campo, int valor) {
  if (t.State() == ui::EstadoDataSet::dsBrowse) t.Edit();
  t.FieldByName(campo).SetAsInteger(valor);
  t.Post();
}

// A default number for a cell, written with the detected decimal separator.
std::string numero_local(double x, int decimales) {
  return adapta_separador_decimal(formatea_fijo(x, decimales));
}

double distancia(double x1, double z1, double x2, double z2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (z2 - z1) * (z2 - z1));
}

// +1 when the bar's local y is +Y (a bar running towards +X, or along Z): its local z is its
// local x turned counter-clockwise in the picture (X to the right, Z upwards) and a positive
// moment about its local y turns counter-clockwise there; -1 when its local y is -Y (a bar drawn
// towards -X): its local z is the clockwise turn and such a moment turns clockwise.
double sentido_ejes_barra(const TBarra& b) { return b.EjeY[1] < 0.0 ? -1.0 : 1.0; }

// The sense of the axes of the bars of bar row `g` (those of its first bar; +1 without one).
double sentido_ejes_fila(const TEstructura& e, const TBarrasAlfa& g) {
  if (g.BarrasGrupo.longitud() < 1) return 1.0;
  const std::int32_t b = g.BarrasGrupo[0];
  return b >= 1 && b <= e.Barras.longitud() ? sentido_ejes_barra(e.Barras[b - 1]) : 1.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Supports

namespace {

// The number part of a support-condition text that is neither word: the rest after a first word
// "K" or "k" followed by more ("K 2500" is " 2500", "K 2500 3" no number), else the whole text.
std::string numero_de_condicion(const std::string& texto) {
  std::string primera, segunda;
  dos_palabras(texto, primera, segunda);
  if (segunda.empty() || (primera[0] != 'K' && primera[0] != 'k')) return texto;
  const std::size_t inicio = texto.find_first_not_of(' ');
  return texto.substr(texto.find(' ', inicio));
}

// The stiffness of a support-condition text; false when it is none.
bool rigidez_de_texto(const std::string& texto, double& valor) {
  if (!texto.empty() && TextoApoyoDefecto.find(texto) != std::string::npos) {
    valor = RigidezFija;
    return true;
  }
  if (!texto.empty() && TextoApoyoLibre.find(texto) != std::string::npos) {
    valor = 0.0;
    return true;
  }
  return ui::interpreta_campo(numero_de_condicion(texto), AdmiteNumeroRigidezApoyo(), valor) ==
         ui::LecturaCampo::Valida;
}

}  // namespace

ui::Admite AdmiteNumeroRigidezApoyo() { return ui::Admite::no_negativo(RigidezFija); }

double LeeRigidezApoyo(const std::string& texto) {
  double valor = 0.0;
  if (!rigidez_de_texto(texto, valor)) {
    muestra_mensaje(kErrorApoyos);
    return 0.0;
  }
  return valor;
}

bool RigidezApoyoValida(const std::string& texto) {
  double valor = 0.0;
  return rigidez_de_texto(texto, valor);
}

std::string AdmiteRigidezApoyo(const std::string& texto) {
  // The number the text gives, when it gives one, so that the description names a bound it broke.
  double valor = 0.0;
  if (ui::interpreta_campo(numero_de_condicion(texto), AdmiteNumeroRigidezApoyo(), valor) ==
      ui::LecturaCampo::NoNumero)
    valor = 0.0;
  return "admite \"" + TextoApoyoDefecto + "\", \"" + TextoApoyoLibre +
         "\" o un número, solo o tras \"K\": " + AdmiteNumeroRigidezApoyo().descripcion(valor) +
         " (kN/m o kNm/rad; \"" + TextoApoyoDefecto + "\" es un apoyo fijo)";
}

void AsignaApoyoNudo(TEstructura& e, const std::string& kx, const std::string& kz,
                     const std::string& kr, std::int32_t nudo) {
  TNudo& n = e.Nudos[nudo];
  n.Muelles[0] = LeeRigidezApoyo(kx);
  n.Muelles[2] = LeeRigidezApoyo(kz);
  n.Muelles[4] = LeeRigidezApoyo(kr);
  n.Muelles[1] = RigidezFija;
  n.Muelles[3] = RigidezFija;
  n.Muelles[5] = RigidezFija;
  const std::int32_t numero = nudo + 1;
  for (TBarra& b : e.Barras) {
    if (b.NudoI.Numero == numero) b.NudoI.Muelles = n.Muelles;
    if (b.NudoF.Numero == numero) b.NudoF.Muelles = n.Muelles;
  }
}

int indice_nudo(const TEstructura& e, std::int32_t numero) {
  for (int i = 0; i < e.Nudos.longitud(); ++i)
    if (e.Nudos[i].Numero == numero) return i;
  return -1;
}

void CopiaApoyosABarras(TEstructura& e) {
  const std::int32_t nudos = std::min<std::int32_t>(e.NumNudos, e.Nudos.longitud());
  auto copia = [&](TNudo& extremo) {
    // Node n is element n - 1 of the table; a number outside it names no node.
    if (extremo.Numero >= 1 && extremo.Numero <= nudos)
      extremo.Muelles = e.Nudos[extremo.Numero - 1].Muelles;
  };
  for (TBarra& b : e.Barras) {
    copia(b.NudoI);
    copia(b.NudoF);
  }
}

void ActualizaApoyos(TEstructura& e, ui::DataSet& apoyos) {
  if (apoyos.IsEmpty()) return;
  for (apoyos.First(); !apoyos.Eof(); apoyos.Next()) {
    double x = -1000.0, z = -1000.0;
    bool ok = false;
    lee_real_flag(apoyos.FieldByName(kApoyoX).AsString(), x, ok);
    if (!ok) x = -1000.0;
    lee_real_flag(apoyos.FieldByName(kApoyoZ).AsString(), z, ok);
    if (!ok) z = -1000.0;
    std::int32_t nudo = 0;
    if (!e.BuscaNudoPorCoordenadas(x, 0.0, z, ToleranciaApoyo, nudo)) continue;
    AsignaApoyoNudo(e, apoyos.FieldByName(kApoyoKX).AsString(),
                    apoyos.FieldByName(kApoyoKZ).AsString(),
                    apoyos.FieldByName(kApoyoKR).AsString(), nudo);
  }
  CopiaApoyosABarras(e);
}

// ---------------------------------------------------------------------------------------------
// Load update

ui::Admite AdmiteCargaPortico() { return ui::Admite::cualquiera(kMaxCargaPortico); }
ui::Admite AdmiteAnguloCarga() { return ui::Admite::entre(-360.0, 360.0); }
ui::Admite AdmiteLongitudCarga() { return ui::Admite::no_negativo(kMaxLongitudCargaPortico); }

ui::Admite AdmiteFilaBarras(const TEstructura& e) {
  return ui::Admite::entero_entre(1, std::max(1, e.Grupos.longitud()));
}

bool TipoCargaAceptado(ui::DataSet& cargas, char& tipo) {
  const std::string tipo_celda = cargas.FieldByName(kTipo).AsString();
  tipo = tipo_celda.empty() ? 'X' : tipo_celda[0];
  if (tipo == 'Q') tipo = 'q';
  if (tipo == 'p') tipo = 'P';
  return tipo == 'M' || tipo == 'P' || tipo == 'm' || tipo == 'q';
}

bool PreparaCargasTabla(const TEstructura& e, ui::DataSet& cargas, TCargasP& tabla) {
  constexpr double pi = std::numbers::pi;
  tabla.clear();
  bool error = false;
  const ui::Admite admite_fila = AdmiteFilaBarras(e);
  int i = 0;
  for (cargas.First(); !cargas.Eof(); cargas.Next(), ++i) {
    tabla.push_back(TCargaP{});
    TCargaP& c = tabla.back();
    char tipo = 'X';
    const bool tipo_valido = TipoCargaAceptado(cargas, tipo);
    c.Tipo = tipo;
    if (!tipo_valido) {
      muestra_mensaje(texto_idioma(kTextoFilaErronea) + " " + std::to_string(i + 1));
      error = true;
      continue;
    }
    // The bar row, a row of this model: one it does not have is refused, never moved to another.
    const std::string fila = cargas.FieldByName(kFila).AsString();
    double numero_fila = 0.0;
    const ui::LecturaCampo lectura = ui::interpreta_campo(fila, admite_fila, numero_fila);
    if (lectura != ui::LecturaCampo::Valida || e.Grupos.longitud() < 1) {
      const std::string celda = ui::nombre_celda(kFila, i + 1);
      muestra_mensaje(e.Grupos.longitud() < 1
                          ? ui::mensaje_rechazo(celda, fila, MotivoSinFilasBarras)
                          : ui::mensaje_campo(celda, fila, lectura, admite_fila));
      error = true;
      continue;
    }
    if (error) continue;

    if (cargas.FieldByName(kX).IsNull()) {
      muestra_error_ok(texto_idioma(kTextoSinInicio));
      return false;
    }
    const double x = cargas.FieldByName(kX).AsFloat();

    c.GrupoCarga = static_cast<std::int32_t>(numero_fila);
    const TBarrasAlfa& g = e.Grupos[c.GrupoCarga - 1];
    const double alfa = g.AlfaGrupo;
    c.XCarga = std::cos(alfa) * x + g.XIni;
    c.ZCarga = std::sin(alfa) * x + g.ZIni;

    const std::string global = cargas.FieldByName(kGlobal).AsString();
    const bool es_global = !global.empty() && (global[0] == 'G' || global[0] == 'g');
    const bool momento = tipo == 'M' || tipo == 'm';
    if (es_global || !momento) {
      // An empty angle is taken as 90 degrees, global or local, and shown.
      if (cargas.FieldByName(kAngulo).IsNull()) escribe(cargas, kAngulo, "90");
      const double a = cargas.FieldByName(kAngulo).AsFloat() * pi / 180.0;
      // The picture draws a positive force along AnguloDibujo: a global angle from +X, a local
      // one from the row's direction turned clockwise. The bars take that direction in their own
      // axes (a positive component pushes towards the negative local axis, so the force's
      // direction plus a half turn), whichever way their local z turns from their local x.
      c.AnguloDibujo = es_global ? a : alfa - a;
      c.AnguloLocal = pi + sentido_ejes_fila(e, g) * (c.AnguloDibujo - alfa);
    } else {
      c.AnguloLocal = 90.0;
      c.AnguloDibujo = 90.0;
    }

    const bool repartida = tipo == 'q' || tipo == 'm';
    if (repartida) {
      if (cargas.FieldByName(kLongitud).IsNull()) escribe(cargas, kLongitud, "0");
      c.LongitudTabla = cargas.FieldByName(kLongitud).AsFloat();
    }

    if (cargas.FieldByName(kValor1).IsNull()) escribe(cargas, kValor1, "0");
    if (cargas.FieldByName(kValor2).IsNull()) {
      cargas.Edit();
      cargas.FieldByName(kValor2).SetAsFloat(cargas.FieldByName(kValor1).AsFloat());
      cargas.Post();
    }
    const double v1 = cargas.FieldByName(kValor1).AsFloat();
    const double v2 = cargas.FieldByName(kValor2).AsFloat();
    if (momento) {
      // As typed and drawn (positive counter-clockwise); each bar takes them in its own sense.
      c.My1 = v1;
      c.My2 = v2;
    } else {
      c.ValorInicial = v1;
      c.Qx1 = v1 * std::cos(c.AnguloLocal);
      c.Qz1 = v1 * std::sin(c.AnguloLocal);
      c.ValorFinal = v2;
      c.Qx2 = v2 * std::cos(c.AnguloLocal);
      c.Qz2 = v2 * std::sin(c.AnguloLocal);
    }

    const double xe = std::cos(alfa) * c.LongitudTabla + c.XCarga;
    const double ze = std::sin(alfa) * c.LongitudTabla + c.ZCarga;
    if (!repartida) {
      escribe(cargas, kLongitud, "0.00");
    } else {
      if (distancia(g.XIni, g.ZIni, xe, ze) > distancia(g.XIni, g.ZIni, g.XFin, g.ZFin)) {
        c.LongitudTabla = distancia(c.XCarga, c.ZCarga, g.XFin, g.ZFin);
        escribe(cargas, kLongitud, formatea_fijo(c.LongitudTabla, 2));
      }
      if (c.LongitudTabla == 0.0) {
        // A distributed load of no length loads nothing.
        c.Qx1 = c.Qx2 = c.Qy1 = c.Qy2 = c.Qz1 = c.Qz2 = 0.0;
        c.Mx1 = c.Mx2 = c.My1 = c.My2 = c.Mz1 = c.Mz2 = 0.0;
      }
    }
  }
  return !error;
}

void AsignaCargasTabla(TEstructura& e, const TCargasP& tabla) {
  e.BorraCargas();
  const std::int32_t grupos = std::min<std::int32_t>(e.NumGrupos, e.Grupos.longitud());
  for (std::int32_t i = 1; i <= grupos; ++i) {
    const TBarrasAlfa& g = e.Grupos[i - 1];
    const int n = std::min<int>(g.NumBarrasGrupo, g.BarrasGrupo.longitud());
    for (int k = 0; k < n; ++k) {
      const std::int32_t num_barra = g.BarrasGrupo[k];
      TBarra& barra = e.Barras[num_barra - 1];
      for (const TCargaP& c : tabla)
        if (c.GrupoCarga == i)
          e.AsignaCargaABarra(num_barra, g, barra, CargaEnEjesBarra(c, barra));
    }
  }
}

TCargaP CargaEnEjesBarra(const TCargaP& fila, const TBarra& barra) {
  TCargaP c = fila;
  if (c.Tipo != 'M' && c.Tipo != 'm') return c;
  // A bar takes a concentrated moment about its local y as turning counter-clockwise when that
  // axis is +Y, a distributed one the other way.
  const double sentido = (c.Tipo == 'm' ? -1.0 : 1.0) * sentido_ejes_barra(barra);
  c.My1 *= sentido;
  c.My2 *= sentido;
  return c;
}

bool ActualizaCargasTabla(TEstructura& e, ui::DataSet& cargas, TCargasP& tabla) {
  if (!PreparaCargasTabla(e, cargas, tabla)) return false;
  AsignaCargasTabla(e, tabla);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Rows of the loads table

void RenumeraCargas(ui::DataSet& cargas) {
  if (cargas.IsEmpty()) return;
  const ui::Marca actual = cargas.GetBookmark();
  int n = 0;
  for (cargas.First(); !cargas.Eof(); cargas.Next()) escribe_entero(cargas, kNumero, ++n);
  cargas.GotoBookmark(actual);
}

void AnadeFilaCarga(ui::DataSet& cargas, int tipo_portico) {
  cargas.Append();
  cargas.FieldByName(kNumero).SetAsInteger(cargas.RecordCount());
  cargas.FieldByName(kFila).SetAsInteger(tipo_portico >= 9 && tipo_portico <= 14 ? 1 : 2);
  cargas.FieldByName(kGlobal).SetAsString("L");
  cargas.Post();
  RenumeraCargas(cargas);
}

void BorraFilaCarga(ui::DataSet& cargas) {
  if (cargas.IsEmpty()) return;
  cargas.Delete();
  RenumeraCargas(cargas);
}

double LongitudFilaBarras(const TEstructura& e, std::int32_t fila) {
  if (fila < 1 || fila > e.Grupos.longitud()) return 0.0;
  const TBarrasAlfa& g = e.Grupos[fila - 1];
  return std::sqrt((g.XFin - g.XIni) * (g.XFin - g.XIni) + (g.YFin - g.YIni) * (g.YFin - g.YIni) +
                   (g.ZFin - g.ZIni) * (g.ZFin - g.ZIni));
}

void AnadeFilaCargaTipo(ui::DataSet& cargas, const TEstructura& e, int tipo_portico, char tipo) {
  if (tipo != 'q' && tipo != 'm' && tipo != 'P' && tipo != 'M') return;
  AnadeFilaCarga(cargas, tipo_portico);
  const double L = LongitudFilaBarras(e, cargas.FieldByName(kFila).AsInteger());
  const bool repartida = tipo == 'q' || tipo == 'm';
  cargas.Edit();
  cargas.FieldByName(kTipo).SetAsString(std::string(1, tipo));
  cargas.FieldByName(kX).SetAsString(repartida ? numero_local(0.0, 2) : numero_local(L / 2, 3));
  cargas.FieldByName(kValor1).SetAsString(numero_local(repartida ? 10.0 : 100.0, 2));
  if (tipo == 'q' || tipo == 'P') cargas.FieldByName(kAngulo).SetAsString("90");
  if (repartida) cargas.FieldByName(kLongitud).SetAsString(numero_local(L, 3));
  cargas.Post();
}

std::vector<int> ColumnasSinUso(char tipo) {
  switch (tipo) {
    case 'M': return {5, 6, 7, 8};
    case 'P': return {5, 7};
    case 'm': return {6, 8};
    default: return {};
  }
}

std::vector<int> ColumnasResaltadas(char tipo) {
  switch (tipo) {
    case 'M': return {1, 2, 3, 4};
    case 'P': return {1, 2, 3, 4, 6, 8};
    case 'm': return {1, 2, 3, 4, 5, 7};
    default: return {1, 2, 3, 4, 5, 6, 7, 8};
  }
}

char NormalizaTipoCarga(ui::DataSet& cargas) {
  if (cargas.IsEmpty()) return 'q';
  const std::string celda = cargas.FieldByName(kTipo).AsString();
  char tipo = celda.empty() ? 'q' : celda[0];
  if (tipo != 'M' && tipo != 'P' && tipo != 'm' && tipo != 'q') tipo = 'q';
  if (cargas.State() == ui::EstadoDataSet::dsBrowse) cargas.Edit();
  if (celda != std::string(1, tipo)) cargas.FieldByName(kTipo).SetAsString(std::string(1, tipo));
  for (int col : ColumnasSinUso(tipo))
    if (col < cargas.FieldCount() && !cargas.Fields[col].IsNull()) cargas.Fields[col].Clear();
  cargas.CheckBrowseMode();
  return tipo;
}

}  // namespace app

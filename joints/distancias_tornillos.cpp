// The distance checks of a bolted joint: the run over the checked bolt rows, the distance tables
// and the machinery-clearance tables.
//
// Each checked bolt row g (1 to 3) has four result tables DistanciasF<g>_<k>: k = 1 the end and
// edge distances and spacings against EN 1993-1-8 Table 3.3, 2 the bearing factors, 3 the
// clearances the tightening machinery needs (DIN 7999 mmin and pmin), 4 the long-joint factor
// (the pin plates of a pinned joint). Kinds 2 and 4 live in factores_aplastamiento.cpp. Every
// cell is text in columns C01 … C09 (by position); lengths are mm.
//
// A distance table alternates title rows (C01, and C02 in the flange splice), header rows of a
// direction (C01 count label, C02 count, C03 the direction caption, C04 … C07 the limit names)
// and value rows (C01 label, C02 value, C03 sign, C04/C05 the full-bearing limit and minimum of
// an edge distance or C06/C07 those of a spacing, C08 the verdict). A clearance table opens
// with the row "mmin" (C04) "pmin" (C05), then one row per distance: C01 label, C02 value,
// C03 "  >", C04 mmin or C05 pmin, C06 the verdict.

#include <array>
#include <string>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// The joint message that captions the direction headers.
constexpr int kMensajeDireccion = 158;

// The limits a distance is checked against (Table 3.3): e1 and p1 along the force, e2 and p2
// across it.
enum class Limite { E1, P1, E2, P2 };

// How a value cell is written: the number in its general form (0 shows "0"), or as text that
// is "  --" for 0 and otherwise the number, general or fixed with 2 decimals.
enum class Celda { Numero, Texto, TextoFijo };

std::string texto_celda(double v, Celda celda) {
  switch (celda) {
    case Celda::Texto:
      return texto_o_no_aplica(v, false);
    case Celda::TextoFijo:
      return texto_o_no_aplica(v, true);
    case Celda::Numero:
      break;
  }
  return texto_numero(v);
}

// Appends one record with the given texts in C01, C02 …; empty texts leave their column unset.
void agrega_fila_columnas(ui::DataSet& t, const std::vector<std::string>& celdas) {
  t.Append();
  for (size_t i = 0; i < celdas.size(); ++i)
    if (!celdas[i].empty()) t.Fields[static_cast<int>(i)].SetAsString(celdas[i]);
  t.Post();
}

// The names of the four limit columns of a header row.
using NombresLimites = std::array<const char*, 4>;
constexpr NombresLimites kFrontal1 = {"e1min", "e1min0", "p1min", "p1min0"};
constexpr NombresLimites kFrontal2 = {"e2min", "e2min0", "p2min", "p2min0"};
constexpr NombresLimites kEmpalme1 = {"e'1min", "e1min", "p1'min", "p1min"};
constexpr NombresLimites kEmpalmeAlas1 = {"e'1min", "e1min", "p'1min", "p1min"};
constexpr NombresLimites kEmpalme2 = {"e'2min", "e2min", "p'2min", "p2min"};

// Writes a distance table of one bolt row; every limit is that row's bolt's.
class TablaDistancias {
 public:
  TablaDistancias(ui::DataSet& t, const TTornilloTR& tornillo, std::string signo)
      : t_(t), tornillo_(tornillo), signo_(std::move(signo)) {}

  void titulo(const std::string& c01, const std::string& c02 = {}) {
    agrega_fila_columnas(t_, {c01, c02});
  }

  // A direction header: `direccion` 1 (checked with e1, p1) or 2 (with e2, p2).
  void cabecera(const std::string& etiqueta, double cuenta, int direccion,
                const NombresLimites& nombres) {
    agrega_fila_columnas(
        t_, {etiqueta, texto_numero(cuenta),
             app::MensajesUniones[kMensajeDireccion] + " " + std::to_string(direccion), nombres[0],
             nombres[1], nombres[2], nombres[3]});
  }

  void valor(const std::string& etiqueta, double v, Limite limite, Celda celda = Celda::Numero) {
    double pleno = 0, minimo = 0;
    switch (limite) {
      case Limite::E1:
        pleno = tornillo_.CalculaE1Pleno(), minimo = tornillo_.CalculaE1Min();
        break;
      case Limite::P1:
        pleno = tornillo_.CalculaP1Pleno(), minimo = tornillo_.CalculaP1Min();
        break;
      case Limite::E2:
        pleno = tornillo_.CalculaE2Pleno(), minimo = tornillo_.CalculaE2Min();
        break;
      case Limite::P2:
        pleno = tornillo_.CalculaP2Pleno(), minimo = tornillo_.CalculaP2Min();
        break;
    }
    const bool separacion = limite == Limite::P1 || limite == Limite::P2;
    const std::string p = texto_numero(pleno), m = texto_numero(minimo);
    agrega_fila_columnas(
        t_, {etiqueta, texto_celda(v, celda), signo_, separacion ? "" : p, separacion ? "" : m,
             separacion ? p : "", separacion ? m : "", veredicto_distancia(v, pleno, minimo)});
  }

 private:
  ui::DataSet& t_;
  const TTornilloTR& tornillo_;
  std::string signo_;
};

// Writes a machinery-clearance table of one bolt row.
class TablaHolguras {
 public:
  TablaHolguras(ui::DataSet& t, const TTornilloTR& tornillo) : t_(t), tornillo_(tornillo) {
    agrega_fila_columnas(t_, {"", "", "", "mmin", "pmin"});
  }
  // A distance to a face or an obstacle, against mmin.
  void distancia(const std::string& etiqueta, double v, Celda celda = Celda::Numero) {
    fila(etiqueta, v, tornillo_.mmin, false, celda);
  }
  // A spacing between bolts, against pmin.
  void separacion(const std::string& etiqueta, double v, Celda celda = Celda::Numero) {
    fila(etiqueta, v, tornillo_.pmin, true, celda);
  }

 private:
  void fila(const std::string& etiqueta, double v, double limite, bool es_separacion,
            Celda celda) {
    const std::string l = texto_numero(limite);
    agrega_fila_columnas(t_, {etiqueta, texto_celda(v, celda), kTextoMayor, es_separacion ? "" : l,
                              es_separacion ? l : "", veredicto_limite(v, limite)});
  }
  ui::DataSet& t_;
  const TTornilloTR& tornillo_;
};

bool es_frontal_pletina(int tipo) {
  return tipo == kUnionFB || tipo == kUnionF10B || tipo == kUnionF20B;
}
bool es_empalme_rango(int tipo) { return tipo >= kUnionL00B && tipo <= kUnionL00BC; }

// The distance table of row `fila`. `anterior` is the row checked before it (nullptr for the
// first): the rows of an FB joint below the first repeat the spacing from the row above.
void escribe_distancias(ui::DataSet& t, int tipo, int fila, const TNivel_TR& n,
                        const TNivel_TR* anterior) {
  const TTornilloTR& tr = *n.Tornillo;
  if (es_frontal_pletina(tipo)) {
    TablaDistancias d(t, tr, ">");
    const Celda py = fila == 1 ? Celda::Numero : fila == 2 ? Celda::Texto : Celda::TextoFijo;
    d.cabecera("nz", n.nz, 1, kFrontal1);
    if (fila == 2 && tipo == kUnionFB) {
      d.valor("pz", anterior->pz, Limite::P1);
    } else {
      d.valor("ez", n.ez, Limite::E1);
    }
    d.valor("pz", n.pz, Limite::P1);
    if (fila == 3) d.valor("pz", anterior->pz, Limite::P1);
    d.cabecera("ny", n.ny, 2, kFrontal2);
    d.valor("ey", n.ey, Limite::E2);
    d.valor("py", n.py, Limite::P2, py);
  } else if (es_union_frontal(tipo)) {
    TablaDistancias d(t, tr, kTextoMayor);
    d.cabecera("nz", n.nz, 1, kFrontal1);
    d.valor("ez", n.ez, Limite::E1);
    d.valor("pz", n.pz, Limite::P1);
    d.valor("pz12", n.pz12, Limite::P1);
    d.cabecera("ny", n.ny, 2, kFrontal2);
    d.valor("ey", n.ey, Limite::E2);
    d.valor("py", n.py, Limite::P2);
  } else if (es_empalme_rango(tipo) && fila == 1) {
    // Web splice: along the member (x) and down the web (z).
    TablaDistancias d(t, tr, kTextoMayor);
    d.titulo("CUBREJUNTAS");
    d.cabecera("nx", n.nx, 1, kEmpalme1);
    d.valor("ex", n.ex, Limite::E1);
    d.valor("px", n.px, Limite::P1);
    d.cabecera("nz", n.nz, 2, kEmpalme2);
    d.valor("ez", n.ez, Limite::E2);
    d.valor("pz", n.pz, Limite::P2);
    d.titulo("PERFIL");
    d.cabecera("nx", n.nx, 1, kEmpalme1);
    d.valor("exb", n.exb, Limite::E1);
    d.valor("px", n.px, Limite::P1);
    d.cabecera("nz", n.nz, 2, kEmpalme2);
    d.valor("ez", n.ez, Limite::E2);
    d.valor("pz", n.pz, Limite::P2);
  } else if (es_empalme_rango(tipo)) {
    // Flange splice: outer plates, inner plates (half the bolts across each), profile.
    TablaDistancias d(t, tr, kTextoMayor);
    d.titulo("CUBREJUNTAS", "EXTERIOR");
    d.cabecera("nx", n.nx, 1, kEmpalmeAlas1);
    d.valor("ex", n.ex, Limite::E1);
    d.valor("px", n.px, Limite::P1);
    d.cabecera("ny", n.ny, 2, kEmpalme2);
    d.valor("ey", n.ey, Limite::E2);
    d.valor("py0", n.py0, Limite::P2);
    d.valor("py", n.py, Limite::P2, Celda::TextoFijo);
    d.titulo("CUBREJUNTAS", "INTERIOR");
    d.cabecera("nx", n.nx, 1, kEmpalmeAlas1);
    d.valor("ex", n.ex, Limite::E1);
    d.valor("px", n.px, Limite::P1);
    d.cabecera("ny", n.ny / 2, 2, kEmpalme2);
    d.valor("ey", n.ey, Limite::E2);
    d.valor("eyi", n.eyi, Limite::E2);
    d.valor("py", n.py, Limite::P2, Celda::TextoFijo);
    d.titulo("PERFIL");
    d.cabecera("nx", n.nx, 1, kEmpalmeAlas1);
    d.valor("exb", n.exb, Limite::E1);
    d.valor("px", n.px, Limite::P1);
    d.cabecera("ny", n.ny, 2, kEmpalme2);
    d.valor("ey", n.ey, Limite::E2);
    d.valor("py", n.py, Limite::P2, Celda::TextoFijo);
  } else if (tipo == kUnionP00P) {
    TablaDistancias d(t, tr, kTextoMayor);
    d.cabecera("nx", n.nx, 1, kEmpalme1);
    d.valor("ex", n.ex, Limite::E1);
    d.cabecera("nz", n.nz, 2, kEmpalme2);
    d.valor("ez", n.ez, Limite::E2);
  }
}

// The machinery-clearance table of row `fila`; `tc` is the stiffener thickness of an F10B joint,
// which takes room from the spanner beside the web.
void escribe_holguras(ui::DataSet& t, int tipo, int fila, const TNivel_TR& n, double tc) {
  TablaHolguras h(t, *n.Tornillo);
  if (tipo == kUnionF10B || tipo == kUnionF20B) {
    h.distancia("my", tipo == kUnionF10B ? n.my - tc : n.my);
    h.distancia("mz", n.mz);
    h.separacion("pz", n.pz);
    h.separacion("py", n.py, fila == 1 ? Celda::Numero : Celda::Texto);
  } else if (tipo == kUnionFB) {
    if (fila <= 2) h.distancia("mz", n.mz);
    if (fila >= 2) h.distancia("my", n.my);
    h.separacion("pz", n.pz);
    h.separacion("py", n.py,
                 fila == 1 ? Celda::Numero : fila == 2 ? Celda::Texto : Celda::TextoFijo);
  } else if (es_union_frontal(tipo)) {
    h.distancia("mz", n.mz);
    h.separacion("pz", n.pz);
    h.separacion("pz12", n.pz12);
    h.separacion("py", n.py);
    h.distancia("my", n.my);
  } else if (es_empalme_rango(tipo) && fila == 1) {
    h.separacion("px", n.px);
    h.distancia("mz", n.mz);
    h.separacion("pz", n.pz);
  } else if (es_empalme_rango(tipo)) {
    h.separacion("px", n.px);
    h.distancia("my", n.my);
    h.separacion("py0", n.py0);
    h.separacion("py", n.py, Celda::TextoFijo);
  } else if (tipo == kUnionP00P) {
    h.distancia("mx", n.mx);
  }
}

}  // namespace

void TMiDM1::CompruebaDistancias() {
  if (!UnionCargada) return;
  const std::array<std::array<ui::DataSet*, 4>, 3> tablas = {{
      {DistanciasF1_1, DistanciasF1_2, DistanciasF1_3, DistanciasF1_4},
      {DistanciasF2_1, DistanciasF2_2, DistanciasF2_3, DistanciasF2_4},
      {DistanciasF3_1, DistanciasF3_2, DistanciasF3_3, DistanciasF3_4},
  }};
  for (const auto& tablas_fila : tablas)
    for (ui::DataSet* t : tablas_fila) CargaTablaVacia(*t);

  const int tipo = TipoUnion();
  const int filas = tipo == kUnionFB ? 3
                    : es_union_frontal(tipo) || es_empalme_rango(tipo) || tipo == kUnionP00P
                        ? 2
                        : 0;
  if (filas == 0) return;

  // Every checked row, its bolt and the direction caption are looked for before anything is
  // written: a joint that lacks one ends the request with its tables empty.
  std::array<TNivel_TR*, 3> niveles{};
  for (int f = 1; f <= filas; ++f) {
    TNivel_TR* n = NivelComprobado(f);
    if (n == nullptr)
      throw ErrorPeticion("No se encontró la fila de tornillos número " + std::to_string(f));
    tornillo_de(*n);
    niveles[static_cast<size_t>(f - 1)] = n;
  }
  if (app::MensajesUniones.Count() <= kMensajeDireccion)
    throw ErrorPeticion("No se encontró el mensaje " + std::to_string(kMensajeDireccion) +
                        " de las uniones");

  for (int f = 1; f <= filas; ++f) {
    TNivel_TR& n = *niveles[static_cast<size_t>(f - 1)];
    const TNivel_TR* anterior = f > 1 ? niveles[static_cast<size_t>(f - 2)] : nullptr;
    const auto& t = tablas[static_cast<size_t>(f - 1)];
    escribe_distancias(*t[0], tipo, f, n, anterior);
    TablaFactoresAplastamiento(f, n, *t[1]);
    escribe_holguras(*t[2], tipo, f, n, RefuerzoChapa.t);
    TablaUnionLarga(f, n, *t[3]);
    for (ui::DataSet* tabla : t) tabla->First();
  }
}

}  // namespace joints

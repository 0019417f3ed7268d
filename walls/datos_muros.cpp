// The walls data and its readers.

#include "walls/datos_muros.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/campos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "walls/bloque_datos_muros.hpp"
#include "walls/diseno_muros.hpp"
#include "walls/encaje_muros.hpp"

namespace walls {

GrupoEjes EjesSuperiores, EjesInferiores;
DatosObraMuros ObraMuros;
DatosMuro Muro;

namespace {

// In place: a whole group is too large for a temporary on the stack.
void reinicia_grupo(GrupoEjes& g) {
  g.num_ejes_planta = 0;
  g.num_ejes_alzado = 0;
  for (int k = 1; k <= kMaxEjesPlanta; ++k) g.ejes_planta[k] = eje_planta{};
  for (int k = 1; k <= kMaxEjesAlzado; ++k) g.ejes_alzado[k] = eje_alzado{};
}

// A block of ArchivoDatos, open at the line after its header.
struct Bloque : BloqueDatos {
  explicit Bloque(const std::string& cab) : BloqueDatos(ArchivoDatos, cab) {}
};

std::string en_el_muro(int n) { return " en el muro " + entero_a_texto(n); }
std::string en_el_terreno(int k) { return " en el terreno " + entero_a_texto(k); }
std::string en_muro(int n, const std::string& cab) { return en_el_muro(n) + " en " + cab; }

// Skips n lines of the block (none for n <= 0) to the line a reader wants (with `y_la_siguiente`,
// that line must be there too); the file ending first: "Final inesperado del archivo" + donde, and
// the run stops. Wide, so that a line number computed from a wall or terrain number cannot wrap.
void salta_lineas_bloque(BloqueDatos& b, std::int64_t n, const std::string& donde,
                         bool y_la_siguiente = true) {
  for (std::int64_t i = 0; i < n; ++i) {
    if (b.fin_archivo()) detiene_con_mensaje("Final inesperado del archivo" + donde);
    b.salta_linea();
  }
  if (y_la_siguiente && b.fin_archivo())
    detiene_con_mensaje("Final inesperado del archivo" + donde);
}

// The count of terrain pairs of wall n, on its own line.
int lee_numero_terrenos(BloqueDatos& b, int n) {
  return b.en_rango(b.entero_linea(), "Número de terrenos", entre(0, kMaxTerrenosMuro),
                    en_el_muro(n));
}

// One axis line of "**IDENTIFICACION_EJES": axis number, a, b.
void lee_eje_identificacion(BloqueDatos& b, identificacion_eje& eje, int n) {
  // Checked before it is kept: a refused number must not stay in the wall's values.
  eje.eje = b.en_rango(b.entero(), "Número de eje", entre(1, kMaxEjesPlanta), en_el_muro(n));
  eje.a = b.real();
  eje.b = b.real();
  b.salta_linea();
}

// A search bound: the field as a number; absent, not a number or -1000 gives `defecto`.
double limite_busqueda(const std::string& campo, double defecto) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(campo, v, ok);
  return (!ok || v == -1000.0) ? defecto : v;
}

}  // namespace

void reinicia_datos_muros() {
  reinicia_grupo(EjesSuperiores);
  reinicia_grupo(EjesInferiores);
  ObraMuros = DatosObraMuros{};
  Muro = DatosMuro{};
}

void lee_numero_muros() {
  Bloque b("**ESTRIBOS");
  b.salta_linea();
  ObraMuros.numero_muros = b.en_rango(b.entero_linea(), "Número de muros", desde(0));
}

void lee_coeficientes_materiales_muros() {
  Bloque b("**COEFICIENTES_DE_MAYORACION_Y_MATERIALES");
  ObraMuros.gamma_g = b.en_rango(b.real(), "Coeficiente gamma_g", mayor_que(0));
  ObraMuros.gamma_e = b.en_rango(b.real(), "Coeficiente gamma_e", mayor_que(0));
  ObraMuros.gamma_3 = b.real_linea();  // it multiplies the additional load, always 0
  ObraMuros.fck = b.en_rango(b.real(), "Resistencia fck", mayor_que(0));
  ObraMuros.gamma_c = b.en_rango(b.real_linea(), "Coeficiente gamma_c", mayor_que(0));
  ObraMuros.fyk =
      b.en_rango(b.real(), "Límite elástico fyk", mayor_que_y_menor_que(0, kFykMaximoMuros));
  ObraMuros.gamma_s = b.en_rango(b.real_linea(), "Coeficiente gamma_s", mayor_que(0));
}

void lee_sc_coronacion_muro(int n) {
  const std::string cab = "**SC_CORONACION_MURO";
  Bloque b(cab);
  salta_lineas_bloque(b, std::int64_t{n} - 1, en_muro(n, cab));
  Muro.sc_coronacion =
      b.en_rango(b.real_linea(), "Sobrecarga de coronación", desde(0), en_el_muro(n));
}

void lee_definicion_terrenos(int n) {
  const std::string cab = "**DEFINICION_TERRENOS";
  Bloque b(cab);
  // Types index the terrain table: at most 14, and only those read when it has been read.
  const int max_tipo = ObraMuros.num_terrenos > 0 ? ObraMuros.num_terrenos : kMaxTerrenos;
  for (int m = 1; m < n; ++m) {
    const std::string en_m = en_muro(m, cab);
    salta_lineas_bloque(b, 0, en_m);
    salta_lineas_bloque(b, lee_numero_terrenos(b, m), en_m, false);
  }
  salta_lineas_bloque(b, 0, en_muro(n, cab));
  const int num = lee_numero_terrenos(b, n);
  Muro.num_terrenos = num;
  for (int j = 1; j <= num; ++j) {
    Muro.pk_terreno[j] = b.real();
    Muro.tipo_terreno[j] =
        b.en_rango(b.entero_linea(), "Tipo de terreno", entre(1, max_tipo), en_el_muro(n));
  }
}

void comprueba_terrenos_muro() {
  const std::string cab = "**TERRENO";
  // Each soil's values stand on its first line: after the header and the count, each soil before
  // it takes its own line, its count of strata and a line per stratum.
  const int linea_bloque = linea_cabecera(ArchivoDatos, cab);
  for (int j = 1; j <= Muro.num_terrenos; ++j) {
    const int k = Muro.tipo_terreno[j];
    int linea = linea_bloque + 2;
    for (int i = 1; i < k; ++i) linea += 2 + ObraMuros.terrenos[i].estr;
    const terreno& t = ObraMuros.terrenos[k];
    const LugarDato lugar{ArchivoDatos, cab, linea, en_el_terreno(k)};
    dato_en_rango(t.gamma, "Peso específico gamma", mayor_que(0), lugar);
    dato_en_rango(t.fi, "Ángulo de rozamiento interno fi", desde_y_menor_que(0, 90), lugar);
    dato_en_rango(t.sadm, "Tensión admisible sadm", mayor_que(0), lugar);
    dato_en_rango(t.rzap, "Rozamiento zapata-terreno rzap", desde(0), lugar);
    // The soil cannot hold on the wall more than on itself.
    dato_en_rango(t.pt, "Ángulo de rozamiento muro-tierras pt", entre(-t.fi, t.fi), lugar);
  }
}

void lee_geometria_muros_m(int k) {
  const std::string cab = "**GEOMETRIA_MUROS_M";
  Bloque b(cab);
  ObraMuros.BS = b.en_rango(b.real(), "Ancho de coronación BS", mayor_que(kAnchoMinimoAlzado));
  ObraMuros.P = b.en_rango(b.real_linea(), "Talud del trasdós P", mayor_que(0));
  const std::string en_k = en_el_terreno(k);
  salta_lineas_bloque(b, 3 * (std::int64_t{k} - 1), en_k + " en " + cab);
  // Ratios to the height and minima: neither may take a length below nothing.
  const auto lee = [&b, &en_k](bool fin_linea, const char* que) {
    return b.en_rango(fin_linea ? b.real_linea() : b.real(), que, desde(0), en_k);
  };
  ObraMuros.k_LP = lee(false, "Coeficiente k_LP");
  ObraMuros.LP_min = lee(true, "Puntera mínima LP_min");
  ObraMuros.k_LT = lee(false, "Coeficiente k_LT");
  ObraMuros.LT_min = lee(true, "Talón mínimo LT_min");
  ObraMuros.k_HZ = lee(false, "Coeficiente k_HZ");
  ObraMuros.HZ_min = lee(true, "Canto mínimo HZ_min");
}

void lee_tipo_muro(int n) {
  const std::string cab = "**TIPO_MURO";
  Bloque b(cab);
  salta_lineas_bloque(b, std::int64_t{n} - 1, en_muro(n, cab));
  int num = 0;
  TCampos campos;
  separa_campos(b.linea(), ' ', num, campos);
  Muro.escalonado = 0;
  Muro.altura_escalon = 0.0;
  if (num < 1 || !empieza_por_letra(campos[1], 'E', 'e')) return;
  Muro.escalonado = 1;
  // A step height that does not convert is shown and left at 0; reading goes on.
  const std::string campo = num >= 2 ? campos[2] : std::string();
  bool ok = false;
  double h = 0.0;
  lee_real_flag(campo, h, ok);
  if (ok) {
    Muro.altura_escalon = b.en_rango(h, "Altura de escalón", mayor_que(0), en_el_muro(n));
  } else {
    muestra_mensaje("Error al convertir " + campo);
  }
}

void lee_incremento_altura_muros() {
  Bloque b("**INCREMENTO_ALTURA_MUROS_TIPO");
  ObraMuros.incremento_altura = b.en_rango(b.real_linea(), "Incremento de altura", mayor_que(0));
}

void lee_bermas() {
  Bloque b("**BERMAS");
  ObraMuros.berma1 = b.en_rango(b.real(), "Berma berma1", desde(0));
  ObraMuros.berma2 = b.real_linea();  // not used
}

void lee_altura_minima_muro() {
  Bloque b("**ALTURA_MINIMA_MURO");
  // The search for the ends of a wall takes heights up to kAlturaMaximaBusqueda.
  ObraMuros.altura_minima =
      b.en_rango(b.real_linea(), "Altura mínima", entre(0, kAlturaMaximaBusqueda));
}

void lee_talud_tierras_muro() {
  Bloque b("**TALUD_TIERRAS_MURO");
  ObraMuros.talud = b.en_rango(b.real_linea(), "Talud", mayor_que(0));
}

void lee_resguardos_muro() {
  Bloque b("**RESGUARDOS_MURO");
  ObraMuros.resguardo1 = b.en_rango(b.real(), "Resguardo resguardo1", desde(0));
  ObraMuros.resguardo2 = b.en_rango(b.real_linea(), "Resguardo resguardo2", desde(0));
}

void lee_prof_cuneta(int n) {
  const std::string cab = "**PROF_CUNETA";
  Bloque b(cab);
  salta_lineas_bloque(b, std::int64_t{n} - 1, en_muro(n, cab));
  Muro.prof_cuneta = b.en_rango(b.real_linea(), "Profundidad de cuneta", desde(0), en_el_muro(n));
}

void lee_identificacion_ejes(int n) {
  const std::string cab = "**IDENTIFICACION_EJES";
  Bloque b(cab);
  salta_lineas_bloque(b, 5 * (std::int64_t{n} - 1), en_muro(n, cab));
  lee_eje_identificacion(b, Muro.eje_superior, n);
  lee_eje_identificacion(b, Muro.eje_inferior, n);
  const std::string referencia = copia(b.linea(), 1, 10);
  const auto contiene = [&referencia](const char* t) {
    return referencia.find(t) != std::string::npos;
  };
  Muro.sup = (contiene("SUP") || contiene("sup") || contiene("Sup")) ? 1 : 0;
  Muro.desplazamiento_muro = b.real_linea();
  Muro.pk_inicial = b.real();
  Muro.pk_final = b.real();
  int num = 0;
  TCampos campos;
  separa_campos(b.linea(), ' ', num, campos);
  Muro.pk_min_busqueda = limite_busqueda(num >= 1 ? campos[1] : std::string(), 0.0);
  Muro.pk_max_busqueda = limite_busqueda(num >= 2 ? campos[2] : std::string(), 1000000.0);
}

}  // namespace walls

// The walls data and its readers.

#include "walls/datos_muros.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace walls {

GrupoEjes EjesSuperiores, EjesInferiores;
DatosObraMuros ObraMuros;
DatosMuro Muro;

namespace {

// The log name handed to the header search (not used by it).
const std::string kLog = "RUD.LOG";

// In place: a whole group is too large for a temporary on the stack.
void reinicia_grupo(GrupoEjes& g) {
  g.num_ejes_planta = 0;
  g.num_ejes_alzado = 0;
  for (int k = 1; k <= kMaxEjesPlanta; ++k) g.ejes_planta[k] = eje_planta{};
  for (int k = 1; k <= kMaxEjesAlzado; ++k) g.ejes_alzado[k] = eje_alzado{};
}

// ArchivoDatos open at the line after the block's header.
struct Bloque {
  TArchivoTexto f;
  explicit Bloque(const std::string& cab) {
    abre_lectura_zir(f, ArchivoDatos);
    cabecera(cab, f, kLog);
  }
};

std::string en_muro(int n, const std::string& cab) {
  return " en el muro " + entero_a_texto(n) + " en " + cab;
}

// An integer outside minimo .. maximo: "<que> <valor> fuera de rango (<minimo> a <maximo>)" +
// donde, and the run stops.
void comprueba_rango(int valor, int minimo, int maximo, const std::string& que,
                     const std::string& donde) {
  if (valor < minimo || valor > maximo)
    detiene_con_mensaje(que + " " + entero_a_texto(valor) + " fuera de rango (" +
                        entero_a_texto(minimo) + " a " + entero_a_texto(maximo) + ")" + donde);
}

// Skips n lines of the block (none for n <= 0) to the line a reader wants (with `y_la_siguiente`,
// that line must be there too); the file ending first: "Final inesperado del archivo" + donde, and
// the run stops. Wide, so that a line number computed from a wall or terrain number cannot wrap.
void salta_lineas_bloque(TArchivoTexto& f, std::int64_t n, const std::string& donde,
                         bool y_la_siguiente = true) {
  for (std::int64_t i = 0; i < n; ++i) {
    if (f.fin_archivo()) detiene_con_mensaje("Final inesperado del archivo" + donde);
    f.salta_linea();
  }
  if (y_la_siguiente && f.fin_archivo())
    detiene_con_mensaje("Final inesperado del archivo" + donde);
}

// One axis line of "**IDENTIFICACION_EJES": axis number, a, b.
void lee_eje_identificacion(TArchivoTexto& f, identificacion_eje& eje, const std::string& donde) {
  // Checked before it is kept: a refused number must not stay in the wall's values.
  const int numero = f.lee_entero();
  comprueba_rango(numero, 1, kMaxEjesPlanta, "Número de eje", donde);
  eje.eje = numero;
  eje.a = f.lee_real();
  eje.b = f.lee_real();
  f.salta_linea();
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
  b.f.salta_linea();
  const int num = lee_entero_linea(b.f);
  if (num < 0)
    detiene_con_mensaje("Número de muros " + entero_a_texto(num) +
                        " fuera de rango (0 o más) en **ESTRIBOS");
  ObraMuros.numero_muros = num;
}

void lee_coeficientes_materiales_muros() {
  Bloque b("**COEFICIENTES_DE_MAYORACION_Y_MATERIALES");
  ObraMuros.gamma_g = b.f.lee_real();
  ObraMuros.gamma_e = b.f.lee_real();
  ObraMuros.gamma_3 = lee_real_linea(b.f);
  ObraMuros.fck = b.f.lee_real();
  ObraMuros.gamma_c = lee_real_linea(b.f);
  ObraMuros.fyk = b.f.lee_real();
  ObraMuros.gamma_s = lee_real_linea(b.f);
}

void lee_sc_coronacion_muro(int n) {
  const std::string cab = "**SC_CORONACION_MURO";
  Bloque b(cab);
  salta_lineas_bloque(b.f, std::int64_t{n} - 1, en_muro(n, cab));
  Muro.sc_coronacion = lee_real_linea(b.f);
}

void lee_definicion_terrenos(int n) {
  const std::string cab = "**DEFINICION_TERRENOS";
  Bloque b(cab);
  // Types index the terrain table: at most 14, and only those read when it has been read.
  const int max_tipo = ObraMuros.num_terrenos > 0 ? ObraMuros.num_terrenos : kMaxTerrenos;
  for (int m = 1; m < n; ++m) {
    const std::string en_m = en_muro(m, cab);
    salta_lineas_bloque(b.f, 0, en_m);
    salta_lineas_bloque(b.f, lee_cuenta_en_rango(b.f, kMaxTerrenosMuro, "terrenos", en_m), en_m,
                        false);
  }
  const std::string donde = en_muro(n, cab);
  salta_lineas_bloque(b.f, 0, donde);
  const int num = lee_cuenta_en_rango(b.f, kMaxTerrenosMuro, "terrenos", donde);
  Muro.num_terrenos = num;
  for (int j = 1; j <= num; ++j) {
    Muro.pk_terreno[j] = b.f.lee_real();
    const int tipo = lee_entero_linea(b.f);
    comprueba_rango(tipo, 1, max_tipo, "Tipo de terreno", donde);
    Muro.tipo_terreno[j] = tipo;
  }
}

void lee_geometria_muros_m(int k) {
  const std::string cab = "**GEOMETRIA_MUROS_M";
  Bloque b(cab);
  ObraMuros.BS = b.f.lee_real();
  ObraMuros.P = lee_real_linea(b.f);
  salta_lineas_bloque(b.f, 3 * (std::int64_t{k} - 1),
                      " en el terreno " + entero_a_texto(k) + " en " + cab);
  ObraMuros.k_LP = b.f.lee_real();
  ObraMuros.LP_min = lee_real_linea(b.f);
  ObraMuros.k_LT = b.f.lee_real();
  ObraMuros.LT_min = lee_real_linea(b.f);
  ObraMuros.k_HZ = b.f.lee_real();
  ObraMuros.HZ_min = lee_real_linea(b.f);
}

void lee_tipo_muro(int n) {
  const std::string cab = "**TIPO_MURO";
  Bloque b(cab);
  salta_lineas_bloque(b.f, std::int64_t{n} - 1, en_muro(n, cab));
  int num = 0;
  const TCampos campos = separa_linea(b.f, num);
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
    Muro.altura_escalon = h;
  } else {
    muestra_mensaje("Error al convertir " + campo);
  }
}

void lee_incremento_altura_muros() {
  Bloque b("**INCREMENTO_ALTURA_MUROS_TIPO");
  ObraMuros.incremento_altura = lee_real_linea(b.f);
}

void lee_bermas() {
  Bloque b("**BERMAS");
  ObraMuros.berma1 = b.f.lee_real();
  ObraMuros.berma2 = lee_real_linea(b.f);
}

void lee_altura_minima_muro() {
  Bloque b("**ALTURA_MINIMA_MURO");
  ObraMuros.altura_minima = lee_real_linea(b.f);
}

void lee_talud_tierras_muro() {
  Bloque b("**TALUD_TIERRAS_MURO");
  ObraMuros.talud = lee_real_linea(b.f);
}

void lee_resguardos_muro() {
  Bloque b("**RESGUARDOS_MURO");
  ObraMuros.resguardo1 = b.f.lee_real();
  ObraMuros.resguardo2 = lee_real_linea(b.f);
}

void lee_prof_cuneta(int n) {
  const std::string cab = "**PROF_CUNETA";
  Bloque b(cab);
  salta_lineas_bloque(b.f, std::int64_t{n} - 1, en_muro(n, cab));
  Muro.prof_cuneta = lee_real_linea(b.f);
}

void lee_identificacion_ejes(int n) {
  const std::string cab = "**IDENTIFICACION_EJES";
  Bloque b(cab);
  const std::string donde = en_muro(n, cab);
  salta_lineas_bloque(b.f, 5 * (std::int64_t{n} - 1), donde);
  lee_eje_identificacion(b.f, Muro.eje_superior, donde);
  lee_eje_identificacion(b.f, Muro.eje_inferior, donde);
  const std::string referencia = copia(b.f.lee_linea(), 1, 10);
  const auto contiene = [&referencia](const char* t) {
    return referencia.find(t) != std::string::npos;
  };
  Muro.sup = (contiene("SUP") || contiene("sup") || contiene("Sup")) ? 1 : 0;
  Muro.desplazamiento_muro = lee_real_linea(b.f);
  Muro.pk_inicial = b.f.lee_real();
  Muro.pk_final = b.f.lee_real();
  int num = 0;
  TCampos campos;
  separa_campos(b.f.lee_linea(), ' ', num, campos);
  Muro.pk_min_busqueda = limite_busqueda(num >= 1 ? campos[1] : std::string(), 0.0);
  Muro.pk_max_busqueda = limite_busqueda(num >= 2 ? campos[2] : std::string(), 1000000.0);
}

}  // namespace walls

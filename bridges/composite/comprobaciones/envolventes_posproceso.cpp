// The envelope listings "FR.HIP" and "NR.HIP" from the frame program's force envelopes.

#include "bridges/composite/comprobaciones/envolventes_posproceso.hpp"

#include <array>
#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kLineasCabezaTabla = 12;
constexpr int kComponentes = 6;
// The title of a title table: the fourth line, from character 30, at most 30 characters.
constexpr int kLineasAntesTitulo = 3;
constexpr int kInicioTitulo = 30;
constexpr int kLongitudTitulo = 30;

const std::array<const char*, 4> kNombresEnvolventes = {"N ", "My", "Vz", "Mx"};

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

std::string valores_fila(const std::array<envolvente_kalmor, kComponentes + 1>& c, int fila,
                         bool maximos, int ancho) {
  std::string s;
  for (int k = 1; k <= kComponentes; ++k)
    s += formatea_fijo(maximos ? c[k].maximos[fila] : c[k].minimos[fila], 2, ancho);
  return s;
}

// Reads one row of the table: its minimum line (two leading values, then the components) or its
// maximum line (the components), component `c`; the rest of the line is passed over.
class lector_envolvente {
 public:
  lector_envolvente(int componente, const std::string& ruta) : c_(componente), ruta_(ruta) {
    abre_lectura_zir(f_, ruta);
    f_.salta_lineas(kLineasCabezaTabla);
  }
  double minimo(int fila) { return lee(fila, 2 + c_ - 1); }
  double maximo(int fila) { return lee(fila, c_ - 1); }
  // Row `fila` from point `punto` (1-based) of the table: the points before it that are still
  // unread are passed over, two lines each; the points asked for only grow.
  void lee_punto(int punto, int fila, envolvente_kalmor& e) {
    f_.salta_lineas(kLineasPunto * (punto - siguiente_));
    e.minimos[fila] = minimo(fila);
    e.maximos[fila] = maximo(fila);
    siguiente_ = punto + 1;
  }
  void cierra() { f_.cierra(); }

 private:
  double lee(int fila, int saltados) {
    // A short table would otherwise give zeros for the rows it lacks.
    if (f_.fin_archivo())
      detiene_con_mensaje("Fin de archivo en " + ruta_pantalla(ruta_) + " leyendo la fila " +
                          entero_a_texto(fila) + " de la envolvente");
    for (int k = 1; k <= saltados; ++k) f_.lee_real();
    const double v = f_.lee_real();
    f_.salta_linea();
    return v;
  }

  static constexpr int kLineasPunto = 2;
  int c_;
  std::string ruta_;
  TArchivoTexto f_;
  int siguiente_ = 1;
};

}  // namespace

void genera_hipotesis_individuales(bool fisurado, SalidaEstado* estado) {
  muestra_estado(estado, "Generando archivos hipotesis individuales...");
  const std::string destino = BaseObra + (fisurado ? "FR.HIP" : "NR.HIP");
  TArchivoTexto f;
  crea_archivo_zir(f, destino);
  f.cierra();
  const std::string carpeta =
      CarpetaKalmor + "ZIR.$SG\\" + NombreObra + (fisurado ? "SVF.$km" : "SVNF.$km");
  bool encontrado = false;
  escribe_listado_envolventes(destino, carpeta, "!GINDI", encontrado, "!LINDI");
}

void escribe_listado_envolventes(const std::string& destino, const std::string& carpeta,
                                 const std::string& tabla, bool& encontrado,
                                 const std::string& tabla_titulo) {
  TArchivoTexto f;
  abre_anadir_zir(f, destino);
  encontrado = existe_archivo(carpeta + "\\" + tabla_titulo + ".001");
  if (!encontrado) {
    f.cierra();
    return;
  }
  f.escribe_linea("LISTADO ENVOLVENTES  ");
  f.escribe_linea();
  f.escribe_linea();
  std::string titulo = lee_titulo_combinacion(carpeta, tabla_titulo + ".001");
  while (!titulo.empty() && (titulo.back() == ' ' || titulo.back() == '\'')) titulo.pop_back();

  const int filas_tablero = 3 * NumeroVanos;
  for (int e = 1; e <= 4; ++e) {
    f.escribe_linea("ENVOLVENTE : " + titulo + " para " + kNombresEnvolventes[e - 1]);
    f.escribe_linea();
    f.escribe_linea("1. ESFUERZOS ENVOLVENTES EN EL TABLERO");
    f.escribe_linea();
    escribe_cabecera_envolvente_tablero(f);

    std::array<envolvente_kalmor, kComponentes + 1> c;
    const std::string nombre = tabla + ".00" + entero_a_texto(e + 1);
    for (int k = 1; k <= kComponentes; ++k) lee_tabla_envolvente_kalmor(k, carpeta, nombre, c[k]);

    for (int r = 1; r <= filas_tablero; ++r) {
      f.escribe_linea(formatea_fijo(abscisa_fila_envolvente(r), 2, 6) + "   min" +
                      valores_fila(c, r, false, 10));
      f.escribe_linea("      " + std::string("   max") + valores_fila(c, r, true, 10));
      f.escribe_linea();
    }
    f.escribe_linea();
    f.escribe_linea("2. ESFUERZOS ENVOLVENTES EN PILAS");
    f.escribe_linea();
    escribe_cabecera_envolvente_pilas(f);
    for (int s = 1; s <= NumeroVanos - 1; ++s) {
      const int t = filas_tablero + 2 * (s - 1) + 1;
      const std::string pila = alinea_derecha(entero_a_texto(s), 3);
      f.escribe_linea(pila + "    sup    min" + valores_fila(c, t, false, 9));
      f.escribe_linea("   " + std::string("           max") + valores_fila(c, t, true, 9));
      f.escribe_linea(pila + "    inf    min" + valores_fila(c, t + 1, false, 9));
      f.escribe_linea("   " + std::string("           max") + valores_fila(c, t + 1, true, 9));
    }
    f.escribe_linea("\f");
  }
  f.cierra();
}

void lee_tabla_envolvente_kalmor(int componente, const std::string& carpeta,
                                 const std::string& nombre, envolvente_kalmor& envolvente) {
  // The table has a point for every section of the bars the models select for these results
  // (escribe_seleccion_secciones_km): per span its first, middle and last bar, then the link bar
  // of each interior support; each bar gives its start and end (2 points) when DivisionesVano is
  // even, and its start, middle and end (3) when it is odd, the middle of the span being then the
  // middle of its middle bar. Rows: a span's start is the first point of its first bar, its middle
  // the start of the middle bar (even) or that bar's middle (odd), its end the last point of its
  // last bar; a pier's top and bottom the first and last point of its link bar.
  // The line counts once used here (per span 3 + 2, 8 and 3 lines skipped around its rows, 6 + 5,
  // 11 and 3 when odd; per support 1 and 2, one more after each minimum when odd) assumed seven
  // lines a bar, and in this table of two lines a point they landed on maximum lines.
  lector_envolvente l(componente, carpeta + "\\" + nombre);
  const int por_barra = es_par(DivisionesVano) ? 2 : 3;
  const int por_vano = 3 * por_barra;
  for (int i = 1; i <= NumeroVanos; ++i) {
    const int primero = (i - 1) * por_vano;
    l.lee_punto(primero + 1, 3 * i - 2, envolvente);
    l.lee_punto(primero + por_barra + (por_barra + 1) / 2, 3 * i - 1, envolvente);
    l.lee_punto(primero + por_vano, 3 * i, envolvente);
  }
  for (int s = 1; s <= NumeroVanos - 1; ++s) {
    const int t = 3 * NumeroVanos + 2 * (s - 1) + 1;
    const int primero = NumeroVanos * por_vano + (s - 1) * por_barra;
    l.lee_punto(primero + 1, t, envolvente);
    l.lee_punto(primero + por_barra, t + 1, envolvente);
  }
  l.cierra();
}

std::string lee_titulo_combinacion(const std::string& carpeta, const std::string& nombre) {
  TArchivoTexto f;
  abre_lectura_zir(f, carpeta + "\\" + nombre);
  f.salta_lineas(kLineasAntesTitulo);
  const std::string titulo = copia(f.lee_linea(), kInicioTitulo, kLongitudTitulo);
  f.cierra();
  return titulo;
}

double abscisa_fila_envolvente(int fila) {
  const int k = (fila - 1) / 3;
  double x = 0.0;
  for (int v = 1; v <= k; ++v) x += LongitudVano[v];
  if ((fila + 1) % 3 == 0)
    x += LongitudVano[k + 1] / 2.0;
  else if (fila % 3 == 0)
    x += LongitudVano[k + 1];
  return x;
}

void escribe_cabecera_envolvente_tablero(TArchivoTexto& f) {
  escribe_separador_zevu(f);
  f.escribe_linea("   x    extr.      N       Vy        Vz        Mx        My        Mz");
  f.escribe_linea("  [m]             [t]      [t]       [t]      [mt]      [mt]      [mt]");
  escribe_separador_zevu(f);
}

void escribe_cabecera_envolvente_pilas(TArchivoTexto& f) {
  escribe_separador_zevu(f);
  f.escribe_linea("Pila    sec   extr.     N      Vy       Vz       Mx       My       Mz");
  f.escribe_linea("                       [t]     [t]      [t]     [mt]     [mt]     [mt]");
  escribe_separador_zevu(f);
}

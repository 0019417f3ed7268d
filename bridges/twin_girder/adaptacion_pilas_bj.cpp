/*
 * Translates the frame program's envelope and displacement texts into the Kalmor 2 tables used for
 * the piers. adapta_resultados_pilas_bj reads the job's spans, girders and pier definitions,
 * counts the shafts, and then calls one translator per table and component. A translator creates
 * its table with the head, holds the source text in memory, finds each bar by its number and
 * writes rows from what it reads there. Envelope tables have three sections per block, closed by a
 * line with a point; displacement tables have one row per support. A missing envelope halts the
 * step, while a missing displacement text leaves a table with its head alone.
 */
#include "bridges/twin_girder/adaptacion_pilas_bj.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "section/pilas_secciones_tipo.hpp"

namespace {

// A text of the frame program in memory.
using LineasKm4 = std::vector<std::string>;

// The whole text is held because the readers look up bars in any order and step ahead from a row
// by its index, counted from 0.
LineasKm4 carga_lineas(const std::string& archivo) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  LineasKm4 l;
  while (!f.fin_archivo()) l.push_back(f.lee_linea());
  f.cierra();
  return l;
}

// An envelope text that must exist: a missing one halts with its message.
LineasKm4 carga_envolvente(const std::string& archivo) {
  if (!existe_archivo(archivo))
    detiene_con_mensaje("No se encuentra archivo " + ruta_pantalla(archivo));
  return carga_lineas(archivo);
}

// Index of the first line holding " <barra> "; halts when there is none.
std::size_t busca_barra(const LineasKm4& t, const std::string& archivo, int barra) {
  // The blanks on both sides keep bar 12 from matching inside 112 or 120. The search covers the
  // whole line and the first match from the top wins, so a bar's first row must come before any
  // other line with that number between blanks.
  const std::string b = entero_a_texto(barra);
  const std::string clave = " " + b + " ";
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].find(clave) != std::string::npos) return i;
  detiene_con_mensaje("No se encuentra la barra " + b + " en " + ruta_pantalla(archivo));
}

// Fields count from 1 to n, and an index outside that range gives an empty text, so callers can
// work out positions from the end of the row without checking them first.
struct Campos {
  TCampos c;
  int n = 0;
  std::string operator()(int k) const { return k >= 1 && k <= n ? c[k] : std::string(); }
};

// An index past the end of the text gives zero fields, which lets a loop walking down a block stop
// at the end of the file.
Campos separa_linea_k4(const LineasKm4& t, std::size_t i) {
  Campos f;
  if (i < t.size()) separa_campos(t[i], ' ', f.n, f.c);
  return f;
}

// Reads section `s` (0 start, 1 mid, 2 end) whose MIN row is line i; the decisive combination of
// the MIN row comes from field `campo_dec`.
void lee_seccion(const LineasKm4& t, std::size_t i, int campo_dec, const std::string& sufijo,
                 EnvolventeBarraKm4BJ& r, int s) {
  const SeccionEnvolventeKm4BJ x = lee_seccion_envolvente_km4_bj(t, i, campo_dec, sufijo);
  r.distancia[s] = x.distancia;
  r.min[s] = x.min;
  r.max[s] = x.max;
  r.dec_min[s] = x.dec_min;
  r.dec_max[s] = x.dec_max;
}

// Start and end sections of the bar; returns the line of its first row and, in `fin`, the line
// of the end MIN row.
std::size_t lee_extremos(const LineasKm4& t, const std::string& archivo, int barra,
                         EnvolventeBarraKm4BJ& r, std::size_t& fin) {
  const std::size_t i = busca_barra(t, archivo, barra);
  const std::string sufijo =
      " en archivo " + ruta_pantalla(archivo) + " en barra " + entero_a_texto(barra);
  // The first row also carries the bar number; its decisive combination is read from field 2,
  // while the later sections have it in field 1.
  lee_seccion(t, i, 2, sufijo, r, 0);
  // The second section always, then every further group whose first line is a MIN row.
  fin = i + 3;
  for (std::size_t j = i + 6; campos_linea_km4_bj(t, j) >= 7; j += 3) fin = j;
  lee_seccion(t, fin, 1, sufijo, r, 2);
  return i;
}

// Fills the three slots of r: start and end through lee_extremos, then the mid one from the row
// found between them. A bar without a mid row halts, since nothing is interpolated here, unlike in
// lee_apoyo.
void lee_fuste(const LineasKm4& t, const std::string& archivo, int barra,
               EnvolventeBarraKm4BJ& r) {
  std::size_t fin = 0;
  const std::size_t i = lee_extremos(t, archivo, barra, r, fin);
  const std::string sufijo =
      " en archivo " + ruta_pantalla(archivo) + " en barra " + entero_a_texto(barra);
  const std::string tres_puntos =
      "No se ha calculado en tres puntos por barra. Imposible continuar. Barra " +
      entero_a_texto(barra);
  // With the end at 8.000 m the half is 4.000, and a row is accepted strictly between 3.950 and
  // 4.050.
  const double mitad = r.distancia[2] / 2.0;
  // The mid section: the MIN row of the block whose distance lies within 0.05 m of half the
  // end distance; the end row is reached first when the bar was computed at two points only.
  for (std::size_t j = i + 1; j <= fin; ++j) {
    const Campos f = separa_linea_k4(t, j);
    // Filtered before the distance is read, so that short rows, and rows with a '/' in the seventh
    // field from the end, never reach the number reader. In a row of 8 fields that is field 2.
    if (f.n <= 7 || f(f.n - 6).find('/') != std::string::npos) continue;
    const double d = lee_distancia_envolvente_km4_bj(t[j], sufijo);
    // Must come before the window test. With an end distance of 0.08 m the window reaches 0.09 and
    // would take the end row as the mid section.
    if (d == r.distancia[2]) detiene_con_mensaje(tres_puntos);
    if (d > mitad - 0.05 && d < mitad + 0.05) {
      lee_seccion(t, j, 1, sufijo, r, 1);
      return;
    }
  }
  detiene_con_mensaje(tres_puntos);
}

// For the bars over the bearings, two sections are enough: the mid one is not looked for but set
// to the mean of both ends, so -100 and -110 give -105. Combinations cannot be averaged, and the
// mid section takes those of the start.
void lee_apoyo(const LineasKm4& t, const std::string& archivo, int barra,
               EnvolventeBarraKm4BJ& r) {
  std::size_t fin = 0;
  lee_extremos(t, archivo, barra, r, fin);
  r.distancia[1] = (r.distancia[0] + r.distancia[2]) / 2.0;
  for (int k = 0; k < 6; ++k) {
    r.min[1][k] = (r.min[0][k] + r.min[2][k]) / 2.0;
    r.max[1][k] = (r.max[0][k] + r.max[2][k]) / 2.0;
  }
  r.dec_min[1] = r.dec_min[0];
  r.dec_max[1] = r.dec_max[0];
}

// Force (1..6 of Nx, Vy, Vz, Tx, My, Mz) of component c of a table.
int fuerza_tabla(const std::string& tabla, int c) {
  static constexpr int kTresCuatro[] = {1, 3, 5, 6};  // N, Vz, My, Mz
  static constexpr int kDosTres[] = {3, 4};           // Vz, Tx
  static constexpr int kCinco[] = {1, 2, 3, 5, 6};    // N, Vy, Vz, My, Mz
  // Components start at 2, hence the c - 2 below, and the same component means different forces by
  // table: 4 is My in GESPL (kTresCuatro[2] = 5) but Vz in GELUP (kCinco[2] = 3). A name not
  // listed here falls to the five-force set. The range is checked first because the arrays are
  // indexed directly.
  if (tabla == "GESPL" || tabla == "GECIM") {
    if (c < 2 || c > 5) lanza_fuera_de_rango(c, 2, 5);
    return kTresCuatro[c - 2];
  }
  if (tabla == "GE2PL") {
    if (c < 2 || c > 3) lanza_fuera_de_rango(c, 2, 3);
    return kDosTres[c - 2];
  }
  if (c < 2 || c > 6) lanza_fuera_de_rango(c, 2, 6);
  return kCinco[c - 2];
}

const char* etiqueta_fuerza(const std::string& tabla, int fuerza) {
  // Indexed by force minus 1, so the force must be 1 to 6. Force 4, Tx in the list of forces, is
  // headed "Mx".
  static const char* const kEtiquetas[] = {"N ", "Vy", "Vz", "Mx", "My", "Mz"};
  if (tabla == "GE2PL" && fuerza == 3) return "Vz ";
  return kEtiquetas[fuerza - 1];
}

// Makes the folders, shows the text being translated and writes the 12-line head.
void abre_tabla(TArchivoTexto& f, const std::string& conjunto, const std::string& tabla,
                int componente, const std::string& texto, const char* etiqueta,
                SalidaEstado* barra_accion) {
  // The main status bar stands in when none is given, but there may be none either, hence the
  // second test before writing to it.
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG");
  // Created after its parent folder, and both before the table inside them. The table is left open
  // in f for the caller to fill and close.
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG/" + NombreObra + conjunto + ".$KM");
  if (barra_accion != nullptr)
    barra_accion->muestra_estado("Traduciendo a Kalmor 2 el archivo " + ruta_pantalla(texto));
  crea_archivo(f, ruta_tabla_km2_bj(conjunto, tabla, componente));
  escribe_cabecera_tabla_km2_bj(f, etiqueta);
}

// Three decimals in seven places, the same width as the fixed cross-head distances, so the columns
// line up.
std::string distancia(double x) { return formatea_fijo(x, 3, 7); }


}  // namespace

// Loads the text again at each call. The translators, which read many bars of one text, call
// lee_fuste directly on lines they load once.
void lee_envolvente_km4_fuste(const std::string& archivo, int barra, EnvolventeBarraKm4BJ& r) {
  lee_fuste(carga_envolvente(archivo), archivo, barra, r);
}

void lee_envolvente_km4_apoyo(const std::string& archivo, int barra, EnvolventeBarraKm4BJ& r) {
  lee_apoyo(carga_envolvente(archivo), archivo, barra, r);
}

void traduce_envolvente_km2_pilas(int componente, const std::string& conjunto,
                                  const std::string& tabla, const std::string& envolvente,
                                  const FustesApoyosBJ& fustes, int vigas, int divisiones,
                                  int vanos, SalidaEstado* barra_accion) {
  (void)vigas;
  (void)divisiones;
  // Settled before anything is created, so a component the table does not have is refused without
  // leaving a folder or a file behind. The force chooses both the source text and the label of the
  // head.
  const int fuerza = fuerza_tabla(tabla, componente);
  const std::string texto = ruta_envolvente_km4_bj(fuerza, envolvente);
  TArchivoTexto f;
  abre_tabla(f, conjunto, tabla, componente, texto, etiqueta_fuerza(tabla, fuerza), barra_accion);
  // Piers are the supports between the abutments: 4 spans give 3, and a single span gives none.
  // Pier p stands at support p + 1, which is why the labels below add 1.
  const int pilas = std::min(vanos - 1, kMaxApoyosPilas - 1);
  LineasKm4 lineas;
  // The envelope is loaded at the first shaft and kept for both passes. With no shafts it is not
  // opened, so its absence does not halt and the table keeps its head.
  bool leido = false;
  const auto lee = [&](int barra, EnvolventeBarraKm4BJ& r) {
    if (!leido) {
      lineas = carga_envolvente(texto);
      leido = true;
    }
    lee_fuste(lineas, texto, barra, r);
  };
  // Cross-heads: every shaft's start rows at three fixed distances, with the decisive
  // combinations of the shaft's end, mid and start sections.
  static const char* const kDistanciasCabezal[] = {"  0.000", "  0.450", "  0.900"};
  for (int p = 1; p <= pilas; ++p)
    for (int s = 1; s <= fustes[p]; ++s) {
      EnvolventeBarraKm4BJ r;
      lee(EtiquetasBJ::pila(p, s), r);
      // The label goes by support: pier 1 gives 1002. Shafts of one pier share it, each with its
      // own block.
      const std::string etiqueta = " " + entero_a_texto(1001 + p) + " ";
      // The three rows repeat the forces of the shaft's start; only the combinations change, taken
      // backwards with 2 - k: row 0 has those of the end section and row 2 those of the start.
      for (int k = 0; k < 3; ++k)
        escribe_seccion_tabla_km2_bj(f, etiqueta + kDistanciasCabezal[k] + " ", r.min[0], r.max[0],
                        r.dec_min[2 - k], r.dec_max[2 - k]);
      f.escribe_linea(".");
    }
  // Shafts: start, mid and end sections.
  for (int p = 1; p <= pilas; ++p)
    for (int s = 1; s <= fustes[p]; ++s) {
      EnvolventeBarraKm4BJ r;
      lee(EtiquetasBJ::pila(p, s), r);
      // Support in the tens, shaft in the units: shaft 2 of pier 1 is 10022. Numbers stay distinct
      // up to 10 shafts per pier; an eleventh would give 10031, the first shaft of pier 2.
      const std::string etiqueta = entero_a_texto(10000 + 10 * (p + 1) + s) + " ";
      for (int k = 0; k < 3; ++k)
        escribe_seccion_tabla_km2_bj(f, etiqueta + distancia(r.distancia[k]) + " ", r.min[k], r.max[k],
                        r.dec_min[k], r.dec_max[k]);
      f.escribe_linea(".");
    }
  f.cierra();
}

// Writes one block per abutment, with the forces of the bearing bars of its girders added
// together. The exchange of axes comes after the sum, so that it is done once on the total.
void traduce_envolvente_km2_estribos(int componente, const std::string& conjunto,
                                     const std::string& tabla, const std::string& envolvente,
                                     int vigas, int divisiones, int vanos,
                                     SalidaEstado* barra_accion) {
  const int fuerza = fuerza_tabla(tabla, componente);
  const std::string texto = ruta_envolvente_km4_bj(fuerza, envolvente);
  TArchivoTexto f;
  abre_tabla(f, conjunto, tabla, componente, texto, etiqueta_fuerza(tabla, fuerza), barra_accion);
  const int elementos = vanos * divisiones;
  const EtiquetasBJ etiquetas(elementos);
  LineasKm4 lineas;
  // Without girders there is nothing to add: the text is not opened and the table keeps its head.
  if (vigas >= 1) lineas = carga_envolvente(texto);
  for (int j = 1; j <= 2 && vigas >= 1; ++j) {
    EnvolventeBarraKm4BJ suma;
    for (int g = 1; g <= vigas; ++g) {
      // The lowest connection of the girder at the abutment's station: the bar over its bearing.
      const int barra = etiquetas.conexion(1, g, j == 1 ? 1 : elementos + 1);
      EnvolventeBarraKm4BJ r;
      lee_apoyo(lineas, texto, barra, r);
      if (g == 1) {
        // The first girder is copied whole, which also sets the distances and combinations; the
        // following ones are added to it.
        suma = r;
        continue;
      }
      for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 6; ++k) {
          // Minima add to minima and maxima to maxima: -100, -120 and -110 give -330. Distances
          // and combinations are not sums, and those of the last girder remain.
          suma.min[s][k] += r.min[s][k];
          suma.max[s][k] += r.max[s][k];
        }
        suma.distancia[s] = r.distancia[s];
        suma.dec_min[s] = r.dec_min[s];
        suma.dec_max[s] = r.dec_max[s];
      }
    }
    // Horizontal and vertical axes exchanged: Vy with Vz, My with Mz.
    for (int s = 0; s < 3; ++s)
      for (FilaEnvolventeKm4BJ* v : {&suma.min[s], &suma.max[s]}) {
        // Positions count from 0 in the order Nx, Vy, Vz, Tx, My, Mz, so 1 and 2 are the shears
        // and 4 and 5 the bending moments; Nx and Tx stay in place.
        std::swap((*v)[1], (*v)[2]);
        std::swap((*v)[4], (*v)[5]);
      }
    const std::string etiqueta = " " + entero_a_texto(2000 + j) + " ";
    for (int s = 0; s < 3; ++s)
      escribe_seccion_tabla_km2_bj(f, etiqueta + distancia(suma.distancia[s]) + " ", suma.min[s], suma.max[s],
                      suma.dec_min[s], suma.dec_max[s]);
    f.escribe_linea(".");
  }
  f.cierra();
}

void traduce_desplazamientos_km2(int componente, const std::string& conjunto,
                                 const std::string& tabla, int vigas, int divisiones, int vanos,
                                 SalidaEstado* barra_accion) {
  struct Carga {
    const char* archivo;
    const char* nombre;
  };
  static constexpr Carga kCargas[] = {{"DESPLAZAMIENTOS_Temperat.txt", "TEMPERATURA"},
                                      {"DESPLAZAMIENTOS_Reolog.txt", "REOLÓGICAS"},
                                      {"DESPLAZAMIENTOS_Frenado.txt", "FRENADO"}};
  // Each hypothesis has an even component: 2, 4 and 6 become rows 0, 1 and 2 of kCargas. The odd
  // values 3 and 5 are refused too, as the division would give them the row of the even number
  // below.
  if (componente != 2 && componente != 4 && componente != 6)
    lanza_fuera_de_rango(componente, 2, 6);
  const Carga& carga = kCargas[componente / 2 - 1];
  const std::string texto = CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/" + carga.archivo;

  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG");
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG/" + NombreObra + conjunto + ".$KM");
  if (barra_accion != nullptr)
    barra_accion->muestra_estado("Traduciendo a Kalmor 2 el archivo " + ruta_pantalla(texto));
  TArchivoTexto f;
  crea_archivo(f, ruta_tabla_km2_bj(conjunto, tabla, componente));
  escribe_cabecera_listado(f, "", 11, 5, "2.81", "12.11.2009");
  f.escribe_linea();
  f.escribe_linea(std::string("DESPLAZAMIENTOS:  ") + carga.nombre);
  f.escribe_linea("NUDOS           DX        DY          DZ          RX         RY         RZ");
  f.escribe_linea("                [m]       [m]         [m]        [rad]      [rad]      [rad]");
  f.escribe_linea(std::string(74, '-'));

  // A hypothesis not computed: its message, and the table keeps its head.
  if (!existe_archivo(texto)) {
    muestra_mensaje(std::string("No se han calculado los desplazamientos en la hipótesis de ") +
                    carga.nombre);
    f.cierra();
    return;
  }
  const LineasKm4 t = carga_lineas(texto);
  static const char* const kNombres[] = {"DX", "DY", "DZ", "RX Tx", "RY", "RZ"};
  const int elementos = vanos * divisiones;
  const EtiquetasBJ etiquetas(elementos);
  for (int k = 1; k <= vanos + 1; ++k) {
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (int g = 1; g <= vigas; ++g) {
      // Supports up to the last span are the start of that span's first element: with 20
      // divisions, support 3 is element 41. The last support has no element starting there, so the
      // final element is taken and its end node is looked for below.
      const int barra = etiquetas.viga(g, k <= vanos ? (k - 1) * divisiones + 1 : elementos);
      std::size_t i = busca_barra(t, texto, barra);
      if (k > vanos) {
        // The end node of the last element: the last line of its block.
        std::size_t guardada = i + 1;
        // Walks down the block keeping the last line with four fields or more. A line of three
        // fields is passed over, and one with fewer ends the walk, as does the end of the text,
        // where zero fields are returned.
        for (std::size_t j = i + 2;; ++j) {
          const int n = separa_linea_k4(t, j).n;
          if (n < 3) break;
          if (n >= 4) guardada = j;
        }
        i = guardada;
      }
      const Campos c = separa_linea_k4(t, i);
      for (int q = 0; q < 6; ++q) {
        double x = 0.0;
        // The six values are counted from the end of the row, so the fields before them do not
        // shift them: in a row of 8 fields they are fields 3 to 8.
        lee_real(c(c.n - 5 + q), x,
                 std::string("Error al leer valor de ") + kNombres[q] + " en archivo " +
                     ruta_pantalla(texto) + " en barra " + entero_a_texto(barra));
        // Values go to the table divided by 1000: 12.5 in the text becomes 0.0125. A zero from a
        // later girder leaves the value already held.
        if (g == 1)
          v[q] = x / 1000.0;
        else if (x != 0.0)
          v[q] = (x > 0 ? 1.0 : -1.0) * std::max(std::fabs(v[q]), std::fabs(x) / 1000.0);
      }
    }
    // The row is named by its node along the deck: with 20 divisions the supports are 1, 21, 41
    // and so on.
    std::string l = alinea_derecha(entero_a_texto((k - 1) * divisiones + 1), 5) +
                    formatea_fijo(v[0], 6, 13);
    for (int q = 1; q < 6; ++q) l += formatea_fijo(v[q], 6, 11);
    f.escribe_linea(l);
  }
  f.cierra();
}

void adapta_resultados_pilas_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  // Replaced here as well as in the translators, because the closing blank is written to this same
  // bar. barra_paso has no substitute: when it is null, the step's messages are left out.
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  if (barra_paso != nullptr)
    barra_paso->muestra_estado("Ejecutando Adaptación para el cálculo de pilas");
  int vanos = 0, divisiones = 0;
  lee_divisiones_tablero_bj(vanos, divisiones);
  const int vigas = num_vigas_envolvente_bj();
  int num_tipos = 0;
  auto tipos = std::make_unique<TSeccionesPila>();
  lee_pilas_secciones_tipo(ArchivoDatos, num_tipos, *tipos);
  auto pilas = std::make_unique<TDefinicionesPilas>();
  // Needs the number of spans read above. The section types and the pier definitions must both be
  // loaded before the shafts are counted.
  lee_definicion_pilas(ArchivoDatos, *pilas, vanos);
  // A pier type that is not one of the table's is a data error that ends the step.
  for (int k = 2; k <= vanos && k <= kMaxApoyosPilas; ++k) {
    // Only the supports between the abutments are looked at, and of each the first section type. A
    // pier without sections passes. This comes before the count of shafts, which receives these
    // same definitions.
    const definicion_pila& pila = (*pilas)[k];
    if (pila.num_secciones >= 1 &&
        (pila.tipo_seccion[1] < 1 || pila.tipo_seccion[1] > kMaxSeccionesPila))
      lanza_fuera_de_rango(pila.tipo_seccion[1], 1, kMaxSeccionesPila);
  }
  FustesApoyosBJ fustes{0};
  cuenta_fustes_apoyos_bj(vanos, *pilas, num_tipos, *tipos, fustes);

  const std::string pl = "pl";
  // The ranges of c in these calls must agree with fuerza_tabla, which refuses others: 2 to 6 for
  // the five-force tables, 2 to 5 for GECIM and GESPL, 2 to 3 for GE2PL.
  for (int c = 2; c <= 6; ++c)
    traduce_envolvente_km2_pilas(c, pl, "GELUP", "ELU", fustes, vigas, divisiones, vanos,
                                 barra_accion);
  for (int c : {2, 4, 6})
    traduce_desplazamientos_km2(c, pl, "DDESP", vigas, divisiones, vanos, barra_accion);
  for (int c = 2; c <= 6; ++c)
    traduce_envolvente_km2_estribos(c, pl, "GESES", "ELSPPIF", vigas, divisiones, vanos,
                                    barra_accion);
  for (int c = 2; c <= 6; ++c)
    traduce_envolvente_km2_estribos(c, pl, "GEUES", "ELU", vigas, divisiones, vanos,
                                    barra_accion);
  // GECIM and GESPL take the same forces from the same envelope and go through the same code; the
  // table name is what sets them apart.
  for (int c = 2; c <= 5; ++c)
    traduce_envolvente_km2_pilas(c, pl, "GECIM", "ELSPPIF", fustes, vigas, divisiones, vanos,
                                 barra_accion);
  for (int c = 2; c <= 5; ++c)
    traduce_envolvente_km2_pilas(c, pl, "GESPL", "ELSPPIF", fustes, vigas, divisiones, vanos,
                                 barra_accion);
  for (int c = 2; c <= 3; ++c)
    traduce_envolvente_km2_pilas(c, pl, "GE2PL", "ELSPPIF", fustes, vigas, divisiones, vanos,
                                 barra_accion);
  if (barra_accion != nullptr) barra_accion->muestra_estado(" ");
  if (barra_paso != nullptr) barra_paso->muestra_estado("Posproceso acabado");
}

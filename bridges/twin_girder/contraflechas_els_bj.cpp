/*
 * Turns the vertical displacements of the frame model into two listings, the cambers and a
 * deflection check per span, and reads the camber listing back into a table.
 * posproceso_contraflechas_bj gathers the deck data once and hands it first to contraflechas_cf
 * and then to vibraciones_cf, which read different texts. Bars are found by searching for their
 * label, and a value is taken by counting fields from the end of its line. lee_contraflechas_bj
 * finds its way by girder head, line counts and a fixed column, so the layout written by
 * contraflechas_cf and the counts in the reader must change together.
 */
#include "bridges/twin_girder/contraflechas_els_bj.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

// Method. Each displacement text is read once, when first needed, and held as its lines; a
// search "from the start of the text" is a search over the held lines from the first one, which
// gives what reopening the text for every value gives.

namespace {

constexpr int kModuloListadoCF = 11;
constexpr int kSangriaCabeceraCF = 5;
// Index of the first character the reader keeps of a station line. The line is 3 blanks and fields
// of 18, 14, 15, 11 and 13 characters, so the camber fills indexes 61 to 73. Cutting at 65 drops
// the factor and leaves the last 9 characters of the camber, enough for -12345.67.
constexpr int kColumnaContraflechaCF = 65;

const char* const kTextoTceroCF = "DESPLAZAMIENTOS_FlechasTcero.txt";
const char* const kTextoTinfinitoCF = "DESPLAZAMIENTOS_FlechasTinfinito.txt";
const char* const kTextoVibracionCF = "Dz_ELSSCFR.txt";

// A displacement text, its lines read on first use. A text that cannot be opened has been
// reported by the opener; its first read then throws the file's I/O error.
class TextoDesplazamientosCF {
 public:
  explicit TextoDesplazamientosCF(std::string ruta) : ruta_(std::move(ruta)) {}
  const std::string& ruta() const { return ruta_; }
  // The lines do not change after the first read, so references and pointers into them, such as
  // the one desplazamiento_fin_cf keeps, stay valid while the object lives.
  const std::vector<std::string>& lineas() {
    if (!leido_) {
      TArchivoTexto f;
      abre_lectura(f, ruta_);
      while (!f.fin_archivo()) lineas_.push_back(f.lee_linea());
      f.cierra();
      leido_ = true;
    }
    return lineas_;
  }
  // Index of the first line that holds `texto`; -1 when none does.
  long long busca(const std::string& texto) {
    const auto& l = lineas();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].find(texto) != std::string::npos) return static_cast<long long>(i);
    return -1;
  }

 private:
  std::string ruta_;
  bool leido_ = false;
  std::vector<std::string> lineas_;
};

int numero_campos_cf(const std::string& linea) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  return n;
}

// The vertical displacement of a data line: its fourth field from the end. A line too short to
// hold it reads as a malformed value.
double desplazamiento_linea_cf(const std::string& linea, const std::string& mensaje) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  double u = 0.0;
  // Fields count from 1, so c[n - 3] is the fourth from the end: with n = 7 it is c[4]. The text
  // "x" is not a number, so a short line fails in lee_real with the caller's message.
  lee_real(n >= 4 ? std::string_view(c[n - 3]) : std::string_view("x"), u, mensaje);
  return u;
}

std::string mensaje_lectura_cf(const char* tiempo, const std::string& ruta, long long etiqueta) {
  return std::string("Error al leer flecha a tiempo ") + tiempo + " en " + ruta_pantalla(ruta) +
         " en barra " + entero_a_texto(etiqueta);
}

// Told for every element a displacement text lacks: gathered over the step.
void avisa_no_encontrada_cf(long long etiqueta) {
  muestra_mensaje_agrupado("No se ha encontrado la barra ",
                           "No se ha encontrado la barra " + entero_a_texto(etiqueta));
}

// u at the start of the element (its own line); false when the element is not in the text.
bool desplazamiento_inicio_cf(TextoDesplazamientosCF& t, long long etiqueta,
                              const std::string& mensaje, double& u) {
  // The blanks on both sides keep a label from matching inside a longer number, as 101 would
  // inside 101001.
  const long long i = t.busca(" " + entero_a_texto(etiqueta) + " ");
  if (i < 0) {
    avisa_no_encontrada_cf(etiqueta);
    return false;
  }
  u = desplazamiento_linea_cf(t.lineas()[static_cast<std::size_t>(i)], mensaje);
  return true;
}

// u at the end of the element: the line after its own, then the lines that follow while they
// have four fields or more; the last of them. False when the element is not in the text.
bool desplazamiento_fin_cf(TextoDesplazamientosCF& t, long long etiqueta,
                           const std::string& mensaje, double& u) {
  const long long i = t.busca(" " + entero_a_texto(etiqueta) + " ");
  if (i < 0) {
    avisa_no_encontrada_cf(etiqueta);
    return false;
  }
  const auto& l = t.lineas();
  std::size_t k = static_cast<std::size_t>(i) + 1;
  const std::string vacia;
  // The line right after the element's own is taken whatever its field count; only the later ones
  // need four fields. When the element's line is the last of the text, the empty line takes its
  // place and reads as a malformed value.
  const std::string* ultima = k < l.size() ? &l[k] : &vacia;
  for (++k; k < l.size() && numero_campos_cf(l[k]) >= 4; ++k) ultima = &l[k];
  u = desplazamiento_linea_cf(*ultima, mensaje);
  return true;
}

// Plan distance along girder g between setting-out points p1 and p2 (p1 <= p2), point to point.
double distancia_viga_cf(const TablaReplanteo& r, int viga, int p1, int p2) {
  // Adds the straight segments between neighbouring points, so on a curved deck the length follows
  // the girder and not the line from p1 to p2. Equal points give 0.
  double s = 0.0;
  for (int p = p1 + 1; p <= p2; ++p)
    s += distancia_dos_puntos(r[p - 1][kReplanteoVigaX + viga], r[p - 1][kReplanteoVigaY + viga],
                              r[p][kReplanteoVigaX + viga], r[p][kReplanteoVigaY + viga]);
  return s;
}

// Writer and reader both take the girder head from here, so the text searched for is the text
// written. After a change of wording, listings already on disk would no longer be found by their
// heads.
std::string nombre_viga_cf(int viga, int vigas) {
  if (viga == 1) return "VIGA IZQUIERDA";
  if (viga == vigas) return "VIGA DERECHA";
  return "VIGA " + entero_a_texto(viga + 1);
}

// The divisor K of the limit L/K; type 1 and any value other than 2 and 3 give 1500. For a 30 m
// span the limits are 20, 33.3 and 50 mm for types 1, 2 and 3.
int divisor_via_cf(int tipo_via) {
  switch (tipo_via) {
    case 2: return 900;
    case 3: return 600;
    default: return 1500;
  }
}

// The widths fix where the camber falls in the line; kColumnaContraflechaCF has to follow any
// change to them.
void escribe_linea_contraflecha_cf(TArchivoTexto& f, double x, double d0, double dinf, double r,
                                   double contraflecha, const std::string& marca) {
  f.escribe_linea("   " + formatea_fijo(x, 3, 18) + formatea_fijo(d0, 2, 14) +
                  formatea_fijo(dinf, 2, 15) + formatea_fijo(r, 2, 11) +
                  formatea_fijo(contraflecha, 2, 13) + marca);
}

// The reader goes straight to a girder head, so its line counts do not depend on how many lines
// are written here.
void escribe_cabecera_contraflechas_cf(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadoCF, kSangriaCabeceraCF);
  f.escribe_linea();
  f.escribe_linea("   CONTRAFLECHAS EN LA ESTRUCTURA");
  f.escribe_linea("   Modelo con cargas permanentes");
  f.escribe_linea();
  f.escribe_linea(
      "   NOTA: La coordenada X del Vano 1 está referida al eje de apoyos del estribo 1");
  f.escribe_linea();
  f.escribe_linea("   LEYENDA:");
  f.escribe_linea("   " + std::string(9, ' ') + "\u00AD!: Factor_r < 0.50");
}

void escribe_cabecera_vibraciones_cf(TArchivoTexto& f, int divisor) {
  const std::string d = entero_a_texto(divisor);
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadoCF, kSangriaCabeceraCF);
  f.escribe_linea();
  f.escribe_linea("   COMPROBACIÓN SIMPLIFICADA DEL ELS DE VIBRACIONES");
  f.escribe_linea();
  f.escribe_linea("   Modelo con sobrecargas frecuentes");
  f.escribe_linea();
  f.escribe_linea();
  f.escribe_linea("          FLECHA MÁXIMA EN LA VIGA PÉSIMA");
  f.escribe_linea();
  f.escribe_linea("   LEYENDA:");
  f.escribe_linea("   " + std::string(9, ' ') + "\u00AD!: Flecha > L/" + d);
  f.escribe_linea();
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea("   Vano   Luz    Flecha máxima     Límite de flecha (L/" + d + ")");
  f.escribe_linea("          [m]         [mm]                 [mm]");
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea();
}

struct DatosDeformacionesCF {
  int vigas = 2;
  int tipo_via = 1, tipo_puente = 1;
  std::unique_ptr<TableroElsBJ> tablero = std::make_unique<TableroElsBJ>();
};

// For each girder and span the two support displacements fix a chord, and the interior stations
// are measured from it, separately for each text. This takes the support movements out of the
// deflections.
void contraflechas_cf(const DatosDeformacionesCF& d, SalidaEstado* barra_accion) {
  const std::string carpeta = carpeta_k4p_bj() + "/OUT/";
  TextoDesplazamientosCF t0(carpeta + kTextoTceroCF);
  TextoDesplazamientosCF tinf(carpeta + kTextoTinfinitoCF);
  if (!existe_archivo(t0.ruta()))
    muestra_mensaje("No se han calculado los desplazamientos a tiempo cero");
  if (!existe_archivo(tinf.ruta()))
    muestra_mensaje("No se han calculado los desplazamientos a tiempo infinito");

  const int D = d.tablero->divisiones;
  const EtiquetasBJ etiquetas = d.tablero->etiquetas();
  const double K = divisor_via_cf(d.tipo_via);
  // An element missing from the texts is told once for all the elements alike.
  const AvisosAgrupados elementos_ausentes;
  const auto& r = d.tablero->replanteo;

  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".CON");
  escribe_cabecera_contraflechas_cf(f);
  for (int g = 1; g <= d.vigas; ++g) {
    f.escribe_linea();
    f.escribe_linea("   " + nombre_viga_cf(g, d.vigas));
    // Rule, two title lines and rule: these are the four lines lee_contraflechas_bj skips after
    // the head.
    escribe_blancos(f, 3);
    subraya_linea(f, 3);
    f.escribe_linea("   Vano   Luz    x viga     flecha t=0   flecha t=inf. Factor_r  Contraflecha");
    f.escribe_linea("          [m]      [m]        [mm]           [mm]                    [mm]   ");
    escribe_blancos(f, 3);
    subraya_linea(f, 3);
    for (int j = 1; j <= d.tablero->vanos; ++j) {
      // Support values of both texts (an element not found counts as an unsettled support).
      const long long e1 = etiquetas.viga(g, (j - 1) * D + 1);
      // With D = 8, span 2 takes its supports from the start of bar 9 and the end of bar 16.
      const long long e2 = etiquetas.viga(g, j * D);
      double s0 = 0.0, e0 = 0.0, sinf = 0.0, einf = 0.0, u = 0.0;
      // The sign is changed on reading, so downward movement counts as positive in the chord and
      // in the listed deflections.
      if (desplazamiento_inicio_cf(t0, e1, mensaje_lectura_cf("cero", t0.ruta(), e1), u)) s0 = -u;
      if (desplazamiento_fin_cf(t0, e2, mensaje_lectura_cf("cero", t0.ruta(), e2), u)) e0 = -u;
      if (desplazamiento_inicio_cf(tinf, e1, mensaje_lectura_cf("cero", tinf.ruta(), e1), u))
        sinf = -u;
      if (desplazamiento_fin_cf(tinf, e2, mensaje_lectura_cf("cero", tinf.ruta(), e2), u))
        einf = -u;

      // Bar b starts at setting-out point b, so the number of the span's first bar is also its
      // first point. The last point is j * D + 1, one beyond the number of the last bar.
      const int p0 = (j - 1) * D + 1;
      const double L = distancia_viga_cf(r, g, p0, j * D + 1);
      f.escribe_linea();
      f.escribe_linea("   " + formatea_fijo(j, 0, 3) + formatea_fijo(L, 3, 8));
      // The deflection from the chord is zero at a support by definition, so this row and the
      // closing one are written without a calculation. A pier therefore gets two rows, one ending
      // its span and one starting the next.
      escribe_linea_contraflecha_cf(f, 0.0, 0.0, 0.0, 1.0, 0.0, "");
      for (int i = 2; i <= D; ++i) {
        muestra_en_salida(barra_accion, "Calculando contraflecha en viga " + entero_a_texto(g) +
                                            " en vano " + entero_a_texto(j) + " en barra " +
                                            entero_a_texto(i));
        const long long e = etiquetas.viga(g, (j - 1) * D + i);
        const double cuerda = static_cast<double>(i - 1) / D;
        double u0 = 0.0, uinf = 0.0;
        const bool hay0 =
            desplazamiento_inicio_cf(t0, e, mensaje_lectura_cf("cero", t0.ruta(), e), u0);
        const bool hayinf =
            desplazamiento_inicio_cf(tinf, e, mensaje_lectura_cf("infinito", tinf.ruta(), e), uinf);
        if (!hay0 || !hayinf) continue;  // the point cannot be computed: left out
        // Example with D = 4, i = 3, s0 = 2 and e0 = 6: the chord at mid-span is 4, so u0 = -14
        // gives d0 = 10. With the same support values at time infinity, uinf = -30 gives dinf = 26
        // and delta = 16.
        const double d0 = -u0 - (s0 + (e0 - s0) * cuerda);
        const double dinf = -uinf - (sinf + (einf - sinf) * cuerda);
        const double delta = dinf - d0;
        double factor = 1.0;
        // Limits the part of the change in time that the camber takes up to L/K. With L = 15 m and
        // K = 1500 the limit is 10 mm, so delta = 16 gives a factor of 0.625 and, with d0 = 10, a
        // camber of 20 mm. A change smaller than the limit is taken up whole. The test for zero
        // avoids the division.
        if (delta != 0.0) {
          factor = (1000.0 * L / K) / std::fabs(delta);
          if (factor - 1.0 > 0.00001) factor = 1.0;
        }
        // The test uses the unrounded factor, so 0.497 is marked although the listing prints it as
        // 0.50.
        const std::string marca = factor < 0.5 ? "\u00AD! " : "";
        escribe_linea_contraflecha_cf(f, distancia_viga_cf(r, g, p0, p0 + i - 1), d0, dinf,
                                      factor, d0 + factor * delta, marca);
      }
      // Closes the span at its station D + 1, from which the reader takes the end value of the
      // span's last bar.
      escribe_linea_contraflecha_cf(f, L, 0.0, 0.0, 1.0, 0.0, "");
    }
  }
  f.cierra();
}

// Lists one row per span, with the largest downward displacement found over its girders and bars
// against the limit L/divisor.
void vibraciones_cf(const DatosDeformacionesCF& d) {
  TextoDesplazamientosCF t(carpeta_k4p_bj() + "/OUT/" + kTextoVibracionCF);
  if (!existe_archivo(t.ruta()))
    muestra_mensaje("No se han calculado los desplazamientos debidos a la sobrecarga ELSSCFR");
  const int divisor = d.tipo_puente == 2 ? 1200 : 1000;
  const int D = d.tablero->divisiones;
  const EtiquetasBJ etiquetas = d.tablero->etiquetas();
  // A bar missing from the displacements is told once for all the bars alike.
  AvisosAgrupados barras_ausentes;

  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".VIB");
  escribe_cabecera_vibraciones_cf(f, divisor);
  for (int j = 1; j <= d.tablero->vanos; ++j) {
    // Starting from 0 lets only negative, that is downward, values replace it. A span without any
    // lists 0.00 and no mark.
    double m = 0.0;
    for (int g = 1; g <= d.vigas; ++g) {
      for (int i = 1; i <= D; ++i) {
        const long long e = etiquetas.viga(g, (j - 1) * D + i);
        const std::string texto_e = entero_a_texto(e);
        const long long k = t.busca(texto_e);
        if (k < 0) {
          muestra_mensaje_agrupado(
              "No se encuentra la barra ",
              "No se encuentra la barra " + texto_e + " en " + ruta_pantalla(t.ruta()));
          continue;  // nothing to take for this bar
        }
        const std::string mensaje =
            "Error al leer de " + ruta_pantalla(t.ruta()) + " en barra " + texto_e;
        const auto& l = t.lineas();
        double u = desplazamiento_linea_cf(l[static_cast<std::size_t>(k)], mensaje);
        if (u < m) m = u;
        // The scan ends by layout and not by label: a single short line between data lines is
        // passed over, two in succession close it. A line of three fields holds no value but still
        // restarts the count.
        int cortas = 0;
        for (std::size_t n = static_cast<std::size_t>(k) + 1; n < l.size(); ++n) {
          const int campos = numero_campos_cf(l[n]);
          if (campos < 3) {
            if (++cortas == 2) break;
            continue;
          }
          cortas = 0;
          if (campos < 4) continue;  // no displacement field on it
          u = desplazamiento_linea_cf(l[n], mensaje);
          if (u < m) m = u;
        }
      }
    }
    // This length comes from chainages, so on a curved deck it can differ from the length along
    // the girder used for the cambers.
    const double L = longitud_vano_els_bj(*d.tablero, j);
    const double limite = 1000.0 * L / divisor;
    // Same limit as the printed one, compared in metres. For L = 45 m it is 45 mm with divisor
    // 1000 and 37.5 mm with 1200, so a deflection of 40 mm is marked only in the second case.
    const std::string marca = std::fabs(m) / 1000.0 > L / divisor ? " ! " : "   ";
    f.escribe_linea("   " + formatea_fijo(j, 0, 3) + formatea_fijo(L, 2, 8) +
                    formatea_fijo(std::fabs(m), 2, 12) + formatea_fijo(limite, 2, 21) + marca);
  }
  f.cierra();
}

}  // namespace

// Only barra_accion is replaced here when null; barra_paso is passed on as it came. The deck data
// must be complete before contraflechas_cf starts, because both listings work from the same
// object.
void posproceso_contraflechas_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELS Contraflechas");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");

  DatosDeformacionesCF d;
  lee_tablero_els_bj(*d.tablero);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  d.vigas = tablero.NumeroVigas;
  lee_tipo_via_contraflechas(ArchivoDatos, d.tipo_via);
  lee_tipo_puente_flecha(ArchivoDatos, d.tipo_puente);

  contraflechas_cf(d, barra_accion);

  muestra_en_salida(barra_paso, "Ejecutando posproceso ELS Vibraciones");
  vibraciones_cf(d);

  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Posproceso acabado");
}

void lee_contraflechas_bj(int vanos, int divisiones, int vigas, TablaContraflechasBJ& contraflechas) {
  const std::string nombre = BaseObra + ".CON";
  if (!existe_archivo_zir(nombre)) {
    muestra_mensaje("ELS Deformaciones no calculado");
    detiene_programa();
  }
  // The file is opened again for each girder, so the search for a head starts at the top each
  // time.
  for (int g = 1; g <= vigas; ++g) {
    TArchivoTexto f;
    abre_lectura_zir(f, nombre);
    cabecera_log("   " + nombre_viga_cf(g, vigas), f, "ZIR.LOG");
    f.salta_lineas(4);
    for (int k = 1; k <= vanos; ++k) {
      // Passes the empty line and the line with the span's number and length.
      f.salta_lineas(2);
      for (int j = 1; j <= divisiones + 1; ++j) {
        const int b = (k - 1) * divisiones + j;
        const std::string linea = f.lee_linea();
        TCampos c;
        // The view is cut only when the line is long enough, because substr throws when its start
        // lies beyond the end.
        int n = 0;
        separa_campos(linea.size() > kColumnaContraflechaCF
                          ? std::string_view(linea).substr(kColumnaContraflechaCF)
                          : std::string_view(),
                      ' ', n, c);
        double valor = 0.0;
        lee_real(c[1], valor,
                 "Error al leer de barra " + entero_a_texto(j <= divisiones ? b : b - 1) +
                     " en archivo " + ruta_pantalla(nombre));
        // An interior station belongs to two bars. With D = 4 and k = 2, j = 3 gives b = 7, and
        // the value goes to the start of bar 7 and the end of bar 6. At j = 1 only the start of
        // bar 5 is set, at j = 5 only the end of bar 8.
        if (j <= divisiones) contraflechas[g][b][1] = valor;
        if (j >= 2) contraflechas[g][b - 1][2] = valor;
      }
    }
    f.cierra();
  }
}

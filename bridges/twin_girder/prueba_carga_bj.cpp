#include "bridges/twin_girder/prueba_carga_bj.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/datos_prueba_carga_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// The angle of the deck axis is taken with this value of pi, as the stored load files were.
constexpr double kPiPDC = 3.14159;
// The module line of the load-test listings and their margin.
constexpr int kModuloPDC = 5;
constexpr int kSangriaPDC = 5;

std::string ent(int n) { return std::to_string(n); }

// Numbers right-aligned in `ancho` columns with `dec` decimals (an integer with 0).
std::string num(double x, int dec, int ancho) { return formatea_fijo(x, dec, ancho); }
std::string num(int n, int ancho) { return formatea_fijo(static_cast<double>(n), 0, ancho); }

// A dashed rule from column 5: five blanks and 74 hyphens.
void regla(TArchivoTexto& f) {
  escribe_blancos(f, kSangriaPDC);
  subraya_linea(f, kSangriaPDC);
}

void lineas_viga(TArchivoTexto& f) {
  f.escribe_linea("              La viga 1 es la situada a la izquierda según avance pK");
  f.escribe_linea("              La viga 2 es la más próxima a la viga 1");
}

// The setting-out of the deck; a job without ".RE1" stops after the reader's message, rather
// than placing loads and listing abscissas on an empty table.
std::unique_ptr<TablaReplanteo> lee_replanteo_pdc() {
  auto tabla = std::make_unique<TablaReplanteo>();
  const bool hay_re1 = existe_archivo(BaseObra + ".RE1");
  lee_replanteo_planta_bj(BaseObra, NumVanosPDC, DivisionesPDC, *tabla);
  if (!hay_re1) detiene_programa();
  return tabla;
}

// Spans and tests that the evaluation's tables hold; anything more is refused before a listing
// is written.
void comprueba_limites_pdc() {
  if (NumVanosPDC > kMaxVanosPDC) {
    detiene_con_mensaje("El número de vanos (" + ent(NumVanosPDC) +
                        ") es mayor que el máximo permitido en la prueba de carga (" +
                        ent(kMaxVanosPDC) + ")");
  }
  if (NumPruebasCarga > kMaxPruebasCargaPDC) {
    detiene_con_mensaje("El número de pruebas de carga (" + ent(NumPruebasCarga) +
                        ") es mayor que el máximo permitido (" + ent(kMaxPruebasCargaPDC) + ")");
  }
}

// ---------------------------------------------------------------------------------------------
// Load-case files.

// Position along the axis and load of load point a of a truck, in the order of the stored files:
// from the rear edge in "normal", mirrored from the front edge in "invertido".
void punto_carga(const camion_pdc& c, bool invertido, double p, int a, double& u, double& w) {
  const int n = c.num_ejes;
  if (!invertido) {
    u = p + c.D_tras;
    for (int k = 2; k <= a; ++k) u += c.separacion_eje[k - 1];
    w = c.carga_eje[a];
  } else {
    u = p + c.D_del;
    for (int k = n - a + 2; k <= n; ++k) u += c.separacion_eje[k - 1];
    w = c.carga_eje[n - a + 1];
  }
}

}  // namespace

void crea_archivo_cargas_pdc(int i, std::string& carpeta, std::string& archivo) {
  crea_carpeta(carpeta_k4p_bj());
  crea_carpeta(carpeta_k4p_bj() + "/INP");
  resultado_es();  // an existing folder is not an error
  carpeta = carpeta_k4p_bj() + "/INP/";
  archivo = "KMB_PDC" + ent(i) + "_Recovery.LIN";
  TArchivoTexto f;
  crea_archivo(f, carpeta + archivo);
  f.escribe_linea("F 'Prueba carga " + ent(i) + "' B 'Modelo de ELST0' E 2 A A T G");
  f.escribe_linea();
  f.cierra();
}

void escribe_cargas_camion_pdc(const std::string& carpeta, const std::string& archivo, int i) {
  const std::unique_ptr<TablaReplanteo> tabla = lee_replanteo_pdc();
  const double cdg = lee_valor_cdg_bj(BaseObra, 1, 12);
  const int puntos = NumVanosPDC * DivisionesPDC + 1;
  const double pk1 = (*tabla)[1][kReplanteoPK];
  const prueba_carga_bj& prueba = PruebasCarga[i];

  // Every block is built first: a load point off the deck stops before the file grows.
  std::vector<std::string> lineas;
  for (int m = 1; m <= prueba.num_posiciones; ++m) {
    const bool invertido = prueba.sentido[m] != 0;
    const double p = prueba.distancia_origen[m];
    const double e = prueba.excentricidad[m];
    for (int a = 1; a <= CamionPDC.num_ejes; ++a) {
      double u = 0.0;
      double w = 0.0;
      punto_carga(CamionPDC, invertido, p, a, u, w);
      int k = 1;
      while (k <= puntos && !((*tabla)[k][kReplanteoPK] - pk1 > u)) ++k;
      if (k == 1 || k > puntos) {
        detiene_con_mensaje("La carga " + ent(a) + " del camión " + ent(m) +
                            " de la prueba de carga " + ent(i) + " está fuera del tablero (" +
                            formatea_fijo(u, 2) + " m del origen)");
      }
      const PuntoReplanteo& pj = (*tabla)[k - 1];
      const double d = u - (pj[kReplanteoPK] - pk1);
      const double theta = kPiPDC * pj[kReplanteoAzEje] / 200.0;
      const double X = pj[kReplanteoX] + d * std::sin(theta) + e * std::cos(theta);
      const double Y = pj[kReplanteoY] + d * std::cos(theta) - e * std::sin(theta);
      const double Z = 100.0 - cdg;
      lineas.push_back("     Punktlast /");
      lineas.push_back("     " + formatea_cientifico(X) + " " + formatea_cientifico(Y) + " " +
                       formatea_cientifico(Z) + " /");
      lineas.push_back("     Reference 1 /");
      lineas.push_back("     Orient 3 /");
      lineas.push_back("     Value " + formatea_cientifico(-10.0 * w) + " /");
      lineas.push_back("     Show 1 /");
      lineas.push_back("     Flaeche 1");
      lineas.push_back("");
    }
  }
  lineas.push_back("");
  lineas.push_back("ENDE");

  TArchivoTexto f;
  abre_anadir(f, carpeta + archivo);
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
}

void genera_acciones_prueba_carga(SalidaEstado* barra) {
  lee_datos_prueba_carga_bj(barra);
  for (int i = 1; i <= NumPruebasCarga; ++i) {
    std::string carpeta;
    std::string archivo;
    crea_archivo_cargas_pdc(i, carpeta, archivo);
    escribe_cargas_camion_pdc(carpeta, archivo, i);
  }
}

// ---------------------------------------------------------------------------------------------
// Evaluation.

namespace {

// One value per girder, span and point (1..4).
struct TablaPuntosPDC {
  std::vector<double> v;
  TablaPuntosPDC() : v(static_cast<std::size_t>(kMaxVigasBJ) * kMaxVanosPDC * 4, 0.0) {}
  double& operator()(int g, int s, int p) {
    return v.at(static_cast<std::size_t>(((g - 1) * kMaxVanosPDC + (s - 1)) * 4 + (p - 1)));
  }
};

// A text of the frame program in memory, with its name for the messages.
struct TextoKm4PDC {
  std::string nombre;
  std::vector<std::string> lineas;
};

TextoKm4PDC carga_texto_pdc(const std::string& nombre) {
  TextoKm4PDC t;
  t.nombre = carpeta_k4p_bj() + "/OUT/" + nombre;
  TArchivoTexto f;
  abre_lectura_zir(f, t.nombre);
  while (!f.fin_archivo()) t.lineas.push_back(f.lee_linea());
  f.cierra();
  return t;
}

int campos_pdc(const TextoKm4PDC& t, std::size_t i) {
  if (i >= t.lineas.size()) return 0;
  int n = 0;
  TCampos c;
  separa_campos(t.lineas[i], ' ', n, c);
  return n;
}

// Field n - desde of line i (n its number of fields); not a number: the reader's message, halt.
double valor_pdc(const TextoKm4PDC& t, std::size_t i, int desde) {
  int n = 0;
  TCampos c;
  if (i < t.lineas.size()) separa_campos(t.lineas[i], ' ', n, c);
  const int k = n - desde;
  double v = 0.0;
  lee_real(k >= 1 ? c[k] : std::string(), v, "Error al leer " + ruta_pantalla(t.nombre));
  return v;
}

// The bar's first line: the first holding " <bar> ". A bar the text lacks stops the run.
std::size_t linea_barra_pdc(const TextoKm4PDC& t, int barra) {
  const std::string clave = " " + ent(barra) + " ";
  for (std::size_t i = 0; i < t.lineas.size(); ++i)
    if (t.lineas[i].find(clave) != std::string::npos) return i;
  detiene_con_mensaje("No se encuentra la barra " + ent(barra) + " en " + ruta_pantalla(t.nombre));
}

// Element and section of point p (1..4) of span s of girder g.
int barra_punto_pdc(int g, int s, int p, int D) {
  const EtiquetasBJ etiquetas(NumVanosPDC * D);
  const int base = (s - 1) * D;
  switch (p) {
    case 1: return etiquetas.viga(g, base + 1);
    case 2: return etiquetas.viga(g, base + D / 2);
    case 3: return etiquetas.viga(g, base + D / 2 + 1);
    default: return etiquetas.viga(g, base + D);
  }
}
bool primera_seccion_pdc(int p) { return p == 1 || p == 3; }
int nudo_punto_pdc(int s, int p, int D) {
  switch (p) {
    case 1: return (s - 1) * D + 1;
    case 4: return (s - 1) * D + D + 1;
    default: return (s - 1) * D + D / 2 + 1;
  }
}

// Envelope: the MIN and MAX rows of the point's section, field n - desde.
void lee_envolvente_pdc(const TextoKm4PDC& t, int desde, int G, int D, TablaPuntosPDC& minimo,
                        TablaPuntosPDC& maximo) {
  for (int g = 1; g <= G; ++g)
    for (int s = 1; s <= NumVanosPDC; ++s)
      for (int p = 1; p <= 4; ++p) {
        std::size_t i = linea_barra_pdc(t, barra_punto_pdc(g, s, p, D));
        if (!primera_seccion_pdc(p)) i += 3;
        minimo(g, s, p) = valor_pdc(t, i, desde);
        maximo(g, s, p) = valor_pdc(t, i + 1, desde);
      }
}

// Node table: the bar's first line for a first section, else the last line of its block.
void lee_nudos_pdc(const TextoKm4PDC& t, int desde, int G, int D, TablaPuntosPDC& valores) {
  for (int g = 1; g <= G; ++g)
    for (int s = 1; s <= NumVanosPDC; ++s)
      for (int p = 1; p <= 4; ++p) {
        std::size_t i = linea_barra_pdc(t, barra_punto_pdc(g, s, p, D));
        if (!primera_seccion_pdc(p))
          for (std::size_t j = i + 1; campos_pdc(t, j) >= 3; ++j) i = j;
        valores(g, s, p) = valor_pdc(t, i, desde);
      }
}

// Shear and moment ratios of a force pair against twice the envelope.
double razon_cortante_pdc(double vz, double vmin, double vmax) {
  return std::fabs(vz) / std::max(2.0 * std::fabs(vmax), 2.0 * std::fabs(vmin));
}
double razon_momento_pdc(double my, double mmin, double mmax) {
  return my > 0.0 ? my / (2.0 * mmax) : my / (2.0 * mmin);
}

// The beginning of a line of ".SCR" (girder width `ancho`) or ".PDC" (`ancho` + 2).
std::string inicio_linea_pdc(int s, int p, int g, double x, int ancho_viga) {
  if (g == 1 && p == 1) return num(s, 8) + num(x, 2, 7) + num(g, ancho_viga);
  if (g == 1) return num(x, 2, 15) + num(g, ancho_viga);
  return num(g, 15 + ancho_viga);
}

}  // namespace

void escribe_cabecera_scr(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloPDC, kSangriaPDC);
  f.escribe_linea();
  f.escribe_linea("     NIVEL DE ESFUERZOS A ALCANZAR DURANTE LA PDC POR NO TENER CARGA MUERTA");
  f.escribe_linea();
  lineas_viga(f);
  f.escribe_linea();
  regla(f);
  f.escribe_linea("     vano    x    Viga  Vz,cm/Vz,sc  My,cm/My,sc  % recomendado   % límite");
  f.escribe_linea("            [m]            [%]          [%]         Vz     My     Vz    My");
  regla(f);
}

void escribe_cabecera_pdc(TArchivoTexto& f, int t) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloPDC, kSangriaPDC);
  f.escribe_linea();
  f.escribe_linea("     COMPROBACION DEL NIVEL DE ESFUERZOS ALCANZADO DURANTE LA PDC");
  f.escribe_linea();
  lineas_viga(f);
  f.escribe_linea();
  f.escribe_linea("     FASE No. " + ent(t) + ": " + PruebasCarga[t].nombre);
  regla(f);
  f.escribe_linea("     vano    x       Viga       Vz      Vz/Vz,sc     My     My/My,sc  ");
  f.escribe_linea("            [m]                [kN]      [%]       [kNm]     [%]     ");
  regla(f);
}

void escribe_cabecera_dcr(TArchivoTexto& f, int vigas) {
  crea_archivo_zir(f, BaseObra + ".DCR");
  escribe_cabecera_listado(f, TituloProyecto, kModuloPDC, kSangriaPDC);
  f.escribe_linea();
  f.escribe_linea("     DESPLAZAMIENTO VERTICAL EN CENTRO DE VANO");
  f.escribe_linea();
  f.escribe_linea("     LEYENDA: dz,i: desplazamiento vertical de la viga i (cdv)");
  lineas_viga(f);
  f.escribe_linea();
  regla(f);
  std::string titulos = "     hip  vano    ";
  std::string unidades(18, ' ');
  for (int i = 1; i <= vigas; ++i) {
    titulos += "dz," + ent(i) + "       ";
    unidades += "[mm]       ";
  }
  f.escribe_linea(titulos);
  f.escribe_linea(unidades);
  regla(f);
}

void calcula_prueba_carga(SalidaEstado* barra, bool sin_carga_muerta) {
  // 1. Girders, test data, setting-out and the data listing.
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  const int G = tablero.NumeroVigas;
  lee_datos_prueba_carga_bj(barra);
  comprueba_limites_pdc();
  const int S = NumVanosPDC;
  const int D = DivisionesPDC;
  const int T = NumPruebasCarga;
  const std::unique_ptr<TablaReplanteo> replanteo = lee_replanteo_pdc();
  escribe_datos_prueba_carga_bj();
  const double pk1 = (*replanteo)[1][kReplanteoPK];
  const auto abscisa = [&](int s, int p) {
    return (*replanteo)[nudo_punto_pdc(s, p, D)][kReplanteoPK] - pk1;
  };

  // 2. Live-load envelope: My, then Vz.
  TablaPuntosPDC my_min, my_max, vz_min, vz_max;
  lee_envolvente_pdc(carga_texto_pdc("My_ELSSCFR.txt"), 1, G, D, my_min, my_max);
  lee_envolvente_pdc(carga_texto_pdc("Vz_ELSSCFR.txt"), 3, G, D, vz_min, vz_max);
  // Envelope moments below 1 kN·m in size are taken as 1 (greatest) and -1 (least).
  for (int g = 1; g <= G; ++g)
    for (int s = 1; s <= S; ++s)
      for (int p = 1; p <= 4; ++p) {
        if (std::fabs(my_max(g, s, p)) < 1.0) my_max(g, s, p) = 1.0;
        if (std::fabs(my_min(g, s, p)) < 1.0) my_min(g, s, p) = -1.0;
      }

  // 3. Dead load.
  TablaPuntosPDC my_cm, vz_cm;
  if (sin_carga_muerta) {
    const TextoKm4PDC cm = carga_texto_pdc("MOMENTOS_CargaMuerta.txt");
    lee_nudos_pdc(cm, 1, G, D, my_cm);
    lee_nudos_pdc(cm, 3, G, D, vz_cm);
  }

  // 4. Every test load case.
  std::vector<TablaPuntosPDC> my_t(static_cast<std::size_t>(T) + 1);
  std::vector<TablaPuntosPDC> vz_t(static_cast<std::size_t>(T) + 1);
  std::vector<TablaPuntosPDC> dz_t(static_cast<std::size_t>(T) + 1);
  for (int t = 1; t <= T; ++t) {
    const TextoKm4PDC m = carga_texto_pdc("MOMENTOS_PDC" + ent(t) + ".txt");
    lee_nudos_pdc(m, 1, G, D, my_t[t]);
    lee_nudos_pdc(m, 3, G, D, vz_t[t]);
    lee_nudos_pdc(carga_texto_pdc("DESPLAZAMIENTOS_PDC" + ent(t) + ".txt"), 3, G, D, dz_t[t]);
  }

  // 5. Levels to reach without the dead load.
  if (sin_carga_muerta) {
    TArchivoTexto f;
    crea_archivo_zir(f, BaseObra + ".SCR");
    escribe_cabecera_scr(f);
    double suma_v = 0.0;
    double suma_m = 0.0;
    double min_v = 10.0;
    double min_m = 10.0;
    for (int s = 1; s <= S; ++s)
      for (int p = 1; p <= 4; ++p)
        for (int g = 1; g <= G; ++g) {
          const double rV = razon_cortante_pdc(vz_cm(g, s, p), vz_min(g, s, p), vz_max(g, s, p));
          const double rM = razon_momento_pdc(my_cm(g, s, p), my_min(g, s, p), my_max(g, s, p));
          suma_v += rV + 0.6;
          suma_m += rM + 0.6;
          min_v = std::min(min_v, rV + 0.7);
          min_m = std::min(min_m, rM + 0.7);
          f.escribe_linea(inicio_linea_pdc(s, p, g, abscisa(s, p), 6) + num(100.0 * rV, 0, 8) +
                          num(100.0 * rM, 0, 13) + num(100.0 * (rV + 0.6), 0, 12) +
                          num(100.0 * (rM + 0.6), 0, 7) + num(100.0 * (rV + 0.7), 0, 7) +
                          num(100.0 * (rM + 0.7), 0, 6));
          if (p == 4 && g == G) f.escribe_linea();
        }
    const double lineas = 4.0 * S * G;
    f.escribe_linea("     VALOR RECOMENDADO MEDIO PARA EL CORTANTE = " +
                    num(100.0 * suma_v / lineas, 0, 3) + " %");
    f.escribe_linea("     VALOR LÍMITE MÍNIMO PARA EL CORTANTE     = " + num(100.0 * min_v, 0, 3) +
                    " %");
    f.escribe_linea();
    f.escribe_linea("     VALOR RECOMENDADO MEDIO PARA EL MOMENTO  = " +
                    num(100.0 * suma_m / lineas, 0, 3) + " %");
    f.escribe_linea("     VALOR LÍMITE MÍNIMO PARA EL MOMENTO      = " + num(100.0 * min_m, 0, 3) +
                    " %");
    f.escribe_linea();
    f.cierra();
  }

  // 6. Forces reached in every test load case.
  {
    TArchivoTexto f;
    crea_archivo_zir(f, BaseObra + ".PDC");
    for (int t = 1; t <= T; ++t) {
      escribe_cabecera_pdc(f, t);
      for (int s = 1; s <= S; ++s)
        for (int p = 1; p <= 4; ++p)
          for (int g = 1; g <= G; ++g) {
            const double vz = vz_t[t](g, s, p);
            const double my = my_t[t](g, s, p);
            const double eV = razon_cortante_pdc(vz, vz_min(g, s, p), vz_max(g, s, p));
            const double eM = razon_momento_pdc(my, my_min(g, s, p), my_max(g, s, p));
            f.escribe_linea(inicio_linea_pdc(s, p, g, abscisa(s, p), 8) + num(vz, 1, 12) +
                            num(100.0 * eV, 0, 8) + num(my, 1, 13) + num(100.0 * eM, 0, 8));
            if (p == 4 && g == G) f.escribe_linea();
          }
      f.escribe_linea();
      f.escribe_linea("\f");
    }
    f.cierra();
  }

  // 7. Mid-span deflections.
  {
    TArchivoTexto f;
    escribe_cabecera_dcr(f, G);
    for (int t = 1; t <= T; ++t) {
      for (int s = 1; s <= S; ++s) {
        std::string l = s == 1 ? num(t, 7) + num(s, 5) : "   " + num(s, 9);
        l += " ";
        for (int g = 1; g <= G; ++g) {
          TablaPuntosPDC& dz = dz_t[t];
          const double delta =
              (dz(g, s, 2) + dz(g, s, 3)) / 2.0 - (dz(g, s, 1) + dz(g, s, 4)) / 2.0;
          l += num(delta, 2, 9) + " ";
        }
        f.escribe_linea(l);
      }
      f.escribe_linea();
    }
    f.cierra();
  }
}

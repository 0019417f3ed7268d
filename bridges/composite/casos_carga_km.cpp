/*
 * Writes the frame program's command files for self weight, a dummy case, bearing friction forces,
 * braking, wind, support settlement, temperature and rheological strains. Each case gathers its
 * inputs from the global deck model, the data file or side files named after BaseObra, builds its
 * lines in memory and passes them to escribe_caso last, so an input error stops it before its file
 * is touched. Deck bars are numbered (span − 1)·divisions + bar. Pier lookups go through
 * tipo_seccion_pila, whose 0 means that there is no usable section.
 */
#include "bridges/composite/casos_carga_km.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/temperatura_km.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "section/pilas_secciones_tipo.hpp"

namespace {

using Lineas = std::vector<std::string>;

std::string fijo_casos_km(double x, int decimales) { return numero_km(x, 1, decimales); }

// Writes the case file whole from lines built beforehand.
void escribe_caso(const std::string& carpeta, int caso, const Lineas& lineas) {
  escribe_archivo_km(carpeta, "kmb" + std::to_string(caso) + ".inp", [&](TArchivoTexto& f) {
    for (const std::string& l : lineas) f.escribe_linea(l);
  });
}

// The section type of the first (primera) or last section of the pier of support line i; 0
// when the support has no pier section or the type is outside the table.
int tipo_seccion_pila(const TDefinicionesPilas& pilas, int i, bool primera) {
  const definicion_pila& p = pilas[i];
  if (p.num_secciones < 1) return 0;
  // Sections count from 1. The wind cases take the first one as the foot of the pier and the last
  // one as its head. The 0 returned for a type outside the table must be tested before indexing
  // the table.
  const int tipo = p.tipo_seccion[primera ? 1 : p.num_secciones];
  return (tipo >= 1 && tipo <= kMaxSeccionesPila) ? tipo : 0;
}

// The count comes from the first section only. Without a usable section it is 0, so loops over the
// shafts write nothing.
int fustes_pila(const TDefinicionesPilas& pilas, const TSeccionesPila& tipos, int i) {
  const int tipo = tipo_seccion_pila(pilas, i, true);
  return tipo == 0 ? 0 : tipos[tipo].num_fustes;
}

// The two outer dimensions of a pier section type; a circular shaft offers its diameter across
// both directions.
double dimension_pila(const TSeccionesPila& tipos, int tipo, int dimension) {
  if (tipo == 0) return 0.0;
  const seccion_pila& s = tipos[tipo];
  if (dimension == 1 || s.tipo == 0) return s.ancho;
  return s.canto;
}

}  // namespace

void lee_areas_losas_km(int puntos, std::vector<double>& superior, std::vector<double>& inferior) {
  const std::string nombre = BaseObra + "X.AREA.LOSAS";
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera("[AREA LOSAS M2]", f, "RUD.LOG");
  // Index 0 stays unused and points run from 1. Rows are matched to points by their order in the
  // file, and the first field is not looked at, so a missing row would shift every later point.
  superior.assign(puntos + 2, 0.0);
  inferior.assign(puntos + 2, 0.0);
  for (int k = 1; k <= puntos; ++k) {
    int n = 0;
    TCampos campos;
    bool ok = !f.fin_archivo();
    if (ok) {
      campos = separa_linea(f, n);
      // The field count is tested first, so the conversions run only on fields that the line
      // really has.
      ok = n >= 3 && convierte_real(campos[2], superior[k]) &&
           convierte_real(campos[3], inferior[k]);
    }
    if (!ok)
      detiene_con_mensaje("El archivo " + ruta_pantalla(nombre) +
                          " no tiene el área de las losas del punto " + std::to_string(k));
  }
  f.cierra();
}

// Must give the same name that escribe_caso builds, or readers of the case would look for another
// file.
std::string nombre_caso_km(const std::string& carpeta, int caso) {
  return carpeta + "\\kmb" + std::to_string(caso) + ".inp";
}

void escribe_hipotesis_peso_propio(const std::string& carpeta, int /*fase*/, int caso) {
  std::string titulo;
  int vanos = 0, divisor = 0;
  // Span count and divisions come from lee_datos_generales into locals here, not from NumeroVanos
  // and DivisionesVano, which the wind and braking cases use.
  lee_datos_generales(titulo, vanos, divisor);
  auto tipos = std::make_unique<TSeccionesPila>();
  int numero_tipos = 0;
  lee_pilas_secciones_tipo(ArchivoDatos, numero_tipos, *tipos);
  auto pilas = std::make_unique<TDefinicionesPilas>();
  lee_definicion_pilas(ArchivoDatos, *pilas, vanos);
  escribe_areas_losas();

  const int barras = vanos * divisor;
  std::vector<double> As, Ai;
  // One point more than bars, because each bar takes the values at both its ends: bar b uses
  // points b and b + 1.
  lee_areas_losas_km(barras + 1, As, Ai);
  auto anchos = std::make_unique<TAnchosTablero>();
  lee_anchos_tablero_re1(*anchos);
  double peso_rigidizadores = 0.0;
  // The pre-process's own reading has traced a missing block already.
  lee_peso_rigidizadores(ArchivoDatos, "", peso_rigidizadores);

  // Load at setting-out point k, whose width is entry k − 1 of the zero-based table. With
  // stiffeners of 20 and a width of 10 it is −(20 + 150)·10/1000 = −1.70 t/m; dividing by 1000
  // turns kp into t.
  auto q = [&](int k) { return -(peso_rigidizadores + 150.0) * (*anchos)[k - 1] / 1000.0; };
  auto carga = [](double a, double b, int barra) {
    return "S K G Z L " + numero_km(a, 7, 2) + " " + numero_km(b, 7, 2) + " S " +
           std::to_string(barra);
  };
  Lineas l = {"", "L 'peso propio'", ""};
  for (int b = 1; b <= barras; ++b) {
    l.push_back("/Peso Propio E.M. Barra " + std::to_string(b));
    l.push_back(carga(q(b), q(b + 1), b));
    // One end different from 0 is enough: where a slab starts or stops within a bar, the load
    // tapers to 0 instead of being dropped.
    if (As[b] != 0.0 || As[b + 1] != 0.0) {
      l.push_back("/Losa Superior Barra " + std::to_string(b));
      l.push_back(carga(-kDensidadHormigonKm * As[b], -kDensidadHormigonKm * As[b + 1], b));
    }
    if (Ai[b] != 0.0 || Ai[b + 1] != 0.0) {
      l.push_back("/Losa Inferior Barra " + std::to_string(b));
      l.push_back(carga(-kDensidadHormigonKm * Ai[b], -kDensidadHormigonKm * Ai[b + 1], b));
    }
  }
  l.push_back("");
  l.push_back("");
  if (vanos >= 2) {
    l.push_back("/ Carga volumetrica en pilas" + numero_km(kDensidadHormigonKm, 2, 2) + " t/m3");
    l.push_back("");
    for (int i = 2; i <= vanos; ++i) {
      const int fustes = fustes_pila(*pilas, *tipos, i);
      for (int s = 1; s <= fustes; ++s) {
        // Shaft elements are 10000 + 10·support + shaft, so shaft 2 of support 3 is 10032. Numbers
        // stay distinct for up to ten shafts per support.
        std::string barra = std::to_string(10000 + 10 * i + s);
        if (barra.size() < 5) barra.insert(0, 5 - barra.size(), ' ');
        l.push_back("S R Z " + numero_km(-kDensidadHormigonKm, 2, 2) + " S " + barra);
      }
    }
    l.push_back("");
  }
  l.push_back("E");
  escribe_caso(carpeta, caso, l);
}

// Takes no case number: the file is the one of kCasoDummy, and its single load of 0.000001 lets
// the case exist with practically no effect.
void escribe_hipotesis_dummy(const std::string& carpeta) {
  escribe_caso(carpeta, kCasoDummy,
               {"", "/ dummy", "", "L 'dummy' ", "K K Z 0.000001 K 1", "E"});
}

void escribe_hipotesis_teflones(int n, const std::string& carpeta, int caso) {
  TTiposApoyo tipos;
  // The model counts supports from 1, while the array handed to comprueba_tipos_apoyo starts at 0.
  for (int i = 0; i <= n; ++i) tipos[i] = ApoyosTablero.tipo[i + 1];
  bool hay_teflones = false;
  comprueba_tipos_apoyo(n, tipos, hay_teflones);
  // With no such bearings neither file is written, so a caller cannot count on caso and caso + 1
  // existing.
  if (!hay_teflones) return;

  auto cp = std::make_unique<TFuerzasTeflones>();
  auto tot = std::make_unique<TFuerzasTeflones>();
  lee_fuerzas_teflones(true, n, *cp, *tot);
  const int d = DivisionesVano;
  auto lineas = [&](const char* titulo, const TFuerzasTeflones& F) {
    Lineas l = {"", titulo, ""};
    // Support i is the start of the first bar of span i, hence the distance 0.00. Forces whose
    // absolute value does not exceed the minimum are left out.
    for (int i = 1; i <= n; ++i)
      if (std::fabs(F[i]) > kFuerzaTeflonMinima)
        l.push_back("S K L X K " + fijo_casos_km(F[i], 2) + " 0.00 S " +
                    std::to_string((i - 1) * d + 1));
    // No bar starts at the last support, so its force goes 0.01 m before the end of the last bar.
    // With 3 spans of 10 bars and a last span of 30 m, that is bar 30 at 2.99.
    if (std::fabs(F[n + 1]) > kFuerzaTeflonMinima)
      l.push_back("S K L X K " + fijo_casos_km(F[n + 1], 2) + " " +
                  fijo_casos_km(LongitudVano[n] / d - 0.01, 2) + "  S " + std::to_string(n * d));
    l.push_back("");
    l.push_back("E");
    return l;
  };
  const Lineas permanente = lineas("L 'Fuerzas teflones carga permanente '", *cp);
  const Lineas total = lineas("L 'Fuerzas teflones carga total '", *tot);
  escribe_caso(carpeta, caso, permanente);
  escribe_caso(carpeta, caso + 1, total);
}

void escribe_hipotesis_frenado(const std::string& carpeta, int caso, double fuerza,
                               bool geometria_rej) {
  const int barras = NumeroVanos * DivisionesVano;
  double longitud = 0.0;
  calcula_longitud_total_tablero(longitud);
  // The force is spread evenly over the whole deck: 60 t on 120 m give 0.5 t/m on every bar.
  const double q = fuerza / longitud;
  Lineas l = {"", "L 'frenado F_fr = " + fijo_casos_km(fuerza, 2) + " t'", "", "/ frenado ", "",
              "S K L X L " + fijo_casos_km(q, 3) + " S  1 - " + std::to_string(barras)};

  // The eccentricities come from a section file that the user provides: no step of this program
  // writes it. Without it the braking acts without its moments, and the user is told.
  const std::string nombre = BaseObra + (geometria_rej ? ".rej" : ".res");
  TArchivoTexto f;
  bool encontrado = false;
  if (existe_archivo_zir(nombre)) {
    abre_lectura_zir(f, nombre);
    cabecera_opcional("**CARACT_GEOM", f, encontrado);
  }
  if (!encontrado) {
    // The file may be missing altogether or be open without the block, so it is closed only if it
    // was opened.
    if (f.abierto()) f.cierra();
    muestra_mensaje_agrupado(kFrenadoSinExcentricidad,
                             kFrenadoSinExcentricidad + ruta_pantalla(nombre) +
                                 " (ningún paso del programa escribe este archivo).");
    l.push_back("");
    l.push_back("E");
    escribe_caso(carpeta, caso, l);
    return;
  }
  for (int b = 1; b <= barras; ++b) {
    int n = 0;
    TCampos campos;
    double e = 0.0;
    // A missing block is tolerated above, but once the block exists every bar needs its row, in
    // bar order; a short or unreadable one stops the case before it is written.
    bool ok = !f.fin_archivo();
    if (ok) {
      campos = separa_linea(f, n);
      ok = n >= 5 && convierte_real(campos[5], e);
    }
    if (!ok)
      detiene_con_mensaje("Error al leer la excentricidad de la barra " + std::to_string(b) +
                          " en **CARACT_GEOM de " + ruta_pantalla(nombre));
    // Only the size of the eccentricity counts, so the moment keeps the sign of the force: e =
    // −0.8 with q = 0.5 gives 0.400.
    l.push_back("S M L Y L " + fijo_casos_km(std::fabs(e) * q, 3) + " S  " + std::to_string(b));
  }
  f.cierra();
  l.push_back("");
  l.push_back("E");
  escribe_caso(carpeta, caso, l);
}

void escribe_hipotesis_viento_longitudinal(const std::string& carpeta, int caso) {
  const int n = NumeroVanos, d = DivisionesVano, barras = n * d;
  const double pL = CargasTablero.viento_longitudinal_pila;
  const double pT = CargasTablero.viento_tablero;
  const double a1 = CargasTablero.altura_peto_1, a2 = CargasTablero.altura_peto_2;

  // Deck depth at the start and the end of every bar.
  const std::string nombre = BaseObra + ".Canto";
  std::vector<double> canto_inicio(barras + 1, 0.0), canto_fin(barras + 1, 0.0);
  {
    TArchivoTexto f;
    abre_lectura_zir(f, nombre);
    cabecera("[CANTOS m]", f, "RUD.LOG");
    for (int b = 1; b <= barras; ++b) {
      // Each bar takes two consecutive rows, start then end, so rows 5 and 6 belong to bar 3.
      // Keeping both ends lets the depth jump between neighbouring bars.
      for (double* canto : {&canto_inicio[b], &canto_fin[b]}) {
        int campos_leidos = 0;
        TCampos campos;
        bool ok = !f.fin_archivo();
        if (ok) {
          campos = separa_linea(f, campos_leidos);
          ok = campos_leidos >= 3 && convierte_real(campos[3], *canto);
        }
        if (!ok)
          detiene_con_mensaje("Error al leer el canto de la barra " + std::to_string(b) +
                              " en " + ruta_pantalla(nombre));
      }
    }
    f.cierra();
  }

  Lineas l = {"", "L 'viento long = " + fijo_casos_km(pL, 2) + "kp/m2'", "",
              "/  viento longitudinal", ""};
  for (int i = 1; i <= n + 1; ++i) {
    // A height of 0 marks a support without a pier, such as an abutment.
    if (Pilas[i].altura == 0.0) continue;
    const double arriba = dimension_pila(SeccionesTipoPila, tipo_seccion_pila(Pilas, i, false), 1);
    const double abajo = dimension_pila(SeccionesTipoPila, tipo_seccion_pila(Pilas, i, true), 1);
    // Head value first, foot value second. A width of 2 m under 200 kp/m2 gives 0.400 t/m; all
    // shafts of the support share the one line.
    std::string linea = "S K L Z L " + fijo_casos_km(arriba * pL / 1000.0, 3) + " " +
                        fijo_casos_km(abajo * pL / 1000.0, 3) + " S ";
    const int fustes = fustes_pila(Pilas, SeccionesTipoPila, i);
    for (int s = 1; s <= fustes; ++s) linea += std::to_string(10000 + 10 * i + s) + " ";
    l.push_back(linea);
  }
  l.push_back("");
  l.push_back("");
  l.push_back("/viento longitudinal sobre tablero. Según IAP");
  // A quarter of the deck pressure acts on the depth plus both parapet heights: depth 2, parapets
  // 1 and 1, and 200 kp/m2 give 4·0.25·200/1000 = 0.200 t/m.
  auto q = [&](double h) { return (h + a1 + a2) * 0.25 * pT / 1000.0; };
  for (int b = 1; b <= barras; ++b)
    l.push_back("S K L X L " + fijo_casos_km(q(canto_inicio[b]), 3) + " " +
                fijo_casos_km(q(canto_fin[b]), 3) + " S " + std::to_string(b));
  l.push_back("");
  l.push_back("");
  l.push_back("E");
  escribe_caso(carpeta, caso, l);
}

void escribe_hipotesis_viento_transversal(const std::string& carpeta, int caso) {
  const int n = NumeroVanos, d = DivisionesVano;
  // The pressure is a constant here, unlike the longitudinal case, which takes its pressures from
  // CargasTablero.
  const double p = kPresionVientoTransversal;
  Lineas l = {"", "L 'viento transv = " + fijo_casos_km(p, 2) + "kp/m2'", "",
              "/ viento transversal en tablero", ""};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= d; ++j)
      l.push_back(
          "S K L Y L " +
          fijo_casos_km((kAlturaVientoTransversal + SeccionInicioBarra[i][j][6]) * p / 1000.0, 3) +
          " " +
          fijo_casos_km((kAlturaVientoTransversal + SeccionFinBarra[i][j][6]) * p / 1000.0, 3) +
          " S " + std::to_string((i - 1) * d + j));
  l.push_back("");
  l.push_back("/ viento transversal en pilas");
  l.push_back("");
  // One line for every pier, with the dimensions of the first one.
  std::string linea;
  for (int i = 1; i <= n + 1; ++i) {
    if (Pilas[i].altura == 0.0) continue;
    // An empty line means that no pier has been met yet, so the first one sets the loads and later
    // ones only add their number. With no piers at all a blank line is written.
    if (linea.empty()) {
      const double arriba =
          dimension_pila(SeccionesTipoPila, tipo_seccion_pila(Pilas, i, false), 2);
      const double abajo = dimension_pila(SeccionesTipoPila, tipo_seccion_pila(Pilas, i, true), 2);
      linea = "S K L Y L " + fijo_casos_km(arriba * p / 1000.0, 3) + " " +
              fijo_casos_km(abajo * p / 1000.0, 3) + " S " + std::to_string(1000 + i);
    } else {
      linea += " " + std::to_string(1000 + i);
    }
  }
  l.push_back(linea);
  l.push_back("E");
  escribe_caso(carpeta, caso, l);
}

// Uses one case per support line, caso .. caso + n. That is the n + 1 numbers by which
// caso_base_modos_km grows when there is settlement, so the two must change together.
void escribe_hipotesis_descenso_apoyos(const std::string& carpeta, int caso) {
  const int n = NumeroVanos;
  const double ds = DescensoApoyos;
  std::vector<Lineas> casos;
  for (int i = 1; i <= n + 1; ++i) {
    std::string nudos;
    // A deck end without a pier moves its own fixed node, 2001 or 2002. Otherwise the nodes of all
    // the shafts go down together: for support 3 with two shafts, 12031 and 12032.
    if (i == 1 && Pilas[1].altura == 0.0) {
      nudos = "2001";
    } else if (i == n + 1 && Pilas[n + 1].altura == 0.0) {
      nudos = "2002";
    } else {
      const int fustes = fustes_pila(Pilas, SeccionesTipoPila, i);
      for (int s = 1; s <= fustes; ++s) nudos += std::to_string(12000 + 10 * i + s) + " ";
    }
    // The settlement is held in metres and shown in centimetres: 0.01 reads 1.00 cm in the remark
    // and −0.010 in the command.
    casos.push_back({"", "L 'descenso de apoyo nº " + std::to_string(i) + "'", "",
                     "/ descenso de apoyos " + fijo_casos_km(100.0 * ds, 2) + " cm", "",
                     "K V Z " + fijo_casos_km(-ds, 3) + " K " + nudos, "", "E"});
  }
  for (int i = 1; i <= n + 1; ++i) escribe_caso(carpeta, caso + i - 1, casos[i - 1]);
}

namespace {

// Appends two lines per bar to the heading received, curvature then axial strain, each with its
// start and end value, and closes the file text. `signo` affects the curvatures only; the axial
// strains go out as stored.
Lineas lineas_deformaciones(Lineas l, const TTablaRealesVano& ki, const TTablaRealesVano& kf,
                            const TTablaRealesVano& ei, const TTablaRealesVano& ef, double signo) {
  const int d = DivisionesVano;
  for (int i = 1; i <= NumeroVanos; ++i)
    for (int j = 1; j <= d; ++j) {
      const std::string b = std::to_string((i - 1) * d + j);
      l.push_back("S C Y L " + exponente_km(signo * ki[i][j]) + " " +
                  exponente_km(signo * kf[i][j]) + " S " + b);
      l.push_back("S D X L " + exponente_km(ei[i][j]) + " " + exponente_km(ef[i][j]) + " S " + b);
    }
  l.push_back("");
  l.push_back("E");
  return l;
}

}  // namespace

void escribe_hipotesis_temperatura(const std::string& carpeta, int caso, bool por_tipo) {
  // Has to run first: the lines below are read from the global thermal tables. Their curvatures
  // are written with the sign reversed, unlike the rheological ones.
  calcula_deformaciones_termicas(por_tipo);
  Lineas cabeza = {"",
                   "L 'Th=" + fijo_casos_km(CargasTablero.temperatura_hormigon, 2) + "øC-Ta=" +
                       fijo_casos_km(CargasTablero.temperatura_acero, 2) + "øC'",
                   "", "/ Temperatura", ""};
  escribe_caso(carpeta, caso,
               lineas_deformaciones(std::move(cabeza), CurvaturaTermicaInicio,
                                    CurvaturaTermicaFin, DeformacionTermicaInicio,
                                    DeformacionTermicaFin, -1.0));
}

void escribe_hipotesis_reologicas(const std::string& carpeta, int caso, bool por_tipo) {
  // Comes before the heading as well as the lines, because the title quotes DeformacionReologica.
  calcula_deformaciones_reologicas(por_tipo);
  Lineas cabeza = {"", "L 'reológicas ît = " + exponente_km(DeformacionReologica) + "'", ""};
  escribe_caso(carpeta, caso,
               lineas_deformaciones(std::move(cabeza), CurvaturaReologicaInicio,
                                    CurvaturaReologicaFin, DeformacionReologicaInicio,
                                    DeformacionReologicaFin, 1.0));
}

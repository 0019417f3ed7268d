// The example job of the drawing suite's sample project, data/ejemplos/planos/PILAS.ZIR, run as
// the menu runs it: the job opened from its point file, then every entry of "Geometría de Pilas"
// and "Armadura de Pilas" through the menu's drivers with the menu's codes. Every run ends with
// its closing box and no error line; every script it wrote translates to a DXF that a reader
// opens without repairing anything, one entity per drawing line; each pier's quantities add up,
// diameter by diameter, to the schedule's rows; and the bars stand, in the drawing and in the
// schedule, where the example's geometry puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

// Memo texts that tell of a fault in the data (the readers' and the drawings' own wording).
const char* const kFaltasMemoPilasEjemplo[] = {
    "Error",        "ERROR",         "No existe",    "NO encontrado", "NO se encontr",
    "Falta",        "supera",        "no válido",    "Erronea",       "no encontrado",
    "Path no",      "Negado",        "No valida",    "error de E/S",  "Formato numerico",
    "no numérico",  "demasiad",      "no se dibuja", "no contemplado"};

constexpr const char* kFinGeometriaPilasEjemplo =
    "Se ha concluido con la creación de archivos CDL, DIva5";
constexpr const char* kFinArmaduraPilasEjemplo = "Se ha concluido con la creación de ficheros";

class EjemploPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/PILAS.ZIR",
                          host("PILAS.ZIR"), std::filesystem::copy_options::recursive);
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    carga_ajustes_dxf_inicio();
    instala_programa_geometria_pilas();
    instala_programa_armadura_pilas();
    abre_obra_planos(host("PILAS.ZIR/PILAS.dat").string());
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_geometria_pilas = nullptr;
    ConductoresPlanos.crea_cdl_armadura_pilas = nullptr;
    AlEscribirMensajeMenu = nullptr;
    vacia_solidos_pila();
    fija_programa_pilas(ProgramaPilas::Geometria);
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // The menu's "Geometría de Pilas" entry of `codigo`.
  void corre_geometria(int codigo) {
    empieza();
    int opcion = codigo;
    ConductoresPlanos.crea_cdl_geometria_pilas(opcion);
  }
  // The menu's "Crear Armadura de Pilas": a fresh bar-numbering register, then the driver.
  void corre_armadura() {
    empieza();
    escribe_mensaje_menu("archivo auxiliar " + nuevo_archivo_auxiliar_despiece());
    ConductoresPlanos.crea_cdl_armadura_pilas(kCodigoArmaduraPilasTodo);
  }
  void empieza() {
    memo.clear();
    avisos_registrados().limpia();
    borra_memo_menu();
  }

  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    // The test's own folder is no part of a line's wording.
    const std::string carpeta = host("PILAS.ZIR").parent_path().string();
    for (std::string l : memo) {
      for (std::size_t p; (p = l.find(carpeta)) != std::string::npos;) l.erase(p, carpeta.size());
      for (const char* f : kFaltasMemoPilasEjemplo)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    }
    return faltas;
  }

  // Translates the job's scripts `nombres` and audits each DXF against its script.
  void traduce_y_audita(const std::vector<std::string>& nombres) {
    std::vector<std::string> guiones;
    for (const std::string& n : nombres) {
      ASSERT_TRUE(std::filesystem::exists(host("PILAS.ZIR/" + n + ".cdl"))) << n;
      guiones.push_back(sistema("PILAS.ZIR/" + n + ".cdl"));
    }
    const auto r = traduce_archivos_cdl(guiones, CarpetaPrograma + "\\baseDxf.dxf");
    ASSERT_EQ(r.size(), guiones.size());
    for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.Texto;
    for (const std::string& n : nombres) {
      SCOPED_TRACE(n);
      const std::filesystem::path cdl = host("PILAS.ZIR/" + n + ".cdl");
      const AuditoriaDxf a = audita_dxf(host("PILAS.ZIR/" + n + ".dxf"));
      if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_TRUE(a.finito) << a.informe;
      EXPECT_EQ(a.entidades, entidades_guion_cdl(cdl));
      EXPECT_GT(a.cuenta("LINE"), 20);
    }
  }

  // The job's data files as the example ships them (the outputs of earlier runs stay).
  void restaura_job() {
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/PILAS.ZIR",
                          host("PILAS.ZIR"),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
  // Line k after the line `bloque` of the job's file `nombre` becomes `nueva` (the file's bytes
  // otherwise as they were).
  void cambia_linea(const std::string& nombre, const std::string& bloque, int k,
                    const std::string& nueva) {
    auto l = lineas_job(nombre);
    const auto i = std::find(l.begin(), l.end(), bloque);
    ASSERT_NE(i, l.end()) << bloque;
    ASSERT_LT(static_cast<std::size_t>(i - l.begin() + k), l.size());
    *(i + k) = nueva;
    escribe_job(nombre, l);
  }
  std::vector<std::string> lineas_job(const std::string& nombre) {
    return lineas_host(host("PILAS.ZIR/" + nombre));
  }
  void escribe_job(const std::string& nombre, const std::vector<std::string>& l) {
    std::string bytes;
    for (const std::string& x : l) bytes += x + "\r\n";
    escribe_bytes("PILAS.ZIR/" + nombre, bytes);
  }
  // Every level of the job raised by `d` metres: the bearings' three levels (.re3), the
  // foundation levels and the falsework levels of the data file.
  void eleva_cotas(double d) {
    auto re3 = lineas_job("PILAS.re3");
    for (std::string& x : re3) {
      char etiqueta[16];
      double a, b, c;
      if (std::sscanf(x.c_str(), " APOYO %15s %lf %lf %lf", etiqueta, &a, &b, &c) != 4) continue;
      char t[96];
      std::snprintf(t, sizeof t, "     APOYO %-9s %10.3f %10.3f %10.3f", etiqueta, a + d, b + d,
                    c + d);
      x = t;
    }
    escribe_job("PILAS.re3", re3);
    auto dat = lineas_job("PILAS.dat");
    for (const char* bloque : {"**COTAS_CIMENTACION", "**CIMBRA"}) {
      auto i = std::find(dat.begin(), dat.end(), std::string(bloque));
      ASSERT_NE(i, dat.end());
      for (++i; i != dat.end() && i->rfind("**", 0) != 0; ++i) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", std::stod(*i) + d);
        *i = t;
      }
    }
    escribe_job("PILAS.dat", dat);
  }

  std::vector<std::string> memo;
};

// The quantities file of a pier: position, count, diameter and length of one bar, by position.
struct FilaMedPilas {
  int cantidad = 0;
  double diametro = 0.0, largo = 0.0;
};
std::map<int, FilaMedPilas> filas_med_pilas(const std::filesystem::path& med) {
  std::map<int, FilaMedPilas> filas;
  for (const std::string& fila : lineas_host(med)) {
    int posicion = 0;
    FilaMedPilas f;
    if (std::sscanf(fila.c_str(), "AEH500 ,%d,%d,%lf ,%lf,", &posicion, &f.cantidad, &f.diametro,
                    &f.largo) == 4)
      filas[posicion] = f;
  }
  return filas;
}

// The quantities table of a pier's script (the last table): each row's total is its count times
// its length, each diameter's total is the sum of its rows, the kg/m of steel of 7850 kg/m3 and
// the weight of all the sum of the diameters'; every diameter of the rows has its total.
void comprueba_tabla_mediciones_pilas(const std::filesystem::path& cdl) {
  std::vector<std::string> textos;
  for (const auto& t : textos_guion_pilas(lineas_host(cdl))) textos.push_back(t.texto);
  std::size_t desde = 0;
  for (std::size_t k = 0; k < textos.size(); ++k)
    if (textos[k].find("Observaciones") != std::string::npos) desde = k + 1;
  std::size_t suma = desde;
  while (suma < textos.size() && textos[suma].find("Suma L por") == std::string::npos) ++suma;
  ASSERT_LT(suma, textos.size());
  ASSERT_EQ((suma - desde) % 5, 0u);
  std::map<int, double> por_diametro;
  for (std::size_t k = desde; k < suma; k += 5) {
    const int cantidad = std::stoi(textos[k + 1]);
    const double largo = std::stod(textos[k + 3]);
    EXPECT_NEAR(std::stod(textos[k + 4]), cantidad * largo, 0.006) << textos[k];
    por_diametro[std::stoi(textos[k + 2])] += std::stod(textos[k + 4]);
  }
  std::vector<double> totales;
  double kilos = 0.0;
  for (std::size_t k = suma + 1; k < textos.size(); ++k) {
    if (textos[k].find("Suma  :") != std::string::npos) {
      // The weight of all is the next text ("<kg>  Kg  AEH500").
      ASSERT_LT(k + 1, textos.size());
      kilos = std::stod(textos[k + 1]);
      break;
    }
    double v = 0.0;
    if (convierte_real(textos[k], v)) totales.push_back(v);
  }
  ASSERT_EQ(totales.size(), 3 * por_diametro.size());
  std::size_t k = 0;
  double suma_kilos = 0.0;
  for (const auto& [diametro, largo] : por_diametro) {
    SCOPED_TRACE(diametro);
    EXPECT_NEAR(totales[k], largo, 0.01);
    // Steel of 7850 kg/m3: kg/m of the diameter, as the table rounds it.
    const double kg_m = 7850.0 * 3.14159265 * diametro * diametro / 4.0e6;
    EXPECT_NEAR(totales[k + 1], kg_m, 0.006);
    EXPECT_NEAR(totales[k + 2], largo * kg_m, 0.01 * largo + 0.01);
    suma_kilos += totales[k + 2];
    k += 3;
  }
  EXPECT_NEAR(kilos, suma_kilos, 0.05);
}

TEST_F(EjemploPilas, CadaEntradaDeGeometriaTerminaSinErroresYSusDibujosSonLimpios) {
  for (const int codigo : {21, 22, 23, 24, 25, 26, 27}) {
    SCOPED_TRACE(codigo);
    corre_geometria(codigo);
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{kFinGeometriaPilasEjemplo});
    EXPECT_EQ(memo.back(), "fin");
    // One script a pier of the drawing list: P-1 (support 2) and P-2 (support 3).
    traduce_y_audita({"PILASP1", "PILASP2"});
  }
}

TEST_F(EjemploPilas, LaArmaduraTerminaSinErroresConDibujosLimpiosYMedicionesQueCuadran) {
  corre_armadura();
  EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinArmaduraPilasEjemplo});
  EXPECT_EQ(memo.back(), "fin");
  // One script a pier: "A" + the pier's number (support - 1).
  traduce_y_audita({"PILASA1", "PILASA2"});
  for (const char* pila : {"PILASA1", "PILASA2"}) {
    SCOPED_TRACE(pila);
    EXPECT_TRUE(std::filesystem::exists(host(std::string("PILAS.ZIR/") + pila + ".Med")));
    // The quantities table (the last of the script): rows of position, count, diameter, length
    // and total length; then, after "Suma L por", each diameter's total length, kg/m and kg,
    // in ascending diameter; then "Suma  :" and the weight of all.
    comprueba_tabla_mediciones_pilas(host(std::string("PILAS.ZIR/") + pila + ".cdl"));
    bool con_25 = false;
    const auto filas = filas_med_pilas(host(std::string("PILAS.ZIR/") + pila + ".Med"));
    for (const auto& [posicion, f] : filas) con_25 = con_25 || f.diametro == 25.0;
    EXPECT_TRUE(con_25);
  }
}

// P-1's footing ring (marks 1 to 3), worked by hand from the example's data: footing 8.00 x 4.00 x
// 1.50 m (**ZAPATAS_SECCIONES_TIPO type 1, **DEFINICION_ZAPATAS), cover 0.05, ring í12a0.20 (text 5
// of foundation type 0), lap twice the anchorage of Ø12 in concrete 250 (PILAS.cpa: 0.37), stock
// bars of 12 m. The ring runs at the cover: sides 7.90 and 3.90, 23.60 m round; two stock bars with
// two laps would need 23.60 + 2 x 0.74 = 25.08 m > 24, so each short side takes a U cut from a
// whole stock bar (3.90 + 2 legs of (12 - 3.90) / 2 = 4.05), and each long side a splice bar that
// laps both legs: 7.90 - 2 x 4.05 + 2 x 0.74 = 1.28. Layers between the bottom and top meshes:
// (1.50 - 2 x 0.05) / 0.20 = 7 spaces, 6 layers. A layer holds 2 x 12.00 + 2 x 1.28 = 26.56 m, the
// ring and four laps.
TEST_F(EjemploPilas, ElAnilloDeLaZapataDeP1SeCortaDeBarrasDe12mConSusSolapes) {
  corre_armadura();
  const double cubierta = 0.05, separacion = 0.20, comercial = 12.0;
  const double solape = 2 * 0.37;
  const double lado_largo = 8.00 - 2 * cubierta, lado_corto = 4.00 - 2 * cubierta;
  ASSERT_GT(2 * (lado_largo + lado_corto) + 2 * solape, 2 * comercial);
  const double pata = (comercial - lado_corto) / 2;
  const double u = lado_corto + 2 * pata;
  const double empalme = lado_largo - 2 * pata + 2 * solape;
  const int capas = static_cast<int>(std::lround((1.50 - 2 * cubierta) / separacion)) - 1;
  EXPECT_NEAR(2 * u + 2 * empalme, 2 * (lado_largo + lado_corto) + 4 * solape, 1e-9);

  // The quantities file: position, count, diameter, length of one bar.
  const auto med = lineas_host(host("PILAS.ZIR/PILASA1.Med"));
  ASSERT_GE(med.size(), 3u);
  const auto fila = [](int posicion, int cantidad, double largo) {
    char t[80];
    std::snprintf(t, sizeof t, "AEH500        ,%5d,%5d,12.00 ,%10.3f,", posicion, cantidad, largo);
    return std::string(t);
  };
  EXPECT_EQ(med[0], fila(1, capas, u));
  EXPECT_EQ(med[1], fila(2, capas, u));
  EXPECT_EQ(med[2], fila(3, 2 * capas, empalme));

  // The schedule's rows say so: the U is a whole stock bar, and every ring bar laps.
  std::vector<std::string> textos;
  for (const auto& t : textos_guion_pilas(lineas_host(host("PILAS.ZIR/PILASA1.cdl"))))
    textos.push_back(t.texto);
  const auto cuenta = [&](const std::string& t) {
    return std::count(textos.begin(), textos.end(), t);
  };
  // Marks 1 and 2 are whole stock bars; the remarks of all three name the lap.
  EXPECT_EQ(cuenta("Barra de 12 m"), 2);
  EXPECT_EQ(cuenta("solapes de 0.74 m"), 3);
}

// The lines of one section of a pier's script, from "REM " + name to the next "REM" line.
std::vector<std::string> seccion_guion_ejemplo(const std::vector<std::string>& guion,
                                               const std::string& nombre) {
  std::vector<std::string> l;
  bool dentro = false;
  for (const std::string& x : guion) {
    if (x.rfind("REM", 0) == 0) {
      if (dentro) break;
      dentro = x == "REM " + nombre;
      continue;
    }
    if (dentro) l.push_back(x);
  }
  return l;
}

// The starter and main bars of both piers against the example's geometry: the footing's top at
// the foundation level and its bottom 1.50 (P-1) or 1.80 (P-2, the pile cap) below it
// (**DEFINICION_ZAPATAS); the shaft from 0 to its head, 9.337 on P-1 and 11.075 on P-2 (the lowest
// bearing above the foundation level, where the elevation draws the shaft's top); cover 0.05; the
// shafts' 25 mm bars in concrete 300 anchored 0.94 (PILAS.cpa), the starters' hook 0.30. The
// starter bars run from a cover above the footing's bottom to twice the anchorage into the shaft:
// on P-1 from -1.45 to 1.88, straight 1.50 - 0.05 + 2 x 0.94 = 3.33; each pier's one line of main
// bars laps them by an anchorage and stops a cover below the head: on P-1 from -0.94 to 9.287.
// Both elevations draw them either side of the shaft's axis (P-1's first shaft at x -2.50, P-2's
// at 0), and the schedule lists them as long (the starters' row with the hook, their sketch with
// the straight part): marks 9 and 10 on P-1, 11 and 12 on P-2. P-2's pile bars rise into the cap
// up to 0.10 below its top, their last piece beside the axis of each pile (x -2.00 and 2.00, 4.00
// apart).
TEST_F(EjemploPilas, LasEsperasYLasBarrasDelFusteVanDeLaZapataALaCabeza) {
  corre_armadura();
  const double r = 0.05, la = 0.94, patilla = 0.30;
  struct Pila {
    const char* nombre;
    double canto, cabeza, eje;
    int marca_esperas;
  };
  for (const Pila& p : {Pila{"PILASA1", 1.50, 9.337, -2.50, 9}, Pila{"PILASA2", 1.80, 11.075, 0.0, 11}}) {
    SCOPED_TRACE(p.nombre);
    const auto guion = lineas_host(host(std::string("PILAS.ZIR/") + p.nombre + ".cdl"));
    const double recto = p.canto - r + 2 * la;
    const double principal = (p.cabeza - r) + la;
    for (const char* vista : {"VISTA-FRONTAL", "VISTA-LATERAL"}) {
      SCOPED_TRACE(vista);
      const auto l = seccion_guion_ejemplo(guion, vista);
      // The side view shows the first shaft at its own axis, x 0.
      const double eje = std::string(vista) == "VISTA-FRONTAL" ? p.eje : 0.0;
      EXPECT_TRUE(hay_linea_guion_pilas(l, eje - 0.05, -p.canto + r, eje - 0.05, 2 * la));
      EXPECT_TRUE(hay_linea_guion_pilas(l, eje + 0.05, -la, eje + 0.05, p.cabeza - r));
    }
    // The schedule: the quantities' rows (position, count, diameter, length of one bar) and the
    // starter's sketch in the bar table.
    const auto med = lineas_host(host(std::string("PILAS.ZIR/") + p.nombre + ".Med"));
    std::map<int, double> largos;
    for (const std::string& fila : med) {
      int posicion = 0, cantidad = 0;
      double diametro = 0.0, largo = 0.0;
      if (std::sscanf(fila.c_str(), "AEH500 ,%d,%d,%lf ,%lf,", &posicion, &cantidad, &diametro,
                      &largo) == 4)
        largos[posicion] = largo;
    }
    ASSERT_TRUE(largos.count(p.marca_esperas));
    ASSERT_TRUE(largos.count(p.marca_esperas + 1));
    EXPECT_NEAR(largos[p.marca_esperas], recto + patilla, 0.006);
    EXPECT_NEAR(largos[p.marca_esperas + 1], principal, 0.006);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.2f", recto);
    bool croquis = false;
    for (const auto& t : textos_guion_pilas(seccion_guion_ejemplo(guion, "DESPIECE Y MEDICIONES")))
      croquis = croquis || t.texto == texto;
    EXPECT_TRUE(croquis) << texto;
  }
  const auto frontal = seccion_guion_ejemplo(lineas_host(host("PILAS.ZIR/PILASA2.cdl")),
                                             "VISTA-FRONTAL");
  for (const double eje : {-2.0, 2.0}) {
    const bool llega = std::any_of(frontal.begin(), frontal.end(), [&](const std::string& l) {
      double x1, y1, z1, x2, y2;
      return std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,", &x1, &y1, &z1, &x2, &y2) == 5 &&
             x1 == x2 && std::fabs(std::fabs(x1 - eje) - 0.05) < 6e-5 && y1 < y2 &&
             std::fabs(y2 + 0.10) < 6e-5;
    });
    EXPECT_TRUE(llega) << eje;
  }
}

// The footing's depth "C", its top label "Z1" and P-2's pile length in both elevations of the
// geometry drawing, against the example's geometry: P-1's footing 8.00 x 4.00 (type 1) and 1.50
// deep, P-2's pile cap 6.50 x 5.00 (type 2) and 1.80 deep (**DEFINICION_ZAPATAS,
// **ZAPATAS_SECCIONES_TIPO), each with its top at the foundation level, 0 in the drawing; P-2's
// piles 4.00 + 8.00 + 6.00 x 1.00 (terrain 2, the last layer in pile diameters) = 18.00 long from
// the cap's bottom, their tips at -19.80. The frontal elevation shows the footing across the deck
// (its first dimension), the lateral one along it.
TEST_F(EjemploPilas, LosAlzadosAcotanLaZapataDeSuCaraSuperiorASuFondoYLosPilotesDesdeEl) {
  corre_geometria(21);
  const double sin_pilotes = std::nan("");
  struct Alzado {
    const char* guion;
    const char* vista;
    double semiancho, fondo, puntas;
  };
  for (const Alzado& a : {Alzado{"PILASP1", "VISTA-FRONTAL", 4.00, -1.50, sin_pilotes},
                          Alzado{"PILASP1", "VISTA-LATERAL", 2.00, -1.50, sin_pilotes},
                          Alzado{"PILASP2", "VISTA-FRONTAL", 3.25, -1.80, -1.80 - 18.00},
                          Alzado{"PILASP2", "VISTA-LATERAL", 2.50, -1.80, -1.80 - 18.00}}) {
    SCOPED_TRACE(std::string(a.guion) + " " + a.vista);
    const auto l = seccion_guion_ejemplo(
        lineas_host(host(std::string("PILAS.ZIR/") + a.guion + ".cdl")), a.vista);
    ASSERT_FALSE(l.empty());
    comprueba_cotas_zapata_alzado_pilas(l, -a.semiancho, a.semiancho, a.fondo, a.puntas);
  }
}

// Both programs draw the footing in elevation as its section, the extent its bars are placed
// in: its top at the foundation level (0), its bottom at its depth (P-1 1.50, P-2 1.80), its sides
// at its plan's half sizes (P-1 8.00 x 4.00, P-2 6.50 x 5.00; front: the first, side: the second).
TEST_F(EjemploPilas, LosAlzadosDibujanLaZapataEnSeccion) {
  corre_geometria(21);
  corre_armadura();
  struct Alzado {
    const char* guion;
    const char* vista;
    double semiancho, canto;
  };
  const auto hay = [](const std::vector<std::string>& l, double xa, double ya, double xb,
                      double yb) {
    return hay_linea_guion_pilas(l, xa, ya, xb, yb) || hay_linea_guion_pilas(l, xb, yb, xa, ya);
  };
  for (const char* programa : {"PILASP", "PILASA"}) {
    for (const Alzado& a : {Alzado{"1", "VISTA-FRONTAL", 4.00, 1.50},
                            Alzado{"1", "VISTA-LATERAL", 2.00, 1.50},
                            Alzado{"2", "VISTA-FRONTAL", 3.25, 1.80},
                            Alzado{"2", "VISTA-LATERAL", 2.50, 1.80}}) {
      const std::string guion = std::string(programa) + a.guion;
      SCOPED_TRACE(guion + " " + a.vista);
      const auto l =
          seccion_guion_ejemplo(lineas_host(host("PILAS.ZIR/" + guion + ".cdl")), a.vista);
      ASSERT_FALSE(l.empty());
      const double x = a.semiancho, h = a.canto;
      EXPECT_TRUE(hay(l, -x, 0.0, x, 0.0));
      EXPECT_TRUE(hay(l, -x, -h, x, -h));
      EXPECT_TRUE(hay(l, -x, 0.0, -x, -h));
      EXPECT_TRUE(hay(l, x, 0.0, x, -h));
    }
  }
}

// The files of the runs before their file work was kept in memory: the same bytes since (the
// example's pile bars given as a count, and no step trace without GOLT_DEPURACION), but for the
// reinforcement of P-2's pot bearings, sized from the catalogue, and the footing rings' rows,
// one bar of its own length each with its remarks (PILAS.DES, ZAPATA.sor, the "A" scripts and
// quantities), for the job's path in the host's form in the first line of PILAS.DES and of
// every script, and for the footing, shaft and pile bars measured from the footing's real top and
// bottom (PILAS.DES, FUSTE.sor, ZAPATA.sor, PILOTES.sor, the "A" scripts and quantities), and
// for what the schedules now list as the drawings show them (PILAS.DES, the .sor files, the "A"
// scripts and quantities): P-2's pile hoops, its ties as one leg, its 13.40 m hoops as two
// lapped pieces, the full pile pieces counted once each, hooks and rounds to the millimetre with
// each piece rounded once, and the footing drawn as its section in the elevations.
const std::map<std::string, HuellaArchivo> kHuellasEjemploPilas = {
    {"CERCO.sor", {2380, 0x260ac91251a9032aull}},
    {"FUSTE.sor", {334, 0x2f9dee0d00478ffdull}},
    {"Nrodespi4242.txt", {409, 0xd9c73729491e51e3ull}},
    {"PILAS.DES", {3502, 0x8735489d9f0f29ecull}},
    {"PILAS.INT", {479, 0x184746d2b0795bc4ull}},
    {"PILAS.RIO", {234, 0x2fcca0f63211025eull}},
    {"PILAS.cpa", {617, 0x681df3e3d238fd20ull}},
    {"PILAS.dat", {2987, 0x259b7e02168ee238ull}},
    {"PILAS.num", {49, 0x5f198c278455e020ull}},
    {"PILAS.re1", {710, 0xd1929e14be5217ffull}},
    {"PILAS.re3", {597, 0x678b599644dce691ull}},
    {"PILAS.re6", {415, 0x71e014eef721e1b9ull}},
    {"PILASA1.Med", {517, 0xf68a09bf1ddbf69aull}},
    {"PILASA1.cdl", {60451, 0x5e615c6413c55992ull}},
    {"PILASA2.Med", {987, 0x8590f9139ce01fb0ull}},
    {"PILASA2.cdl", {220311, 0xaabe67491bd10cf3ull}},
    {"PILASP1.cdl", {26092, 0xfe1e4a09f2d2c0beull}},
    {"PILASP2.cdl", {43209, 0xd1b84b9a818d1dd5ull}},
    {"PILOTES.sor", {529, 0x497dc79cdb997a54ull}},
    {"SeguimientoPILAS.err", {29369, 0x2b233b4c48a6c1fcull}},
    {"Ultdespi.txt", {14, 0xdc63e76d1b6e1bc0ull}},
    {"ZAPATA.sor", {2893, 0xed93233f925599f1ull}},
};

// Every geometry entry and the reinforcement leave every file with the bytes it had before: the
// scripts, the quantities, the record and intermediate files and the tracking logs.
TEST_F(EjemploPilas, LaGeometriaYLaArmaduraEscribenLosMismosArchivos) {
  GeneradorAleatorioPlanos = [] { return 4242u; };
  // The drawings' handles count from the first entity of the process.
  reinicia_contador_entidades_dxf();
  for (const int codigo : {21, 22, 23, 24, 25, 26, 27}) corre_geometria(codigo);
  corre_armadura();
  GeneradorAleatorioPlanos = nullptr;
  EXPECT_EQ(huellas_carpeta(host("PILAS.ZIR"), {host("PILAS.ZIR").parent_path()}),
            kHuellasEjemploPilas);
}

// The marks the views of a pier's script draw (the integer texts before its schedule).
std::set<int> marcas_dibujadas_ejemplo(const std::vector<std::string>& guion) {
  std::vector<std::string> vistas;
  for (const std::string& l : guion) {
    if (l == "REM DESPIECE Y MEDICIONES") break;
    vistas.push_back(l);
  }
  return marcas_guion_pilas(vistas);
}

std::set<int> marcas_listadas_ejemplo(const std::map<int, FilaMedPilas>& filas) {
  std::set<int> marcas;
  for (const auto& [posicion, f] : filas) marcas.insert(posicion);
  return marcas;
}

// Every bar the views of both piers draw is a row of their schedules, and every row is drawn.
// Worked by hand from the example: P-2's pile hoops (1cí10a0.30, the pile cap's last text) are a
// round of radius 0.50 - 0.05 = 0.45 with two hooks of 0.30 (**PATILLA_ESPERAS), 2 pi 0.45 + 0.60
// = 3.427 m, listed 3.43; one a 0.30 over the pile less two covers (18.00 - 0.10 = 17.90: 59.67
// spaces, 60, and one more: 61 a pile), 61 x 4 piles = 244. P-1's footing bars (8.00 x 4.00,
// 1.50 deep, cover 0.05) carry hooks of 0.75 x 1.50 = 1.125, listed at that length, so their
// pieces are 3.90 + 2.25 = 6.15 and 7.90 + 2.25 = 10.15. P-2's main bars run from an anchorage
// (0.94) below the cap's top to a cover below the lowest bearing: 104.575 - 93.50 - 0.05 + 0.94 =
// 11.965, an exact tie listed to the even centimetre, 11.96. P-2's ties between two bars of the
// section's long faces are one leg and two hooks (no closing leg).
TEST_F(EjemploPilas, ElDespieceListaCadaBarraDibujadaConSusLongitudesAMano) {
  corre_armadura();
  for (const char* pila : {"PILASA1", "PILASA2"}) {
    SCOPED_TRACE(pila);
    const auto filas = filas_med_pilas(host(std::string("PILAS.ZIR/") + pila + ".Med"));
    const auto guion = lineas_host(host(std::string("PILAS.ZIR/") + pila + ".cdl"));
    EXPECT_EQ(marcas_dibujadas_ejemplo(guion), marcas_listadas_ejemplo(filas));
  }
  const auto p2 = filas_med_pilas(host("PILAS.ZIR/PILASA2.Med"));
  const double cerco = 2.0 * std::numbers::pi * 0.45 + 2.0 * 0.30;
  const int cercos = 4 * (static_cast<int>(std::lround(17.90 / 0.30)) + 1);
  bool hay_cercos = false;
  for (const auto& [posicion, f] : p2)
    if (f.diametro == 10.0 && f.cantidad == cercos && std::fabs(f.largo - cerco) < 0.005)
      hay_cercos = true;
  EXPECT_TRUE(hay_cercos) << cercos << " x " << cerco;
  ASSERT_TRUE(p2.count(12));
  EXPECT_DOUBLE_EQ(p2.at(12).largo, 11.96);
  // The ties of both stretches (marks 14, 15, 17, 18): one leg across the section, 1.45 between
  // points half a cover inside its faces, and the two hooks.
  for (const int m : {14, 15, 17, 18}) {
    ASSERT_TRUE(p2.count(m)) << m;
    EXPECT_NEAR(p2.at(m).largo, 1.45 + 2 * 0.30, 0.006) << m;
  }
  const auto p1 = filas_med_pilas(host("PILAS.ZIR/PILASA1.Med"));
  std::set<double> largos;
  for (const auto& [posicion, f] : p1) largos.insert(f.largo);
  EXPECT_TRUE(largos.count(6.15));
  EXPECT_TRUE(largos.count(10.15));
  EXPECT_FALSE(largos.count(6.14));
  EXPECT_FALSE(largos.count(10.14));
  // The hooks are listed at their design length: the piece's segments add up to it.
  bool patilla = false;
  const auto tablas = seccion_guion_ejemplo(lineas_host(host("PILAS.ZIR/PILASA1.cdl")),
                                            "DESPIECE Y MEDICIONES");
  for (const auto& t : textos_guion_pilas(tablas))
    patilla = patilla || t.texto == "1.125";
  EXPECT_TRUE(patilla);
}

// Foundations far below or far wide of the example's: every row of both schedules is a piece a
// bender cuts from a 12.00 m stock bar, both quantities tables add up, and the drawn marks are
// the listed ones. Hand values: P-1's main bars (Ø25, anchorage 0.94 in concrete 300) run from
// 0.94 below the footing's top to 0.05 below the bearing at 104.337: with the footing's top at
// 93.00 that is 12.227 m, one stock bar and a last piece lapping it by 0.94, 12.227 - 12 + 0.94 =
// 1.167 (1.17); at 89.00, 16.227 m: 12.00 and 5.167 (5.17). P-2's piles of 40 m (the last
// terrain layer 28 pile diameters of 1.00): bars of 40 - 0.05 + 1.80 - 0.10 = 41.65 m lapped
// over twice the anchorage of Ø20 in concrete 300, 1.28: the fewest whole stock bars leaving a
// last piece within the stock, ceil((41.65 - 12) / (12 - 1.28)) = 3, so 16 x 4 piles x 3 = 192
// bars of 12.00 and 64 of 41.65 - 3 x 10.72 = 9.49; in all 64 x (41.65 + 3 x 1.28) m of Ø20.
TEST_F(EjemploPilas, CadaPiezaDelDespieceCabeEnUnaBarraComercial) {
  struct Variante {
    const char* nombre;
    const char* archivo;
    const char* bloque;
    int linea;
    const char* nueva;
    std::vector<double> largos_p1;  // rows P-1 must hold
  };
  const std::vector<Variante> variantes = {
      {"cimentación 2 m más baja", "PILAS.dat", "**COTAS_CIMENTACION", 2, "93.00", {12.00, 1.17}},
      {"cimentación 6 m más baja", "PILAS.dat", "**COTAS_CIMENTACION", 2, "89.00", {12.00, 5.17}},
      {"zapata de 25 x 4 m", "PILAS.dat", "**ZAPATAS_SECCIONES_TIPO", 3, "25.00 4.00", {12.00}},
      {"zapata de 4 x 25 m", "PILAS.dat", "**ZAPATAS_SECCIONES_TIPO", 3, "4.00 25.00", {12.00}},
      {"pilotes de 40 m", "PILAS.dat", "**TERRENO", 8, "28.00", {}},
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nombre);
    restaura_job();
    cambia_linea(v.archivo, v.bloque, v.linea, v.nueva);
    corre_armadura();
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinArmaduraPilasEjemplo});
    for (const char* pila : {"PILASA1", "PILASA2"}) {
      SCOPED_TRACE(pila);
      const auto filas = filas_med_pilas(host(std::string("PILAS.ZIR/") + pila + ".Med"));
      ASSERT_FALSE(filas.empty());
      for (const auto& [posicion, f] : filas) EXPECT_LE(f.largo, 12.0) << posicion;
      comprueba_tabla_mediciones_pilas(host(std::string("PILAS.ZIR/") + pila + ".cdl"));
      const auto guion = lineas_host(host(std::string("PILAS.ZIR/") + pila + ".cdl"));
      EXPECT_EQ(marcas_dibujadas_ejemplo(guion), marcas_listadas_ejemplo(filas));
    }
    std::set<double> largos;
    for (const auto& [posicion, f] : filas_med_pilas(host("PILAS.ZIR/PILASA1.Med")))
      largos.insert(f.largo);
    for (const double l : v.largos_p1) EXPECT_TRUE(largos.count(l)) << l;
  }
  // The piles of the last variant.
  const double lt = 40.0 - 0.05 + 1.80 - 0.10, solape = 2 * 0.64;
  const int enteras = static_cast<int>(std::ceil((lt - 12.0) / (12.0 - solape)));
  EXPECT_EQ(enteras, 3);
  double metros_20 = 0.0;
  int piezas_12 = 0;
  const double ultima = lt - enteras * (12.0 - solape);
  for (const auto& [posicion, f] : filas_med_pilas(host("PILAS.ZIR/PILASA2.Med"))) {
    if (f.diametro != 20.0) continue;
    if (f.largo == 12.0) piezas_12 += f.cantidad;
    if (f.largo == 12.0 || std::fabs(f.largo - ultima) < 0.006) metros_20 += f.cantidad * f.largo;
  }
  EXPECT_EQ(piezas_12, 16 * 4 * enteras);
  EXPECT_NEAR(metros_20, 64 * (lt + enteras * solape), 64 * 0.005);
}

// Every level of the job 100 m higher (bearings, foundations, falsework): the schedules list the
// same bars, to the byte, P-2's exact tie of 11.965 m included.
TEST_F(EjemploPilas, SubirTodasLasCotasDejaLosDespiecesIguales) {
  corre_armadura();
  const std::string p1 = lee_bytes("PILAS.ZIR/PILASA1.Med");
  const std::string p2 = lee_bytes("PILAS.ZIR/PILASA2.Med");
  ASSERT_FALSE(p1.empty());
  for (const double d : {100.0, 1000.0}) {
    SCOPED_TRACE(d);
    restaura_job();
    eleva_cotas(d);
    corre_armadura();
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinArmaduraPilasEjemplo});
    EXPECT_EQ(lee_bytes("PILAS.ZIR/PILASA1.Med"), p1);
    EXPECT_EQ(lee_bytes("PILAS.ZIR/PILASA2.Med"), p2);
  }
}

// Data that cannot make a pier's drawing: the run names the pier, the element and the datum with
// its bounds, does not say it finished, and the refused pier's script and quantities of the good
// run before keep their bytes (the other pier is drawn). P-1 is support 2, P-2 support 3.
TEST_F(EjemploPilas, UnDatoQueNoHaceDibujoSeRechazaYDejaLosArchivosAnteriores) {
  corre_geometria(21);
  corre_armadura();
  const std::vector<std::string> salidas = {"PILASA1.cdl", "PILASA1.Med", "PILASA2.cdl",
                                            "PILASA2.Med", "PILASP1.cdl", "PILASP2.cdl"};
  std::map<std::string, std::string> buenas;
  for (const std::string& n : salidas) buenas[n] = lee_bytes("PILAS.ZIR/" + n);
  struct Variante {
    const char* archivo;
    const char* bloque;
    int linea;
    const char* nueva;
    std::vector<std::string> avisos;  // the memo's lines of refusal, in drawing order
  };
  const std::string dos_r = "debe ser mayor que dos recubrimientos (0.100 m)";
  const std::vector<Variante> variantes = {
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 3, "0.00 1",
       {"Pila 1: zapata, escalón 1: canto 0.000 m; debe ser mayor que 0 y no mayor que 20.000 m "
        "(**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 3, "0.08 1",
       {"Pila 1: zapata: canto total 0.080 m; " + dos_r + " y no mayor que 20.000 m "
        "(**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 3, "-1.50 1",
       {"Pila 1: zapata, escalón 1: canto -1.500 m; debe ser mayor que 0 y no mayor que 20.000 m "
        "(**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 3, "1800 1",
       {"Pila 1: zapata, escalón 1: canto 1800.000 m; debe ser mayor que 0 y no mayor que "
        "20.000 m (**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 5, "1000000 2",
       {"Pila 2: zapata, escalón 1: canto 1000000.000 m; debe ser mayor que 0 y no mayor que "
        "20.000 m (**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 3, "1.50 7",
       {"Pila 1: zapata, escalón 1: tipo 7 no definido (**ZAPATAS_SECCIONES_TIPO)"}},
      {"PILAS.dat", "**ZAPATAS_SECCIONES_TIPO", 3, "-8.00 4.00",
       {"Pila 1: zapata, escalón 1: dimensión en planta a -8.000 m; " + dos_r +
        " y no mayor que 100.000 m (**ZAPATAS_SECCIONES_TIPO)"}},
      {"PILAS.cpa", "**RECUBRIMIENTO_ARMADURA", 1, "0.80",
       {"Pila 1: zapata: canto total 1.500 m; debe ser mayor que dos recubrimientos (1.600 m) y "
        "no mayor que 20.000 m (**DEFINICION_ZAPATAS)",
        "Pila 2: fuste, sección 1: canto 1.500 m; debe ser mayor que dos recubrimientos "
        "(1.600 m) y no mayor que 100.000 m (**PILAS_SECCIONES_TIPO)"}},
      {"PILAS.cpa", "**RECUBRIMIENTO_ARMADURA", 1, "-0.05",
       {"Pila 1: recubrimiento de las armaduras -0.050 m; debe ser mayor que 0 "
        "(**RECUBRIMIENTO_ARMADURA)",
        "Pila 2: recubrimiento de las armaduras -0.050 m; debe ser mayor que 0 "
        "(**RECUBRIMIENTO_ARMADURA)"}},
      {"PILAS.dat", "**PILAS_SECCIONES_TIPO", 3, "0.00",
       {"Pila 1: fuste, sección 1: diámetro 0.000 m; " + dos_r +
        " y no mayor que 100.000 m (**PILAS_SECCIONES_TIPO)"}},
      {"PILAS.dat", "**PILAS_SECCIONES_TIPO", 7, "1000000",
       {"Pila 1: fuste, sección 1: separación entre fustes 1000000.000 m; debe estar entre 0 y "
        "100.000 m (**PILAS_SECCIONES_TIPO)"}},
      {"PILAS.dat", "**COTAS_CIMENTACION", 2, "110.00",
       {"Pila 1: fuste: la cota de cimentación (110.000) no está por debajo de la del apoyo más "
        "bajo (104.337) (**COTAS_CIMENTACION)"}},
      // A shaft of 104.337 - 102.50 = 1.837 m: starters of Ø25 rise 2 x 0.94 = 1.88 above the
      // footing, above its head less the cover, 1.787.
      {"PILAS.dat", "**COTAS_CIMENTACION", 2, "102.50",
       {"Pila 1: fuste: las esperas (í25) llegan a 1.880 m sobre la zapata (dos anclajes de "
        "0.940 m), por encima de la cabeza del fuste menos el recubrimiento (1.787 m) "
        "(**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS)"}},
      {"PILAS.dat", "**DEFINICION_ZAPATAS", 0, "**DEFINICION_ZAPATAS_ANTIGUA",
       {"Pila 1: zapata: no tiene ningún escalón definido (**DEFINICION_ZAPATAS)",
        "Pila 2: zapata: no tiene ningún escalón definido (**DEFINICION_ZAPATAS)"}},
      {"PILAS.dat", "**CIMENTACION", 6, "1000000",
       {"Pila 2: pilotes: diámetro 1000000.000 m; debe ser mayor que seis recubrimientos "
        "(0.300 m) y no mayor que 100.000 m (**CIMENTACION)"}},
      {"PILAS.dat", "**CIMBRA", 3, "1000000",
       {"Pila 2: pilotes: cota de la cimbra 1000000.000 a más de 300.000 m de la cota de "
        "cimentación (**CIMBRA)"}},
      {"PILAS.dat", "**TIPO_ARMADURA_CIMENTACION", 10, "1000000",
       {"Pila 2: encepado: número de barras o capas 1 1000000; debe estar entre 0 y 1000 "
        "(**TIPO_ARMADURA_CIMENTACION)"}},
      {"PILAS.dat", "**TIPO_ARMADURA_CIMENTACION", 20, "1000000\u00ED20",
       {"Pila 2: pilotes: número de barras 1000000; debe estar entre 0 y 1000 "
        "(**TIPO_ARMADURA_CIMENTACION)"}},
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(std::string(v.bloque) + " " + v.nueva);
    restaura_job();
    // The data files hold Windows-1252.
    cambia_linea(v.archivo, v.bloque, v.linea, utf8_a_cp1252(v.nueva));
    corre_armadura();
    std::vector<std::string> rechazos;
    for (const std::string& l : memo)
      if (l.rfind("Pila ", 0) == 0) rechazos.push_back(l);
    EXPECT_EQ(rechazos, v.avisos);
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back().rfind("fin: ", 0), 0u) << memo.back();
    for (const std::string& t : avisos_registrados().textos())
      EXPECT_EQ(t.find("Se ha concluido"), std::string::npos) << t;
    for (const std::string& n : salidas) EXPECT_EQ(lee_bytes("PILAS.ZIR/" + n), buenas[n]) << n;
  }
  // The geometry drawing refuses what makes no geometry (no bars: its sizes only above 0) and
  // leaves its former scripts alike.
  struct VarianteGeometria {
    const char* bloque;
    int linea;
    const char* nueva;
    const char* aviso;
  };
  for (const VarianteGeometria& v :
       {VarianteGeometria{"**DEFINICION_ZAPATAS", 3, "0.00 1",
                          "Pila 1: zapata, escalón 1: canto 0.000 m; debe ser mayor que 0 y no "
                          "mayor que 20.000 m (**DEFINICION_ZAPATAS)"},
        VarianteGeometria{"**ZAPATAS_SECCIONES_TIPO", 3, "-8.00 4.00",
                          "Pila 1: zapata, escalón 1: dimensión en planta a -8.000 m; debe ser "
                          "mayor que 0 y no mayor que 100.000 m (**ZAPATAS_SECCIONES_TIPO)"},
        VarianteGeometria{"**PILAS_SECCIONES_TIPO", 3, "0.00",
                          "Pila 1: fuste, sección 1: diámetro 0.000 m; debe ser mayor que 0 y no "
                          "mayor que 100.000 m (**PILAS_SECCIONES_TIPO)"},
        VarianteGeometria{"**COTAS_CIMENTACION", 2, "110.00",
                          "Pila 1: fuste: la cota de cimentación (110.000) no está por debajo de "
                          "la del apoyo más bajo (104.337) (**COTAS_CIMENTACION)"}}) {
    SCOPED_TRACE(std::string(v.bloque) + " " + v.nueva);
    restaura_job();
    cambia_linea("PILAS.dat", v.bloque, v.linea, v.nueva);
    corre_geometria(21);
    EXPECT_NE(std::find(memo.begin(), memo.end(), std::string(v.aviso)), memo.end());
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back().rfind("fin: ", 0), 0u) << memo.back();
    for (const std::string& t : avisos_registrados().textos())
      EXPECT_EQ(t.find("Se ha concluido"), std::string::npos) << t;
    for (const std::string& n : salidas) EXPECT_EQ(lee_bytes("PILAS.ZIR/" + n), buenas[n]) << n;
  }
}

}  // namespace

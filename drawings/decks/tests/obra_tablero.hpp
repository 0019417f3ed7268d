#pragma once
// The joined test project of the deck drawing programs: one coherent deck job whose data file and
// companion files every deck reader reads cleanly, written into a PruebaTablero folder by one call.
//
// Use: derive the fixture from PruebaObraTablero and call prepara_obra_tablero(opciones), or,
// from any PruebaTablero, write the files of archivos_obra_tablero(opciones) with
// escribe_lineas_tablero.
// Files: "obra.dat" (ArchivoDatos), "obra.re1" (read as ".re1", ".Re1" and ".RE1"), "obra.Int"
// (also ".int"), "obra.Rio", "obra.Re0", "secciones\PILA1.sec", and by variant "obra.hue",
// "obra.caj", "obra.PRL" (also ".Prl"), "obrar.rep" (also "R.rep"), "obraR.Alg".
//
// The deck (all lengths in metres):
//   - Two spans of 30 + 30 (60.00 in all), 4 divisions a span: 9 sections 7.50 apart, section i at
//     abscissa 7.5 (i - 1); sections 1, 5 and 9 are the support (diaphragm) sections. 17 cable
//     points 3.75 apart (section i is point 2i - 1).
//   - Straight axis due east (axis azimuth 100 grads) from x = 1000, y = 2000: section i at
//     x = 1000 + 7.5 (i - 1), y = 2000. Section lines square to the axis (azimuth 200), or with
//     `esviada` skewed by 20 grads (azimuth 220 at every section).
//   - One section for all nine (".Int" lines for sections 2-4 and 6-8, ".Rio" lines for 1, 5, 9),
//     values 1..9: top width 12.00, width at the cantilever roots 8.00, cantilever edge depth 0.25,
//     root depth 0.45, depth at the top of the webs 0.55, haunch slope 1.00, width at the top of
//     the webs 7.80, web height 0.65, web slope 0.50. Total depth 0.55 + 0.65 = 1.20; bottom width
//     7.80 - 2 x 0.50 x 0.65 = 7.15.
//   - Setting-out listing ".Re0": axis elevation 100.000, both edges 99.880 (a 0.12 crown).
//   - Diaphragm widths ("**ANCHO_RIOSTRA"): 1.00 at the deck ends, 2.00 at the pier.
//   - Supports: abutment 1 (x = 0), pier (x = 30) and abutment 2 (x = 60); each a kind 1 line with
//     two bearings at 3.50 and 8.50 from the deck's left edge (2.50 either side of the axis, 5.00
//     apart); abutment bearings 400 x 500 mm, pier bearings 600 x 600 mm. The pier has two shafts
//     at -2.50 and 2.50 from the axis (5.00 apart) of pier section type 1 (circular, diameter
//     1.20: the pier width). Pier types 1-4 as in obra_apoyos_tablero.hpp (type 3 reads
//     "secciones\PILA1.sec"). Bearing seat ("**ENTREGA") 0.60; seat plus joint
//     ("**ENTREGA_MAS_JUNTA") 0.65, then the seat 0.60.
//   - Voids (`aligeramientos`): one group of two circular voids (type 0) of diameter 0.70 at -2.00
//     and 2.00 from the axis, centre 0.60 below the deck top (written -0.60); two voided
//     stretches 3.00-27.00 and 33.00-57.00, group 1 at both ends. The void file ".hue" holds the
//     same two voids for the voided sections 2, 3, 4, 6, 7, 8 (abscissas 7.5, 15, 22.5, 37.5, 45,
//     52.5). Without voids the block holds no group and no stretch and no ".hue" is written.
//   - Sections drawn by the geometry program: 1, 3 and 5; type section 3; A-A at section 3.
//   - Section code ("**CODIGO_DEF_SECCIONES"): 1 for the slab; 3 with `cajon` (a box girder: the
//     plan widths then come from ".caj", obra_cajon_tablero()).
//   - Materials: concrete 350 kp/cm2 (line 1); line 2: lean 100, deck 350, piers 300, footings
//     250, gamma c 1.50; passive steel value 5100 (grade 500), gamma s 1.15; prestressing steel
//     17100 kp/cm2, gamma p 1.15, modulus 1900000; duct diameter 0.10.
//   - Prestress (`pretensado`): two families coupled at the pier. Cable ordinates are levels below
//     the deck top (negative; the soffit is at -1.20; an ordinate of 0 in ".PRL" is a point off the
//     family). Family 1 from x = 0 (ordinate -0.60) to 30 (-0.15): a type 1 stretch of 12 down to
//     -1.05, a type 3 stretch of 15 up to -0.15, a straight (type 4) stretch of 3 at -0.15;
//     tensioned at its start only (line C 1500 0). Family 2 from 30 (-0.15) to 60 (-0.60), its
//     mirror about x = 30 (type 4 of 3, type 3 of 15 down to -1.05, type 1 of 12 up to -0.60);
//     tensioned at its end only (0 1500). Anchorage codes: family 1 start 1, end 6; family 2 start
//     0, end 1. Family 1 has 12 cables of 19 strands 1.4 cm2 (area 319.2 cm2), family 2 has 10
//     (area 266.0 cm2); 2 tensioning phases each; closing line (friction 0.21, wobble 0.002, wedge
//     draw-in 6 mm). 22 cables in all, tensioning order 1..22; anchor "19C15", plates 30 x 35 cm;
//     prestress drawn sections 5 ("E", "S") and 3 ("n", "n").
//     Profile (ordenada_familia_obra_tablero): family 1 is -1.05 + 0.45 ((12 - x) / 12)^2 on
//     0..12, -1.05 + (x - 12)^2 / 150 on 12..21, -0.15 - (27 - x)^2 / 100 on 21..27, -0.15 on
//     27..30; family 2 at x is family 1 at 60 - x. ".PRL": per family 17 point lines (12-character
//     point number, ordinate, slope), 0 0 off the family. "r.rep" ("R.rep"): per family, blocks of
//     at most 8 cables (header, 2 lines, two heading lines, 1 line, 17 point lines: abscissa and
//     the transverse offset of each cable, constant along the family, 0.000 off it); offsets in
//     desplazamientos_cables_obra_tablero. "R.Alg": 5 title lines, 2 heading lines and one line
//     per cable (columns of 7, 13, 13, 13 and 19 characters).
//     Without prestress "**PRETENSADO" holds 0 families and no other prestress block or file is
//     written.
//   - Passive reinforcement blocks of obra_comprobaciones_tablero.hpp (spans 30 + 30).

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_apoyos_tablero.hpp"
#include "drawings/decks/tests/obra_comprobaciones_tablero.hpp"
#include "drawings/decks/tests/obra_geometria_tablero.hpp"
#include "drawings/decks/tests/obra_pretensado_tablero.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"

// The variants of the project.
struct OpcionesObraTablero {
  bool esviada = false;        // section lines skewed by 20 grads
  bool pretensado = true;      // the two cable families and their files
  bool aligeramientos = true;  // the void group, the voided stretches and ".hue"
  bool cajon = false;          // section code 3 (box girder) and ".caj"
};

// One file of the project: its name in the project folder and its lines (UTF-8).
struct ArchivoObraTablero {
  std::string nombre;
  std::vector<std::string> lineas;
};

inline constexpr int kVanosObraTablero = 2;
inline constexpr int kDivisionesObraTablero = 4;
inline constexpr int kSeccionesObraTablero = 9;
inline constexpr int kPuntosObraTablero = 17;
inline constexpr double kLuzObraTablero = 30.0;

// Abscissa of section i (1..9) and of cable point p (1..17).
inline double abscisa_seccion_obra_tablero(int i) { return 7.5 * (i - 1); }
inline double abscisa_punto_obra_tablero(int p) { return 3.75 * (p - 1); }

// Section values 1..9 of every section (index 0 unused).
inline const double kValoresSeccionObraTablero[10] = {0.0,  12.00, 8.00, 0.25, 0.45,
                                                      0.55, 1.00,  7.80, 0.65, 0.50};

// The nine section values as a line of ".Int" / ".Rio".
inline std::string linea_seccion_obra_tablero() {
  std::string l;
  char b[16];
  for (int k = 1; k <= 9; ++k) {
    std::snprintf(b, sizeof b, k == 1 ? "%.2f" : " %.2f", kValoresSeccionObraTablero[k]);
    l += b;
  }
  return l;
}

// "obra.re1" (also read as ".Re1" and ".RE1"): a title, the header, then the 9 axis points with
// their station, x, y, axis azimuth 100 and section azimuth 200 (220 when skewed).
inline std::vector<std::string> replanteo_planta_obra_tablero(bool esviada) {
  std::vector<std::string> l = {"     REPLANTEO DEL TABLERO", "**REPLANTEO_EN_PLANTA"};
  char b[120];
  for (int i = 1; i <= kSeccionesObraTablero; ++i) {
    const double s = abscisa_seccion_obra_tablero(i);
    std::snprintf(b, sizeof b, "%d %.3f %.3f %.3f %.4f %.4f", i, s, 1000.0 + s, 2000.0, 100.0,
                  esviada ? 220.0 : 200.0);
    l.push_back(b);
  }
  return l;
}

// "obra.Int" (also read as ".int"): the six sections between the supports.
inline std::vector<std::string> secciones_intermedias_obra_tablero() {
  std::vector<std::string> l = {"**GEOMETRIA_SEC_INT"};
  for (int k = 0; k < 6; ++k) l.push_back(linea_seccion_obra_tablero());
  return l;
}

// "obra.Rio": the three support sections.
inline std::vector<std::string> secciones_riostra_obra_tablero() {
  return {"**GEOMETRIA_RIOSTRAS", linea_seccion_obra_tablero(), linea_seccion_obra_tablero(),
          linea_seccion_obra_tablero()};
}

// "obra.Re0": the deck setting-out listing (axis 100.000, edges 99.880).
inline std::vector<std::string> replanteo_tablero_obra_tablero() {
  std::vector<std::string> l = {
      "LISTADO DE REPLANTEO",
      "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE",
      "",
      "  SECC    PK        X           Y       ACIMUT    Z EJE   Z IZQ   Z DER",
      "  " + std::string(72, '-'),
      "",
      ""};
  char b[160];
  for (int i = 1; i <= kSeccionesObraTablero; ++i) {
    const double s = abscisa_seccion_obra_tablero(i);
    std::snprintf(b, sizeof b, "%6d %8.3f %11.3f %11.3f %9.4f %8.3f %8.3f %8.3f", i, s,
                  1000.0 + s, 2000.0, 100.0, 100.0, 99.88, 99.88);
    l.push_back(b);
  }
  return l;
}

// The two voids of a void group line ("type, horizontal, vertical, sizes").
inline std::vector<std::string> huecos_obra_tablero() {
  return {"0 -2.00 -0.60 0.70 0.00 0.00", "0 2.00 -0.60 0.70 0.00 0.00"};
}

// "obra.hue": one block of the two voids for each voided section.
inline std::vector<std::string> archivo_huecos_obra_tablero() {
  std::vector<std::string> l = {"**GEOMETRIA_HUECOS_INT"};
  char b[40];
  for (int i : {2, 3, 4, 6, 7, 8}) {
    std::snprintf(b, sizeof b, "2 %.2f", abscisa_seccion_obra_tablero(i));
    l.push_back(b);
    for (const auto& h : huecos_obra_tablero()) l.push_back(h);
  }
  return l;
}

// The geometry blocks of the data file.
inline std::vector<std::string> bloques_geometria_obra_tablero(bool aligeramientos, bool cajon) {
  std::vector<std::string> l = {"**CODIGO_DEF_SECCIONES", cajon ? "3" : "1", "**ANCHO_RIOSTRA",
                                "1.00 2.00", "**ALIGERAMIENTOS"};
  if (aligeramientos) {
    l.push_back("1");
    l.push_back("2");
    for (const auto& h : huecos_obra_tablero()) l.push_back(h);
    l.insert(l.end(), {"2", "3.00 27.00 1 1", "33.00 57.00 1 1"});
  } else {
    l.insert(l.end(), {"0", "0"});
  }
  l.insert(l.end(), {"**SECCIONES_DEFINICION_GEOMETRICA", "3", "1", "3", "5",
                     "**SECCION_TIPO_DEFINICION_GEOMETRICA", "3",
                     "**SECCION_A_A_DEFINICION_GEOMETRICA", "3"});
  return l;
}

// Supports, piers, pier types and materials.
inline std::vector<std::string> bloques_apoyos_obra_tablero() {
  std::vector<std::string> l = {"**APOYOS_DEFINITIVOS",
                                "2 1 400 500 0 1",
                                "3.50 8.50",
                                "2 1 600 600 0 2",
                                "3.50 8.50",
                                "2 1 400 500 0 1",
                                "3.50 8.50",
                                "**DEFINICION_PILAS",
                                "0",
                                "2",
                                "-2.50 1",
                                "2.50 1",
                                "0"};
  const std::vector<std::string> tipos = obra_pilas_secciones_tipo_tablero();
  l.insert(l.end(), tipos.begin(), tipos.end());
  l.insert(l.end(), {"**CARACTERISTICAS_MATERIALES", "350 kp/cm2 hormigon", "100 350 300 250 1.50",
                     "5100 1.15", "17100 1.15 1900000", "**DIAMETRO_VAINA", "0.10"});
  return l;
}

// "**PRETENSADO" of the two families (or of none).
inline std::vector<std::string> familias_obra_tablero(bool pretensado) {
  if (!pretensado) return {"**PRETENSADO", "0", "0.21 0.002 6.0"};
  return {"**PRETENSADO",
          "2",
          "0.00 -0.60 0.00",
          "3",
          "1 0.40 12.00",
          "-1.05 0.00",
          "3 0.40 0.60 15.00",
          "-0.15 0.00",
          "4 3.00",
          "-0.15",
          "1500.0 0.0 319.2 2",
          "30.00 -0.15 0.00",
          "3",
          "4 3.00",
          "-0.15",
          "3 0.60 0.40 15.00",
          "-1.05 0.00",
          "1 0.40 12.00",
          "-0.60 0.00",
          "0.0 1500.0 266.0 2",
          "0.21 0.002 6.0"};
}

// Cables of family f (1, 2).
inline int cables_familia_obra_tablero(int f) { return f == 1 ? 12 : 10; }

// Ordinate and slope of family 1 at abscissa x (0..30).
inline void perfil_familia1_obra_tablero(double x, double& y, double& pendiente) {
  if (x <= 12.0) {
    y = -1.05 + 0.45 * (12.0 - x) * (12.0 - x) / 144.0;
    pendiente = -0.9 * (12.0 - x) / 144.0;
  } else if (x <= 21.0) {
    y = -1.05 + (x - 12.0) * (x - 12.0) / 150.0;
    pendiente = 2.0 * (x - 12.0) / 150.0;
  } else if (x <= 27.0) {
    y = -0.15 - (27.0 - x) * (27.0 - x) / 100.0;
    pendiente = 2.0 * (27.0 - x) / 100.0;
  } else {
    y = -0.15;
    pendiente = 0.0;
  }
}

// Ordinate of family f at abscissa x, 0 off the family (family 1 on 0..30, family 2 on 30..60).
inline double ordenada_familia_obra_tablero(int f, double x) {
  double y = 0.0, g = 0.0;
  if (f == 1 && x >= 0.0 && x <= 30.0) perfil_familia1_obra_tablero(x, y, g);
  if (f == 2 && x >= 30.0 && x <= 60.0) perfil_familia1_obra_tablero(60.0 - x, y, g);
  return y;
}

// Slope of family f at abscissa x, 0 off the family.
inline double pendiente_familia_obra_tablero(int f, double x) {
  double y = 0.0, g = 0.0;
  if (f == 1 && x >= 0.0 && x <= 30.0) perfil_familia1_obra_tablero(x, y, g);
  if (f == 2 && x >= 30.0 && x <= 60.0) {
    perfil_familia1_obra_tablero(60.0 - x, y, g);
    g = -g;
  }
  return g;
}

// Transverse offsets of the cables of family f from the axis, cable 1 first: in the ribs between
// and beside the voids (voids from 1.65 to 2.35 on each side).
inline std::vector<double> desplazamientos_cables_obra_tablero(int f) {
  if (f == 1) return {-3.10, -2.70, -1.40, -1.00, -0.60, -0.20, 0.20, 0.60, 1.00, 1.40, 2.70, 3.10};
  return {-2.90, -1.40, -1.05, -0.70, -0.35, 0.35, 0.70, 1.05, 1.40, 2.90};
}

// "obra.PRL": per family its header and 17 point lines (point number in 12 characters, ordinate,
// slope).
inline std::vector<std::string> prl_obra_tablero() {
  std::vector<std::string> l = {"DEFINICION GEOMETRICA DEL PRETENSADO", "", "**DEF_GEOM_PRET"};
  char b[80];
  for (int f = 1; f <= 2; ++f) {
    l.push_back("Cable nº " + std::to_string(f));
    for (int p = 1; p <= kPuntosObraTablero; ++p) {
      const double x = abscisa_punto_obra_tablero(p);
      std::snprintf(b, sizeof b, "%12d %9.4f %9.5f", p, ordenada_familia_obra_tablero(f, x),
                    pendiente_familia_obra_tablero(f, x));
      l.push_back(b);
    }
  }
  return l;
}

// The value of cable c of family f at abscissa x in the cable report: its offset on the family,
// 0 off it.
inline double valor_informe_obra_tablero(int f, int c, double x) {
  const bool en_familia = f == 1 ? x <= 30.0 : x >= 30.0;
  return en_familia ? desplazamientos_cables_obra_tablero(f)[static_cast<std::size_t>(c - 1)]
                    : 0.0;
}

// "obrar.rep" (also read as "R.rep"): the cable report.
inline std::vector<std::string> informe_obra_tablero() {
  std::vector<std::string> l = {"LISTADO DE CABLES", "OBRA DE PRUEBA", ""};
  char b[40];
  for (int f = 1; f <= 2; ++f) {
    const int cables = cables_familia_obra_tablero(f);
    for (int primero = 1; primero <= cables; primero += 8) {
      const int ultimo = std::min(primero + 7, cables);
      l.push_back("Cables de la familia nº " + std::to_string(f));
      l.push_back("");
      l.push_back("  DESPLAZAMIENTOS TRANSVERSALES DE LOS CABLES (m)");
      std::string h1 = "  ABSCISA";
      std::string h2 = "    (m)  ";
      for (int c = primero; c <= ultimo; ++c) {
        std::snprintf(b, sizeof b, "  CABLE %2d", c);
        h1 += b;
        h2 += "          ";
      }
      l.push_back(h1);
      l.push_back(h2);
      l.push_back("  " + std::string(8 + 10 * (ultimo - primero + 1), '-'));
      for (int p = 1; p <= kPuntosObraTablero; ++p) {
        const double x = abscisa_punto_obra_tablero(p);
        std::snprintf(b, sizeof b, "%9.2f", x);
        std::string linea = b;
        for (int c = primero; c <= ultimo; ++c) {
          std::snprintf(b, sizeof b, " %9.3f", valor_informe_obra_tablero(f, c, x));
          linea += b;
        }
        l.push_back(linea);
      }
    }
  }
  return l;
}

// Elongations (mm) of the cables of family f: phase 1, phase 2 and total.
inline const double kAlargamientosObraTablero[3][3] = {
    {0.0, 0.0, 0.0}, {101.5, 99.8, 201.3}, {100.9, 99.2, 200.1}};

// "obraR.Alg": the elongation listing.
inline std::vector<std::string> alargamientos_obra_tablero() {
  std::vector<std::string> l = {"LISTADO DE ALARGAMIENTOS", "OBRA DE PRUEBA", "", "", ""};
  char b[120];
  std::snprintf(b, sizeof b, "%-7s%-13s%-13s%-13s%-19s", " CABLE", " FASE 1", " FASE 2", " TOTAL",
                " EXTREMO TESADO");
  l.push_back(b);
  std::snprintf(b, sizeof b, "%-7s%-13s%-13s%-13s%-19s", "", " (mm)", " (mm)", " (mm)", "");
  l.push_back(b);
  int cable = 0;
  for (int f = 1; f <= 2; ++f) {
    for (int c = 1; c <= cables_familia_obra_tablero(f); ++c) {
      const double* a = kAlargamientosObraTablero[f];
      std::snprintf(b, sizeof b, "%5d  %9.1f    %9.1f    %9.1f     %s", ++cable, a[0], a[1],
                    a[2], f == 1 ? "INICIAL" : "FINAL");
      l.push_back(b);
    }
  }
  return l;
}

// The prestress blocks after "**PRETENSADO": cable counts, tensioning order, anchor, drawn
// sections.
inline std::vector<std::string> bloques_pretensado_obra_tablero() {
  std::vector<std::string> l = {"*ASIGNACION_CABLES_A_TIPOS", "12 1", "A", "B", "C", "10 2", "A",
                                "B", "C", "**ORDEN_TESADO"};  // cables_familia_obra_tablero
  std::string a;
  for (int k = 1; k <= 20; ++k) a += (k > 1 ? " " : "") + std::to_string(k);
  l.push_back(a);
  l.push_back("21 22");
  for (const auto& bloque : {anclaje_pretensado_tablero(), secciones_pretensado_tablero()})
    l.insert(l.end(), bloque.begin(), bloque.end());
  return l;
}

// The whole data file "obra.dat".
inline std::vector<std::string> datos_obra_tablero(const OpcionesObraTablero& o = {}) {
  std::vector<std::string> l = {"DATOS DEL TABLERO DE LA OBRA DE PRUEBA"};
  std::vector<std::vector<std::string>> bloques = {
      datos_generales_pretensado_tablero(),
      {"**ENTREGA_MAS_JUNTA", "0.65", "0.60"},
      bloques_geometria_obra_tablero(o.aligeramientos, o.cajon), bloques_apoyos_obra_tablero(),
      familias_obra_tablero(o.pretensado)};
  if (o.pretensado) bloques.push_back(bloques_pretensado_obra_tablero());
  bloques.push_back(obra_bloques_comprobacion_tablero());
  for (const auto& b : bloques) l.insert(l.end(), b.begin(), b.end());
  l.push_back("**FIN");
  return l;
}

// Every file of the project.
inline std::vector<ArchivoObraTablero> archivos_obra_tablero(const OpcionesObraTablero& o = {}) {
  std::vector<ArchivoObraTablero> a = {
      {"obra.dat", datos_obra_tablero(o)},
      {"obra.re1", replanteo_planta_obra_tablero(o.esviada)},
      {"obra.Int", secciones_intermedias_obra_tablero()},
      {"obra.Rio", secciones_riostra_obra_tablero()},
      {"obra.Re0", replanteo_tablero_obra_tablero()},
      {"secciones/PILA1.sec", obra_seccion_pila_sec_tablero()}};
  if (o.aligeramientos) a.push_back({"obra.hue", archivo_huecos_obra_tablero()});
  if (o.cajon) a.push_back({"obra.caj", obra_cajon_tablero()});
  if (o.pretensado) {
    a.push_back({"obra.PRL", prl_obra_tablero()});
    a.push_back({"obrar.rep", informe_obra_tablero()});
    a.push_back({"obraR.Alg", alargamientos_obra_tablero()});
  }
  return a;
}

// The files that only some variants have.
inline std::vector<std::string> archivos_opcionales_obra_tablero() {
  return {"obra.hue", "obra.caj", "obra.PRL", "obrar.rep", "obraR.Alg"};
}

// The fixture of the tests that read the whole job: PruebaTablero with the project written by
// one call (a later call writes another variant over it, the files it lacks removed).
class PruebaObraTablero : public PruebaTablero {
 protected:
  void prepara_obra_tablero(const OpcionesObraTablero& o = {}) {
    for (const auto& nombre : archivos_opcionales_obra_tablero()) {
      std::error_code ec;
      std::filesystem::remove(host(nombre), ec);
    }
    for (const auto& a : archivos_obra_tablero(o)) escribe_lineas_tablero(a.nombre, a.lineas);
  }

  // The drawing programs' scripts "obra<part>.CDL": those of `partes` in the folder (in that order),
  // their removal (a folder put in a script's way included), and one script's lines.
  std::vector<std::string> partes_escritas_tablero(const std::vector<std::string>& partes) const {
    std::vector<std::string> r;
    for (const auto& p : partes)
      if (std::filesystem::is_regular_file(host("obra" + p + ".CDL"))) r.push_back(p);
    return r;
  }
  void borra_guiones_tablero(const std::vector<std::string>& partes) const {
    for (const auto& p : partes) {
      std::error_code ec;
      std::filesystem::remove_all(host("obra" + p + ".CDL"), ec);
    }
  }
  std::vector<std::string> lineas_guion_tablero(const std::string& parte) const {
    std::vector<std::string> r;
    const std::string texto = cp1252_a_utf8(lee_bytes("obra" + parte + ".CDL"));
    std::size_t p = 0;
    while (p < texto.size()) {
      const std::size_t q = texto.find("\r\n", p);
      r.push_back(texto.substr(p, q - p));
      if (q == std::string::npos) break;
      p = q + 2;
    }
    return r;
  }

  // The scripts of `partes` through the shell's CDL-to-DXF translator: each translates, each DXF
  // is audited clean by the DXF reader and holds one entity per drawing line of its script, kind
  // by kind (skipped where the reader is not installed).
  void audita_guiones_tablero(const std::vector<std::string>& partes) {
    std::vector<std::string> guiones;
    for (const auto& p : partes) guiones.push_back(sistema("obra" + p + ".CDL"));
    const auto r =
        traduce_archivos_cdl(guiones, ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
    ASSERT_EQ(r.size(), guiones.size());
    for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.ArchivoCdl << ": " << x.Texto;
    for (const auto& p : partes) {
      SCOPED_TRACE(p);
      if (!comprueba_traduccion_cdl(host("obra" + p + ".CDL"), host("obra" + p + ".dxf")))
        GTEST_SKIP() << "python3-ezdxf no está instalado";
      EXPECT_GT(entidades_guion_cdl(host("obra" + p + ".CDL"))["LINE"], 5);
    }
  }
};

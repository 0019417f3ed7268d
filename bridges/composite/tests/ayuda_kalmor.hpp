#pragma once
// Hand-made result tables of the frame program for the tests of the deck checks, written from
// lists of values by the layout rules of the tables the checks read (never by the code under
// test). Every writer gives the file's text, lines ended by CR LF; kalmor_escribe puts a text in
// the job's result folder, CarpetaKalmor + "ZIR.$SG\" + NombreObra + the table's own path
// ("TAB.$KM\!GTFLX.005"), as Windows-1252 bytes.
//
// Layouts (numbers with the point, 3 decimals unless said; a width is a minimum):
//   head          "G" tables 12 lines, "Q" tables 13 lines; no head line begins with a number,
//                 so a reader that skips too few lines meets text where it expects one.
//   envelope      7 lines a bar: start MIN row (bar in 5, distance in 8, then N Vy Vz Mx My Mz
//                 each in 10), start MAX row (13 blanks, the six values), the decisive line
//                 (".             Min: c                        Max: c"), the same three lines for
//                 the end station, and the separator line ".".
//   thermal       6 lines a point: der MIN row (point, a value, six components), der MAX row, the
//                 der combination text, then the same three lines for izq.
//   force envelope ("!GINDI"): two lines a point, the MIN row (point, a value, six) and the MAX row.
//   title table   ("!LINDI"): 12 lines, the combination title on line 4 from character 30.
//   list file     head lines, an empty line (no characters at all); three blocks of combination
//                 lines, each block ended by a blank line and followed, but for the last, by one
//                 separator line. A combination line: its identifier in 4 characters, 6 blanks,
//                 the factor in 10 characters (characters 11 to 20); a thermal line then has 10
//                 characters and "Th" at character 31, so the factor starts 20 characters before
//                 "Th"; no other line holds "Th".
//   displacements ("!DDESP.<case>"): 10 head lines, then rows of the node (5), two values and the
//                 vertical displacement (m), each in 14 characters with 6 decimals.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

// The six components of a row: N, Vy, Vz, Mx, My, Mz (t, m·t).
struct kalmor_Esfuerzos {
  double N = 0.0, Vy = 0.0, Vz = 0.0, Mx = 0.0, My = 0.0, Mz = 0.0;
};

// One station of a bar in an envelope table: its distance from the start of the bar (m), its MIN
// and MAX rows and their decisive combinations.
struct kalmor_Estacion {
  double distancia = 0.0;
  kalmor_Esfuerzos min, max;
  int comb_min = 0, comb_max = 0;
};
struct kalmor_Barra {
  int barra = 0;
  kalmor_Estacion inicio, fin;
};

// One side of a point of a thermal table or of a force envelope: the MIN and MAX rows and, for
// thermal tables, the combination text (up to 80 characters).
struct kalmor_Lado {
  kalmor_Esfuerzos min, max;
  std::string texto;
};
struct kalmor_Punto {
  int punto = 0;
  double valor = 0.0;  // the value after the point number (read and skipped)
  kalmor_Lado der, izq;
};

// One combination line of a list file: its identifier (up to 4 characters), its factor and
// whether it holds the thermal hypothesis "Th".
struct kalmor_Combinacion {
  std::string id;
  double factor = 1.0;
  bool termica = false;
};

// One row of a displacement table.
struct kalmor_Nudo {
  int nudo = 0;
  double dx = 0.0, giro = 0.0, dz = 0.0;
};

inline std::string kalmor_texto(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

inline std::string kalmor_componentes(const kalmor_Esfuerzos& e) {
  std::string s;
  for (double v : {e.N, e.Vy, e.Vz, e.Mx, e.My, e.Mz}) s += formatea_fijo(v, 3, 10);
  return s;
}
// A first row: identifier (5), value (8), the six components.
inline std::string kalmor_fila_min(int id, double valor, const kalmor_Esfuerzos& e) {
  return formatea_fijo(id, 0, 5) + formatea_fijo(valor, 3, 8) + kalmor_componentes(e);
}
// A second row: 13 blanks and the six components.
inline std::string kalmor_fila_max(const kalmor_Esfuerzos& e) {
  return std::string(13, ' ') + kalmor_componentes(e);
}

// The head of a "G" (12 lines) or "Q" (13 lines) table.
inline std::vector<std::string> kalmor_cabecera(char clase, const std::string& titulo) {
  std::vector<std::string> h = {"     Resultados del modelo de barras",
                                std::string("     Tabla tipo ") + clase,
                                "     Obra: " + NombreObra,
                                "",
                                titulo,
                                "(1. línea: MIN., 2. línea: MAX., 3. línea: Envolvente decisiva)",
                                "",
                                "Barra  Distancia        N        Vy        Vz        Mx        My"
                                "        Mz",
                                "          [m]       [t]       [t]       [t]      [tm]      [tm]"
                                "      [tm] ",
                                std::string(73, '-')};
  const std::size_t n = clase == 'Q' ? 13 : 12;
  h.insert(h.begin() + 3, n - h.size(), "");
  return h;
}

// Envelope table, 7 lines a bar.
inline std::string kalmor_tabla_envolvente(const std::vector<kalmor_Barra>& barras,
                                           const std::string& titulo = "ENVOLVENTE") {
  auto l = kalmor_cabecera('G', titulo);
  auto decisiva = [](const kalmor_Estacion& s) {
    return ".             Min: " + formatea_fijo(s.comb_min, 0, 2) +
           "                        Max: " + formatea_fijo(s.comb_max, 0, 2);
  };
  for (const auto& b : barras) {
    for (const kalmor_Estacion* s : {&b.inicio, &b.fin}) {
      l.push_back(kalmor_fila_min(b.barra, s->distancia, s->min));
      l.push_back(kalmor_fila_max(s->max));
      l.push_back(decisiva(*s));
    }
    l.push_back(".");
  }
  return kalmor_texto(l);
}

// Thermal point table, 6 lines a point.
inline std::string kalmor_tabla_termica(const std::vector<kalmor_Punto>& puntos,
                                        const std::string& titulo = "ENVOLVENTE") {
  auto l = kalmor_cabecera('G', titulo);
  for (const auto& p : puntos) {
    for (const kalmor_Lado* s : {&p.der, &p.izq}) {
      l.push_back(kalmor_fila_min(p.punto, p.valor, s->min));
      l.push_back(kalmor_fila_max(s->max));
      l.push_back(s->texto);
    }
  }
  return kalmor_texto(l);
}

// Force envelope "!GINDI", two lines a point (the "der" side of each point).
inline std::string kalmor_tabla_indi(const std::vector<kalmor_Punto>& puntos,
                                     const std::string& titulo = "ENVOLVENTE") {
  auto l = kalmor_cabecera('G', titulo);
  for (const auto& p : puntos) {
    l.push_back(kalmor_fila_min(p.punto, p.valor, p.der.min));
    l.push_back(kalmor_fila_max(p.der.max));
  }
  return kalmor_texto(l);
}

// Title table "!LINDI": the title (up to 30 characters) on line 4 from character 30.
inline std::string kalmor_tabla_lindi(const std::string& titulo) {
  std::vector<std::string> l = {"     Resultados del modelo de barras", "     Títulos", ""};
  std::string antes = "     COMBINACION:";
  antes.resize(29, ' ');
  l.push_back(antes + titulo);
  l.resize(12, "");
  return kalmor_texto(l);
}

// List file of the combinations: three blocks.
inline std::string kalmor_lista_termica(const std::array<std::vector<kalmor_Combinacion>, 3>& bloques) {
  std::vector<std::string> l = {"LISTADO DE COMBINACIONES", "   ", "Hipótesis: G  Q  Th", ""};
  for (std::size_t b = 0; b < bloques.size(); ++b) {
    for (const auto& c : bloques[b]) {
      std::string id = c.id;
      id.resize(4, ' ');
      l.push_back(id + std::string(6, ' ') + formatea_fijo(c.factor, 3, 10) +
                  (c.termica ? "   G + Q +Th" : "   G + Q"));
    }
    l.push_back("  ");
    if (b + 1 < bloques.size()) l.push_back("--------------------");
  }
  return kalmor_texto(l);
}

// Displacement table "!DDESP.<case>".
inline std::string kalmor_tabla_desplazamientos(const std::vector<kalmor_Nudo>& nudos) {
  std::vector<std::string> l = {"     Resultados del modelo de barras", "     Desplazamientos",
                                "     Obra: " + NombreObra};
  l.resize(8, "");
  l.push_back(" Nudo            dx          giro            dz");
  l.push_back(std::string(50, '-'));
  for (const auto& n : nudos)
    l.push_back(formatea_fijo(n.nudo, 0, 5) + formatea_fijo(n.dx, 6, 14) +
                formatea_fijo(n.giro, 6, 14) + formatea_fijo(n.dz, 6, 14));
  return kalmor_texto(l);
}

// The system path of a table of the job: CarpetaKalmor + "ZIR.$SG\" + NombreObra + tabla.
inline std::string kalmor_ruta(const std::string& tabla) {
  return CarpetaKalmor + "ZIR.$SG\\" + NombreObra + tabla;
}

// Writes a table's text (UTF-8 in memory) as Windows-1252 bytes at kalmor_ruta(tabla), making
// its folders.
inline void kalmor_escribe(const std::string& tabla, const std::string& texto) {
  const std::filesystem::path host = ruta_host(kalmor_ruta(tabla));
  std::filesystem::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << utf8_a_cp1252(texto);
}

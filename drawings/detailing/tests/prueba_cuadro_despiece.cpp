// The schedule and measurement tables: the shared three-position project taken through the whole
// chain and drawn as both tables into one DXF (rows, sums and weights against a hand count, the
// steel grade, a clean audit and a rendered picture that is not blank); hand-written listings for
// the letter filter, the empty rows, the rounding of the sums, the grade threshold and a malformed
// line; a missing listing after a full table (a frame stub and a zero foot).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// A TEXT or LINE of the written entities (texts decoded to UTF-8).
struct cua_Entidad {
  std::string tipo;
  std::string capa;
  std::string texto;
  int color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::vector<cua_Entidad> cua_entidades(const std::filesystem::path& ruta) {
  const std::vector<std::string> l = lineas_host(ruta);
  std::vector<cua_Entidad> e;
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    const int codigo = std::stoi(l[i]);
    const std::string& v = l[i + 1];
    if (codigo == 0) {
      cua_Entidad u;
      u.tipo = (v == "TEXT" || v == "LINE") ? v : "otro";
      e.push_back(u);
      continue;
    }
    if (e.empty()) continue;
    cua_Entidad& u = e.back();
    if (codigo == 8) u.capa = v;
    if (codigo == 1) u.texto = cp1252_a_utf8(v);
    if (codigo == 62) u.color = std::stoi(v);
    if (codigo == 10) u.x1 = std::stod(v);
    if (codigo == 20) u.y1 = std::stod(v);
    if (codigo == 11) u.x2 = std::stod(v);
    if (codigo == 21) u.y2 = std::stod(v);
  }
  std::erase_if(e, [](const cua_Entidad& u) { return u.tipo == "otro"; });
  return e;
}

// The text written at (x, y) ("" when none, "(varios)" when more than one).
std::string cua_texto_en(const std::vector<cua_Entidad>& e, double x, double y) {
  std::string t;
  int n = 0;
  for (const cua_Entidad& u : e)
    if (u.tipo == "TEXT" && std::abs(u.x1 - x) < 1e-4 && std::abs(u.y1 - y) < 1e-4) {
      t = u.texto;
      ++n;
    }
  return n > 1 ? "(varios)" : t;
}

int cua_cuenta(const std::vector<cua_Entidad>& e, const std::string& tipo) {
  int n = 0;
  for (const cua_Entidad& u : e) n += u.tipo == tipo;
  return n;
}

// Whether a line joins the two points (in either direction).
bool cua_hay_linea(const std::vector<cua_Entidad>& e, double x1, double y1, double x2, double y2) {
  const auto cerca = [](double a, double b) { return std::abs(a - b) < 1e-4; };
  for (const cua_Entidad& u : e)
    if (u.tipo == "LINE" && ((cerca(u.x1, x1) && cerca(u.y1, y1) && cerca(u.x2, x2) &&
                              cerca(u.y2, y2)) ||
                             (cerca(u.x1, x2) && cerca(u.y1, y2) && cerca(u.x2, x1) &&
                              cerca(u.y2, y1))))
      return true;
  return false;
}

// A listing record: field line and value line.
struct cua_Registro {
  std::string campos;
  std::string valores = "0";
};

class CuadroDespiece : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    AtributosDXF = Reg_AtribDXF{};
    AtributosDXF.Capa = kCapaCuadroDespiece;
  }
  void TearDown() override {
    TipoCuadro.clear();
    AtributosDXF = Reg_AtribDXF{};
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }

  // A listing "<nombre>.txt" with the two title lines and the records.
  void cua_listado(const std::string& nombre, const std::vector<cua_Registro>& r) {
    std::vector<std::string> l = {"N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,,v[1]",
                                  ""};
    for (const cua_Registro& u : r) {
      l.push_back(u.campos);
      l.push_back(u.valores);
    }
    escribe_lineas_despiece(nombre + ".txt", l);
  }

  // Draws one table of kind `tipo` from the wall listing `nombre` into a fresh entity file
  // `archivo`: the y it returns.
  double cua_dibuja(const std::string& archivo, const std::string& tipo, const std::string& nombre,
                    const std::string& letra, double y = 0.0) {
    TArchivoTexto f;
    f.asigna(sistema(archivo));
    EXPECT_TRUE(f.crea());
    TipoCuadro = tipo;
    double x = 0.0;
    genera_cuadro_despiece_muro(sistema(nombre), 1, x, y, letra, f);
    EXPECT_EQ(x, 0.0);
    f.cierra();
    return y;
  }
};

// The whole chain on the shared project, then both tables one under the other in one drawing.
TEST_F(CuadroDespiece, CadenaCompletaEnAmbosCuadros) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);
  genera_medicion_med(1);
  genera_listado_medicion_txt(1);

  // The records of the listing: mark, count, diameter, length, total.
  struct Marca {
    std::string marca;
    int cantidad;
    int diametro;
    std::string longitud;
    std::string total;
  };
  std::vector<Marca> marcas;
  {
    const auto txt = lineas_despiece(1, ".txt");
    for (std::size_t i = 2; i + 1 < txt.size(); i += 2) {
      int n = 0;
      TCampos c;
      separa_campos(txt[i], ' ', n, c);
      marcas.push_back({c[1], std::stoi(c[2]), std::stoi(c[3]), c[4], c[5]});
    }
  }
  ASSERT_EQ(marcas.size(), 6u);
  // Position 1: 16 bars of Ø16 cut 12.00 + 4.30, 8 of Ø12 cut 12.00 + 3.98 (the chain's hand count).
  EXPECT_EQ(marcas[0].total, "192.00");
  EXPECT_EQ(marcas[1].total, "68.80");
  EXPECT_EQ(marcas[2].total, "96.00");
  EXPECT_EQ(marcas[3].total, "31.84");

  // Both tables into one entity file, then the drawing in two passes with the header of the
  // project's DXF settings (its layers and text styles).
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  GrupoMenuPlanos = 8;  // an abutment chosen in the menu
  EntradaMenuPlanos = 0;
  TArchivoTexto f;
  f.asigna(sistema("cuadros.ent"));
  ASSERT_TRUE(f.crea());
  double x = 1.0, y = 20.0;
  TipoCuadro = "DESPIECE";
  genera_cuadro_despiece(1, x, y, "T", f);
  const double y_despiece = y;
  y -= 1.0;
  const double y_medicion = y;
  TipoCuadro = "MEDICIONES";
  genera_cuadro_despiece(1, x, y, "T", f);
  f.cierra();
  {
    TArchivoTexto dxf;
    escribe_cabecera_dxf(dxf, sistema("cuadros.dxf"));
    completa_archivo_dxf(dxf, sistema("cuadros.ent"));
  }
  EXPECT_EQ(TipoAcero, "B 500 S");  // steel 5100 kp/cm²

  const auto e = cua_entidades(host("cuadros.dxf"));
  // Bar schedule: rows every 0.8 from 20 - 0.6, the element name only in the first one.
  for (std::size_t r = 0; r < marcas.size(); ++r) {
    const double yr = 20.0 - 0.6 - 0.8 * r;
    const Marca& m = marcas[r];
    EXPECT_EQ(cua_texto_en(e, 1.15, yr), r == 0 ? " Estribo1" : "") << m.marca;
    EXPECT_EQ(cua_texto_en(e, 3.65, yr), m.marca);
    EXPECT_EQ(cua_texto_en(e, 4.25, yr), std::to_string(m.cantidad)) << m.marca;
    EXPECT_EQ(cua_texto_en(e, 4.85, yr), std::to_string(m.diametro)) << m.marca;
    EXPECT_EQ(cua_texto_en(e, 5.25, yr), m.longitud) << m.marca;
    EXPECT_EQ(cua_texto_en(e, 6.05, yr), m.total) << m.marca;
    EXPECT_TRUE(cua_hay_linea(e, 1.0, yr - 0.45, 6.7, yr - 0.45)) << m.marca;
  }
  const double y_e = 20.0 - 0.6 - 0.8 * marcas.size();
  EXPECT_NEAR(y_despiece, y_e + 0.35, 1e-9);
  EXPECT_TRUE(cua_hay_linea(e, 11.25, 20.2, 11.25, y_e + 0.35));
  EXPECT_EQ(cua_texto_en(e, 1.0, 20.0),
            "        Elementos           Pos   Cant   Ø    Long.   Total-        FORMA      ");

  // Measurement table: rows every 0.3, the total in the diameter's column, the foot by hand.
  const std::map<int, int> columna = {{6, 0}, {8, 1}, {10, 2}, {12, 3},
                                      {16, 4}, {20, 5}, {25, 6}, {32, 7}};
  std::map<int, double> suma;
  for (std::size_t r = 0; r < marcas.size(); ++r) {
    const double yr = y_medicion - 0.5 - 0.3 * r;
    const Marca& m = marcas[r];
    EXPECT_EQ(cua_texto_en(e, 1.15, yr), m.marca);
    EXPECT_EQ(cua_texto_en(e, 1.0 + 2.55 + columna.at(m.diametro), yr), m.total) << m.marca;
    suma[m.diametro] += std::stod(m.total);
  }
  EXPECT_NEAR(suma[16], 260.80, 1e-9);
  const double y_f = y_medicion - 0.5 - 0.3 * marcas.size();
  double kg = 0.0;
  for (const auto& [d, s] : suma) {
    // kg/m of steel of 7850 kg/m³: π (d/1000)²/4 × 7850.
    const double w = std::numbers::pi * d * d / 4.0 * 1e-6 * 7850.0;
    const double xk = 1.0 + 2.5 + columna.at(d);
    EXPECT_EQ(cua_texto_en(e, xk, y_f), formatea_fijo(s, 2)) << d;
    EXPECT_EQ(cua_texto_en(e, xk, y_f - 0.3), formatea_fijo(w, 2)) << d;
    EXPECT_EQ(cua_texto_en(e, xk, y_f - 0.6), formatea_fijo(w * s, 2)) << d;
    kg += w * s;
  }
  EXPECT_EQ(cua_texto_en(e, 1.0 + 2.1, y_f - 1.2), formatea_fijo(kg, 2) + "  Kg  B 500 S");
  EXPECT_EQ(cua_texto_en(e, 1.0 + 2.4, y_medicion),
            "                   Long. total (m)  B 500 S                       ");
  EXPECT_NEAR(y, y_f - 0.7, 1e-9);
  EXPECT_EQ(LineasMenu.back(), "Cuadro Generado");

  // Everything after the first row on the table's layer; the drawing opens clean.
  const AuditoriaDxf a = audita_dxf(host("cuadros.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_TRUE(a.capas_usadas.count(kCapaCuadroDespiece)) << a.informe;
  EXPECT_EQ(a.cuenta("TEXT") + a.cuenta("LINE") + a.cuenta("ARC") + a.cuenta("CIRCLE"), a.total);

  // One picture of the sheet, not blank.
  std::string informe;
  const int distintos = pinta_dxf(host("cuadros.dxf"), host("cuadros.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "sin matplotlib";
  EXPECT_GT(distintos, 1000) << informe;
}

// Hand-written listings through both tables.
TEST_F(CuadroDespiece, ListadosEscritosAMano) {
  const std::vector<cua_Registro> filtro = {
      {"1 2 12 3.50 7.00 0 0.00 0"},   {"9 1 8 2.00 2.00 0 0.00 2", "0.5 0.25"},
      {"10 1 16 1.00 1.00 0 0.00 3", "1 2\r\n3"}, {"12a 4 10 1.00 4.00 0 0.00 0"}};
  cua_listado("filtro", filtro);

  // "C": positions below 10 only, with their memo lines; 10 and 12a get none.
  double y = cua_dibuja("c.dxf", "DESPIECE", "filtro", "C");
  auto e = cua_entidades(host("c.dxf"));
  EXPECT_EQ(cua_texto_en(e, 2.65, -0.6), "1");
  EXPECT_EQ(cua_texto_en(e, 0.15, -0.6), " 1");
  EXPECT_EQ(cua_texto_en(e, 2.65, -1.4), "9");
  EXPECT_EQ(cua_texto_en(e, 0.15, -1.4), "");
  EXPECT_EQ(cua_texto_en(e, 2.65, -2.2), "");
  EXPECT_NEAR(y, -2.2 + 0.35, 1e-9);
  int memo_10 = 0;
  for (const std::string& l : LineasMenu) memo_10 += l == "Dibujando posición 10";
  EXPECT_EQ(memo_10, 0);
  EXPECT_EQ(LineasMenu.front(), "espere un momento");

  // "T": all four, the values of position 10 read over two lines; any other letter: no row.
  y = cua_dibuja("t.dxf", "DESPIECE", "filtro", "T");
  EXPECT_NEAR(y, -3.8 + 0.35, 1e-9);
  EXPECT_EQ(cua_texto_en(cua_entidades(host("t.dxf")), 2.65, -3.0), "12a");
  y = cua_dibuja("x.dxf", "DESPIECE", "filtro", "t");
  EXPECT_NEAR(y, -0.25, 1e-9);
  e = cua_entidades(host("x.dxf"));
  EXPECT_TRUE(cua_hay_linea(e, 0.0, 0.2, 0.0, -0.25));
  EXPECT_EQ(cua_texto_en(e, 2.65, -0.6), "");

  // A zero total draws no row and the element name waits for the next one; Ø12 totals 10.004
  // and 5.004 written 10.00 and 5.00, their sum 15.00; Ø14, not among the eight, in a column of
  // its own after Ø12 (1.00 m at π·14²/4 × 0.785/100 = 1.2084 kg/m), the total weight
  // 15 × 0.88781 + 1.00 × 1.20844 = 14.53 kg.
  cua_listado("medicion", {{"1 1 12 0.00 0.00 0 0.00 0"},
                           {"2 2 12 5.002 10.004 0 0.00 0"},
                           {"3 1 12 5.004 5.004 0 0.00 0"},
                           {"4 1 14 1.00 1.00 0 0.00 0"}});
  y = cua_dibuja("m.dxf", "MEDICIONES", "medicion", "T");
  e = cua_entidades(host("m.dxf"));
  EXPECT_EQ(cua_texto_en(e, 0.15, -0.5), "2");
  EXPECT_EQ(cua_texto_en(e, 5.55, -0.5), "10.00");
  EXPECT_EQ(cua_texto_en(e, 5.55, -0.8), "5.00");
  EXPECT_EQ(cua_texto_en(e, 0.15, -1.1), "4");
  EXPECT_EQ(cua_texto_en(e, 6.55, -1.1), "1.00");
  const double y_f = -1.4;
  EXPECT_EQ(cua_texto_en(e, 5.5, y_f), "15.00");
  EXPECT_EQ(cua_texto_en(e, 5.5, y_f - 0.3), "0.89");
  EXPECT_EQ(cua_texto_en(e, 5.5, y_f - 0.6), "13.32");
  EXPECT_EQ(cua_texto_en(e, 6.5, y_f - 0.3), "1.21");
  EXPECT_EQ(SumaLongitudDiametro[4], 15.0);
  EXPECT_EQ(SumaLongitudDiametro[5], 1.0);
  EXPECT_NEAR(y, y_f - 0.7, 1e-9);
  EXPECT_EQ(cua_texto_en(e, 2.1, y_f - 1.2), "14.53  Kg  B 500 S");
  for (const cua_Entidad& u : e) {
    if (u.tipo == "TEXT" && u.y1 < 0.0) {
      EXPECT_EQ(u.capa, kCapaCuadroDespiece) << u.texto;
    }
  }

  cua_listado("cero", {{"1 1 12 0.00 0.00 0 0.00 0"}, {"2 1 12 1.00 1.00 0 0.00 0"}});
  cua_dibuja("z.dxf", "DESPIECE", "cero", "T");
  EXPECT_EQ(cua_texto_en(cua_entidades(host("z.dxf")), 0.15, -0.6), " 1");

  // Steel 5000 kp/cm² is still "B 400 S"; 5001 is "B 500 S".
  for (const auto& [acero, grado] :
       std::vector<std::pair<std::string, std::string>>{{"5000", "B 400 S"},
                                                        {"5001", "B 500 S"}}) {
    auto puntos = lineas_puntos_despiece();
    puntos[3] = acero;
    escribe_lineas_despiece("obra.dat", puntos);
    cua_dibuja("g.dxf", "MEDICIONES", "medicion", "T");
    EXPECT_EQ(TipoAcero, grado);
    EXPECT_EQ(cua_texto_en(cua_entidades(host("g.dxf")), 2.1, y_f - 1.2), "14.53  Kg  " + grado);
  }
}

// Every diameter of the drawn rows has its column and its sums, over listings of the eight usual
// diameters, with Ø14 among them (as an abutment's mudwall of Ø14a0.20 gives), with Ø14 and Ø40,
// and with the Ø14 rows left out by the letter "C" (positions 10 on): the diameter titles in
// increasing order, each row's total in the column of its diameter, each column's sum the sum of
// its rows as written, its weight by π·d²/4 × 0.785/100, the total weight their sum, and the frame
// widened by one column for each diameter past the eight. The usual eight keep the table's own
// title line, character for character.
TEST_F(CuadroDespiece, CadaDiametroTieneSuColumnaYSusSumas) {
  struct Fila {
    const char* marca;
    int cantidad, diametro;
    double longitud;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    std::string letra;
    std::vector<int> columnas;
  };
  const std::vector<Fila> usuales = {{"1", 69, 16, 7.70}, {"2", 40, 12, 3.35}, {"3", 12, 25, 11.11}};
  std::vector<Fila> con14 = usuales;
  con14.insert(con14.end(), {{"84", 55, 14, 5.83}, {"85A", 40, 14, 12.0}, {"85B", 40, 14, 2.19}});
  std::vector<Fila> con40 = con14;
  con40.push_back({"7", 4, 40, 6.25});
  const Caso casos[] = {
      {"usuales", usuales, "T", {6, 8, 10, 12, 16, 20, 25, 32}},
      {"con Ø14", con14, "T", {6, 8, 10, 12, 14, 16, 20, 25, 32}},
      {"con Ø14 y Ø40", con40, "T", {6, 8, 10, 12, 14, 16, 20, 25, 32, 40}},
      {"Ø14 fuera por la letra", con40, "C", {6, 8, 10, 12, 16, 20, 25, 32, 40}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<cua_Registro> registros;
    for (const Fila& f : c.filas)
      registros.push_back({std::string(f.marca) + " " + std::to_string(f.cantidad) + " " +
                           std::to_string(f.diametro) + " " + formatea_fijo(f.longitud, 2) + " " +
                           formatea_fijo(f.cantidad * f.longitud, 2) + " 100 0.00 0"});
    cua_listado("diametros", registros);
    const double y = cua_dibuja("d.dxf", "MEDICIONES", "diametros", c.letra);
    const auto e = cua_entidades(host("d.dxf"));

    // The titles: the diameters in the order of the columns.
    std::string titulos;
    for (const cua_Entidad& u : e)
      if (u.tipo == "TEXT" && std::abs(u.y1 + 0.2) < 1e-9) titulos = u.texto;
    std::vector<int> leidos;
    for (std::size_t i = titulos.find("Ø"); i != std::string::npos; i = titulos.find("Ø", i + 1))
      leidos.push_back(std::stoi(titulos.substr(i + std::string("Ø").size())));
    EXPECT_EQ(leidos, c.columnas);
    if (c.columnas.size() == 8)
      EXPECT_EQ(titulos,
                " Nro                 m       Ø6        Ø8       Ø10        Ø12       Ø16       "
                "Ø20       Ø25       Ø32    ");

    // Rows and sums by hand: column k of diameter d at x = 2.55 + k, the total as written.
    std::map<int, double> suma;
    double yr = -0.5;
    for (const Fila& f : c.filas) {
      int numero = std::atoi(f.marca);
      if (c.letra == "C" && numero >= 10) continue;
      const std::size_t k = static_cast<std::size_t>(
          std::find(c.columnas.begin(), c.columnas.end(), f.diametro) - c.columnas.begin());
      ASSERT_LT(k, c.columnas.size());
      const std::string total = formatea_fijo(f.cantidad * f.longitud, 2);
      EXPECT_EQ(cua_texto_en(e, 2.55 + static_cast<double>(k), yr), total) << f.marca;
      suma[f.diametro] += std::stod(total);
      yr -= 0.3;
    }
    const double y_f = yr;
    double peso = 0.0;
    for (std::size_t k = 0; k < c.columnas.size(); ++k) {
      const int d = c.columnas[k];
      const double xk = 2.5 + static_cast<double>(k);
      if (!suma.count(d)) {
        EXPECT_EQ(cua_texto_en(e, xk, y_f), "") << d;
        continue;
      }
      const double w = std::numbers::pi * d * d / 4.0 * 0.785 / 100.0;
      EXPECT_EQ(cua_texto_en(e, xk, y_f), formatea_fijo(suma[d], 2)) << d;
      EXPECT_NEAR(SumaLongitudDiametro[static_cast<int>(k) + 1], suma[d], 1e-9) << d;
      EXPECT_EQ(cua_texto_en(e, xk, y_f - 0.6), formatea_fijo(w * suma[d], 2)) << d;
      peso += w * suma[d];
    }
    EXPECT_EQ(cua_texto_en(e, 2.1, y_f - 1.2), formatea_fijo(peso, 2) + "  Kg  B 500 S");
    // The frame: Observaciones and the right edge one column further for each extra diameter.
    const double extra = static_cast<double>(c.columnas.size()) - 8.0;
    EXPECT_EQ(cua_texto_en(e, 10.3 + extra, -0.18), "    Observaciones         ");
    EXPECT_TRUE(cua_hay_linea(e, 12.9 + extra, 0.2, 12.9 + extra, y - 0.0)) << y;
    EXPECT_TRUE(cua_hay_linea(e, 10.4 + extra, 0.2, 10.4 + extra, y - 0.0)) << y;
  }
}

// A listing that is only its titles, and one with a line that cannot be read: tables closed on
// what was drawn, the malformed line reported, no crash.
TEST_F(CuadroDespiece, ListadoVacioYLineaIlegible) {
  cua_listado("vacio", {});
  double y = cua_dibuja("v.dxf", "DESPIECE", "vacio", "T");
  EXPECT_NEAR(y, -0.25, 1e-9);
  y = cua_dibuja("w.dxf", "MEDICIONES", "vacio", "T");
  auto e = cua_entidades(host("w.dxf"));
  EXPECT_EQ(cua_texto_en(e, 2.1, -0.5 - 1.2), "0.00  Kg  B 500 S");
  EXPECT_EQ(cua_texto_en(e, 0.0, -0.5 - 0.3), "  Kg / m             ");
  EXPECT_NEAR(y, -0.5 - 0.7, 1e-9);

  for (const std::vector<cua_Registro>& malo :
       {std::vector<cua_Registro>{{"1 2 12 3.50 7.00 0 0.00 0"}, {"2 2 12 3.50 7.00 0"}},
        std::vector<cua_Registro>{{"1 2 12 3.50 7.00 0 0.00 0"}, {"x 2 12 3.50 7.00 0 0.00 0"}},
        std::vector<cua_Registro>{{"1 2 12 3.50 7.00 0 0.00 0"}, {"2 2 12 3,50 7.00 0 0.00 0"}},
        std::vector<cua_Registro>{{"1 2 12 3.50 7.00 0 0.00 0"}, {"2 2 12 3.50 7.00 0 0.00 21"}},
        std::vector<cua_Registro>{{"1 2 12 3.50 7.00 0 0.00 0"},
                                  {"2 2 12 3.50 7.00 0 0.00 2", "0.5 abc"}}}) {
    cua_listado("malo", malo);
    borra_memo_menu();
    y = cua_dibuja("malo.dxf", "DESPIECE", "malo", "T");
    EXPECT_NEAR(y, -1.4 + 0.35, 1e-9) << malo[1].campos;
    EXPECT_EQ(cua_texto_en(cua_entidades(host("malo.dxf")), 2.65, -0.6), "1");
    ASSERT_GE(LineasMenu.size(), 3u);
    EXPECT_EQ(LineasMenu[0], "Formato numerico no valido") << malo[1].campos;
    EXPECT_EQ(LineasMenu.back(), "Cuadro Generado");
  }
}

// A missing listing after a full measurement table: the warning, a zero foot (never the previous
// table's sums) and, for the schedule, the frame stub.
TEST_F(CuadroDespiece, ListadoAusenteDejaMarcoYPieACero) {
  cua_listado("lleno", {{"1 2 12 3.50 7.00 0 0.00 0"}});
  cua_dibuja("lleno.dxf", "MEDICIONES", "lleno", "T");
  EXPECT_EQ(SumaLongitudDiametro[4], 7.0);

  avisos_registrados().limpia();
  double y = cua_dibuja("m.dxf", "MEDICIONES", "falta", "T");
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Archivo NO encontrado :" + host("falta.txt").string()});
  auto e = cua_entidades(host("m.dxf"));
  EXPECT_EQ(cua_texto_en(e, 2.1, -1.2), "0.00  Kg  B 500 S");
  EXPECT_EQ(cua_texto_en(e, 5.5, 0.0), "");
  EXPECT_EQ(SumaLongitudDiametro[4], 0.0);
  EXPECT_NEAR(y, -0.7, 1e-9);

  y = cua_dibuja("d.dxf", "DESPIECE", "falta", "T");
  EXPECT_NEAR(y, 0.35, 1e-9);
  e = cua_entidades(host("d.dxf"));
  EXPECT_EQ(cua_cuenta(e, "TEXT"), 0);
  EXPECT_TRUE(cua_hay_linea(e, 0.0, 0.2, 0.0, 0.35));
  EXPECT_EQ(LineasMenu.back(), "Cuadro Generado");
}

}  // namespace

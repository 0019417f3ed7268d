// The quantities of the detailing chain: a hand-written cutting schedule of two positions (a
// straight Ø16 bar cut in two pieces with a second Ø12 family lettered after it, and a one-piece
// L bar) taken through the measurement file, the listing, the summary and the wall table byte for
// byte; the weights of the listing against a hand count; the failures each with its message and
// no file written; the abutment point file; and the whole chain on the shared three-position
// project against a hand count of bars, pieces, laps and labels.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using med_Lineas = std::vector<std::string>;

// A segment record of the schedule: position, letter, pieces, b, diameter, N (width 5 each),
// length and direction (10:3).
std::string med_segmento(int p, const std::string& letra, int piezas, int b, int phi, int n,
                         double l, double a) {
  const auto e = [](int v) { return alinea_derecha(std::to_string(v), 5); };
  return e(p) + " " + alinea_derecha(letra, 5) + " " + e(piezas) + " " + e(b) + " " + e(phi) +
         " " + e(n) + " " + formatea_fijo(l, 3, 10) + " " + formatea_fijo(a, 3, 10);
}

std::string med_pieza(int p, const std::string& letra, double l) {
  return "MED," + std::to_string(p) + "," + alinea_derecha(letra, 5) + "," + formatea_fijo(l, 3, 10);
}

std::string med_resumen(const std::string& marca, int n, int phi, double l) {
  return "AEH500        ," + alinea_derecha(marca, 5) + "," + alinea_derecha(std::to_string(n), 5) +
         "," + alinea_derecha(std::to_string(phi), 5) + " ," + formatea_fijo(l, 3, 10) + ",";
}

// The head of a family block up to "MED" (the lines the measurement skips).
med_Lineas med_cabeza_bloque(int p) {
  return {"BARRA", "#" + std::to_string(p), "DATOS", " PHI1", "   16 0.2", "DATOS TRANSVERSALES",
          "    1,0 0,3 0", "LONGITUD PATILLA 1", "0 0 0 0", "MED"};
}

// Position 1: Ø16 at 16 bars cut 12.00 + 4.30 (15 m and a lap of 1.30), pieces A and B of bars
// 0 and 1; Ø12 at 8 bars cut 12.00 + 3.98 (lap 0.98), letters C and D. Position 2: the L bar
// 1 + 4 m, nine Ø12 bars of one piece (its summary without a letter).
med_Lineas med_despiece() {
  med_Lineas l;
  const auto anade = [&](const med_Lineas& m) { l.insert(l.end(), m.begin(), m.end()); };
  anade(med_cabeza_bloque(1));
  for (int b = 0; b <= 1; ++b) {
    anade({med_segmento(1, "A", 2, b, 16, 16, 12.0, 0.0), med_pieza(1, "A", 12.0),
           med_segmento(1, "B", 2, b, 16, 16, 4.3, 0.0), med_pieza(1, "B", 4.3)});
  }
  anade({med_resumen("1A", 16, 16, 12.0), med_resumen("1B", 16, 16, 4.3)});
  anade(med_cabeza_bloque(1));
  anade({med_segmento(1, "C", 2, 0, 12, 8, 12.0, 0.0), med_pieza(1, "C", 12.0),
         med_segmento(1, "D", 2, 0, 12, 8, 3.98, 0.0), med_pieza(1, "D", 3.98),
         med_resumen("1C", 8, 12, 12.0), med_resumen("1D", 8, 12, 3.98), "0"});
  anade(med_cabeza_bloque(2));
  anade({med_segmento(2, "A", 1, 0, 12, 9, 1.0, 90.0), med_segmento(2, "A", 1, 0, 12, 9, 4.0, 0.0),
         med_pieza(2, "A", 5.0), med_resumen("2", 9, 12, 5.0), "0", "fin"});
  return l;
}

// The blank-separated fields of a listing line.
med_Lineas med_campos(const std::string& linea) {
  med_Lineas c;
  std::string w;
  for (char ch : linea + " ") {
    if (ch == ' ') {
      if (!w.empty()) c.push_back(w);
      w.clear();
    } else {
      w += ch;
    }
  }
  return c;
}

std::string med_listado(const std::string& marca, int n, int phi, const std::string& l,
                        const std::string& total) {
  return marca + " " + std::to_string(n) + " " + std::to_string(phi) + " " + l + " " + total +
         " 100 0.00  1 0 0 0.00 0.00 0.00";
}

class MedicionesDespiece : public PruebaDespiece {
 protected:
  void escribe_des() { escribe_lineas_despiece("obraMed1.des", med_despiece()); }
  bool existe(const std::string& nombre) const { return std::filesystem::exists(host(nombre)); }
};

TEST_F(MedicionesDespiece, CadenaDeMedicionesDelDespiece) {
  escribe_des();
  escribe_lineas_despiece("obra1Barra.Aux", lineas_rotulos_despiece());

  genera_medicion_med(1);
  const med_Lineas med = {"#1",
                          med_resumen("1A", 16, 16, 12.0),
                          med_pieza(1, "A", 12.0),
                          med_pieza(1, "A", 12.0),
                          med_resumen("1B", 16, 16, 4.3),
                          med_pieza(1, "B", 4.3),
                          med_pieza(1, "B", 4.3),
                          med_resumen("1C", 8, 12, 12.0),
                          med_pieza(1, "C", 12.0),
                          med_resumen("1D", 8, 12, 3.98),
                          med_pieza(1, "D", 3.98),
                          "#2",
                          med_resumen("2", 9, 12, 5.0),
                          med_pieza(2, "A", 5.0)};
  EXPECT_EQ(lineas_despiece(1, ".med"), med);

  genera_listado_medicion_txt(1);
  const med_Lineas txt = {"N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,,v[1]",
                          "",
                          med_listado("1A", 16, 16, "12.00", "192.00"),
                          "12.00",
                          med_listado("1B", 16, 16, "4.30", "68.80"),
                          "4.30",
                          med_listado("1C", 8, 12, "12.00", "96.00"),
                          "12.00",
                          med_listado("1D", 8, 12, "3.98", "31.84"),
                          "3.98",
                          med_listado("2", 9, 12, "5.00", "45.00"),
                          "5.00"};
  EXPECT_EQ(lineas_despiece(1, ".txt"), txt);
  const std::string cabeza = txt[0] + "\r\n\r\n" + txt[2] + "\r\n";
  EXPECT_EQ(lee_bytes("obraMed1.txt").substr(0, cabeza.size()), cabeza);

  // Weights from 7850 kg/m³: Ø16 260.80 m → 411.6 kg; Ø12 172.84 m → 153.4 kg.
  double kg16 = 0.0;
  double kg12 = 0.0;
  for (std::size_t i = 2; i < txt.size(); i += 2) {
    const med_Lineas f = med_campos(txt[i]);
    const double d = std::stod(f[2]) / 1000.0;
    (f[2] == "16" ? kg16 : kg12) += std::stod(f[4]) * std::numbers::pi * d * d / 4.0 * 7850.0;
  }
  EXPECT_NEAR(kg16, 411.6, 0.1);
  EXPECT_NEAR(kg12, 153.4, 0.1);

  genera_resumen_barras_resum(1);
  const std::string rotulo1 = "datos_armadura[n_secc].armadura_zapatas.principal_inferior";
  const std::string rotulo2 = "datos_armadura[n_secc].armadura_alzado.trasdos";
  const med_Lineas resum = {"1   " + rotulo1 + "   1A   16   16   12.00   192.00   ", "",
                            "1   " + rotulo1 + "   1B   16   16   4.30   68.80   ",   "",
                            "1   " + rotulo1 + "   1C   8   12   12.00   96.00   ",   "",
                            "1   " + rotulo1 + "   1D   8   12   3.98   31.84   ",    "",
                            "2   " + rotulo2 + "   2   9   12   5.00   45.00   ",     ""};
  EXPECT_EQ(lineas_host(host("obra1.resum")), resum);

  escribe_tabla_gr_txt(BaseObra + "Med1");
  const med_Lineas gr = {"", "", "1 48 12 3.98 388.64 100 0.00 1 0 0 0.00 0.00 0.00", "3.98 ",
                         "2 9 12 5.00 45.00 100 0.00 1 0 0 0.00 0.00 0.00", "5.00 "};
  EXPECT_EQ(lineas_host(host("obraMed1gr.txt")), gr);

  EXPECT_EQ(LineasMenu, (med_Lineas{"Generando medición#1", "Generando medición#2",
                                    "Generando medición #1", "Generando medición #2"}));
  EXPECT_TRUE(avisos().avisos.empty());
}

// The summary opens the label file the generators write (BaseObra + n + "Barra.Aux"); a position
// takes the label of the last line not above it; without the file the memo tells and the labels
// stay empty.
TEST_F(MedicionesDespiece, ResumenLeeElArchivoDeRotulosDelGenerador) {
  escribe_lineas_despiece("obraMed1.txt",
                          {"cabecera", "", med_listado("3B", 4, 8, "2.00", "8.00"), "2.00",
                           med_listado("7", 2, 10, "1.00", "2.00"), "1.00"});
  escribe_lineas_despiece("obra1Barra.Aux", {"1          uno", "3          tres", "9          nueve"});
  genera_resumen_barras_resum(1);
  EXPECT_EQ(lineas_host(host("obra1.resum")),
            (med_Lineas{"3   tres   3B   4   8   2.00   8.00   ", "",
                        "7   tres   7   2   10   1.00   2.00   ", ""}));
  EXPECT_TRUE(LineasMenu.empty());

  std::filesystem::remove(host("obra1Barra.Aux"));
  genera_resumen_barras_resum(1);
  EXPECT_EQ(lineas_host(host("obra1.resum")),
            (med_Lineas{"3      3B   4   8   2.00   8.00   ", "", "7      7   2   10   1.00   2.00   ", ""}));
  EXPECT_EQ(LineasMenu, (med_Lineas{"Error", "Fichero " + BaseObra + "1Barra.Aux No existe"}));
}

// A piece lettered "#" is a record like any other: the listing and the measurement take a
// position line only by its leading "#". The wall table skips positions past 2000 and reads a
// listed diameter "16 " as 16.
TEST_F(MedicionesDespiece, LetraAlmohadillaYPosicionesFueraDeTabla) {
  escribe_lineas_despiece(
      "obraMed1.des",
      {"BARRA", "#4", "MED", med_pieza(4, "A", 1.0), med_pieza(4, "#", 2.0),
       med_resumen("4A", 3, 16, 1.0), med_resumen("4#", 3, 16, 2.0), "0", "fin"});
  genera_medicion_med(1);
  const med_Lineas med = lineas_despiece(1, ".med");
  ASSERT_EQ(med.size(), 1u + 2u + 39u * 2u + 2u);
  EXPECT_EQ(med[1], med_resumen("4A", 3, 16, 1.0));
  EXPECT_EQ(med[81], med_resumen("4#", 3, 16, 2.0));
  EXPECT_EQ(med[82], med_pieza(4, "#", 2.0));

  genera_listado_medicion_txt(1);
  const med_Lineas txt = lineas_despiece(1, ".txt");
  ASSERT_EQ(txt.size(), 6u);
  EXPECT_EQ(txt[2], med_listado("4A", 3, 16, "1.00", "3.00"));
  EXPECT_EQ(txt[4], med_listado("4#", 3, 16, "2.00", "6.00"));

  escribe_lineas_despiece("murogr.txt", {"viejo"});
  escribe_lineas_despiece("muro.txt", {"cabecera", "", med_listado("2001A", 1, 8, "1.00", "1.00"),
                                       "1.00", "5 2 16 3.00 6.00 100 0.00 2 -5 0 0.00 0.00 0.00",
                                       "3.00 4.00 9.99"});
  escribe_tabla_gr_txt(sistema("muro"));
  EXPECT_EQ(lineas_host(host("murogr.txt")),
            (med_Lineas{"", "", "5 2 16 3.00 6.00 100 0.00 2 0 0 0.00 0.00 0.00", "3.00 4.00 "}));
}

// Each failure tells its message and leaves no output file (an earlier one is left as it was).
TEST_F(MedicionesDespiece, FallosConSuMensajeYSinArchivoAMedias) {
  // Missing schedule: the opener's dialog, no measurement file.
  genera_medicion_med(1);
  EXPECT_FALSE(existe("obraMed1.med"));
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del fichero " +
                                host("obraMed1.des").string());

  // The measurement file cannot be created (a folder of that name).
  escribe_des();
  std::filesystem::create_directory(host("obraMed1.med"));
  genera_medicion_med(1);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo .med");
  std::filesystem::remove(host("obraMed1.med"));

  // A malformed count in the measurement file: the format report, no listing.
  escribe_lineas_despiece("obraMed1.med", {"#1", "AEH500        ,   1A,  1x6,   16 ,    12.000,"});
  LineasMenu.clear();
  genera_listado_medicion_txt(1);
  EXPECT_FALSE(existe("obraMed1.txt"));
  EXPECT_EQ(LineasMenu, (med_Lineas{"Formato numerico no valido", "En " + BaseObra + "Med1.med"}));

  // An empty measurement file: the header and its empty line only.
  escribe_lineas_despiece("obraMed1.med", {});
  genera_listado_medicion_txt(1);
  EXPECT_EQ(lineas_despiece(1, ".txt"),
            (med_Lineas{"N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,,v[1]", ""}));

  // The listing cannot be created / the summary cannot be created.
  std::filesystem::remove(host("obraMed1.txt"));
  std::filesystem::create_directory(host("obraMed1.txt"));
  genera_listado_medicion_txt(1);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo .txt");
  std::filesystem::remove(host("obraMed1.txt"));
  escribe_lineas_despiece("obraMed1.txt", {"cabecera", ""});
  std::filesystem::create_directory(host("obra1.resum"));
  genera_resumen_barras_resum(1);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo .resum");

  // A missing listing for the wall table: "Archivo NO encontrado :" + base, no table.
  escribe_tabla_gr_txt(sistema("nada"));
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :" + ruta_pantalla(sistema("nada")));
  EXPECT_FALSE(existe("nadagr.txt"));
}

TEST_F(MedicionesDespiece, ArchivoDePuntosDelEstribo) {
  Ptos puntos;
  puntos.Ptos_x[1] = 1.5;
  puntos.Ptos_y[1] = -2.25;
  puntos.Ptos_x[1500] = 123456.7894;
  puntos.Ptos_x[1501] = 9.0;  // past the file's 1500 points
  escribe_archivo_pto_estribo(BaseObra, puntos, 2);
  const med_Lineas l = lineas_host(host("obra_2.pto"));
  ASSERT_EQ(l.size(), 1500u);
  EXPECT_EQ(l[0], "    1,               1.500,              -2.250");
  EXPECT_EQ(l[1], "    2,               0.000,               0.000");
  EXPECT_EQ(l[1499], " 1500,          123456.789,               0.000");
  EXPECT_EQ(lee_bytes("obra_2.pto").substr(0, 49), l[0] + "\r\n");
}

}  // namespace

namespace {

// The whole chain on the shared fixture of three positions, against a hand count: #1 Ø16 at 0.20
// over 3 m gives 16 bars of 15 m cut in two pieces with a lap of 2 × 0.65 (16.30 m a bar), its
// Ø12 family at 0.40 gives 8 bars of 15.98 m (lap 2 × 0.49) lettered after family 1; #2 nine Ø12
// L bars of one piece; #3 the Ø8 stirrup at 0.15 over 1.5 m, 11 bars twice, of one piece.
TEST_F(MedicionesDespiece, CadenaCompletaSobreLaObraDePrueba) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);
  genera_medicion_med(1);
  genera_listado_medicion_txt(1);
  genera_resumen_barras_resum(1);
  escribe_tabla_gr_txt(BaseObra + "Med1");

  // Per listing record: mark, count, diameter, length, total = count × length.
  struct Marca {
    std::string marca;
    int cantidad;
    int diametro;
  };
  const std::vector<Marca> esperadas = {{"1A", 16, 16}, {"1B", 16, 16}, {"1C", 8, 12},
                                        {"1D", 8, 12},  {"2", 9, 12},   {"3", 22, 8}};
  const med_Lineas txt = lineas_despiece(1, ".txt");
  ASSERT_EQ(txt.size(), 2 + 2 * esperadas.size());
  std::vector<double> longitudes;
  double kg = 0.0;
  for (std::size_t r = 0; r < esperadas.size(); ++r) {
    const med_Lineas f = med_campos(txt[2 + 2 * r]);
    ASSERT_EQ(f.size(), 13u) << txt[2 + 2 * r];
    EXPECT_EQ(f[0], esperadas[r].marca);
    EXPECT_EQ(std::stoi(f[1]), esperadas[r].cantidad) << f[0];
    EXPECT_EQ(std::stoi(f[2]), esperadas[r].diametro) << f[0];
    const double l = std::stod(f[3]);
    longitudes.push_back(l);
    EXPECT_EQ(f[4], formatea_fijo(l * esperadas[r].cantidad, 2)) << f[0];
    EXPECT_EQ(txt[3 + 2 * r], f[3]);
    const double d = esperadas[r].diametro / 1000.0;
    kg += std::stod(f[4]) * std::numbers::pi * d * d / 4.0 * 7850.0;
  }
  // Each bar of #1 is its 15 m and one lap: 16.30 m of Ø16, 15.98 m of Ø12.
  EXPECT_NEAR(longitudes[0] + longitudes[1], 16.30, 1e-9);
  EXPECT_NEAR(longitudes[2] + longitudes[3], 15.98, 1e-9);
  // 260.80 m of Ø16 (411.6 kg) and 127.84 m of Ø12 (113.5 kg) in #1.
  double kg1 = 0.0;
  for (std::size_t r = 0; r < 4; ++r) {
    const double d = esperadas[r].diametro / 1000.0;
    kg1 += esperadas[r].cantidad * longitudes[r] * std::numbers::pi * d * d / 4.0 * 7850.0;
  }
  EXPECT_NEAR(kg1, 411.6 + 113.5, 0.1);
  EXPECT_GT(kg, kg1);

  const med_Lineas med = lineas_despiece(1, ".med");
  med_Lineas posiciones;
  for (const std::string& l : med)
    if (!l.empty() && l[0] == '#') posiciones.push_back(l);
  EXPECT_EQ(posiciones, (med_Lineas{"#1", "#2", "#3"}));

  const med_Lineas resum = lineas_host(host("obra1.resum"));
  ASSERT_EQ(resum.size(), 2 * esperadas.size());
  const med_Lineas rotulos = lineas_rotulos_despiece();
  for (std::size_t r = 0; r < esperadas.size(); ++r) {
    const med_Lineas f = med_campos(resum[2 * r]);
    ASSERT_GE(f.size(), 2u);
    const std::size_t p = static_cast<std::size_t>(std::stoi(f[0]));
    EXPECT_EQ(f[1], med_campos(rotulos[p - 1])[1]);
    EXPECT_EQ(f[2], esperadas[r].marca);
  }

  const med_Lineas gr = lineas_host(host("obraMed1gr.txt"));
  ASSERT_EQ(gr.size(), 8u);
  EXPECT_EQ(med_campos(gr[2])[1], "48");
  EXPECT_EQ(med_campos(gr[2])[4], "388.64");
  EXPECT_EQ(med_campos(gr[4])[1], "9");
  EXPECT_EQ(med_campos(gr[6])[1], "22");
}

}  // namespace

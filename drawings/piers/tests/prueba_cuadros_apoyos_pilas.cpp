// The bearing setting-out tables: the pad table with its library details from the program folder,
// the pot table with its details from the project folder, and a missing detail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cuadros_apoyos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

// A TEXT line of a script: its insertion point and its text (between double quotes or back
// quotes, as written).
struct TextoCuadroApoyos {
  double x = 0.0;
  double y = 0.0;
  std::string texto;
};

bool lee_texto_cuadro_apoyos(const std::string& linea, TextoCuadroApoyos& t) {
  if (linea.rfind("TEXT ", 0) != 0) return false;
  const std::size_t c1 = linea.find(',');
  const std::size_t c2 = linea.find(',', c1 + 1);
  t.x = std::stod(linea.substr(5, c1 - 5));
  t.y = std::stod(linea.substr(c1 + 1, c2 - c1 - 1));
  const char comilla = linea[c2 + 1];
  t.texto = linea.substr(c2 + 2, linea.find(comilla, c2 + 2) - c2 - 2);
  return true;
}

// The texts written at height y, left to right as written.
std::vector<std::string> fila_cuadro_apoyos(const std::vector<std::string>& lineas, double y) {
  std::vector<std::string> fila;
  TextoCuadroApoyos t;
  for (const auto& l : lineas)
    if (lee_texto_cuadro_apoyos(l, t) && std::abs(t.y - y) < 1e-6) fila.push_back(t.texto);
  return fila;
}

// The lines between "REM " + nombre and "REM FINAL." + nombre, for each copy in the script.
std::vector<std::vector<std::string>> copias_detalle_apoyos(const std::vector<std::string>& lineas,
                                                            const std::string& nombre) {
  std::vector<std::vector<std::string>> copias;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (lineas[i] != "REM " + nombre) continue;
    std::vector<std::string> copia;
    std::size_t j = i + 1;
    while (j < lineas.size() && lineas[j] != "REM FINAL." + nombre) copia.push_back(lineas[j++]);
    copias.push_back(copia);
  }
  return copias;
}

const std::string kNeoprenosApoyo1Cuadros = "2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1";
const std::string kPotApoyo2Cuadros = "1 3 1000 650 650 95      apoyo 2: 1 pot PF";

class PruebaCuadrosApoyosPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  }

  // Runs `cuadro` for drawing i into "cuadro.cdl" and returns its lines; an error of the run is
  // kept in `error` (the script is closed as it stands).
  template <class Cuadro>
  std::vector<std::string> escribe_cuadro_apoyos(Cuadro cuadro, int i,
                                                 std::string* error = nullptr) {
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    TArchivoTexto cdl;
    cdl.asigna(sistema("cuadro.cdl"));
    EXPECT_TRUE(cdl.crea());
    try {
      cuadro(i, atrib, cdl);
    } catch (const ErrorPeticion& e) {
      if (error != nullptr) *error = e.what();
    }
    cdl.cierra();
    return lineas_host(host("cuadro.cdl"));
  }

  // A pot catalogue of number 500 (values easy to tell apart) and the pot details in the project
  // folder.
  void prepara_pots_cuadro() {
    escribe_lineas_pilas("LSTPOTS.DB",
                         {"CATALOGO DE PRUEBA", "**APOYOS_PL",
                          "500 310 320 20 0 0 150 5000 21 22 23 24 25 26 27 28", "**APOYOS_PF",
                          "500 330 330 25 0 0 140 5000 700 31 32 33 34 37 38", "**APOYOS_PU",
                          "500 410 420 30 0 0 160 5000 600 11 12 13 14 15 16 17 18"});
    for (const char* detalle : {"POTLIBRE.CDL", "POTFIJO.CDL", "POTGUIAD.CDL"})
      std::filesystem::copy_file(std::filesystem::path(RAIZ_FUENTES) / "data" / detalle,
                                 host(detalle),
                                 std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(PruebaCuadrosApoyosPilas, UnNeoprenoZunchadoRectangularDaSuFilaPorFusteYSuDetalle) {
  // Support 1 (drawing 1): two shafts and two laminated pads of 300 x 400 mm, 50 mm gross and
  // 40 mm net height.
  cambia_datos_pilas(kNeoprenosApoyo1Cuadros, "2 1 50 300 400 40");
  crea_intermedios_pilas();
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_neoprenos, 1);

  // Shaft r carries bearing r, so both rows are pad rows; the pier number only in the first.
  const std::vector<std::string> zn = {"102.600", "102.650", "102.450", "102.500"};
  std::vector<std::string> fila1 = {"0", "1", "300x400", "50", "40"};
  std::vector<std::string> fila2 = {"2", "300x400", "50", "40"};
  for (auto* f : {&fila1, &fila2}) {
    f->insert(f->end(), zn.begin(), zn.end());
    f->push_back("ZUNCHADO");
  }
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18), fila1);
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.54), fila2);
  // Columns 0.9, 1.08, 2.16 wide: "300x400" centred in the third, on layer 6.
  EXPECT_EQ(l[2], "TEXT 2.4300,-0.1800,\"300x400\",0.0000,0.1800,1.0000,0,1,6,-3,0,0,1");
  // Title in colour 5 after the 19 cells, then the headings (two bearings: Zn1 .. Zn4).
  EXPECT_EQ(l[19],
            "TEXT 0.0900,0.5400,\"CUADRO REPLANTEO APOYOS DE NEOPRENO\",0.0000,0.1800,1.0000,0,5,"
            "6,-3,0,0,5");
  EXPECT_EQ(fila_cuadro_apoyos(l, 0.18),
            (std::vector<std::string>{"PILA", "FUSTE", "AnxBno\xD8", "Hbruta", "Hneta", "Zn1",
                                      "Zn2", "Zn3", "Zn4", "OBSERVACIONES"}));
  // Rules: the heading band and two row lines to W = 18, and the vertical lines from the lowest
  // row line at every column edge.
  std::set<std::string> verticales;
  int horizontales = 0;
  for (const auto& x : l) {
    if (x.rfind("LINE ", 0) != 0) continue;
    if (x.find(",-0.6300,0.0000,") != std::string::npos &&
        x.find(",0.4500,0.0000,1,6,") != std::string::npos)
      verticales.insert(x.substr(5, x.find(',') - 5));
    else if (x.find(",18.0000,") != std::string::npos)
      ++horizontales;
  }
  EXPECT_EQ(horizontales, 4);
  EXPECT_EQ(verticales, (std::set<std::string>{"0.0000", "0.9000", "1.9800", "4.1400", "6.3000",
                                                "7.9200", "9.5400", "11.1600", "12.7800",
                                                "14.4000", "18.0000"}));
  // The laminated rectangular detail, whole, once per bearing, after the rules.
  const auto detalle = lineas_host(std::filesystem::path(RAIZ_FUENTES) / "data" / "NEOREZUN.cdl");
  ASSERT_FALSE(detalle.empty());
  EXPECT_EQ(copias_detalle_apoyos(l, "NEOREZUN"),
            (std::vector<std::vector<std::string>>{detalle, detalle}));
  EXPECT_EQ(l.back(), "REM FINAL.NEOREZUN");
}

TEST_F(PruebaCuadrosApoyosPilas, ClaseYFormaDelNeoprenoEligenCeldaObservacionYDetalle) {
  struct Caso {
    std::string datos;
    std::string celda;
    std::string observacion;
    std::string detalle;
  };
  const Caso casos[] = {
      {"2 0 50 500 0 40", "\xD8 500", "ANTIDESLIZANTE", "NEOCIANT"},
      {"2 0 50 300 400 40", "300x400", "ANTIDESLIZANTE", "NEOREANT"},
      {"2 1 63 450 0 52", "\xD8 450", "ZUNCHADO", "NEOCIZUN"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.datos);
    cambia_datos_pilas(kNeoprenosApoyo1Cuadros, c.datos);
    crea_intermedios_pilas();
    const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_neoprenos, 1);
    const auto fila = fila_cuadro_apoyos(l, -0.18);
    ASSERT_EQ(fila.size(), 10u);
    EXPECT_EQ(fila[2], c.celda);
    EXPECT_EQ(fila.back(), c.observacion);
    EXPECT_EQ(copias_detalle_apoyos(l, c.detalle).size(), 2u);
  }
}

TEST_F(PruebaCuadrosApoyosPilas, UnApoyoGuiadoDaUnPotGuiadoYLosDemasLibres) {
  // Support 2 (drawing 2): guided, two bearings of catalogue number 500, L1 250, L2 300, WS 120.
  cambia_datos_pilas({{kPotApoyo2Cuadros, "2 4 500 250 300 120"}, {"5.000", "2.500 7.500"}});
  prepara_pots_cuadro();
  Creaf_f_Dib_pil();
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2);

  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18),
            (std::vector<std::string>{"1", "1", "PU-500", "GUIADO", "5000", "600", "410", "420",
                                      "30", "120", "250", "300", "550", "160", "11", "12", "13",
                                      "14", "15", "16", "17", "18"}));
  // The free bearing: no pier number, no horizontal load, the free block's values.
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.54),
            (std::vector<std::string>{"2", "PL-500", "LIBRE", "5000", "310", "320", "20", "120",
                                      "250", "300", "550", "150", "21", "22", "23", "24", "25",
                                      "26", "27", "28"}));
  // Columns 0.9, 1.26, 2.52 wide: the designation centred in the third, on layer 8.
  EXPECT_EQ(l[2], "TEXT 2.8800,-0.1800,\"PU-500\",0.0000,0.1800,1.0000,0,1,8,-3,0,0,1");
  const auto cabecera = fila_cuadro_apoyos(l, 0.18);
  ASSERT_EQ(cabecera.size(), 22u);
  EXPECT_EQ(cabecera[4], "V[kN]");
  EXPECT_EQ(cabecera.back(), "BP");
  // One detail per bearing, of its own kind, in the order of the rows.
  const auto libre = lineas_host(host("POTLIBRE.CDL"));
  const auto guiado = lineas_host(host("POTGUIAD.CDL"));
  EXPECT_EQ(copias_detalle_apoyos(l, "POTGUIAD"), std::vector<std::vector<std::string>>{guiado});
  EXPECT_EQ(copias_detalle_apoyos(l, "POTLIBRE"), std::vector<std::vector<std::string>>{libre});
  EXPECT_LT(std::find(l.begin(), l.end(), "REM POTGUIAD"),
            std::find(l.begin(), l.end(), "REM POTLIBRE"));
}

// L1 + L2 of the largest integers the file holds is written whole: the sum overflowed the integer.
TEST_F(PruebaCuadrosApoyosPilas, LaSumaDeL1YL2NoDesborda) {
  cambia_datos_pilas(kPotApoyo2Cuadros, "1 3 500 2147483647 2147483647 120");
  prepara_pots_cuadro();
  Creaf_f_Dib_pil();
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2);
  const auto fila = fila_cuadro_apoyos(l, -0.18);
  ASSERT_GT(fila.size(), 12u);
  EXPECT_EQ(fila[10], "2147483647");
  EXPECT_EQ(fila[12], "4294967294");
}

// A project folder without a catalogue or pot details: both come from the program folder (the
// shipped data/), the catalogue's millimetres written as they stand. With neither folder holding
// the catalogue the run ends after its warning.
TEST_F(PruebaCuadrosApoyosPilas, CatalogoYDetallesDeLaCarpetaDelPrograma) {
  std::filesystem::remove(host("LSTPOTS.DB"));
  crea_intermedios_pilas();
  // Support 2 (drawing 2): a fixed pot PF 1000 with L1 = L2 = 650 and WS 95.
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2);
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18),
            (std::vector<std::string>{"1",   "1",   "PF-1000", "FIJO", "1000", "100", "250", "310",
                                      "25",  "95",  "650",     "650",  "1300", "105", "200", "25",
                                      "25",  "30",  "0",       "0",    "15",   "350"}));
  const auto detalle = lineas_host(std::filesystem::path(RAIZ_FUENTES) / "data" / "POTFIJO.CDL");
  ASSERT_FALSE(detalle.empty());
  EXPECT_EQ(copias_detalle_apoyos(l, "POTFIJO"), std::vector<std::vector<std::string>>{detalle});

  std::filesystem::create_directories(host("programa"));
  CarpetaPrograma = sistema("programa");
  avisos_registrados().limpia();
  std::string error;
  escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2, &error);
  EXPECT_EQ(error, "Archivo NO encontrado :lstpots.db");
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"Archivo NO encontrado :lstpots.db"});
}

TEST_F(PruebaCuadrosApoyosPilas, LasLineasDelDetalleSeCortanADoscientosCaracteres) {
  prepara_pots_cuadro();
  Creaf_f_Dib_pil();
  const std::string larga = "REM " + std::string(250, 'x');
  escribe_lineas_pilas("POTFIJO.CDL",
                       {"LINE 0.0000,0.0000,0.0000,1.0000,0.0000,0.0000,1,8,1,0,0,1,0", larga});
  // Support 2: a fixed pot of catalogue number 500.
  cambia_datos_pilas(kPotApoyo2Cuadros, "1 3 500 250 300 120");
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2);
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18)[2], "PF-500");
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18)[3], "FIJO");
  EXPECT_EQ(fila_cuadro_apoyos(l, -0.18)[5], "700");
  const auto copias = copias_detalle_apoyos(l, "POTFIJO");
  ASSERT_EQ(copias.size(), 1u);
  ASSERT_EQ(copias[0].size(), 2u);
  EXPECT_EQ(copias[0][1], larga.substr(0, 200));
}

TEST_F(PruebaCuadrosApoyosPilas, UnDetalleQueFaltaSeAvisaYElCuadroQuedaEscrito) {
  // The pads' detail missing from the program folder, the pot's from the project folder.
  cambia_datos_pilas({{kNeoprenosApoyo1Cuadros, "2 1 50 300 400 40"},
                      {kPotApoyo2Cuadros, "1 3 500 250 300 120"}});
  crea_intermedios_pilas();
  prepara_pots_cuadro();
  std::filesystem::remove(host("POTFIJO.CDL"));
  std::filesystem::create_directories(host("programa"));
  CarpetaPrograma = sistema("programa");

  struct Caso {
    void (*cuadro)(int, Reg_AtribDXF&, TArchivoTexto&);
    int dibujo;
    std::string nombre;
    std::string celda;  // a cell of the table's first row
  };
  const Caso casos[] = {{dibuja_cuadro_replanteo_neoprenos, 1, "NEOREZUN", "ZUNCHADO"},
                        {dibuja_cuadro_replanteo_pots, 2, "POTFIJO", "PF-500"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    std::string error;
    const auto l = escribe_cuadro_apoyos(c.cuadro, c.dibujo, &error);
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{"Archivo NO encontrado :" + c.nombre + ".cdl"});
    EXPECT_FALSE(error.empty());  // the run ends with the I/O error
    const auto fila = fila_cuadro_apoyos(l, -0.18);
    EXPECT_NE(std::find(fila.begin(), fila.end(), c.celda), fila.end());
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "REM " + c.nombre);
  }
}

TEST_F(PruebaCuadrosApoyosPilas, MasDeCincoApoyosEnUnApoyoTerminanConElErrorDeRango) {
  cambia_datos_pilas({{kPotApoyo2Cuadros, "6 3 500 250 300 120"},
                      {"5.000", "1.000 2.000 3.000 4.000 5.000 6.000"}});
  prepara_pots_cuadro();
  Creaf_f_Dib_pil();
  std::string error;
  const auto l = escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 2, &error);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(l.empty());
  EXPECT_TRUE(
      memo_tiene_pilas("**APOYOS_DEFINITIVOS: apoyos del apoyo 2 (6) supera el máximo de 5"));
}

TEST_F(PruebaCuadrosApoyosPilas, UnCuadroSinApoyosDeSuClaseNoEscribeNada) {
  crea_intermedios_pilas();
  prepara_pots_cuadro();
  // Drawing 1 lists the pad support, drawing 2 the pot support.
  EXPECT_TRUE(escribe_cuadro_apoyos(dibuja_cuadro_replanteo_pots, 1).empty());
  EXPECT_TRUE(escribe_cuadro_apoyos(dibuja_cuadro_replanteo_neoprenos, 2).empty());
}

TEST_F(PruebaCuadrosApoyosPilas, LosDetallesDeLaBibliotecaSeTraducenAUnDxfLimpio) {
  // A pier script holding the seven shipped details, as the tables copy them.
  TArchivoTexto cdl;
  abre_archivo_cdl_pilas(sistema("detalles"), cdl);
  for (const char* detalle : {"NEOREANT.cdl", "NEOCIANT.cdl", "NEOREZUN.cdl", "NEOCIZUN.cdl",
                              "POTLIBRE.CDL", "POTFIJO.CDL", "POTGUIAD.CDL"}) {
    const auto lineas = lineas_host(std::filesystem::path(RAIZ_FUENTES) / "data" / detalle);
    ASSERT_GT(lineas.size(), 10u) << detalle;
    for (const auto& l : lineas) cdl.escribe_linea(l);
  }
  cierra_archivo_cdl_pilas(cdl);
  const auto r = traduce_archivos_cdl({sistema("detalles.cdl")},
                                      ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Estado, 0) << r[0].Texto;
  const AuditoriaDxf d = audita_dxf(host("detalles.dxf"));
  if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(d.limpio()) << d.informe;
  EXPECT_GT(d.cuenta("LINE"), 100);
  EXPECT_GE(d.cuenta("CIRCLE"), 8);  // the round pads' plans and the pots'
  EXPECT_GE(d.cuenta("TEXT"), 7 * 5);
}

}  // namespace
